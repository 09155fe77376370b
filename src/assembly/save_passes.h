// What a save does to reference sets and assemblies before it writes them.

#pragma once

namespace Tessra {

class ug_part;

// Gives the standard reference set its bodies, and the sets that take all components theirs.
void PrepareAssemblyForSave(ug_part& part);

// For an assembly before NX 10: puts its external references in order, and makes those of the
// component sets and the reference sets.
void ResolveExtReferences(ug_part& part);

}  // namespace Tessra
