#include "annotation/common/annotation_origin.h"

#include "om/record_writer.h"

namespace Tessra {
namespace {

constexpr std::string_view kOrigin = "UGS::ASSOC_annotation_point";
constexpr std::string_view kAssoc = "UGS::ASSOC";

// clang-format off
constexpr ClassDeclaration kOriginClasses[] = {
  {kAlways, kOrigin, kAssoc,     4, 2000, "UGS::NAMREC",          kAssoc,                     {0x2475424D, 0xE6EE209A}},
  {kAlways, kAssoc,  kOwnModule, 4, 1000, "UGS::OM::OptAttValue", "UGS::OM::VersionedObject", {0xDAC4A329, 0xBEB87216}},
};

constexpr ClassDeclaration kDraftingOriginClass[] = {
  {UpTo(kNx3),          "ASSOC_annotation_point", "ASSOC", 4, 2000, "RM_one_link_record_area",    "ASSOC"},
  {Between(kNx5, kNx8), kOrigin,                  kAssoc,  4, 2000, "UGS::RM_sketch_color_prefs", kAssoc},
  {From(kNx10),         kOrigin,                  kAssoc,  4, 2000, "UGS::NAMREC",                kAssoc, {0x2475424D, 0xE6EE209A}},
};
// clang-format on

ug_AnnotationOrigin& AddOrigin(OmClassRecord& origins, const Vec3& position,
                               const OriginLinks& links) {
  auto& origin = origins.CreateInstance<ug_AnnotationOrigin>(Tagging::kUntagged);
  origin.position = position;
  origin.links = links;
  return origin;
}

}  // namespace

void ug_AnnotationOrigin::Write(ug_part& part, OmSegment& segment, int /*ordinal*/) {
  RecordWriter out(part, segment);
  out.Opening().Object(links.leader).Object(links.followsPoint ? links.point : nullptr);
  out.Point(position).Object(links.point);
}

ug_AnnotationOrigin& CreateAnnotationOrigin(OmSegment& segment, const Vec3& position,
                                            const OriginLinks& links) {
  return AddOrigin(segment.FindOrDeclare(kOriginClasses), position, links);
}

ug_AnnotationOrigin& CreateDraftingOrigin(OmSegment& segment, const Vec3& position) {
  return AddOrigin(segment.FindOrDeclare(kDraftingOriginClass), position, {});
}

}  // namespace Tessra
