/*
 * Answers questions about a face or an edge by going back to the kernel's body. A query first
 * finds the present tag by matching identifiers, then asks for the geometry behind it, and finally
 * scales lengths to the part's unit or maps parameters onto the entity's own range. Optional
 * entries are tested for null before use. The kernelBody of the partition has to be a live tag
 * whenever a query runs.
 */
#include "geometry/solids/kernel_queries.h"

#include "geometry/solids/kernel_access.h"
#include "geometry/solids/solid_body.h"

namespace Tessra {
namespace {

// The caller may have changed the body since the import, so no kernel tag of a member is kept.
std::optional<int> FindInKernel(const PS_COMPONENT& kernel, const SolidSubBody& member) {
  // Faces and edges are searched in separate lists, so an edge cannot match a face that has the
  // same identifier. The search asks for one identifier at a time, so its cost grows with the size
  // of the body.
  const bool isFace = member.kindCode == KindCode::kSolidFace;
  const KernelArray<int> candidates(kernel, isFace ? kernel.AskBodyFaces : kernel.AskBodyEdges,
                                    member.partition().kernelBody);
  for (int candidate : candidates) {
    if (IdentifierOf(kernel, candidate) == member.identifier) return candidate;
  }
  return std::nullopt;
}

std::optional<EdgeCurve> FindCurve(const PS_COMPONENT& kernel, const ug_SolidEdge& edge) {
  const std::optional<int> tag = FindInKernel(kernel, edge);
  if (!tag) return std::nullopt;
  // The interval is requested because callers either return it or divide by its length.
  const EdgeCurve found = AskEdgeCurve(kernel, *tag, true);
  return found.result == 0 ? std::optional(found) : std::nullopt;
}

// A range of zero length gives 0 instead of a division by zero. In the range 2 to 6 the value 3
// gives 0.25; values outside the range are not clamped.
double Fraction(double value, double low, double high) {
  return high != low ? (value - low) / (high - low) : 0;
}

}  // namespace

EdgeCircle AskEdgeCircle(const ug_part& part, const ug_SolidEdge& edge) {
  const PS_COMPONENT kernel = RegisteredKernel();
  if (kernel.AskCircle == nullptr) return {};
  const std::optional<EdgeCurve> found = FindCurve(kernel, edge);
  if (!found) return {};

  Vec3 center{};
  Vec3 axis{};
  Vec3 xDirection{};
  double radius = 0;
  kernel.AskCircle(found->curve, center.data(), axis.data(), xDirection.data(), &radius);
  const double scale = UnitsPerMeter(part);
  // Only the lengths are scaled: a radius of 0.01 m becomes 10 in a millimetre part, while the
  // interval stays in the curve's own parameter.
  return {center * scale, radius * scale, found->interval[0], found->interval[1]};
}

std::array<Vec3, 2> AskEdgeEndPoints(const ug_part& part, const ug_SolidEdge& edge) {
  const PS_COMPONENT kernel = RegisteredKernel();
  if (kernel.AskVertexPoint == nullptr || kernel.AskPointCoordinates == nullptr) return {};
  const std::optional<int> tag = FindInKernel(kernel, edge);
  if (!tag) return {};

  const auto positionOf = [&](int vertex) {
    int point = 0;
    Vec3 meters{};
    // A vertex of 0, which is what the array below holds if the kernel writes nothing, leaves the
    // position at the origin.
    if (vertex != 0 && kernel.AskVertexPoint(vertex, &point) == 0) {
      kernel.AskPointCoordinates(point, &meters[0], &meters[1], &meters[2]);
    }
    return meters * UnitsPerMeter(part);
  };
  int vertices[2] = {};
  kernel.AskEdgeVertices(*tag, vertices);
  return {positionOf(vertices[0]), positionOf(vertices[1])};
}

double AskEdgeParameterAtPoint(const ug_SolidEdge& edge, const Vec3& meters) {
  const PS_COMPONENT kernel = RegisteredKernel();
  if (kernel.ParameteriseCurve == nullptr) return 0;
  const std::optional<EdgeCurve> found = FindCurve(kernel, edge);
  double t = 0;
  if (!found || kernel.ParameteriseCurve(found->curve, meters.data(), &t) != 0) return 0;
  return Fraction(t, found->interval[0], found->interval[1]);
}

std::array<double, 2> AskFaceParametersAtPoint(const ug_SolidFace& face, const Vec3& meters) {
  const PS_COMPONENT kernel = RegisteredKernel();
  if (kernel.AskFaceUvBox == nullptr || kernel.ParameteriseSurface == nullptr) return {};
  const std::optional<int> tag = FindInKernel(kernel, face);
  if (!tag) return {};

  const auto [result, surface] = AskFaceSurface(kernel, *tag);
  double uMin = 0, vMin = 0, uMax = 0, vMax = 0, u = 0, v = 0;
  // The order matters: the surface is used only after its own query succeeded, and u and v only
  // after both later calls did.
  if (result != 0 || kernel.AskFaceUvBox(*tag, &uMin, &vMin, &uMax, &vMax) != 0 ||
      kernel.ParameteriseSurface(surface, meters.data(), &u, &v) != 0) {
    return {};
  }
  return {Fraction(u, uMin, uMax), Fraction(v, vMin, vMax)};
}

std::optional<SurfacePlacement> AskFacePlacement(const ug_part& part, const ug_SolidFace& face) {
  constexpr int kPlaneClass = 4001;
  constexpr int kCylinderClass = 4002;

  const std::optional<int> kernelFace = AskPsFace(face);
  if (!kernelFace) return std::nullopt;
  const PS_COMPONENT kernel = RegisteredKernel();
  const auto [result, surface] = AskFaceSurface(kernel, *kernelFace);
  if (result != 0 || surface == 0) return std::nullopt;
  int surfaceClass = 0;
  kernel.AskEntityClass(surface, &surfaceClass);

  Vec3 origin{}, axis{}, x{};
  double radius = 0;
  bool known = false;
  if (surfaceClass == kPlaneClass && kernel.AskPlane != nullptr) {
    known = kernel.AskPlane(surface, origin.data(), axis.data(), x.data()) == 0;
  } else if (surfaceClass == kCylinderClass && kernel.AskCylinder != nullptr) {
    known = kernel.AskCylinder(surface, origin.data(), axis.data(), x.data(), &radius) == 0;
  }
  if (!known) return std::nullopt;
  // The origin is a position and is scaled, whereas the two directions keep their length.
  return SurfacePlacement{surfaceClass == kPlaneClass, origin * UnitsPerMeter(part), axis, x};
}

std::optional<int> AskPsFace(const ug_SolidFace& face) {
  return FindInKernel(RegisteredKernel(), face);
}

}  // namespace Tessra
