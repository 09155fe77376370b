/*
 * Builds larger pieces, such as texts, counted lists and whole preference areas, from the basic
 * writes. Multi-byte values go through U16, U32 and F64 of FieldWriter, which apply the typed or
 * raw choice, while single bytes and characters go straight to the RecordWriter.
 */
#include "structure/roots/fixed_data.h"

namespace Tessra {

void WriteAreaList(RecordWriter& out, std::initializer_list<std::string_view> areaClasses) {
  for (std::string_view areaClass : areaClasses) out.ClassLoose(areaClass);
  out.NoClass();
}

void WritePlainFrame(RecordWriter& out, uint32_t link, int type, int subtype, int word) {
  out.Opening(link).NoClass().TypeDescriptor(type, subtype, word, 0);
}

// A root of subtype 44 has type 53 and subtype 44 before NX 12, then type 94 and subtype 0.
void WriteRootFrame(RecordWriter& out, uint32_t link, int subtype) {
  const bool extended = out.version() >= kNx12;
  WritePlainFrame(out, link, extended ? kExtendedObjectType : kParameterType,
                  extended ? 0 : subtype);
}

FieldWriter& FieldWriter::I32s(std::span<const int32_t> values) {
  for (int32_t value : values) U32(value);
  return *this;
}

FieldWriter& FieldWriter::F64s(std::span<const double> values) {
  for (double value : values) F64(value);
  return *this;
}

// The length counts the closing zero: "IOQ" gives the form, 4, three characters and 0.
FieldWriter& FieldWriter::Text(int form, std::string_view text) {
  out_.U8(form);
  U32(text.size() + 1);
  out_.Raw(text).U8(0);
  return *this;
}

FieldWriter& FieldWriter::ItemCount(size_t count) {
  out_.U8(1);
  return U32(count);
}

FieldWriter& FieldWriter::Integers(std::span<const int32_t> values) {
  return AreaStart(Area::kIntegers, values.size()).I32s(values);
}

FieldWriter& FieldWriter::Doubles(std::span<const double> values) {
  return AreaStart(Area::kDoubles, values.size()).F64s(values);
}

FieldWriter& FieldWriter::Strings(std::initializer_list<std::string_view> texts) {
  AreaStart(Area::kStrings, texts.size());
  for (std::string_view text : texts) Text3(text);
  return *this;
}

FieldWriter& FieldWriter::EmptyLinks(size_t count) {
  AreaStart(Area::kLinks, count);
  out_.NoObjects(count);
  return *this;
}

// Subtype 21 gives 21, 3, 0, 53 inside the range and 53, 21, 3, 0 outside it.
FieldWriter& FieldWriter::ParameterDescriptor(int subtype) {
  const bool typeLast = Between(kNx3, kNx7).Contains(out_.version());
  return typeLast ? U16(subtype, 3, 0, kParameterType) : U16(kParameterType, subtype, 3, 0);
}

}  // namespace Tessra
