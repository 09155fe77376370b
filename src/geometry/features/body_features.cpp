/*
 * Gives a solid body a feature, a BREF that the feature points to, and references to the body's
 * faces and edges. The tags of those faces and edges are counted on from the body's tag, so the
 * partition must hold them in the order in which their objects were numbered. One entry point
 * serves a single body and makes the feature before the BREF; the other goes through all bodies of
 * the part and makes the BREF first. Records take their tags as they are made, so the two orders
 * must stay as they are.
 */
#include "geometry/features/body_features.h"

#include "geometry/features/feature_builder.h"
#include "geometry/solids/partition.h"
#include "geometry/solids/solid_body.h"
#include "om/hash_sets.h"

namespace Tessra {
namespace {

ug_FeatureRec& AddBodyFeature(FeatureBuilder& builder, const ParasolidPartition& partition) {
  ug_FeatureRec& feature = builder.AddFeature(FeatureKind::kBrep, partition.featureNumber);
  // AddFacesAndEdges reads the partition back from the feature, so it must be set by then.
  feature.partition = &partition;
  return feature;
}

// One counter runs through both loops: with the body at tag 50, two faces and one edge, the faces
// refer to 51 and 52 and the edge to 53. Face positions start at 1.
void AddFacesAndEdges(FeatureBuilder& builder, ug_FeatureRec& feature) {
  const ParasolidPartition& partition = *feature.partition;
  uint32_t omTag = partition.body->omTag;

  int32_t position = 0;
  for (const PartitionFace& face : partition.faces) {
    ug_FaceRef& reference = builder.AddFace(feature, builder.ReferTo(++omTag));
    reference.partition = &partition;
    reference.identifier = face.identifier;
    reference.position = ++position;
  }

  for (const PartitionEdge& edge : partition.edges) {
    ug_EdgeRef& reference = builder.AddEdge(feature, builder.ReferTo(++omTag));
    reference.partition = &partition;
    reference.identifier = edge.identifier;
    reference.facePositions = edge.faceNumbers;
  }
}

void AddOldBodyNodes(FeatureBuilder& builder, const ug_BRef& bref) {
  ug_CmPart& root = builder.Root();
  builder.AddNode<ug_CmKiNode>(root.kiList, CmClass::kKiNode).partition = bref.partition;
  auto& node = builder.AddNode<ug_CmEidNode>(root.eidList, CmClass::kEidNode);
  node.partition = bref.partition;
  node.extReference = bref.extReference;
}

}  // namespace

void CreateBodyFeatureRecord(OmSegment& cm, const ParasolidPartition& partition) {
  DeclareBodyFeatureClasses(cm, !partition.edges.empty());
  FeatureBuilder builder(cm);
  ug_FeatureRec& feature = AddBodyFeature(builder, partition);
  auto& hashSet = Require<ug_OmHashSet>(AddFeatureRecordHashSet(cm));
  hashSet.featureRecord = &feature;

  ug_BRef& bref = builder.AddBref();
  bref.partition = &partition;
  bref.hashSet = &hashSet;
  feature.bref = &bref;

  AddFacesAndEdges(builder, feature);
  // Asked for last, so that a new reference to the body comes after those to its faces and edges.
  bref.extReference = &builder.ReferTo(partition.body->omTag);
}

void AddFaceEdgeReferences(OmSegment& cm) {
  FeatureBuilder builder(cm);
  for (const auto& partition : PartitionsOf(cm.part)) {
    DeclareBodyFeatureClasses(cm, !partition->edges.empty());
    ug_BRef& bref = builder.AddBref();
    bref.partition = partition.get();
    bref.extReference = &builder.ReferTo(partition->body->omTag);
    // From NX 8 both lists stay null, and ug_CmPart::Write leaves them out.
    if (cm.version < kNx8) AddOldBodyNodes(builder, bref);

    ug_FeatureRec& feature = AddBodyFeature(builder, *partition);
    feature.bref = &bref;
    AddFacesAndEdges(builder, feature);

    if (cm.version == kV15) {
      bref.hashSet = AddOldHashSet(cm);
    } else {
      bref.hashSet = AddFeatureRecordHashSet(cm);
    }
  }
}

}  // namespace Tessra
