// The interface operations for PMI, with their checks.

#include "annotation/pmi/annotation_object.h"
#include "annotation/pmi/dimensions/dimension_object.h"
#include "annotation/pmi/parameters/feature_control_frame.h"
#include "annotation/pmi/parameters/flat_note.h"
#include "annotation/pmi/smart_model.h"
#include "geometry/matrix.h"
#include "part/operations/finite_arguments.h"
#include "part/part.h"

namespace Tessra {
namespace {

// V15 has no annotations at all.
TVX_ERROR CheckVersion(const ug_part& part, int firstVersion = kNx5) {
  // This test comes first, so kV15 gets TVX_NOT_SUPPORTED whatever `firstVersion` is. Other
  // versions that are too early get TVX_NOT_IN_VERSION.
  if (part.version == kV15) return TVX_NOT_SUPPORTED;
  return part.version < firstVersion ? TVX_NOT_IN_VERSION : TVX_NO_ERROR;
}

// Each object has its own allocation, so the pointers given to callers stay valid when the vector
// grows.
template <class Object>
using OwnedObjects = std::vector<std::unique_ptr<Object>>;

// Hands the caller a new parameter object, which the part keeps, unless `refusal` is an error.
template <class Object, class Interface>
TVX_ERROR HandOut(ug_part& part, TVX_ERROR refusal, Interface*& result, auto... arguments) {
  // The result is nulled before the refusal is looked at. Callers therefore pass their error in
  // here instead of returning it themselves.
  result = nullptr;
  if (refusal != TVX_NO_ERROR) return refusal;
  // Query() is enough because only a parameter object is made. An exception here does not mark the
  // part as damaged.
  return part.Query([&] {
    auto& objects = part.State<OwnedObjects<Object>>();
    // The caller gets a plain pointer, and the list in the part keeps the ownership.
    result = objects.emplace_back(std::make_unique<Object>(part, arguments...)).get();
    return TVX_NO_ERROR;
  });
}

// The first steps of the two calls that take a whole note at once.
TVX_ERROR BeginFlatNote(const ug_part& part, unsigned int matrixTag, unsigned int& tag,
                        unsigned int& annotationTag) {
  // Both tags are reset before the checks, so each later refusal leaves them at kNoObject.
  tag = annotationTag = kNoObject;
  if (const TVX_ERROR error = CheckVersion(part)) return error;
  return HasMatrixTag(part.MainSegment(), matrixTag) ? TVX_NO_ERROR : TVX_INVALID_MATRIX;
}

// Makes a note by the same steps a caller would take with a note object: hand out, fill, create,
// then ask for the two tags. Each step runs only if the one before succeeded. The parameter object
// stays in the part's list even when a later step fails.
TVX_ERROR CreateFlatNote(ug_part& part, const TVX_ANNOTATION_TextParms& text,
                         std::span<const TVX_ANNOTATION_LeaderParms_2> leaders,
                         const double* origin, unsigned int matrixTag, unsigned int& tag,
                         unsigned int& annotationTag) {
  IPmiNote* note = nullptr;
  // BeginFlatNote() has already checked the version, so there is no refusal to pass.
  TVX_ERROR error = HandOut<IPmiNote>(part, TVX_NO_ERROR, note);
  if (!error) error = FillNote(*note, text, leaders, origin, matrixTag);
  if (!error) error = note->Create();
  if (!error) error = note->AskTag(tag);
  // The display is reached only after Create() has succeeded.
  return error ? error : note->display->AskTag(annotationTag);
}

// Whether the numbers that FillNote() hands to the setters are finite, and the origin and the
// width fit the 32-bit floats that hold them. The setters would refuse the others one by one, and
// the note would keep their defaults.
bool IsFiniteNote(const ug_part& part, const TVX_ANNOTATION_TextParms& text,
                  std::span<const TVX_ANNOTATION_LeaderParms_2> leaders, const double* origin) {
  if (!IsFiniteForPmi(text) || !IsFinite(Triple(origin))) return false;
  // Before kNx8 the origin must also fit a float. For example, 1e39 is a finite double but lies
  // above the largest float, about 3.4e38, so it is refused.
  if (part.version < kNx8 && !IsFiniteAsFloat(Triple(origin))) return false;
  // A width of zero or less skips this test.
  if (text.boxValue1 > 0 && !IsFiniteAsFloat(text.boxValue1)) return false;
  for (const TVX_ANNOTATION_LeaderParms_2& leader : leaders) {
    // The first leader is recognised by its address. This works because the loop variable is a
    // reference; a copy would never match.
    const bool first = &leader == &leaders.front();
    // The object may be null here, when the leader's tag names nothing.
    if (!IsFiniteForPmi(leader, first, part.FindEntityByTag(leader.objectTag))) return false;
  }
  return true;
}

// Null unless the tag is that of a PMI object.
ug_smsp_pd* FindProductDefinition(const ug_part& part, unsigned int pmiTag) {
  const auto* attribute = part.FindEntityByTag<ug_smsp_att_lw>(pmiTag);
  return attribute != nullptr ? attribute->productDefinition : nullptr;
}

}  // namespace

TVX_ERROR ug_part::CreateNoteObject(TVX_PmiNote*& note) {
  return HandOut<IPmiNote>(*this, CheckVersion(*this), note);
}

TVX_ERROR ug_part::CreateNote(TVX_ANNOTATION_TextParms text, const double* origin,
                              unsigned int matrixTag, unsigned int& tag,
                              unsigned int& annotationTag) {
  if (const TVX_ERROR error = BeginFlatNote(*this, matrixTag, tag, annotationTag)) return error;
  // A note is a label without leaders, so it takes the same route with an empty span.
  if (!IsFiniteNote(*this, text, {}, origin)) return TVX_INVALID_DATA;
  return CreateFlatNote(*this, text, {}, origin, matrixTag, tag, annotationTag);
}

TVX_ERROR ug_part::CreateLabel(TVX_ANNOTATION_TextParms text, int leaderCount,
                               TVX_ANNOTATION_LeaderParms_2* leaders, const double* origin,
                               unsigned int matrixTag, unsigned int& tag,
                               unsigned int& annotationTag) {
  if (const TVX_ERROR error = BeginFlatNote(*this, matrixTag, tag, annotationTag)) return error;
  // This comes after BeginFlatNote(), so the tags are reset here too, and before the span, whose
  // length needs a positive count.
  if (leaderCount < 1 || leaders == nullptr) return TVX_INCOMPLETE_ANNOTATION;
  const std::span<const TVX_ANNOTATION_LeaderParms_2> given(leaders,
                                                            static_cast<size_t>(leaderCount));
  // The numbers are checked before CreateFlatNote(), so a refused label adds no parameter object
  // to the part.
  if (!IsFiniteNote(*this, text, given, origin)) return TVX_INVALID_DATA;
  return CreateFlatNote(*this, text, given, origin, matrixTag, tag, annotationTag);
}

TVX_ERROR ug_part::CreateDatumFeatureSymbolObject(TVX_PmiDatumFeatureSymbol*& symbol) {
  return HandOut<IPmiDatumFeatureSymbol>(*this, CheckVersion(*this), symbol);
}

TVX_ERROR ug_part::CreateDimensionObject(int type, TVX_PmiDimension*& dimension) {
  // The type is handed to the constructor of IPmiDimension, after the part.
  return HandOut<IPmiDimension>(*this, CheckVersion(*this), dimension, type);
}

TVX_ERROR ug_part::CreateFeatureControlFrameObject(int characteristic, int composite,
                                                   TVX_PmiFeatureControlFrame*& frame) {
  // The characteristics that the GD&T calls do not know came with NX 10.
  const bool isNew = characteristic > static_cast<int>(TVX_GDT_TOTAL_RUNOUT);
  // TVX_GDT_TOTAL_RUNOUT itself is still accepted from kNx5, while the next higher value needs
  // kNx10. Any nonzero `composite` counts as true.
  return HandOut<IPmiFcf>(*this, CheckVersion(*this, isNew ? kNx10 : kNx5), frame, characteristic,
                          composite != 0);
}

TVX_ERROR ug_part::AssociateObjects(unsigned int pmiTag, unsigned int objectTag) {
  ug_smsp_pd* definition = FindProductDefinition(*this, pmiTag);
  // Each lookup passes a null on, so an unknown tag, a tag of another object and a PMI object that
  // is not a note all end in the one refusal below.
  auto* note = definition != nullptr ? As<ug_AnnotationObject>(definition->annotation) : nullptr;
  if (note == nullptr || !IsNoteKind(note->kindCode)) return TVX_INVALID_OBJECT;
  ug_entity* object = FindAssociableObject(*this, objectTag);
  if (object == nullptr) return TVX_CANNOT_ASSOCIATE;
  // Both ends are resolved before the change starts, so a refusal leaves no half-made link.
  return Change([&] {
    AssociateWithPmi(MainSegment(), *definition, *note, *object);
    return TVX_NO_ERROR;
  });
}

TVX_ERROR ug_part::CreateBalloonObject(int symbolType, TVX_PmiBalloon*& balloon) {
  TVX_ERROR refusal = CheckVersion(*this, kNx2212);
  const bool isKnown = symbolType >= TVX_BALLOON_CIRCLE && symbolType <= TVX_BALLOON_NO_SYMBOL;
  // A version error wins over an unknown symbol, because the symbol is judged only when the
  // version passed.
  if (refusal == TVX_NO_ERROR && !isKnown) refusal = TVX_INVALID_DATA;
  // The cast also happens for an unknown symbol, but HandOut() then returns before it makes an
  // object from it.
  return HandOut<IPmiBalloon>(*this, refusal, balloon, static_cast<TVX_BALLOON_TYPE>(symbolType));
}

TVX_ERROR ug_part::SetSuppressionStatus(unsigned int pmiTag, bool suppressed) {
  if (const TVX_ERROR error = CheckVersion(*this, kNx12)) return error;
  const ug_smsp_pd* definition = FindProductDefinition(*this, pmiTag);
  // Only annotations that are Suppressible can be switched; other PMI objects are refused below.
  auto* member = definition != nullptr ? As<Suppressible>(definition->annotation) : nullptr;
  if (member == nullptr) return TVX_INVALID_OBJECT;
  return Change([&] {
    member->SetSuppressed(MainSegment(), suppressed);
    return TVX_NO_ERROR;
  });
}

}  // namespace Tessra
