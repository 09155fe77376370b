// Adding a part file to a part as a component.

#pragma once

#include "assembly/occurrences/placement.h"
#include "tvx/basics.h"

namespace Tessra {

class ug_part;

// As the caller gave it; any of the texts may be null.
struct ComponentRequest {
  const char* fileName;
  const char* referenceSetName;
  const char* componentName;
  Placement placement;
  int layer;
  bool loadFromDisk;
};

// Takes the session's mutex. After an error nothing has changed.
TVX_ERROR AddComponent(ug_part& parent, const ComponentRequest& request, unsigned int& tag);

}  // namespace Tessra
