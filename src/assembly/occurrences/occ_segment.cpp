/*
 * Finds the instance, occurrence and component data records for the other sources of the segment,
 * and registers new objects in it. The lookups hide the class names, which change with the
 * version, and the order of the component data.
 */
#include "assembly/occurrences/occ_segment.h"

#include <algorithm>

#include "assembly/occurrences/instance.h"
#include "part/part.h"

namespace Tessra {

std::string_view InstanceClassName(const OmSegment& occ) {
  return occ.version >= kNx8 ? "UGS::OCC::BasicInstance" : occ.ClassName("UGS::OCC_instance");
}

OmClassRecord* FindInstanceClass(const OmSegment& occ) {
  return occ.FindClassRecord(InstanceClassName(occ));
}

OmClassRecord* FindOccurrenceClass(const OmSegment& occ) {
  return occ.FindClassRecordByVersion("UGS::OCC_part_occurrence");
}

ug_OccInstance* FindInstanceByOmTag(const OmSegment& occ, uint32_t omTag) {
  const OmClassRecord* record = FindInstanceClass(occ);
  if (record == nullptr) return nullptr;
  // The tags rise in the order of creation.
  const auto found = std::ranges::lower_bound(record->instances(), omTag, {}, &ug_entity::omTag);
  // The search stops at the first tag that is not lower, which may be a different one or the end.
  const bool matches = found != record->instances().end() && (*found)->omTag == omTag;
  return matches ? As<ug_OccInstance>(*found) : nullptr;
}

// Each instance has two records; see ug_ConfgCompData.
const ug_entity* ArrangedComponentData(const OmSegment& occ, const ug_OccInstance& instance) {
  const OmClassRecord* data = occ.FindClassRecordByVersion("UGS::CONFG_component_data");
  if (data == nullptr) return nullptr;
  const int i = instance.instanceIndex;
  // Of six records for three instances, instance 1 has record 3 from NX 10 and record 4 before it.
  return data->GetInstance(occ.version >= kNx10 ? 2 * i + 1 : data->GetInstanceCount() - 1 - i);
}

void RegisterOccObject(OmSegment& occ, ug_entity& entity, Tagging tagging) {
  if (occ.version >= kNx10) return occ.RegisterInstance(entity, tagging);
  ++occ.objectCount;
  ++occ.tagListLength;
  // Untagged objects take a number here as well. The counter only rises, which the binary search
  // in FindInstanceByOmTag relies on.
  entity.omTag = occ.occTagCounter++;
  if (tagging == Tagging::kTagged) entity.SetTag(++occ.part.lastTag, occ.part);
}

}  // namespace Tessra
