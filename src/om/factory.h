// From an NX class name to the entity class that writes its records.

#pragma once

#include <memory>
#include <string_view>

#include "om/entity.h"

namespace Tessra {

using EntityMaker = std::unique_ptr<ug_entity> (*)();

// A name that is not known gives a plain ug_entity.
EntityMaker FindEntityMaker(std::string_view className);                      // before NX 10
EntityMaker FindEntityMaker(std::string_view className, OmSegmentKind kind);  // from NX 10

}  // namespace Tessra
