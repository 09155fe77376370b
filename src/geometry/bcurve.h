// B-spline curves.

#pragma once

#include "om/entity.h"

namespace Tessra {

class ug_BCurve final : public ug_entity {
 public:
  // Pole i starts at index 4 * i of the flat array.
  static constexpr size_t kValuesPerPole = 4;

  ug_BCurve() { objectType = typeCode = ObjectType::kBCurve; }

  void Write(ug_part& part, OmSegment& segment, int ordinal) override;
  NameSpot GetNameSpot(int /*version*/) const override;

  int order = 0;
  // Reaches the record as the integer 7 when set, else 4.
  bool formFlag = false;
  std::vector<double> knots;
  // The pole count is derived from the size, which must be a multiple of kValuesPerPole.
  std::vector<double> poles;
};

ug_BCurve& CreateBCurve(OmSegment& segment, int order, std::span<const double> knots,
                        std::span<const double> poles, bool formFlag);

}  // namespace Tessra
