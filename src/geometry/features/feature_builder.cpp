/*
 * Makes the records of the feature model, numbers them and links them. A face or edge reference is
 * tied in from both sides: it points to its feature, and a node in the feature's list points to
 * it. The constructor looks up the main file once, because ReferTo needs its index for each
 * external reference.
 */
#include "geometry/features/feature_builder.h"

#include "assembly/references/ext_reference.h"
#include "assembly/references/file_ids.h"
#include "part/part.h"

namespace Tessra {
namespace {

uint32_t FindOrAddMainFile(OmSegment& cm) {
  const ug_part& part = cm.part;
  if (cm.version < kNx10) return FindOrAddExtFileIds(cm, part.fullPath, &part.MainSegment(), 'R');
  return cm.FindOrAddExtFileTableEntry(part.baseName, part.folder, "R", "RM",
                                       cm.version < kNx12 ? 0 : part.MainSegment().randomId);
}

}  // namespace

FeatureBuilder::FeatureBuilder(OmSegment& cm) : cm_(cm), mainFileIndex_(FindOrAddMainFile(cm)) {}

// Throws instead of declaring the class here, since a late declaration would change its place in
// the class table.
OmClassRecord& FeatureBuilder::ClassOf(std::string_view ugsName) const {
  OmClassRecord* record = cm_.FindClassRecordByVersion(ugsName);
  if (record == nullptr) ThrowBrokenInvariant("a class of the feature model is not declared");
  return *record;
}

ug_CmPart& FeatureBuilder::Root() const {
  return Require<ug_CmPart>(ClassOf(CmClass::kPart).GetInstance(0));
}

ug_entity& FeatureBuilder::ReferTo(uint32_t omTag) {
  return FindOrAddExtReferenceObject(cm_, mainFileIndex_, omTag);
}

ug_FeatureRec& FeatureBuilder::AddFeature(FeatureKind kind, uint32_t number) {
  auto& feature = AddWithOmTag<ug_FeatureRec>(CmClass::kFeatureRecord);
  // This second tag comes from the part's counter, not the segment's: after a lastTag of 40 the
  // feature gets 41.
  if (cm_.version >= kNx12) feature.SetTag(++cm_.part.lastTag, cm_.part);
  feature.kind = kind;
  feature.number = number;
  return feature;
}

ug_FaceRef& FeatureBuilder::AddFace(ug_FeatureRec& feature, const ug_entity& extReference) {
  auto& face = AddWithOmTag<ug_FaceRef>(CmClass::kFaceReference);
  face.feature = &feature;
  face.extReference = &extReference;
  // The first face finds faceList null, so the list is made here, after the reference and before
  // its node.
  AddNode(feature.faceList).target = &face;
  return face;
}

ug_EdgeRef& FeatureBuilder::AddEdge(ug_FeatureRec& feature, const ug_entity& extReference) {
  auto& edge = AddWithOmTag<ug_EdgeRef>(CmClass::kEdgeReference);
  edge.feature = &feature;
  edge.extReference = &extReference;
  AddNode(feature.edgeList).target = &edge;
  return edge;
}

}  // namespace Tessra
