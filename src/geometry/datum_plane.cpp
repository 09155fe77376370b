/*
 * Creates datum planes, fixed ones and those of coordinate systems, and writes their records. Each
 * creator works out the corners and a matrix whose x and y axes span the plane, takes a reference
 * on that matrix, and lets NewPlane make the instance from the class table for its kind. Write
 * then needs the origin, normal, corners and matrix to be in place, as it derives none of them.
 */
#include "geometry/datum_plane.h"

#include <algorithm>
#include <cmath>

#include "geometry/record_pieces.h"

namespace Tessra {
namespace {

constexpr std::string_view kPlane = "UGS::DPLANE";
constexpr std::string_view kAxis = "UGS::DAXIS";

// Whichever kind of plane comes first decides the place of the class.
// clang-format off
constexpr ClassDeclaration kFixedPlaneClass[] = {
  {UpTo(kNx1),            "DPLANE", kOwnModule, 3, 200, "ES_base_reference_set", kNoParent, {}, {"DAXIS"}},
  {Only(kNx3),            "DPLANE", kOwnModule, 5, 200, "LIGHT_source",          kNoParent, {}, {"DAXIS"}},
  {Between(kNx5, kNx8),   kPlane,   kOwnModule, 6, 200, "UGS::LIGHT_source",     kNoParent, {}, {kAxis}},
  {Between(kNx10, kNx12), kPlane,   kOwnModule, 7, 200, "UGS::LIGHT_source",     "UGS::SO", {0x056C8FD9, 0xFC645CEB}, {kAxis}},
  {From(kNx1980),         kPlane,   kOwnModule, 8, 200, "UGS::LIGHT_source",     "UGS::SO", {0x738C34B0, 0xFC645CEB}, {kAxis}},
};

// Starts at NX 1, the first version with datum coordinate systems. From NX 10 the anchor is the
// axis class, which fits CreateCsys making the axes before the planes.
constexpr ClassDeclaration kCsysPlaneClass[] = {
  {Only(kNx1),            "DPLANE", kOwnModule, 3, 200, "ES_base_reference_set"},
  {Only(kNx3),            "DPLANE", kOwnModule, 5, 200, "LIGHT_source"},
  {Between(kNx5, kNx8),   kPlane,   kOwnModule, 6, 200, "UGS::LIGHT_source"},
  {Between(kNx10, kNx12), kPlane,   kOwnModule, 7, 200, kAxis, "UGS::SO", {0x056C8FD9, 0xFC645CEB}},
  {From(kNx1980),         kPlane,   kOwnModule, 8, 200, kAxis, "UGS::SO", {0x738C34B0, 0xFC645CEB}},
};
// clang-format on

ug_DatumPlane& NewPlane(OmClassRecord& planes, Tagging tagging, const Vec3& origin,
                        const Vec3& normal, const PlaneCorners& corners) {
  planes.ringHead = true;
  auto& plane = planes.CreateInstance<ug_DatumPlane>(tagging);
  plane.origin = origin;
  plane.normal = normal;
  plane.corners = corners;
  return plane;
}

// With x along X, y along Y and the origin at zero, a metric plane gets its top left corner at
// (-43.0276, 43.0276, 0).
PlaneCorners DefaultCorners(const Vec3& origin, const PlaneAxes& axes, bool inch) {
  const double halfSize = inch ? 1.694 : 43.0276;
  const Vec3 x = halfSize * axes.x;
  const Vec3 y = halfSize * axes.y;
  return {origin - x + y, origin + x + y, origin - x - y, origin + x - y};
}

// The bottom and left edges, unless they disagree with the normal.
PlaneAxes AxesFromCorners(const PlaneCorners& corners, const Vec3& normal) {
  const Vec3 right = Normalized(corners.bottomRight - corners.bottomLeft);
  const Vec3 up = Normalized(corners.topLeft - corners.bottomLeft);
  const auto isSmall = [](double difference) { return std::abs(difference) < 1e-6; };
  // Fails when the normal points the other way, and also when the edges are not perpendicular,
  // because their cross product is then shorter than a unit vector.
  if (std::ranges::all_of(CrossProduct(right, up) - normal, isSmall)) return {right, up};

  // Builds a right-handed pair around the normal. With right (1, 0, 0) and normal (0, 0, -1), x
  // becomes (0, 1, 0) and y becomes (1, 0, 0), whose cross product is the normal again.
  const Vec3 x = CrossProduct(right, normal);
  return {x, CrossProduct(normal, x)};
}

}  // namespace

void ug_DatumPlane::Write(ug_part& part, OmSegment& segment, int ordinal) {
  ResolveColor(part);
  std::array<double, 18> coordinates{};
  auto next = coordinates.begin();
  // Six vectors of three fill the 18 places exactly. The corners go round the rectangle, which is
  // not their order in PlaneCorners.
  for (const Vec3& v : {origin, normal, corners.bottomLeft, corners.bottomRight, corners.topRight,
                        corners.topLeft}) {
    next = std::ranges::copy(v, next).out;
  }

  RecordWriter out(part, segment);
  out.Opening(ClassRingLink(segment, kPlane, *this, ordinal)).OptionalValues(*this);
  out.Areas(CoordinatesArea(coordinates), MatrixLink(matrix), AttributeAreas{*this},
            NameAreas{*this}, GroupLinks(*this), ReferenceSetLinks(*this));
  WriteDisplayTail(out.OwnTypeDescriptor(*this).DisplayBlock(*this), 0);
  if (out.version() >= kNx5) out.F64(DisplayScale());

  out.NoClass();
  if (out.version() >= kNx10) out.U32(csysIndex);
  if (out.version() >= kNx3) out.U8(IsCsysMember());
  if (out.version() >= kNx5) out.U8(IsCsysMember());
}

PlaneAxes FixedPlaneAxes(const Vec3& normal, const std::optional<PlaneCorners>& corners) {
  return corners ? AxesFromCorners(*corners, normal) : PlaneAxesFromNormal(normal);
}

ug_DatumPlane& CreateFixedDatumPlane(OmSegment& segment, const Vec3& origin, const Vec3& normal,
                                     const std::optional<PlaneCorners>& corners,
                                     uint32_t featureNumber) {
  const PlaneAxes axes = FixedPlaneAxes(normal, corners);
  ug_Matrix& matrix = FindOrCreateMatrix(segment, axes.x, axes.y);  // takes its tag first
  matrix.AddReference();

  ug_DatumPlane& plane =
      NewPlane(segment.FindOrDeclare(kFixedPlaneClass), Tagging::kTagged, origin, normal,
               corners ? *corners : DefaultCorners(origin, axes, segment.part.inch));
  plane.matrix = &matrix;
  plane.MakeFeature(featureNumber, segment.version);
  return plane;
}

ug_DatumPlane& CreateCsysPlane(OmSegment& segment, const Vec3& origin, ug_Matrix& matrix,
                               int index) {
  // A local copy, so the references into it stay valid while FindOrCreateMatrix adds matrices
  // below.
  const Matrix3x3 rows = matrix.Rows();
  // The three rows are taken in cyclic order, which keeps u, v and the normal right-handed. Index
  // 3 gives u = Z, v = X and normal = Y.
  const Vec3& u = rows.at(index - 1);
  const Vec3& v = rows.at(index % 3);
  const Vec3& normal = rows.at((index + 1) % 3);
  const double halfSize = segment.part.inch ? 2.116264181451394 : 53.753110208865394;
  const auto corner = [&](double a, double b) { return origin + halfSize * (a * u + b * v); };

  ug_DatumPlane& plane =
      NewPlane(segment.FindOrDeclare(kCsysPlaneClass), Tagging::kUntagged, origin, normal,
               {corner(-1, 1), corner(1, 1), corner(-1, -1), corner(1, -1)});
  plane.csysIndex = index;

  // The XY plane has the axes of the system itself and shares its matrix. Unlike in
  // CreateFixedDatumPlane, the plane is created before its matrix is looked up.
  ug_Matrix& planeMatrix = index == 1 ? matrix : FindOrCreateMatrix(segment, u, v);
  planeMatrix.AddReference();
  plane.matrix = &planeMatrix;
  return plane;
}

}  // namespace Tessra
