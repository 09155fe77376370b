/*
 * Each factory makes two untagged objects, the data and a reference that points to it, and returns
 * only the reference, so callers reach the data through that. The data objects hold no settings of
 * their own: Write picks constants by the unit and the version of the part.
 */
#include "annotation/gdt/lettering_data.h"

#include "annotation/gdt/shared_classes.h"
#include "om/record_writer.h"

namespace Tessra {
namespace {

ug_entity& CreateOfClass(OmSegment& segment, std::string_view name, uint32_t number, ClassIds ids) {
  return segment
      .GetOrCreateClassRecord({kAlways, name, kAnnotModule, kAnnotModuleVersion, number,
                               "UGS::TOL_FEAT_feature", "UGS::OM::TaggedObject", ids})
      .CreateInstance(Tagging::kUntagged);
}

// The class of the data and the class of the reference have separate numbers and ids, but
// references of both kinds share the second id.
LetteringDataRef& CreateReference(OmSegment& segment, const ug_entity& data, std::string_view name,
                                  uint32_t number, uint32_t classId) {
  auto& reference =
      Require<LetteringDataRef>(&CreateOfClass(segment, name, number, {classId, 0x18658503}));
  reference.data = &data;
  return reference;
}

}  // namespace

void ug_AnnotSymbolData::Write(ug_part& part, OmSegment& segment, int /*ordinal*/) {
  RecordWriter out(part, segment);
  // The two rows are not conversions of each other. 0.002 in is 0.0508 mm, but 0.125 in is 3.175
  // mm and a metric part gets 3.5.
  out.inch() ? out.F32(2, 0.002, 0.5, 0.125) : out.F32(2, 0.0508, 12, 3.5);
  out.F32(0, 0, 1, 1, 0).U32(1, 1).U8(1);
}

void ug_AnnotTextData::Write(ug_part& part, OmSegment& segment, int /*ordinal*/) {
  RecordWriter out(part, segment);
  if (out.version() >= kNx12) out.F64(1);
  // The fifth float is 1 before NX 8 and 0 from then on.
  out.F32(out.inch() ? 0.125 : 3.5, 0, 0, 1, out.version() < kNx8 ? 1 : 0, 1).U16(1, 42, 1);
}

void LetteringDataRef::Write(ug_part& part, OmSegment& segment, int /*ordinal*/) {
  RecordWriter(part, segment).Object(data);
}

LetteringDataRef& CreateSymbolDataReference(OmSegment& segment) {
  const auto& data =
      CreateOfClass(segment, "UGS::ANNOT_symbol_data", 12000, {0xAEBBC6A4, 0x1E32B96C});
  return CreateReference(segment, data, "UGS::ANNOT_symbol_data_reference", 11000, 0xF0FCDD0A);
}

LetteringDataRef& CreateTextDataReference(OmSegment& segment) {
  const auto& data =
      CreateOfClass(segment, "UGS::ANNOT_text_data", 10000, {0x13EEEA2A, 0x1C150C08});
  return CreateReference(segment, data, "UGS::ANNOT_text_data_reference", 9000, 0x18619328);
}

}  // namespace Tessra
