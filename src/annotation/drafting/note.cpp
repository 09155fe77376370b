/*
 * Makes drafting notes and writes their records. CreateDraftingNote declares the class, places the
 * text and then, for the first note, declares the supporting classes. Write puts the opening, the
 * areas and the closing fields one after another; most of the content is constant, and the note
 * itself supplies its text, view, matrix, links and two settings.
 */
#include "annotation/drafting/note.h"

#include "annotation/common/record_blocks.h"
#include "annotation/drafting/drafting_classes.h"
#include "geometry/record_pieces.h"

namespace Tessra {
namespace {

// A note has no leader, so all that concerns one is fixed, and little-endian in any part.

// Four doubles: an eighth, 0.002 and 0.04 of an inch in millimetres, with pi / 6 before the last.
constexpr auto kNoteBlockSizes = Hex<32>(
    "66 66 66 66 66 66 09 40 A6 0A 46 25 75 02 AA 3F "
    "65 73 2D 38 52 C1 E0 3F A8 C6 4B 37 89 41 F0 3F");
constexpr auto kNoteBlockWords = Hex<16>("02 00 00 00 02 00 00 00 01 00 00 00 03 00 00 00");
constexpr auto kLineStyles = Hex<41>(
    "01 09 00 00 00 "
    "02 00 00 00 01 00 00 00 03 00 00 00 "
    "02 00 00 00 01 00 00 00 03 00 00 00 "
    "02 00 00 00 01 00 00 00 03 00 00 00");

}  // namespace

void ug_Annotation::Write(ug_part& part, OmSegment& segment, int /*ordinal*/) {
  RecordWriter out(part, segment);
  // This and the next three lambdas write nothing until Areas calls them, so the opening still
  // comes first in the record.
  const auto lineStyles = [&] { out.Header(kLineStylesHeader).Raw(kLineStyles); };
  const auto scales = [&] {
    out.Header(kScalesHeader).Raw({1, 4, 0, 0, 0}).RawF64(0).RawF64(0).RawF64(1).RawF64(1);
  };
  const auto format = [&] {
    // The same 2 and 0.0508 that a label passes to WriteFormatBlock.
    out.ClassByVersion("UGS::PBFMDP").RawF64(2).RawF64(0.0508).Zeros<uint32_t>(3);
  };
  const auto settings = [&] {
    out.ClassByVersion("UGS::PBNOT3").Raw(kNoteBlockSizes);
    // The two text options are the only words of this block that differ between notes.
    out.U32(text_.alignment, text_.integerOption1).Raw(kNoteBlockWords);
  };

  WriteOpening(out);
  out.Areas(CustomArea{"RM_int_record_area", lineStyles},
            CustomArea{"RM_double_record_area", scales}, BlockArea(kFormatBlockHeader, 1, format),
            BlockArea(kNoteBlockHeader, 1, settings),
            BlockArea(kTextBlockHeader, 1, [&] { WriteText(out); }), ViewLink(segment),
            MatrixLink(matrix_), GroupLinks(*this), NameAreas{*this}, AttributeAreas{*this});

  WriteFields(
      out,
      {.recordSubtype = 1, .schemaNumber = 12000, .ratio = 0.5f, .start = NoteBoxStart(text_)});
}

ug_Annotation& CreateDraftingNote(OmSegment& segment, const TVX_ANNOTATION_TextParms& text,
                                  const Vec3& origin, ug_Matrix& matrix) {
  OmClassRecord& notes = DeclareNoteClass(segment);
  auto& note = notes.CreateInstance<ug_Annotation>(Tagging::kTagged);
  note.Place(segment, text, origin, matrix);
  // The new note is already counted, so 1 means the first; its text and origin must exist by now.
  if (notes.GetInstanceCount() == 1) DeclareNoteSupportClasses(segment);
  return note;
}

}  // namespace Tessra
