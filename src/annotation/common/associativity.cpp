#include "annotation/common/associativity.h"

#include "annotation/common/annotation_classes.h"
#include "geometry/arc.h"
#include "geometry/solids/kernel_queries.h"
#include "geometry/solids/solid_body.h"
#include "om/record_writer.h"

namespace Tessra {
namespace {

constexpr std::string_view kBase = "UGS::Annot::BaseAssociativity";
constexpr std::string_view kObject = "UGS::Annot::ObjectAssociativity";
constexpr std::string_view kBaseCurve = "UGS::Annot::BaseCurveAssociativity";
constexpr std::string_view kOrigin = "UGS::ASSOC_annotation_point";
constexpr std::string_view kTagged = "UGS::OM::TaggedObject";

// clang-format off
constexpr ClassDeclaration kAssociationClasses[] = {
  {kAlways, "UGS::Annot::Association",     kOwnModule, 1, 7000, "UGS::NAMREC",            "UGS::Annot::BaseAssociation", {0xE57733D3, 0xF2E8E915}},
  {kAlways, "UGS::Annot::BaseAssociation", kOwnModule, 1, 6000, "UGS::RM_complex_record", kTagged,                       {0x2D638677, 0x02CC5D05}},
};

constexpr ClassDeclaration kAnnotationPointClasses[] = {
  {kAlways, "UGS::Annot::AnnotationPoint", kOwnModule, 1,                      7000, kOrigin,               kBase,   {0x4D554BDD, 0x18658503}},
  {kAlways, kBase,                         kOwnModule, {{kNx5, 1}, {kNx8, 3}}, 6000, "UGS::LEADER_segment", kTagged, {0x653F5833, 0x7269FF17}},
};

constexpr ClassDeclaration kLeaderClasses[] = {
  {kAlways,     "UGS::Annot::LeaderAssociativity", kOwnModule, 1, 7000, "UGS::NAMREC", kBase,   {0x3ABCBCF3, 0x18658503}},
  {From(kNx12), kBase,                             kOwnModule, 3, 6000, kObject,       kTagged, {0x653F5833, 0x7269FF17}},
};

constexpr ClassDeclaration kLeaderRefClass[] = {
  {UpTo(kNx12),   "UGS::ANNOT_leader_ref", "UGS::ANNOT", kAnnotModuleVersion, 13000, "UGS::NAMREC", kTagged, {0xFF023D68, 0xD25FE743}},
  {From(kNx1980), "UGS::ANNOT_leader_ref", "UGS::ANNOT", kAnnotModuleVersion, 13000, "UGS::NAMREC", kTagged, {0xC24246FA, 0xD25FE743}},
};

constexpr ClassDeclaration kPointClasses[] = {
  {kAlways, "UGS::Annot::PointAssociativity", kOwnModule, 1, 6000, kOrigin,                kObject, {0x9A4DF92F, 0x18658503}},
  {kAlways, kObject,                          kOwnModule, 2, 7000, "UGS::ANN_SUBENT_geom", kBase,   {0x7369F4B4, 0x36347CB7}},
  {kAlways, kBase,                            kOwnModule, 3, 6000, kObject,                kTagged, {0x653F5833, 0x7269FF17}},
};

constexpr ClassDeclaration kCurveClasses[] = {
  {kAlways, "UGS::Annot::CurveAssociativity", kOwnModule,      2, 6000, kOrigin,                            kBaseCurve,             {0x4CCD060E, 0x02CC5D05}},
  {kAlways, kBaseCurve,                       kOwnModule,      1, 6000, "UGS::RM_record_area",              kObject,                {0xC3AA302F, 0x18658503}},
  {kAlways, kObject,                          kOwnModule,      2, 7000, kBaseCurve,                         kBase,                  {0x7369F4B4, 0x36347CB7}},
  {kAlways, kBase,                            kOwnModule,      3, 6000, kObject,                            kTagged,                {0x653F5833, 0x7269FF17}},
  {kAlways, "UGS::OM::OptByteValue",          "UGS::OM::Meta", 1, 325,  "UGS::Annot::ExtractCurveStrategy", "UGS::OM::OptAttValue", {0x24587E9D, 0xAEDCA902}},
};

constexpr ClassDeclaration kScreenPositionClass[] = {
  {kAlways, "UGS::Annot::ScreenPositionAssociativity", kOwnModule, 1, 6000, kOrigin, kObject, {0x546ABCD7, 0x5782EEC2}},
};
// clang-format on

template <class T>
T& Create(OmSegment& segment, std::span<const ClassDeclaration> classes) {
  return segment.FindOrDeclare(classes).CreateInstance<T>(Tagging::kUntagged);
}

ug_entity& CreateLink(OmSegment& segment, std::span<const ClassDeclaration> classes,
                      const ug_entity& target) {
  auto& link = Create<LinkAssociativity>(segment, classes);
  link.target = &target;
  return link;
}

}  // namespace

void ug_AnnotAssociation::Write(ug_part& part, OmSegment& segment, int /*ordinal*/) {
  RecordWriter out(part, segment);
  associativities.empty() ? out.U8(0) : out.ItemCount(associativities.size());
  out.Objects(associativities);
}

void LinkAssociativity::Write(ug_part& part, OmSegment& segment, int /*ordinal*/) {
  RecordWriter out(part, segment);
  if (out.version() >= kNx8) out.NoClass().U8(0);
  out.Object(target);
}

void ug_LeaderRef::Write(ug_part& part, OmSegment& segment, int /*ordinal*/) {
  RecordWriter(part, segment).Object(leader).Object(owner);
}

ug_AnnotAssociation& CreateAnnotationAssociation(OmSegment& segment) {
  return Create<ug_AnnotAssociation>(segment, kAssociationClasses);
}

ug_entity& CreateAnnotationPoint(OmSegment& segment, const ug_entity& origin) {
  return CreateLink(segment, kAnnotationPointClasses, origin);
}

ug_LeaderRef& CreateLeaderRef(OmSegment& segment, const ug_entity& leader, const ug_entity& owner) {
  auto& reference = Create<ug_LeaderRef>(segment, kLeaderRefClass);
  reference.leader = &leader;
  reference.owner = &owner;
  return reference;
}

ug_entity& CreateLeaderAssociativity(OmSegment& segment, const ug_LeaderRef& reference) {
  return CreateLink(segment, kLeaderClasses, reference);
}

ug_entity& CreateScreenPositionAssociativity(OmSegment& segment, const Vec3& position) {
  auto& associativity = Create<ug_annot_screen_pos_assoc>(segment, kScreenPositionClass);
  associativity.position = position;
  return associativity;
}

ug_annot_point_associativity& CreatePointAssociativity(OmSegment& segment, const ug_entity& point,
                                                       uint16_t type) {
  auto& associativity = Create<ug_annot_point_associativity>(segment, kPointClasses);
  associativity.object = &point;
  associativity.type = type;
  return associativity;
}

ug_entity& CreateCurveAssociativity(OmSegment& segment, const ug_SolidEdge& edge,
                                    ug_Matrix& matrix) {
  auto& associativity = Create<ug_annot_point_associativity>(segment, kCurveClasses);
  associativity.index = MakeAssociativityIndex(segment, 1);

  const EdgeCircle circle = AskEdgeCircle(segment.part, edge);
  const Vec3 center = MapToAxes(matrix.xAxis, matrix.yAxis, circle.center);
  associativity.object =
      &CreateArc(segment, {center, circle.radius, circle.t0, circle.t1}, matrix, edge);
  return associativity;
}

ug_annot_point_associativity::Index MakeAssociativityIndex(OmSegment& segment, uint16_t value) {
  const std::string base(kBase);
  return {segment.AddOptAttRecord({base, 3, base, "m_associativityIndex", 6001}), value};
}

}  // namespace Tessra
