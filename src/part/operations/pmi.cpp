// The interface operations for PMI, with their checks.

#include "part/part.h"

// TODO: remove when every operation here is built.
#pragma GCC diagnostic ignored "-Wunused-parameter"

namespace Tessra {

TVX_ERROR ug_part::CreateNoteObject(TVX_PmiNote*& note) {
  return TVX_NOT_SUPPORTED;  // TODO
}

TVX_ERROR ug_part::CreateNote(TVX_ANNOTATION_TextParms text, const double* origin,
                              unsigned int matrixTag, unsigned int& tag,
                              unsigned int& annotationTag) {
  return TVX_NOT_SUPPORTED;  // TODO
}

TVX_ERROR ug_part::CreateLabel(TVX_ANNOTATION_TextParms text, int leaderCount,
                               TVX_ANNOTATION_LeaderParms_2* leaders, const double* origin,
                               unsigned int matrixTag, unsigned int& tag,
                               unsigned int& annotationTag) {
  return TVX_NOT_SUPPORTED;  // TODO
}

TVX_ERROR ug_part::CreateDatumFeatureSymbolObject(TVX_PmiDatumFeatureSymbol*& symbol) {
  return TVX_NOT_SUPPORTED;  // TODO
}

TVX_ERROR ug_part::CreateDimensionObject(int type, TVX_PmiDimension*& dimension) {
  return TVX_NOT_SUPPORTED;  // TODO
}

TVX_ERROR ug_part::CreateFeatureControlFrameObject(int characteristic, int composite,
                                                   TVX_PmiFeatureControlFrame*& frame) {
  return TVX_NOT_SUPPORTED;  // TODO
}

TVX_ERROR ug_part::AssociateObjects(unsigned int pmiTag, unsigned int objectTag) {
  return TVX_NOT_SUPPORTED;  // TODO
}

TVX_ERROR ug_part::CreateBalloonObject(int symbolType, TVX_PmiBalloon*& balloon) {
  return TVX_NOT_SUPPORTED;  // TODO
}

TVX_ERROR ug_part::SetSuppressionStatus(unsigned int pmiTag, bool suppressed) {
  return TVX_NOT_SUPPORTED;  // TODO
}

}  // namespace Tessra
