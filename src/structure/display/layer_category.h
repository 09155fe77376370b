// Layer categories: named sets of layers. The first of a part is "ALL"; the caller adds the others.

#pragma once

#include <string>

#include "om/entity.h"
#include "structure/display/layers.h"

namespace Tessra {

class RecordWriter;

struct LayerCategoryData {
  std::string name;
  std::string description;  // empty for none
  LayerMask layers;
};

// The area list, the areas and the type descriptor of a caller's category.
void WriteLayerCategory(RecordWriter& out, const LayerCategoryData& category);

// From NX 3; before that a category is an RM_entity.
class ug_LayerCategory final : public ug_entity {
 public:
  ug_LayerCategory() { objectType = ObjectType::kLayerCategory; }

  void Write(ug_part& part, OmSegment& segment, int ordinal) override;

  LayerCategoryData data;
};

ug_entity& CreateLayerCategory(OmSegment& segment, LayerCategoryData data);

}  // namespace Tessra
