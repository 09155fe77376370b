// The leaders that are objects of their own, from NX 8.

#include <algorithm>

#include "support/pmi_objects.h"
#include "support/stand_in_kernel.h"

namespace Tessra {
namespace {

constexpr const char* kPlain = "UGS::Leader::Plain";
constexpr const char* kComponent = "UGS::Leader::PlainComponent";
constexpr const char* kDatumComponent = "UGS::Leader::DatumComponent";
constexpr const char* kExtensionData = "UGS::Leader::ExtensionData";
constexpr const char* kArrowhead = "UGS::LEADER_arrowhead";
constexpr const char* kDatumArrow = "UGS::Annot::Leader::DatumArrow";
constexpr const char* kStub = "UGS::LEADER_stub";
constexpr const char* kOnScreen = "UGS::Annot::ScreenPositionAssociativity";
constexpr const char* kOnPoint = "UGS::Annot::PointAssociativity";

// The sizes all differ, so that a number in a record shows which setting it came from: 7 and 2
// turn up in the terminators, 11 in the stub. The angle is given in radians but written in
// degrees.
template <class Object>
void SetSizes(const Draft<Object>& draft) {
  EXPECT_OK(draft.lineArrow->SetArrowheadLength(7));
  EXPECT_OK(draft.lineArrow->SetArrowheadAngle(0.5));
  EXPECT_OK(draft.lineArrow->SetDotDiameter(2));
  EXPECT_OK(draft.lineArrow->SetSecondLength(11));
}

// The record that holds the chain and the stub.
const Record& ChainRecord(const PartFile& file, size_t i = 0) {
  // kNx8 keeps both in the leader's own record, while later generations move them into a
  // component. In both layouts i counts the leaders in the order in which they were added.
  return file.Main().At(file.version == kNx8 ? kPlain : kComponent, i);
}

TEST(PmiLeader, TypeDecidesTheTerminator) {
  // The type picks the class, and with it the size that is written: arrowheads take the length 7,
  // the dot and the box arrowhead the dot diameter 2, and type 9 has none. A nonzero half adds an
  // optional byte to the record. Type 99, which has no row of its own kind, ends up as a plain
  // arrowhead with all flags 0.
  struct Case {
    int type;
    const char* className;
    double size;        // 0 for none
    const char* flags;  // the first, and for an arrowhead three more
    int half = 0;
  };
  const Case cases[] = {
      {2, kArrowhead, 7, "0010"},
      {7, kArrowhead, 7, "0101"},
      {8, kArrowhead, 7, "1001"},
      {9, "UGS::LEADER_non_terminated", 0, ""},
      {12, "UGS::Annot::Leader::IntegralArrowhead", 7, "0"},
      {13, "UGS::LEADER_dot", 2, "0"},
      {16, "UGS::Annot::Leader::BoxArrowhead", 2, "1"},
      {18, kArrowhead, 7, "0100", 2},
      {19, kArrowhead, 7, "1100", 1},
      {99, kArrowhead, 7, "0000"},
  };
  for (const Format& format : Formats(kNx8)) {
    TestPart part(format);
    for (const Case& each : cases) {
      const auto note = DraftNote(part);
      SetSizes(note);
      EXPECT_OK(note.AddLeader().SetLeaderType(each.type));
      note.Create();
    }
    const PartFile file = part.Save();
    const FileSegment& main = file.Main();
    const bool nx8 = format.version == kNx8;
    // Generations after kNx8 refer to the optional attribute by its place in the file's own list,
    // so that place is looked up here; for kNx8 the fixed number 3 is expected.
    const auto attribute = std::ranges::find(main.optAtts, 6006u, &FileOptAtt::number);

    size_t i = 0;
    for (const auto& [type, className, size, flags, half] : cases) {
      SCOPED_TRACE(type);
      Bytes expected(main);
      expected.U8(1).U32(1).Class(className);
      if (half != 0) expected.Class("UGS::OM::OptByteValue");
      expected.NoClass();
      if (half != 0) expected.U32(nx8 ? 3 : attribute - main.optAtts.begin()).U8(half);
      // Later generations have two screen positions per leader, and the terminator uses the
      // second. For the third leader, i = 2, that is index 5, where kNx8 has index 2.
      expected.U32(0).NoObject().Object(kOnScreen, nx8 ? i : 2 * i + 1).U32(nx8).NoObject().U16(1);

      if (size != 0) expected.F64(0).U8(flags[0] - '0').F64(size);
      // Four flags mark a full arrowhead, which also holds its angle: 0.5 radians, about 28.65
      // degrees.
      if (std::string_view(flags).size() == 4) {
        expected.F64(0.5 * 57.29577951308232).U8(flags[1] - '0', flags[2] - '0', flags[3] - '0');
      }
      // Ending the expected bytes with the class of the stub proves that the terminator has no
      // further fields, since the stub must follow at once.
      EXPECT_TRUE(RecordContains(ChainRecord(file, i++), expected.Class(kStub)));
    }
  }
}

TEST(PmiLeader, StubKeepsItsGapAndTheAngleOfTheText) {
  for (const Format& format : FormatsInBothUnits(kNx8)) {
    TestPart part(format);
    const auto note = DraftNote(part);
    SetSizes(note);
    EXPECT_OK(note.display->SetLeaderMode(TVX_LEADER_ALL_AROUND));
    EXPECT_OK(note.lineArrow->SetStubGap(2));
    EXPECT_OK(note.lettering->SetTextAngle(kPi / 6));
    note.AddLeader();
    EXPECT_OK(note.AddLeader().SetStubDirection(TVX_STUB_UP));
    note.Create();
    const PartFile file = part.Save();
    const FileSegment& main = file.Main();

    for (int i : {0, 1}) {
      Bytes stub(main);
      // The 11 is the second length and the 2 the gap. The angle is pi / 6 turned into degrees in
      // floating point; the bytes are compared, so a round 30 would not match.
      stub.Class(kStub).NoClass().F64(5, 11, 29.999999999999996, 2);
      if (format.version == kNx8) {
        stub.F64(0).U16(1 + i, 1).U8(0);
      } else {
        // Here 3.5 mm is converted for an inch part, about 0.138, while the sizes set by the
        // caller are written as given in both units.
        stub.F64(format.inch ? 3.5 * 0.03937007874016 : 3.5).U16(1 + i, 1).U8(1, 0);
      }
      EXPECT_TRUE(RecordContains(ChainRecord(file, i), stub));
      // The first origin is the note's own.
      EXPECT_TRUE(RecordContains(main.At("UGS::ASSOC_annotation_point", 1 + i),
                                 Bytes(main).NoObject().NoObject().F64(i == 0 ? 16 : 12, 23, 31)));
    }
  }
}

TEST(PmiLeader, DatumModesHaveClassesAndEndsOfTheirOwn) {
  for (const Format& format : FormatsInBothUnits(kNx10)) {
    TestPart part(format);
    const TestSolid box = AddSolid(Box());
    // Both datums share one part, so indices run on across them: leader 0 belongs to the datum on
    // an extension, leaders 1 and 2 to the one on a plain leader.
    for (int mode : {TVX_LEADER_DATUM_ON_EXTENSION, TVX_LEADER_DATUM_ON_PLAIN}) {
      const auto datum = DraftDatum(part);
      SetSizes(datum);
      EXPECT_OK(datum.display->SetLeaderMode(mode));
      EXPECT_OK(datum.AddLeader().AttachToObject(box.faces[0], nullptr));
      if (mode == TVX_LEADER_DATUM_ON_PLAIN) {
        EXPECT_OK(datum.AddLeader().AttachToObject(box.edges[0], nullptr));
      }
      datum.Create();
    }
    const PartFile file = part.Save();
    const FileSegment& main = file.Main();
    // Each leader accounts for two point associativities, of which the first is linked here, and
    // for one extension data object. Leader 2 therefore links to point 4 and data 2.
    const auto links = [&](size_t i) {
      return Bytes(main).F64(1, 0, 0).Object(kOnPoint, 2 * i).Object(kExtensionData, i);
    };

    const Record& onExtension = main.At("UGS::Leader::DatumOnExtension");
    EXPECT_TRUE(RecordContains(onExtension, Bytes(main).Descriptor(252, 5, 8195)));
    EXPECT_TRUE(RecordEndsWith(onExtension, links(0).Object(kDatumComponent, 0)));
    EXPECT_TRUE(RecordEndsWith(main.At(kDatumComponent, 0), Bytes(main).U16(1, 8).NoClass()));

    // Only the first of the two has the triangle.
    const char* onPlain = "UGS::Leader::DatumOnPlain";
    EXPECT_TRUE(RecordEndsWith(main.At(onPlain, 0),
                               links(1).Object(kComponent, 0).U8(0).Object(kDatumComponent, 1)));
    EXPECT_TRUE(
        RecordEndsWith(main.At(onPlain, 1), links(2).Object(kComponent, 1).U8(0).NoObject()));
    EXPECT_TRUE(RecordEndsWith(main.At(kComponent), Bytes(main).U16(1, 8)));

    // The 7 is the arrowhead length from SetSizes. The third size has a value for each unit, 14 or
    // 0.5, and neither is a conversion of the other: 14 mm would be about 0.551 inch.
    Bytes triangle(main);
    triangle.U8(1).U32(1).Class(kDatumArrow).NoClass().U32(0).NoObject().Object(kOnScreen).U32(0);
    triangle.NoObject().U16(1).F64(0).U8(0).F64(7, 60, format.inch ? 0.5 : 14, 0).U8(0).NoClass();
    EXPECT_TRUE(RecordStartsWith(main.At(kDatumComponent, 1), triangle));
    EXPECT_TRUE(RecordEndsWith(main.At(kDatumComponent, 1), Bytes(main).U16(1, 8).NoClass()));
  }
}

// On a plain leader, a datum's leaders share the first one's stub, which starts at that leader's
// third point.
TEST(PmiLeader, DatumOnPlainStubsStartAtTheFirstThirdPoint) {
  for (const Format& format : Formats(kNx10)) {
    TestPart part(format);
    const TestSolid box = AddSolid(Box());
    const auto datum = DraftDatum(part);
    EXPECT_OK(datum.display->SetLeaderMode(TVX_LEADER_DATUM_ON_PLAIN));
    // The two points share no coordinate, so a stub that took its start from the second leader
    // would be noticed.
    const double thirds[2][3] = {{40, 41, 42}, {50, 51, 52}};
    for (const int i : {0, 1}) {
      TVX_AnnotationLeader& leader = datum.AddLeader();
      EXPECT_OK(leader.SetThirdPoint(thirds[i]));
      EXPECT_OK(leader.AttachToObject(i == 0 ? box.faces[0] : box.edges[0], nullptr));
    }
    datum.Create();
    const PartFile file = part.Save();
    const FileSegment& main = file.Main();
    for (const size_t i : {1, 2}) {
      EXPECT_TRUE(RecordContains(main.At("UGS::ASSOC_annotation_point", i),
                                 Bytes(main).NoObject().NoObject().F64(40, 41, 42)));
    }
  }
}

}  // namespace
}  // namespace Tessra
