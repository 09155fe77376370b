// A mesh. Its data has a segment of its own; two records stand for it in the main segment, and
// the two sides point at each other through external references.

#pragma once

#include "om/entity.h"
#include "tvx/geometry.h"

namespace Tessra {

// What the two records of the main segment share.
class FacetedModelRecord : public ug_entity {
 public:
  OmSegment* facetSegment = nullptr;
  const ug_entity* dataReference = nullptr;  // to its counterpart in that segment
  const ug_entity* partner = nullptr;        // the other of the two
};

// Holds the mesh's box.
class ug_FacetModel final : public FacetedModelRecord {
 public:
  ug_FacetModel() { objectType = ObjectType::kFacetModelBox; }

  void Write(ug_part& part, OmSegment& segment, int ordinal) override;
};

// The displayable object, whose tag the caller gets.
class ug_FacetTopology final : public FacetedModelRecord {
 public:
  ug_FacetTopology();

  // Also hands its colour to the facet segment, which is written later.
  void Write(ug_part& part, OmSegment& segment, int ordinal) override;
  void SetTranslucency(uint16_t percent) override { translucency = percent; }

  std::optional<uint16_t> translucency;
};

// An empty mesh, in a new facet segment. From NX 1.
ug_FacetTopology& CreateFacetedModel(ug_part& part, const TVX_Facet_Parameters& parameters);

}  // namespace Tessra
