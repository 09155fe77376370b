// An object-manager segment as a file holds it, read as far as its table of record offsets.

#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "om/object_types.h"
#include "part/reader/byte_reader.h"

namespace Tessra {

struct StoredClass {
  std::string_view name;
  uint32_t moduleVersion = 0;  // kept before NX 12 only
  uint16_t parent = kNoClass;
  uint32_t instanceCount = 0;
};

// It refers to the file's bytes, and throws MalformedPartFile.
class StoredSegment {
 public:
  // `start` stands at the "OM" of the header.
  StoredSegment(const ByteReader& start, int version);

  const std::vector<StoredClass>& classes() const { return classes_; }
  // kNoClass for a miss.
  uint16_t FindClassIndex(std::string_view name) const;

  // Stands at the first record of the class, and unpacks numbers when the segment has them packed.
  ByteReader FirstRecord(std::string_view className, int version) const;

 private:
  uint8_t ReadFormat();
  void ReadOldTables(ByteReader& in, uint32_t classCount, bool hasOptAtts);
  void ReadTables(ByteReader& in, uint32_t classCount, bool hasOptAtts);
  std::vector<bool> FindSubObjectClasses() const;

  ByteReader start_;
  bool packed_ = false;
  uint32_t objectCount_ = 0;
  size_t recordOffsetsAt_ = 0;
  std::vector<StoredClass> classes_;
};

}  // namespace Tessra
