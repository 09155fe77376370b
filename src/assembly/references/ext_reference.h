// External references: how a record points at an object of another segment, of its own file or of
// another. A reference names an entry of its segment's table of files (the file ids before NX 10,
// the external file table from then on) and the object-manager tag of the target. References are
// numbered after the segment's objects, in the order of OmSegment::extReferences.

#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "om/entity.h"

namespace Tessra {

class ug_ExtReference final : public ug_entity {
 public:
  ug_ExtReference();
  void Write(ug_part& part, OmSegment& segment, int ordinal) override;

  uint32_t fileIndex = 0;
  uint32_t objectTag = 0;

  // Before NX 10, for the passes of the save that fill in the two numbers.
  std::string fileName;       // the part file that holds the target
  std::string referenceName;  // the name of its file id
};

// A reference that the segment owns but does not list yet.
ug_ExtReference& NewExtReference(OmSegment& segment, uint32_t fileIndex, uint32_t objectTag);

// Appends a new reference to the segment's list, even if it has an equal one. Its index is
// NextExtReferenceIndex(segment) before the call.
ug_ExtReference& AddExtReference(OmSegment& segment, uint32_t fileIndex, uint32_t objectTag);
uint32_t NextExtReferenceIndex(const OmSegment& segment);

// The first reference with these two numbers, or a new one. A reference is found under the numbers
// that it had at the first search after it was added.
uint32_t FindOrAddExtReference(OmSegment& segment, uint32_t fileIndex, uint32_t objectTag);
ug_ExtReference& FindOrAddExtReferenceObject(OmSegment& segment, uint32_t fileIndex,
                                             uint32_t objectTag);

ug_ExtReference& ExtReferenceAt(const OmSegment& segment, size_t index);
// The object number of the reference with this index, while the part is saved.
uint32_t ExtReferenceNumber(const OmSegment& segment, uint32_t index);

// The index of a reference to `target`, an object of the part's main, OCC or expression segment.
// The entry in the table of files and the reference are added when they are missing.
uint32_t FindOrAddOwnFileReference(OmSegment& segment, const ug_entity& target);

// The reference by which an attribute of an instance or an occurrence reaches its unit, an object
// of the main segment. In any generation.
ug_ExtReference& AddOwnPartReference(OmSegment& occSegment, const ug_entity& target);

}  // namespace Tessra
