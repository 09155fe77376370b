// The solid faces that a tolerance feature stands on.

#pragma once

#include "om/entity.h"

namespace Tessra {

class ug_FaceSet final : public ug_entity {
 public:
  ug_FaceSet() { objectType = ObjectType::kFaceSet; }

  void Write(ug_part& part, OmSegment& segment, int ordinal) override;

  EntityList faces;
  EntityList secondFaces;  // those that a directed dimension measures to
};

// An empty, untagged set. NX 5 to NX 12.
ug_FaceSet& CreateFaceSet(OmSegment& segment);

}  // namespace Tessra
