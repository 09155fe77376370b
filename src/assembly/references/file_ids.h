// File ids: a segment's table of files before NX 10. Each names one segment of one part file, as
// the file's base name, a blank and a letter: R for the main segment, O for the OCC segment, E for
// the expression segment, and F with the segment's number for a facet segment.

#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "om/entity.h"

namespace Tessra {

class ug_ExtFileIds final : public ug_entity {
 public:
  void Write(ug_part& part, OmSegment& segment, int ordinal) override;

  std::string path;
  std::string folder;
  std::string name;
  uint32_t number = 9;  // identifies the target
  char letter = 0;
  uint32_t facetOrdinal = 0;  // counts a main segment's ids of facet segments, from 1
};

// "model.prt O" for the path of model.prt.
std::string FileIdName(std::string_view path, char letter);
// "model.prt F7".
std::string FacetFileIdName(std::string_view path, uint32_t segmentNumber);

// An id that the segment owns but does not list yet.
ug_ExtFileIds& NewFileId(OmSegment& segment, std::string_view path, std::string name, char letter);
// What an id holds in `number`. `target` is null for a file that is not open.
uint32_t FileIdNumber(std::string_view path, const OmSegment* target);

// Appends an id, even if the segment has one of that name, and returns its index. `target` is null
// for a file that is not open.
uint32_t AddExtFileIds(OmSegment& segment, std::string_view path, const OmSegment* target,
                       char letter);
// The index of the first id of that name, or of a new one. Gives 0 for a facet segment.
uint32_t FindOrAddExtFileIds(OmSegment& segment, std::string_view path, const OmSegment* target,
                             char letter);

// The index of the first id of that name, or kNoObject.
uint32_t FindFileId(const OmSegment& segment, std::string_view name);
ug_ExtFileIds& FileIdAt(const OmSegment& segment, size_t index);

}  // namespace Tessra
