/*
 * Builds the geometry tables of simple test bodies from plain dimensions. The face positions
 * stored in each edge depend on the order in which the faces are pushed, so the two have to change
 * together.
 */
#include "support/shapes.h"

namespace Tessra {
namespace {

constexpr Vec3 kAxes[] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};

ShapeEdge Line(const Vec3& start, const Vec3& direction, double length, std::vector<int> faces) {
  return {.origin = start,
          .axis = direction,
          .interval = {0, length},
          .ends = {{start, start + direction * length}},
          .faces = std::move(faces)};
}

}  // namespace

Shape Box(const Vec3& size) {
  Shape box;
  for (int a = 0; a < 3; ++a) {
    const int b = (a + 1) % 3;
    const int c = (a + 2) % 3;
    // The v direction is the cross product of the normal and the x direction. With the normal
    // reversed it points along -c, so v runs from -size[c] to 0 here and from 0 to size[c] on the
    // opposite face.
    box.faces.push_back({4001, {}, -kAxes[a], kAxes[b], 0, {0, -size[c], size[b], 0}});
    box.faces.push_back(
        {4001, kAxes[a] * size[a], kAxes[a], kAxes[b], 0, {0, 0, size[b], size[c]}});
    for (int farC : {0, 1}) {
      for (int farB : {0, 1}) {
        const Vec3 start = kAxes[b] * (farB * size[b]) + kAxes[c] * (farC * size[c]);
        // Axis b has its near face at 2b and its far face at 2b + 1. For a = 0, farB = 1 and farC
        // = 0 the edge starts at y = size[1] and joins faces 3 and 4.
        box.edges.push_back(Line(start, kAxes[a], size[a], {2 * b + farB, 2 * c + farC}));
      }
    }
  }
  return box;
}

Shape Cylinder(double radius, double height) {
  const Vec3 top = {0, 0, height};
  const std::array<double, 4> disc = {-radius, -radius, radius, radius};
  return {.faces = {{.surfaceClass = 4002, .radius = radius, .uvBox = {0, 0, kTwoPi, height}},
                    {.axis = -kAxes[2], .uvBox = disc},
                    {.origin = top, .uvBox = disc}},
          .edges = {{3002, {}, kAxes[2], radius, {0, kTwoPi}, {}, {0, 1}},
                    {3002, top, kAxes[2], radius, {0, kTwoPi}, {}, {0, 2}}}};
}

Shape Sphere(double radius) { return {.faces = {{.surfaceClass = 4004, .radius = radius}}}; }

Shape Strip(int squares) {
  constexpr double kSide = 0.01;
  Shape strip{.type = 5602};
  for (int i = 0; i < squares; ++i) {
    const Vec3 corner = {i * kSide, 0, 0};
    strip.faces.push_back({.origin = corner, .uvBox = {0, 0, kSide, kSide}});
    // Edge i lies between squares i - 1 and i.
    strip.edges.push_back(
        Line(corner, kAxes[1], kSide, i == 0 ? std::vector{0} : std::vector{i, i - 1}));
  }
  return strip;
}

}  // namespace Tessra
