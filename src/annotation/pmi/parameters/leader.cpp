/*
 * Checks and stores what a caller says about one leader. The mode given at construction decides
 * which type changes and which extra points apply, and the part's version narrows that further.
 * Input that is tested is tested before anything is written, so a refusal leaves the earlier
 * values in place.
 */
#include "annotation/pmi/parameters/leader.h"

#include "part/part.h"

namespace Tessra {

IAnnoationLeader::IAnnoationLeader(ug_part& part, int leaderMode)
    : stubLength(part.inch ? 0.25 : 5.0), part_(part), mode_(leaderMode) {
  if (mode_ == TVX_LEADER_DATUM_ON_EXTENSION) type = TVX_FILLED_DATUM_TRIANGLE;
  if (mode_ == TVX_LEADER_DATUM_ON_PLAIN) type = TVX_DOT;
}

// It is the present type that decides, not the new one.
bool IAnnoationLeader::TakesAnotherType() const {
  // A leader in this mode starts as a filled datum triangle, so its first change is taken. If that
  // change is to a dot, the present type is no longer a datum triangle and later changes are
  // ignored.
  if (mode_ == TVX_LEADER_DATUM_ON_EXTENSION) {
    return type == TVX_DATUM_TRIANGLE || type == TVX_FILLED_DATUM_TRIANGLE;
  }
  const bool isArrow = type >= TVX_CLOSED_ARROW && type <= TVX_FILLED_ARROW;
  return type == TVX_DOT || type == TVX_FILLED_DOT || (isArrow && part_.version >= kNx8);
}

TVX_ERROR IAnnoationLeader::SetLeaderType(int newType) {
  if (mode_ == TVX_LEADER_DATUM_ON_EXTENSION || mode_ == TVX_LEADER_DATUM_ON_PLAIN) {
    // A change that is not taken is dropped silently: the caller still gets TVX_NO_ERROR.
    if (TakesAnotherType()) type = newType;
  } else {
    const bool isHalf = newType >= TVX_HALF_ARROW_1 && newType <= TVX_FILLED_HALF_ARROW_2;
    // In an NX 5 part a half arrow is replaced by a closed arrow.
    type = isHalf && part_.version == kNx5 ? TVX_CLOSED_ARROW : newType;
  }
  return TVX_NO_ERROR;
}

TVX_ERROR IAnnoationLeader::AttachToObject(unsigned int tag, const double* parameters) {
  ug_entity* object = part_.FindEntityByTag(tag);
  if (object == nullptr) return TVX_INVALID_OBJECT;
  const bool isFace = object->kindCode == KindCode::kSolidFace;
  if (!isFace && object->kindCode != KindCode::kSolidEdge) return TVX_NOT_SUPPORTED;

  // A face takes two parameters and an edge one, so the second number is read for a face alone.
  if (!IsFinite(NumbersAt(parameters, isFace ? 2 : 1))) return TVX_INVALID_DATA;
  attachedObject = object;
  if (parameters != nullptr) {
    hasAttachParameters = true;
    attachParameter1 = parameters[0];
    if (isFace) attachParameter2 = parameters[1];
  }
  return TVX_NO_ERROR;
}

TVX_ERROR IAnnoationLeader::SetVertices(int count, const double (*points)[3]) {
  if (count < 1 || points == nullptr || !IsFinite(PointsAt(points, count))) return TVX_INVALID_DATA;
  return part_.Query([&] {
    vertices.resize(count);
    for (int i = 0; i < count; ++i) vertices[i] = ToVec3(points[i]);
    return TVX_NO_ERROR;
  });
}

TVX_ERROR IAnnoationLeader::SetThirdPoint(const double* point) {
  return mode_ == TVX_LEADER_DATUM_ON_PLAIN ? StorePoint(thirdPoint, point) : TVX_NOT_APPLICABLE;
}

TVX_ERROR IAnnoationLeader::SetFourthPoint(const double* point) {
  return mode_ == TVX_LEADER_DATUM_ON_PLAIN ? StorePoint(fourthPoint, point) : TVX_NOT_APPLICABLE;
}

TVX_ERROR IAnnoationLeader::SetSecondIntegerOption(int value) {
  if (part_.version < kNx10) return TVX_NOT_IN_VERSION;
  return StoreIf(mode_ != TVX_LEADER_DATUM_ON_PLAIN, TVX_NOT_APPLICABLE, secondIntegerOption,
                 value);
}

}  // namespace Tessra
