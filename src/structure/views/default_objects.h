// What the seed objects of a new part's main segment stand for.

#pragma once

namespace Tessra {

class OmSegment;

// Fills and tags the standard matrices and views and, from NX 10, the cameras with their points,
// the work coordinate system and the reference set.
void CreateDefaultObjects(OmSegment& mainSegment);

}  // namespace Tessra
