// An instance path names an occurrence from the inside out: its tag in the part to which it was
// added, then that part's tag in the next assembly, and so on up to a component of this part.

#pragma once

#include <cstdint>
#include <span>

namespace Tessra {

class OmSegment;
class ug_OccPartOccurance;

// For a copy whose parent is set; `pathTag` is that of its original.
void AddToInstancePaths(OmSegment& occ, ug_OccPartOccurance& copy, uint32_t pathTag);

// Both give null for no match. The path must not be empty.
ug_OccPartOccurance* FindOccurrenceByPath(OmSegment& occ, std::span<const uint32_t> path);
ug_OccPartOccurance* FindCopyBelow(OmSegment& occ, const ug_OccPartOccurance& parent,
                                   uint32_t pathTag);

}  // namespace Tessra
