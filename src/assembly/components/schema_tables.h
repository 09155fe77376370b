// The classes that a part gains with its first component, in the order of declaration.

#pragma once

#include <span>

#include "om/class_declaration.h"

namespace Tessra {

std::span<const ClassDeclaration> OldMainAssemblyClasses();
// Those of the instances and the occurrences come before these.
std::span<const ClassDeclaration> OccAssemblyClasses(int version);

}  // namespace Tessra
