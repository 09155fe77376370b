// Builds plain leaders, from NX 8. The order in which their parts are made fixes their tags.

#pragma once

#include <span>

#include "annotation/common/leaders/leader_target.h"
#include "annotation/common/leaders/plain_leader.h"

namespace Tessra {

class ug_AnnotAssociation;
class ug_Matrix;

struct LeaderRecord {
  LeaderStyle style;
  Vec3 start;  // where the stub leaves the annotation, before the gap
  std::span<const Vec3> vertices;
  LeaderTarget end;
};

// Where the leader's origin lies: its start moved by the stub's gap along the matrix's X axis.
Vec3 LeaderOrigin(const LeaderStyle& style, const Vec3& start, const ug_Matrix& matrix);

// The owner is a PMI annotation or a tolerance instance; the leader of the latter is attached.
ug_LeaderPlain& CreateLeader(OmSegment& segment, const LeaderRecord& record, ug_Matrix& matrix,
                             const ug_entity& owner);

// Gives the first leader of a datum on a plain leader its triangle. From NX 10.
void CreateDatumLeaderComponent(OmSegment& segment, ug_LeaderPlain& leader, const Vec3& point);

// Enters a leader in its owner's association.
void AssociateLeader(OmSegment& segment, ug_AnnotAssociation& association, const ug_entity& leader,
                     const ug_entity& owner);

}  // namespace Tessra
