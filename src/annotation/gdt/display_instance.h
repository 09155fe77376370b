// Shows a datum or a tolerance in the work view, from the texts, lines and arrows that the caller
// has laid out.

#pragma once

#include <array>
#include <span>

#include "annotation/gdt/tolerance_feature.h"

namespace Tessra {

class ug_TolInstance;

// It only refers to the caller's arrays; one that is missing is empty.
struct GdtDrawing {
  std::span<const TVX_ANNOTATION_TextParms> texts;
  const TVX_ANNOTATION_LeaderParms* leader;
  std::span<const TVX_ANNOTATION_ArcParms> arcs;
  std::span<const TVX_ANNOTATION_ArrowParms> arrows;
};

TVX_ERROR CheckDrawing(const ug_part& part, const ug_TolFeature& feature,
                       const GdtDrawing& drawing);
// Whether what the records of a drawing that has passed its check keep as 32-bit floats lies
// within their range: the origin before NX 8, the box around the first text and the extents of
// the texts; and whether the arrowhead's size, worked out from its angle, is finite.
bool FitsGdtRecords(const ug_part& part, const GdtDrawing& drawing, const Vec3& origin);

// The box around the first text of a datum or a dimension: left, bottom, right and top.
std::array<double, 4> GdtTextBox(const TVX_ANNOTATION_TextParms& text);

// For a drawing that has passed its check.
ug_TolInstance& CreateGdtDisplayInstance(OmSegment& segment, ug_TolFeature& feature,
                                         const GdtDrawing& drawing, const Vec3& origin);

}  // namespace Tessra
