/*
 * Combines nested placements and writes one out as a matrix.
 */
#include "assembly/occurrences/placement.h"

#include "om/record_writer.h"

namespace Tessra {

Placement Placement::Apply(const Placement& inner) const {
  // Turns without shifting: the axes are directions, so only the inner origin gets this origin
  // added.
  const auto turn = [&](const Vec3& v) { return v[0] * axes[0] + v[1] * axes[1] + v[2] * axes[2]; };
  return {turn(inner.origin) + origin,
          {turn(inner.axes[0]), turn(inner.axes[1]), turn(inner.axes[2])}};
}

void Placement::WriteTransform(RecordWriter& out) const {
  for (size_t i = 0; i < 3; ++i) out.F64(axes[0][i], axes[1][i], axes[2][i], origin[i]);
  out.F64(0, 0, 0, 1);
}

}  // namespace Tessra
