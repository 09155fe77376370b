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

  // The base name of the file that it was saved in.
  std::string_view fileName() const { return fileName_; }
  const std::vector<StoredClass>& classes() const { return classes_; }
  // kNoClass for a miss.
  uint16_t FindClassIndex(std::string_view name) const;

  // Stands at the first record of the class, and unpacks numbers when the segment has them packed.
  ByteReader FirstRecord(std::string_view className, int version) const;

  // Before NX 12: the table of files that follows the records, and the number of its entries. It
  // is in the segment only before NX 8.
  ByteReader FileIds() const { return start_.At(uint64_t{start_.position()} + fileIdsAt_); }
  uint32_t fileIdCount() const { return fileIdCount_; }

 private:
  uint8_t ReadFormat();
  void ReadOldTables(ByteReader& in, uint32_t classCount, bool hasOptAtts);
  void ReadTables(ByteReader& in, uint32_t classCount, bool hasOptAtts);
  std::vector<bool> FindSubObjectClasses() const;

  ByteReader start_;
  bool packed_ = false;
  std::string_view fileName_;
  uint32_t objectCount_ = 0;
  uint32_t fileIdCount_ = 0;
  uint32_t fileIdsAt_ = 0;
  size_t recordOffsetsAt_ = 0;
  std::vector<StoredClass> classes_;
};

}  // namespace Tessra
