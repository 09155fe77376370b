/*
 * Keeps a part's list of text fonts and writes the two records that hold font data: the table of
 * text fonts and the patterns of the line fonts. The list lives in the part's state, starts with
 * the fonts of the part's version and grows only at its end, so an index once handed out keeps its
 * meaning. Both writers branch by version: text fonts have an older area layout before NX 8, and
 * line fonts have a little-endian form with fewer patterns before NX 1980.
 */
#include "structure/display/fonts.h"

#include <algorithm>

#include "om/record_areas.h"
#include "util/text.h"

namespace Tessra {
namespace {

struct TextFonts {
  // The order fixes the indices: "blockfont" has index 1 before NX 12 and index 2 from then on.
  explicit TextFonts(const ug_part& part) {
    if (part.version >= kNx12) {
      list = {{"Arial", true}, {"blockfont", false}, {"NX ANSI Symbols", true}};
    } else if (part.version >= kNx8) {
      list = {{"blockfont", false}, {"Tahoma", true}};
    } else {
      list = {{"blockfont", false}};
    }
  }

  std::vector<TextFont> list;
};

constexpr IntegerArea kFontTableArea = {AreaHeader::Halves(64, 1), 1};

struct LineFont {
  std::string_view name;
  std::string_view pattern;  // one gap, dash or dot for each unit of length
};

// clang-format off
constexpr LineFont kLineFonts[] = {
  {"DASHED",                          " -"},
  {"PHANTOM",                         " - - ------"},
  {"CENTER_LINE",                     " - ------"},
  {"DOTTED",                          " ."},
  {"LONG_DASHED",                     "  ------"},
  {"DOTTED_DASHED",                   " . ---"},
  {"LONG_DASHED_DOUBLE_DOTTED",       " . . ------------"},
  {"LONG_DASHED_DOTTED",              " . ------------"},
  {"LONG_DASHED_TRIPLICATE_DOTTED",   " . . . ------------"},
  {"LONG_DASHED_DOUBLE_SHORT_DASHED", " --- --- ------------"},
};
// clang-format on
static_assert(std::size(kLineFonts) == 10);

// The old record takes the first rows of kLineFonts, so these six must stay in front and in order.
constexpr size_t kOldLineFontCount = 6;  // before NX 1980
// The longest pattern, with three dots, has 8 runs, so the rest of each row stays 0.
constexpr size_t kRunsPerFont = 132;
constexpr std::string_view kLineFontFile = "ug_default.sbf";

// The runs of equal characters in the patterns, with a row of fixed length for each font.
struct LineFontRuns {
  std::array<double, std::size(kLineFonts) * kRunsPerFont> lengths{};
  std::array<uint32_t, std::size(kLineFonts) * kRunsPerFont> kinds{};  // 1 gap, 2 dash, 3 dot
  std::array<uint32_t, std::size(kLineFonts)> counts{};
};

// The pattern " . ---" becomes the lengths 1, 1, 1, 3 and the kinds 1, 3, 1, 2, with a count of 4.
LineFontRuns FindRuns() {
  LineFontRuns runs;
  for (size_t font = 0; font < std::size(kLineFonts); ++font) {
    // Equals no mark, so the first character always opens a run and the count is at least 1 before
    // 1 is taken off for the slot.
    char previous = 0;
    for (const char mark : kLineFonts[font].pattern) {
      if (mark != previous) ++runs.counts[font];
      const size_t slot = font * kRunsPerFont + runs.counts[font] - 1;
      runs.lengths[slot] += 1;
      runs.kinds[slot] = mark == ' ' ? 1 : mark == '-' ? 2 : 3;
      previous = mark;
    }
  }
  return runs;
}

void WriteLineFonts(RecordWriter& out) {
  const LineFontRuns runs = FindRuns();
  out.NoClass().TypeDescriptor(94, 0, 3, 0).F64s(runs.lengths).NoText();
  // Names and patterns are two separate lists, paired only by their order.
  for (const LineFont& font : kLineFonts) out.Text4(font.name);
  for (const LineFont& font : kLineFonts) out.Text4(font.pattern);
  out.Text4("").Text4(kLineFontFile).U32s(runs.kinds);
  // One word for each slot of the run table, used or not: 10 * 132 = 1320.
  for (size_t i = 0; i < runs.kinds.size(); ++i) out.U32(0xFFFFFFFF);
  out.U32s(runs.counts).U32(2, 2, 2, 2, 2, 2, 2, 2, 2, 2).U32(0);
}

// Everything after the classes of the two areas is little-endian, also in a big-endian part.
void WriteOldLineFonts(RecordWriter& out) {
  // Splits the value by hand, lowest byte first, which gives the same bytes whatever the part's
  // byte order.
  const auto word = [&](size_t value) { out.U8(value, value >> 8, value >> 16, value >> 24); };
  const auto text = [&](std::string_view chars) {
    out.U8(3);
    // The length includes the closing zero byte: "DASHED" is written with 7.
    word(chars.size() + 1);
    out.Raw(chars).U8(0);
  };
  const auto fonts = std::span(kLineFonts).first(kOldLineFontCount);

  out.OptionalValueHeader();
  out.ClassLoose("RM_int_record_area").ClassLoose("RM_string_record_area").NoClass();

  out.Raw({0xA4, 0x05, 0x06, 0x00, 1});
  // 14 strings: the empty one, six names, six patterns and the file name.
  word(2 * fonts.size() + 2);
  text("");
  for (const LineFont& font : fonts) text(font.name);
  for (const LineFont& font : fonts) text(font.pattern);
  text(kLineFontFile);

  out.Raw({0x40, 0x00, 0x01, 0x00, 1});
  // Seven words: a 2 for each of the six fonts and the closing 0.
  word(fonts.size() + 1);
  for (size_t value : {2, 2, 2, 2, 2, 2, 0}) word(value);

  // The type descriptor.
  out.version() < kNx8 ? out.Raw({36, 0, 3, 0, 0, 0, 53, 0}) : out.Raw({53, 0, 36, 0, 3, 0, 0, 0});
}

}  // namespace

// The span points into the part's list, so do not hold it across AddFont, which can move the
// elements.
std::span<const TextFont> GetFonts(ug_part& part) { return part.State<TextFonts>().list; }

int AddFont(ug_part& part, std::string_view name, bool systemFont) {
  std::vector<TextFont>& fonts = part.State<TextFonts>().list;
  const auto found = std::ranges::find_if(
      fonts, [&](const TextFont& font) { return EqualsIgnoreCase(font.name, name); });
  // Taken before the push, which can invalidate the iterator. For a missing font it is the old
  // size, the very place that the new one gets. A font that is found keeps its own systemFont
  // flag.
  const auto position = static_cast<int>(found - fonts.begin());
  if (found == fonts.end()) fonts.push_back({std::string(name), systemFont});
  return position + 1;
}

bool IsValidFontIndex(ug_part& part, int index) {
  // With three fonts the indices 1 to 4 pass.
  return index >= 1 && index <= std::ssize(GetFonts(part)) + 1;
}

void WriteOldFontAreas(RecordWriter& out) {
  const auto fonts = GetFonts(out.part());
  out.AreaEntry(AreaItem::kSubRecord, fonts.size());
  kFontTableArea.WriteEntry(out);
  out.NoClass();

  kFontTableArea.WriteBody(out);
  out.U8(70, 5).U16(7);
  // A single font is written without a count.
  if (fonts.size() > 1) out.ItemCount(fonts.size());
  for (const TextFont& font : fonts) out.ClassLoose("FTE").Text3(font.name).U32(font.systemFont);
}

void ug_FontTable::Write(ug_part& part, OmSegment& segment, int /*ordinal*/) {
  RecordWriter out(part, segment);
  out.Opening(out.version() < kNx10 ? objectNumber : nextInRing).OptionalValueHeader();
  if (out.version() < kNx8) {
    WriteOldFontAreas(out);
    // Before NX 8 the type descriptor follows the areas; in the newer layout below it comes ahead
    // of the fonts.
    out.TypeDescriptorLastBeforeNx8(objectType, 0, 3, 0);
    return;
  }

  const auto fonts = GetFonts(part);
  out.Areas(kFontTableArea).OwnTypeDescriptor(*this).ItemCount(fonts.size());
  for (const TextFont& font : fonts) {
    out.Class("UGS::UGFONT_entry").Text4(font.name).U32(font.systemFont);
  }
}

void ug_FontTableParm::Write(ug_part& part, OmSegment& segment, int /*ordinal*/) {
  RecordWriter out(part, segment);
  if (out.version() >= kNx1980) {
    WriteLineFonts(out.Opening(nextInRing));
    return;
  }

  // The old record's opening refers to one of these two entities, the second only when the first
  // is not found.
  const ug_entity* next = segment.FindInstanceLoose("CALCULATOR_parameter");
  if (next == nullptr) next = segment.FindInstanceLoose("UGS::Solid::Parameter");
  WriteOldLineFonts(out.Opening(ObjectNumberOf(next)));
}

}  // namespace Tessra
