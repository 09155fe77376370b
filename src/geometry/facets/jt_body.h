// The record that stands for a block of JT data. The data itself goes into the part's JT stream.

#pragma once

#include <vector>

#include "om/entity.h"

namespace Tessra {

class ug_SolidBody;

class ug_FacetJTBody final : public ug_entity {
 public:
  ug_FacetJTBody();

  void Write(ug_part& part, OmSegment& segment, int ordinal) override;
  void SetTranslucency(uint16_t percent) override { translucency = percent; }
  void MarkColorExplicit() override { SetAllShapeColors(); }

  // Each replaces the shape colours of either kind. A single one also colours the body.
  void SetShapeColorIndices(std::vector<uint32_t> indexes);
  void SetShapeColors(std::vector<Vec3> rgb);
  // Gives every shape the colour of the body.
  void SetAllShapeColors();

  uint16_t translucency = 0;
  ug_SolidBody* solid = nullptr;  // whose faces the data shows; null for none

 private:
  // At most one of the two is filled before the save.
  std::vector<uint32_t> shapeIndexes_;
  std::vector<Vec3> shapeRgb_;
};

// From NX 5. `solid` is null or has no JT body yet.
ug_FacetJTBody& CreateJtBody(OmSegment& main, ug_SolidBody* solid, std::vector<uint8_t> data);

}  // namespace Tessra
