/*
 * Makes a feature for each datum plane, datum axis and coordinate system, with external references
 * to the datum's objects as its members. From NX 12 the Create functions do this for one datum at
 * a time. In older versions AddDatumFeatureRecords collects the datums from the main segment in
 * one pass per class. Planes and axes that belong to a coordinate system get no feature of their
 * own but appear as members of the system's feature.
 */
#include "geometry/features/datum_features.h"

#include <vector>

#include "geometry/coordinate_system.h"
#include "geometry/datum_axis.h"
#include "geometry/datum_plane.h"
#include "geometry/features/feature_builder.h"
#include "geometry/solids/partition.h"
#include "part/part.h"

namespace Tessra {
namespace {

// A coordinate system's members: its origin, three axes and three planes.
constexpr int kOriginMember = 0;
// With i from 0 to 2, the axes are members 1 to 3 and the planes 4 to 6.
constexpr int kFirstAxisMember = 1;
constexpr int kFirstPlaneMember = 4;

// Returns the reference itself and not its slot in the vector, so the result stays valid when
// members grows. The callers hand it on to AddFace or AddEdge, which thus share one record with
// the member.
ug_entity& AddMember(FeatureBuilder& builder, ug_FeatureRec& feature, const ug_entity& member) {
  return *feature.members.emplace_back(&builder.ReferTo(member.omTag));
}

ug_FeatureRec& AddFeature(OmSegment& cm, ug_DatumPlane& plane) {
  FeatureBuilder builder(cm);
  ug_FeatureRec& feature = builder.AddFeature(FeatureKind::kDatumPlane, plane.featureNumber);
  feature.datum = &plane;
  ug_FaceRef& face = builder.AddFace(feature, AddMember(builder, feature, plane));
  // The faces of a body count from 1, so this value cannot coincide with one of their positions.
  if (cm.version < kNx12) face.position = -3;
  return feature;
}

ug_FeatureRec& AddFeature(OmSegment& cm, ug_DatumAxis& axis) {
  FeatureBuilder builder(cm);
  ug_FeatureRec& feature = builder.AddFeature(FeatureKind::kDatumAxis, axis.featureNumber);
  feature.datum = &axis;
  ug_EdgeRef& edge = builder.AddEdge(feature, AddMember(builder, feature, axis));
  if (cm.version < kNx12) edge.facePositions = {-2, -2};
  return feature;
}

// Unlike planes and axes, coordinate systems are in no list of the root.
void AddCsysFeature(OmSegment& cm, const ug_CSystem& csys) {
  DeclareDatumCsysFeatureClasses(cm);
  FeatureBuilder builder(cm);
  ug_FeatureRec& feature = builder.AddFeature(FeatureKind::kDatumCsys, csys.featureNumber);
  const auto addMember = [&](int i) -> ug_entity& {
    return AddMember(builder, feature, *csys.members.at(i));
  };

  // The system itself goes in first, which shifts the others by one: in feature.members the origin
  // has index 1, the axes 2 to 4 and the planes 5 to 7.
  AddMember(builder, feature, csys);
  addMember(kOriginMember);
  for (int i = 0; i < 3; ++i) {
    // Before NX 12 the axes get 1, 2 and 3, each twice; from NX 12 all three get 2.
    const int32_t position = cm.version < kNx12 ? i + 1 : 2;
    builder.AddEdge(feature, addMember(kFirstAxisMember + i)).facePositions = {position, position};
  }
  for (int i = 0; i < 3; ++i) {
    builder.AddFace(feature, addMember(kFirstPlaneMember + i)).position = i + 1;
  }
}

// The root's list and all its nodes come before the features' own.
template <class T>
void AddOldFeatures(OmSegment& cm, std::string_view className, void (*declareClasses)(OmSegment&),
                    ug_CmList*& rootList) {
  const OmClassRecord* datums = cm.part.MainSegment().FindClassRecordByVersion(className);
  if (datums == nullptr) return;

  FeatureBuilder builder(cm);
  // Keeps each datum with its node, as the targets can be filled in only after the whole list has
  // been made.
  std::vector<std::pair<T*, ug_CmNode*>> batch;
  for (const auto& entity : datums->instances()) {
    T& datum = Require<T>(entity);
    if (datum.IsCsysMember()) continue;
    // Waits for the first datum that stands alone, so a part whose planes all belong to coordinate
    // systems gets neither the classes nor a list from here.
    if (batch.empty()) declareClasses(cm);
    batch.emplace_back(&datum, &builder.AddNode(rootList));
  }
  for (const auto& [datum, node] : batch) node->target = &AddFeature(cm, *datum);
}

}  // namespace

void CreateDatumPlaneFeature(OmSegment& cm, ug_DatumPlane& plane) {
  if (cm.version < kNx12) return;
  DeclareDatumPlaneFeatureClasses(cm);
  // Here the feature is made before its list node, the reverse of AddOldFeatures.
  const ug_FeatureRec& feature = AddFeature(cm, plane);
  FeatureBuilder builder(cm);
  builder.AddNode(builder.Root().planeFeatures).target = &feature;
}

void CreateDatumAxisFeature(OmSegment& cm, ug_DatumAxis& axis) {
  if (cm.version < kNx12) return;
  DeclareDatumAxisFeatureClasses(cm);
  const ug_FeatureRec& feature = AddFeature(cm, axis);
  FeatureBuilder builder(cm);
  builder.AddNode(builder.Root().axisFeatures).target = &feature;
}

void CreateDatumCsysFeature(OmSegment& cm, ug_CSystem& csys) {
  if (cm.version >= kNx12) AddCsysFeature(cm, csys);
}

void AddDatumFeatureRecords(OmSegment& cm) {
  // Bodies have already declared the list and node classes with their own features. Without bodies
  // they would be absent, and AddNode would throw.
  if (PartitionsOf(cm.part).empty()) RegisterDatumFeatureSchema(cm);

  ug_CmPart& root = FeatureBuilder(cm).Root();
  AddOldFeatures<ug_DatumPlane>(cm, "UGS::DPLANE", DeclareDatumPlaneFeatureClasses,
                                root.planeFeatures);
  AddOldFeatures<ug_DatumAxis>(cm, "UGS::DAXIS", DeclareDatumAxisFeatureClasses, root.axisFeatures);

  // The first is the absolute coordinate system, which is no feature.
  const OmSegment& main = cm.part.MainSegment();
  for (int i = 1; auto* csys = main.FindInstance<ug_CSystem>(main.ClassName("UGS::CSYSTEM"), i);
       ++i) {
    AddCsysFeature(cm, *csys);
  }
}

}  // namespace Tessra
