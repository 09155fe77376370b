// How new objects are displayed unless the caller says otherwise.

#pragma once

namespace Tessra {

class ug_entity;
class ug_part;

// Gives a new object the colour, the line font and the width of its object type.
inline void ApplyCreationDefaults(ug_part& /*part*/, ug_entity& /*entity*/, int /*objectType*/) {
}  // TODO(display)

}  // namespace Tessra
