/*
 * Creates layer categories and writes their records. The version decides what carries a category:
 * an RM_entity before NX 3, an entity of its own class from then on. When written, the first
 * instance of that class comes from fixed bytes as the category "ALL", and the later ones come
 * from their data through WriteLayerCategory.
 */
#include "structure/display/layer_category.h"

#include <algorithm>

#include "om/record_areas.h"
#include "structure/roots/rm_entity.h"
#include "util/text.h"

namespace Tessra {
namespace {

// A record has room for more layers than a part has.
constexpr size_t kLayerWordCount = 17;

// clang-format off
constexpr ClassDeclaration kDescriptionClass[] = {
  {From(kNx1980), "UGS::RM_string_record_area", "UGS::RM", 47, 1300, "UGS::UGFONT_entry", "UGS::RM_record_area", {0xA1B82A4F, 0xC31B44A0}},
};

// The category "ALL", from the end of its name to layer 255.
constexpr auto kAllLayers = Hex<45>(
    "01 00 00 00 20 06 11 00 01 11 00 00 00 FE FF FF FF "
    "FF FF FF FF FF FF FF FF FF FF FF FF FF FF FF FF FF FF FF FF FF FF FF FF FF FF FF FF");

// Its remaining layer words. Only the first bit, layer 256, means anything.
constexpr auto kNx3InchRest = Hex<36>("0D F2 23 00 83 3F 03 08 03 00 00 00 00 00 00 00 6C 3F 00 00 00 00 00 00 20 F2 23 00 EA BF 33 24 00 00 00 00");
constexpr auto kNx3MmRest   = Hex<36>("0D F2 23 00 83 3F 03 08 03 00 00 00 00 00 00 00 7A 2E 00 00 00 00 00 00 20 F2 23 00 EA BF 33 24 00 00 00 00");
constexpr auto kNx5InchRest = Hex<36>("B5 F8 12 00 83 3F 03 08 03 00 00 00 00 00 00 00 0F 00 00 00 00 00 00 00 C8 F8 12 00 9A 2A D7 26 00 00 DB 7F");
constexpr auto kNx5MmRest   = Hex<36>("D1 F8 12 00 83 3F 03 08 03 00 00 00 00 00 00 00 0F 00 00 00 00 00 00 00 E4 F8 12 00 9A 2A D7 26 00 00 DB 7F");
// clang-format on

void WriteAllLayers(RecordWriter& out) {
  // The layer area has 17 words. Eight of them, up to layer 255, end kAllLayers; the other nine
  // are the 36 bytes written next.
  out.AreaEntry(AreaItem::kInteger, kLayerWordCount).AreaEntry(AreaItem::kSubRecord, 1).NoClass();
  out.U16(358, 7).ClassLoose("NAMREC").Text3("ALL").Raw(kAllLayers);
  if (out.version() >= kNx7) {
    // 1 + 35 bytes fill the nine words. Layer 256 is bit 0 of word 8, since 256 / 32 = 8, so the
    // leading 1 sets it.
    out.U8(1).Zeros(35);
  } else if (out.version() == kNx5) {
    out.Raw(out.inch() ? kNx5InchRest : kNx5MmRest);
  } else {
    out.Raw(out.inch() ? kNx3InchRest : kNx3MmRest);
  }
  // The type descriptor.
  out.version() < kNx8 ? out.Raw({0, 0, 3, 0, 0, 0, 12, 0}) : out.Raw({12, 0, 0, 0, 3, 0, 0, 0});
}

template <class T>
T& CreateTagged(OmSegment& segment, std::string_view seedClass) {
  // The class is not declared here: it must already be in the segment, or the call throws.
  OmClassRecord* record = segment.FindClassRecordByVersion(seedClass);
  if (record == nullptr) ThrowBrokenInvariant("a part has no class for layer categories");
  return record->CreateInstance<T>(Tagging::kTagged);
}

}  // namespace

void WriteLayerCategory(RecordWriter& out, const LayerCategoryData& category) {
  const auto writeDescription = [&] {
    out.U32(0x000605A4).ItemCount(1).Text3(category.description);
  };
  const auto writeLayers = [&] {
    // The mask has 9 words, so 8 zero words fill the area up to 17.
    out.U32s(category.layers.words).Zeros<uint32_t>(kLayerWordCount - category.layers.words.size());
  };
  const auto writeName = [&] {
    // The name is converted only on the way out; the category keeps the caller's spelling.
    const std::string name = out.version() < kNx7 ? DuplicateUpper(category.name) : category.name;
    out.ClassLoose("NAMREC").Text3(name).U32(1);
  };
  // Without a description its area is left out altogether, and the list has two areas instead of
  // three.
  out.Areas(
      When(!category.description.empty(), CustomArea{"RM_string_record_area", writeDescription}),
      ItemsArea{AreaItem::kInteger, AreaHeader::Word(0x00110620), kLayerWordCount, writeLayers},
      ItemsArea{AreaItem::kSubRecord, AreaHeader::Word(0x00070166), 1, writeName});
  out.TypeDescriptor(ObjectType::kLayerCategory, 0, 3, 0);
}

void ug_LayerCategory::Write(ug_part& part, OmSegment& segment, int ordinal) {
  RecordWriter out(part, segment);
  out.Opening(nextInRing).OptionalValueHeader();
  // The data of the first instance is not written, so a caller's category must never be the first
  // of its class.
  ordinal == 1 ? WriteAllLayers(out) : WriteLayerCategory(out, data);
}

ug_entity& CreateLayerCategory(OmSegment& segment, LayerCategoryData data) {
  if (segment.version < kNx3) {
    auto& entity = CreateTagged<ug_RmEntity>(segment, "RM_entity");
    // An RM_entity can stand for other things too, so the type code and the category data are set
    // on the instance itself.
    entity.typeCode = ObjectType::kLayerCategory;
    entity.category = std::move(data);
    return entity;
  }

  // The string area's class is needed only by a category that has a description.
  if (!data.description.empty()) segment.Declare(kDescriptionClass);
  auto& category = CreateTagged<ug_LayerCategory>(segment, "UGS::LAYER_category");
  category.data = std::move(data);
  return category;
}

}  // namespace Tessra
