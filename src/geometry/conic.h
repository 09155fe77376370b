// Ellipses, parabolas and hyperbolas, which share one record layout.

#pragma once

#include "geometry/matrix.h"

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

  ConicGeometry geometry{};
  const ug_Matrix* matrix = nullptr;

 protected:
  // One end as the record holds it, with its place before the rotation.
  struct End {
    double parameter;
    double x;
    double y;
  };

  explicit Conic(uint16_t conicSubtype);

 private:
  virtual End EndAt(double value) const = 0;
  virtual std::array<double, 2> ShapeValues() const { return {geometry.a, geometry.b}; }
};

class ug_ellipse final : public Conic {
 public:
  ug_ellipse() : Conic(1) {}

 private:
  End EndAt(double angle) const override;
};

class ug_parabola final : public Conic {
 public:
  ug_parabola() : Conic(2) {}

 private:
  End EndAt(double y) const override;
  std::array<double, 2> ShapeValues() const override { return {4 * geometry.a, 1.0}; }
};

class ug_hyperbola final : public Conic {
 public:
  ug_hyperbola() : Conic(3) {}

 private:
  End EndAt(double y) const override;
};

Conic& CreateEllipse(OmSegment& segment, const ConicGeometry& geometry, ug_Matrix& matrix);
Conic& CreateParabola(OmSegment& segment, const ConicGeometry& geometry, ug_Matrix& matrix);
Conic& CreateHyperbola(OmSegment& segment, const ConicGeometry& geometry, ug_Matrix& matrix);

}  // namespace Tessra
