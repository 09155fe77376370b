// The interface operations for drafting notes and labels, with their checks.

#include "annotation/common/caller_parms.h"
#include "annotation/drafting/label.h"
#include "annotation/drafting/note.h"
#include "geometry/matrix.h"
#include "part/operations/finite_arguments.h"
#include "part/part.h"

namespace Tessra {
namespace {

// Without a matrix tag, an annotation lies in the plane of the work coordinate system.
using Plane = std::optional<uint32_t>;

// An absent tag selects the work plane, but a given tag is looked up as it stands, even 0. The
// lookup result may be null, so both callers pass it through CheckPlacedText() before they
// dereference it.
ug_Matrix* FindPlane(const ug_part& part, Plane plane) {
  return plane ? FindMatrixByTag(part.MainSegment(), *plane) : &GetWcsMatrix(part);
}

// The order fixes which error the caller sees: the matrix first, then a missing origin or tag,
// then the text itself. AddNote() and AddLabel() read three numbers from `origin` and write `*tag`
// only after this has passed, so the null tests must stay ahead of those uses.
TVX_ERROR CheckPlacedText(const TVX_ANNOTATION_TextParms& text, const double* origin,
                          const ug_Matrix* matrix, const unsigned int* tag) {
  if (matrix == nullptr) return TVX_INVALID_MATRIX;
  if (origin == nullptr || tag == nullptr) return TVX_INVALID_DATA;
  return CheckTextParms(text);
}

TVX_ERROR AddNote(ug_part& part, const TVX_ANNOTATION_TextParms& text, const double* origin,
                  Plane plane, unsigned int* tag) {
  if (part.version < kNx1) return TVX_NOT_SUPPORTED;
  ug_Matrix* matrix = FindPlane(part, plane);
  if (const TVX_ERROR error = CheckPlacedText(text, origin, matrix, tag)) return error;
  // AllFinite() has to come first: the `||` then stops at a NaN or an infinity, and
  // FitsDraftingRecord() works out its answer from finite numbers only. A refused call returns
  // before a note is made and leaves `*tag` as it was.
  if (!AllFinite(text, Triple(origin)) ||
      !FitsDraftingRecord(part.version, text, ToVec3(origin), NoteBoxStart(text))) {
    return TVX_INVALID_DATA;
  }

  *tag = CreateDraftingNote(part.MainSegment(), text, ToVec3(origin), *matrix).tag;
  return TVX_NO_ERROR;
}

TVX_ERROR AddLabel(ug_part& part, const TVX_ANNOTATION_TextParms& text, int leaderCount,
                   const TVX_ANNOTATION_LeaderParms* leaders, int arrowCount,
                   const TVX_ANNOTATION_ArrowParms* arrows, const double* origin, Plane plane,
                   unsigned int* tag) {
  if (part.version < kNx1) return TVX_NOT_SUPPORTED;
  // leaders[0] and arrows[0] are read further down without another test, so one of each is the
  // minimum. A valid pointer with a count of 0 is refused just like a null one.
  if (leaderCount < 1 || leaders == nullptr || arrowCount < 1 || arrows == nullptr) {
    return TVX_INCOMPLETE_ANNOTATION;
  }
  ug_Matrix* matrix = FindPlane(part, plane);
  if (const TVX_ERROR error = CheckPlacedText(text, origin, matrix, tag)) return error;
  // This waits for the text checks, so a label with both a bad text and a leader without lines
  // reports the text's error.
  if (leaders[0].lineCount < 1) return TVX_INCOMPLETE_ANNOTATION;
  if (const TVX_ERROR error = CheckLeaderParms(leaders[0])) return error;
  // Only the first leader is drawn.
  const std::span givenArrows(arrows, static_cast<size_t>(arrowCount));
  // One leader but all the arrows are judged: with 3 leaders and 2 arrows, leaders[0] and both
  // arrows are tested. The stub length is a computed value and gets a test of its own, because
  // arithmetic on finite numbers can still overflow. It stands last, after the leader's own
  // numbers have passed.
  if (!AllFinite(text, Triple(origin), leaders[0]) || !AreFinite(givenArrows) ||
      !FitsDraftingRecord(part.version, text, ToVec3(origin), LabelBoxStart(arrows[0])) ||
      !IsFinite(LabelStubLength(leaders[0]))) {
    return TVX_INVALID_DATA;
  }

  *tag = CreateDraftingLabel(part.MainSegment(), text, {leaders, leaders + leaderCount},
                             {arrows, arrows + arrowCount}, ToVec3(origin), *matrix)
             .tag;
  return TVX_NO_ERROR;
}

}  // namespace

TVX_ERROR ug_part::CreateNote(TVX_ANNOTATION_TextParms text, const double* origin,
                              unsigned int matrixTag, unsigned int* tag) {
  // The checks run inside Change() together with the creation, and their error is what the
  // operation returns. `matrixTag` becomes a filled optional, so 0 is looked up as a tag and does
  // not mean the work plane.
  return Change([&] { return AddNote(*this, text, origin, matrixTag, tag); });
}

TVX_ERROR ug_part::CreateNote(TVX_ANNOTATION_TextParms text, const double* origin,
                              unsigned int* tag) {
  return Change([&] { return AddNote(*this, text, origin, std::nullopt, tag); });
}

TVX_ERROR ug_part::CreateLabel(TVX_ANNOTATION_TextParms text, int leaderCount,
                               TVX_ANNOTATION_LeaderParms* leaders, int arrowCount,
                               TVX_ANNOTATION_ArrowParms* arrows, const double* origin,
                               unsigned int matrixTag, unsigned int* tag) {
  return Change([&] {
    return AddLabel(*this, text, leaderCount, leaders, arrowCount, arrows, origin, matrixTag, tag);
  });
}

TVX_ERROR ug_part::CreateLabel(TVX_ANNOTATION_TextParms text, int leaderCount,
                               TVX_ANNOTATION_LeaderParms* leaders, int arrowCount,
                               TVX_ANNOTATION_ArrowParms* arrows, const double* origin,
                               unsigned int* tag) {
  return Change([&] {
    // The empty optional is what selects the work plane; the rest of the path is the same as with
    // a matrix tag.
    return AddLabel(*this, text, leaderCount, leaders, arrowCount, arrows, origin, std::nullopt,
                    tag);
  });
}

}  // namespace Tessra
