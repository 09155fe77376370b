// ug_OccPartOccurance: one node of an assembly's tree. The root stands for the part itself.

#pragma once

#include <string>
#include <vector>

#include "assembly/occurrences/placement.h"
#include "om/entity.h"

namespace Tessra {

class ug_OccInstance;

class ug_OccPartOccurance final : public ug_entity {
 public:
  ug_OccPartOccurance() { objectType = typeCode = ObjectType::kOccurrence; }

  void MarkColorExplicit() override { colorOverridden = true; }
  void SetTranslucency(uint16_t percent) override {
    translucency = static_cast<int16_t>(percent);
    translucencyOverridden = true;
  }

  // All the occurrences below this one, each before its children. A display setting of an
  // occurrence applies to them as well.
  std::vector<ug_OccPartOccurance*> Descendants() const;

  std::vector<ug_OccPartOccurance*> children;  // in the order of creation
  ug_OccInstance* instance = nullptr;          // only for a direct component of this part

  // Set on this occurrence, or on one above it.
  bool colorOverridden = false;
  bool layerOverridden = false;
  bool translucencyOverridden = false;
  int16_t translucency = 0;
};

}  // namespace Tessra
