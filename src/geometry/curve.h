// What the records and the builders of all curves share.

#pragma once

#include "om/entity.h"

namespace Tessra {

class RecordWriter;

// The descriptor word of a point or curve: the caller's own, or one that an annotation needs.
inline constexpr uint16_t kCallerGeometry = 3;
inline constexpr uint16_t kAnnotationGeometry = 2;

void DeclareCurveClass(OmSegment& segment);
void DeclareConicClass(OmSegment& segment);  // and the curve class
void DeclareCurveExtractClasses(OmSegment& segment);

// A line's or an arc's record up to its geometry.
void WriteCurveFrame(RecordWriter& out, ug_entity& curve);

// What follows the display block of every curve.
void WriteCurveDisplayTail(RecordWriter& out, uint32_t word);

// The sub-record of a curve that was extracted from the edge `source`.
void WriteCurveExtractParms(RecordWriter& out, const ug_entity* source);

}  // namespace Tessra
