// Tolerance features: the named sets of faces on which all GD&T objects stand. A feature is made
// first, and the builder of a datum, a frame or a tolerance then gives it its kind.

#pragma once

#include <string>

#include "om/entity.h"
#include "tvx/basics.h"
#include "tvx/gdt.h"

namespace Tessra {

class ug_FaceSet;
class ug_TolDatum;
class ug_TolFCF;
class ug_TolFeatTolerance;

enum class ToleranceFeatureKind {
  kNone = 0,
  kDatum = 3,
  kFrame = 5,
  kSize = 6,
  kDirectedDimension = 9,
  kLimitsAndFits = 14,
};

class ug_TolFeature final : public ug_entity {
 public:
  ug_TolFeature() { objectType = ObjectType::kToleranceFeature; }

  void Write(ug_part& part, OmSegment& segment, int ordinal) override;

  ToleranceFeatureKind kind = ToleranceFeatureKind::kNone;
  std::string featureName;
  std::string secondText;
  int firstNumber = 0;
  int secondNumber = 0;
  ug_FaceSet* faceSet = nullptr;
  const ug_entity* firstScalar = nullptr;
  const ug_entity* secondScalar = nullptr;

  // The one of these that belongs to the kind is set.
  ug_TolDatum* datum = nullptr;
  ug_TolFCF* fcf = nullptr;
  ug_TolFeatTolerance* tolerance = nullptr;

  EntityList instances;  // that show it
};

TVX_ERROR CheckFeatureParms(OmSegment& segment, const TVX_GDT_FeatureParms& parms);

// For parameters that have passed their check.
ug_TolFeature& CreateToleranceFeature(OmSegment& segment, const TVX_GDT_FeatureParms& parms);

}  // namespace Tessra
