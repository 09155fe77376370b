// The feature that each of the caller's datums has in the CM segment.

#pragma once

namespace Tessra {

class OmSegment;
class ug_CSystem;
class ug_DatumAxis;
class ug_DatumPlane;

// For a datum that was just made. Before NX 12 they do nothing.
void CreateDatumPlaneFeature(OmSegment& cm, ug_DatumPlane& plane);
void CreateDatumAxisFeature(OmSegment& cm, ug_DatumAxis& axis);
void CreateDatumCsysFeature(OmSegment& cm, ug_CSystem& csys);

// From NX 1 to NX 10, when a part with datums is saved and its bodies have their features: those of
// all planes, then of all axes, then of all coordinate systems.
void AddDatumFeatureRecords(OmSegment& cm);

}  // namespace Tessra
