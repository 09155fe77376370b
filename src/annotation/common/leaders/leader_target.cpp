#include "annotation/common/leaders/leader_target.h"

#include "annotation/common/annotation_origin.h"
#include "annotation/common/scalar.h"
#include "geometry/point.h"
#include "geometry/solids/kernel_access.h"
#include "geometry/solids/kernel_queries.h"
#include "geometry/solids/solid_body.h"
#include "om/segment.h"

namespace Tessra {

using Kind = PointParms::Kind;

double EdgeParameterOf(const ug_part& part, const LeaderTarget& target, const ug_SolidEdge& edge) {
  if (target.parameters) return target.parameters->front();
  return AskEdgeParameterAtPoint(edge, target.position * MetersPerUnit(part));
}

ug_Point& CreatePointOnObject(OmSegment& segment, const LeaderTarget& target) {
  if (const auto* edge = As<ug_SolidEdge>(target.object)) {
    const ug_Scalar& t = CreateScalar(segment, EdgeParameterOf(segment.part, target, *edge));
    return CreatePoint(segment, target.position, {Kind::kOnCurve, edge, &t});
  }

  const auto& face = Require<ug_SolidFace>(target.object);
  const std::array<double, 2> uv =
      target.parameters
          ? *target.parameters
          : AskFaceParametersAtPoint(face, target.position * MetersPerUnit(segment.part));
  const ug_Scalar& u = CreateScalar(segment, uv[0]);
  const ug_Scalar& v = CreateScalar(segment, uv[1]);
  return CreatePoint(segment, target.position,
                     segment.version < kNx8 ? PointParms{Kind::kOnSurface, &v, &face, &u}
                                            : PointParms{Kind::kOnSurface, &face, &u, &v});
}

ug_Point& CreateFreePoint(OmSegment& segment, const Vec3& position) {
  return CreatePoint(segment, position, Tagging::kUntagged, kAnnotationGeometry);
}

ug_entity& CreateOriginOnInstance(OmSegment& segment, const Vec3& position,
                                  const ug_entity& instance, const ug_entity& leader) {
  const ug_Scalar& half = CreateScalar(segment, 0.5);
  const ug_Point& point = CreatePoint(segment, position, {Kind::kOnAnnotation, &instance, &half});
  return CreateAnnotationOrigin(segment, position, {&leader, &point});
}

}  // namespace Tessra
