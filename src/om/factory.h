// From an NX class name to the entity class that writes its records.

#pragma once

#include <memory>
#include <string_view>

#include "om/entity_storage.h"

namespace Tessra {

// Creates the object in the storage of its segment.
using EntityMaker = StoredEntity (*)(EntityStorage& storage);

// A name that is not known gives a plain ug_entity.
EntityMaker FindEntityMaker(std::string_view className);                      // before NX 10
EntityMaker FindEntityMaker(std::string_view className, OmSegmentKind kind);  // from NX 10

}  // namespace Tessra
