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

  // Before NX 10 an assembly's references get the two numbers when it is saved, from these.
  std::string fileName;          // the part file that holds the target
  std::string referenceName;     // the name of its file id
  bool objectTagLocked = false;  // `objectTag` is final
};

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

// From NX 10: the index of a reference to `target`, an object of the part's main, OCC or
// expression segment. The file-table entry and the reference are added when they are missing.
uint32_t FindOrAddOwnFileReference(OmSegment& segment, const ug_entity& target);

// Before NX 10 the references of the OCC segment are kept in four lists, which become its
// `extReferences` when the part is saved.
struct OccReferenceLists {
  EntityList childRefSetReferences;  // to a reference set of a component's part
  EntityList viewReferences;
  EntityList componentReferences;
  EntityList ownPartReferences;  // of attributes, to their units
};

// A reference of the last of these lists.
ug_ExtReference& AddOwnPartReference(OmSegment& occSegment, uint32_t fileIndex, uint32_t objectTag);

// TODO(assembly): CollectExtReferences, which joins the four lists when a component is added.

}  // namespace Tessra
