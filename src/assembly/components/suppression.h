// Suppressing a component, which cannot be undone.

#pragma once

#include "tvx/basics.h"

namespace Tessra {

class ug_OccPartOccurance;
class ug_part;

// The instance of a copied occurrence lies in another part, which is changed too if it is open.
TVX_ERROR SuppressOccurrence(ug_part& part, ug_OccPartOccurance& occurrence);

}  // namespace Tessra
