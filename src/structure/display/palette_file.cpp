/*
 * Reads a palette text file into a part, line by line, from a view that shrinks as text is taken.
 * A counter numbers the lines that are long enough to hold a colour: number 0 goes to the
 * background of a colour table, if one is found, and the others replace palette entries at once.
 * Numbers that cannot be read count as 0 and do not stop the reading.
 */
#include "structure/display/palette_file.h"

#include <algorithm>
#include <charconv>

#include "platform/file.h"
#include "structure/display/color_table.h"
#include "structure/display/palette.h"

namespace Tessra {
namespace {

constexpr size_t kNameWidth = 32;
constexpr size_t kMaxLineLength = 255;  // the rest of a longer line counts as the next

void SkipAny(std::string_view& text, std::string_view characters) {
  text.remove_prefix(std::min(text.find_first_not_of(characters), text.size()));
}

std::string_view Take(std::string_view& text, size_t count) {
  const std::string_view taken = text.substr(0, count);
  text.remove_prefix(taken.size());
  return taken;
}

// With its line end.
std::string_view TakeLine(std::string_view& text) {
  const size_t end = text.substr(0, kMaxLineLength).find('\n');
  const std::string_view line = Take(text, end != text.npos ? end + 1 : kMaxLineLength);
  return line.substr(0, line.find('\0'));
}

// The decimal number that the text begins with, or 0.
double LeadingNumber(std::string_view text) {
  SkipAny(text, "\t\n\v\f\r");
  const bool negative = text.starts_with('-');
  if (negative || text.starts_with('+')) text.remove_prefix(1);
  // from_chars would also take inf, nan and a second minus sign, so the text has to go on with a
  // digit or a point.
  if (text.find_first_of("0123456789.") != 0) return 0;

  double value = 0;
  if (std::from_chars(text.data(), text.data() + text.size(), value).ec != std::errc()) return 0;
  return negative ? -value : value;
}

Vec3 ParseRgb(std::string_view text) {
  Vec3 rgb;
  for (double& component : rgb) {
    SkipAny(text, " ");
    component = LeadingNumber(Take(text, text.find(' ')));
  }
  return rgb;
}

}  // namespace

bool LoadColorPaletteFile(ug_part& part, std::string_view path) {
  const FileContents file = ReadWholeFile(path);
  if (file.status != ReadStatus::kOk) return false;

  std::string_view text(reinterpret_cast<const char*>(file.bytes.data()), file.bytes.size());
  TakeLine(text);
  TakeLine(text);
  for (int index = 0; index <= kPaletteSize && !text.empty();) {
    std::string_view line = TakeLine(text);
    // The index stays as it is, so the next line gets it. The line end is part of the size: 32
    // characters and a newline pass this test and give black.
    if (line.size() <= kNameWidth) continue;
    const std::string_view name = Take(line, kNameWidth);
    const Vec3 rgb = ParseRgb(line);

    if (index > 0) {
      GetPalette(part).Set(
          PaletteColor::FromRgb(index, rgb, name.substr(0, name.find_last_not_of(' ') + 1)));
    } else if (ug_ColorTable* table = FindColorTableWithBackground(part)) {
      table->background = rgb;
    }
    ++index;
  }
  return true;
}

}  // namespace Tessra
