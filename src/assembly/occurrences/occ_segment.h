// What all the builders and records of the OCC segment share.

#pragma once

#include "om/class_record.h"

namespace Tessra {

class ug_OccInstance;
class ug_OccPartOccurance;

std::string_view InstanceClassName(const OmSegment& occ);

// Both are null until the part has a component.
OmClassRecord* FindInstanceClass(const OmSegment& occ);
OmClassRecord* FindOccurrenceClass(const OmSegment& occ);

// Null when no instance has this object-manager tag.
ug_OccInstance* FindInstanceByOmTag(const OmSegment& occ, uint32_t omTag);

// The CONFG_component_data record that describes the instance in the part's one arrangement.
// From NX 3.
const ug_entity* ArrangedComponentData(const OmSegment& occ, const ug_OccInstance& instance);

// Counts a new object of the segment. Before NX 10 its object-manager tag is `occTagCounter`.
void RegisterOccObject(OmSegment& occ, ug_entity& entity, Tagging tagging);

template <class T = ug_entity>
T& CreateOccObject(OmSegment& occ, OmClassRecord& record, Tagging tagging) {
  T& entity = record.CreateUnregistered<T>();
  RegisterOccObject(occ, entity, tagging);
  return entity;
}

}  // namespace Tessra
