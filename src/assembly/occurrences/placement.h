// Where a component lies in its assembly.

#pragma once

#include <array>

#include "util/vector.h"

namespace Tessra {

class RecordWriter;

struct Placement {
  // Where something that lies at `inner` in the placed part lies in the assembly.
  Placement Apply(const Placement& inner) const;
  // As a 4 x 4 matrix, row by row: the axes and the origin are its columns.
  void WriteTransform(RecordWriter& out) const;

  Vec3 origin{};
  std::array<Vec3, 3> axes = {{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}};  // X, Y and Z
};

}  // namespace Tessra
