// The classes of meshes and JT bodies in the main segment. Each function declares its class, and
// those that go with it, on the first call.

#pragma once

namespace Tessra {

class OmClassRecord;
class OmSegment;

OmClassRecord& FacetModelClass(OmSegment& main);
OmClassRecord& FacetTopologyClass(OmSegment& main);
OmClassRecord& JtBodyClass(OmSegment& main);

}  // namespace Tessra
