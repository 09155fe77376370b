// The last step of the interface operations that create one object.

#pragma once

#include "part/part.h"

namespace Tessra {

// Hands the caller the tag of the object that `build()` returns.
TVX_ERROR CreateObject(ug_part& part, unsigned int* tag, auto&& build) {
  if (tag == nullptr) return TVX_INVALID_DATA;
  return part.Change([&] {
    *tag = build().tag;
    return TVX_NO_ERROR;
  });
}

}  // namespace Tessra
