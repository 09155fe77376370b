// The bodies that the stand-in kernel can hold. Lengths are in metres.

#pragma once

#include <array>
#include <optional>
#include <vector>

#include "util/vector.h"

namespace Tessra {

struct ShapeFace {
  int surfaceClass = 4001;  // 4001 plane, 4002 cylinder, 4004 sphere
  Vec3 origin{};
  Vec3 axis = {0, 0, 1};  // a plane's normal
  Vec3 xDirection = {1, 0, 0};
  double radius = 0;
  std::array<double, 4> uvBox{};  // u and v least, then greatest
  std::vector<double> color;
};

struct ShapeEdge {
  int curveClass = 3001;  // 3001 line, 3002 circle
  Vec3 origin{};
  Vec3 axis = {0, 0, 1};  // a line's direction
  double radius = 0;      // a circle lies in the xy plane and starts in the x direction
  std::array<double, 2> interval{};
  std::optional<std::array<Vec3, 2>> ends;  // none for a ring
  std::vector<int> faces;                   // positions in the body, from 0
  std::vector<double> color;
};

// The kernel numbers the faces and then the edges of each body with the identifiers 101, 102, ...
struct Shape {
  int type = 5601;  // 5601 solid, 5602 sheet
  std::vector<ShapeFace> faces;
  std::vector<ShapeEdge> edges;
  std::vector<double> color;
};

// From the origin to `size`. The faces look towards -x, +x, -y, +y, -z and +z. Edges 0 to 3 run
// along x, 4 to 7 along y and 8 to 11 along z, and the first of each four starts at the origin.
Shape Box(const Vec3& size = {0.1, 0.05, 0.02});

// Stands on the origin, about z. Faces: the side, the bottom, the top. Edges: the bottom and the
// top circle, without vertices.
Shape Cylinder(double radius = 0.01, double height = 0.04);

// One face and no edges.
Shape Sphere(double radius = 0.01);

// A sheet of squares in a row along x, each with the one edge at its left: the first has one face.
Shape Strip(int squares = 1);

}  // namespace Tessra
