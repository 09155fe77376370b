// The driver's calls for drafting, GD&T and PMI.

#include "robustness/call_driver.h"

// An object's settings are each made half of the time.
#define MAYBE(...) (Flag() && CALL(__VA_ARGS__))

namespace Tessra {

// The count is drawn ahead of the braces because two fields depend on it: the number itself and
// the array of that many names. A wild count of -1 is passed on as it is, beside an array without
// entries.
TVX_ANNOTATION_TextParms CallDriver::TextBlock() {
  const int count = Count(1, 3);
  // C++ evaluates the values in braces from left to right, so the draws have a fixed order. Moving
  // a field changes the values that a seed gives to those after it.
  return {Int(1, 9),        Int(1, 3), {Fraction()},
          Int(1, 4),        Int(1, 3), Word(1, 5),
          {Real(), Real()}, Size(),    Real(),
          Size(),           Size(),    Size(),
          Size(),           count,     Array(count, [&] { return Name(); }),
          Size(),           Size()};
}

// Makes one block for the leaders and further ones for the lines, segments and attachments that
// they point to. The driver holds all of these blocks until FreeArrays(), so the nested pointers
// stay good for the whole call. `count` must be the number that the caller hands to the library
// beside the array.
TVX_ANNOTATION_LeaderParms* CallDriver::Leaders(int count) {
  const auto segment = [&] { return TVX_ANNOTATION_Segment{{Real(), Real()}, {Real(), Real()}}; };
  const auto line = [&] {
    const int segments = Count(1, 3);
    return TVX_ANNOTATION_LeaderLine{segments, Array(segments, segment), Word(0, 4)};
  };
  const auto attachment = [&] {
    return TVX_ANNOTATION_Attachment{Chance(80) ? Tag(kEdge) : AnyTag(), Word(0, 3), Word(0, 3),
                                     Word(0, 3), Flag() ? Reals(2) : nullptr};
  };
  return Array(count, [&] {
    // Each number is drawn once and used twice, as a field and as the length of its array. Drawing
    // it again for the array would let the two disagree.
    const int lines = Count(1, 5);
    const int attachments = Count(0, 2);
    return TVX_ANNOTATION_LeaderParms{
        lines,       Array(lines, line), attachments, Array(attachments, attachment),
        Word(0, 3),  Int(0, 6),          Int(0, 2),   Size(),
        {Fraction()}};
  });
}

TVX_ANNOTATION_ArrowParms* CallDriver::Arrows(int count) {
  return Array(count, [&] {
    return TVX_ANNOTATION_ArrowParms{Int(1, 9), Int(1, 2),   {Real(), Real()}, Size(),
                                     Size(),    Size(),      Size(),           Int(0, 6),
                                     Int(0, 2), {Fraction()}};
  });
}

LineAttributes CallDriver::Look() { return {{Fraction(), Fraction()}, Int(0, 6), Int(0, 11)}; }

// Gives a single value a block of its own, for the setters that take a pointer. A wild draw in
// Array() makes the pointer null.
LineAttributes* CallDriver::LookPointer() {
  return Array(1, [&] { return Look(); });
}

// Returned by value, so that DraftingCall() can let Array() fill a block with one of these per
// leader. Points() needs three doubles for each point: a count of 2 gives a block of six.
TVX_ANNOTATION_LeaderParms_2 CallDriver::PmiLeader() {
  const int count = Count(0, 2);
  return {Int(0, 4),
          {Real(), Real()},
          {Real(), Real()},
          Int(0, 1),
          Size(),
          count,
          Points(count),
          Int(1, 22),
          Size(),
          Size(),
          Size(),
          Look(),
          Look(),
          Size(),
          Size(),
          Tag(OneOf({kFace, kEdge, kCurve})),
          Flag() ? Reals(2) : nullptr};
}

// Picks one of six calls with equal chance. Texts, points and tags are drawn inside the call, but
// `leaders` and `arrows` come before it, since the number passed and the array built from it have
// to agree.
void CallDriver::DraftingCall() {
  const int leaders = Count(1, 2);
  const int arrows = Count(1, 2);
  // Marks `shown` as not written. Cases 0 to 3 do not pass it on, so a second tag can come only
  // from the two PMI calls.
  unsigned int shown = ~0u;
  switch (Below(6)) {
    case 0:
      MAKE(kOther, TVX_ANNOTATION_CreateNote(TextBlock(), Point(), Tag(kMatrix), Out()));
      break;
    case 1: MAKE(kOther, TVX_ANNOTATION_CreateNote(TextBlock(), Point(), Out())); break;
    case 2:
      MAKE(kOther, TVX_ANNOTATION_CreateLabel(TextBlock(), leaders, Leaders(leaders), arrows,
                                              Arrows(arrows), Point(), Tag(kMatrix), Out()));
      break;
    case 3:
      MAKE(kOther, TVX_ANNOTATION_CreateLabel(TextBlock(), leaders, Leaders(leaders), arrows,
                                              Arrows(arrows), Point(), Out()));
      break;
    case 4: MAKE(kPmi, TVX_PMI_CreateNote(TextBlock(), Point(), Tag(kMatrix), tag_, shown)); break;
    default:
      MAKE(kPmi,
           TVX_PMI_CreateLabel(TextBlock(), leaders, Array(leaders, [&] { return PmiLeader(); }),
                               Point(), Tag(kMatrix), tag_, shown));
  }
  // MAKE has already kept `tag_` under kPmi. The second tag joins kOther, where AnyTag() can find
  // it later.
  if (shown != ~0u) Keep(kOther, shown);
}

// Describes what a GD&T object is attached to. Cases 0 to 4 of GdtCall() all use it, which is why
// they need faces in the work part.
TVX_GDT_FeatureParms CallDriver::Feature() {
  const int count = Count(1, 2);
  return {count, Tags(count, kFace), Name(), Name(), Int(0, 3), Int(0, 3)};
}

TVX_GDT_SizeTolerance CallDriver::Tolerance() {
  return {Word(0, 3), Size(), Size(), 2, Real(), 3, Word(1, 9)};
}

TVX_GDT_LeaderParms CallDriver::FrameLeader() {
  const int points = Count(0, 2);
  const int arrows = Count(1, 2);
  return {Tag(Flag() ? kFace : kEdge),
          {Real(), Real()},
          {Real(), Real()},
          points,
          Points(points),
          2,
          0,
          1,
          Flag(),
          Size(),
          {},
          Int(1, 216),
          Int(1, 7),
          Int(0, 2),
          Int(1, 216),
          Int(1, 7),
          Int(0, 2),
          Word(1, 4),
          arrows,
          Arrows(arrows),
          Flag() ? Reals(2) : nullptr};
}

// The structs that the calls point to are locals declared ahead of the switch, so they outlive the
// call that receives their addresses. They are drawn outside any CALL and so use the driver's main
// sequence: one more draw here shifts everything that follows.
void CallDriver::GdtCall() {
  const int count = Count(1, 2);
  const int texts = Count(1, 4);
  const int arcs = Count(0, 2);
  TVX_GDT_SizeTolerance tolerance = Tolerance();
  TVX_GDT_FaceList faces{count, Tags(count, kFace)};
  TVX_GDT_ToleranceCell cell{0, 0, Size(), Word(0, 3)};
  // Every row points to the same cell, or to none after a wild draw, but has a datum array of its
  // own with one tag.
  const auto row = [&] { return TVX_GDT_Frame{OrNull(&cell), Tags(1, kDatum)}; };
  const auto arc = [&] {
    return TVX_ANNOTATION_ArcParms{Int(0, 1), {Real()}, Real(), Real(), Size()};
  };
  // The calls below refer to faces, directly or through a feature made on them, so without faces
  // the turn goes to ImportSolid() instead. One turn in ten does this anyway.
  if (work_->tags[kFace].empty() || Chance(10)) return ImportSolid();
  // The cases from 5 up name an existing feature. While there is none, Below(5) keeps to cases 0
  // to 4, which make them. After that, Below(10) gives leaders two turns in ten and display
  // instances three. A wild draw opens the upper cases early, and TagIn() then has to make up a
  // tag.
  switch (Below(work_->tags[kFeature].empty() && !Wild() ? 5 : 10)) {
    case 0: MAKE(kFeature, TVX_GDT_CreateSizeTolerence(tolerance, Feature(), Out())); break;
    case 1:
      MAKE(kFeature, TVX_GDT_CreateDirectedDimension(
                         {Word(0, 1), OrNull(&tolerance), OrNull(&faces)}, Feature(), Out()));
      break;
    case 2:
      // A datum is kept twice: as kDatum for the rows of control frames, and as kFeature so that
      // leaders and display instances can name it too.
      if (MAKE(kDatum, TVX_GDT_CreateDatumIdentifier({Name()}, Feature(), Out())))
        Keep(kFeature, tag_);
      break;
    case 3:
      MAKE(kFeature, TVX_GDT_CreateLimitsAndFitsTolerence(
                         {Name(), Name(), 1, 2, 3, Word(0, 3), tolerance}, Feature(), Out()));
      break;
    case 4:
      // The number of rows is unsigned in this struct, so a wild -1 would become 4294967295.
      // Raising it to 0 matches Array(), which makes no entries for a negative count.
      MAKE(kFeature, TVX_GDT_CreateFCF({Word(0, 13), static_cast<unsigned int>(std::max(count, 0)),
                                        Array(count, row)},
                                       Feature(), Out()));
      break;
    case 5:
    case 6: MAKE(kOther, TVX_GDT_CreateLeader(Tag(kFeature), FrameLeader(), Point(), Out())); break;
    default:
      MAKE(kOther, TVX_GDT_CreateDisplayInstance(Tag(kFeature), texts,
                                                 Array(texts, [&] { return TextBlock(); }), count,
                                                 Leaders(count), arcs, Array(arcs, arc), count,
                                                 Arrows(count), Point(), Out()));
  }
}

// Each Fill() accepts null, because OBTAIN gives null after a refused call and Earlier() does when
// the work part has nothing of that type. Flag() is drawn outside the call that it guards, so a
// refused setting has no influence on which later ones are chosen.
void CallDriver::Fill(TVX_AnnotationTextPreferences* lettering) {
  if (lettering == nullptr) return;
  MAYBE(lettering->SetAlignmentPosition(Int(1, 9)));
  MAYBE(lettering->SetIntegerOption1(Int(1, 3)));
  MAYBE(lettering->SetIntegerOption2(Int(1, 3)));
  MAYBE(lettering->SetTextColor(Rgb()));
  MAYBE(lettering->SetFont(Int(1, 4)));
  MAYBE(lettering->SetCharacterSize(Size()));
  MAYBE(lettering->SetTextHeight(Size()));
  MAYBE(lettering->SetDouble1(Size()));
  MAYBE(lettering->SetPositiveValue1(Size()));
  MAYBE(lettering->SetPositiveValue2(Size()));
  MAYBE(lettering->SetTextAngle(Real()));
  MAYBE(lettering->SetFrameHeightFactor(Size()));
}

void CallDriver::Fill(TVX_AnnotationLineArrowPreferences* lines) {
  if (lines == nullptr) return;
  MAYBE(lines->SetFirstLineAttributes(LookPointer()));
  MAYBE(lines->SetSecondLineAttributes(LookPointer()));
  MAYBE(lines->SetArrowheadLength(Size()));
  MAYBE(lines->SetArrowheadAngle(Size()));
  MAYBE(lines->SetDotDiameter(Size()));
  MAYBE(lines->SetSecondLength(Size()));
  MAYBE(lines->SetStubGap(Size()));
  MAYBE(lines->SetNoteValue2(Size()));
}

void CallDriver::Fill(TVX_AnnotationLeader* leader) {
  if (leader == nullptr) return;
  // Drawn here because SetVertices() needs the same number for its count and for its points.
  const int count = Count(1, 3);
  MAYBE(leader->SetLeaderType(Int(1, 22)));
  MAYBE(leader->SetStubDirection(Int(1, 4)));
  MAYBE(leader->SetStubLength(Size()));
  MAYBE(leader->SetStartPoint(Point()));
  MAYBE(leader->SetEndPoint(Point()));
  // The two attachments are chosen separately, so a quarter of the leaders are attached to a face
  // and then to an edge.
  MAYBE(leader->AttachToObject(Tag(kFace), Flag() ? Reals(2) : nullptr));
  MAYBE(leader->AttachToObject(Tag(kEdge), Flag() ? Reals(2) : nullptr));
  MAYBE(leader->SetVertices(count, Points(count)));
  MAYBE(leader->SetThirdPoint(Point()));
  MAYBE(leader->SetFourthPoint(Point()));
  MAYBE(leader->SetSecondIntegerOption(Int(0, 4)));
}

void CallDriver::Fill(TVX_PmiDisplayInstance* display) {
  if (display == nullptr) return;
  MAYBE(display->SetOrigin(Point()));
  MAYBE(display->SetTextOrigin(Point()));
  MAYBE(display->SetTextWidth(Size()));
  MAYBE(display->SetMatrix(Tag(kMatrix)));
  MAYBE(display->SetLeaderMode(Int(0, 4)));
  MAYBE(display->SetLineAttributes(LookPointer()));
  MAYBE(display->SetNoteOption(Int(0, 10)));
  // A wild count changes the number of rounds: 9 asks for nine leaders, while -1 and -1000 ask for
  // none, as the loop runs only while `n` is positive.
  for (int n = Count(0, 2); n > 0; --n)
    Fill(OBTAIN(TVX_AnnotationLeader, display->CreateLeader(out)));
  if (Flag()) Fill(OBTAIN(TVX_AnnotationTextPreferences, display->AskLetteringPreferences(out)));
  if (Flag())
    Fill(OBTAIN(TVX_AnnotationLineArrowPreferences, display->AskLineArrowPreferences(out)));
  // Finish() comes here before it calls Create(), so the owner of a new display instance may not
  // exist yet. If the call is refused, MAKE keeps no tag.
  MAKE(kOther, display->AskTag(tag_));
}

void CallDriver::Fill(TVX_AnnotationFrameData* row) {
  if (row == nullptr) return;
  MAYBE(row->SetToleranceZoneShape(Int(0, 3)));
  MAYBE(row->SetToleranceText(Name()));
  MAYBE(row->SetToleranceMaterialCondition(Int(0, 3)));
  MAYBE(row->SetUnitBasis(Chance(80)));
  MAYBE(row->SetUnitBasisType(Int(0, 3)));
  MAYBE(row->SetUnitBasisValue1(Name()));
  MAYBE(row->SetUnitBasisValue2(Name()));

  using Modifiers = TVX_AnnotationToleranceModifiers;
  if (Modifiers* modifiers =
          Flag() ? OBTAIN(Modifiers, row->AskToleranceModifiers(out)) : nullptr) {
    // The setters share one signature and are called through a pointer to member. CALL records its
    // source text, so a trace shows the same words for all seven.
    for (const auto set :
         {&Modifiers::SetFreeState, &Modifiers::SetTangentPlane, &Modifiers::SetProjectedZone,
          &Modifiers::SetUnequallyDisposed, &Modifiers::SetStatistical, &Modifiers::SetCommonZone,
          &Modifiers::SetMaximum}) {
      MAYBE((modifiers->*set)(Chance(80)));
    }
    MAYBE(modifiers->SetProjectedZoneText(Name()));
    MAYBE(modifiers->SetUnequallyDisposedText(Name()));
    MAYBE(modifiers->SetMaximumText(Name()));
  }

  using Row = TVX_AnnotationFrameData;
  // Each reference is chosen separately, so a row can have its tertiary one filled without the
  // primary one.
  for (const auto ask : {&Row::AskPrimaryDatumReference, &Row::AskSecondaryDatumReference,
                         &Row::AskTertiaryDatumReference}) {
    auto* cell = Flag() ? OBTAIN(TVX_AnnotationDatumReference, (row->*ask)(out)) : nullptr;
    if (cell == nullptr) continue;
    // Only a wild draw leaves this out, so the texts set below nearly always follow a label count.
    if (!Wild()) CALL(cell->SetLabelCount(Count(1, 3)));
    for (int n = Below(3); n > 0; --n) CALL(cell->SetLabelText(Int(0, 1), Name()));
    MAYBE(cell->SetMaterialCondition(Int(0, 1), Int(0, 3)));
    MAYBE(cell->SetFreeState(Int(0, 1), Flag()));
    MAYBE(cell->SetProjected(Int(0, 1), Flag()));
  }
}

void CallDriver::Fill(TVX_PmiFeatureControlFrame* frame) {
  if (frame == nullptr) return;
  // All three calls come before the first row is asked for. The loop after them visits up to two
  // rows with index 0 or 1, and may fill the same row twice.
  for (int n = 0; n < 3; ++n) CALL(frame->CreateFrames(Count(1, 3)));
  for (int n = Below(3); n > 0; --n)
    Fill(OBTAIN(TVX_AnnotationFrameData, frame->AskFrame(Int(0, 1), out)));
  Finish(frame);
}

// A template whose body is in this file, so its callers have to be here as well. It takes any type
// with the four methods used below. Display settings and associated objects go in before Create(),
// and the tag is asked for last. Create() is skipped 15 times in 100, and an object from Earlier()
// can reach it a second time.
void CallDriver::Finish(auto* object) {
  if (!Wild()) Fill(OBTAIN(TVX_PmiDisplayInstance, object->CreateDisplayInstance(out)));
  for (int n = Below(3); n > 0; --n) CALL(object->AddAssociatedObject(AnyTag()));
  if (Chance(85)) CALL(object->Create());
  MAKE(kPmi, object->AskTag(tag_));
}

// Starts an object, or goes back to an earlier one, created or not.
void CallDriver::PmiCall() {
  // `work_` points to `noPart_` when no open part is current. Leaving here also keeps Earlier()
  // from giving out interfaces of a closed part.
  if (work_->part == nullptr) return;
  TVX_PMI* pmi = OBTAIN(TVX_PMI, work_->part->AskPmiInterface(out));
  if (pmi == nullptr) return;
  // One turn in four goes back to an earlier object, and cases 0 to 3 then do nothing if the work
  // part has none of that type.
  const bool fresh = Chance(75);
  const int count = Count(1, 3);
  switch (Below(8)) {
    case 0:
      if (auto* note =
              fresh ? OBTAIN(TVX_PmiNote, pmi->CreateNoteObject(out)) : Earlier<TVX_PmiNote>()) {
        CALL(note->SetText(count, Array(count, [&] { return Name(); })));
        Finish(note);
      }
      break;
    case 1:
      using Symbol = TVX_PmiDatumFeatureSymbol;
      if (auto* symbol = fresh ? OBTAIN(Symbol, pmi->CreateDatumFeatureSymbolObject(out))
                               : Earlier<Symbol>()) {
        MAYBE(symbol->SetLabel(Name()));
        Finish(symbol);
      }
      break;
    case 2:
      if (auto* balloon = fresh ? OBTAIN(TVX_PmiBalloon, pmi->CreateBalloonObject(Int(0, 11), out))
                                : Earlier<TVX_PmiBalloon>()) {
        MAYBE(balloon->SetText(Name()));
        MAYBE(balloon->SetLowerText(Name()));
        MAYBE(balloon->SetSize(Size()));
        Finish(balloon);
      }
      break;
    case 3:
      using Frame = TVX_PmiFeatureControlFrame;
      return Fill(
          fresh ? OBTAIN(Frame, pmi->CreateFeatureControlFrameObject(Int(0, 14), Int(0, 1), out))
                : Earlier<Frame>());
    case 4:
      CALL(pmi->AssociateObjects(Tag(kPmi), AnyTag()));
      MAYBE(pmi->SetSuppressionStatus(Tag(kPmi), Flag()));
      break;
    default:
      // Obtain() lists each interface that it gets in the work part. These draws can therefore
      // change a piece of any earlier object, even after its Create().
      if (Flag()) Fill(Earlier<TVX_PmiDisplayInstance>());
      if (Flag()) Fill(Earlier<TVX_AnnotationLeader>());
      if (Flag()) Fill(Earlier<TVX_AnnotationTextPreferences>());
      if (Flag()) Fill(Earlier<TVX_AnnotationFrameData>());
  }
}

void CallDriver::Fill(TVX_DimensionLineAndArrowParms* lines) {
  if (lines == nullptr) return;
  // The geometry of both sides is set unless a draw is wild. The looks further down are set half
  // of the time, and for one drawn side per call.
  for (const int side : {0, 1}) {
    if (!Wild()) CALL(lines->SetExtensionLine(side, Point(), Point()));
    if (!Wild()) CALL(lines->SetSidePoint(side, Point()));
    if (!Wild()) CALL(lines->SetDimensionLine(side, Point(), Point()));
    if (!Wild()) CALL(lines->SetArcPoints(side, Reals(6)));
  }
  MAYBE(lines->SetArrowheadType(Int(0, 1), Int(1, 22)));
  MAYBE(lines->SetExtensionLineAttributes(Int(0, 1), LookPointer()));
  MAYBE(lines->SetSecondLineAttributes(Int(0, 1), LookPointer()));
  MAYBE(lines->SetDimensionLineAttributes(Int(0, 1), LookPointer()));
  MAYBE(lines->SetArrowheadLength(Size()));
  MAYBE(lines->SetArrowheadAngle(Size()));
  MAYBE(lines->SetDotDiameter(Size()));
}

void CallDriver::Fill(TVX_DimensionRadialPreferences* radial) {
  if (radial == nullptr) return;
  MAYBE(radial->SetPrefixMode(Int(0, 4)));
  MAYBE(radial->SetDiameterPrefixStyle(Int(0, 3)));
  MAYBE(radial->SetRadiusPrefixStyle(Int(0, 4)));
  MAYBE(radial->SetPrefixText(Name()));
  MAYBE(radial->SetRadialValue(Real()));
}

void CallDriver::Fill(TVX_DimensionTolerancePreferences* tolerance) {
  if (tolerance == nullptr) return;
  MAYBE(tolerance->SetUpperTolerance(Real()));
  MAYBE(tolerance->SetLowerTolerance(Real()));
}

void CallDriver::DimensionCall() {
  if (work_->part == nullptr) return;
  // The dimension is given edges below, so a part without them gets its turn spent on
  // ImportSolid().
  if (work_->tags[kEdge].empty() || Chance(10)) return ImportSolid();
  TVX_PMI* pmi = OBTAIN(TVX_PMI, work_->part->AskPmiInterface(out));
  if (pmi == nullptr) return;
  auto* dimension = Chance(80)
                        ? OBTAIN(TVX_PmiDimension, pmi->CreateDimensionObject(Int(0, 3), out))
                        : Earlier<TVX_PmiDimension>();
  if (dimension == nullptr) return;

  // Texts are normally named by 1, 3 or 5. A wild draw takes Int(1, 5) instead, which can also
  // give 2 or 4 and, if it is wild in turn, a number outside that range.
  const auto anyText = [&] { return Wild() ? Int(1, 5) : OneOf({1, 3, 5}); };
  // The same dimension receives its objects one to four times over, or not at all after a wild
  // count of -1.
  for (int n = Count(1, 4); n > 0; --n) {
    CALL(dimension->SetFirstObject(Tag(kEdge), Flag() ? Reals(1) : nullptr));
    MAYBE(dimension->SetSecondObject(Tag(kEdge), Flag() ? Reals(1) : nullptr));
  }
  MAYBE(dimension->SetValue(Real()));
  MAYBE(dimension->SetMatrix(Tag(kMatrix)));
  MAYBE(dimension->AddAssociatedObject(AnyTag()));
  if (!Wild()) CALL(dimension->SetOrigin(Point()));
  if (!Wild())
    Fill(OBTAIN(TVX_DimensionLineAndArrowParms, dimension->AskLineArrowPreferences(out)));
  if (Flag()) Fill(OBTAIN(TVX_DimensionRadialPreferences, dimension->AskRadialPreferences(out)));
  if (Flag())
    Fill(OBTAIN(TVX_DimensionTolerancePreferences, dimension->CreateTolerance(Int(0, 7), out)));
  if (Flag())
    Fill(OBTAIN(TVX_AnnotationTextPreferences, dimension->AskLetteringPreferences(anyText(), out)));
  // Each position is left out on its own in 15 of 100 cases, so about six dimensions in ten get
  // all three (0.85 cubed is 0.61).
  for (const int text : {1, 3, 5}) {
    if (Chance(85)) CALL(dimension->SetTextPosition(text, Point()));
  }
  MAYBE(dimension->SetTextParameter(anyText(), Real()));
  MAYBE(dimension->SetPrecision(anyText(), Word(0, 6)));
  if (Chance(85)) CALL(dimension->Create());
  // A dimension answers with two tags. They are kept under different kinds, so later calls can
  // draw either.
  MAKE(kPmi, dimension->AskTag(tag_));
  MAKE(kOther, dimension->AskAnnotationTag(tag_));
  // These come from the whole work part. They may belong to another dimension or to this one,
  // which is then changed after its Create().
  if (Chance(20)) Fill(Earlier<TVX_DimensionLineAndArrowParms>());
  if (Chance(20)) Fill(Earlier<TVX_DimensionRadialPreferences>());
  if (Chance(20)) Fill(Earlier<TVX_DimensionTolerancePreferences>());
}

}  // namespace Tessra
