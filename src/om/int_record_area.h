// The class of the record area that holds one integer, such as an object's translucency.

#pragma once

namespace Tessra {

class OmSegment;

// Call it before an object of the segment gets such an area.
void DeclareIntRecordAreaClass(OmSegment& segment);

}  // namespace Tessra
