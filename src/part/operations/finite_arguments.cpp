/*
 * Judges whether the numbers that an operation is about to read from a caller's structures are
 * finite, so that a NaN or an infinity can be refused before anything is built from it. Larger
 * structures are judged through their parts, down to single numbers, with AllFinite() joining the
 * results. A field that is read only under some condition is judged only under that condition, so
 * leftovers in unused fields do not fail a call. The GD&T forms start from the drafting ones and
 * add fields, while the PMI forms list their own. The functions only read and answer true or
 * false; choosing the error is up to the caller.
 */
#include "part/operations/finite_arguments.h"

#include "annotation/gdt/tolerance.h"
#include "om/entity.h"

namespace Tessra {
namespace {

// A null array or a count below 1 becomes an empty span, over which loops do nothing and all_of()
// is true. The wide count type takes an int or a 32-bit unsigned count without changing its value.
template <class T>
std::span<const T> EntriesAt(const T* first, long long count) {
  if (first == nullptr || count < 1) return {};
  return {first, static_cast<size_t>(count)};
}

}  // namespace

bool IsFinite(const TVX_Point& point) { return AllFinite(point.x, point.y, point.z); }

bool IsFinite(const TVX_Line& line) { return AllFinite(line.start, line.end); }

bool IsFinite(const TVX_Arc& arc) {
  return AllFinite(arc.center, arc.radius, arc.startAngle, arc.endAngle);
}

bool IsFinite(const TVX_Conic& conic) {
  // A parabola has no use for the second size, so even a NaN there passes.
  const bool readsSecondSize = conic.kind != TVX_CONIC_PARABOLA;
  return AllFinite(conic.center, conic.start, conic.end, conic.firstSize, conic.rotation) &&
         (!readsSecondSize || IsFinite(conic.secondSize));
}

bool IsFinite(const TVX_Matrix& matrix) { return AllFinite(matrix.xAxis, matrix.yAxis); }

bool IsFinite(const TVX_DAxis& axis) { return AllFinite(axis.point, axis.vector); }

bool IsFinite(const TVX_DPlane& plane) { return AllFinite(plane.point, plane.normal); }

bool IsFinite(const TVX_DPlane_2& plane) {
  return AllFinite(plane.point, plane.normal, PointsAt(plane.corners, 4));
}

bool IsFinite(const TVX_Facet_Parameters& parameters) {
  return AllFinite(parameters.surfaceDistance, parameters.surfaceAngle, parameters.curveDistance,
                   parameters.curveAngle, parameters.maxCurveLength, parameters.maxFacetSize);
}

bool IsFinite(const TVX_CAMERA& camera) {
  // The three groups follow what is read: the first for each camera, the option factor only when
  // options are given, and the last three distances and angles only in perspective. A parallel
  // camera with a NaN in `viewAngle` passes.
  const bool perspective = camera.projection == TVX_PERSPECTIVE;
  return AllFinite(camera.scale, camera.frontDistance, camera.backDistance, camera.eyePoint,
                   camera.targetPoint) &&
         (!camera.optionsGiven || IsFinite(camera.options.factor)) &&
         (!perspective || AllFinite(camera.eyeDistance, camera.viewAngle, camera.farDistance));
}

bool IsFinite(const TVX_Attr& value) {
  // Other types pass without a look at `realValue`, which need not have been set for them.
  return value.type != TVX_ATTR_REAL || IsFinite(value.realValue);
}

bool IsFinite(const TVX_Material_Prop& property) {
  switch (property.kind) {
    case TVX_PROPERTY_REAL: return IsFinite(property.value);
    case TVX_PROPERTY_TABLE:
      // Only the first two columns are stored.
      return std::ranges::all_of(EntriesAt(property.columns, std::min(property.columnCount, 2)),
                                 [](const TVX_Material_PropColumn& column) {
                                   // Columns may differ in length, as each is read to its own
                                   // count. With 5 columns whose first two counts are 4 and 2, six
                                   // numbers are judged.
                                   return IsFinite(NumbersAt(column.values, column.count));
                                 });
    default: return true;
  }
}

// The two box values are left out here and added by IsFiniteForGdt(), so a NaN in them does not
// fail a drafting note.
bool IsFinite(const TVX_ANNOTATION_TextParms& text) {
  return AllFinite(text.position, text.characterWidth, text.letteringValue3, text.characterHeight,
                   text.letteringValue8, text.characterGap, text.lineGap);
}

bool IsFinite(const TVX_ANNOTATION_LeaderParms& leader) {
  // The first segment that is not finite ends the search. A leader without lines, or with lines
  // that have no segments, is judged by its value alone.
  for (const TVX_ANNOTATION_LeaderLine& line : EntriesAt(leader.lines, leader.lineCount)) {
    for (const TVX_ANNOTATION_Segment& segment : EntriesAt(line.segments, line.segmentCount)) {
      if (!AllFinite(segment.start, segment.end)) return false;
    }
  }
  return IsFinite(leader.leaderValue);
}

bool IsFinite(const TVX_ANNOTATION_ArrowParms& arrow) {
  return AllFinite(arrow.position, arrow.arrowValue1, arrow.arrowValue2, arrow.arrowValue3);
}

bool IsFiniteForGdt(const TVX_ANNOTATION_TextParms& text) {
  return IsFinite(text) && AllFinite(text.boxValue1, text.boxValue2);
}

bool IsFiniteForGdt(const TVX_ANNOTATION_LeaderParms& leader) {
  // Without attachments the all_of() below is true, and the leader stands or falls by the drafting
  // test. Of each attachment, one parameter is judged.
  const auto attachments = EntriesAt(leader.attachments, leader.attachmentCount);
  return IsFinite(leader) && std::ranges::all_of(attachments, [](const auto& attachment) {
           return IsFinite(NumbersAt(attachment.parameter, 1));
         });
}

bool IsFiniteForGdt(const TVX_ANNOTATION_ArrowParms& arrow) {
  return IsFinite(arrow) && IsFinite(arrow.arrowValue4);
}

bool IsFinite(const TVX_ANNOTATION_ArcParms& arc) {
  return AllFinite(arc.center, arc.startAngle, arc.endAngle, arc.radius);
}

bool IsFinite(const TVX_GDT_SizeTolerance& tolerance) {
  // The lower value counts only for a two-sided tolerance; for the others it may hold anything.
  return AllFinite(tolerance.nominal, tolerance.upperValue) &&
         (!IsTwoSided(tolerance) || IsFinite(tolerance.lowerValue));
}

bool IsFinite(const TVX_GDT_LimitsAndFitsTolerance& tolerance) {
  return IsFinite(tolerance.tolerance);
}

bool IsFinite(const TVX_GDT_FCF& frame) {
  // The tests run from the outside in, so that frames[0] is read only when there is a frame. With
  // nothing to judge the answer is true: whether a frame may be missing is for CheckFcf() to say,
  // which CreateFCF() calls first.
  if (frame.frameCount == 0 || frame.frames == nullptr || frame.frames[0].tolerance == nullptr) {
    return true;
  }
  return IsFinite(frame.frames[0].tolerance->value);
}

// The target fixes how many attachment parameters are judged: two on a face, one on an edge. The
// stub length counts only when it is given explicitly. At most one terminator is judged, so with 3
// of them a NaN in the second passes.
bool IsFinite(const TVX_GDT_LeaderParms& leader, const ug_entity& target) {
  const bool readsStubLength = leader.explicitStub != 0;
  return AllFinite(leader.origin, leader.stubEnd, PointsAt(leader.points, leader.pointCount),
                   AttachParametersOn(&target, leader.attachParameters)) &&
         (!readsStubLength || IsFinite(leader.stubLength)) &&
         AreFiniteForGdt(EntriesAt(leader.terminators, std::min(leader.terminatorCount, 1)));
}

// This does not build on IsFinite(), because that also judges `position`, which is passed over
// here. Of the two box values only the first is included.
bool IsFiniteForPmi(const TVX_ANNOTATION_TextParms& text) {
  return AllFinite(text.characterWidth, text.letteringValue3, text.characterHeight,
                   text.letteringValue8, text.characterGap, text.lineGap, text.boxValue1);
}

bool IsFiniteForPmi(const TVX_ANNOTATION_LeaderParms_2& leader, bool first,
                    const ug_entity* target) {
  // For a later leader this is true at once, so a NaN in its `arrowAngle` passes; its own length,
  // points and vertices are still judged.
  const bool shared = !first || AllFinite(leader.arrowAngle, leader.arrowLength, leader.dotDiameter,
                                          leader.stubOffset, leader.secondLength);
  return shared && AllFinite(leader.leaderLength, leader.originPoint, leader.attachPoint,
                             PointsAt(leader.vertices, leader.vertexCount),
                             AttachParametersOn(target, leader.attachmentParameters));
}

// The null test must precede the read of `kindCode`. An empty result counts as finite and leaves
// `parameters` untouched, so a leader that ends on no face or edge is not judged by them.
Numbers AttachParametersOn(const ug_entity* object, const double* parameters) {
  if (object == nullptr) return {};
  if (object->kindCode == KindCode::kSolidFace) return NumbersAt(parameters, 2);
  return object->kindCode == KindCode::kSolidEdge ? NumbersAt(parameters, 1) : Numbers();
}

}  // namespace Tessra
