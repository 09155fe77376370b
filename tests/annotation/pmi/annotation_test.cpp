// The records of PMI annotations, and the objects that come with them.

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>

#include <gmock/gmock.h>

#include "structure/display_helpers.h"
#include "support/annotation_areas.h"
#include "support/pmi_objects.h"
#include "support/stand_in_kernel.h"

namespace Tessra {
namespace {

using testing::DoubleNear;
using testing::ElementsAre;
using testing::ElementsAreArray;

// Written where a field has no number to give, and also the tag that a refused flat call hands
// back.
constexpr uint32_t kNone = 0xFFFFFFFF;
constexpr uint32_t kLineStyles = 0x000949C0;
constexpr const char* kOtherText = "UGS::ANN_TEXT_other_text";

// The class name depends on the version: "Note" is UGS::PMILW_NOTE in kNx5 and UGS::PMI::Note
// later. The kind is taken by value because it is changed to upper case in place. The index counts
// the records of that one class from 0.
const Record& PmiRecord(const PartFile& file, std::string kind, size_t i = 0) {
  if (file.version > kNx5) return file.Main().At("UGS::PMI::" + kind, i);
  for (char& c : kind) c = static_cast<char>(std::toupper(c));
  return file.Main().At("UGS::PMILW_" + kind, i);
}

AnnotationAreas AreasOf(const PartFile& file, const std::string& kind, size_t i = 0) {
  return ReadAnnotationAreas(file.Main(), PmiRecord(file, kind, i));
}

// Without their line ends.
std::vector<std::string> SymbolLines(const PartFile& file, size_t i = 0) {
  std::vector<std::string> lines;
  for (const auto& block : ReadAnnotationAreas(file.Main(), file.Main().At(kOtherText, i)).blocks) {
    // The last character of a block is its line end. An empty text stays empty, since the length
    // then wraps round to the largest count and substr stops at the end.
    lines.push_back(block.text.substr(0, block.text.size() - 1));
  }
  return lines;
}

// One row of kKinds. The member add is a plain function pointer, so the lambdas in the table can't
// capture anything and get the part as their argument. Versions before firstVersion are skipped
// for this kind.
struct Kind {
  const char* name;
  int firstVersion;
  void (*add)(const TestPart&);
};

// Sets the mode, adds one leader and then creates the annotation, so the leader is complete before
// Create runs. Modes from 3 on are used here with a leader on an object, which brings a solid into
// the part as well; modes 1 and 2 leave the leader free.
template <class Object>
void CreateWithLeader(const Draft<Object>& draft, int mode) {
  EXPECT_OK(draft.display->SetLeaderMode(mode));
  TVX_AnnotationLeader& leader = draft.AddLeader();
  if (mode >= 3) {
    EXPECT_OK(leader.AttachToObject(AddSolid(Box()).faces[0], nullptr));
  }
  draft.Create();
}

// The type is a template argument so that each instance has the signature of Kind::add and can
// stand in the table without a lambda.
template <int kType>
void AddDimension(const TestPart& part) {
  EXPECT_OK(DraftDimension(part, kType)->Create());
}

// A new kind added here is paired with all the others and with itself. The eleven rows give 121
// pairs from kNx2212 on, and 100 before it, where the balloon drops out.
constexpr Kind kKinds[] = {
    {"drafting note", kNx5, [](const TestPart&) { AddDraftingNote(); }},
    {"drafting label", kNx5, [](const TestPart&) { AddDraftingLabel(); }},
    {"note", kNx5, [](const TestPart& part) { DraftNote(part).Create(); }},
    {"label", kNx5, [](const TestPart& part) { CreateWithLeader(DraftNote(part), 1); }},
    {"datum", kNx5, [](const TestPart& part) { CreateWithLeader(DraftDatum(part), 3); }},
    {"frame", kNx5, [](const TestPart& part) { CreateWithLeader(DraftPositionFrame(part), 4); }},
    {"parallel dimension", kNx5, AddDimension<TVX_DIMENSION_PARALLEL>},
    {"angular dimension", kNx5, AddDimension<TVX_DIMENSION_ANGULAR>},
    {"radius", kNx5, AddDimension<TVX_DIMENSION_RADIUS>},
    {"diameter", kNx5, AddDimension<TVX_DIMENSION_DIAMETER>},
    {"balloon", kNx2212, [](const TestPart& part) { CreateWithLeader(DraftBalloon(part), 2); }},
};

// The parameter is the version, so each version is reported as a test of its own.
class PmiPairs : public testing::TestWithParam<int> {};

// The first declaration of a class counts, so what one kind declares may starve another.
TEST_P(PmiPairs, EveryOrderedPairOfKindsGivesASoundFile) {
  const int version = GetParam();
  for (const Kind& first : kKinds) {
    for (const Kind& second : kKinds) {
      if (version < std::max(first.firstVersion, second.firstVersion)) continue;
      SCOPED_TRACE(std::string(first.name) + ", then " + second.name);
      // Comparing the addresses of two rows of one array gives their order. A pair and its reverse
      // thus get opposite byte orders, and a kind paired with itself is little-endian, so both
      // orders are covered without doubling the number of parts.
      TestPart part({.version = version, .bigEndian = &first > &second});
      first.add(part);
      second.add(part);
      const PartFile file = part.Save();
      // Two is the least, one annotation for each kind.
      EXPECT_GE(CheckAnnotationRecords(file.Main()), 2);
      EXPECT_THAT(ClassesWithEmptyRecords(file), testing::IsEmpty());
    }
  }
}
INSTANTIATE_TEST_SUITE_P(, PmiPairs,
                         testing::Values(kNx5, kNx7, kNx8, kNx10, kNx12, kNx1980, kNx2212,
                                         kNx2412));

// From the type descriptor on, for a note of 30 by 8.75 about its centre.
Bytes ExpectedNoteFields(const PartFile& file, int color) {
  const int version = file.version;
  // Looked up with at(), so a version without an entry throws instead of passing with a made-up
  // number. A new version needs its row here.
  const std::map<int, int> schema = {{25, 21},    {27, 41},    {29, 61},    {32, 91},
                                     {34, 12000}, {40, 19800}, {43, 18470}, {47, 18470}};
  // The calls append in the order of the fields in the record, so no two of them can change
  // places. The conditions with >= add up: a later version has its own fields and those of the
  // versions before it.
  Bytes bytes(file.Main());
  bytes.Descriptor(25, 1, 3);
  // The colour is followed by the layer, here 1. Before kNx10 the pair stands in front of the two
  // single bytes, afterwards behind them.
  version >= kNx10 ? bytes.U8(32, 132).U16(66, color, 1) : bytes.U16(color, 1).U8(32, 6);
  bytes.U16(schema.at(version));

  if (version == kNx5) bytes.U8(0);
  bytes.Object("UGS::ASSOC_annotation_point").NoClass().U32(kNone, kNone, kNone);
  if (version >= kNx7) bytes.NoObject();
  if (version >= kNx10) {
    bytes.NoObject().Class("UGS::Annot::BreakSetting").F64(6.35).U8(0);
    bytes.Class("UGS::Annot::ForeshorteningSymbolSetting").F64(6.35, 6.35, 45).U16(1, 1);
  }
  // The place of the suppression status, which this note doesn't have.
  // ThePmiTagStandsForItsAnnotation finds the object here, straight after the 45 and the two ones.
  if (version >= kNx12) bytes.NoObject();
  bytes.Zeros(version == kNx7 ? 4 : 8).F32(0.5, 0, 0.5, 0);
  if (version == kNx7) bytes.U32(0, kNone, 0);
  if (version >= kNx8) bytes.F32(1).U32(0, kNone);
  // The caller's note has to be the last thing that made a transform, as the newest one is
  // expected here.
  bytes.U32(file.Main().Last("UGS::XFORM").number);
  if (version >= kNx12) bytes.U32(0, 6);
  version == kNx5 ? bytes.U32(kNone, 0) : bytes.U8(0);
  // The comparison counts as a number: one zero byte from kNx12 on, none before.
  bytes.U8(0, 0, 1).Zeros(version >= kNx12);

  // The origin is written as floats before kNx8 and as doubles from then on, and the empty object
  // reference moves from before it to after it.
  version < kNx8 ? bytes.NoObject().F32(14, 23, 31) : bytes.F64(14, 23, 31).NoObject();
  // The box about the origin (14, 23): 14 - 15 = -1 and 23 - 4.375 = 18.625 for the lower left
  // corner, 14 + 15 = 29 and 23 + 4.375 = 27.375 for the upper right.
  bytes.F32(-1, 18.625, 29, 27.375).U8(1, 0).NoClass();
  if (version == kNx10) bytes.F64(0).U8(0);
  if (version >= kNx12) bytes.F64(0, 1).U8(0);
  return bytes.Zeros(version >= kNx2412 ? 4 : 3);
}

TEST(PmiNote, WritesItsSettingsAndFields) {
  for (const Format& format : Formats(kNx5)) {
    TestPart part(format);
    const auto note = DraftNote(part);
    EXPECT_OK(note.display->SetTextWidth(30));
    EXPECT_OK(note.lettering->SetAlignmentPosition(TVX_ALIGN_MIDDLE_CENTER));
    EXPECT_OK(note.lettering->SetDouble1(0.25));
    EXPECT_OK(note.lettering->SetPositiveValue1(1.25));
    EXPECT_OK(note.lettering->SetPositiveValue2(1.5));
    // Both this colour and the factor set next come after the note is created and still have to
    // reach the file: 77 and 3 are looked for in the areas below.
    EXPECT_OK(TVX_ObjSetColor(note.Create(), 77));
    EXPECT_OK(note.lettering->SetFrameHeightFactor(3));  // still in time

    const PartFile file = part.Save();
    const AnnotationAreas areas = AreasOf(file, "Note");
    // The first two numbers are the foot of the first line: 14 - 15 = -1, and the top of the box
    // less the text height, 27.375 - 3.5 = 23.875. The fifth and sixth are the size of the box, 30
    // by 8.75.
    EXPECT_THAT(areas.Only("TXTBL1").doubles,
                ElementsAre(-1, 23.875, 0, 3.5, 30, 8.75, 3.5, 1.25, 0.25, 1.5));
    EXPECT_THAT(areas.Only("PBNOT3").doubles, ElementsAre(3.5, 0.0508, 0.523599, 1.5));
    // Starts with the alignment, 5 for the middle centre, and has the colour 77 as its fourth
    // word.
    EXPECT_THAT(areas.Only("PBNOT3").words, ElementsAre(5, 1, 1, 77, 1, 3));
    EXPECT_THAT(areas.Only("PBFMDP").doubles, ElementsAre(3, 0.0508));
    const uint32_t width = format.version < kNx10 ? 1 : 9;
    // Three groups of three words, each led by the colour, so the late change must arrive in all
    // of them.
    EXPECT_THAT(areas.words.at(kLineStyles),
                ElementsAre(77, 1, format.version < kNx10 ? 3 : 9, 77, 1, width, 77, 1, width));

    const Bytes fields = ExpectedNoteFields(file, 77);
    EXPECT_TRUE(RecordEndsWith(PmiRecord(file, "Note"), fields));
    // The fields have to begin exactly where the areas end. Comparing the record's end alone would
    // let unknown bytes in between pass.
    EXPECT_EQ(areas.end + fields.bytes().size(), PmiRecord(file, "Note").bytes.size());
  }
}

TEST(PmiNote, PlacesItsTextByAlignmentAndAngle) {
  // x and y are the foot of the first line for a text 3.5 high at the origin (14, 23). Alignment 5
  // with one line gives x = 14 - 15 = -1 and y = 23 + 1.75 - 3.5 = 21.25. Alignment 9 with three
  // lines, 14 high in all, gives 14 - 30 = -16 and 23 + 14 - 3.5 = 33.5. In the last row the
  // offset (-30, -3.5) of alignment 3 is turned by a right angle to (3.5, -30), which gives (17.5,
  // -7).
  const struct {
    int alignment;
    size_t lineCount;
    double width;  // 0 for none
    double angle;
    double x, y;
  } cases[] = {{1, 3, 30, 0, 14, 19.5},
               {5, 1, 30, 0, -1, 21.25},
               {9, 3, 30, 0, -16, 33.5},
               {8, 1, 30, 0, -1, 23},
               {0, 3, 30, 0, 14, 23},
               {3, 3, 0, 0, 14, 33.5},
               {3, 1, 30, std::acos(0), 17.5, -7}};
  TestPart part(kNx12);
  for (const auto& c : cases) {
    const auto note = DraftNote(part, std::vector<const char*>(c.lineCount, "A"));
    if (c.width > 0) {
      EXPECT_OK(note.display->SetTextWidth(c.width));
    }
    EXPECT_OK(note.lettering->SetAlignmentPosition(c.alignment));
    EXPECT_OK(note.lettering->SetTextAngle(c.angle));
    note.Create();
  }
  const PartFile file = part.Save();
  // The notes lie in the file in the order of the cases, so the index of a case is also that of
  // its record.
  for (size_t i = 0; const auto& c : cases) {
    SCOPED_TRACE(i);
    const AnnotationAreas areas = AreasOf(file, "Note", i++);
    EXPECT_NEAR(areas.Only("TXTBL1").doubles[0], c.x, 1e-12);
    EXPECT_NEAR(areas.Only("TXTBL1").doubles[1], c.y, 1e-12);
    // Without a text width the alignment asked for isn't kept: 7, the lower left, is written and
    // used for the position too.
    EXPECT_EQ(areas.Only("PBNOT3").words[0], c.width > 0 ? c.alignment : 7);
  }
}

TEST(PmiLabel, DrawsItsLeadersBeforeNx8) {
  TestPart part(kNx7);
  const auto label = DraftNote(part);
  const double vertex[][3] = {{12, 0, 5}};
  // Where the stub of this label ends with a gap of 1. The third leader ends there too, which
  // leaves its line without length.
  const double stubEnd[] = {8, 23, 0};
  EXPECT_OK(label.display->SetLeaderMode(TVX_LEADER_ALL_AROUND));
  EXPECT_OK(label.display->SetNoteOption(2));
  EXPECT_OK(label.lineArrow->SetStubGap(1));
  EXPECT_OK(label.AddLeader().SetLeaderType(TVX_FILLED_DATUM_TRIANGLE));
  EXPECT_OK(label.AddLeader().SetVertices(1, vertex));
  EXPECT_OK(label.AddLeader().SetEndPoint(stubEnd));
  label.Create();

  const AnnotationAreas areas = AreasOf(part.Save(), "Label");
  const double pi = std::acos(-1);
  // NX's 30 degrees: one step above the double nearest to pi / 6.
  const double arrowAngle = std::bit_cast<double>(uint64_t{0x3FE0C152382D7366});
  const auto arrows = areas.All("ARWBLK");
  ASSERT_EQ(arrows.size(), 3u);
  // The first leader has no vertex, so its arrow at (9, 3) points to the stub's end (8, 23): the
  // direction is that of (-1, 20).
  EXPECT_THAT(arrows[0].doubles,
              ElementsAre(9, 3, DoubleNear(std::atan2(20, -1), 1e-12), 0.0508, arrowAngle, 1.5));
  EXPECT_THAT(arrows[0].words, ElementsAre(1, 0x0107, 3));
  // From (9, 3) to the vertex (12, 0) is (3, -3), or -45 degrees, which is written as 315 because
  // directions run from 0 to a full turn.
  EXPECT_NEAR(arrows[1].doubles[2], 7 * pi / 4, 1e-12);
  EXPECT_EQ(arrows[2].doubles[2], 0);  // it has no length
  EXPECT_THAT(areas.Only("ARCBK").doubles, ElementsAre(8, 23, 1.75));
  EXPECT_THAT(areas.Only("PBFMDP").words, ElementsAre(0, 1, 1));
  EXPECT_EQ(areas.All("LINEBK").size(), 4u);

  const AnnotationBlock block = areas.Only("PBLBL4");
  EXPECT_THAT(block.doubles, ElementsAre(3.5, 5, 1, 0.0508, arrowAngle, 1.5));
  // Only the first eleven words are compared here; word 20 is looked at by itself.
  EXPECT_THAT(std::span(block.words).first(11), ElementsAre(7, 13, 3, 7, 1, 2, 3, 1, 1, 1, 0));
  EXPECT_EQ(block.words[20], 2u);
}

// However far apart or close together its points lie, a leader drawn before NX 8 points its arrow
// from its tip towards the vertex before it.
TEST(PmiLabel, FarOrClosePointsGiveTheArrowItsDirection) {
  // The vertex is an array of one point so that it can be passed to SetVertices as it is.
  struct Case {
    double end[3];
    double vertex[1][3];
    double direction;
  };
  const double pi = std::acos(-1);
  // Each direction is that of the vertex less the end, brought into the range from 0 to a full
  // turn. In the fourth row both differences, -3.4e308 and -2e308, are too large for a double, yet
  // their ratio still has to give the angle. In the last row the numbers are so small that they
  // have lost most of their digits, but both are equally large, so the angle is 135 degrees.
  const Case cases[] = {
      {{1e200, 23, 0}, {{0, 23, 0}}, pi},          // a square overflows
      {{-1e200, -1e200, 0}, {{0, 0, 0}}, pi / 4},  // both squares do
      {{-1.7e308, 3, 0}, {{1.7e308, 3, 0}}, 0},    // the difference overflows
      {{1.7e308, 1e308, 0}, {{-1.7e308, -1e308, 0}}, std::atan2(-1, -1.7) + 2 * pi},
      {{3e-170, 4e-170, 0}, {{0, 0, 0}}, std::atan2(-4, -3) + 2 * pi},  // the squares underflow
      {{0, 0, 0}, {{-1e-320, 1e-320, 0}}, 3 * pi / 4},
  };
  // Both versions draw their leaders. All cases go into one part, and the loop below finds each
  // label by the index of its case.
  for (const int version : {kNx5, kNx7}) {
    TestPart part(version);
    for (const Case& each : cases) {
      const auto label = DraftNote(part);
      TVX_AnnotationLeader& leader = label.AddLeader();
      EXPECT_OK(leader.SetEndPoint(each.end));
      EXPECT_OK(leader.SetVertices(1, each.vertex));
      label.Create();
    }
    const PartFile file = part.Save();
    for (size_t i = 0; i < std::size(cases); ++i) {
      SCOPED_TRACE(i);
      EXPECT_NEAR(AreasOf(file, "Label", i).Only("ARWBLK").doubles[2], cases[i].direction, 1e-12);
    }
  }
}

TEST(PmiLabel, TheFlatCallGivesTheSameAsTheObjects) {
  // Builds the same label in a new part, either by the flat call or by the objects, and returns
  // the main stream. Each run has its own part, so tags and record numbers start out alike and the
  // two streams can be compared whole.
  const auto save = [](bool flat) {
    TestPart part(kNx8);
    double vertex[][3] = {{12, 0, 5}};
    // The values are given again by the setters below, so a change here needs the same change
    // there: 14 is the leader type, 0.5 and 4 the arrowhead's angle and length, 2 the dot
    // diameter, and the 0.5 and 6 at the end the stub gap and the second length. The end point (9,
    // 3) has no setter below, as a new leader already ends there.
    TVX_ANNOTATION_LeaderParms_2 leader = {
        1, {9, 3, 0},         {14, 23, 31},      2,   5, 1, vertex, 14, 0.5, 4,
        2, {{0, 1, 0}, 2, 1}, {{0, 0, 1}, 3, 0}, 0.5, 6};
    unsigned int tag = 0, annotationTag = 0;
    if (flat) {
      EXPECT_OK(TVX_PMI_CreateLabel(SampleText(), 1, &leader, SampleOrigin(), XyMatrix(), tag,
                                    annotationTag));
      // The flat call gives two tags, and the annotation's follows directly on the one of the PMI
      // object.
      EXPECT_EQ(annotationTag, tag + 1);
      return part.Save().MainStream();
    }
    const auto note = DraftNote(part);
    // The results of these setters aren't checked one by one; a refused value shows up as a
    // difference between the streams.
    note.display->SetTextWidth(40);
    note.display->SetLeaderMode(1);
    note.lettering->SetAlignmentPosition(1);
    note.lettering->SetIntegerOption1(2);
    note.lettering->SetTextColor(SampleText().color);
    note.lettering->SetFont(4);
    note.lettering->SetIntegerOption2(9);
    note.lettering->SetCharacterSize(2);
    note.lettering->SetTextAngle(0.75);
    note.lettering->SetTextHeight(3);
    note.lettering->SetPositiveValue1(1.25);
    note.lettering->SetDouble1(0.25);
    note.lettering->SetPositiveValue2(1.5);
    note.lineArrow->SetArrowheadAngle(0.5);
    note.lineArrow->SetArrowheadLength(4);
    note.lineArrow->SetDotDiameter(2);
    note.lineArrow->SetFirstLineAttributes(&leader.firstLineAttributes);
    note.lineArrow->SetSecondLineAttributes(&leader.secondLineAttributes);
    note.lineArrow->SetStubGap(0.5);
    note.lineArrow->SetSecondLength(6);
    TVX_AnnotationLeader& added = note.AddLeader();
    added.SetStubDirection(2);
    added.SetVertices(1, vertex);
    added.SetLeaderType(14);
    note.Create();
    return part.Save().MainStream();
  };
  const Blob flat = save(true);
  // Compared inside EXPECT_TRUE so that a failure doesn't print both streams.
  EXPECT_TRUE(flat == save(false));
}

TEST(PmiLabel, ARefusedFlatCallCreatesNothing) {
  TestPart part(kNx7);
  TVX_ANNOTATION_LeaderParms_2 leaders[9] = {};
  const unsigned int matrix = XyMatrix();
  // Starts at 0, so that finding kNone later proves that a refused call writes the tag.
  unsigned int tag = 0, second = 0;
  double* origin = SampleOrigin();
  // Each call breaks one rule and has its own error: nine leaders are too many, none are too few,
  // 9999 isn't a matrix, and the last text is empty.
  EXPECT_EQ(TVX_PMI_CreateLabel(SampleText(), 9, leaders, origin, matrix, tag, second), 37u);
  EXPECT_EQ(TVX_PMI_CreateLabel(SampleText(), 0, leaders, origin, matrix, tag, second), 23u);
  EXPECT_EQ(TVX_PMI_CreateNote(SampleText(), origin, 9999, tag, second), 24u);
  EXPECT_EQ(TVX_PMI_CreateNote({}, origin, matrix, tag, second), 11u);
  EXPECT_EQ(tag, kNone);
  // Not even the class of the product definition may be declared, so the refusal has to come
  // before anything is made.
  EXPECT_EQ(part.Save().Main().FindClass("UGS::SMSP_PD"), nullptr);
}

TEST(PmiDatum, KeepsItsBlockAtItsSizeWithEightLeaders) {
  for (const int version : {kNx5, kNx8, kNx10}) {
    TestPart part(version);
    const TestSolid box = AddSolid(Box());
    const auto datum = DraftDatum(part);
    EXPECT_OK(datum.display->SetLeaderMode(TVX_LEADER_DATUM_ON_PLAIN));
    // Eight is the largest number of leaders tried; the flat label call refuses nine.
    for (int i = 0; i < 8; ++i) EXPECT_OK(datum.AddLeader().AttachToObject(box.edges[i], nullptr));
    datum.Create();

    const PartFile file = part.Save();
    const AnnotationAreas areas = AreasOf(file, "Datum");
    const bool drawn = version < kNx10;
    std::vector<uint32_t> slots = {1, 0, 0};
    if (drawn) slots = {5, 0, 8, 1, 1, 1, 1, 1, 1, 1, 1};
    // Fills up with zeros to sixteen words, so the block is equally long with eight drawn leaders
    // and with none. When they are drawn, the third word is their number, followed by a one for
    // each.
    slots.resize(16);
    const AnnotationBlock block = areas.Only("PBFPS4");
    EXPECT_THAT(std::span(block.words).subspan(4, 16), ElementsAreArray(slots));
    EXPECT_EQ(areas.All("ARWBLK").size(), drawn ? 9u : 0u);
    // The frame is 7 high, and the text's foot 5.25 below its top.
    EXPECT_THAT(areas.Only("TXTBL1").doubles, ElementsAre(14, 24.75, 0, 3.5, 0, 7, 5.25, 1, 0, 1));
    EXPECT_THAT(SymbolLines(file), ElementsAre("<&70><+>A<+><&90>"));

    Bytes tail(file.Main());
    tail.U8(1, 0).NoClass();
    if (version == kNx10) tail.U8(0).F64(0);
    tail.NoClass().Class("UGS::FEAT_annotation").Object("UGS::ANNOT_label");
    EXPECT_TRUE(RecordEndsWith(PmiRecord(file, "Datum"), tail));
  }
}

// Up to NX 8 a datum's leaders are drawn. On a plain leader: a line from the third point to the
// triangle, an arrowhead's length above the fourth point, and the line of each leader, which a
// clear arrowhead shortens by that length and a double clear one by twice that. On an extension
// the line stops an arrowhead's length short of the end.
TEST(PmiDatum, DrawnLeadersStayClearOfTheirTrianglesAndArrowheads) {
  for (const int version : {kNx5, kNx8}) {
    TestPart part(version);
    const TestSolid box = AddSolid(Box());
    // Three datums are created in this order: on an extension, on a plain leader, and free. The
    // loop at the end reads them by the indexes 0, 1 and 2.
    const auto onExtension = DraftDatum(part);
    EXPECT_OK(onExtension.display->SetLeaderMode(TVX_LEADER_DATUM_ON_EXTENSION));
    EXPECT_OK(onExtension.lineArrow->SetArrowheadLength(7));
    // With an arrowhead of 7 the line has to stop at -7 + 7 = 0, which is the line from (9, 0)
    // checked below.
    const double below[] = {9, -7, 0};
    TVX_AnnotationLeader& attached = onExtension.AddLeader();
    EXPECT_OK(attached.SetEndPoint(below));
    EXPECT_OK(attached.AttachToObject(box.faces[0], nullptr));
    onExtension.Create();

    const auto datum = DraftDatum(part);
    EXPECT_OK(datum.display->SetLeaderMode(TVX_LEADER_DATUM_ON_PLAIN));
    EXPECT_OK(datum.lineArrow->SetArrowheadLength(7));
    const double third[] = {40, 41, 42}, fourth[] = {20, 30, 31};
    TVX_AnnotationLeader& first = datum.AddLeader();
    EXPECT_OK(first.SetThirdPoint(third));
    EXPECT_OK(first.SetFourthPoint(fourth));
    // The double clear arrowhead. From the end at (9, 3) the line is shortened by 2 * 7, so it
    // starts at 17; the clear one of the next leader starts at 10.
    EXPECT_OK(first.SetLeaderType(6));
    EXPECT_OK(first.AttachToObject(box.edges[0], nullptr));
    TVX_AnnotationLeader& second = datum.AddLeader();
    EXPECT_OK(second.SetLeaderType(TVX_CLEAR_ARROW));
    EXPECT_OK(second.AttachToObject(box.edges[1], nullptr));
    // Through two vertices: the line runs back from the last to the first.
    const double end[] = {30, 0, 0}, vertices[][3] = {{20, 10, 0}, {30, 10, 0}};
    TVX_AnnotationLeader& bent = datum.AddLeader();
    EXPECT_OK(bent.SetEndPoint(end));
    EXPECT_OK(bent.SetVertices(2, vertices));
    EXPECT_OK(bent.SetLeaderType(TVX_CLEAR_ARROW));
    EXPECT_OK(bent.AttachToObject(box.edges[2], nullptr));
    datum.Create();

    const auto free = DraftDatum(part);
    EXPECT_OK(free.lineArrow->SetArrowheadLength(7));
    EXPECT_OK(free.AddLeader().SetLeaderType(TVX_CLEAR_ARROW));
    free.Create();

    const PartFile file = part.Save();
    const FileSegment& main = file.Main();
    // Tells whether some dimension line has exactly these coordinates. The count written before
    // them is part of the search, so a longer line that starts with the same points doesn't match.
    // It doesn't matter which record holds the line.
    const auto drawn = [&](auto... xy) {
      const Bytes line = Bytes(main).U8(1).U32(sizeof...(xy)).F64(xy...);
      return std::ranges::any_of(
          main.All("UGS::ANN_LINE_dimension_line1"),
          [&](const Record& record) { return RecordContains(record, line); });
    };
    SCOPED_TRACE(version);
    // The triangle is at the fourth point (20, 30) raised by the arrowhead's length, 30 + 7 = 37,
    // and the line comes from the third point (40, 41).
    EXPECT_TRUE(drawn(40, 41, 20, 37));
    // Both leaders end at (9, 3), below the end of the stub at (9, 23).
    EXPECT_TRUE(drawn(9, 17, 9, 23));
    EXPECT_TRUE(drawn(9, 10, 9, 23));
    EXPECT_TRUE(drawn(9, 0, 9, 23));
    // Three pieces with both ends written out, so each vertex appears twice. The first starts at 0
    // + 7 = 7, because the clear arrowhead shortens only the piece that touches it.
    EXPECT_TRUE(drawn(30, 7, 30, 10, 30, 10, 20, 10, 20, 10, 9, 23));

    // NX 5 keeps where a free leader ends, before its arrowhead shortens it.
    constexpr uint32_t kEndPositions = 0x0C080280;
    std::vector<std::vector<double>> ends;
    for (const size_t i : {0, 1, 2}) {
      const AnnotationAreas areas = AreasOf(file, "Datum", i);
      // Asked for first, because at() throws for a key that isn't there, and most of these datums
      // don't have it.
      if (areas.doubles.contains(kEndPositions)) ends.push_back(areas.doubles.at(kEndPositions));
    }
    using Ends = std::vector<std::vector<double>>;
    EXPECT_EQ(ends, version == kNx5 ? Ends({{9, 3}}) : Ends());
  }
}

TEST(PmiFrame, WritesItsTextAndTheObjectsOfItsRow) {
  for (const Format& format : Formats(kNx5)) {
    TestPart part(format);
    DraftPositionFrame(part).Create();
    const PartFile file = part.Save();
    const FileSegment& main = file.Main();
    const int version = format.version;
    EXPECT_THAT(SymbolLines(file), ElementsAre("<&70><+><&10><+><O>0.05<M><+>A<S>-B<+><&90>"));
    if (version == kNx5) {
      // The text block refers to its text by record number, here the second of the other texts.
      EXPECT_EQ(AreasOf(file, "FCF").Only("TXTBLK").words[0], main.At(kOtherText, 1).number);
      EXPECT_TRUE(RecordContains(main.At("UGS::PMTEXT"), Bytes(main).Object("UGS::ANN_GDT")));
      // The objects of the row checked below are for the later versions, so kNx5 is done here.
      continue;
    }

    Bytes tail(main);
    // A count of one and then the frame's single row. The comparison adds a fifth zero byte from
    // kNx2212 on.
    tail.NoClass().U8(1).U32(1).Object("UGS::Annot::FcfFrame").Zeros(4 + (version >= kNx2212));
    tail.Zeros(version >= kNx10 ? 4 : 0).U8(9).Zeros(version >= kNx2412);
    EXPECT_TRUE(RecordEndsWith(PmiRecord(file, "FCF"), tail));

    Bytes row(main);
    row.U16(1, 1).Object("UGS::Annot::Value").U32(kNone, kNone, kNone, kNone);
    row.Object("UGS::Annot::DatumRefFrame").Zeros(version >= kNx12 ? 2 : 0).U8(1, 2, 0, 0, 0, 0);
    // Eight zero bytes from kNx1980 on, one in kNx12 and none before, as the last comparison
    // counts as 1 or 0.
    row.Zeros(version >= kNx1980 ? 8 : version == kNx12);
    EXPECT_TRUE(RecordIs(main.At("UGS::Annot::FcfFrame"), row));
    EXPECT_TRUE(
        RecordIs(main.At("UGS::Annot::Value"),
                 Bytes(main).U16(1, 1).NoObject().Class("UGS::Annot::String").Text(4, "0.05")));

    const char* const kSingle = "UGS::Annot::SingleDatumReference";
    Bytes cell(main), single(main);
    // The cell A-B is one reference with two single ones, so a count of 2 stands before them.
    cell.U16(1, 1).U8(1).U32(2).Object(kSingle, 0).Object(kSingle, 1);
    single.U16(1, 1);
    // From kNx10 the cell and its letters have text objects of their own: the first belongs to the
    // cell, the second to A and the third to B. Before that, the letter stands directly in the
    // single reference.
    if (version >= kNx10) {
      cell.Object("UGS::PMTEXT");
      single.Object("UGS::PMTEXT", 1).NoClass().NoObject().U8(3, 0, 0);
      EXPECT_TRUE(
          RecordContains(main.At("UGS::PMTEXT", 2), Bytes(main).Text(4, "B").U8(0).Text(4, "ID3")));
    } else {
      single.Text(4, "A").NoObject().U8(3, 0);
    }
    EXPECT_TRUE(RecordIs(main.At("UGS::Annot::DatumReference"), cell));
    EXPECT_TRUE(RecordIs(main.At(kSingle), single));
  }
}

TEST(PmiFrame, ComposesUnitBasesModifiersAndEmptyCells) {
  TestPart part(kNx10);
  const auto frame = DraftFrame(part, TVX_GDT_FLATNESS, 3);
  // One row for each shape, all with the same two values, so the differences in the text come from
  // the shape alone. Shape 0 shows 10 X 20, shape 2 shows only the first value, and shape 5 shows
  // neither.
  for (int i = 0; const int shape : {0, 2, 5}) {
    TVX_AnnotationFrameData& row = RowOf(frame, i++);
    EXPECT_OK(row.SetUnitBasis(true));
    EXPECT_OK(row.SetUnitBasisType(shape));
    EXPECT_OK(row.SetUnitBasisValue1("10"));
    EXPECT_OK(row.SetUnitBasisValue2("20"));
  }
  TVX_AnnotationToleranceModifiers* modifiers = nullptr;
  TVX_AnnotationDatumReference* cell = nullptr;
  // Asking is enough to make the cell. It is left empty, and the second row of the text therefore
  // has one <+> more than the first.
  EXPECT_OK(RowOf(frame, 1).AskSecondaryDatumReference(cell));
  EXPECT_OK(RowOf(frame, 2).AskToleranceModifiers(modifiers));
  // The setters run while the list is built, from left to right; the loop only checks their
  // results.
  for (const TVX_ERROR error :
       {modifiers->SetFreeState(true), modifiers->SetTangentPlane(true),
        modifiers->SetProjectedZone(true), modifiers->SetProjectedZoneText("12"),
        modifiers->SetUnequallyDisposed(true), modifiers->SetCommonZone(true),
        modifiers->SetMaximum(true), modifiers->SetMaximumText("0.2")}) {
    EXPECT_OK(error);
  }
  frame.Create();

  const PartFile file = part.Save();
  const FileSegment& main = file.Main();
  EXPECT_THAT(SymbolLines(file),
              ElementsAre("<&60><+><&2><+> / 10 X 20<+><&80> / S<O>10<+><+><&80> / "
                          "<&F><&T><P>12<&U><B0.5>CZ<B0.5><+><B0.5>MAX<B0.5>0.2<+><&90>"));
  const char* const kValue = "UGS::Annot::Value";
  const char* const kBasis = "UGS::Annot::UnitBasis";
  // Values are numbered through the whole frame, not by row: the first basis has 1 and 2, the
  // second has 4, and the third row begins with 5.
  EXPECT_TRUE(
      RecordEndsWith(main.At(kBasis, 0), Bytes(main).Object(kValue, 1).Object(kValue, 2).U8(2, 0)));
  for (const auto& [i, text] : {std::pair{1, "10"}, {2, "20"}}) {
    EXPECT_TRUE(RecordEndsWith(main.At(kValue, i),
                               Bytes(main).NoObject().Class("UGS::Annot::String").Text(4, text)));
  }
  // The second value was set to 20, but this shape doesn't use it, so the reference is written
  // empty.
  EXPECT_TRUE(
      RecordEndsWith(main.At(kBasis, 1), Bytes(main).Object(kValue, 4).NoObject().U8(4, 2)));
  Bytes third(main);
  third.Object(kValue, 5).Object(kValue, 7).Object(kValue, 8).Object(kValue, 9).Object(kBasis, 2);
  EXPECT_TRUE(
      RecordEndsWith(main.Last("UGS::Annot::FcfFrame"), third.NoObject().U8(0, 0, 1, 0, 1, 1)));
}

TEST(PmiFrame, OnlyNx5ShowsAMissingToleranceAsZero) {
  for (const int version : {kNx5, kNx7}) {
    TestPart part(version);
    // No tolerance is set, which leaves the second cell without a number: kNx5 fills in a 0, kNx7
    // writes nothing between the separators.
    DraftFrame(part, TVX_GDT_TOTAL_RUNOUT).Create();
    EXPECT_THAT(
        SymbolLines(part.Save()),
        ElementsAre(version == kNx5 ? "<&70><+><&15><+>0<+><&90>" : "<&70><+><&15><+><+><&90>"));
  }
}

TEST(PmiBalloon, EachTypeHasItsClassAndLines) {
  using Lines = std::vector<std::string>;
  const Lines plain = {"1"}, divided = {"<Z2.0>1", "234"};
  // The position in the table is the type passed to DraftBalloon, so the rows must stay in the
  // order of the types.
  const struct {
    std::string name;
    uint32_t textCode;
    Lines lines;
  } types[] = {{"Circle", 7, plain},
               {"DividedCircle", 8, divided},
               {"TriangleDown", 14, plain},
               {"TriangleUp", 13, plain},
               {"Square", 9, plain},
               {"DividedSquare", 10, divided},
               {"Hexagon", 11, plain},
               {"DividedHexagon", 12, divided},
               {"QuadrantCircle", 15, {"<T1     !     234>"}},
               {"RoundedBox", 16, plain},
               {"Underline", 67, plain},
               {"NoSymbol", 68, plain}};
  for (int type = 0; const auto& [name, textCode, lines] : types) {
    SCOPED_TRACE(name);
    // Even types are saved as kNx2212 and odd ones as kNx2412, which covers both versions without
    // saving every type twice. The type is counted up only on the next line.
    TestPart part({.version = type % 2 == 0 ? kNx2212 : kNx2412, .inch = true});
    const auto balloon = DraftBalloon(part, type++);
    EXPECT_OK(balloon->SetText("1"));
    // A type without a second text refuses it with 39, and the balloon can still be created
    // afterwards.
    EXPECT_EQ(balloon->SetLowerText("234"), lines == plain ? 39u : 0u);
    balloon.Create();

    const PartFile file = part.Save();
    EXPECT_EQ(CheckAnnotationRecords(file.Main()), 2);  // so its parents are all there
    EXPECT_EQ(SymbolLines(file), lines);
    const AnnotationAreas areas = AreasOf(file, name + "IdSymbol");
    EXPECT_EQ(areas.Only("TXTBL1").words[1], textCode);
    // The text is 0.125 high and this is the height of the whole: 0.125 for a plain balloon, 0.125
    // * 3.5 = 0.4375 for a divided one and 0.375 for the quadrant circle.
    EXPECT_EQ(areas.Only("TXTBL1").doubles[5], 0.125 * (lines == plain     ? 1
                                                        : lines == divided ? 3.5
                                                                           : 3));
    EXPECT_THAT(areas.doubles.at(0x0C0406A0), ElementsAre(0.5));
    EXPECT_EQ(areas.Only("PBIDS4").doubles[1], 0.25);
  }
}

TEST(PmiSmartModel, TwoNotesShareTheRootAndTheTables) {
  for (const Format& format : Formats(kNx5)) {
    TestPart part(format);
    const unsigned int line = NewLine();
    const auto first = DraftNote(part);
    // The same line is added again and again, and every entry is kept. With the one added after
    // the note is created there are sixteen.
    for (int i = 0; i < 15; ++i) EXPECT_OK(first->AddAssociatedObject(line));
    EXPECT_OK(Pmi(part).AssociateObjects(first.Create(), line));
    DraftNote(part).Create();

    const PartFile file = part.Save();
    const FileSegment& main = file.Main();
    const int version = format.version;
    EXPECT_EQ(main.All("UGS::SMSP_ROOT").size(), 1u);
    EXPECT_EQ(main.All("UGS::KEYWORD").size(), 21u);
    EXPECT_EQ(main.All("UGS::GDT_RULES_feature_type").size(), 20u);
    EXPECT_EQ(main.All("UGS::GDT_RULES_characteristic").size(), 383u);
    EXPECT_TRUE(
        RecordEndsWith(main.At("UGS::SMSP_ROOT"), Bytes(main).U32(version < kNx10 ? 3 : 2)));

    // The second definition: its name counts from 1, while the indexes of its attribute and
    // geometry count from 0. It has to refer to its own two records and to the second note, not to
    // those of the first.
    Bytes definition(main);
    definition.Text(3, "Product Definition 2").U32(1).Descriptor(155, 0, 3).U8(1).U32(1);
    definition.Object("UGS::SMSP_ATT_lw", 1).NoClass().Object("UGS::SMSP_GEOM", 1).U8(1);
    definition.U32(1, PmiRecord(file, "Note", 1).number).Zeros(version >= kNx2212 ? 6 : 5);
    EXPECT_TRUE(RecordEndsWith(main.At("UGS::SMSP_PD", 1), definition));

    Bytes geometry(main);
    geometry.Descriptor(155, 1, 3).Zeros(version >= kNx10 ? 2 : 0).U8(1).U32(32);
    // The array has 32 places, of which the sixteen entries fill the first half; the rest is
    // kNone.
    for (int i = 0; i < 32; ++i) geometry.U32(i < 16 ? LineAt(file).number : kNone);
    EXPECT_TRUE(RecordEndsWith(main.At("UGS::SMSP_GEOM"), geometry.Zeros(version < kNx10 ? 2 : 0)));

    // The chain walked below is checked for the versions before kNx10 only.
    if (version >= kNx10) continue;
    const Record* record = &main.At("UGS::SMSP_ATT_lw");
    // The links form a ring through the root and the three records of each note, 1 + 2 * 3 = 7
    // steps. The last step must come back to the very record it started from, so the addresses are
    // compared.
    for (const char* next : {"ROOT", "PD", "GEOM", "ATT_lw", "PD", "GEOM", "ATT_lw"}) {
      record = &main.records.at(record->Link());
      EXPECT_EQ(record->className, std::string("UGS::SMSP_") + next);
    }
    EXPECT_EQ(record, &main.At("UGS::SMSP_ATT_lw"));
  }
}

TEST(PmiSmartModel, ThePmiTagStandsForItsAnnotation) {
  TestPart part(kNx12);
  const unsigned int tag = DraftNote(part).Create();
  // Everything is set on the PMI tag, and the note's own record is where the values are looked
  // for.
  EXPECT_OK(part->ObjSetLayer(tag, 9));
  EXPECT_OK(part->ObjSetBlankStatus(tag, 1));
  EXPECT_OK(part->ObjSetColor(tag, 77));
  EXPECT_OK(part->ObjSetName(tag, "Finish", nullptr));
  EXPECT_OK(Pmi(part).SetSuppressionStatus(tag, false));
  // The second call changes the status made by the first one: there must be only one such object,
  // with the last value.
  EXPECT_OK(Pmi(part).SetSuppressionStatus(tag, true));
  // The annotation's own tag isn't accepted here, although the group made next does take it.
  EXPECT_EQ(Pmi(part).SetSuppressionStatus(tag + 1, true), 12u);
  NewGroupOf({tag + 1});

  const PartFile file = part.Save();
  const FileSegment& main = file.Main();
  const char* const kStatus = "UGS::Annot::SuppressionStatus";
  const Record& note = PmiRecord(file, "Note");
  // The first byte is 36 for the blanked note instead of the 32 of a visible one; the colour 77
  // and the layer 9 follow.
  EXPECT_TRUE(RecordContains(note, Bytes(main).Descriptor(25, 1, 3).U8(36, 132).U16(66, 77, 9)));
  EXPECT_TRUE(RecordContains(note, Bytes(main).F64(45).U16(1, 1).Object(kStatus)));
  EXPECT_EQ(main.All(kStatus).size(), 1u);
  EXPECT_TRUE(RecordIs(main.At(kStatus), Bytes(main).NoObject().U8(1)));
  EXPECT_TRUE(
      RecordContains(main.At("UGS::GROUP"), Bytes(main).Hex("01 06 01 88").U32(note.number)));

  // The name is shown in the annotation's view.
  Bytes attribute(main);
  attribute.Text(3, "Finish").U32(1).Hex("03 02 0E 48").Class("UGS::ATTDIS").F64(0, 0, 0);
  // The view's number comes from the note's own areas, so the name and the annotation must agree
  // on it.
  attribute.U32(AreasOf(file, "Note").words.at(0x28010181)[0], 0).Descriptor(155, 4, 3);
  EXPECT_TRUE(RecordEndsWith(main.At("UGS::SMSP_ATT_lw"), attribute.Zeros(6).U32(0x7FFF)));
}

}  // namespace
}  // namespace Tessra
