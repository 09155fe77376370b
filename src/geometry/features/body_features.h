// The feature that each solid body has in the CM segment.
//
// Both builders reach the body's records through its partition: the faces, then the edges, have
// the object-manager tags that follow the body's.

#pragma once

namespace Tessra {

class OmSegment;
class ParasolidPartition;

// From NX 12, as soon as the body's records exist.
void CreateBodyFeatureRecord(OmSegment& cm, const ParasolidPartition& partition);

// Before NX 12, when the part is saved: the features of all its bodies, of which there are some.
void AddFaceEdgeReferences(OmSegment& cm);

}  // namespace Tessra
