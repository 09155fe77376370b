/*
 * Writes the parts that several GD&T records have in common, straight to the caller's writer, so
 * each function must be called at the point in the record where its piece belongs.
 */
#include "annotation/gdt/record_pieces.h"

#include "annotation/common/record_blocks.h"
#include "annotation/common/record_parts.h"

namespace Tessra {

void WriteNamedGdtOpening(RecordWriter& out, const ug_entity& entity, std::string_view name,
                          int subtype) {
  const auto nameBlock = [&] { out.Class("UGS::NAMREC").Text3(name).U32(1); };
  out.Opening(entity.nextInRing).OptionalValueHeader();
  out.Areas(BlockArea(AreaHeader::Word(0x00070166), 1, nameBlock));
  out.TypeDescriptor(entity.objectType, subtype, 3, 0).U8(0).NoClass().NoObject();
}

void WriteCalloutLinks(RecordWriter& out, const CalloutLinks& links) {
  // The sizes are 24 / 25.4 and 7 / 25.4 only up to the twelfth decimal. Computing them from the
  // metric values would change the bytes.
  WriteAnnotationLinks(out, {.originPoint = links.origin,
                             .association = links.association,
                             .toleranceForm = true,
                             .owner = links.owner,
                             .symbolData = links.symbolData,
                             .textData = links.textData,
                             .firstSize = out.inch() ? 0.94488188976384 : 24.0,
                             .secondSize = out.inch() ? 0.27559055118111997 : 7.0});
}

}  // namespace Tessra
