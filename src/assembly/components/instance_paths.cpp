/*
 * Finds the copy of a nested component from an instance path. Copies are indexed in the segment's
 * state by their parent's tag and their path tag, so a step down the tree is one hash lookup.
 */
#include "assembly/components/instance_paths.h"

#include <unordered_map>

#include "assembly/occurrences/part_occurrence.h"
#include "part/part.h"

namespace Tessra {
namespace {

struct InstancePaths {
  std::unordered_map<uint64_t, ug_OccPartOccurance*> copies;
};

uint64_t Key(const ug_OccPartOccurance& parent, uint32_t pathTag) {
  // The tag is widened before the shift: parent 5 and path tag 7 give 0x500000007.
  return uint64_t{parent.tag} << 32 | pathTag;
}

}  // namespace

void AddToInstancePaths(OmSegment& occ, ug_OccPartOccurance& copy, uint32_t pathTag) {
  copy.pathTag = pathTag;
  // Path tag 0 stays out of the index, and emplace keeps the first copy for a key that comes
  // twice.
  if (pathTag != 0) occ.State<InstancePaths>().copies.emplace(Key(*copy.parent, pathTag), &copy);
}

ug_OccPartOccurance* FindCopyBelow(OmSegment& occ, const ug_OccPartOccurance& parent,
                                   uint32_t pathTag) {
  const auto& copies = occ.State<InstancePaths>().copies;
  const auto found = copies.find(Key(parent, pathTag));
  return found != copies.end() ? found->second : nullptr;
}

ug_OccPartOccurance* FindOccurrenceByPath(OmSegment& occ, std::span<const uint32_t> path) {
  auto* occurrence = occ.part.FindEntityByTag<ug_OccPartOccurance>(path.back());
  if (occurrence == nullptr || !occurrence->isDirectComponent) return nullptr;
  // The path {3, 8, 12} starts at component 12, then takes 8 below it, then 3.
  for (auto tag = path.rbegin() + 1; tag != path.rend() && occurrence != nullptr; ++tag) {
    occurrence = FindCopyBelow(occ, *occurrence, *tag);
  }
  return occurrence;
}

}  // namespace Tessra
