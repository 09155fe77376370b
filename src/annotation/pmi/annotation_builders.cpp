/*
 * Turns the caller's notes, datum feature symbols, feature control frames and ID symbols into
 * annotation objects in a segment. Each builder declares the class of its kind, creates the
 * instance tied to the caller's display instance, and then adds the text, whose position is
 * computed from that display instance. CommitPmiObject goes around this: it makes the product
 * definition first, has the object create its annotation, declares the classes its kind still
 * needs and links the associated geometry. The annotations keep pointers to the caller's display
 * instances, which therefore have to live until the segment is written.
 */
#include "annotation/pmi/annotation_builders.h"

#include "annotation/common/annotation_text.h"
#include "annotation/common/pm_text.h"
#include "annotation/gdt/gdt_symbol.h"
#include "annotation/gdt/subfeature.h"
#include "annotation/gdt/tables/labels.h"
#include "annotation/pmi/annotation_class_tables.h"
#include "annotation/pmi/annotation_object.h"
#include "annotation/pmi/fcf_frame.h"
#include "annotation/pmi/leaders.h"
#include "annotation/pmi/markup.h"
#include "annotation/pmi/parameters/feature_control_frame.h"
#include "annotation/pmi/placement.h"
#include "annotation/pmi/smart_model.h"
#include "geometry/matrix.h"
#include "om/segment.h"
#include "structure/views/view.h"

