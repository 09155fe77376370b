// Takes bodies from the caller's kernel into a part. A kernel must be registered.

#pragma once

#include <span>
#include <string_view>

#include "tvx/basics.h"

namespace Tessra {

class ug_part;
class ug_SolidBody;

// Both list the tags of the new bodies, and succeed when there is at least one.
TVX_ERROR CreateSolids(ug_part& part, std::span<const int> kernelParts, tag_list_tvx_s*& bodies);
TVX_ERROR PsImportData(ug_part& part, std::string_view fileName, tag_list_tvx_s*& bodies);

// The density, in kg/m^3, is an attribute of the kernel's body, so that is transmitted again.
TVX_ERROR ChangeBodyDensity(ug_part& part, ug_SolidBody& body, double density);

}  // namespace Tessra
