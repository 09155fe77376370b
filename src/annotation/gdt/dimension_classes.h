// The classes of GD&T dimensions, by KindCode.

#pragma once

#include "om/class_record.h"

namespace Tessra {

OmClassRecord& DeclareToleranceDimensionClass(OmSegment& segment, int kindCode);

// The classes of the record's blocks and the parents, which follow the kind's first dimension.
void DeclareToleranceDimensionSupport(OmSegment& segment, int kindCode);

}  // namespace Tessra
