/*
 * Answers which colour, font and width a new object gets by its type, and takes the caller's
 * changes to those answers. The state is one CreationDefaults for each part, whose constructor
 * fills either the slots or the records by the part's version. A query finds the type's slot or
 * record first, then replaces a value that stands for the default by the part-wide one or by that
 * of the first record. A setter for one type writes to the list that holds the type; the setters
 * for the whole part change the values that the others fall back on.
 */
#include "structure/display/creation_defaults.h"

#include <algorithm>

#include "part/part.h"
#include "structure/display/line_style.h"

namespace Tessra {
namespace {

using namespace ObjectType;

// The last value, 134, is also the colour of the first record below.
constexpr ByVersion kDefaultColor = {{kV15, 2}, {kNx1, 36}, {kNx3, 212}, {kNx7, 134}};
constexpr int32_t kInherited = DisplayDefaultRecord::kInherited;
constexpr int kDatumCoordinateSystem = 257;

// clang-format off
constexpr DisplayDefaultRecord kDisplayDefaults[] = {
  // colour, font + 1, width + 2, type, qualifier, variant
  {134,        1,          10,         0},
  {kInherited, -1,         kInherited, kPoint},
  {kInherited, kInherited, kInherited, kLine},
  {191,        3,          8,          kLine, 2},
  {kInherited, kInherited, kInherited, kArc},
  {kInherited, kInherited, kInherited, kConic},
  {kInherited, kInherited, kInherited, kBCurve},
  {124,        -1,         -1,         kCoordinateSystem},
  {117,        -1,         -1,         kPlane},
  {129,        kInherited, 8,          kSolid, -1, 1},
  {171,        kInherited, 8,          kSolid, -1, 2},
  {1,          -1,         -1,         162},
  {135,        7,          kInherited, 164},
  {117,        -1,         -1,         kDatumAxis},
  {117,        -1,         -1,         kDatumPlane},
  {124,        kInherited, kInherited, kDatumCoordinateSystem},
};
// clang-format on
static_assert(std::size(kDisplayDefaults) == 16);

// A colour of 0 means the part's. A coordinate system in NX 5 therefore starts with the part's
// colour and counts as not set, while in NX 7 it starts with 191 and counts as set. Planes have a
// colour of their own in each version here.
std::vector<LegacyDisplayDefault> LegacySlots(int version) {
  const int csysColor = version >= kNx8 ? 124 : version == kNx7 ? 191 : 0;
  const int planeColor = version >= kNx8 ? 117 : 14;
  return {{kPoint},
          {kLine},
          {kArc},
          {kConic},
          {kBCurve},
          {kCoordinateSystem, kAnySubtype, csysColor, csysColor != 0},
          {kPlane, kAnySubtype, planeColor, true},
          {kSolid, kSolidBodySubtype},
          {kSolid, kSheetBodySubtype}};
}

// The subtype matters only for bodies, whose slots have subtypes 0 and 1, so a body asked for with
// kAnySubtype finds nothing. From NX 10 the list is empty and the result is null.
LegacyDisplayDefault* FindSlot(CreationDefaults& defaults, int type, int subtype) {
  for (LegacyDisplayDefault& slot : defaults.slots) {
    if (slot.type == type && (type != kSolid || slot.subtype == subtype)) return &slot;
  }
  return nullptr;
}

// Type 0 finds the first record, from which the others inherit.
DisplayDefaultRecord* FindRecord(CreationDefaults& defaults, int type, int subtype) {
  // Planes and coordinate systems share the records of their datum counterparts. A coordinate
  // system thus inherits font and width, where its own record would give -1 for both.
  if (type == kPlane) type = kDatumPlane;
  if (type == kCoordinateSystem) type = kDatumCoordinateSystem;
  for (DisplayDefaultRecord& record : defaults.records) {
    // A sheet body, subtype 1, matches variant 2. The qualifier is not compared, so a line finds
    // the first of its two records, the one that inherits all.
    if (record.type == type && (type != kSolid || record.variant - 1 == subtype)) return &record;
  }
  return nullptr;
}

int32_t Inherit(int32_t own, int32_t fallback) { return own != kInherited ? own : fallback; }

// The caller's fonts and widths are not checked, so this wraps around rather than overflow.
int32_t Offset(int32_t value, int by) { return static_cast<int32_t>(int64_t{value} + by); }

// The record holds shifted values, which CreateFontOf shifts back: font 0 is stored as 1. Widths
// below TVX_WIDTH_1 are raised to it first.
void SetFontWidth(DisplayDefaultRecord& record, int font, int width) {
  record.fontPlus1 = Offset(font, 1);
  record.widthPlus2 = Offset(std::max<int>(width, TVX_WIDTH_1), 2);
}

// What a type has of its own: a slot before NX 10, a record from NX 10, or neither.
struct TypeDefaults {
  // At most one of the two is set. With both null the type has no defaults, and the queries answer
  // -1.
  const LegacyDisplayDefault* slot = nullptr;
  const DisplayDefaultRecord* record = nullptr;
};

TypeDefaults FindDefaults(CreationDefaults& defaults, int type, int subtype) {
  if (const auto* slot = FindSlot(defaults, type, subtype)) return {.slot = slot};
  return {.record = FindRecord(defaults, type, subtype)};
}

int CreateColorOf(const CreationDefaults& defaults, TypeDefaults found) {
  // Setting a slot's colour to 0 brings back the part's colour, though colorGiven stays true.
  if (found.slot != nullptr) return found.slot->color != 0 ? found.slot->color : defaults.color;
  if (found.record == nullptr) return -1;
  return Inherit(found.record->color, defaults.records.front().color);
}

CreationFont CreateFontOf(const CreationDefaults& defaults, TypeDefaults found) {
  if (found.slot != nullptr) {
    // The font code already contains the width, so the width is returned as 0.
    return {found.slot->fontCode != 0 ? found.slot->fontCode : defaults.fontCode, 0};
  }
  if (found.record == nullptr) return {-1, 0};
  const DisplayDefaultRecord& first = defaults.records.front();
  // A line inherits both values: 1 - 1 gives font 0, and 10 - 2 gives width 8.
  return {Offset(Inherit(found.record->fontPlus1, first.fontPlus1), -1),
          Offset(Inherit(found.record->widthPlus2, first.widthPlus2), -2)};
}

}  // namespace

CreationDefaults::CreationDefaults(const ug_part& part)
    : color(static_cast<int>(kDefaultColor(part.version))) {
  // The lookups rely on the other list staying empty. The first record, and with it
  // records.front(), exists only from NX 10.
  if (part.version < kNx10) {
    slots = LegacySlots(part.version);
  } else {
    records.assign(std::begin(kDisplayDefaults), std::end(kDisplayDefaults));
  }
}

CreationDefaults& GetCreationDefaults(ug_part& part) { return part.State<CreationDefaults>(); }

int AskCreateColor(ug_part& part, int type, int subtype) {
  CreationDefaults& defaults = GetCreationDefaults(part);
  return CreateColorOf(defaults, FindDefaults(defaults, type, subtype));
}

CreationFont AskCreateFont(ug_part& part, int type, int subtype) {
  CreationDefaults& defaults = GetCreationDefaults(part);
  return CreateFontOf(defaults, FindDefaults(defaults, type, subtype));
}

bool IsCreateColorSet(ug_part& part, int type, int subtype) {
  const auto* slot = FindSlot(GetCreationDefaults(part), type, subtype);
  return slot != nullptr && slot->colorGiven;
}

bool IsCreateFontSet(ug_part& part, int type, int subtype) {
  const auto* slot = FindSlot(GetCreationDefaults(part), type, subtype);
  return slot != nullptr && slot->fontGiven;
}

void ApplyCreationDefaults(ug_part& part, ug_entity& entity, int objectType) {
  CreationDefaults& defaults = GetCreationDefaults(part);
  // One lookup serves colour and font. It passes no subtype, so a body would find no defaults
  // here.
  const TypeDefaults found = FindDefaults(defaults, objectType, kAnySubtype);
  entity.SetColor(static_cast<uint16_t>(CreateColorOf(defaults, found)));
  const auto [font, width] = CreateFontOf(defaults, found);
  entity.fontCode = static_cast<uint8_t>(font);
  entity.lineFont = font;
  entity.lineWidth = width;
}

// Only one of the two lookups can succeed. From NX 10 type 0 changes the first record, and so the
// colour of the types that inherit it.
void SetCreateColor(ug_part& part, int type, int subtype, int color) {
  CreationDefaults& defaults = GetCreationDefaults(part);
  if (auto* record = FindRecord(defaults, type, subtype)) record->color = color;
  if (auto* slot = FindSlot(defaults, type, subtype)) {
    slot->color = color;
    // Kept apart from the value, because 0 can be set as well as left.
    slot->colorGiven = true;
  }
}

// Has no effect from NX 10, where there are no slots; SetCreateFontWidth is the counterpart for
// records.
void SetCreateFontCode(ug_part& part, int type, int subtype, int fontCode) {
  if (auto* slot = FindSlot(GetCreationDefaults(part), type, subtype)) {
    slot->fontCode = fontCode;
    slot->fontGiven = true;
  }
}

void SetCreateFontWidth(ug_part& part, int type, int subtype, int font, int width) {
  if (auto* record = FindRecord(GetCreationDefaults(part), type, subtype)) {
    SetFontWidth(*record, font, width);
  }
}

void SetDefaultDisplay(ug_part& part, int color, int fontCode, int translucency) {
  CreationDefaults& defaults = GetCreationDefaults(part);
  defaults.color = color;
  defaults.fontCode = fontCode;
  defaults.translucency = static_cast<uint16_t>(translucency);
  // Types inherit from the first record, but a new group reads defaults.color, so both must change
  // together.
  if (part.version >= kNx10) defaults.records.front().color = color;
}

void SetDefaultDisplayFontWidth(ug_part& part, int color, int font, int width, int translucency) {
  // The font code leaves two bits for the width. Font 0 with width 2 gives 6, but a width of 4
  // would give 8, which reads back as font 1.
  if (part.version < kNx10) width = std::min<int>(width, TVX_WIDTH_THIN);
  SetDefaultDisplay(part, color, MakeFontCode(font, width), translucency);
  // The record keeps font and width apart, so it gets them as passed rather than from the font
  // code.
  if (part.version >= kNx10) SetFontWidth(GetCreationDefaults(part).records.front(), font, width);
}

}  // namespace Tessra