namespace Tessra {
namespace {

// What a text is drawn in.
constexpr uint32_t kPlainTextCode = 1;
// Shared by datum feature symbols and feature control frames, including the empty text that an NX
// 5 frame has.
constexpr uint32_t kFramedTextCode = 17;
// Indexed by TVX_BALLOON_TYPE, so the codes stand in the order of its enumerators and not in their
// own. The assertion checks the length alone: a swapped pair would pass it. The last code, 68,
// goes with TVX_BALLOON_NO_SYMBOL.
constexpr uint32_t kBalloonTextCodes[] = {7, 8, 14, 13, 9, 10, 11, 12, 15, 16, 67, 68};
static_assert(std::size(kBalloonTextCodes) == TVX_BALLOON_NO_SYMBOL + 1);

// Ties a new annotation to its display instance, the work view, its plane and its leaders.
void SetUpPmiAnnotation(OmSegment& segment, ug_AnnotationObject& annotation,
                        IPmiDisplayInstance& display) {
  display.annotationTag = annotation.tag;
  // AddText and the writing of the record reach the display instance through this pointer, so it
  // is set before anything else is added.
  annotation.display = &display;

  PlaceInWorkView(segment, annotation, display.matrix, display.origin);

  // Without leaders the annotation gets neither form. The conditional expression stands for an if
  // and an else; its value is not used.
  if (!display.leaders.empty()) {
    display.DrawsLeadersWithLines() ? CreatePmiDraftingLeaders(segment, annotation)
                                    : CreatePmiLeaders(segment, annotation);
  }
  // Comes after the annotation's own class, which the caller declared to create the instance, and
  // before the support classes, whose anchors name classes declared here.
  DeclareSharedPmiClasses(segment);
}

// The type has to suit the class of the record. The object's display instance must be set, as it
// is dereferenced without a check.
template <class Annotation>
Annotation& CreateAnnotation(OmSegment& segment, OmClassRecord& record, PmiObject& object) {
  auto& annotation = record.CreateInstance<Annotation>(Tagging::kTagged);
  SetUpPmiAnnotation(segment, annotation, *object.display);
  return annotation;
}

ug_AnnotationText& AddText(OmSegment& segment, ug_AnnotationObject& annotation,
                           std::vector<std::string> lines, uint32_t textCode) {
  IPmiDisplayInstance& display = *annotation.display;
  // Computed before the lines are moved from below; afterwards their number would be lost and the
  // text origin wrong.
  const PmiTextLayout layout = {display.GetOriginInPlane(), display.ComputeTextOrigin(lines.size()),
                                display.textWidth, display.lettering.GetLettering(), textCode};
  // Notes and labels are what pass the plain code. Framed and balloon texts go into the other
  // class.
  const MainTextClass textClass =
      textCode == kPlainTextCode ? MainTextClass::kDimensionOrMain : MainTextClass::kOther;
  ug_AnnotationText& text = CreatePmiAnnotationText(segment, std::move(lines), layout, textClass);
  annotation.text = &text;
  return text;
}

// NX 5 keeps a frame's text in a GD&T symbol, which the frame's own, empty text refers to.
void AddNx5FrameText(OmSegment& segment, ug_PmiFcf& frame, const std::string& line) {
  IPmiDisplayInstance& display = *frame.display;
  const IAnnoatationLetteringSettings& lettering = display.lettering;
  const int alignment = lettering.alignment;  // as the caller set it
  const auto [x, y, z] = display.ComputeTextOrigin(1);
  const auto [red, green, blue] = lettering.textColor;
  // Borrows the characters of the caller's string, which stays alive for the whole call.
  const char* const lines[] = {line.c_str()};
  // The character size serves as width, as height and as the second box value. The position is
  // that of a text of one line, although the frame's own text below has none.
  const TVX_ANNOTATION_TextParms parms = {.alignment = alignment,
                                          .integerOption1 = lettering.integerOption1,
                                          .color = {red, green, blue},
                                          .fontIndex = lettering.font,
                                          .integerOption2 = lettering.integerOption2,
                                          .integerOption3 = TextKind::kMain,
                                          .position = {x, y, z},
                                          .characterWidth = lettering.characterSize,
                                          .letteringValue3 = lettering.textAngle,
                                          .characterHeight = lettering.characterSize,
                                          .letteringValue8 = lettering.positiveValue1,
                                          .characterGap = lettering.double1,
                                          .lineGap = lettering.positiveValue2,
                                          .lineCount = 1,
                                          .lines = lines,
                                          .boxValue1 = 0,
                                          .boxValue2 = lettering.characterSize};
  // Created before the text, because the PM text made below has to name it as its target.
  const ug_entity* symbol = &CreateGdtSymbol(segment, {.texts = {&parms, 1}}, {}, *display.matrix,
                                             GetWorkView(segment.part));

  ug_AnnotationText& text = AddText(segment, frame, {}, kFramedTextCode);
  // The chain runs from the text to a PM text, which points back at the text and on to the symbol
  // that holds the characters. The second link leads to the frame itself.
  text.firstLink = &CreatePmText(segment, {.link = &text, .tagTarget = symbol});
  text.secondLink = &frame;
}

}  // namespace

ug_AnnotationObject& CreatePmiNote(OmSegment& segment, IPmiNote& note) {
  const int kind = note.display->leaders.empty() ? KindCode::kPmiNote : KindCode::kPmiLabel;
  // Requested by the base type, since whether the class is that of a note or of a label is known
  // only at run time.
  auto& annotation =
      CreateAnnotation<ug_AnnotationObject>(segment, DeclarePmiClass(segment, kind), note);
  // The height depends on the number of lines and is settled before AddText asks the display
  // instance for the text's origin.
  note.display->lettering.ComputeTextBlockHeight(note.lines.size());
  AddText(segment, annotation, note.lines, kPlainTextCode);
  return annotation;
}

ug_AnnotationObject& CreatePmiDatumFeatureSymbol(OmSegment& segment,
                                                 IPmiDatumFeatureSymbol& symbol) {
  auto& datum =
      CreateAnnotation<ug_PmiDatum>(segment, DeclarePmiClass(segment, KindCode::kPmiDatum), symbol);
  // An annotation label that the segment already has for this text is reused, so two symbols with
  // the same letter can share one.
  datum.label = &FindOrCreateAnnotLabel(segment, symbol.GetLabel());
  symbol.display->lettering.ComputeTextBlockHeight(1);
  AddText(segment, datum, {ComposeDatumText(symbol.GetLabel())}, kFramedTextCode);
  return datum;
}

ug_AnnotationObject& CreatePmiFcf(OmSegment& segment, IPmiFcf& fcf) {
  auto& frame =
      CreateAnnotation<ug_PmiFcf>(segment, DeclarePmiClass(segment, KindCode::kPmiFcf), fcf);
  frame.characteristic = fcf.characteristic;
  // Takes the number of rows, not of strings: a frame of two rows gets the height for 2, though
  // its whole text is composed into one string.
  fcf.display->lettering.ComputeTextBlockHeight(fcf.frames.size());

  if (segment.version == kNx5) {
    // Has to precede ComposeFrameText, which would otherwise compose the text with the tolerances
    // still empty.
    fcf.FillEmptyToleranceTexts();
    AddNx5FrameText(segment, frame, ComposeFrameText(fcf));
  } else {
    // Keeps the caller's order of rows, which is also the order in which the record lists them.
    for (const auto& row : fcf.frames) frame.frames.push_back(&CreateFcfFrame(segment, row));
    AddText(segment, frame, {ComposeFrameText(fcf)}, kFramedTextCode);
  }
  return frame;
}

ug_AnnotationObject& CreatePmiIdSymbol(OmSegment& segment, IPmiBalloon& balloon) {
  auto& symbol = CreateAnnotation<ug_PmiIdSymbol>(
      segment, DeclareIdSymbolClass(segment, balloon.symbolType), balloon);
  // The record's symbol size is read through this pointer when it is written, so the balloon has
  // to live until then.
  symbol.balloon = &balloon;

  ug_AnnotationText& text =
      AddText(segment, symbol, ComposeBalloonLines(balloon), kBalloonTextCodes[balloon.symbolType]);
  const double size = balloon.display->lettering.characterSize;
  const bool inQuadrants = balloon.symbolType == TVX_BALLOON_QUADRANT_CIRCLE;
  // Adjusts the lettering that AddText has just created. With a character size of 4, a divided
  // balloon gets the height 14, a quadrant circle 12 and any other 4; the second width is 8 for a
  // quadrant circle and 4 otherwise.
  text.lettering->characterHeight = (balloon.IsDivided() ? 3.5 : inQuadrants ? 3 : 1) * size;
  text.lettering->secondCharacterWidth = (inQuadrants ? 2 : 1) * size;
  return symbol;
}

void CommitPmiObject(OmSegment& segment, PmiObject& object) {
  ug_smsp_pd& definition = CreatePmiProductDefinition(segment);
  ug_AnnotationObject& annotation = object.CreateAnnotation(segment);
  // Uses the kind of the finished annotation, because a note with leaders has become a label and
  // needs a label's classes.
  DeclarePmiSupportClasses(segment, annotation.kindCode);

  definition.annotation = &annotation;
  for (ug_entity* associated : object.associatedObjects) {
    AssociateWithPmi(segment, definition, annotation, *associated);
  }
  // The caller's object gets the tag of the definition's attribute. The annotation's own tag is in
  // the display instance.
  object.tag = definition.attribute->tag;
}

void AssociateWithPmi(OmSegment& segment, ug_smsp_pd& definition, ug_AnnotationObject& annotation,
                      ug_entity& object) {
  // There is no check for duplicates: an object associated twice is listed twice.
  definition.geometry->objects.push_back(&object);
  FindOrCreateSubfeatureName(segment, &object);
  // Reaches the record as its final flag, which is written as the opposite of this.
  annotation.associated = true;
}

}  // namespace Tessra
