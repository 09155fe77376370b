/*
 * Writes the records of an assembly's arrangement, all worked out from the instances at the time
 * of saving. A record has only its ordinal to tell it which configuration or instance it serves,
 * and it finds its partners by class and index. The order in which the records were created must
 * therefore agree with the indices used here, in tag_maps.cpp and in ArrangedComponentData.
 */
#include "assembly/configuration/configuration.h"

#include "assembly/occurrences/instance.h"
#include "assembly/occurrences/occ_segment.h"
#include "om/record_writer.h"
#include "om/write_order.h"

namespace Tessra {
namespace {

constexpr std::string_view kConfiguration = "CONFG_configuration";
constexpr std::string_view kPositionCache = "CONFG_position_cache";
constexpr std::string_view kPositionSet = "CONFG_instance_position_set";

const ug_OccInstance& InstanceAt(const OmSegment& occ, int i) {
  return Require<ug_OccInstance>(FindInstanceClass(occ)->GetInstance(i));
}

void WriteOldComponentData(RecordWriter& out, int index) {
  const int count = FindInstanceClass(out.segment())->GetInstanceCount();
  // With three instances, indices 0 to 2 describe instances 2, 1, 0 for the base configuration,
  // and 3 to 5 describe them again for the arrangement. The count must not be zero, as it is the
  // divisor.
  const ug_OccInstance& instance = InstanceAt(out.segment(), count - 1 - index % count);
  const bool arranged = index >= count;
  const uint32_t six = arranged ? 6 : kNoObject;

  if (out.version() < kNx7) out.NoObject().Text3("");
  // Configuration 0 is the named arrangement and 1 is its base.
  out.InstanceLoose(kConfiguration, arranged ? 0 : 1);
  out.Object(arranged ? instance.configurationReference : nullptr);
  if (out.version() >= kNx7) out.NoObject().Text3("");
  out.Object(arranged ? instance.suppressState : nullptr).NoClass().U32(instance.runningNumber);

  // Only the place of this field differs: from NX 7 it stands before the next two numbers, and in
  // older files after them.
  if (out.version() >= kNx7) out.U32(six);
  out.U32(arranged ? 0 : kNoObject, 0);
  if (out.version() < kNx7) out.U32(six);
  if (out.version() >= kNx5) out.U32(0);
}

void WriteComponentData(RecordWriter& out, int index) {
  // Indices 0 and 1 describe instance 0, and 2 and 3 describe instance 1; the odd one of each pair
  // belongs to the arrangement.
  const ug_OccInstance& instance = InstanceAt(out.segment(), index / 2);
  const bool arranged = index % 2 == 1;

  out.InstanceLoose(kConfiguration, arranged ? 0 : 1).NoObject().NoObject();
  if (arranged) {
    out.Text3("").Object(instance.suppressState).NoClass().Object(&instance).U32(6, 0);
  } else {
    out.NoText().NoClass().NoObject().Object(&instance).NoObject().NoObject();
  }
  out.U32(0, 0, 0);
}

}  // namespace

void ug_ConfgManager::Write(ug_part& part, OmSegment& segment, int /*ordinal*/) {
  RecordWriter out(part, segment);
  const std::string_view hashSet = segment.ClassName("UGS::OM::HashSet", "OM_hash_set");
  out.InstanceLoose(hashSet, 0).InstanceLoose(hashSet, 1).InstanceLoose(kPositionCache);
  for (const int i : {0, 0, 1}) out.InstanceLoose(kConfiguration, i);
  out.U32(1).NoObject();
}

void ug_ConfgPosCache::Write(ug_part& part, OmSegment& segment, int /*ordinal*/) {
  RecordWriter out(part, segment);
  const OmClassRecord& instances = *FindInstanceClass(segment);
  const int count = instances.GetInstanceCount();
  const WriteOrder order = WriteOrderOf(instances, out.version());

  // Nine numbers for each instance: two axes and the origin, with three coordinates each. The
  // third axis is not written.
  out.ItemCount(size_t{9} * count);
  for (int k = 0; k < count; ++k) {
    // Positions follow the order in which the instance records are written, which need not be the
    // order of creation.
    const Placement& placed = InstanceAt(segment, InstanceInWriteOrder(order, count, k)).placement;
    out.Point(placed.axes[0]).Point(placed.axes[1]).Point(placed.origin);
  }
  out.ItemCount(count);
  for (int k = 0; k < count; ++k) out.U32(1);
  out.NoObject().U32(count);
}

void ug_ConfgConfiguration::Write(ug_part& part, OmSegment& segment, int ordinal) {
  RecordWriter out(part, segment);
  const bool named = ordinal == 1;
  // The base configuration is written second but owns the first position set and the first object
  // map, so the indices are crossed.
  const int data = named ? 1 : 0;
  out.Opening().U32(1).InstanceLoose(kPositionSet, data).InstanceLoose("OM_tag_object_map", data);
  named ? out.Text3("Arrangement 1").InstanceLoose(kConfiguration, 1) : out.NoText().NoObject();
  out.NoObject().NoObject().U8(0).U32(0);
}

void ug_ConfgInstPosSet::Write(ug_part& part, OmSegment& segment, int ordinal) {
  RecordWriter out(part, segment);
  out.U32(1).InstanceLoose("OM_tag_int_map", ordinal - 1);
  // The first set, the base's, has the filled integer map and no parent. The arrangement's set has
  // the empty map and refers to the base's set.
  ordinal == 1 ? out.NoObject() : out.InstanceLoose(kPositionSet, 0);
  out.InstanceLoose(kPositionCache);
}

void ug_ConfgCompData::Write(ug_part& part, OmSegment& segment, int ordinal) {
  RecordWriter out(part, segment);
  out.Opening();
  // Ordinals start at 1, while both functions work out the instance from an index that starts at
  // 0.
  out.version() < kNx10 ? WriteOldComponentData(out, ordinal - 1)
                        : WriteComponentData(out, ordinal - 1);
}

void ug_ConfgSuppressState::Write(ug_part& part, OmSegment& segment, int /*ordinal*/) {
  RecordWriter(part, segment).NoObject().NoObject().U32(1);
}

}  // namespace Tessra
