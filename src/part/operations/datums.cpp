// The interface operations for coordinate systems and datums, with their checks.

#include <algorithm>

#include "geometry/coordinate_system.h"
#include "geometry/datum_axis.h"
#include "geometry/datum_plane.h"
#include "geometry/features/datum_features.h"
#include "part/operations/creation.h"
#include "part/operations/finite_arguments.h"

namespace Tessra {
namespace {

TVX_ERROR AddAxis(ug_part& part, TVX_AXIS_KIND kind, const Vec3& first, const Vec3& second,
                  unsigned int* tag) {
  // The running number is taken inside the build step, so a null tag, which CreateObject refuses
  // first, uses none up. The axis goes into the main segment and its feature into the CM segment;
  // the caller gets the tag of the axis.
  return CreateObject(part, tag, [&]() -> ug_entity& {
    ug_DatumAxis& axis =
        CreateDatumAxis(part.MainSegment(), kind, first, second, part.runningObjectNumber++);
    CreateDatumAxisFeature(part.CmSegment(), axis);
    return axis;
  });
}

TVX_ERROR AddPlane(ug_part& part, const Vec3& origin, Vec3 normal,
                   const std::optional<PlaneCorners>& corners, unsigned int* tag) {
  // The normal is passed by value because it is scaled to unit length here, before the axes are
  // derived from it.
  if (!Normalize(normal)) return TVX_INVALID_DATA;
  // Corners that coincide, or lie too far apart, give the plane no axes.
  const PlaneAxes axes = FixedPlaneAxes(normal, corners);
  const Vec3 zero{};
  // Both faults are looked for in the derived axes and not in the corners: coinciding corners show
  // as a zero axis, and corners too far apart as one that is not finite.
  if (!AllFinite(axes.x, axes.y) || axes.x == zero || axes.y == zero) return TVX_INVALID_DATA;
  // As in AddAxis, the object comes first because its feature is built from it, and the tag handed
  // out is the plane's.
  return CreateObject(part, tag, [&]() -> ug_entity& {
    ug_DatumPlane& plane = CreateFixedDatumPlane(part.MainSegment(), origin, normal, corners,
                                                 part.runningObjectNumber++);
    CreateDatumPlaneFeature(part.CmSegment(), plane);
    return plane;
  });
}

}  // namespace

TVX_ERROR ug_part::CreateCSys(const double* origin, unsigned int matrixTag, unsigned int* tag) {
  ug_Matrix* matrix = FindMatrixByTag(MainSegment(), matrixTag);
  // An unknown matrix gives TVX_INVALID_DATA here, whereas CreateArc and CreateConic answer
  // TVX_INVALID_OBJECT.
  if (matrix == nullptr || origin == nullptr || !IsFinite(Triple(origin))) return TVX_INVALID_DATA;
  return CreateObject(*this, tag, [&]() -> ug_entity& {
    ug_CSystem& csys = CreateCsys(MainSegment(), ToVec3(origin), *matrix, runningObjectNumber++);
    CreateDatumCsysFeature(CmSegment(), csys);
    return csys;
  });
}

TVX_ERROR ug_part::CreateDatumAxis(TVX_DAxis axis, unsigned int* tag) {
  if (!IsFinite(axis)) return TVX_INVALID_DATA;
  const auto kind = static_cast<TVX_AXIS_KIND>(axis.kind);
  Vec3 vector = ToVec3(axis.vector);
  // For two points the vector is the second point and must stay as given. The short circuit keeps
  // Normalize, which works in place, to the kind where it is a direction. The X, Y and Z kinds are
  // refused here; they belong to CreateFixedDatumAxis.
  const bool valid =
      kind == TVX_AXIS_TWO_POINTS || (kind == TVX_AXIS_POINT_AND_DIRECTION && Normalize(vector));
  return valid ? AddAxis(*this, kind, ToVec3(axis.point), vector, tag) : TVX_INVALID_DATA;
}

TVX_ERROR ug_part::CreateFixedDatumAxis(int axis, unsigned int* tag) {
  // The range test relies on the X, Y and Z kinds having consecutive values.
  if (axis < TVX_AXIS_X || axis > TVX_AXIS_Z) return TVX_INVALID_DATA;
  // The kind alone determines the axis, so both vectors are passed as zero.
  return AddAxis(*this, static_cast<TVX_AXIS_KIND>(axis), {}, {}, tag);
}

TVX_ERROR ug_part::CreateFixedDatumPlane(TVX_DPlane plane, unsigned int* tag) {
  if (!IsFinite(plane)) return TVX_INVALID_DATA;
  // Without corners, the axes come from the normal alone.
  return AddPlane(*this, ToVec3(plane.point), ToVec3(plane.normal), std::nullopt, tag);
}

TVX_ERROR ug_part::CreateFixedDatumPlane_2(TVX_DPlane_2 plane, unsigned int* tag) {
  if (!IsFinite(plane)) return TVX_INVALID_DATA;
  const PlaneCorners corners = {ToVec3(plane.corners[0]), ToVec3(plane.corners[1]),
                                ToVec3(plane.corners[2]), ToVec3(plane.corners[3])};
  return AddPlane(*this, ToVec3(plane.point), ToVec3(plane.normal), corners, tag);
}

TVX_ERROR ug_part::SetWCS(unsigned int tag) {
  return Change([&] {
    // The lookup is part of the change, and the work coordinate system is left alone when the tag
    // names no coordinate system.
    const ug_CSystem* csys = FindCsysByTag(*this, tag);
    if (csys == nullptr) return TVX_INVALID_OBJECT;
    SetWcs(*this, *csys);
    return TVX_NO_ERROR;
  });
}

TVX_ERROR ug_part::MapPoint(int from, const double* point, int to, double* mapped) {
  // Only the mapping from work to absolute coordinates is offered; the reverse and the two
  // identities are refused before the pointers are looked at.
  if (from != TVX_WORK_COORDINATES || to != TVX_ABSOLUTE_COORDINATES) return TVX_NOT_SUPPORTED;
  if (point == nullptr || mapped == nullptr) return TVX_INVALID_DATA;
  // The result is kept apart until it is known to be finite, so `point` and `mapped` may be the
  // same array.
  const Vec3 result = MapPointToAbsolute(*this, ToVec3(point));
  if (!IsFinite(result)) return TVX_INVALID_DATA;
  std::ranges::copy(result, mapped);
  return TVX_NO_ERROR;
}

TVX_ERROR ug_part::AskWCS(unsigned int* tag) {
  if (tag == nullptr) return TVX_INVALID_DATA;
  *tag = wcs.tag;
  return TVX_NO_ERROR;
}

}  // namespace Tessra
