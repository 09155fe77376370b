// The interface operations for PMI, with their checks.

#include "annotation/pmi/parameters/feature_control_frame.h"
#include "part/part.h"

// TODO: remove when every operation here is built.
#pragma GCC diagnostic ignored "-Wunused-parameter"

namespace Tessra {
namespace {

// V15 has no annotations at all.
TVX_ERROR CheckVersion(const ug_part& part, int firstVersion = kNx5) {
  if (part.version == kV15) return TVX_NOT_SUPPORTED;
  return part.version < firstVersion ? TVX_NOT_IN_VERSION : TVX_NO_ERROR;
}

template <class Object>
using OwnedObjects = std::vector<std::unique_ptr<Object>>;

// Hands the caller a new parameter object, which the part keeps, unless `refusal` is an error.
template <class Object, class Interface>
TVX_ERROR HandOut(ug_part& part, TVX_ERROR refusal, Interface*& result, auto... arguments) {
  result = nullptr;
  if (refusal != TVX_NO_ERROR) return refusal;
  return part.Query([&] {
    auto& objects = part.State<OwnedObjects<Object>>();
    result = objects.emplace_back(std::make_unique<Object>(part, arguments...)).get();
    return TVX_NO_ERROR;
  });
}

}  // namespace

TVX_ERROR ug_part::CreateNoteObject(TVX_PmiNote*& note) {
  return HandOut<IPmiNote>(*this, CheckVersion(*this), note);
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
  return HandOut<IPmiDatumFeatureSymbol>(*this, CheckVersion(*this), symbol);
}

TVX_ERROR ug_part::CreateDimensionObject(int type, TVX_PmiDimension*& dimension) {
  // TODO(dimensions): return HandOut<IPmiDimension>(*this, CheckVersion(*this), dimension, type);
  return TVX_NOT_SUPPORTED;
}

TVX_ERROR ug_part::CreateFeatureControlFrameObject(int characteristic, int composite,
                                                   TVX_PmiFeatureControlFrame*& frame) {
  // The characteristics that the GD&T calls do not know came with NX 10.
  const bool isNew = characteristic > static_cast<int>(TVX_GDT_TOTAL_RUNOUT);
  return HandOut<IPmiFcf>(*this, CheckVersion(*this, isNew ? kNx10 : kNx5), frame, characteristic,
                          composite != 0);
}

TVX_ERROR ug_part::AssociateObjects(unsigned int pmiTag, unsigned int objectTag) {
  return TVX_NOT_SUPPORTED;  // TODO
}

TVX_ERROR ug_part::CreateBalloonObject(int symbolType, TVX_PmiBalloon*& balloon) {
  TVX_ERROR refusal = CheckVersion(*this, kNx2212);
  const bool isKnown = symbolType >= TVX_BALLOON_CIRCLE && symbolType <= TVX_BALLOON_NO_SYMBOL;
  if (refusal == TVX_NO_ERROR && !isKnown) refusal = TVX_INVALID_DATA;
  return HandOut<IPmiBalloon>(*this, refusal, balloon, static_cast<TVX_BALLOON_TYPE>(symbolType));
}

TVX_ERROR ug_part::SetSuppressionStatus(unsigned int pmiTag, bool suppressed) {
  return TVX_NOT_SUPPORTED;  // TODO
}

}  // namespace Tessra
