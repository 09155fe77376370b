// What the records of views, cameras, layouts and lights have in common.

#pragma once

#include "om/record_areas.h"
#include "structure/views/view.h"

namespace Tessra {

inline constexpr std::string_view kViewClass = "UGS::VIEW_base";
inline constexpr std::string_view kCameraClass = "UGS::Display::Camera";
inline constexpr std::string_view kPerspectiveClass = "UGS::VIEW_perspective_relative";

// Whether fields follow the part's byte order, or are little-endian in every part.
enum class FieldForm { kTyped, kRaw };

void WriteU16s(RecordWriter& out, FieldForm form, std::initializer_list<int> values);
void WriteU32s(RecordWriter& out, FieldForm form, std::initializer_list<size_t> values);
void WriteF64s(RecordWriter& out, FieldForm form, std::initializer_list<double> values);

// A name that is not displayed.
struct NameRecordArea {
  std::string_view name;
  FieldForm headerForm = FieldForm::kTyped;
  FieldForm textForm = FieldForm::kTyped;

  void WriteEntry(RecordWriter& out) const { out.AreaEntry(AreaItem::kSubRecord, 1); }
  void WriteBody(RecordWriter& out) const;
};

// The three axes, as nine doubles.
void WriteOrientation(RecordWriter& out, const ug_Matrix& matrix);

}  // namespace Tessra
