// Makes the records of a body, its faces and its edges from its partition.

#pragma once

#include "geometry/solids/solid_body.h"

namespace Tessra {

// The partition must be the last of its part. It gets the link to the new body.
ug_SolidBody& CreateSolidBody(OmSegment& segment, ParasolidPartition& partition);

}  // namespace Tessra
