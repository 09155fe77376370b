// Ellipses, parabolas and hyperbolas, which share one record layout.

#pragma once

#include "geometry/matrix.h"
#include "tvx/geometry.h"

namespace Tessra {

// In the coordinates of the conic's matrix.
struct ConicGeometry {
  Vec3 center;  // a parabola's vertex
  double a;     // the semi-axis along x; a parabola's focal length
  double b;     // the semi-axis along y; a parabola has none
  // An ellipse's ends are angles, the others' are distances from the axis.
  double start;
  double end;
  double rotation;  // about the centre
};

class Conic : public ug_entity {
 public:
  void Write(ug_part& part, OmSegment& segment, int ordinal) final;
  // Beside the centre, in the plane of the part's first matrix, which is always the XY plane.
  NameSpot GetNameSpot(int /*version*/) const final {
    return {{geometry.center[0], geometry.center[1], 0}};
  }

  ConicGeometry geometry{};
  const ug_Matrix* matrix = nullptr;

 protected:
  explicit Conic(uint16_t conicSubtype);
};

class ug_ellipse final : public Conic {
 public:
  ug_ellipse() : Conic(1) {}
};

class ug_parabola final : public Conic {
 public:
  ug_parabola() : Conic(2) {}
};

class ug_hyperbola final : public Conic {
 public:
  ug_hyperbola() : Conic(3) {}
};

// The doubles of a conic's record: the parameters of its ends, the z of its centre, the x and y of
// each end, the x and y of its centre, two values of its shape, and the sine and cosine of its
// rotation.
using ConicRecordValues = std::array<double, 13>;
ConicRecordValues RecordValuesOf(TVX_CONIC_KIND kind, const ConicGeometry& geometry);

Conic& CreateEllipse(OmSegment& segment, const ConicGeometry& geometry, ug_Matrix& matrix);
Conic& CreateParabola(OmSegment& segment, const ConicGeometry& geometry, ug_Matrix& matrix);
Conic& CreateHyperbola(OmSegment& segment, const ConicGeometry& geometry, ug_Matrix& matrix);

}  // namespace Tessra
