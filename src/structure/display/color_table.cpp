#include "structure/display/color_table.h"

#include "om/record_areas.h"
#include "structure/display/palette.h"

namespace Tessra {
namespace {

// Selections from the built-in palettes. They stay the same when the caller sets a palette.
// clang-format off
constexpr uint32_t kNx3Indexes[] = {
  128, 160, 124, 137, 169, 142,
  152, 161, 125, 131, 141, 105,
  117, 155,  83, 101, 134,  69,
   75, 112,  47,  29,  97,  55,
  216, 173, 130,  87,  44,   1,
};
constexpr uint32_t kNx7Indexes[] = {
  181, 186,  78,   6,  11,  36, 108,  31, 103, 211, 164, 125,
  160, 198, 190,  89, 138, 144, 136, 142, 141, 215, 208, 196,
  117, 155, 120,  47,  90,  66,  93, 133, 205,  91, 165, 191,
  109,  75,  40,   4,  18,  57,  70,  26,  32,  79, 122,  80,
  216, 210, 173, 201, 130, 159,  87, 123,  44,  50,  15,   1,
};
constexpr uint32_t kNx1980Indexes[] = {
  183, 124,  82,  53,  90,  65,  93, 133, 129, 171, 165,  88,
  117, 149,  76,  48,  55,  71,  94,  99, 104, 176, 128, 187,
  116,  81, 157,  52,  23,  57,  70,  27, 121,  85, 158,  80,
  109, 110,  40,   3,  58,  28,  34,  26,  32,  79, 122, 163,
   73, 111,  39,  17,   9,   8,  14,  13,  61,  91, 115,  45,
};
// clang-format on
static_assert(std::size(kNx3Indexes) == 30 && std::size(kNx7Indexes) == 60 &&
              std::size(kNx1980Indexes) == 60);

std::span<const uint32_t> ColorTableIndexList(int version) {
  if (version >= kNx1980) return kNx1980Indexes;
  if (version >= kNx7) return kNx7Indexes;
  return kNx3Indexes;
}

void WriteColorDefinition(RecordWriter& out, const Vec3& rgb, std::string_view name, int tail) {
  out.ClassLoose("CLRDEF").Point(rgb).Text3(name).U32(tail);
}

}  // namespace

void ug_ColorTable::SetDefaultBackground(int version) {
  if (version >= kNx1980) {
    background = {1, 1, 1};
  } else if (version >= kNx7) {
    background = {0.8235294, 0.8313725, 0.8392157};
  } else if (version == kNx5) {
    background = {0.8941176, 0.8941176, 0.8941176};
  } else {
    background = {0, 0, 0};
  }
}

void ug_ColorTable::Write(ug_part& part, OmSegment& segment, int /*ordinal*/) {
  RecordWriter out(part, segment);
  const auto indexes = ColorTableIndexList(out.version());
  const auto writeIndexes = [&] { out.U32s(indexes); };
  const auto writeColors = [&] {
    WriteColorDefinition(out, background, "Background", 0);
    for (const PaletteColor& entry : GetPalette(part).entries()) {
      WriteColorDefinition(out, entry.fractions, entry.name, 0);
    }
  };

  out.Opening(out.version() < kNx10 ? objectNumber : nextInRing).OptionalValueHeader();
  out.Areas(
      ItemsArea{AreaItem::kInteger, AreaHeader::Word(0x00010040), indexes.size(), writeIndexes},
      ItemsArea{AreaItem::kSubRecord, AreaHeader::Word(0x00130AC6), kPaletteSize + 1, writeColors});
  out.TypeDescriptorLastBeforeNx8(objectType, 0, 3, 0);
}

ug_ColorTable* FindColorTableWithBackground(ug_part& part) {
  return part.MainSegment().FindInstance<ug_ColorTable>("UGS::COLOR_table");
}

void WriteColorDefinitions(RecordWriter& out) {
  for (const PaletteColor& entry : GetPalette(out.part()).entries()) {
    WriteColorDefinition(out, entry.fractions, entry.name, entry.index);
  }
}

}  // namespace Tessra
