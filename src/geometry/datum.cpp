/*
 * Numbers a datum as a feature and, from NX 3, fixes its colour.
 */
#include "geometry/datum.h"

#include "om/versions.h"

namespace Tessra {

void Datum::MakeFeature(uint32_t number, int version) {
  featureNumber = number;
  if (version >= kNx3) SetColor(version < kNx7 ? 81 : 117);
}

}  // namespace Tessra
