/*
 * Unpacks the structs of a one-call note into the same setters that a caller would use step by
 * step. FillNote() stores the text first, then makes the display instance, and adds the leaders
 * last, because they depend on its mode. Most setter results are dropped on purpose, so a refused
 * value leaves the default in place.
 */
#include "annotation/pmi/parameters/flat_note.h"

namespace Tessra {
namespace {

void FillLettering(TVX_AnnotationTextPreferences& lettering, const TVX_ANNOTATION_TextParms& text) {
  lettering.SetAlignmentPosition(text.alignment);
  lettering.SetIntegerOption1(text.integerOption1);
  lettering.SetTextColor(text.color);
  lettering.SetFont(text.fontIndex);
  lettering.SetIntegerOption2(text.integerOption2);
  lettering.SetCharacterSize(text.characterWidth);
  // Zero or a negative angle is not passed on, so the default stays.
  if (text.letteringValue3 > 0) lettering.SetTextAngle(text.letteringValue3);
  lettering.SetTextHeight(text.characterHeight);
  lettering.SetPositiveValue1(text.letteringValue8);
  lettering.SetDouble1(text.characterGap);
  lettering.SetPositiveValue2(text.lineGap);
}

// A value that a setter refuses keeps its default; only the want of memory stops the note.
TVX_ERROR FillLeader(TVX_AnnotationLeader& leader, const TVX_ANNOTATION_LeaderParms_2& parms) {
  leader.SetLeaderType(parms.leaderType);
  leader.SetStubDirection(parms.stubSide);
  leader.SetStubLength(parms.leaderLength);
  leader.SetStartPoint(parms.originPoint);
  leader.SetEndPoint(parms.attachPoint);
  const TVX_ERROR vertices = leader.SetVertices(parms.vertexCount, parms.vertices);
  // With no vertices to give, a refusal means nothing and is ignored. When there are some, the
  // error ends the filling.
  if (vertices && parms.vertexCount > 0 && parms.vertices != nullptr) return vertices;
  leader.AttachToObject(parms.objectTag, parms.attachmentParameters);
  return TVX_NO_ERROR;
}

void FillLineArrow(TVX_AnnotationLineArrowPreferences& settings,
                   const TVX_ANNOTATION_LeaderParms_2& parms) {
  settings.SetArrowheadAngle(parms.arrowAngle);
  settings.SetArrowheadLength(parms.arrowLength);
  settings.SetDotDiameter(parms.dotDiameter);
  settings.SetFirstLineAttributes(&parms.firstLineAttributes);
  settings.SetSecondLineAttributes(&parms.secondLineAttributes);
  settings.SetStubGap(parms.stubOffset);
  settings.SetSecondLength(parms.secondLength);
}

}  // namespace

TVX_ERROR FillNote(IPmiNote& note, const TVX_ANNOTATION_TextParms& text,
                   std::span<const TVX_ANNOTATION_LeaderParms_2> leaders, const double* origin,
                   unsigned int matrixTag) {
  // A text that is refused returns before the display instance is made.
  if (const TVX_ERROR error = note.SetText(text.lineCount, text.lines)) return error;

  IPmiDisplayInstance& display = note.display.emplace(note.part, KindCode::kPmiNote);
  display.SetOrigin(origin);
  // Without a positive width the text counts as having none, and its alignment is then settled to
  // bottom left.
  if (text.boxValue1 > 0) display.SetTextWidth(text.boxValue1);
  display.SetMatrix(matrixTag);
  FillLettering(display.lettering, text);
  if (leaders.empty()) return TVX_NO_ERROR;

  // Must precede CreateLeader(), after which the mode can no longer change. The mode and the line
  // settings are shared, so only the first struct's are used.
  display.SetLeaderMode(leaders.front().leaderMode);
  FillLineArrow(display.lineArrow, leaders.front());
  for (const TVX_ANNOTATION_LeaderParms_2& parms : leaders) {
    TVX_AnnotationLeader* leader = nullptr;
    // A ninth plain leader before NX 8 ends here, with the first eight already in the note.
    if (const TVX_ERROR error = display.CreateLeader(leader)) return error;
    if (const TVX_ERROR error = FillLeader(*leader, parms)) return error;
  }
  return TVX_NO_ERROR;
}

}  // namespace Tessra
