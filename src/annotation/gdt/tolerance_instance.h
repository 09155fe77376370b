// Tolerance instances: each shows a tolerance feature once, in one view.

#pragma once

#include "annotation/gdt/tolerance_feature.h"

namespace Tessra {

class RecordWriter;
class ug_Matrix;
class ug_ViewBase;

class ug_TolInstance final : public ug_entity {
 public:
  ug_TolInstance() { objectType = ObjectType::kToleranceInstance; }

  void Write(ug_part& part, OmSegment& segment, int ordinal) override;

  // What shows the feature: a symbol or a dimension, or else a frame with what ties it to its
  // leader.
  const ug_entity* display = nullptr;
  const ug_entity* fcf = nullptr;
  const ug_entity* association = nullptr;

  const ug_TolFeature* feature = nullptr;
  const ug_entity* matrix = nullptr;
  const ug_entity* view = nullptr;
  const ug_entity* origin = nullptr;
  const ug_entity* symbolData = nullptr;
  const ug_entity* firstTextData = nullptr;
  const ug_entity* secondTextData = nullptr;  // a datum has none

 private:
  void WriteDatumFields(RecordWriter& out) const;
  void WriteCalloutFields(RecordWriter& out) const;
};

// A tagged instance, for a feature that has its kind. The caller sets what it shows.
ug_TolInstance& CreateToleranceInstance(OmSegment& segment, ug_TolFeature& feature,
                                        ug_Matrix& matrix, ug_ViewBase& view, const Vec3& origin);

}  // namespace Tessra
