/*
 * Writes the field groups that several kinds of record share, either typed or as raw bytes with
 * the lowest first.
 */
#include "structure/views/view_fields.h"

#include "geometry/matrix.h"

namespace Tessra {

void WriteU16s(RecordWriter& out, FieldForm form, std::initializer_list<int> values) {
  // Raw values go out byte by byte, so 7 gives 07 00 whatever the part's byte order.
  for (int value : values) form == FieldForm::kRaw ? out.U8(value, value >> 8) : out.U16(value);
}

void WriteU32s(RecordWriter& out, FieldForm form, std::initializer_list<size_t> values) {
  for (size_t value : values) {
    form == FieldForm::kRaw ? out.U8(value, value >> 8, value >> 16, value >> 24) : out.U32(value);
  }
}

void WriteF64s(RecordWriter& out, FieldForm form, std::initializer_list<double> values) {
  for (double value : values) form == FieldForm::kRaw ? out.RawF64(value) : out.F64(value);
}

void NameRecordArea::WriteBody(RecordWriter& out) const {
  WriteU32s(out, headerForm, {0x00070166});
  out.ClassByVersion("UGS::NAMREC").U8(3);
  // The length counts the closing zero byte: a name of three letters gives 4.
  WriteU32s(out, textForm, {name.size() + 1});
  out.Raw(name).U8(0);
  WriteU32s(out, textForm, {1});
}

void WriteOrientation(RecordWriter& out, const ug_Matrix& matrix) {
  out.Point(matrix.xAxis).Point(matrix.yAxis).Point(matrix.ZAxis());
}

}  // namespace Tessra
