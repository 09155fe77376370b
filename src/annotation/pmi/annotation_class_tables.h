// The classes of the PMI annotations.

#pragma once

#include "om/class_record.h"
#include "tvx/pmi.h"

namespace Tessra {

// The class of a note, a label, a datum feature symbol or a frame, by its KindCode.
OmClassRecord& DeclarePmiClass(OmSegment& segment, int kindCode);

// From NX 2212.
OmClassRecord& DeclareIdSymbolClass(OmSegment& segment, TVX_BALLOON_TYPE type);

// Up to NX 10 the parents of those classes, and the classes of their blocks, are declared later:
// first what all kinds share, then what one kind needs.
void DeclareSharedPmiClasses(OmSegment& segment);
void DeclarePmiSupportClasses(OmSegment& segment, int kindCode);

}  // namespace Tessra
