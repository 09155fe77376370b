// How new objects are displayed unless the caller says otherwise. A builder reads the defaults
// when it makes an object; a later change does not reach that object.

#pragma once

#include <cstdint>
#include <vector>

namespace Tessra {

class ug_entity;
class ug_part;

// Only bodies have defaults by subtype.
inline constexpr int kAnySubtype = -1;
inline constexpr int kSolidBodySubtype = 0;
inline constexpr int kSheetBodySubtype = 1;

// The defaults of one object type before NX 10. A value of 0 stands for the part's.
struct LegacyDisplayDefault {
  int type;
  int subtype = kAnySubtype;
  int color = 0;
  bool colorGiven = false;
  int fontCode = 0;
  bool fontGiven = false;
};

// The defaults of one object type from NX 10, as the file holds them.
struct DisplayDefaultRecord {
  static constexpr int32_t kInherited = 0x7FFFFFFF;  // stands for the value of the first record

  int32_t color;
  int32_t fontPlus1;
  int32_t widthPlus2;
  int32_t type;
  int32_t qualifier = -1;
  int32_t variant = 0;  // of a body: its subtype + 1
};

struct CreationDefaults {
  explicit CreationDefaults(const ug_part& part);

  int color;
  int fontCode = 4;
  uint16_t translucency = 0;  // of new bodies

  // A part has one of these two lists.
  std::vector<LegacyDisplayDefault> slots;
  std::vector<DisplayDefaultRecord> records;
};

CreationDefaults& GetCreationDefaults(ug_part& part);

struct CreationFont {
  int font;   // before NX 10 the font code
  int width;  // before NX 10 always 0
};

// The colour and the font are -1 for a type without defaults.
int AskCreateColor(ug_part& part, int type, int subtype = kAnySubtype);
CreationFont AskCreateFont(ug_part& part, int type, int subtype = kAnySubtype);

// Whether the type has a value of its own. Never so from NX 10.
bool IsCreateColorSet(ug_part& part, int type, int subtype = kAnySubtype);
bool IsCreateFontSet(ug_part& part, int type, int subtype = kAnySubtype);

// Gives a new curve the colour, the line font and the width of its object type.
void ApplyCreationDefaults(ug_part& part, ug_entity& entity, int objectType);

// These three pass over a type without defaults.
void SetCreateColor(ug_part& part, int type, int subtype, int color);
void SetCreateFontCode(ug_part& part, int type, int subtype, int fontCode);
void SetCreateFontWidth(ug_part& part, int type, int subtype, int font, int width);

// The defaults of the types that have none of their own.
void SetDefaultDisplay(ug_part& part, int color, int fontCode, int translucency);
void SetDefaultDisplayFontWidth(ug_part& part, int color, int font, int width, int translucency);

}  // namespace Tessra
