// The steps that the features of bodies and datums are made of.
//
//   feature ── face list ── node, node, ... ── face reference ── external reference
//           └─ edge list ── node, node, ... ── edge reference ── external reference
//
// The order in which the records are made decides their tags and their places in the file.

#pragma once

#include <cstdint>
#include <string_view>

#include "geometry/features/cm_list.h"
#include "geometry/features/feature_classes.h"
#include "geometry/features/feature_record.h"
#include "geometry/features/references.h"
#include "om/segment.h"

namespace Tessra {

// The classes of the records must have been declared.
class FeatureBuilder {
 public:
  // Also enters the part's main segment among the files that the CM segment refers to.
  explicit FeatureBuilder(OmSegment& cm);

  ug_CmPart& Root() const;
  // The external reference to the object of the main segment that has this object-manager tag.
  ug_entity& ReferTo(uint32_t omTag);

  ug_FeatureRec& AddFeature(FeatureKind kind, uint32_t number);
  ug_BRef& AddBref() { return AddWithOmTag<ug_BRef>(CmClass::kBref); }
  // Both append the reference to the feature's list, which the first of them makes.
  ug_FaceRef& AddFace(ug_FeatureRec& feature, const ug_entity& extReference);
  ug_EdgeRef& AddEdge(ug_FeatureRec& feature, const ug_entity& extReference);

  // Makes the list as well when it is null.
  template <class Node = ug_CmNode>
  Node& AddNode(ug_CmList*& list, std::string_view className = CmClass::kNode) {
    if (list == nullptr) list = &AddCounted<ug_CmList>(CmClass::kList);
    Node& node = AddCounted<Node>(className);
    list->AddElement(node);
    return node;
  }

 private:
  OmClassRecord& ClassOf(std::string_view ugsName) const;

  // Lists and nodes have no entry in the tag list.
  template <class T>
  T& AddCounted(std::string_view className) {
    ++cm_.objectCount;
    return ClassOf(className).CreateUnregistered<T>();
  }

  template <class T>
  T& AddWithOmTag(std::string_view className) {
    T& record = AddCounted<T>(className);
    ++cm_.tagListLength;
    record.omTag = cm_.version < kNx10 ? ++cm_.lastSeedTag : cm_.sequenceCounter++;
    return record;
  }

  OmSegment& cm_;
  const uint32_t mainFileIndex_;
};

}  // namespace Tessra
