/*
 * Makes lines with the public call and with the library's own builder, saves the part and compares
 * the line records of the main segment with bytes built by hand. The expectations follow the
 * layout of a record: the link to the next line, the attribute areas, the display block from
 * `CurveDisplay`, the two ends and, for a line taken from other geometry, its parameters. Where
 * the layout changes between generations, the version chooses the branch.
 */
#include "geometry/line.h"

#include "geometry_test_support.h"

namespace Tessra {
namespace {

const char* LineClass(int version) { return version < kNx5 ? "LINE" : "UGS::WireFrame::Line"; }

unsigned int AddLine() {
  unsigned int tag = 0;
  // The ends must differ, since equal ones are refused.
  EXPECT_EQ(TVX_CreateLine({{1, 2, 3}, {4, 5, 6}}, &tag), TVX_NO_ERROR);
  return tag;
}

TEST(Line, WritesTheRecordOfEachGeneration) {
  for (const Format& format : Formats()) {
    const int version = format.version;
    TestPart part(format);
    AddLine();
    const PartFile file = part.Save();
    const Record& line = file.Main().At(LineClass(version));

    // A single object is a ring of its own, but a chain ends.
    Bytes expected(file.Main());
    expected.U16(1, 1).U32(version < kNx10 ? line.number : 0xFFFFFFFF);
    if (version >= kNx3) expected.OptPointer();
    expected.NoClass().Descriptor(3, 0, 3);
    CurveDisplay(expected, version, 2);
    EXPECT_TRUE(RecordIs(line, expected.F64(1, 2, 3, 4, 5, 6).NoClass()));
    EXPECT_EQ(file.Main().ParentOf(LineClass(version)),
              version < kNx5 ? "CURVE" : "UGS::WireFrame::Curve");
  }
}

TEST(Line, FormsARingBeforeNx10AndAChainFromThen) {
  // These two generations stand on either side of the change from ring to chain.
  for (int version : {kNx8, kNx10}) {
    TestPart part(version);
    for (int i = 0; i < 3; ++i) AddLine();
    const PartFile file = part.Save();
    const auto lines = file.Main().All(LineClass(version));
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0].Link(), lines[1].number);
    EXPECT_EQ(lines[1].Link(), lines[2].number);
    EXPECT_EQ(lines[2].Link(), version == kNx8 ? lines[0].number : 0xFFFFFFFF);
  }
}

TEST(Line, RefusesEqualEndsAndANullTag) {
  TestPart part(kNx12);
  unsigned int tag = 0;
  // Each call is wrong in one respect: here the tag pointer is valid, in the next one the ends
  // are.
  EXPECT_EQ(TVX_CreateLine({{1, 2, 3}, {1, 2, 3}}, &tag), TVX_INVALID_DATA);
  EXPECT_EQ(TVX_CreateLine({{1, 2, 3}, {4, 5, 6}}, nullptr), TVX_INVALID_DATA);
  // A refused line must leave no trace, not even its class in the saved part.
  EXPECT_EQ(part.Save().Main().FindClass(LineClass(kNx12)), nullptr);
}

