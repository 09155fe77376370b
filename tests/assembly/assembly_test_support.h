// Adding components, and following the links of a saved assembly.

#pragma once

#include <array>

#include "support/test_part.h"

namespace Tessra {

inline constexpr uint32_t kNone = 0xFFFFFFFF;
inline constexpr const char* kOccurrences = "UGS::OCC_part_occurrence";

inline const char* InstanceClass(int version) {
  return version >= kNx8 ? "UGS::OCC::BasicInstance" : "UGS::OCC_instance";
}

struct Placing {
  std::array<double, 3> origin{};
  std::array<double, 6> xyAxes{1, 0, 0, 0, 1, 0};
  const char* referenceSet = nullptr;
  const char* name = nullptr;
  int layer = 1;
  bool fromDisk = false;
};

inline TVX_ERROR TryAdd(TestPart& parent, const std::string& path, const Placing& placing = {}) {
  unsigned int tag = 0;
  return parent->AddPartToAssembly(path.c_str(), placing.referenceSet, placing.name,
                                   placing.origin.data(), placing.xyAxes.data(), placing.layer, tag,
                                   placing.fromDisk);
}

inline unsigned int Add(TestPart& parent, TestPart& child, Placing placing = {}) {
  unsigned int tag = 0;
  EXPECT_EQ(TVX_ASSEM_AddPartToAssembly(parent.id(), child.path(), Text(placing.referenceSet),
                                        Text(placing.name), placing.origin.data(),
                                        placing.xyAxes.data(), placing.layer, tag, false),
            TVX_NO_ERROR);
  return tag;
}

inline std::vector<unsigned int> ChildrenOf(TestPart& part, unsigned int tag) {
  tag_list_tvx_s* children = nullptr;
  part->AskChildComponents(tag, children);
  return TagsOf(children);
}

// The entry of the table of files and the object-manager tag of an external reference.
using Target = std::pair<uint32_t, uint32_t>;

// By the reference's object number. Throws when that is not one of a reference.
inline Target TargetOf(const FileSegment& segment, uint32_t number) {
  const size_t size = segment.version < kNx8 ? 13 : 18;
  const size_t index = number - segment.records.size();
  if (index >= segment.extReferenceCount) throw std::runtime_error("not an external reference");
  Cursor cursor(segment.extReferences, segment.bigEndian, index * size + 1);
  const uint32_t file = cursor.U32();
  return {file, cursor.U32()};
}

inline uint32_t Reference(const FileSegment& segment, size_t index) {
  return static_cast<uint32_t>(segment.records.size() + index);
}

// The object number of the first reference to an object with this object-manager tag.
inline uint32_t ReferenceTo(const FileSegment& segment, uint32_t objectTag) {
  uint32_t number = Reference(segment, 0);
  while (TargetOf(segment, number).second != objectTag) ++number;
  return number;
}

// Of a record of an OCC segment.
inline uint32_t OmTagOf(const FileSegment& occ, const Record& record) {
  return occ.tags.at(record.number);
}

}  // namespace Tessra
