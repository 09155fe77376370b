// The smart-model group that goes with every PMI annotation and dimension: a product definition
// that ties together the annotation, the geometry that it is about, and an attribute. Only the
// attribute has a tag, and to the caller that tag is the PMI object.

#pragma once

#include "om/entity.h"

namespace Tessra {

class ug_smsp_pd;

class SmartModelEntity : public ug_entity {
 protected:
  SmartModelEntity() { objectType = ObjectType::kSmartModel; }
};

// One for the part.
class ug_smsp_root final : public SmartModelEntity {
 public:
  void Write(ug_part& part, OmSegment& segment, int ordinal) override;
};

class ug_smsp_geom final : public SmartModelEntity {
 public:
  void Write(ug_part& part, OmSegment& segment, int ordinal) override;

  EntityList objects;
};

class ug_smsp_att_lw final : public SmartModelEntity {
 public:
  ug_smsp_att_lw();

  void Write(ug_part& part, OmSegment& segment, int ordinal) override;
  EntitySpan GetDisplayDependents() const override;
  ug_entity* FindAnnotationView() override;
  NameSpot GetNameSpot(int /*version*/) const override { return {{}, NamePlacement::kAtOrigin}; }

  ug_smsp_pd* productDefinition = nullptr;

 private:
  ug_entity* view_ = nullptr;  // in which its name is shown
};

class ug_smsp_pd final : public SmartModelEntity {
 public:
  void Write(ug_part& part, OmSegment& segment, int ordinal) override;

  ug_smsp_att_lw* attribute = nullptr;
  ug_smsp_geom* geometry = nullptr;
  ug_entity* annotation = nullptr;  // or dimension: the attribute's one member
};

// Comes before the annotation is built; the caller then fills in `annotation` and the geometry's
// objects. The first of a part also brings the root and the GD&T tables.
ug_smsp_pd& CreatePmiProductDefinition(OmSegment& segment);

}  // namespace Tessra
