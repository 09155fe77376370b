// The main stream of a part: its segments and its Parasolid partitions.

#pragma once

namespace Tessra {

class ug_part;

// Fills `part.mainStream`; once, after the save passes.
void BuildMainStream(ug_part& part);

}  // namespace Tessra
