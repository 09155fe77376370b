// From the caller's description of a PMI dimension to its objects in the main segment.

#pragma once

namespace Tessra {

class IPmiDimension;
class OmSegment;

// The dimension has passed the checks of its Create. Gives it its tags.
void CreatePmiDimension(OmSegment& segment, IPmiDimension& dimension);

}  // namespace Tessra
