#include "structure/roots/skeleton.h"

#include "structure/roots/fixed_data.h"
#include "structure/roots/preferences.h"

namespace Tessra {
namespace {

constexpr int kSkeletonType = 52;
constexpr int kGridWord = 0x2003;

// A block that begins right after the link and the optional values holds the type descriptor too.

constexpr auto kDrawingNx1Mm = Hex<75>(
    "34 00 01 00 03 20 00 00 85 00 04 01 00 06 00 00 00 40 00 00 00 40 00 00 "
    "A0 40 00 00 00 40 05 00 00 00 05 00 00 00 02 00 00 00 02 00 00 00 85 00 "
    "00 00 03 00 00 00 03 00 00 00 01 00 00 00 05 00 00 00 02 00 00 00 00 01 "
    "00 00 00");
constexpr auto kDrawingNx1Inch = Hex<75>(
    "34 00 01 00 03 20 00 00 85 00 04 01 00 06 00 00 80 3E 00 00 80 3E 00 00 "
    "A0 40 00 00 80 3E 04 00 00 00 04 00 00 00 02 00 00 00 02 00 00 00 85 00 "
    "00 00 03 00 00 00 03 00 00 00 01 00 00 00 04 00 00 00 02 00 00 00 00 01 "
    "00 00 00");
constexpr auto kDrawingNx3Mm = Hex<83>(
    "85 00 04 01 00 06 00 00 00 00 00 00 00 40 00 00 00 00 00 00 00 40 00 00 "
    "00 00 00 00 14 40 00 00 00 00 00 00 00 40 05 00 00 00 05 00 00 00 02 00 "
    "00 00 02 00 00 00 85 00 00 00 03 00 00 00 03 00 00 00 01 00 00 00 05 00 "
    "00 00 02 00 00 00 00 01 00 00 00");
constexpr auto kDrawingNx3Inch = Hex<83>(
    "85 00 04 01 00 06 00 00 00 00 00 00 D0 3F 00 00 00 00 00 00 D0 3F 00 00 "
    "00 00 00 00 14 40 00 00 00 00 00 00 D0 3F 04 00 00 00 04 00 00 00 02 00 "
    "00 00 02 00 00 00 85 00 00 00 03 00 00 00 03 00 00 00 01 00 00 00 04 00 "
    "00 00 02 00 00 00 00 01 00 00 00");
constexpr auto kDrawingNx7Mm = Hex<109>(
    "85 00 04 01 00 06 00 00 00 00 00 00 59 40 00 00 00 00 00 00 59 40 00 00 "
    "00 00 00 80 56 40 00 00 00 00 00 00 59 40 01 00 00 00 01 00 00 00 01 00 "
    "00 00 01 00 00 00 85 00 00 00 01 00 00 00 01 00 00 00 01 00 00 00 01 00 "
    "00 00 01 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 "
    "00 00 00 00 00 00 00 01 00 00 01 00 00");
constexpr auto kDrawingNx7Inch = Hex<109>(
    "85 00 04 01 00 06 00 00 00 00 00 00 F0 3F 00 00 00 00 00 00 F0 3F 00 00 "
    "00 00 00 80 56 40 00 00 00 00 00 00 F0 3F 01 00 00 00 01 00 00 00 01 00 "
    "00 00 01 00 00 00 85 00 00 00 01 00 00 00 01 00 00 00 01 00 00 00 01 00 "
    "00 00 01 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 "
    "00 00 00 00 00 00 00 01 00 00 01 00 00");
constexpr auto kDrawingNx8Mm = Hex<103>(
    "00 00 00 00 00 00 59 40 00 00 00 00 00 00 59 40 00 00 00 00 00 80 56 40 "
    "00 00 00 00 00 00 59 40 85 00 00 00 01 00 00 00 01 00 00 00 01 00 00 00 "
    "01 00 00 00 01 00 00 00 01 00 00 00 01 00 00 00 01 00 00 00 01 00 00 00 "
    "00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 "
    "00 00 00 01 01 00 00");
constexpr auto kDrawingNx8Inch = Hex<103>(
    "00 00 00 00 00 00 F0 3F 00 00 00 00 00 00 F0 3F 00 00 00 00 00 80 56 40 "
    "00 00 00 00 00 00 F0 3F 85 00 00 00 01 00 00 00 01 00 00 00 01 00 00 00 "
    "01 00 00 00 01 00 00 00 01 00 00 00 01 00 00 00 01 00 00 00 01 00 00 00 "
    "00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 "
    "00 00 00 01 01 00 00");

constexpr auto kSheetZonesMm = Hex<103>(
    "00 00 00 00 00 00 59 40 00 00 00 00 00 00 59 40 00 00 00 00 00 00 24 40 "
    "00 00 00 00 00 00 F0 3F 85 00 00 00 01 00 00 00 01 00 00 00 01 00 00 00 "
    "01 00 00 00 01 00 00 00 01 00 00 00 01 00 00 00 01 00 00 00 01 00 00 00 "
    "00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 "
    "00 00 00 01 00 00 00");
constexpr auto kSheetZonesInch = Hex<103>(
    "00 00 00 00 00 00 F0 3F 00 00 00 00 00 00 F0 3F 00 00 00 00 00 00 24 40 "
    "00 00 00 00 00 00 F0 3F 85 00 00 00 01 00 00 00 01 00 00 00 01 00 00 00 "
    "01 00 00 00 01 00 00 00 01 00 00 00 01 00 00 00 01 00 00 00 01 00 00 00 "
    "00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 "
    "00 00 00 01 00 00 00");

constexpr auto kModelingNx1Mm = Hex<58>(
    "34 00 01 00 03 20 00 00 57 00 04 01 00 06 00 00 80 3F 00 00 80 3F 00 00 "
    "70 41 00 00 80 3F 05 00 00 00 05 00 00 00 02 00 00 00 02 00 00 00 57 00 "
    "00 00 03 00 00 00 02 00 00 00");
constexpr auto kModelingNx1Inch = Hex<58>(
    "34 00 01 00 03 20 00 00 57 00 04 01 00 06 00 00 00 3E 00 00 00 3E 00 00 "
    "70 41 00 00 00 3E 04 00 00 00 04 00 00 00 02 00 00 00 02 00 00 00 57 00 "
    "00 00 03 00 00 00 02 00 00 00");
constexpr auto kModelingNx3Mm = Hex<74>(
    "04 00 03 20 00 00 34 00 69 00 04 01 00 06 00 00 00 00 00 00 F0 3F 00 00 "
    "00 00 00 00 F0 3F 00 00 00 00 00 00 2E 40 00 00 00 00 00 00 F0 3F 05 00 "
    "00 00 05 00 00 00 02 00 00 00 02 00 00 00 69 00 00 00 03 00 00 00 02 00 "
    "00 00");
constexpr auto kModelingNx3Inch = Hex<74>(
    "04 00 03 20 00 00 34 00 69 00 04 01 00 06 00 00 00 00 00 00 C0 3F 00 00 "
    "00 00 00 00 C0 3F 00 00 00 00 00 00 2E 40 00 00 00 00 00 00 C0 3F 04 00 "
    "00 00 04 00 00 00 02 00 00 00 02 00 00 00 69 00 00 00 03 00 00 00 02 00 "
    "00 00");
constexpr auto kModelingNx7Mm = Hex<66>(
    "82 00 04 01 00 06 00 00 00 00 00 00 59 40 00 00 00 00 00 00 59 40 00 00 "
    "00 00 00 80 56 40 00 00 00 00 00 00 59 40 01 00 00 00 01 00 00 00 01 00 "
    "00 00 01 00 00 00 82 00 00 00 01 00 00 00 01 00 00 00");
constexpr auto kModelingNx7Inch = Hex<66>(
    "82 00 04 01 00 06 00 00 00 00 00 00 F0 3F 00 00 00 00 00 00 F0 3F 00 00 "
    "00 00 00 80 56 40 00 00 00 00 00 00 F0 3F 01 00 00 00 01 00 00 00 01 00 "
    "00 00 01 00 00 00 82 00 00 00 01 00 00 00 01 00 00 00");
constexpr auto kModelingEndNx7Mm = Hex<33>(
    "01 00 00 00 01 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 "
    "00 00 00 00 00 00 00 00 00");
constexpr auto kModelingEndNx7Inch = Hex<33>(
    "01 00 00 00 01 00 00 00 CF 1D 00 00 50 DF 22 00 7D 50 47 20 90 39 11 7E "
    "CF 1D 00 00 90 39 11 7E 00");
constexpr auto kModelingNx8Mm = Hex<42>(
    "82 00 04 01 00 06 00 00 00 00 00 00 59 40 00 00 00 00 00 00 59 40 00 00 "
    "00 00 00 80 56 40 00 00 00 00 00 00 59 40 82 00 00 00");
constexpr auto kModelingNx8Inch = Hex<42>(
    "82 00 04 01 00 06 00 00 00 00 00 00 F0 3F 00 00 00 00 00 00 F0 3F 00 00 "
    "00 00 00 80 56 40 00 00 00 00 00 00 F0 3F 85 00 00 00");
constexpr auto kModelingEndNx8 = Hex<56>(
    "01 00 00 00 01 00 00 00 01 00 00 00 01 00 00 00 01 00 00 00 01 00 00 00 "
    "01 00 00 00 01 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 "
    "00 00 00 00 00 00 00 00");

constexpr auto kSketcherNx1Mm = Hex<75>(
    "34 00 01 00 03 20 00 00 57 00 04 01 00 06 00 00 80 3F 00 00 80 3F 00 00 "
    "70 41 00 00 80 3F 05 00 00 00 05 00 00 00 02 00 00 00 02 00 00 00 57 00 "
    "00 00 03 00 00 00 02 00 00 00 01 00 00 00 05 00 00 00 02 00 00 00 01 00 "
    "00 01 00");
constexpr auto kSketcherNx1Inch = Hex<75>(
    "34 00 01 00 03 20 00 00 57 00 04 01 00 06 00 00 00 3E 00 00 00 3E 00 00 "
    "70 41 00 00 00 3E 04 00 00 00 04 00 00 00 02 00 00 00 02 00 00 00 57 00 "
    "00 00 03 00 00 00 02 00 00 00 01 00 00 00 04 00 00 00 02 00 00 00 01 00 "
    "00 01 00");
constexpr auto kSketcherNx3Mm = Hex<91>(
    "06 00 03 20 00 00 34 00 57 00 04 01 00 06 00 00 00 00 00 00 F0 3F 00 00 "
    "00 00 00 00 F0 3F 00 00 00 00 00 00 2E 40 00 00 00 00 00 00 F0 3F 05 00 "
    "00 00 05 00 00 00 02 00 00 00 02 00 00 00 57 00 00 00 03 00 00 00 02 00 "
    "00 00 01 00 00 00 05 00 00 00 02 00 00 00 01 00 00 01 00");
constexpr auto kSketcherNx3Inch = Hex<91>(
    "06 00 03 20 00 00 34 00 57 00 04 01 00 06 00 00 00 00 00 00 C0 3F 00 00 "
    "00 00 00 00 C0 3F 00 00 00 00 00 00 2E 40 00 00 00 00 00 00 C0 3F 04 00 "
    "00 00 04 00 00 00 02 00 00 00 02 00 00 00 57 00 00 00 03 00 00 00 02 00 "
    "00 00 01 00 00 00 04 00 00 00 02 00 00 00 01 00 00 01 00");
constexpr auto kSketcherNx7Mm = Hex<117>(
    "06 00 03 20 00 00 34 00 82 00 04 01 00 06 00 00 00 00 00 00 59 40 00 00 "
    "00 00 00 00 59 40 00 00 00 00 00 80 56 40 00 00 00 00 00 00 59 40 01 00 "
    "00 00 01 00 00 00 01 00 00 00 01 00 00 00 82 00 00 00 01 00 00 00 01 00 "
    "00 00 01 00 00 00 01 00 00 00 01 00 00 00 00 00 00 00 00 00 00 00 00 00 "
    "00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 01 00 00 01 00 00");
constexpr auto kSketcherNx7Inch = Hex<117>(
    "06 00 03 20 00 00 34 00 82 00 04 01 00 06 00 00 00 00 00 00 F0 3F 00 00 "
    "00 00 00 00 F0 3F 00 00 00 00 00 80 56 40 00 00 00 00 00 00 F0 3F 01 00 "
    "00 00 01 00 00 00 01 00 00 00 01 00 00 00 82 00 00 00 01 00 00 00 01 00 "
    "00 00 01 00 00 00 01 00 00 00 01 00 00 00 00 00 00 00 00 00 00 00 00 00 "
    "00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 01 00 00 01 00 00");
constexpr auto kSketcherNx8Mm = Hex<103>(
    "00 00 00 00 00 00 59 40 00 00 00 00 00 00 59 40 00 00 00 00 00 80 56 40 "
    "00 00 00 00 00 00 59 40 82 00 00 00 01 00 00 00 01 00 00 00 01 00 00 00 "
    "01 00 00 00 01 00 00 00 01 00 00 00 01 00 00 00 01 00 00 00 01 00 00 00 "
    "00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 "
    "00 00 00 01 01 00 00");
constexpr auto kSketcherNx8Inch = Hex<103>(
    "00 00 00 00 00 00 F0 3F 00 00 00 00 00 00 F0 3F 00 00 00 00 00 80 56 40 "
    "00 00 00 00 00 00 F0 3F 82 00 00 00 01 00 00 00 01 00 00 00 01 00 00 00 "
    "01 00 00 00 01 00 00 00 01 00 00 00 01 00 00 00 01 00 00 00 01 00 00 00 "
    "00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 "
    "00 00 00 01 01 00 00");

constexpr auto kShedNx7 = Hex<117>(
    "07 00 03 20 00 00 34 00 D8 00 04 01 00 06 00 00 00 A0 99 99 A9 3F 00 00 "
    "00 A0 99 99 A9 3F 00 00 00 00 00 80 56 40 00 00 00 00 00 00 59 40 01 00 "
    "00 00 01 00 00 00 01 00 00 00 01 00 00 00 D8 00 00 00 01 00 00 00 01 00 "
    "00 00 01 00 00 00 01 00 00 00 01 00 00 00 00 00 00 00 00 00 00 00 00 00 "
    "00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 01 01 00 00 00 00");
constexpr auto kShedNx8 = Hex<117>(
    "34 00 07 00 03 20 00 00 D8 00 04 01 00 06 00 00 00 A0 99 99 A9 3F 00 00 "
    "00 A0 99 99 A9 3F 00 00 00 00 00 80 56 40 00 00 00 00 00 00 59 40 D8 00 "
    "00 00 01 00 00 00 01 00 00 00 01 00 00 00 01 00 00 00 01 00 00 00 01 00 "
    "00 00 01 00 00 00 01 00 00 00 01 00 00 00 00 00 00 00 00 00 00 00 00 00 "
    "00 00 00 00 00 00 00 00 00 00 00 00 00 00 01 00 00 01 00 00 00");
constexpr auto kShedNx10 = Hex<119>(
    "34 00 07 00 03 20 00 00 00 04 41 00 D8 00 04 01 00 00 00 A0 99 99 A9 3F "
    "00 00 00 A0 99 99 A9 3F 00 00 00 00 00 80 56 40 00 00 00 00 00 00 59 40 "
    "D8 00 00 00 01 00 00 00 01 00 00 00 01 00 00 00 01 00 00 00 01 00 00 00 "
    "01 00 00 00 01 00 00 00 01 00 00 00 01 00 00 00 00 00 00 00 00 00 00 00 "
    "00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 01 00 00 01 00 00 00");

uint32_t LinkTo(const RecordWriter& out, std::string_view text, int i = 0) {
  return out.segment().FindObjectNumberLoose(text, i);
}

void WriteGridFrame(RecordWriter& out, uint32_t link, int subtype) {
  WritePlainFrame(out, link, kSkeletonType, subtype, kGridWord);
}

void WriteDisplay(RecordWriter& out, int color, bool heavy = true) {
  if (out.version() < kNx10) {
    out.U16(color, 260, heavy ? 1536 : 1024);
  } else {
    out.U16(1024, heavy ? 65 : 64, color, 260);
  }
}

int BorderColor(const RecordWriter& out) { return out.version() < kNx7 ? 114 : 76; }

// From NX 8 the fourth double of the shed grid's block is a length in the part's units.
void WriteShedBlock(RecordWriter& out, ByteSpan block, size_t lengthAt) {
  out.Raw(block.first(lengthAt)).RawF64(out.inch() ? 1.0 : 100.0);
  out.Raw(block.subspan(lengthAt + sizeof(double)));
}

// The end of the modelling grid up to NX 7.
void WriteOldGridFlags(RecordWriter& out) {
  const auto [first, second, third] = PreferencesOf(out.part()).gridOptions;
  out.U8(first != 1, second == 1, third == 1, first == 1, first == 1);
  if (out.version() >= kNx5) out.U8(0);
}

}  // namespace

void ug_SkeletonGridDrawing::Write(ug_part& part, OmSegment& segment, int /*ordinal*/) {
  RecordWriter out(part, segment);
  const int version = out.version();
  if (version == kNx1) {
    out.Opening(LinkTo(out, "SKELETON_grid_modeling")).NoClass();
    out.Raw(ByUnits(out, kDrawingNx1Mm, kDrawingNx1Inch));
    return;
  }

  WriteGridFrame(out, LinkTo(out, "SKELETON_grid_sketcher"), 5);
  if (version < kNx7) {
    out.Raw(ByUnits(out, kDrawingNx3Mm, kDrawingNx3Inch));
    if (version == kNx5) out.U8(0);
  } else if (version == kNx7) {
    out.Raw(ByUnits(out, kDrawingNx7Mm, kDrawingNx7Inch));
  } else {
    WriteDisplay(out, 133);
    out.Raw(ByUnits(out, kDrawingNx8Mm, kDrawingNx8Inch));
  }
}

ug_SkeletonGridModeling::ug_SkeletonGridModeling() { objectType = kSkeletonType; }

void ug_SkeletonGridModeling::Write(ug_part& part, OmSegment& segment, int /*ordinal*/) {
  RecordWriter out(part, segment);
  const int version = out.version();
  const auto [first, second, third] = PreferencesOf(part).gridOptions;
  const uint32_t link =
      LinkTo(out, version == kNx1 ? "SKELETON_grid_sketcher" : "SKELETON_grid_drawing");

  if (version < kNx7) {
    out.Opening(link).NoClass();
    version == kNx1 ? out.Raw(ByUnits(out, kModelingNx1Mm, kModelingNx1Inch))
                    : out.Raw(ByUnits(out, kModelingNx3Mm, kModelingNx3Inch));
    return WriteOldGridFlags(out.U32(first != 1, out.inch() ? 4 : 5, 2));
  }

  WriteGridFrame(out, link, 4);
  if (version == kNx7) {
    out.Raw(ByUnits(out, kModelingNx7Mm, kModelingNx7Inch)).U32(first != 1);
    WriteOldGridFlags(out.Raw(ByUnits(out, kModelingEndNx7Mm, kModelingEndNx7Inch)));
  } else if (version == kNx8) {
    out.Raw(ByUnits(out, kModelingNx8Mm, kModelingNx8Inch)).U32(first != 1).Raw(kModelingEndNx8);
    out.U8(second == 1, third == 1, 0, first != second, first == second, 0, 0);
  } else {
    const double length = out.inch() ? 1.0 : 100.0;
    WriteDisplay(out, 130);
    out.F64(length, length, 90.0, length).U32(130, first == 2);
    out.U32(1, 1, 1, 1, 1, 1, 1, 1).U32(0, 0, 1, 10, 1, 8);
    out.U8(second == 1, third == 1, 0, first == 2, first == 1, 0, 0);
  }
}

void ug_SkeletonGridSketcher::Write(ug_part& part, OmSegment& segment, int /*ordinal*/) {
  RecordWriter out(part, segment);
  const int version = out.version();
  if (version == kNx1) {
    out.Opening(LinkTo(out, "RM_displayable_entity", 1)).NoClass();
    out.Raw(ByUnits(out, kSketcherNx1Mm, kSketcherNx1Inch));
  } else if (version < kNx7) {
    out.Opening(LinkTo(out, "SKELETON_window_borders")).NoClass();
    out.Raw(ByUnits(out, kSketcherNx3Mm, kSketcherNx3Inch));
    if (version == kNx5) out.U8(0);
  } else if (version == kNx7) {
    out.Opening(LinkTo(out, "SKELETON_grid_shed")).NoClass();
    out.Raw(ByUnits(out, kSketcherNx7Mm, kSketcherNx7Inch));
  } else {
    WriteGridFrame(out, LinkTo(out, "SKELETON_grid_shed"), 6);
    WriteDisplay(out, 130);
    out.Raw(ByUnits(out, kSketcherNx8Mm, kSketcherNx8Inch));
  }
}

void ug_SkeletonGridShed::Write(ug_part& part, OmSegment& segment, int /*ordinal*/) {
  RecordWriter out(part, segment);
  out.Opening(LinkTo(out, "SKELETON_window_borders")).NoClass();
  if (out.version() == kNx7) out.Raw(kShedNx7);
  if (out.version() == kNx8) WriteShedBlock(out, kShedNx8, 38);
  if (out.version() >= kNx10) WriteShedBlock(out, kShedNx10, 40);
}

void ug_SkeletonWndBorders::Write(ug_part& part, OmSegment& segment, int /*ordinal*/) {
  RecordWriter out(part, segment);
  WritePlainFrame(out, LinkTo(out, "SKELETON_wcs"), kSkeletonType, 2);
  WriteDisplay(out, BorderColor(out), /*heavy=*/false);
}

void ug_SkeletonWcs::Write(ug_part& part, OmSegment& segment, int /*ordinal*/) {
  RecordWriter out(part, segment);
  const std::string_view next =
      out.version() < kNx8 ? "SKELETON_grid_modeling" : "SKELETON_grid_drawing_sheetzones";
  WritePlainFrame(out, LinkTo(out, next), kSkeletonType, 3);
  WriteDisplay(out, BorderColor(out));
}

void ug_SkeletonGridDrawingSheetzones::Write(ug_part& part, OmSegment& segment, int /*ordinal*/) {
  RecordWriter out(part, segment);
  // NX 12 and NX 1980 have no diagramming grid, so there the chain ends here.
  const std::string_view next =
      out.version() < kNx12 ? "SKELETON_grid_modeling" : "SKELETON_DiagrammingGrid";
  WriteGridFrame(out, LinkTo(out, next), 11);
  WriteDisplay(out, 133);
  out.Raw(ByUnits(out, kSheetZonesMm, kSheetZonesInch));
}

void ug_SkeletonDiagrammingGrid::Write(ug_part& part, OmSegment& segment, int /*ordinal*/) {
  RecordWriter out(part, segment);
  const double spacing = out.inch() ? 0.25 : 2.5;
  WriteGridFrame(out, kNoObject, 14);
  out.U32(0x00410400).U16(44, 260).F64(spacing, spacing, 10.0, 1.0);
  out.U32(44).U32(1, 1, 1, 1, 1, 1, 1, 1, 1).U32(0, 0, 1, 10, 1, 8).U8(0, 1, 0, 1, 0, 0, 0);
}

}  // namespace Tessra
