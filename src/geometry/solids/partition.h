// ParasolidPartition: one imported body as the part file stores it, in a section of its own, with
// what the import learned about it.

#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "util/vector.h"

namespace Tessra {

class ug_part;
class ug_SolidBody;

// The kernel's codes for the type of a body.
inline constexpr uint32_t kSolidBodyType = 5601;
inline constexpr uint32_t kSheetBodyType = 5602;

// The kernel's codes for the class of an entity, which the records repeat.
inline constexpr int kEdgeClass = 5002;
inline constexpr int kFaceClass = 5004;
inline constexpr int kBodyClass = 5006;

// An identifier is the kernel's lasting name for a face or an edge: it survives a transmit.
inline constexpr uint32_t kNoIdentifier = 0xFFFFFFFF;

struct PartitionFace {
  uint32_t identifier = 0;
  uint16_t surfaceCode = 0;
  std::optional<Vec3> color;
};

struct PartitionEdge {
  uint32_t identifier = 0;
  // Its first two faces: their identifiers, and their 1-based positions in the body.
  std::array<uint32_t, 2> faceIdentifiers = {kNoIdentifier, kNoIdentifier};
  std::array<int32_t, 2> faceNumbers = {-1, -1};
  uint16_t curveCode = 0;
  bool vertexless = false;
  std::optional<Vec3> color;
};

class ParasolidPartition {
 public:
  // Both append the partition to the part's main stream and release `data`. The partition with
  // index 0 also carries the text header of a transmit file.
  void WriteToStream(ug_part& part, size_t index);     // up to NX 10
  void WriteToContainer(ug_part& part, size_t index);  // from NX 12

  uint32_t id = 0;             // the number of its section, from 7
  uint32_t featureNumber = 0;  // its place among the part's bodies and datums, from 0
  ug_SolidBody* body = nullptr;
  bool suppressed = false;

  int kernelBody = 0;  // the kernel's tag
  uint32_t bodyType = 0;
  uint32_t faceGroupIdentifier = 0;
  bool specialGeometry = false;
  double density = 0;  // kg/m^3
  std::optional<Vec3> color;
  // Both in the kernel's order. A partition has at least one face.
  std::vector<PartitionFace> faces;
  std::vector<PartitionEdge> edges;
  std::vector<uint8_t> data;  // as the kernel transmitted it
};

using PartitionList = std::vector<std::unique_ptr<ParasolidPartition>>;

// In the order of creation, which is also that of the part's solid bodies.
PartitionList& PartitionsOf(ug_part& part);

}  // namespace Tessra
