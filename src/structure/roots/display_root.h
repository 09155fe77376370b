// The part's display settings: faceting, backgrounds, shadows and rendering.

#pragma once

#include <array>
#include <optional>

#include "om/entity.h"

namespace Tessra {

class ug_DisplayRoot final : public ug_entity {
 public:
  // Written from NX 5.
  struct Background {
    bool flag = true;
    std::optional<std::array<Vec3, 2>> colors;  // without them, the default of the generation
  };

  void Write(ug_part& part, OmSegment& segment, int ordinal) override;

  // Both choose the second background for any `which` but 0.
  void SetBackgroundFlag(int which, bool flag) { backgrounds[which != 0].flag = flag; }
  void SetBackgroundColors(int which, const Vec3& first, const Vec3& second) {
    backgrounds[which != 0].colors = {first, second};
  }

  std::array<Background, 2> backgrounds;
};

}  // namespace Tessra
