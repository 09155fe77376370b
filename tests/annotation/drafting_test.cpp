#include <algorithm>

#include <gmock/gmock.h>

#include "structure/display_helpers.h"
#include "support/annotation_areas.h"
#include "support/annotation_parms.h"

namespace Tessra {
namespace {

using testing::ElementsAre;

constexpr uint32_t kNone = 0xFFFFFFFF;
constexpr uint32_t kMatrixLink = 0x40010061;
constexpr uint32_t kViewLink = 0x28010181;
constexpr uint32_t kLineStyles = 0x000949C0;
constexpr const char* kText = "UGS::ANN_TEXT_dim_or_main_text";
constexpr const char* kOrigin = "UGS::ASSOC_annotation_point";
constexpr const char* kStub = "UGS::ANN_LINE_stub_line";
constexpr const char* kLeaderLine = "UGS::ANN_LINE_dimension_line1";

const char* NoteClass(int version) {
  return version < kNx7 ? "UGS::ANN_NOTE" : "UGS::Annot::BasicNote";
}
const char* LabelClass(int version) {
  return version < kNx7 ? "UGS::ANN_LABEL" : "UGS::Annot::LabelObject";
}

AnnotationAreas NoteAreas(const PartFile& file, size_t i = 0) {
  return ReadAnnotationAreas(file.Main(), file.Main().At(NoteClass(file.version), i));
}
AnnotationAreas LabelAreas(const PartFile& file, size_t i = 0) {
  return ReadAnnotationAreas(file.Main(), file.Main().At(LabelClass(file.version), i));
}

// The palette indexes of red, green and blue, as lines of those colours get them.
struct Colors {
  int red;
  int green;
  int blue;
};
void AddColoredLines() {
  double rgb[3][3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
  for (double* color : rgb) EXPECT_EQ(TVX_ObjSetColor(NewLine(), color), TVX_NO_ERROR);
}
Colors ColorsOfLines(const PartFile& file) {
  return {DisplayOfLine(file, 0)[0], DisplayOfLine(file, 1)[0], DisplayOfLine(file, 2)[0]};
}

Bytes& AppendTextBlock(Bytes& bytes, int version, int color) {
  bytes.U32(0x4C2E4B23).Class("UGS::TXTBL1").F64(10, 20, 0.75, 2, 6.5, 3, 2, 1.25, 0.25, 1.5);
  bytes.Object(kText);
  return version >= kNx8 ? bytes.U32(1, 4, 9, 2, color) : bytes.U32(9, 2, color, 1, 4);
}

// From the type descriptor to the end of the record.
Bytes ExpectedFields(const PartFile& file, bool isLabel, int color) {
  const int version = file.version;
  Bytes bytes(file.Main());
  bytes.Descriptor(25, isLabel ? 2 : 1, 3);
  version >= kNx10 ? bytes.U8(32, 132).U16(66, color, 1) : bytes.U16(color, 1).U8(32, 4);
  if (version >= kNx12) bytes.U16(isLabel ? 31 : 12000);
  if (version >= kNx5 && version < kNx12) bytes.U16(21);
  bytes.Zeros(version == kNx3 ? 3 : version < kNx7 ? 1 : 0);

  bytes.Object(kOrigin).U32(kNone, kNone).NoClass();
  if (version >= kNx5) bytes.NoObject();
  if (version >= kNx7) bytes.NoObject();
  if (version == kNx1) bytes.U32(0, 0, 0, kNone, kNone);
  if (version == kNx3) bytes.U32(0, 0, kNone, 0, kNone);
  const char* const halves = "00 00 00 3F 00 00 00 00 00 00 00 3F 00 00 00 00";
  if (version == kNx5) bytes.U32(0, 0).Hex(halves).U32(kNone, kNone).Zeros(7).NoObject();
  if (version == kNx7) bytes.U32(0).Hex(halves).U32(0, kNone, 0, kNone, 0, kNone);
  if (version == kNx8) bytes.U32(0, 0).Hex(halves).Hex("00 00 80 3F").U32(0, kNone, kNone, 0);
  if (version >= kNx10) {
    const double size = file.inch ? 6.35 * 0.03937007874016 : 6.35;
    bytes.NoObject().Class("UGS::Annot::BreakSetting").F64(size).U8(0);
    bytes.Class("UGS::Annot::ForeshorteningSymbolSetting").F64(size, size, 45).U16(1, 1);
    if (version >= kNx12) bytes.NoObject();
    bytes.F32(0, 0, 0.5, 0, 0.5, 0, isLabel ? 1 : 0.5, 0).U32(kNone, kNone);
    version >= kNx12 ? bytes.U32(0, 6).Zeros(5) : bytes.F32(0);
  }
  version >= kNx8 ? bytes.F64(14, 23, 31).NoObject() : bytes.F32(14, 23, 31);

  isLabel ? bytes.F32(50, 60) : bytes.F32(10, 15.5);
  bytes.F32(16.5, 23).U16(1, 0xFFFF);
  if (version >= kNx12) bytes.F64(0, 1).U8(0);
  bytes.U16(0).U8(0);
  if (version == kNx10) bytes.U8(0).F64(0);
  if (version >= kNx2412) bytes.U8(0);
  if (isLabel && version >= kNx5) bytes.F64(0.1);
  return bytes;
}

Blob FieldsOf(const Record& record, const AnnotationAreas& areas) {
  return {record.bytes.begin() + static_cast<ptrdiff_t>(areas.end), record.bytes.end()};
}

TEST(DraftingNote, WritesItsRecordsInEachGeneration) {
  for (const Format& format : FormatsInBothUnits(kNx1)) {
    TestPart part(format);
    AddColoredLines();
    AddDraftingNote();
    const PartFile file = part.Save();
    const FileSegment& main = file.Main();
    const Record& note = main.At(NoteClass(format.version));
    const int red = ColorsOfLines(file).red;
    EXPECT_EQ(CheckAnnotationRecords(main), 2);

    Bytes blocks(main);
    AppendTextBlock(blocks, format.version, red).U32(0x00164AA2).Class("UGS::PBNOT3");
    blocks.Hex("66 66 66 66 66 66 09 40 A6 0A 46 25 75 02 AA 3F 65 73 2D 38 52 C1 E0 3F");
    blocks.Hex("A8 C6 4B 37 89 41 F0 3F").U32(1, 2);
    blocks.Hex("02 00 00 00 02 00 00 00 01 00 00 00 03 00 00 00").U32(0x000B42E2);
    blocks.Class("UGS::PBFMDP").Hex("00 00 00 00 00 00 00 40 A6 0A 46 25 75 02 AA 3F").Zeros(12);
    blocks.U32(0x0C1055C0).Hex("01 04 00 00 00").Zeros(22).Hex("F0 3F").Zeros(6).Hex("F0 3F");
    blocks.U32(kLineStyles).Hex("01 09 00 00 00 02 00 00 00 01 00 00 00 03 00 00 00");
    EXPECT_TRUE(RecordContains(note, blocks));
    EXPECT_TRUE(BytesAre(FieldsOf(note, NoteAreas(file)), ExpectedFields(file, false, red)));

    Bytes text(main);
    text.Class("UGS::RM_complex_record_area").NoClass().U32(0x00070686).U8(1).U32(2);
    text.Class("UGS::EDTEXT").Text(4, "A\r").U32(342);
    text.Class("UGS::EDTEXT").Text(4, "BCD\3").U32(342).Descriptor(42, 3, 3, 1).U16(2, 1).U8(3);
    format.version >= kNx5
        ? text.Zeros(16).Hex("33 E3 07 42 00 00 60 40 00 00 60 40")
        : text.Hex("A9 24 18 42 BD EA C5 41").Zeros(8).Hex("E1 6A A5 42 33 33 4B 40 33 33 4B 40");
    text.Hex("00 00 80 3F 00 00 80 3F 00 00 80 3F 01").U8(format.version >= kNx5);
    EXPECT_TRUE(RecordEndsWith(main.At(kText), text));
    EXPECT_TRUE(RecordIs(main.At(kOrigin),
                         Bytes(main).U16(1, 1).U32(kNone, kNone).F64(14, 23, 31).NoObject()));
  }
}

TEST(DraftingNote, TakesItsWidthFromItsAlignment) {
  struct Case {
    int alignment;
    double x;  // the origin's is 14
    double width;
  };
  const Case cases[] = {{7, 10, 6.5}, {5, 10, 8}, {3, 10, 4}, {9, 17, 3}, {0, 10, 0}};
  TestPart part(kNx12);
  for (const Case& c : cases) {
    TVX_ANNOTATION_TextParms text = SampleText();
    text.alignment = c.alignment;
    text.position[0] = c.x;
    AddDraftingNote(text);
  }
  const PartFile file = part.Save();
  for (size_t i = 0; i < std::size(cases); ++i) {
    const AnnotationBlock block = NoteAreas(file, i).Only("TXTBL1");
    EXPECT_EQ(block.doubles[4], cases[i].width);
    EXPECT_EQ(block.words[0], file.Main().At(kText, i).number);
  }
}

TEST(DraftingNote, LiesInItsMatrixAndTheWorkView) {
  for (int version : {kNx3, kNx8, kNx10}) {
    TestPart part(version);
    unsigned int matrix = 0;
    unsigned int tag = 0;
    ASSERT_EQ(TVX_CreateMatrix({{0, 0.6, 0.8}, {1, 0, 0}}, &matrix), TVX_NO_ERROR);
    ASSERT_EQ(TVX_ANNOTATION_CreateNote(SampleText(), SampleOrigin(), matrix, &tag), TVX_NO_ERROR);
    AddDraftingNote();
    const PartFile file = part.Save();
    const FileSegment& main = file.Main();

    EXPECT_THAT(NoteAreas(file, 0).words[kMatrixLink],
                ElementsAre(main.Last("UGS::MATRIX").number));
    EXPECT_THAT(NoteAreas(file, 1).words[kMatrixLink], ElementsAre(main.At("UGS::MATRIX").number));
    const Record& view = main.records.at(NoteAreas(file).words[kViewLink].at(0));
    EXPECT_THAT(view.className, testing::EndsWith("VIEW_base"));
    const char* notes = NoteClass(version);
    EXPECT_TRUE(RecordContains(view, Bytes(main).U8(1).U32(2).Object(notes, 0).Object(notes, 1)));
  }
}

TEST(DraftingLabel, WritesItsRecordsInEachGeneration) {
  for (const Format& format : FormatsInBothUnits(kNx1)) {
    const int version = format.version;
    TestPart part(format);
    AddColoredLines();
    AddDraftingLabel();
    const PartFile file = part.Save();
    const FileSegment& main = file.Main();
    const Record& label = main.At(LabelClass(version));
    const auto [red, green, blue] = ColorsOfLines(file);
    EXPECT_EQ(CheckAnnotationRecords(main), 5);

    Bytes blocks(main);
    blocks.U32(0x1C056BE3).Class("UGS::ANASOC").U32(kNone, 6, 0, 1, 0);
    blocks.U32(0x0C080280).U8(1).U32(2).F64(50, 60);
    AppendTextBlock(blocks, version, red);
    blocks.U32(0x001B45C2).Class("UGS::ARWBLK").F64(50, 60, 2.5, 0.0508, 0.5, 1.016);
    version >= kNx8 ? blocks.U8(8, 1, 0, 0).U32(3, 1) : blocks.U32(1).U8(8, 1, 0, 0).U32(3);
    blocks.U32(0x4C0302C3).U8(1).U32(3).Class("UGS::LINEBK").Object(kStub).U32(261, 3);
    blocks.Class("UGS::LINEBK").Object(kLeaderLine, 0).U32(260, 3);
    blocks.Class("UGS::LINEBK").Object(kLeaderLine, 1).U32(261, 3);
    blocks.U32(0x002F4A82).Class("UGS::PBLBL4").F64(3.25, 13, 0.125, 0.0508, 0.5235988, 1.016);
    blocks.U32(1, 6, 3, 8, 1, 2, 1, 2).Zeros(12 * 4).U32(1, red, 1);
    blocks.U32(0x000B42E2).Class("UGS::PBFMDP").F64(2, 0.0508).U32(0, 0, 0);
    blocks.U32(0x0C1055C0).U8(1).U32(4).F64(0, 0, 1, 1);
    blocks.U32(kLineStyles).U8(1).U32(9, 2, 1, 3, blue, 5, 2, green, 6, 3);
    EXPECT_TRUE(RecordContains(label, blocks));
    EXPECT_TRUE(BytesAre(FieldsOf(label, LabelAreas(file)), ExpectedFields(file, true, red)));

    const Record& line = main.At(kLeaderLine);
    Bytes drawn(main);
    drawn.U32(0x0C100640).U8(1).U32(8).F64(4, 6, 7, 8, 7, 8, 9, 11).Descriptor(42, 1, 3, 1);
    line.number > label.number ? drawn.U16(blue, 5).U8(2) : drawn.U16(2, 1).U8(3);
    EXPECT_TRUE(RecordEndsWith(line, drawn));
  }
}

TEST(DraftingLabel, KeepsItsBlocksSoundForAnyNumberOfLeadersAndAttachments) {
  struct Case {
    int leaders;
    int attachments;
  };
  for (const auto [leaderCount, attachmentCount] : {Case{1, 2}, {2, 1}, {13, 3}, {14, 1}}) {
    TestPart part(kNx8);
    const unsigned int line = NewLine();
    TVX_ANNOTATION_Attachment attachments[] = {
        {line, 11, 12, 13, nullptr}, {0, 21, 22, 23, nullptr}, {0, 31, 32, 33, nullptr}};
    std::vector<TVX_ANNOTATION_LeaderParms> leaders(leaderCount);  // only the first is read
    leaders[0] = SampleLeader();
    leaders[0].attachmentCount = attachmentCount;
    leaders[0].attachments = attachments;
    TVX_ANNOTATION_ArrowParms arrows[] = {SampleArrow(), SampleArrow()};
    unsigned int tag = 0;
    ASSERT_EQ(TVX_ANNOTATION_CreateLabel(SampleText(), leaderCount, leaders.data(), 2, arrows,
                                         SampleOrigin(), &tag),
              TVX_NO_ERROR);
    const PartFile file = part.Save();

    const AnnotationAreas areas = LabelAreas(file);
    const auto written = areas.All("ANASOC");
    ASSERT_EQ(std::ssize(written), attachmentCount);
    const int n = attachmentCount;
    EXPECT_THAT(written.back().words,
                ElementsAre(LineAt(file).number, 10 * n + 2, 10 * n + 3, n, 10 * n + 1));
    EXPECT_EQ(areas.All("ARWBLK").size(), 2u);
    const auto words = areas.Only("PBLBL4").words;
    EXPECT_EQ(std::count(&words[7], &words[20], 2u), std::min(leaderCount, 13));
    EXPECT_TRUE(
        RecordContains(LineAt(file), Bytes(file.Main()).U32(0x3C016BE1).Object(LabelClass(kNx8))));
  }
}

TEST(DraftingLabel, IsNotAttachedToOtherKindsOfObject) {
  TestPart part(kNx12);
  TVX_ANNOTATION_Attachment attachment = {AddDraftingNote(), 11, 12, 13, nullptr};
  TVX_ANNOTATION_LeaderParms leader = SampleLeader();
  leader.attachmentCount = 1;
  leader.attachments = &attachment;
  leader.lineCount = 1;
  AddDraftingLabel(leader);
  const AnnotationAreas areas = LabelAreas(part.Save());
  EXPECT_THAT(areas.Only("ANASOC").words, ElementsAre(kNone, 6, 0, 1, 11));
  EXPECT_EQ(areas.Only("PBLBL4").doubles[1], 0);  // a leader of one line has no stub length
}

// A stub too long to square keeps its length, in whatever frame the label lies.
TEST(DraftingLabel, KeepsTheLengthOfAStubTooLongToSquare) {
  TVX_ANNOTATION_Segment segments[] = {{{1e200, 20, 3}, {5, 20, 0}}, {{5, 20, 0}, {50, 60, 0}}};
  TVX_ANNOTATION_LeaderLine lines[] = {{1, &segments[0], 0}, {1, &segments[1], 1}};
  TVX_ANNOTATION_LeaderParms leader = SampleLeader();
  leader.lineCount = 2;
  leader.lines = lines;
  enum Frame { kPlain, kTurnedWcs, kTurnedWorkView, kTurnedPlane };
  for (const Format& format : Formats(kNx1)) {
    for (const Frame frame : {kPlain, kTurnedWcs, kTurnedWorkView, kTurnedPlane}) {
      SCOPED_TRACE(frame);
      TestPart part(format);
      unsigned int matrix = 0;
      ASSERT_EQ(TVX_CreateMatrix({{1, 1, 0}, {-1, 1, 0}}, &matrix), TVX_NO_ERROR);
      double origin[] = {0, 0, 0};
      unsigned int turned = 0;
      if (frame == kTurnedWcs) {
        ASSERT_EQ(TVX_CSYS_CreateCSys(origin, matrix, &turned), TVX_NO_ERROR);
        ASSERT_EQ(TVX_CSYS_SetWCS(turned), TVX_NO_ERROR);
      } else if (frame == kTurnedWorkView) {
        ASSERT_EQ(TVX_CreateView({"Turned", matrix}, turned), TVX_NO_ERROR);
        ASSERT_EQ(TVX_SetWorkView(turned), TVX_NO_ERROR);
      }
      TVX_ANNOTATION_ArrowParms arrow = SampleArrow();
      unsigned int tag = 0;
      ASSERT_EQ(frame == kTurnedPlane
                    ? TVX_ANNOTATION_CreateLabel(SampleText(), 1, &leader, 1, &arrow,
                                                 SampleOrigin(), matrix, &tag)
                    : TVX_ANNOTATION_CreateLabel(SampleText(), 1, &leader, 1, &arrow,
                                                 SampleOrigin(), &tag),
                TVX_NO_ERROR);
      EXPECT_EQ(LabelAreas(part.Save()).Only("PBLBL4").doubles[1], 1e200);
    }
  }
}

TEST(Drafting, TakesAColourANameAndAGroupInEitherOrder) {
  for (const Format& format : Formats(kNx1)) {
    for (bool noteFirst : {true, false}) {
      TestPart part(format);
      const std::vector<unsigned int> tags{noteFirst ? AddDraftingNote() : AddDraftingLabel(),
                                           noteFirst ? AddDraftingLabel() : AddDraftingNote()};
      for (unsigned int tag : tags) {
        EXPECT_EQ(TVX_ObjSetColor(tag, 77), TVX_NO_ERROR);
        EXPECT_EQ(part->ObjSetName(tag, "n", nullptr), TVX_NO_ERROR);
      }
      NewGroupOf(tags);
      const PartFile file = part.Save();
      EXPECT_EQ(CheckAnnotationRecords(file.Main()), 7);
      // Before NX 5 the tag list looks for the class "LINE" loosely, and must not take the label's.
      EXPECT_EQ(file.Main().tags.size(), file.Main().tagCount);

      for (AnnotationAreas areas : {NoteAreas(file), LabelAreas(file)}) {
        EXPECT_EQ(areas.Only("TXTBL1").words[format.version >= kNx8 ? 5 : 3], 77u);
        EXPECT_EQ(areas.Only("NAMREC").text, "N");
        EXPECT_THAT(areas.Only("ATTDIS").doubles, ElementsAre(14, 23, 31));
        EXPECT_THAT(areas.words[0xA8010601], ElementsAre(file.Main().At("UGS::GROUP").number));
      }
      EXPECT_THAT(LabelAreas(file).words[kLineStyles], ElementsAre(77, 1, 3, 77, 5, 2, 77, 6, 3));
    }
  }
}

TEST(Drafting, RefusesIncompleteParametersAndCreatesNothing) {
  struct Call {
    TVX_ANNOTATION_TextParms text = SampleText();
    TVX_ANNOTATION_LeaderParms leader = SampleLeader();
    TVX_ANNOTATION_ArrowParms arrow = SampleArrow();
    int leaderCount = 1;
    int arrowCount = 1;
    double* origin = SampleOrigin();
    unsigned int matrix = 0;
  };
  static const char* const kNullLine[] = {"A", nullptr};
  static TVX_ANNOTATION_LeaderLine noSegments[] = {{0, nullptr, 0}, {1, nullptr, 0}, {}};
  struct Case {
    void (*spoil)(Call&);
    unsigned int error;
    bool alsoForNotes;
  };
  const Case cases[] = {
      {[](Call& c) { c.matrix = 0; }, 24, true},
      {[](Call& c) { c.origin = nullptr; }, 11, true},
      {[](Call& c) { c.text.lines = nullptr; }, 11, true},
      {[](Call& c) { c.text.lines = kNullLine; }, 11, true},
      {[](Call& c) { c.text.lineCount = -1; }, 23, true},
      {[](Call& c) { c.leaderCount = c.matrix = 0; }, 23, false},
      {[](Call& c) { c.arrowCount = 0; }, 23, false},
      {[](Call& c) { c.leader.lineCount = 0; }, 23, false},
      {[](Call& c) { c.leader.lines = nullptr; }, 11, false},
      {[](Call& c) { c.leader.lines = noSegments; }, 11, false},
      {[](Call& c) { c.leader.attachmentCount = -1; }, 23, false},
      {[](Call& c) { c.leader.attachmentCount = 1; }, 11, false},
  };

  TestPart part(kNx12);
  Call valid;
  ASSERT_EQ(TVX_CreateMatrix({{1, 0, 0}, {0, 1, 0}}, &valid.matrix), TVX_NO_ERROR);
  unsigned int tag = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(&c - cases);
    Call call = valid;
    c.spoil(call);
    EXPECT_EQ(TVX_ANNOTATION_CreateLabel(call.text, call.leaderCount, &call.leader, call.arrowCount,
                                         &call.arrow, call.origin, call.matrix, &tag),
              c.error);
    if (!c.alsoForNotes) continue;
    EXPECT_EQ(TVX_ANNOTATION_CreateNote(call.text, call.origin, call.matrix, &tag), c.error);
  }
  EXPECT_EQ(part.Save().Main().FindClass("UGS::ANN_BASE"), nullptr);

  TestPart old(kV15, "old.prt");
  EXPECT_EQ(TVX_ANNOTATION_CreateNote(valid.text, valid.origin, &tag), TVX_NOT_SUPPORTED);
  EXPECT_EQ(
      TVX_ANNOTATION_CreateLabel(valid.text, 1, &valid.leader, 1, &valid.arrow, valid.origin, &tag),
      TVX_NOT_SUPPORTED);
}

// A stub too short to square keeps its length too.
TEST(DraftingLabel, KeepsTheLengthOfAStubTooShortToSquare) {
  const struct {
    double x, y, length;
  } stubs[] = {{3e-100, 4e-100, 5e-100}, {3e-160, 4e-160, 5e-160}, {3e-170, 4e-170, 5e-170}};
  for (const auto& [x, y, length] : stubs) {
    SCOPED_TRACE(length);
    TVX_ANNOTATION_Segment segments[] = {{{0, 0, 0}, {x, y, 0}}, {{5, 20, 0}, {50, 60, 0}}};
    TVX_ANNOTATION_LeaderLine lines[] = {{1, &segments[0], 0}, {1, &segments[1], 1}};
    TVX_ANNOTATION_LeaderParms leader = SampleLeader();
    leader.lineCount = 2;
    leader.lines = lines;
    for (const Format& format : Formats(kNx1)) {
      SCOPED_TRACE(format.version);
      TestPart part(format);
      AddDraftingLabel(leader);
      EXPECT_NEAR(LabelAreas(part.Save()).Only("PBLBL4").doubles[1] / length, 1, 1e-9);
    }
  }
}

// The stub's length is that of its first segment, however many follow it.
TEST(DraftingLabel, TakesTheStubLengthFromTheFirstOfItsSegments) {
  TVX_ANNOTATION_Segment shortLast[] = {{{0, 0, 0}, {3, 4, 0}}, {{3, 4, 0}, {3, 4, 0}}};
  TVX_ANNOTATION_Segment longLast[] = {
      {{1, 2, 0}, {4, 6, 0}}, {{4, 6, 0}, {9, 6, 0}}, {{9, 6, 0}, {9, 30, 0}}};
  TVX_ANNOTATION_Segment onward = {{9, 6, 0}, {50, 60, 0}};
  const std::pair<int, TVX_ANNOTATION_Segment*> stubs[] = {{2, shortLast}, {3, longLast}};
  for (const Format& format : Formats(kNx1)) {
    for (const auto& [count, segments] : stubs) {
      SCOPED_TRACE(count);
      TestPart part(format);
      TVX_ANNOTATION_LeaderLine lines[] = {{count, segments, 0}, {1, &onward, 1}};
      TVX_ANNOTATION_LeaderParms leader = SampleLeader();
      leader.lineCount = 2;
      leader.lines = lines;
      AddDraftingLabel(leader);
      EXPECT_EQ(LabelAreas(part.Save()).Only("PBLBL4").doubles[1], 5);
    }
  }
}

}  // namespace
}  // namespace Tessra
