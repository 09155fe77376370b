// The caller's changes to how an object is displayed. A change spreads to what the object stands
// for: the members of a group, the parts of a coordinate system, the occurrences of a component.
//
// Each function returns false, and changes nothing, when the object does not take the setting in
// the part's generation. A class joins in through the display hooks of ug_entity.

#pragma once

#include <cstdint>

#include "om/entity.h"

namespace Tessra {

bool SetObjectBlanked(ug_part& part, ug_entity& object, bool blanked);
bool SetObjectColor(ug_part& part, ug_entity& object, int index);
bool SetObjectColorRgb(ug_part& part, ug_entity& object, const Vec3& rgb);
bool SetObjectLayer(ug_part& part, ug_entity& object, int layer);
bool SetObjectTranslucency(ug_part& part, ug_entity& object, int percent);
bool SetObjectFontCode(ug_part& part, ug_entity& object, int fontCode);
bool SetObjectFontWidth(ug_part& part, ug_entity& object, int font, int width);

// Occurrences and instances take no name.
bool CanBeNamed(const ug_entity& object);
// A null name or origin leaves that as it is.
bool SetObjectName(ug_part& part, ug_entity& object, const char* name, const double* origin);

}  // namespace Tessra
