// How a PMI dimension is tied to the edges that it measures, from NX 8. An index says which of its
// two edges that is, from 1.

#pragma once

#include "annotation/pmi/associativity_records.h"

namespace Tessra {

class ug_SolidEdge;

class ug_annotLineWithParmAssociativity final : public ug_entity {
 public:
  void Write(ug_part& part, OmSegment& segment, int ordinal) override;

  ug_annot_point_associativity::Index index{};
  const ug_entity* curve = nullptr;  // a line extracted from the edge
  double parameter = 0;
};

// For an angular dimension.
ug_entity& CreateLineWithParmAssociativity(OmSegment& segment, const ug_SolidEdge& edge,
                                           uint16_t index, double parameter);

// For a parallel dimension: to a point of a straight edge, or to the centre of a circular one.
ug_entity& CreateDraftPointAssociativity(OmSegment& segment, const Vec3& point,
                                         const ug_SolidEdge& edge, uint16_t index);

}  // namespace Tessra
