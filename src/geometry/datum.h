// What datum axes and datum planes share.

#pragma once

#include "om/entity.h"

namespace Tessra {

class Datum : public ug_entity {
 public:
  bool IsCsysMember() const { return csysIndex != 0; }

  // Makes it one of the caller's datums, which have a fixed colour and not the creation default.
  void MakeFeature(uint32_t number, int version);

  uint32_t featureNumber = 0xFFFFFFFF;  // none in a coordinate system
  int csysIndex = 0;                    // 1, 2 or 3 in a coordinate system

 protected:
  double DisplayScale() const { return IsCsysMember() ? 1.25 : 1.0; }
};

}  // namespace Tessra