TEST(Line, ListsItsGroupsAndShowsItsNameBesideItsStart) {
  // From NX 3, where a group may take an object that another holds.
  for (int version : {kNx3, kNx8, kNx10, kNx1980}) {
    TestPart part(version);
    unsigned int lines[] = {AddLine(), AddLine()};
    unsigned int group = 0;
    // The first group takes both lines and the second just `lines[1]`, so `lines[0]` is in one
    // group and `lines[1]` in two.
    ASSERT_EQ(TVX_CreateGroup({nullptr, {}, 2, lines, false}, &group), TVX_NO_ERROR);
    ASSERT_EQ(TVX_CreateGroup({nullptr, {}, 1, &lines[1], false}, &group), TVX_NO_ERROR);
    ASSERT_EQ(TVX_ObjSetName(lines[0], "L", nullptr), TVX_NO_ERROR);
    const PartFile file = part.Save();
    const FileSegment& main = file.Main();
    const auto groups = main.All("UGS::GROUP");
    ASSERT_EQ(groups.size(), 2u);
    const auto views = main.All("UGS::VIEW_base");
    const Record& view = version < kNx10 ? views.back() : views.front();

    // One group: a one-link area without a count; the name's two areas come first in the list.
    const Record& named = main.At(LineClass(version), 0);
    Bytes expected = Opening(main, named);
    expected.Class("UGS::RM_one_complex_record_area").Class("UGS::RM_one_complex_record_area");
    expected.Class("UGS::RM_one_link_record_area").NoClass();
    // The contents of the areas start with the group's number, although the class of the link area
    // is listed after those of the name.
    expected.Hex("01 06 01 A8").U32(groups[0].number);
    expected.Hex("66 01 07 00").Class("UGS::NAMREC").Text(3, "L").U32(1);
    // The name stands at the line's start with x and y multiplied by 1.02, so (1, 2, 3) gives
    // 1.02, 2.04 and 3.
    expected.Hex("03 02 0E 48").Class("UGS::ATTDIS").F64(1 * 1.02, 2 * 1.02, 3);
    expected.U32(view.number, 0).Descriptor(3, 0, 3);
    CurveDisplay(expected, version, 2);
    EXPECT_TRUE(RecordIs(named, expected.F64(1, 2, 3, 4, 5, 6).NoClass())) << version;

    // Two groups: a link area with its count.
    const Record& grouped = main.At(LineClass(version), 1);
    Bytes twice = Opening(main, grouped);
    twice.Class("UGS::RM_link_record_area").NoClass();
    // The word 2 counts the group numbers that follow.
    twice.Hex("01 06 01 A8").U8(1).U32(2, groups[0].number, groups[1].number).Descriptor(3, 0, 3);
    EXPECT_TRUE(RecordStartsWith(grouped, twice)) << version;
  }
}

TEST(Line, TakenFromOtherGeometryEndsWithItsParameters) {
  const struct {
    int version;
    LineAssociativity::Kind kind;
  } kCases[] = {
      {kNx8, LineAssociativity::Kind::kExtracted},  {kNx10, LineAssociativity::Kind::kExtracted},
      {kNx12, LineAssociativity::Kind::kExtracted}, {kNx1980, LineAssociativity::Kind::kExtracted},
      {kNx8, LineAssociativity::Kind::kOnObject},   {kNx10, LineAssociativity::Kind::kOnObject},
  };
  for (const auto& [version, kind] : kCases) {
    TestPart part(version);
    OmSegment& main = Internal(part).MainSegment();
    // A new part already has points and matrices, so the first of each serves as the source.
    const ug_entity* point = main.FindInstance("UGS::POINT");
    const ug_entity* matrix = main.FindInstance("UGS::MATRIX");
    CreateLine(main, {1, 2, 3}, {4, 5, 6}, {kind, point, matrix});
    const PartFile file = part.Save();
    const FileSegment& saved = file.Main();

    Bytes expected(saved);
    expected.Descriptor(3, 0, 2);
    CurveDisplay(expected, version, 2).F64(1, 2, 3, 4, 5, 6);
    if (kind == LineAssociativity::Kind::kExtracted) {
      expected.Class("UGS::WireFrame::CurveExtractParms").U8(0).NoObject();
      if (version >= kNx1980) expected.NoClass();
      if (version >= kNx12) expected.NoClass();
      const uint32_t mask = version < kNx10 ? 0x7DF : version < kNx12 ? 0x3FDF : 0x1FFDF;
      expected.U32(0, mask, 1, 0).NoObject().F64(0.01).Object("UGS::POINT").NoObject().U8(0);
    } else {
      expected.Class("UGS::Annot::LineOnObject").U8(0).NoObject();
      // 2015 and 16351 are the 0x7DF and 0x3FDF of the extracted kind, written in decimal. The
      // zero beside them changes sides with NX 10.
      version < kNx10 ? expected.U32(2015, 0) : expected.U32(0, 16351);
      expected.U32(1, 0).NoObject().Object("UGS::POINT").Object("UGS::MATRIX");
      if (version >= kNx10) expected.NoObject().U8(0);
    }
    EXPECT_TRUE(RecordEndsWith(saved.At("UGS::WireFrame::Line"), expected)) << version;
  }
}

}  // namespace
}  // namespace Tessra
