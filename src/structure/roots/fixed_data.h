// Tools for the root and preference records, which are nearly all fixed data: tables with runs of
// equal values, and a writer for stretches that may have to stay little-endian.

#pragma once

#include <array>
#include <cstdint>
#include <initializer_list>
#include <span>
#include <string_view>
#include <type_traits>

#include "om/record_writer.h"

namespace Tessra {

struct Run {
  constexpr Run(std::convertible_to<double> auto one) : value(static_cast<double>(one)) {}

  double value;
  size_t count = 1;
};

constexpr Run Times(size_t count, Run run) {
  run.count = count;
  return run;
}

// Values<uint32_t, 12>({1, Times(10, 0), 2}). Any other number of values does not compile.
template <class T, size_t kSize>
consteval std::array<T, kSize> Values(std::initializer_list<Run> runs) {
  std::array<T, kSize> values{};
  size_t size = 0;
  for (const Run& run : runs) {
    for (size_t i = 0; i < run.count; ++i) values.at(size++) = static_cast<T>(run.value);
  }
  if (size != kSize) throw "too few values";
  return values;
}

// The object types of the records here. From NX 12 on they move from the one to the other.
inline constexpr int kParameterType = 53;
inline constexpr int kExtendedObjectType = 94;

// The areas of a preference record. Each value is the header of the area's body.
enum class Area : uint32_t {
  kIntegers = 0x00010040,
  kDoubles = 0x0C040020,
  kStrings = 0x000605A4,
  kLinks = 0x40010581,
};

inline constexpr std::string_view kIntegersClass = "RM_int_record_area";
inline constexpr std::string_view kOneIntegerClass = "RM_one_int_record_area";
inline constexpr std::string_view kDoublesClass = "RM_double_record_area";
inline constexpr std::string_view kStringsClass = "RM_string_record_area";
inline constexpr std::string_view kLinksClass = "RM_link_record_area";
inline constexpr std::string_view kOneLinkClass = "RM_one_link_record_area";

// The classes of a record's areas and the end of their list. The bodies follow in reverse order.
void WriteAreaList(RecordWriter& out, std::initializer_list<std::string_view> areaClasses);

// The frame of a record without optional values.
void WritePlainFrame(RecordWriter& out, uint32_t link, int type, int subtype, int word = 3);
// That of a root, which is a parameter with this subtype until it becomes an extended object.
void WriteRootFrame(RecordWriter& out, uint32_t link, int subtype);

// The value for the part's units.
template <class T>
const T& ByUnits(const RecordWriter& out, const T& millimeters, const T& inches) {
  return out.inch() ? inches : millimeters;
}

// Writes values that are either typed or raw, that is little-endian even in a big-endian part.
// Which of the two a stretch of a record is, differs from one generation to the next.
class FieldWriter {
 public:
  FieldWriter(RecordWriter& out, bool raw) : out_(out), swap_(raw && out.part().bigEndian) {}

  FieldWriter& U16(Integer auto... values) {
    (out_.U16(Ordered(static_cast<uint16_t>(values))), ...);
    return *this;
  }
  FieldWriter& U32(Integer auto... values) {
    (out_.U32(Ordered(static_cast<uint32_t>(values))), ...);
    return *this;
  }
  FieldWriter& F32(std::same_as<double> auto... values) {
    ((out_.CheckFloat(values), U32(std::bit_cast<uint32_t>(RecordWriter::ToFloat(values)))), ...);
    return *this;
  }
  FieldWriter& F64(std::same_as<double> auto... values) {
    ((out_.CheckDouble(values), out_.U64(Ordered(std::bit_cast<uint64_t>(values)))), ...);
    return *this;
  }
  FieldWriter& I32s(std::span<const int32_t> values);
  FieldWriter& F64s(std::span<const double> values);
  FieldWriter& Text3(std::string_view text) { return Text(3, text); }
  FieldWriter& Text4(std::string_view text) { return Text(4, text); }

  FieldWriter& ItemCount(size_t count);
  FieldWriter& AreaStart(Area area, size_t count) { return U32(area).ItemCount(count); }

  // Whole bodies of areas.
  FieldWriter& Integers(std::span<const int32_t> values);
  FieldWriter& Doubles(std::span<const double> values);
  FieldWriter& Strings(std::initializer_list<std::string_view> texts);
  FieldWriter& EmptyLinks(size_t count);

  FieldWriter& ParameterDescriptor(int subtype);

 private:
  template <class T>
  T Ordered(T value) const {
    auto bytes = std::bit_cast<std::array<uint8_t, sizeof(T)>>(value);
    if (swap_) std::reverse(bytes.begin(), bytes.end());
    return std::bit_cast<T>(bytes);
  }
  FieldWriter& Text(int form, std::string_view text);

  RecordWriter& out_;
  bool swap_;
};

inline FieldWriter Typed(RecordWriter& out) { return {out, false}; }
inline FieldWriter Raw(RecordWriter& out) { return {out, true}; }
inline FieldWriter RawIf(bool raw, RecordWriter& out) { return {out, raw}; }

}  // namespace Tessra
