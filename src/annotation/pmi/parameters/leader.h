// The caller's description of one leader of a PMI annotation.

#pragma once

#include <vector>

#include "annotation/pmi/parameters/setters.h"

namespace Tessra {

// The fields are public because the building of the annotation reads them directly, as Commit does
// with attachedObject. Writing to them from elsewhere skips the checks in the setters.
class IAnnoationLeader final : public TVX_AnnotationLeader {
 public:
  IAnnoationLeader(ug_part& part, int leaderMode);

  TVX_ERROR SetLeaderType(int newType) override;
  TVX_ERROR SetStubDirection(int direction) override { return Store(stubDirection, direction); }
  TVX_ERROR SetStubLength(double length) override { return Store(stubLength, length); }
  TVX_ERROR SetStartPoint(const double* point) override { return StorePoint(startPoint, point); }
  TVX_ERROR SetEndPoint(const double* point) override { return StorePoint(endPoint, point); }
  TVX_ERROR AttachToObject(unsigned int tag, const double* parameters) override;
  TVX_ERROR SetVertices(int count, const double (*points)[3]) override;
  TVX_ERROR SetThirdPoint(const double* point) override;
  TVX_ERROR SetFourthPoint(const double* point) override;
  TVX_ERROR SetSecondIntegerOption(int value) override;

  int type = TVX_FILLED_ARROW;
  int stubDirection = TVX_STUB_LEFT;
  // Set by the constructor, 0.25 in an inch part and 5.0 otherwise.
  double stubLength;
  int secondIntegerOption = 3;

  Vec3 startPoint{};
  std::vector<Vec3> vertices;
  Vec3 endPoint{};
  Vec3 thirdPoint{};
  Vec3 fourthPoint{};

  // Null until AttachToObject succeeds. Commit refuses a display with datum leaders while one of
  // its leaders still has null here.
  ug_entity* attachedObject = nullptr;  // a face or an edge
  // Tells parameters given as zero from parameters not given.
  bool hasAttachParameters = false;
  double attachParameter1 = 0;
  // Set for a face; an edge has the first parameter alone.
  double attachParameter2 = 0;

 private:
  bool TakesAnotherType() const;

  ug_part& part_;
  int mode_;
};

}  // namespace Tessra
