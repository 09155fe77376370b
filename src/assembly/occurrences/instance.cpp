/*
 * Writes the record that places one component: the common part first, then the fields of the old
 * or the new layout, which divide at NX 10. The instance must already have its part occurrence,
 * since both layouts reach the component's file through it.
 */
#include "assembly/occurrences/instance.h"

#include "assembly/occurrences/occ_segment.h"
#include "assembly/occurrences/part_occurrence.h"
#include "assembly/occurrences/part_reference.h"
#include "assembly/references/old_occ_references.h"
#include "om/record_areas.h"

namespace Tessra {
namespace {

// The records stand in the reverse order of creation, and link to their neighbours by position.
void WriteNeighbours(RecordWriter& out, int ordinal) {
  const OmClassRecord& instances = *FindInstanceClass(out.segment());
  const int count = instances.GetInstanceCount();
  // The first instance's number serves as the start of the block. If it is 10 and there are three
  // instances, ordinals 1, 2 and 3 stand at 12, 11 and 10, and ordinal 2 links to 12 and then 10.
  const uint32_t position = instances.GetInstance(0)->objectNumber + count - ordinal;
  out.U32(ordinal > 1 ? position + 1 : kNoObject, ordinal < count ? position - 1 : kNoObject);
}

void WriteOldFields(RecordWriter& out, const ug_OccInstance& instance, int ordinal) {
  const int version = out.version();
  const uint32_t componentFile =
      OldOccReferencesOf(out.segment()).ComponentFileLink(instance.partOccurrence->partName);

  // NX 3 has this link too, but further on, after the reference set name.
  if (version != kNx3) out.U32(componentFile);
  if (version < kNx5) out.NoObject();
  WriteNeighbours(out, ordinal);
  if (version < kNx5) out.U32(1);
  out.Text3(instance.componentName).Text3(instance.identity);
  // A suppressed instance in NX 1 gets this extra name before its real one, and in return lacks a
  // zero byte after it.
  if (version == kNx1 && instance.isSuppressed) WriteEmptySetName(out);
  out.Text3(instance.referenceSetName);

  if (version == kV15) {
    out.U8(0).NoObject().NoObject().U32(0).U16(3).U8(0, 0);
  } else if (version == kNx1) {
    if (!instance.isSuppressed) out.U8(0);
    out.U8(0).NoObject().NoObject().U32(1).NoObject().NoObject();
    out.U16(3).U8(instance.isSuppressed, instance.isSuppressed);
  } else if (version == kNx3) {
    out.U32(componentFile).U8(0).NoObject().NoObject().U32(0).NoObject().U32(0);
  } else {
    out.NoObject().U8(0).NoObject().NoObject().U32(1).NoObject();
    // The closing field shrinks from 32 to 16 bits at NX 8.
    version < kNx8 ? out.U32(0) : out.U16(0);
  }
}

void WriteFields(RecordWriter& out, const ug_OccInstance& instance, int ordinal) {
  out.Object(instance.partOccurrence->partReference->fileReference);
  // The second number is the instance created just before this one, which relies on consecutive
  // object numbers in order of creation.
  out.U32(instance.nextInRing, ordinal > 1 ? instance.objectNumber - 1 : kNoObject);
  out.Text3(instance.componentName).Text3(instance.identity).Text3(instance.referenceSetName);
  out.NoObject().U8(0).Object(instance.shownSetReference).NoObject().U32(0).NoObject().U16(0);
}

}  // namespace

void ug_OccInstance::Write(ug_part& part, OmSegment& segment, int ordinal) {
  RecordWriter out(part, segment);
  out.Opening(kNoObject).OptionalValues(*this);
  out.Areas(AttributeAreas{*this}, LinkArea{AreaHeader::Word(0x280158C1), refSetReferences});
  out.TypeDescriptor(objectType, 0, 3, 0);
  placement.WriteTransform(out);
  if (out.version() >= kNx5) out.U32(1);
  out.version() < kNx10 ? WriteOldFields(out, *this, ordinal) : WriteFields(out, *this, ordinal);
}

}  // namespace Tessra
