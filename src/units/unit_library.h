// A part's unit library, in its main segment:
//
//   root -> measures table -> measures -> units
//
// From NX 3 to NX 10 it is made whole when it is first needed. From NX 12 every part has the root
// and the table, and gains measures and units one at a time.

#pragma once

#include <string_view>

namespace Tessra {

class OmSegment;
class ug_UnitMeasure;
class ug_UnitMeasuresTable;
class ug_UnitType;

inline constexpr std::string_view kUnitRootClass = "UGS::Part::Unit::Root";  // from NX 10

// Does nothing when the part has a library, and before NX 3.
void CreateUnitLibrary(OmSegment& segment);

// From NX 12: the unit, added if the part lacks it. Null when no such unit can exist.
const ug_UnitType* AddSystemUnit(OmSegment& segment, int measure, int unit);

// The unit of an attribute, from NX 8; null when the generation lacks it.
const ug_UnitType* FindOrCreateUnit(OmSegment& segment, int measure, int unit);

// These give null for what the part does not hold.
ug_UnitMeasuresTable* FindMeasuresTable(const OmSegment& segment);
ug_UnitMeasure* FindMeasure(const OmSegment& segment, int measure);
const ug_UnitType* FindUnit(const OmSegment& segment, int measure, int unit);
// The same, but only before NX 10.
const ug_UnitType* FindUnitInLibrary(const OmSegment& segment, int measure, int unit);

}  // namespace Tessra
