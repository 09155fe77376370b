// What a segment holds before any builder has touched it.

#pragma once

namespace Tessra {

class OmSegment;

// Gives an empty segment the classes, the objects, the optional attributes and the counters of its
// kind and generation.
void SeedSegment(OmSegment& segment);

}  // namespace Tessra
