/*
 * Appends the pieces of a record to the part's main stream, straight away and in the order of the
 * calls, so the order in which a caller chains them is the layout of the record. Class and object
 * references are looked up in the segment while writing, which is why its classes must be declared
 * and its objects numbered beforehand. The version of the segment selects between layouts. Faults
 * do not stop the writing: a missing class or a number that is not finite is reported, and the
 * bytes still go out.
 */
#include "om/record_writer.h"

#include "structure/display/line_style.h"

namespace Tessra {

RecordWriter& RecordWriter::U16s(std::span<const uint16_t> values) {
  bytes_.AppendNumbers(values);
  return *this;
}

RecordWriter& RecordWriter::U32s(std::span<const uint32_t> values) {
  bytes_.AppendNumbers(values);
  return *this;
}

RecordWriter& RecordWriter::F32s(std::span<const float> values) {
  // Checked before the append, because an offset is counted from the present end of the stream:
  // the third float lies 8 bytes ahead.
  for (size_t i = 0; i < values.size(); ++i) CheckFloat(values[i], i * sizeof(float));
  bytes_.AppendNumbers(values);
  return *this;
}

RecordWriter& RecordWriter::F64s(std::span<const double> values) {
  for (size_t i = 0; i < values.size(); ++i) CheckDouble(values[i], i * sizeof(double));
  bytes_.AppendNumbers(values);
  return *this;
}

RecordWriter& RecordWriter::Raw(ByteSpan bytes) {
  bytes_.Append(bytes);
  return *this;
}

RecordWriter& RecordWriter::RawF64(double value) {
  CheckDouble(value);
  const auto bits = std::bit_cast<uint64_t>(value);
  // Single bytes are never swapped, so the lowest byte comes first in a big-endian part too.
  for (int shift = 0; shift < 64; shift += 8) U8(bits >> shift);
  return *this;
}

RecordWriter& RecordWriter::MissingClass(std::string_view name) {
  if (onMissingClass != nullptr) onMissingClass(name);
  // Still fills the two bytes of the index, so that the fields after it keep their offsets.
  return NoClass();
}

void RecordWriter::ReportNonFinite(size_t ahead) {
  NumberCheck& check = part_.State<NumberCheck>();
  // With 1000 bytes in the stream, a record that began at 960 and a value 8 bytes ahead, the
  // offset is 48.
  const size_t offset = bytes_.Size() + ahead - check.recordStart;
  if (onNonFiniteNumber != nullptr) onNonFiniteNumber(check.record, offset);
  // Only the first fault is kept. The check belongs to the part, so it outlives this writer, and
  // the class name is copied because the record is just a view.
  if (!check.fault) check.fault = {std::string(check.record), offset};
}

RecordWriter& RecordWriter::Class(const OmClassRecord* record) {
  return RequiredClass(record, "(null)");
}

RecordWriter& RecordWriter::Class(std::string_view name) {
  return RequiredClass(segment_.FindClassRecord(name), name);
}

RecordWriter& RecordWriter::ClassLoose(std::string_view text) {
  return RequiredClass(segment_.GetClassRecordAt(segment_.FindClassIndexLoose(text)), text);
}

RecordWriter& RecordWriter::InstanceReference(std::string_view text, int64_t i) {
  // Other classes may contain this text in their names, so the search by content is skipped for
  // it.
  if (text == "FCF" || text == "UGS::FCF") return InstanceReferenceExact(text, i);
  const OmClassRecord* record = segment_.FindClassContaining(text);
  return record != nullptr ? InstanceReferenceExact(record->className, i) : *this;
}

RecordWriter& RecordWriter::InstanceReferenceExact(std::string_view className, int64_t i) {
  const ug_entity* entity = segment_.FindInstance(className, i);
  return entity != nullptr ? Object(entity) : *this;
}

RecordWriter& RecordWriter::OptPointerClass() {
  return RequiredClass(segment_.frameClasses().optPointerValue, "OptPointerValue");
}

RecordWriter& RecordWriter::OptionalValues(const ug_entity& entity) {
  if (version() < kNx3) return *this;
  // From NX 8 an object with attributes has two optional values: two classes, the end mark, then
  // the attribute list and a zero as their bodies.
  if (version() < kNx8 || !entity.HasUserAttributes()) return OptionalValueHeader();
  OptPointerClass().OptPointerClass().NoClass();
  WriteUserAttributeList(*this, entity);
  return U32(0);
}

RecordWriter& RecordWriter::AreaClass(AreaItem item, bool one) {
  switch (item) {
    case AreaItem::kInteger:
      return ClassLoose(one ? "RM_one_int_record_area" : "RM_int_record_area");
    case AreaItem::kLink:
      return one ? RequiredClass(segment_.frameClasses().oneLinkArea, "RM_one_link_record_area")
                 : RequiredClass(segment_.frameClasses().linkArea, "RM_link_record_area");
    case AreaItem::kSubRecord:
      return ClassLoose(one ? "RM_one_complex_record_area" : "RM_complex_record_area");
  }
  return *this;
}

RecordWriter& RecordWriter::AreaStart(const AreaHeader& header, size_t count) {
  if (count > 0) Header(header);
  // The class for a single item already tells the count. Three items give the header, a byte 1 and
  // a u32 3; one item gives the header alone.
  if (count > 1) ItemCount(count);
  return *this;
}

RecordWriter& RecordWriter::Header(const AreaHeader& header) {
  const auto& [a, b, c, d] = header.values;
  // The width decides how a big-endian part swaps the header: as one u32, as two u16, or not at
  // all.
  if (header.width == 4) return U32(a);
  return header.width == 2 ? U16(a, b) : U8(a, b, c, d);
}

RecordWriter& RecordWriter::TypeDescriptor(int type, int subtype, int word, int last) {
  // V15 and NX 1 have the type first here, unlike in the call below, which serves NX 3 and later.
  if (version() < kNx3) return U16(type, subtype, word, last);
  return TypeDescriptorLastBeforeNx8(type, subtype, word, last);
}

RecordWriter& RecordWriter::TypeDescriptorLastBeforeNx8(int type, int subtype, int word, int last) {
  return version() < kNx8 ? U16(subtype, word, last, type) : U16(type, subtype, word, last);
}

RecordWriter& RecordWriter::DisplayBlock(const Display& display) {
  // Six bytes before NX 10 and eight from then on, with the blank status moved to the front.
  if (version() < kNx10) {
    return U16(display.color, display.layer).U8(display.blankStatus, display.fontCode);
  }
  const EncodedLineStyle style = EncodeLineFontWidth(display.lineFont, display.lineWidth);
  return U8(display.blankStatus, style.fontByte).U16(style.widthCode, display.color, display.layer);
}

RecordWriter& RecordWriter::DisplayableOpening(ug_entity& entity) {
  // Must come before the display block, which DisplayableFrame later fills from the entity's
  // colour.
  entity.ResolveColor(part_);
  return Opening(entity.nextInRing).OptionalValues(entity);
}

}  // namespace Tessra
