// The exported functions for drafting annotations, GD&T and PMI.

#include "api/dispatch.h"

namespace Tessra {

TVX_ERROR TVX_ANNOTATION_CreateNote(TVX_ANNOTATION_TextParms text, double* const origin,
                                    unsigned int matrixTag, unsigned int* tag) {
  return OnWorkPart(
      [&](TVX_ANNOTATION& part) { return part.CreateNote(text, origin, matrixTag, tag); });
}

TVX_ERROR TVX_ANNOTATION_CreateNote(TVX_ANNOTATION_TextParms text, double* const origin,
                                    unsigned int* tag) {
  return OnWorkPart([&](TVX_ANNOTATION& part) { return part.CreateNote(text, origin, tag); });
}

TVX_ERROR TVX_ANNOTATION_CreateLabel(TVX_ANNOTATION_TextParms text, int leaderCount,
                                     TVX_ANNOTATION_LeaderParms* leaders, int arrowCount,
                                     TVX_ANNOTATION_ArrowParms* arrows, double* const origin,
                                     unsigned int matrixTag, unsigned int* tag) {
  return OnWorkPart([&](TVX_ANNOTATION& part) {
    return part.CreateLabel(text, leaderCount, leaders, arrowCount, arrows, origin, matrixTag, tag);
  });
}

TVX_ERROR TVX_ANNOTATION_CreateLabel(TVX_ANNOTATION_TextParms text, int leaderCount,
                                     TVX_ANNOTATION_LeaderParms* leaders, int arrowCount,
                                     TVX_ANNOTATION_ArrowParms* arrows, double* const origin,
                                     unsigned int* tag) {
  return OnWorkPart([&](TVX_ANNOTATION& part) {
    return part.CreateLabel(text, leaderCount, leaders, arrowCount, arrows, origin, tag);
  });
}

TVX_ERROR TVX_GDT_CreateSizeTolerence(TVX_GDT_SizeTolerance tolerance, TVX_GDT_FeatureParms feature,
                                      unsigned int* tag) {
  return OnWorkPart(
      [&](TVX_GDT& part) { return part.CreateSizeTolerence(tolerance, feature, tag); });
}

TVX_ERROR TVX_GDT_CreateDirectedDimension(TVX_GDT_DirectedDimension dimension,
                                          TVX_GDT_FeatureParms feature, unsigned int* tag) {
  return OnWorkPart(
      [&](TVX_GDT& part) { return part.CreateDirectedDimension(dimension, feature, tag); });
}

TVX_ERROR TVX_GDT_CreateDatumIdentifier(TVX_GDT_DatumIdentifier datum, TVX_GDT_FeatureParms feature,
                                        unsigned int* tag) {
  return OnWorkPart([&](TVX_GDT& part) { return part.CreateDatumIdentifier(datum, feature, tag); });
}

TVX_ERROR TVX_GDT_CreateDisplayInstance(unsigned int featureTag, int textCount,
                                        TVX_ANNOTATION_TextParms* texts, int leaderCount,
                                        TVX_ANNOTATION_LeaderParms* leaders, int arcCount,
                                        TVX_ANNOTATION_ArcParms* arcs, int arrowCount,
                                        TVX_ANNOTATION_ArrowParms* arrows, double* const origin,
                                        unsigned int* tag) {
  return OnWorkPart([&](TVX_GDT& part) {
    return part.CreateDisplayInstance(featureTag, textCount, texts, leaderCount, leaders, arcCount,
                                      arcs, arrowCount, arrows, origin, tag);
  });
}

TVX_ERROR TVX_GDT_CreateFCF(TVX_GDT_FCF frame, TVX_GDT_FeatureParms feature, unsigned int* tag) {
  return OnWorkPart([&](TVX_GDT& part) { return part.CreateFCF(frame, feature, tag); });
}

TVX_ERROR TVX_GDT_CreateLeader(unsigned int featureTag, TVX_GDT_LeaderParms leader,
                               double* const origin, unsigned int* tag) {
  return OnWorkPart(
      [&](TVX_GDT& part) { return part.CreateLeader(featureTag, leader, origin, tag); });
}

TVX_ERROR TVX_GDT_CreateLimitsAndFitsTolerence(TVX_GDT_LimitsAndFitsTolerance tolerance,
                                               TVX_GDT_FeatureParms feature, unsigned int* tag) {
  return OnWorkPart(
      [&](TVX_GDT& part) { return part.CreateLimitsAndFitsTolerence(tolerance, feature, tag); });
}

TVX_ERROR TVX_PMI_CreateNote(TVX_ANNOTATION_TextParms text, double* const origin,
                             unsigned int matrixTag, unsigned int& tag,
                             unsigned int& annotationTag) {
  return OnWorkPart(
      [&](TVX_PMI& part) { return part.CreateNote(text, origin, matrixTag, tag, annotationTag); });
}

TVX_ERROR TVX_PMI_CreateLabel(TVX_ANNOTATION_TextParms text, int leaderCount,
                              TVX_ANNOTATION_LeaderParms_2* leaders, double* const origin,
                              unsigned int matrixTag, unsigned int& tag,
                              unsigned int& annotationTag) {
  return OnWorkPart([&](TVX_PMI& part) {
    return part.CreateLabel(text, leaderCount, leaders, origin, matrixTag, tag, annotationTag);
  });
}

}  // namespace Tessra
