// The pieces that all annotations share, made directly in a part's main segment.

#include <gmock/gmock.h>

#include "annotation/common/annotation_arc.h"
#include "annotation/common/annotation_classes.h"
#include "annotation/common/annotation_line.h"
#include "annotation/common/annotation_origin.h"
#include "annotation/common/annotation_text.h"
#include "annotation/common/face_set.h"
#include "geometry/matrix.h"
#include "part/part.h"
#include "support/annotation_areas.h"
#include "support/annotation_parms.h"
#include "support/test_part.h"

namespace Tessra {
namespace {

// Casts the part's handle to the library's own type, so that the tests can call the internal
// functions on its main segment.
OmSegment& MainOf(TestPart& part) { return static_cast<ug_part*>(part.get())->MainSegment(); }

// Registers the classes of one kind after those of another, for each ordered pair, and then
// follows the parents of the second kind's record up to UGS::DRAFT_base. Whatever the first kind
// left in the segment, the chain must have no gap.
TEST(AnnotationClasses, EachPairOfKindsDeclaresWholeChainsOfParents) {
  using namespace KindCode;
  std::vector<int> kinds;
  // Starts one below kPmiDatum to include a code that must give no record.
  for (int kind = kPmiDatum - 1; kind <= kPmiIdSymbol; ++kind) kinds.push_back(kind);
  for (int kind = kPerpendicularDimension; kind <= kGdtMinorAngleDimension; ++kind) {
    kinds.push_back(kind);
  }
  // Tells which kinds must give a record: three codes in no version, kGdtSymbol and the codes from
  // kGdtHoleDimension up in kNx12 alone, kPmiIdSymbol from kNx2212 on, and the rest in all the
  // versions tried.
  const auto exists = [](int kind, int version) {
    if (kind == kPmiDatum - 1 || kind == kPerpendicularDimension || kind == 260008) return false;
    if (kind == kGdtSymbol || kind >= kGdtHoleDimension) return version == kNx12;
    return kind != kPmiIdSymbol || version >= kNx2212;
  };

  for (int version : {kNx12, kNx1980, kNx2212, kNx2412}) {
    ug_part part("part.prt", version, false, false, 1);
    for (int first : kinds) {
      for (int second : kinds) {
        SCOPED_TRACE(testing::Message() << version << ": " << first << ", " << second);
        // Each pair needs a new segment, since classes left by an earlier pair could hide a parent
        // that this one fails to declare.
        OmSegment segment(part, OmSegmentKind::kMain, 1);
        RegisterAnnotationClasses(segment, first);
        const OmClassRecord* record = RegisterAnnotationClasses(segment, second);
        ASSERT_EQ(record != nullptr, exists(second, version));

        while (record != nullptr && record->className != "UGS::DRAFT_base") {
          EXPECT_NE(record->classIds.a, 0u) << record->className;
          // Taken before the record is replaced, so that a failure can name the parent that was
          // not found; the null record then ends the loop.
          const std::string_view parent = record->parentClassName;
          record = segment.FindClassRecord(parent);
          EXPECT_NE(record, nullptr) << parent;
        }
      }
    }
  }
}

// Saves a drafting label in a part that already has the PMI label's classes, and reads the file
// back. The version decides the module version and id of UGS::LINEBK and also the class just
// before it, which is UGS::ARWBLK for kNx2212 and UGS::PBLBL4 for the other three.
TEST(AnnotationClasses, TakeTheirRevisionAndPlaceFromTheGeneration) {
  struct Case {
    int version;
    uint32_t moduleVersion;
    uint32_t idA;
    const char* anchor;
  };
  for (const Case& c : {Case{kNx12, 2, 0x6AD8A737, "UGS::PBLBL4"},
                        {kNx1980, 9, 0x3B9C1FC4, "UGS::PBLBL4"},
                        {kNx2212, 10, 0x4F008100, "UGS::ARWBLK"},
                        {kNx2412, 14, 0x1C70B3CF, "UGS::PBLBL4"}}) {
    // A PMI label has left the drafting label's class behind as its parent.
    TestPart part(c.version);
    RegisterAnnotationClasses(MainOf(part), KindCode::kPmiLabel);
    AddDraftingLabel();
    const PartFile file = part.Save();
    const FileSegment& main = file.Main();

    EXPECT_EQ(CheckAnnotationRecords(main), 5);
    EXPECT_EQ(main.FindClass("UGS::LINEBK")->moduleVersion, c.moduleVersion);
    EXPECT_EQ(main.FindClass("UGS::LINEBK")->idA, c.idA);
    // A class that slipped in between the two would make this fail.
    EXPECT_EQ(main.ClassIndex("UGS::LINEBK"), main.ClassIndex(c.anchor) + 1);
  }
}

// Makes four texts by three different functions and compares the end of each saved record with the
// bytes expected for its class.
TEST(AnnotationText, WritesTheFormOfItsOwner) {
  struct Dimension final : DimensionTextOwner {
    CharacterSizes GetCharacterSizes() const override { return sizes; }
    CharacterSizes sizes{};
  };
  for (const Format& format : Formats(kNx5)) {
    Dimension dimension;
    TestPart part(format);
    OmSegment& segment = MainOf(part);
    const ug_Matrix& plane = CreateMatrix(segment, {0, 1, 0}, {0, 0, 1});
    // The numbers differ so that a swapped field shows: the compared end of the record holds 1, 2,
    // 3, 0.5, 7, 8 and 10, in this order.
    const PmiTextLayout layout = {{1, 2, 3}, {4, 5, 6}, 7, {0.5, 8, 9, 10}, 17};
    CreatePmiAnnotationText(segment, {"x"}, layout, MainTextClass::kDimensionOrMain);
    auto& linked = CreatePmiAnnotationText(segment, {}, layout, MainTextClass::kOther);
    linked.firstLink = &plane;
    // The text links to itself, so its record must hold its own number.
    linked.secondLink = &linked;
    CreateAnnotationTextWithLines(segment, 4, {"t"}, dimension, plane, {1, 2, 3}, 11);
    CreateAnnotationTextFromParms(segment, 5, SampleText(), &plane, {1, 2, 3},
                                  MainTextClass::kOther);
    // Set after the text was made but before the save, so sizes copied at creation would still be
    // the initial ones.
    dimension.sizes = {4, 9};
    const PartFile file = part.Save();
    const FileSegment& main = file.Main();
    EXPECT_EQ(CheckAnnotationRecords(main), 4);

    // The start is passed by value, so adding the common tail leaves the caller's bytes as they
    // were.
    const auto expectEnd = [&](const char* className, Bytes start, int last, int form,
                               auto... extent) {
      start.Descriptor(42, 3, 3, last).U16(2, 1).U8(3).F32(extent..., 1, 0, 1).U8(1, form);
      EXPECT_TRUE(RecordEndsWith(main.At(className), start)) << className;
    };
    const auto lastLine = [&](const char* line) { return Bytes(main).Text(4, line).U32(342); };
    const char* const other = "UGS::ANN_TEXT_other_text";
    const Bytes links = Bytes(main).NoClass().U32(0x18016EE1, main.Last("UGS::MATRIX").number,
                                                  0x38016EC1, main.At(other).number);
    expectEnd("UGS::ANN_TEXT_dim_or_main_text", lastLine("x\3"), 1, 0, 1, 2, 3, 0.5, 7, 8, 10);
    expectEnd(other, links, 0, 0, 1, 2, 3, 0.5, 7, 8, 10);
    // The point (1, 2, 3) is expected in the axes of the plane: (0, 1, 0) gives 2, (0, 0, 1) gives
    // 3 and their cross product (1, 0, 0) gives 1.
    expectEnd("UGS::ANN_TEXT_tolerance_text", lastLine("t\3"), 1, 3, 2, 3, 1, 0, 11, 4, 7);
    expectEnd("UGS::ANN_TEXT_dia_rad_text", lastLine("BCD\3"), 1, 3, 2, 3, 1, 0, 40, 2, 7);
  }
}

// A count of decimals outside 1 to 6 drops the fraction and the point.
TEST(AnnotationText, ShowsOneToSixDecimalsOrNone) {
  EXPECT_EQ(FormatDimensionNumber(2.25, 6), "2.250000");
  for (int decimals : {-1, 0, 7}) EXPECT_EQ(FormatDimensionNumber(2.25, decimals), "2");
  // 200 digits, the point and two decimals make 203 characters.
  EXPECT_EQ(FormatDimensionNumber(1e200, 2).size(), 203u);  // the double is just under 1e200
}

TEST(AnnotationGeometry, WritesLinesArcsAndOriginsUnderTheirClasses) {
  for (const Format& format : Formats(kNx5)) {
    TestPart part(format);
    OmSegment& segment = MainOf(part);
    for (int role : {0, 1, 2, 3, 4, 7}) {
      // In the axes of the plane the ends are (1, 2) and (3, role), as the 9 lies along the
      // normal. With the role as a coordinate, a record shows which line it came from.
      CreateAnnotationLineInPlane(segment, role, {0, 1, 0}, {0, 0, 1}, {9, 1, 2},
                                  {9, 3, 1.0 * role});
    }
    const ug_entity& first = CreateDimensionArc(segment, 0, 0.25, 0.5);
    const ug_entity& second = CreateDimensionArc(segment, 5, 0.75, 1);
    CreateAnnotationOrigin(segment, {1, 2, 3}, {&first, &second, false});
    CreateAnnotationOrigin(segment, {1, 2, 3}, {&first, &second, true});
    if (format.version <= kNx8) CreateAllAroundArc(segment);
    const PartFile file = part.Save();
    const FileSegment& main = file.Main();
    // Six lines and two arcs make 8, and the all-around arc the ninth; the two origins are not
    // counted.
    EXPECT_EQ(CheckAnnotationRecords(main), format.version <= kNx8 ? 9 : 8);

    // Six roles share five classes: 1 and 7 both give dimension_line1, where the last record is
    // the one of role 7.
    const std::pair<const char*, int> roles[] = {{"stub_line", 0},
                                                 {"dimension_line1", 7},
                                                 {"dimension_line2", 2},
                                                 {"extension_line1", 3},
                                                 {"extension_line2", 4}};
    for (const auto& [name, role] : roles) {
      EXPECT_TRUE(RecordContains(main.Last(std::string("UGS::ANN_LINE_") + name),
                                 Bytes(main).U8(1).U32(4).F64(1, 2, 3, role)));
    }
    const auto arc = [&](double start, double end) {
      Bytes bytes(main);
      bytes.U32(0x0C080660).U8(1).U32(2).F64(start, end).Descriptor(42, 2, 3, 1).U16(2, 1).U8(3);
      return bytes;
    };
    const Record& arc1 = main.At("UGS::ANN_ARC_dimension_arc1");
    const Record& arc2 = main.At("UGS::ANN_ARC_dimension_arc2");
    EXPECT_TRUE(RecordEndsWith(arc1, arc(0.25, 0.5)));
    EXPECT_TRUE(RecordEndsWith(arc2, arc(0.75, 1)));
    if (format.version <= kNx8) {
      // The full circle runs from 0 to 2 pi.
      EXPECT_TRUE(RecordEndsWith(main.At("UGS::ANN_ARC_all_around"), arc(0, 6.283185307179586)));
    }
    // The origin made with false comes first, so the flag also serves as the index of the record.
    // Both records end with the second arc's number; only the one made with true has it after the
    // first arc's number as well.
    for (size_t follows : {0, 1}) {
      Bytes origin(main);
      origin.U16(1, 1).U32(arc1.number, follows ? arc2.number : kNoObject).F64(1, 2, 3);
      EXPECT_TRUE(
          RecordIs(main.At("UGS::ASSOC_annotation_point", follows), origin.U32(arc2.number)));
    }
  }
}

// The first set has both lists, the second only secondFaces, and the two refer to each other, so
// each record needs the other's number.
TEST(FaceSet, NumbersTheListsThatItHas) {
  TestPart part(kNx8);
  ug_FaceSet& both = CreateFaceSet(MainOf(part));
  ug_FaceSet& second = CreateFaceSet(MainOf(part));
  both.faces = {&second};
  both.secondFaces = second.secondFaces = {&both};
  const PartFile file = part.Save();
  const auto sets = file.Main().All("UGS::FACE_SET");

  Bytes expected(file.Main());
  // Two lists are counted, followed by their numbers 0 and 1.
  expected.NoClass().Descriptor(184, 0, 3).U8(1).U32(2, 0, 1).U8(1).U32(2);
  expected.Class("UGS::FACE_SET_OBJECT").U32(sets[1].number).U16(0).U32(1, 1);
  expected.Class("UGS::FACE_SET_OBJECT").U32(sets[0].number).U16(1).U32(1, 1);
  EXPECT_TRUE(RecordEndsWith(sets[0], expected));
  // With faces empty the count is 1, and secondFaces keeps its number 1.
  EXPECT_TRUE(RecordContains(sets[1], Bytes(file.Main()).U16(0).U8(1).U32(1, 1).U8(1).U32(1)));
}

}  // namespace
}  // namespace Tessra
