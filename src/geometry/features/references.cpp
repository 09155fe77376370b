/*
 * Writes the records that tie a feature to its body, faces and edges, and the partition links that
 * feature records use as well. Each record opens with its neighbours in the chain of its class;
 * faces and edges then name their feature. The target follows twice, as an external reference and
 * as a link into the partition. IsInKernel alone decides whether WriteKernelLink puts out a real
 * link or zeros. The order of these parts depends on the version and differs between faces and
 * edges.
 */
#include "geometry/features/references.h"

#include "geometry/features/feature_classes.h"
#include "geometry/solids/partition.h"
#include "om/record_writer.h"

namespace Tessra {
namespace {

// The records of each of these classes form one doubly linked chain.
void WriteChainOpening(RecordWriter& out, std::string_view ugsName, int ordinal) {
  const std::string_view name = out.segment().ClassName(ugsName);
  // Ordinals count from 1 but Instance counts from 0. Record 3 has index 2, so its neighbours are
  // 1 and 3. At the ends of the chain the index falls outside the range, -1 for the first record.
  out.Opening().Instance(name, ordinal - 2).Instance(name, ordinal);
}

void WriteReferenceOpening(RecordWriter& out, const TopologyReference& reference,
                           std::string_view ugsName, int ordinal) {
  WriteChainOpening(out, ugsName, ordinal);
  out.version() < kNx8 ? out.NoObject() : out.NoClass();
  out.U32(0).Object(reference.feature);
}

void WriteOldEmptyFields(RecordWriter& out) {
  const int count = out.version() == kV15 ? 11 : 3;
  for (int i = 0; i < count; ++i) out.NoClass();
}

}  // namespace

bool IsInKernel(const ParasolidPartition* partition, int version) {
  return partition != nullptr && (!partition->suppressed || version == kV15);
}

void WriteKernelLink(RecordWriter& out, const ParasolidPartition* partition, uint32_t identifier,
                     int kernelClass) {
  if (IsInKernel(partition, out.version())) {
    out.U32(partition->id, identifier).U16(kernelClass);
  } else {
    // As long as a real link, ten bytes, so the fields behind it do not move.
    out.U32(0, 0).U16(0);
  }
}

void ug_BRef::Write(ug_part& part, OmSegment& segment, int ordinal) {
  RecordWriter out(part, segment);
  WriteChainOpening(out, CmClass::kBref, ordinal);
  // The density is read whatever the body's state, so a body reference needs its partition even
  // when the link below comes out as zeros.
  out.F64(partition->density).Object(hashSet).NoObject();
  if (out.version() >= kNx12) out.U8(0).NoObject();
  if (out.version() >= kNx10) out.NoClass();
  out.Object(extReference);
  WriteKernelLink(out, partition, 0, kBodyClass);
  if (out.version() >= kNx12) out.U32(0);
}

void ug_FaceRef::Write(ug_part& part, OmSegment& segment, int ordinal) {
  RecordWriter out(part, segment);
  WriteReferenceOpening(out, *this, CmClass::kFaceReference, ordinal);
  if (out.version() < kNx8) WriteOldEmptyFields(out);

  const bool kernelLinkFirst = out.version() < kNx8;
  if (kernelLinkFirst) WriteKernelLink(out, partition, identifier, kFaceClass);
  out.U32(position).Object(extReference);
  if (!kernelLinkFirst) WriteKernelLink(out, partition, identifier, kFaceClass);
}

void ug_EdgeRef::Write(ug_part& part, OmSegment& segment, int ordinal) {
  RecordWriter out(part, segment);
  WriteReferenceOpening(out, *this, CmClass::kEdgeReference, ordinal);
  // The feature is written a second time, after the one in the opening; face references have it
  // once.
  out.Object(feature);
  if (out.version() < kNx8) WriteOldEmptyFields(out);

  // V15 is left out on purpose of the range: there an edge has its link last, as from NX 8, while
  // a face in V15 has it first.
  const bool kernelLinkFirst = Between(kNx1, kNx7).Contains(out.version());
  if (kernelLinkFirst) WriteKernelLink(out, partition, identifier, kEdgeClass);
  out.U32(facePositions[0], facePositions[1]).Object(extReference);
  if (!kernelLinkFirst) WriteKernelLink(out, partition, identifier, kEdgeClass);
}

}  // namespace Tessra
