// Subfeatures: the entries by which NX keeps track of what GD&T and PMI objects consist of and
// refer to.

#pragma once

#include "om/entity.h"

namespace Tessra {

class Subfeature : public ug_entity {
 public:
  void Write(ug_part& part, OmSegment& segment, int ordinal) override;

  const ug_entity* member = nullptr;
};

// For a tolerance, a frame, a datum or a PMI attribute object.
class ug_TolFeatSubfeat final : public Subfeature {};

// For a face, an edge or another object of the model.
class ug_TolFeatSubfeatName final : public Subfeature {};

void CreateSubfeatureTolerance(OmSegment& segment, const ug_entity* member);

// An object has one name at most.
void FindOrCreateSubfeatureName(OmSegment& segment, const ug_entity* member);

}  // namespace Tessra
