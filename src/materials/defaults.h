// The properties that NX expects of a material with a property table, given or not.

#pragma once

namespace Tessra {

class ug_part;

// Adds those that are missing. Runs once, before the part is written.
void CompleteMaterialDefaults(ug_part& part);

}  // namespace Tessra
