// ParasolidPartition: one imported body as the part file stores it, in a section of its own.

#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

namespace Tessra {

class ug_part;

// The kernel's codes for the type of a body.
inline constexpr uint32_t kSolidBodyType = 5601;
inline constexpr uint32_t kSheetBodyType = 5602;

class ParasolidPartition {
 public:
  // Both append the partition to the part's main stream and release `data`. The partition with
  // index 0 also carries the text header of a transmit file.
  void WriteToStream(ug_part& part, size_t index);     // up to NX 10
  void WriteToContainer(ug_part& part, size_t index);  // from NX 12

  uint32_t id = 0;  // the number of its section, from 7
  uint32_t bodyType = 0;
  int faceCount = 0;
  int edgeCount = 0;
  std::vector<uint8_t> data;  // as the kernel transmitted it
};

using PartitionList = std::vector<std::unique_ptr<ParasolidPartition>>;

// In the order of creation, which is also that of the part's solid bodies.
PartitionList& PartitionsOf(ug_part& part);

}  // namespace Tessra
