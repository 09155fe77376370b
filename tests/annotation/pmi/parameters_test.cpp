// What the PMI objects accept and refuse.

#include <cmath>

#include "structure/display_helpers.h"
#include "support/pmi_objects.h"
#include "support/stand_in_kernel.h"

namespace Tessra {
namespace {

TEST(PmiParameters, EachKindHasItsFirstGeneration) {
  for (const int version : kVersions) {
    TestPart part(version);
    // kV15 has an error of its own, 17, whatever the object. Other versions before the first
    // generation give 25, and from that generation on the result is 0, no error.
    const auto from = [&](int first) { return version == kV15 ? 17u : version < first ? 25u : 0u; };
    TVX_PmiNote* note = nullptr;
    TVX_PmiDatumFeatureSymbol* symbol = nullptr;
    TVX_PmiFeatureControlFrame* frame = nullptr;
    TVX_PmiBalloon* balloon = nullptr;
    EXPECT_EQ(Pmi(part).CreateNoteObject(note), from(kNx5));
    EXPECT_EQ(Pmi(part).CreateDatumFeatureSymbolObject(symbol), from(kNx5));
    EXPECT_EQ(Pmi(part).CreateFeatureControlFrameObject(13, 0, frame), from(kNx5));
    EXPECT_EQ(Pmi(part).CreateFeatureControlFrameObject(14, 0, frame), from(kNx10));
    // From kNx5 on the first frame call filled this pointer, so finding it null before kNx10 shows
    // that the refused second call cleared it.
    EXPECT_EQ(frame == nullptr, version < kNx10);
    EXPECT_EQ(Pmi(part).CreateBalloonObject(11, balloon), from(kNx2212));
    // Type 11 is accepted above, so -1 and 12 lie just outside the range. The generation is
    // checked before the type: error 11 appears once balloons exist, and until then the error is
    // 17 or 25.
    for (const int type : {-1, 12}) {
      EXPECT_EQ(Pmi(part).CreateBalloonObject(type, balloon), from(kNx2212) ? from(kNx2212) : 11u);
    }
    EXPECT_EQ(Pmi(part).SetSuppressionStatus(1, true), from(kNx12) ? from(kNx12) : 12u);
    EXPECT_TRUE(part.Save().Main().All("UGS::SMSP_PD").empty());
  }
}

TEST(PmiParameters, ANoteIsCreatedOnceAndOnlyWhenComplete) {
  TestPart part(kNx12);
  const char* const lines[] = {"KEPT", nullptr};
  TVX_PmiNote* note = nullptr;
  TVX_PmiDisplayInstance *display = nullptr, *second = nullptr;
  unsigned int tag = 0, annotationTag = 0;
  // Takes the last tag before the note is created. The note then gets the next one and its
  // annotation the one after, which the checks on line + 1 and line + 2 rely on.
  const unsigned int line = NewLine();
  EXPECT_OK(Pmi(part).CreateNoteObject(note));

  EXPECT_EQ(note->Create(), 23u);
  EXPECT_OK(note->SetText(1, lines));
  // The second line is null and the call is refused, as is an empty text. Neither may touch the
  // text already set: KEPT is what the saved file has to contain.
  EXPECT_EQ(note->SetText(2, lines), 11u);
  EXPECT_EQ(note->SetText(0, lines), 11u);
  EXPECT_EQ(note->Create(), 35u);
  EXPECT_OK(note->CreateDisplayInstance(display));
  EXPECT_EQ(note->CreateDisplayInstance(second), 36u);
  EXPECT_EQ(display->SetMatrix(line), 24u);
  EXPECT_EQ(note->AskTag(tag), 33u);
  EXPECT_EQ(display->AskTag(annotationTag), 33u);

  EXPECT_OK(note->Create());
  EXPECT_OK(note->AskTag(tag));
  EXPECT_OK(display->AskTag(annotationTag));
  EXPECT_EQ(tag, line + 1);
  EXPECT_EQ(annotationTag, line + 2);
  for (const TVX_ERROR error :
       {note->Create(), note->SetText(1, lines), note->AddAssociatedObject(line),
        note->CreateDisplayInstance(second)}) {
    EXPECT_EQ(error, 34u);
  }

  const PartFile file = part.Save();
  EXPECT_EQ(file.Main().All("UGS::SMSP_PD").size(), 1u);
  EXPECT_TRUE(RecordContains(file.Main().At("UGS::ANN_TEXT_dim_or_main_text"),
                             Bytes(file.Main()).Text(4, "KEPT\x03")));
}

TEST(PmiParameters, LeadersAreLimitedByGenerationAndMode) {
  constexpr int kMany = 20;
  const struct {
    int version, mode, limit;
  } cases[] = {{kNx7, 0, 8}, {kNx8, 0, kMany}, {kNx8, 4, 8}, {kNx10, 4, kMany}, {kNx2412, 3, 1}};
  // With a limit of 8, leaders 0 to 7 are accepted and 8 to 19 give error 37. A limit of kMany
  // means that no limit was met within 20 leaders. The limit depends on generation and mode
  // together: mode 4 has 8 in kNx8 and at least 20 in kNx10.
  for (const auto& [version, mode, limit] : cases) {
    TestPart part(version);
    const auto datum = DraftDatum(part);
    EXPECT_OK(datum.display->SetLeaderMode(mode));
    TVX_AnnotationLeader* leader = nullptr;
    for (int i = 0; i < kMany; ++i) {
      EXPECT_EQ(datum.display->CreateLeader(leader), i < limit ? 0u : 37u) << mode << " " << i;
    }
    EXPECT_EQ(datum.display->SetLeaderMode(0), 11u);
    // After refused calls the pointer still names the last leader that was made, or this line
    // could not use it.
    EXPECT_EQ(leader->SetFourthPoint(nullptr), mode == 4 ? 0u : 39u);
    // The generation is checked before the mode, so kNx8 in mode 4 gives 25 and not 39.
    EXPECT_EQ(leader->SetSecondIntegerOption(1), version < kNx10 ? 25u : mode == 4 ? 39u : 0u);
    EXPECT_EQ(datum->Create(), mode >= 3 ? 38u : 0u);
    EXPECT_EQ(part.Save().Main().All("UGS::SMSP_PD").size(), mode >= 3 ? 0u : 1u);
  }
}

TEST(PmiParameters, SettingsDependOnTheKindOfAnnotation) {
  TestPart part(kNx2412);
  const auto note = DraftNote(part);
  const auto balloon = DraftBalloon(part);
  EXPECT_EQ(note.display->SetLeaderMode(2), 11u);
  EXPECT_OK(balloon.display->SetLeaderMode(2));
  EXPECT_EQ(balloon.display->SetLeaderMode(3), 11u);
  EXPECT_EQ(balloon.lettering->SetTextAngle(1), 17u);
  // A font index may name one font past the end of the part's list.
  const int fonts = TVX_GetNumOfFonts();
  EXPECT_OK(note.lettering->SetFont(fonts + 1));
  EXPECT_EQ(note.lettering->SetFont(fonts + 2), 11u);
  for (const TVX_ERROR error :
       {balloon->SetLowerText("1"), balloon.display->SetNoteOption(1),
        balloon.lettering->SetTextHeight(1), balloon.lineArrow->SetStubGap(1)}) {
    EXPECT_EQ(error, 39u);
  }
  // Values outside their range, each on a setting that the object does have, hence 11 and not the
  // 39 above. NaN compares false with every number, so a test for zero or less would not catch it.
  for (const TVX_ERROR error :
       {note.lettering->SetCharacterSize(0), note.lettering->SetCharacterSize(NAN),
        note.lettering->SetPositiveValue1(2e19), note.lettering->SetFrameHeightFactor(0.5),
        note.lettering->SetFont(0), note.lineArrow->SetDotDiameter(0), balloon->SetText(nullptr)}) {
    EXPECT_EQ(error, 11u);
  }
}

TEST(PmiParameters, OnlySomeObjectsCanBeReferredTo) {
  TestPart part(kNx12);
  const TestSolid box = AddSolid(Box());
  const TestSolid sheet = AddSolid(Strip());
  const auto note = DraftNote(part);
  for (const unsigned int tag : {NewLine(), box.tag, box.edges[0], sheet.faces[0]}) {
    EXPECT_OK(note->AddAssociatedObject(tag));
  }
  // The body of a sheet is refused although its face was accepted just before. Zero and an unused
  // tag give the same error.
  for (const unsigned int tag : {sheet.tag, XyMatrix(), 0u, 9999u}) {
    EXPECT_EQ(note->AddAssociatedObject(tag), 32u);
  }
  TVX_AnnotationLeader& leader = note.AddLeader();
  EXPECT_EQ(leader.AttachToObject(9999, nullptr), 12u);
  EXPECT_EQ(leader.AttachToObject(box.tag, nullptr), 17u);

  const unsigned int noteTag = note.Create();
  EXPECT_EQ(Pmi(part).AssociateObjects(noteTag, sheet.tag), 32u);
  // The tag after the note's is its annotation, which can't take part in an association in place
  // of the note.
  EXPECT_EQ(Pmi(part).AssociateObjects(noteTag + 1, box.tag), 12u);
  EXPECT_EQ(Pmi(part).AssociateObjects(DraftDatum(part).Create(), box.tag), 12u);
}

TEST(PmiParameters, TheRowsOfAFrameGrowWithTheGenerations) {
  for (const int version : {kNx5, kNx7, kNx8, kNx10}) {
    TestPart part(version);
    const auto from = [&](int first, unsigned int otherwise = 0) {
      return version < first ? 25u : otherwise;
    };
    TVX_PmiFeatureControlFrame* frame = nullptr;
    TVX_AnnotationFrameData* row = nullptr;
    EXPECT_OK(Pmi(part).CreateFeatureControlFrameObject(TVX_GDT_LINE_PROFILE, 1, frame));
    EXPECT_EQ(frame->Create(), 54u);
    EXPECT_EQ(frame->CreateFrames(1), 11u);
    // Rows are made once. From kNx10 on this call succeeds, so the next one, for two rows, gives
    // 53; before that it fails and leaves the frame free for two.
    EXPECT_EQ(frame->CreateFrames(3), version < kNx10 ? 11u : 0u);
    EXPECT_EQ(frame->CreateFrames(2), version < kNx10 ? 0u : 53u);
    EXPECT_EQ(frame->AskFrame(3, row), 55u);
    EXPECT_OK(frame->AskFrame(1, row));

    // The first value needs the unit basis switched on: 39 before SetUnitBasis and accepted after
    // it. The second value is still refused then.
    EXPECT_EQ(row->SetUnitBasisValue1("1"), from(kNx7, 39));
    EXPECT_EQ(row->SetUnitBasis(true), from(kNx7));
    EXPECT_EQ(row->SetUnitBasisValue1("1"), from(kNx7));
    EXPECT_EQ(row->SetUnitBasisValue2("1"), from(kNx7, 39));
    EXPECT_EQ(row->SetUnitBasisType(1), from(kNx8, 39));
    EXPECT_EQ(RowOf(DraftFrame(part, TVX_GDT_CIRCULARITY)).SetUnitBasis(true), from(kNx7, 39));

    TVX_AnnotationToleranceModifiers* modifiers = nullptr;
    EXPECT_OK(row->AskToleranceModifiers(modifiers));
    EXPECT_OK(modifiers->SetTangentPlane(true));
    EXPECT_EQ(modifiers->SetMaximumText("1"), from(kNx7, 39));
    EXPECT_EQ(modifiers->SetUnequallyDisposed(true), from(kNx10));

    TVX_AnnotationDatumReference* cell = nullptr;
    EXPECT_OK(row->AskTertiaryDatumReference(cell));
    // A count of -1 is accepted but sets nothing, as the next call can still fix the count at 2.
    // After that it can't be set again, even to the same number, and label 2 is out of range
    // because labels count from 0.
    EXPECT_OK(cell->SetLabelCount(-1));
    EXPECT_OK(cell->SetLabelCount(2));
    EXPECT_EQ(cell->SetLabelCount(2), 53u);
    EXPECT_EQ(cell->SetLabelText(2, "A"), 55u);
    EXPECT_EQ(cell->SetProjected(-1, true), from(kNx10, 55));
  }
}

}  // namespace
}  // namespace Tessra
