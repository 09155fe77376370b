// The geometry of faces and edges that annotations need, which only the kernel has. What the kernel
// cannot tell, for lack of an optional entry or for any other reason, comes back as zeros.

#pragma once

#include <array>
#include <optional>

#include "util/vector.h"

namespace Tessra {

class ug_part;
class ug_SolidEdge;
class ug_SolidFace;

// In the part's units.
struct EdgeCircle {
  Vec3 center{};
  double radius = 0;
  double t0 = 0;  // the edge's parameter interval
  double t1 = 0;
};
EdgeCircle AskEdgeCircle(const ug_part& part, const ug_SolidEdge& edge);

// The start and the end, in the part's units.
std::array<Vec3, 2> AskEdgeEndPoints(const ug_part& part, const ug_SolidEdge& edge);

// Both take a position in metres, and give parameters that run from 0 to 1 over the edge, or as
// (u, v) over the face.
double AskEdgeParameterAtPoint(const ug_SolidEdge& edge, const Vec3& meters);
std::array<double, 2> AskFaceParametersAtPoint(const ug_SolidFace& face, const Vec3& meters);

// Where the plane or the cylinder of a face lies.
struct SurfacePlacement {
  bool isPlane = false;
  Vec3 origin{};  // in the part's units
  Vec3 axis{};    // a plane's normal
  Vec3 xDirection{};
};
// None for any other surface, and when the kernel cannot tell.
std::optional<SurfacePlacement> AskFacePlacement(const ug_part& part, const ug_SolidFace& face);

// The kernel's tag of the face; none when its body no longer has it.
std::optional<int> AskPsFace(const ug_SolidFace& face);

}  // namespace Tessra
