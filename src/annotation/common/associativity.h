// Associativities tie an annotation to its leaders, and a leader or a dimension to the model. An
// association lists those of one annotation. All are untagged.

#pragma once

#include "annotation/pmi/associativity_records.h"

namespace Tessra {

class ug_Matrix;
class ug_SolidEdge;

class ug_AnnotAssociation final : public ug_entity {
 public:
  void Write(ug_part& part, OmSegment& segment, int ordinal) override;

  EntityList associativities;
};

// An associativity that only names another object.
class LinkAssociativity : public ug_entity {
 public:
  void Write(ug_part& part, OmSegment& segment, int ordinal) override;

  const ug_entity* target = nullptr;
};

class ug_AnnotationPoint final : public LinkAssociativity {};           // an annotation origin
class ug_AnnotLeaderAssociativity final : public LinkAssociativity {};  // a leader reference

// Ties a leader to the annotation or the tolerance instance that owns it.
class ug_LeaderRef final : public ug_entity {
 public:
  void Write(ug_part& part, OmSegment& segment, int ordinal) override;

  const ug_entity* leader = nullptr;
  const ug_entity* owner = nullptr;
};

ug_AnnotAssociation& CreateAnnotationAssociation(OmSegment& segment);
ug_entity& CreateAnnotationPoint(OmSegment& segment, const ug_entity& origin);
ug_LeaderRef& CreateLeaderRef(OmSegment& segment, const ug_entity& leader, const ug_entity& owner);
ug_entity& CreateLeaderAssociativity(OmSegment& segment, const ug_LeaderRef& reference);
ug_entity& CreateScreenPositionAssociativity(OmSegment& segment, const Vec3& position);

// The type is 1 for a point on an object and 2 for the centre of a circle.
ug_annot_point_associativity& CreatePointAssociativity(OmSegment& segment, const ug_entity& point,
                                                       uint16_t type);

// Extracts an arc from a circular edge and refers to that. From NX 8.
ug_entity& CreateCurveAssociativity(OmSegment& segment, const ug_SolidEdge& edge,
                                    ug_Matrix& matrix);

// Says which of a dimension's objects an associativity stands for, from 1. Adds the optional
// attribute to the segment.
ug_annot_point_associativity::Index MakeAssociativityIndex(OmSegment& segment, uint16_t value);

}  // namespace Tessra
