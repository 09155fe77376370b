/*
 * Writes the two records that tie a leader's or dimension's point down: one refers to an object,
 * with an optional index, and the other gives plain coordinates.
 */
#include "annotation/pmi/associativity_records.h"

#include "om/record_writer.h"

namespace Tessra {

void ug_annot_point_associativity::Write(ug_part& part, OmSegment& segment, int /*ordinal*/) {
  RecordWriter out(part, segment);
  if (index) out.Class("UGS::OM::OptByteValue");
  out.NoClass();
  if (index) out.U32(index->optAtt).U8(index->value);
  out.U8(type).NoObject().Object(object);
}

void ug_annot_screen_pos_assoc::Write(ug_part& part, OmSegment& segment, int /*ordinal*/) {
  RecordWriter(part, segment).NoClass().U8(0).NoObject().Point(position);
}

}  // namespace Tessra
