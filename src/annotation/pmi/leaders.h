// Gives a PMI annotation the leaders of its display instance, which has some, and a matrix.

#pragma once

namespace Tessra {

class OmSegment;
class ug_AnnotationObject;

// As objects of their own.
void CreatePmiLeaders(OmSegment& segment, ug_AnnotationObject& annotation);

// As lines in the annotation's plane, the older form.
void CreatePmiDraftingLeaders(OmSegment& segment, ug_AnnotationObject& annotation);

}  // namespace Tessra
