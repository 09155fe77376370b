// The interface operations for GD&T, with their checks.

#include "part/part.h"

// TODO: remove when every operation here is built.
#pragma GCC diagnostic ignored "-Wunused-parameter"

namespace Tessra {

TVX_ERROR ug_part::CreateSizeTolerence(TVX_GDT_SizeTolerance tolerance,
                                       TVX_GDT_FeatureParms feature, unsigned int* tag) {
  return TVX_NOT_SUPPORTED;  // TODO
}

TVX_ERROR ug_part::CreateDirectedDimension(TVX_GDT_DirectedDimension dimension,
                                           TVX_GDT_FeatureParms feature, unsigned int* tag) {
  return TVX_NOT_SUPPORTED;  // TODO
}

TVX_ERROR ug_part::CreateDatumIdentifier(TVX_GDT_DatumIdentifier datum,
                                         TVX_GDT_FeatureParms feature, unsigned int* tag) {
  return TVX_NOT_SUPPORTED;  // TODO
}

TVX_ERROR ug_part::CreateDisplayInstance(unsigned int featureTag, int textCount,
                                         TVX_ANNOTATION_TextParms* texts, int leaderCount,
                                         TVX_ANNOTATION_LeaderParms* leaders, int arcCount,
                                         TVX_ANNOTATION_ArcParms* arcs, int arrowCount,
                                         TVX_ANNOTATION_ArrowParms* arrows, const double* origin,
                                         unsigned int* tag) {
  return TVX_NOT_SUPPORTED;  // TODO
}

TVX_ERROR ug_part::CreateFCF(TVX_GDT_FCF frame, TVX_GDT_FeatureParms feature, unsigned int* tag) {
  return TVX_NOT_SUPPORTED;  // TODO
}

TVX_ERROR ug_part::CreateLeader(unsigned int featureTag, TVX_GDT_LeaderParms leader,
                                const double* origin, unsigned int* tag) {
  return TVX_NOT_SUPPORTED;  // TODO
}

TVX_ERROR ug_part::CreateLimitsAndFitsTolerence(TVX_GDT_LimitsAndFitsTolerance tolerance,
                                                TVX_GDT_FeatureParms feature, unsigned int* tag) {
  return TVX_NOT_SUPPORTED;  // TODO
}

}  // namespace Tessra
