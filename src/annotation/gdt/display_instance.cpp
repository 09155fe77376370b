/*
 * Checks a caller's layout for a datum or a tolerance and turns it into an instance with its
 * display object. CheckDrawing has to succeed first: FitsGdtRecords reads the first text and arrow
 * without a test, and the creation step relies on the edges that were checked. The instance is
 * made before its display, because a dimension keeps a link to its instance.
 */
#include "annotation/gdt/display_instance.h"

#include <algorithm>

#include "annotation/common/annotation_text.h"
#include "annotation/common/caller_parms.h"
#include "annotation/gdt/dimension.h"
#include "annotation/gdt/gdt_symbol.h"
#include "annotation/gdt/tolerance.h"
#include "annotation/gdt/tolerance_instance.h"
#include "geometry/matrix.h"
#include "geometry/solids/solid_body.h"
#include "part/part.h"
#include "structure/views/view.h"
#include "util/finite.h"

namespace Tessra {
namespace {

// A directed dimension runs between two edges; anything else points at one.
TVX_ERROR CheckAttachments(const ug_part& part, const ug_TolFeature& feature,
                           const GdtDrawing& drawing) {
  const TVX_ANNOTATION_LeaderParms& leader = *drawing.leader;
  if (leader.attachmentCount < 1 || leader.attachments == nullptr) return TVX_CANNOT_ASSOCIATE;
  // A feature that holds a feature control frame is refused here, so it gets no display instance.
  if (feature.kind == ToleranceFeatureKind::kFrame) return TVX_INVALID_OBJECT;

  // Attachments beyond the first are ignored unless the dimension is directed: three are accepted
  // for a datum and one is looked at.
  size_t edgeCount = 1;
  if (feature.kind == ToleranceFeatureKind::kDirectedDimension) {
    const bool angular = feature.tolerance->form == ug_TolFeatTolerance::Form::kAngular;
    if (angular && drawing.arcs.empty()) return TVX_INCOMPLETE_ANNOTATION;
    if (leader.attachmentCount != 2) return TVX_CANNOT_ASSOCIATE;
    edgeCount = 2;
  }
  // The count tested above is at least the number taken here, so the range cannot run past the
  // array.
  for (const TVX_ANNOTATION_Attachment& attachment : AttachmentsOf(leader).first(edgeCount)) {
    if (part.FindEntityByTag<ug_SolidEdge>(attachment.tag) == nullptr) return TVX_CANNOT_ASSOCIATE;
  }
  return TVX_NO_ERROR;
}

}  // namespace

TVX_ERROR CheckDrawing(const ug_part& part, const ug_TolFeature& feature,
                       const GdtDrawing& drawing) {
  // These tests come first because the attachment check dereferences the leader.
  if (drawing.texts.empty() || drawing.leader == nullptr || drawing.arrows.empty()) {
    return TVX_INCOMPLETE_ANNOTATION;
  }
  if (const TVX_ERROR error = CheckAttachments(part, feature, drawing)) return error;
  for (const TVX_ANNOTATION_TextParms& text : drawing.texts) {
    if (const TVX_ERROR error = CheckTextParms(text)) return error;
  }
  return CheckLeaderParms(*drawing.leader);
}

bool FitsGdtRecords(const ug_part& part, const GdtDrawing& drawing, const Vec3& origin) {
  // The same matrix that the creation step uses, so the extents are measured in the plane where
  // the texts will lie.
  const ug_Matrix& plane = GetWcsMatrix(part);
  const auto fits = [&](const TVX_ANNOTATION_TextParms& text) {
    return IsFiniteAsFloat(ExtentOfParms(text, plane, origin));
  };
  return (part.version >= kNx8 || IsFiniteAsFloat(origin)) &&
         IsFiniteAsFloat(GdtTextBox(drawing.texts.front())) &&
         std::ranges::all_of(drawing.texts, fits) && IsFinite(ArrowSize(drawing.arrows.front()));
}

// A text at (10, 20) with a box value of 3 and a character height of 2 has half sizes 6 and 4,
// which gives {4, 16, 16, 24}.
std::array<double, 4> GdtTextBox(const TVX_ANNOTATION_TextParms& text) {
  const auto& [x, y, z] = text.position;
  const double halfWidth = 2 * text.boxValue1;
  const double halfHeight = 2 * text.characterHeight;
  return {x - halfWidth, y - halfHeight, x + halfWidth, y + halfHeight};
}

ug_TolInstance& CreateGdtDisplayInstance(OmSegment& segment, ug_TolFeature& feature,
                                         const GdtDrawing& drawing, const Vec3& origin) {
  ug_Matrix& matrix = GetWcsMatrix(segment.part);
  ug_ViewBase& view = GetWorkView(segment.part);
  ug_TolInstance& instance = CreateToleranceInstance(segment, feature, matrix, view, origin);
  // Every other kind is shown as a dimension, which reads the feature's tolerance, so that must be
  // set.
  if (feature.kind == ToleranceFeatureKind::kDatum) {
    instance.display = &CreateGdtSymbol(segment, drawing, origin, matrix, view);
  } else {
    instance.display = &CreateToleranceDimension(segment, instance, drawing, origin, matrix, view);
  }
  return instance;
}

}  // namespace Tessra
