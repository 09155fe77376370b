/*
 * Keeps the list of partitions in the part's own state.
 */
#include "geometry/solids/partition.h"

#include "part/part.h"

namespace Tessra {

PartitionList& PartitionsOf(ug_part& part) { return part.State<PartitionList>(); }

}  // namespace Tessra
