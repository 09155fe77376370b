/*
 * Writes the two kinds of map through one function, which takes the value of each instance as a
 * callable. Keys and values are parallel arrays, so slot i of one belongs to slot i of the other.
 */
#include "assembly/configuration/tag_maps.h"

#include <algorithm>
#include <bit>

#include "assembly/occurrences/occ_segment.h"
#include "om/record_writer.h"

namespace Tessra {
namespace {

uint32_t Capacity(uint32_t count, int version) {
  // At least one slot stays free: 15 instances give 16 slots and 16 give 32 by either rule. For 40
  // instances the old rule gives 48 and the new one 64.
  return version < kNx10 ? 16 * (count / 16 + 1) : std::max(16u, std::bit_ceil(count + 1));
}

// The keys are the first `count` instances, and value i is `valueOf(i)`.
void WriteMap(RecordWriter& out, uint32_t count, uint32_t noValue, auto valueOf) {
  const OmClassRecord& instances = *FindInstanceClass(out.segment());
  const uint32_t capacity = Capacity(count, out.version());

  out.U32(count, capacity);
  out.version()<kNx8 && count> 0 ? out.InstanceLoose("OCC_part_occurrence") : out.U32(count);
  out.ItemCount(capacity);
  for (uint32_t i = 0; i < capacity; ++i)
    out.Object(i < count ? instances.GetInstance(i) : nullptr);
  if (out.version() >= kNx10) out.U8(0).U32(0);
  out.ItemCount(capacity);
  for (uint32_t i = 0; i < capacity; ++i) out.U32(i < count ? valueOf(i) : noValue);
}

}  // namespace

void ug_OmTagIntMap::Write(ug_part& part, OmSegment& segment, int ordinal) {
  RecordWriter out(part, segment);
  const uint32_t count = ordinal == 1 ? FindInstanceClass(segment)->GetInstanceCount() : 0;
  // Unused slots also hold 0, so only the null key tells them from the first instance.
  WriteMap(out, count, 0, [](uint32_t i) { return i; });
}

void ug_OmTagObjMap::Write(ug_part& part, OmSegment& segment, int ordinal) {
  RecordWriter out(part, segment);
  const uint32_t count = FindInstanceClass(segment)->GetInstanceCount();
  const uint32_t firstData = segment.FindObjectNumberLoose("CONFG_component_data");
  const uint32_t configuration = ordinal - 1;
  WriteMap(out, count, kNoObject, [&](uint32_t i) {
    // With three instances, instance 1 of the second configuration has offset 4 before NX 10 and 3
    // from then on.
    return firstData + (out.version() < kNx10 ? configuration * count + i : 2 * i + configuration);
  });
}

}  // namespace Tessra
