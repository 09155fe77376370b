// Builds the annotation that one of the caller's PMI objects describes, with its text, its leaders
// and its smart-model group. The object has passed the checks of its Create.

#pragma once

namespace Tessra {

class IPmiBalloon;
class IPmiDatumFeatureSymbol;
class IPmiFcf;
class IPmiNote;
class OmSegment;
class PmiObject;
class ug_AnnotationObject;
class ug_entity;
class ug_smsp_pd;

// The annotation alone. A note with leaders becomes a label.
ug_AnnotationObject& CreatePmiNote(OmSegment& segment, IPmiNote& note);
ug_AnnotationObject& CreatePmiDatumFeatureSymbol(OmSegment& segment,
                                                 IPmiDatumFeatureSymbol& symbol);
ug_AnnotationObject& CreatePmiFcf(OmSegment& segment, IPmiFcf& fcf);
ug_AnnotationObject& CreatePmiIdSymbol(OmSegment& segment, IPmiBalloon& balloon);

// The group and the annotation. Gives the object its tag.
void CommitPmiObject(OmSegment& segment, PmiObject& object);

// Adds to the geometry that an annotation is about.
void AssociateWithPmi(OmSegment& segment, ug_smsp_pd& definition, ug_AnnotationObject& annotation,
                      ug_entity& object);

}  // namespace Tessra
