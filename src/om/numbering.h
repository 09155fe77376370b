// The numbering pass, which runs just before a segment's records are written.

#pragma once

namespace Tessra {

class OmSegment;

// Gives every object of the segment its number and its link to the next object of its ring (from
// NX 10: of its chain), and marks the classes that head the list of their object type. Running it
// again on the same objects changes nothing.
void NumberInstances(OmSegment& segment);

}  // namespace Tessra
