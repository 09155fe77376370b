// How a feature refers to its body, faces and edges: through an external reference to the object
// in the main segment, and through a link into the body's partition.

#pragma once

#include <array>
#include <cstdint>

#include "om/entity.h"

namespace Tessra {

class ParasolidPartition;
class RecordWriter;

// Whether records link into the partition. A datum has none, and after V15 a suppressed body's
// counts as gone.
bool IsInKernel(const ParasolidPartition* partition, int version);

// The partition's id, the identifier and the class; zeros unless the partition IsInKernel.
void WriteKernelLink(RecordWriter& out, const ParasolidPartition* partition, uint32_t identifier,
                     int kernelClass);

class ug_BRef final : public ug_entity {
 public:
  void Write(ug_part& part, OmSegment& segment, int ordinal) override;

  const ParasolidPartition* partition = nullptr;
  const ug_entity* hashSet = nullptr;  // holds the body's feature
  const ug_entity* extReference = nullptr;
};

// A datum plane counts as a face, and a datum axis as an edge.
class TopologyReference : public ug_entity {
 public:
  const ug_entity* feature = nullptr;
  const ug_entity* extReference = nullptr;
  const ParasolidPartition* partition = nullptr;  // null for a datum
  uint32_t identifier = 0;                        // in the partition
};

class ug_FaceRef final : public TopologyReference {
 public:
  void Write(ug_part& part, OmSegment& segment, int ordinal) override;

  int32_t position = 0;  // among the feature's faces, from 1
};

class ug_EdgeRef final : public TopologyReference {
 public:
  void Write(ug_part& part, OmSegment& segment, int ordinal) override;

  std::array<int32_t, 2> facePositions = {-1, -1};  // of the faces that meet at the edge
};

}  // namespace Tessra
