// V15 and NX 1 keep in two generic classes what has a class of its own from NX 3 on.

#pragma once

#include <cstdint>

#include "om/entity.h"
#include "structure/display/layer_category.h"

namespace Tessra {

// A seed object is known by its place in the class: the layer category "ALL", the fonts, the
// colours and, in NX 1, fourteen lights. One that is added later is known by its `typeCode`: a
// layer category or, in a V15 assembly, the parts list and the four component sets.
class ug_RmEntity final : public ug_entity {
 public:
  // The parts list must stand at this index, with the component sets right after it.
  static constexpr int kPartsListIndex = 3;
  static constexpr uint16_t kPartsListType = 48;
  static constexpr uint16_t kPartsListSubtype = 1;
  static constexpr uint16_t kComponentSetType = 204;

  void Write(ug_part& part, OmSegment& segment, int ordinal) override;

  LayerCategoryData category;  // of a layer category
};

// The cutter display, then the grid (V15 only), the window borders and the display of the WCS.
class ug_RmDisplayEntity final : public ug_entity {
 public:
  void Write(ug_part& part, OmSegment& segment, int ordinal) override;
};

}  // namespace Tessra
