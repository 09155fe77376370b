// The classes of the PMI dimensions, by their KindCode.

#pragma once

#include "om/class_record.h"

namespace Tessra {

OmClassRecord& DeclarePmiDimensionClass(OmSegment& segment, int kindCode);

// The blocks of its record and its further parents. From NX 12 they come with the class itself.
void DeclareSharedDimensionClasses(OmSegment& segment, int kindCode);

}  // namespace Tessra
