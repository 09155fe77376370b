#include "assembly/occurrences/part_occurrence.h"

namespace Tessra {

std::vector<ug_OccPartOccurance*> ug_OccPartOccurance::Descendants() const {
  std::vector<ug_OccPartOccurance*> descendants;
  std::vector<ug_OccPartOccurance*> pending(children.rbegin(), children.rend());
  while (!pending.empty()) {
    const ug_OccPartOccurance* next = descendants.emplace_back(pending.back());
    pending.pop_back();
    pending.insert(pending.end(), next->children.rbegin(), next->children.rend());
  }
  return descendants;
}

}  // namespace Tessra
