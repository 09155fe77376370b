// Gives a PMI annotation the leaders of its display instance, which has some, and a matrix.

#pragma once

namespace Tessra {

class IPmiDisplayInstance;
class OmSegment;
class ug_AnnotationObject;

// Whether the arrowhead angle that the leaders of the display instance would keep in degrees is
// finite once converted. `kindCode` is that of the annotation.
bool PmiArrowheadsHaveFiniteDegrees(const IPmiDisplayInstance& display, int kindCode, int version);

// Whether the points that the older form of leaders keeps in the annotation's plane, mapped there
// from where the caller put them, are finite; for the newer form, whether each leader's origin is.
// `kindCode` is that of the annotation.
bool PmiLeaderPositionsAreFinite(const IPmiDisplayInstance& display, int kindCode);

// As objects of their own.
void CreatePmiLeaders(OmSegment& segment, ug_AnnotationObject& annotation);

// As lines in the annotation's plane, the older form.
void CreatePmiDraftingLeaders(OmSegment& segment, ug_AnnotationObject& annotation);

}  // namespace Tessra
