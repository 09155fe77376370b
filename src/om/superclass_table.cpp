// A class's parent is the first of these that it has:
//
//   1. the parent it was declared with (but not in V15, nor in a facet segment)
//   2. its parent in the generation's hierarchy (before NX 10)
//   3. the parent it was declared with
//   4. the next of the positional parents (before NX 5)

#include "om/superclass_table.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "om/dictionaries/class_hierarchy.h"
#include "om/record_writer.h"

namespace Tessra {
namespace {

std::span<const ClassFamily> FamiliesOf(const OmSegment& segment) {
  if (segment.version >= kNx10) return {};
  if (segment.version >= kNx5) return kNx5Hierarchy[segment.kind];
  return (segment.version >= kNx1 ? kNx1Hierarchy : kV15Hierarchy)[segment.kind];
}

// By class index; empty for a class that the hierarchy does not name.
std::vector<std::optional<std::string_view>> ParentsInHierarchy(const OmSegment& segment) {
  std::vector<std::optional<std::string_view>> parents(segment.classes().size());
  ForEachChild(FamiliesOf(segment), segment.version,
               [&](std::string_view child, std::string_view parent) {
                 const OmClassRecord* record = segment.FindClassRecord(child);
                 if (record != nullptr) parents[record->classIndex] = parent;
               });
  return parents;
}

// Where the positional parents are those of the seed classes, each seed class uses one up, though
// it is resolved by name so that a class inserted before it cannot change its parent.
bool UsesUpPosition(const OmSegment& segment, const OmClassRecord& record) {
  const bool seedsArePositional = (segment.kind == OmSegmentKind::kOcc && segment.version < kNx5) ||
                                  (segment.kind == OmSegmentKind::kCm && segment.version == kV15);
  if (!seedsArePositional) return false;
  const auto seeds = FindClassDictionary(segment.version, segment.kind).classes;
  return std::ranges::find(seeds, record.className, &SeedClass::name) != seeds.end();
}

}  // namespace

void WriteSuperclassTable(RecordWriter& out) {
  const OmSegment& segment = out.segment();
  const auto inHierarchy = ParentsInHierarchy(segment);
  const auto positional = PositionalParents(segment.version, segment.kind);
  const bool declarationWins = segment.version >= kNx1 && segment.kind != OmSegmentKind::kFacet;

  size_t position = 0;
  for (const auto& record : segment.classes()) {
    std::string_view parent = record->parentClassName;
    if (parent.empty() || !declarationWins) {
      const std::optional<std::string_view>& named = inHierarchy[record->classIndex];
      if (named) {
        parent = *named;
      } else if (parent.empty() && position < positional.size()) {
        parent = positional[position];
      }
      if (!named || UsesUpPosition(segment, *record)) ++position;
    }
    out.ClassOrNone(parent);
  }
}

}  // namespace Tessra
