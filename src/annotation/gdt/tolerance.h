// The limits of a size, of a fit or of a directed dimension.

#pragma once

#include <optional>
#include <string>

#include "annotation/gdt/tolerance_cache.h"
#include "annotation/gdt/tolerance_feature.h"

namespace Tessra {

class ug_TolFeatTolerance final : public ug_entity {
 public:
  enum class Form { kSize, kLimitsAndFits, kLinear, kAngular };

  struct Fit {
    std::optional<std::string> designation;
    uint16_t number = 0;
    uint16_t lastNumber = 0;
  };

  ug_TolFeatTolerance() { objectType = ObjectType::kSmartModel; }

  void Write(ug_part& part, OmSegment& segment, int ordinal) override;

  Form form = Form::kSize;
  TVX_GDT_SizeTolerance values{};
  ToleranceCache upper;
  std::optional<ToleranceCache> lower;  // of a two-sided type
  Fit fit;
};

// Each gives a new feature its kind and its tolerance.
void CreateGdtSizeTolerance(OmSegment& segment, ug_TolFeature& feature,
                            const TVX_GDT_SizeTolerance& size);
void CreateGdtLimitsAndFitsTolerance(OmSegment& segment, ug_TolFeature& feature,
                                     const TVX_GDT_LimitsAndFitsTolerance& fit);
// For a dimension that has passed its check.
void CreateGdtDirectedDimension(OmSegment& segment, ug_TolFeature& feature,
                                const TVX_GDT_DirectedDimension& dimension);

TVX_ERROR CheckDirectedDimension(const ug_part& part, const TVX_GDT_DirectedDimension& dimension);

// Whether the type has a lower limit, which only then is written.
bool IsTwoSided(const TVX_GDT_SizeTolerance& values);

}  // namespace Tessra
