/*
 * Writes the records of the two generic classes that V15 and NX 1 use for many kinds of object. In
 * the first class the type code decides what a record holds, if it is one of the known codes;
 * otherwise the place in the class picks one of the fixed seed records built from the tables here.
 * In the second the place alone decides. Places count from 1, so the order in which objects enter
 * a class settles their contents.
 */
#include "structure/roots/rm_entity.h"

#include "assembly/components/component_sets.h"
#include "structure/display/color_table.h"
#include "structure/display/fonts.h"
#include "structure/roots/fixed_data.h"

namespace Tessra {
namespace {

constexpr std::string_view kOneSubRecord = "RM_one_complex_record_area";
constexpr std::string_view kSubRecords = "RM_complex_record_area";
constexpr uint32_t kColorsHeader = 0x00130AC6;

// The last nine words of the category "ALL", of which only one bit means anything.
constexpr auto kLastLayersV15 = Hex<36>(
    "BD F4 12 00 09 E6 E2 22 80 15 01 23 B8 F4 12 00 8D D1 BF 22 8D D1 BF 22 "
    "C8 F4 12 00 00 00 00 00 1D 03 DB 21");
constexpr auto kLastLayersNx1Mm = Hex<36>(
    "55 00 00 00 0C EB 12 00 83 3F 03 08 03 00 00 00 00 00 00 00 04 00 00 00 "
    "00 00 00 00 1C EB 12 00 0E 51 50 22");
constexpr auto kLastLayersNx1Inch = Hex<36>(
    "55 00 00 00 04 FA 12 00 83 3F 03 08 03 00 00 00 00 00 00 00 04 00 00 00 "
    "00 00 00 00 14 FA 12 00 0E 51 50 22");

struct V15Color {
  std::string_view name;
  Vec3 rgb;
  // The index of the row that follows, with the last row leading back to 0. A row put in or taken
  // out shifts these numbers.
  uint32_t next;
};

struct Nx1Light {
  std::string_view name;
  double intensity;
  Vec3 from;
  Vec3 to;
  std::array<double, 2> values;
  std::array<uint32_t, 4> words;
};

// clang-format off
constexpr V15Color kV15Colors[] = {
    {"BACKGROUND", {0, 0, 0}, 1},
    {"BLUE", {0, 0, 1}, 2},
    {"GREEN", {0, 1, 0}, 3},
    {"CYAN", {0, 1, 1}, 4},
    {"RED", {1, 0, 0}, 5},
    {"MAGENTA", {1, 0, 1}, 6},
    {"YELLOW", {1, 1, 0}, 7},
    {"WHITE", {1, 1, 1}, 8},
    {"OLIVE", {0.27, 0.54, 0.14}, 9},
    {"PINK", {1, 0.3998, 0.3998}, 10},
    {"BROWN", {0.54, 0.25, 0.25}, 11},
    {"ORANGE", {1, 0.5, 0}, 12},
    {"PURPLE", {0.45, 0.05, 0.52}, 13},
    {"DARK-RED", {0.6, 0, 0}, 14},
    {"AQUAMARINE", {0.2, 0.67, 0.47}, 15},
    {"GRAY", {0.40015, 0.40015, 0.40015}, 0},
};
static_assert(std::size(kV15Colors) == 16);

// None of these goes beyond the 217 colour definitions that the same record announces.
constexpr auto kNx1ColorIndexes = Values<uint32_t, 30>({
    171, 13, 10, 144, 170, 143, 166, 4, 11, 8, 178, 14, 5, 161, 113, 2, 1, 3, 12, 9, 6, 101, 134,
    98, 216, 173, 130, 87, 7, 37});

constexpr Nx1Light kNx1Lights[] = {
  {"Standard Eye",               1.0,  {0, 0, 1.0}, {0, 0, 0}, {5.0, 2.0}, {2, 1, 0, 1}},
  {"Standard Z Distant",         0.7,  {0, 0, 200.0}, {0, 0, 0}, {5.0, 2.0}, {1, 1, 0, 0}},
  {"Standard Z Point",           1.0,  {3.972933, 2.20128, 0}, {0, 0, 0}, {5.0, 2.0}, {3, 1, 0, 0}},
  {"Standard Z Spot",            1.0,  {3.910433, 2.13878, 0}, {0, 0, 0}, {15.0, 0}, {4, 1, 0, 0}},
  {"Standard Up-Right Distant",  0.7,  {12000.0, 12000.0, 3000.0}, {0, 0, 0}, {5.0, 2.0}, {1, 1, 0, 0}},
  {"Standard Up-Left Distant",   0.7,  {-12000.0, 6000.0, 12000.0}, {0, 0, 0}, {5.0, 2.0}, {1, 1, 0, 0}},
  {"Scene Ambient",              0.15, {0, 0, 1.0}, {0, 0, 0}, {5.0, 2.0}, {0, 1, 0, 1}},
  {"Scene Left Top",             0.45, {-4.012783, 2.24113, 0.57735}, {-3.435433, 1.66378, 0}, {5.0, 2.0}, {6, 0, 0, 0}},
  {"Scene Top",                  0.1,  {0, 2.66378, 0}, {0, 1.66378, 0}, {5.0, 2.0}, {6, 0, 0, 0}},
  {"Scene Right Top",            0.85, {4.012783, 2.24113, 0.5773503}, {3.435433, 1.66378, 0}, {5.0, 2.0}, {6, 0, 0, 0}},
  {"Scene Front",                0.15, {0, 0, 14.85338}, {0, 0, 13.85388}, {5.0, 2.0}, {6, 0, 0, 0}},
  {"Scene Left Bottom",          0.1,  {-4.012783, -2.24113, 0.5773503}, {-3.435433, -1.66378, 0}, {5.0, 2.0}, {6, 0, 0, 0}},
  {"Scene Bottom",               0.1,  {0, -2.66378, 0}, {0, -1.66378, 0}, {5.0, 2.0}, {6, 0, 0, 0}},
  {"Scene Right Bottom",         0.1,  {4.012783, -2.24113, 0.5773503}, {3.435433, -1.66378, 0}, {5.0, 2.0}, {6, 0, 0, 0}},
};
// The lights take the places 4 to 17 in the class, after the layers, the fonts and the colours.
static_assert(std::size(kNx1Lights) == 14);
// clang-format on

void WriteAllLayers(RecordWriter& out) {
  WriteAreaList(out, {kIntegersClass, kOneSubRecord});
  out.U16(358, 7).ClassLoose("NAMREC").Text3("ALL");
  // The count of 17 is the 8 words here and the 9 from the tables. The first word has bit 0 clear,
  // as there is no layer 0, which pushes layer 256 into the ninth word.
  Raw(out).U32(1, 0x00110620).ItemCount(17).U32(0xFFFFFFFE, -1, -1, -1, -1, -1, -1, -1);
  out.Raw(out.version() == kV15 ? kLastLayersV15
                                : ByUnits(out, kLastLayersNx1Mm, kLastLayersNx1Inch));
  Raw(out).U16(ObjectType::kLayerCategory, 0, 3, 0);
}

void WriteFonts(RecordWriter& out) {
  WriteOldFontAreas(out);
  out.U32(27, 3);
}

void WriteV15Colors(RecordWriter& out) {
  WriteAreaList(out, {kSubRecords});
  Raw(out).U32(kColorsHeader).ItemCount(std::size(kV15Colors));
  for (const V15Color& color : kV15Colors) {
    Raw(out.ClassLoose("CLRDEF")).F64s(color.rgb).Text3(color.name).U32(color.next);
  }
  Raw(out).U16(28, 0, 3, 0);
}

void WriteNx1Colors(RecordWriter& out) {
  WriteAreaList(out, {kIntegersClass, kSubRecords});
  // The header and the count are written while the argument is evaluated, so they stand before the
  // definitions.
  WriteColorDefinitions(out.U32(kColorsHeader).ItemCount(217));
  out.U32(Area::kIntegers).ItemCount(kNx1ColorIndexes.size()).U32s(kNx1ColorIndexes);
  out.TypeDescriptor(28, 0, 3, 0);
}

void WriteLight(RecordWriter& out, const Nx1Light& light) {
  // The class is listed twice because the name and the light are two areas, each with one
  // sub-record.
  WriteAreaList(out, {kOneSubRecord, kOneSubRecord});
  out.U32(0x00070166).ClassLoose("NAMREC").Text3(light.name).U32(1);
  out.U32(0x003E6062).ClassLoose("LIGHT").F64(light.intensity, 1, 1, 1);
  out.Point(light.from).Point(light.to).F64(1, 60).F64s(light.values);
  out.U32s(light.words).U32(256, 4).TypeDescriptor(182, 0, 3, 0);
}

}  // namespace

void ug_RmEntity::Write(ug_part& part, OmSegment& segment, int ordinal) {
  RecordWriter out(part, segment);
  // This comes before every branch, so the seed functions below start at their areas and must not
  // open the record again.
  out.Opening(nextInRing);
  if (typeCode == ObjectType::kLayerCategory) return WriteLayerCategory(out, category);
  if (typeCode == kPartsListType) return WriteV15PartsList(out);
  // The parts list has index 3 and so ordinal 4, and the sets follow it: ordinal 5 gives set 0 and
  // ordinal 8 gives set 3.
  if (typeCode == kComponentSetType)
    return WriteV15ComponentSet(out, ordinal - kPartsListIndex - 2);

  switch (ordinal) {
    case 1: return WriteAllLayers(out);
    case 2: return WriteFonts(out);
    case 3: return out.version() == kV15 ? WriteV15Colors(out) : WriteNx1Colors(out);
    // Ordinal 4 is light 0 and ordinal 17 is light 13. The span does not check its index, so no
    // object without a known type code may stand outside that range.
    default: return WriteLight(out, std::span(kNx1Lights)[ordinal - 4]);
  }
}

void ug_RmDisplayEntity::Write(ug_part& part, OmSegment& segment, int ordinal) {
  RecordWriter out(part, segment);
  const bool v15 = out.version() == kV15;
  if (ordinal == 1) {
    WritePlainFrame(out, objectNumber, 51, 0);
    out.U16(v15 ? 2 : 36, 260, 1024);
    return;
  }

  // The subtype: 1 for the grid, 2 for the window borders, 3 for the WCS.
  const int shown = v15 ? ordinal - 1 : ordinal;
  // V15 closes a ring of three over consecutive object numbers: ordinals 2 and 3 name the next
  // number and ordinal 4 goes back by 2. In NX 1, which has no grid here, ordinals 2 and 3 both
  // name the next number. The links hold only if the objects are numbered in a row.
  WritePlainFrame(out, ordinal == 4 ? objectNumber - 2 : objectNumber + 1, 52, shown);
  out.U16(4, 260, shown == 3 ? 1536 : 1024);
}

}  // namespace Tessra
