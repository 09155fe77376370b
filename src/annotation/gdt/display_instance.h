// Shows a datum or a tolerance in the work view, from the texts, lines and arrows that the caller
// has laid out.

#pragma once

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

// For a drawing that has passed its check.
ug_TolInstance& CreateGdtDisplayInstance(OmSegment& segment, ug_TolFeature& feature,
                                         const GdtDrawing& drawing, const Vec3& origin);

}  // namespace Tessra
