// The part's text fonts, and the two records that list its text fonts and its line fonts.

#pragma once

#include <span>
#include <string>
#include <string_view>

#include "om/entity.h"

namespace Tessra {

class RecordWriter;

struct TextFont {
  std::string name;
  bool systemFont;  // not one of the fonts that come with NX; from NX 8
};

// A font's index is its position here + 1.
std::span<const TextFont> GetFonts(ug_part& part);

// The index of the font of that name, in any case. It is added when the part lacks it.
int AddFont(ug_part& part, std::string_view name, bool systemFont);

// The index after the last font passes too.
bool IsValidFontIndex(ug_part& part, int index);

// Before NX 8: the area list and the areas of the record that holds the text fonts.
void WriteOldFontAreas(RecordWriter& out);

class ug_FontTable final : public ug_entity {
 public:
  ug_FontTable() { objectType = ObjectType::kFontTable; }

  void Write(ug_part& part, OmSegment& segment, int ordinal) override;
};

// The patterns of the line fonts.
class ug_FontTableParm final : public ug_entity {
 public:
  void Write(ug_part& part, OmSegment& segment, int ordinal) override;
};

}  // namespace Tessra
