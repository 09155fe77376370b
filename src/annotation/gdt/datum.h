// Datums, and the reference frames through which feature control frames refer to them.

#pragma once

#include "annotation/gdt/tolerance_feature.h"

namespace Tessra {

class ug_TolDrf final : public ug_entity {
 public:
  ug_TolDrf() { objectType = ObjectType::kDatumReferenceFrame; }

  void Write(ug_part& part, OmSegment& segment, int ordinal) override;

  const ug_entity* datum = nullptr;
  // The transform of a plane or the axis of a cylinder; null for any other face.
  const ug_entity* geometry = nullptr;
};

class ug_TolDatum final : public ug_entity {
 public:
  ug_TolDatum() { objectType = ObjectType::kToleranceFeature; }

  void Write(ug_part& part, OmSegment& segment, int ordinal) override;

  const ug_entity* label = nullptr;
  ug_TolDrf* referenceFrame = nullptr;  // made for the first frame that refers to the datum
};

struct DatumLabels {
  std::string_view own;
  std::string_view next;  // the first free one after it
};

// Makes a new feature a datum.
void CreateDatumToleranceFeature(OmSegment& segment, ug_TolFeature& feature,
                                 const DatumLabels& labels);

// The one reference frame of a datum feature, which lies on the feature's first face.
ug_TolDrf& FindOrCreateDatumReferenceFrame(OmSegment& segment, const ug_TolFeature& datumFeature);

}  // namespace Tessra
