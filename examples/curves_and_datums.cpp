// Curves in a plane of their own, and the datums and the coordinate system that go with them.

#include <cstdio>
#include <cstdlib>
#include <numbers>
#include <string>

#include <tvx/tvx.h>

using namespace Tessra;

static void Check(TVX_ERROR error) {
  if (error == TVX_NO_ERROR) return;
  std::fprintf(stderr, "error %d\n", static_cast<int>(error));
  std::exit(EXIT_FAILURE);
}

int main(int argc, char** argv) {
  constexpr double kPi = std::numbers::pi;
  std::string path = std::string(argc > 1 ? argv[1] : ".") + "/curves_and_datums.prt";
  unsigned int part = 0, tag = 0;
  Check(TVX_CreateFile(path.data(), TVX_VERSION_NX2412, TVX_MILLIMETERS, part, true));

  // Points, lines and B-splines need no plane.
  Check(TVX_CreatePoint({0, 0, 50}, &tag));
  Check(TVX_CreateLine({{0, 0, 0}, {0, 0, 50}}, &tag));
  double knots[] = {0, 0, 0, 1, 1, 1};
  double poles[] = {0, 0, 50, 1, 25, 0, 80, 1, 50, 0, 50, 1};  // x, y, z and weight
  Check(TVX_CreateBCurve(3, 3, knots, poles, &tag));

  // Arcs and conics lie in the XY plane of a matrix.
  unsigned int tilted = 0;
  Check(TVX_CreateMatrix({.xAxis = {1, 0, 0}, .yAxis = {0, 1, 1}}, &tilted));
  Check(TVX_CreateArc(
      {.center = {0, 0, 0}, .radius = 20, .startAngle = 0, .endAngle = kPi, .matrixTag = tilted},
      &tag));
  Check(TVX_CreateEllipse({.center = {0, 0, 0},
                           .semiMajor = 60,
                           .semiMinor = 30,
                           .startAngle = 0,
                           .endAngle = 2 * kPi,
                           .rotation = kPi / 6,
                           .matrixTag = tilted},
                          &tag));

  Check(TVX_CreateFixedDatumAxis(TVX_AXIS_Z, &tag));
  Check(TVX_CreateFixedDatumPlane({.point = {0, 0, 50}, .normal = {0, 0, 1}}, &tag));

  // Work in a coordinate system on the tilted plane, and put a point at (10, 10, 0) of it.
  double origin[] = {100, 0, 0};
  unsigned int csys = 0;
  Check(TVX_CSYS_CreateCSys(origin, tilted, &csys));
  Check(TVX_CSYS_SetWCS(csys));
  double local[] = {10, 10, 0};
  double absolute[3];
  Check(TVX_CSYS_MapPoint(TVX_WORK_COORDINATES, local, TVX_ABSOLUTE_COORDINATES, absolute));
  Check(TVX_CreatePoint({absolute[0], absolute[1], absolute[2]}, &tag));

  Check(TVX_CloseFile(part));
}
