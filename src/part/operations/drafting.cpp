// The interface operations for drafting notes and labels, with their checks.

#include "part/part.h"

// TODO: remove when every operation here is built.
#pragma GCC diagnostic ignored "-Wunused-parameter"

namespace Tessra {

TVX_ERROR ug_part::CreateNote(TVX_ANNOTATION_TextParms text, const double* origin,
                              unsigned int matrixTag, unsigned int* tag) {
  return TVX_NOT_SUPPORTED;  // TODO
}

TVX_ERROR ug_part::CreateNote(TVX_ANNOTATION_TextParms text, const double* origin,
                              unsigned int* tag) {
  return TVX_NOT_SUPPORTED;  // TODO
}

TVX_ERROR ug_part::CreateLabel(TVX_ANNOTATION_TextParms text, int leaderCount,
                               TVX_ANNOTATION_LeaderParms* leaders, int arrowCount,
                               TVX_ANNOTATION_ArrowParms* arrows, const double* origin,
                               unsigned int matrixTag, unsigned int* tag) {
  return TVX_NOT_SUPPORTED;  // TODO
}

TVX_ERROR ug_part::CreateLabel(TVX_ANNOTATION_TextParms text, int leaderCount,
                               TVX_ANNOTATION_LeaderParms* leaders, int arrowCount,
                               TVX_ANNOTATION_ArrowParms* arrows, const double* origin,
                               unsigned int* tag) {
  return TVX_NOT_SUPPORTED;  // TODO
}

}  // namespace Tessra
