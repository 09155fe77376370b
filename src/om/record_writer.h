// RecordWriter: the vocabulary in which every record is written.
//
// Most records are built from the same pieces, in this order:
//
//   opening           u16 1, u16 1, u32 link to the next record of the ring or chain
//   optional values   their classes, u16 0xFFFF, their bodies               (from NX 3)
//   record areas      their classes, u16 0xFFFF, their bodies in reverse order
//   type descriptor   four u16
//   display block     colour, layer, blank status, line font and width
//   the class's own fields
//
// A number is byte-swapped in a big-endian part; Raw bytes are not. Only such a part shows the
// difference, so a field keeps the form that the format gives it.
//
// No reader can place NaN or an infinity, and the calls refuse what would become one. A floating
// point number that is not finite all the same is reported by the writer, with the record and the
// offset of its field in that record, and the save then fails instead of writing the file.

#pragma once

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <concepts>
#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <limits>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>

#include "om/segment.h"
#include "om/user_attribute.h"
#include "part/part.h"
#include "util/byte_buffer.h"
#include "util/hex.h"

namespace Tessra {

template <class T>
concept Integer = std::integral<T> || std::is_enum_v<T>;

// The four bytes before the items of a record area, in one of their three forms.
struct AreaHeader {
  static constexpr AreaHeader Word(uint32_t word) { return {4, {word}}; }
  static constexpr AreaHeader Halves(uint16_t a, uint16_t b) { return {2, {a, b}}; }
  static constexpr AreaHeader Raw(uint8_t a, uint8_t b, uint8_t c, uint8_t d) {
    return {1, {a, b, c, d}};
  }

  int width;
  std::array<uint32_t, 4> values;
};

// The record that the writers are in, and the first number that was not finite: the part's save
// fails when it holds one.
struct NumberCheck {
  struct Fault {
    std::string record;  // the class of the record
    size_t offset;       // of the field, from the record's first byte
  };

  // Outside any record, the class is empty and offsets count from the stream's first byte.
  void Enter(std::string_view className, size_t start) {
    record = className;
    recordStart = start;
  }
  void Leave() { Enter({}, 0); }

  std::string_view record;
  size_t recordStart = 0;
  std::optional<Fault> fault;
};

// The kinds of item that have one area class for a single item and another for several.
enum class AreaItem { kInteger, kLink, kSubRecord };

class RecordWriter {
 public:
  RecordWriter(ug_part& part, OmSegment& segment)
      : part_(part),
        segment_(segment),
        bytes_(part.mainStream),
        swap_(part.bigEndian != (std::endian::native == std::endian::big)) {}

  ug_part& part() const { return part_; }
  OmSegment& segment() const { return segment_; }
  int version() const { return segment_.version; }
  bool inch() const { return part_.inch; }

  // out.U32(out.Pick({{kV15, 2015}, {kNx10, 16351}, {kNx12, 131039}}))
  uint32_t Pick(const ByVersion& value) const { return value(version()); }

  // ---- Numbers. Each call writes all its arguments, cut to the width in its name.

  RecordWriter& U8(Integer auto... values) { return Numbers(static_cast<uint8_t>(values)...); }
  RecordWriter& U16(Integer auto... values) { return Numbers(static_cast<uint16_t>(values)...); }
  RecordWriter& U32(Integer auto... values) { return Numbers(static_cast<uint32_t>(values)...); }
  RecordWriter& U64(Integer auto... values) { return Numbers(static_cast<uint64_t>(values)...); }
  RecordWriter& F32(std::convertible_to<double> auto... values) {
    size_t at = 0;
    ((CheckFloat(static_cast<double>(values), at), at += sizeof(float)), ...);
    return Numbers(std::bit_cast<uint32_t>(ToFloat(static_cast<double>(values)))...);
  }
  RecordWriter& F64(std::convertible_to<double> auto... values) {
    size_t at = 0;
    ((CheckDouble(static_cast<double>(values), at), at += sizeof(double)), ...);
    return Numbers(std::bit_cast<uint64_t>(static_cast<double>(values))...);
  }
  RecordWriter& Point(const Vec3& p) { return F64(p[0], p[1], p[2]); }
  RecordWriter& U16s(std::span<const uint16_t> values);
  RecordWriter& U32s(std::span<const uint32_t> values);
  RecordWriter& F32s(std::span<const float> values);
  RecordWriter& F64s(std::span<const double> values);

  // ---- Bytes that are the same in either byte order.

  RecordWriter& Raw(ByteSpan bytes);
  RecordWriter& Raw(std::initializer_list<uint8_t> bytes) { return Raw(ByteSpan(bytes)); }
  RecordWriter& Raw(std::string_view text) { return Raw(AsBytes(text)); }
  RecordWriter& RawF64(double value);  // little-endian
  // For a field that may hold NaN or an infinity on purpose, which the check passes over.
  RecordWriter& F64MayBeNonFinite(double value) { return Numbers(std::bit_cast<uint64_t>(value)); }
  // `count` zeros of type T: out.Zeros<uint32_t>(8).
  template <class T = uint8_t>
  RecordWriter& Zeros(size_t count) {
    bytes_.AppendZeros(count * sizeof(T));
    return *this;
  }

  // ---- Texts: a form byte, 3 or 4, then a u32 length and that many bytes.

  // With a terminating zero, which the length counts.
  RecordWriter& Text3(std::string_view text) { return U8(3).U32(text.size() + 1).Raw(text).U8(0); }
  RecordWriter& Text4(std::string_view text) { return U8(4).U32(text.size() + 1).Raw(text).U8(0); }
  // Exactly the given bytes.
  RecordWriter& Chars3(std::string_view text) { return U8(3).U32(text.size()).Raw(text); }
  RecordWriter& NoText() { return U8(0); }

  // ---- Classes, as u16 indexes into the segment's class table.

  // For a class that the segment must have, since its data follows. A missing one is written as
  // kNoClass and reported to `onMissingClass`.
  RecordWriter& Class(const OmClassRecord* record);
  RecordWriter& Class(std::string_view name);
  RecordWriter& ClassByVersion(std::string_view ugsName, std::string_view plainName = {}) {
    return Class(segment_.ClassName(ugsName, plainName));
  }
  RecordWriter& ClassLoose(std::string_view text);
  // For the few places where kNoClass is what a sound file holds when the class is missing.
  RecordWriter& ClassOrNone(std::string_view name) { return U16(segment_.FindClassIndex(name)); }
  RecordWriter& ClassLooseOrNone(std::string_view text) {
    return U16(segment_.FindClassIndexLoose(text));
  }
  RecordWriter& NoClass() { return U16(kNoClass); }

  // Null, unless a test wants to hear of a class declaration that a builder forgot.
  static inline void (*onMissingClass)(std::string_view name) = nullptr;

  // ---- The check of floating point numbers, which the other value writers share.

  // Reports a value that is not finite, as a 64-bit or a 32-bit float, that is about to be
  // written `ahead` bytes after the end of the record so far.
  void CheckDouble(double value, size_t ahead = 0) {
    if (!std::isfinite(value)) [[unlikely]] {
      ReportNonFinite(ahead);
    }
  }
  void CheckFloat(double value, size_t ahead = 0) {
    if (!(std::abs(value) <= std::numeric_limits<float>::max())) [[unlikely]] {
      ReportNonFinite(ahead);
    }
  }
  // The float nearest the value, and an infinity beyond the range of floats, where a plain cast is
  // undefined.
  static float ToFloat(double value) {
    if (std::abs(value) <= std::numeric_limits<float>::max()) return static_cast<float>(value);
    return std::isnan(value) ? std::numeric_limits<float>::quiet_NaN()
                             : std::copysign(std::numeric_limits<float>::infinity(), value);
  }

  // Null, unless a test wants to hear of a number that is not finite, by the class of its record
  // (empty outside a record) and the offset of its field there. The save fails either way.
  static inline void (*onNonFiniteNumber)(std::string_view record, size_t offset) = nullptr;

  // ---- Objects, as u32 object numbers; kNoObject for none.

  RecordWriter& Object(const ug_entity* entity) { return U32(ObjectNumberOf(entity)); }
  template <class Range>
  RecordWriter& Objects(const Range& entities) {
    for (const ug_entity* entity : entities) Object(entity);
    return *this;
  }
  RecordWriter& NoObject() { return U32(kNoObject); }
  RecordWriter& NoObjects(size_t count) {
    for (size_t i = 0; i < count; ++i) NoObject();
    return *this;
  }
  RecordWriter& Instance(std::string_view className, int64_t i = 0) {
    return U32(segment_.FindObjectNumber(className, i));
  }
  RecordWriter& InstanceLoose(std::string_view text, int64_t i = 0) {
    return U32(segment_.FindObjectNumberLoose(text, i));
  }
  // Unlike the two above, these write nothing at all for a miss. The first takes the first class
  // whose name contains the text; only "FCF" must match whole.
  RecordWriter& InstanceReference(std::string_view text, int64_t i = 0);
  RecordWriter& InstanceReferenceExact(std::string_view className, int64_t i = 0);

  // ---- The frame.

  RecordWriter& Opening() { return U16(1, 1); }
  RecordWriter& Opening(uint32_t link) { return Opening().U32(link); }

  RecordWriter& OptPointerClass();
  // The one optional value of most records: the pointer to their areas.
  RecordWriter& OptionalValueHeader() { return OptPointerClass().NoClass().U32(0); }
  // A displayable object's: none before NX 3, and from NX 8 also its user attributes.
  RecordWriter& OptionalValues(const ug_entity& entity);

  // The list of record areas and their bodies. Give the areas of om/record_areas.h in the order of
  // the list; NX reads the bodies in the reverse order.
  RecordWriter& Areas(const auto&... areas) {
    (areas.WriteEntry(*this), ...);
    NoClass();
    return AreaBodies(areas...);
  }
  // The pieces of an area, for the records that Areas does not fit. The first two write nothing
  // for no items, and a count only for more than one.
  RecordWriter& AreaEntry(AreaItem item, size_t count) {
    return count == 0 ? *this : AreaClass(item, count == 1);
  }
  RecordWriter& AreaStart(const AreaHeader& header, size_t count);
  RecordWriter& Header(const AreaHeader& header);
  RecordWriter& ItemCount(size_t count) { return U8(1).U32(count); }

  // Four u16. NX 3 to NX 7 put the type last.
  RecordWriter& TypeDescriptor(int type, int subtype, int word, int last);
  RecordWriter& OwnTypeDescriptor(const ug_entity& entity) {
    return TypeDescriptor(entity.objectType, entity.subtype, entity.descriptorWord, 0);
  }
  // The other rule, by which V15 and NX 1 put the type last as well.
  RecordWriter& TypeDescriptorLastBeforeNx8(int type, int subtype, int word, int last);

  struct Display {
    int color;
    int layer;
    int blankStatus;
    int fontCode;   // before NX 10
    int lineFont;   // from NX 10
    int lineWidth;  // from NX 10
  };
  RecordWriter& DisplayBlock(const Display& display);
  RecordWriter& DisplayBlock(const ug_entity& entity) {
    return DisplayBlock({entity.color, entity.layer, entity.blankStatus, entity.fontCode,
                         entity.lineFont, entity.lineWidth});
  }

  // How a displayable record begins: its colour is resolved, then come the opening with the ring
  // link and the optional values.
  RecordWriter& DisplayableOpening(ug_entity& entity);
  // All that comes before a displayable object's own fields, when it has the usual form.
  RecordWriter& DisplayableFrame(ug_entity& entity, const auto&... areas) {
    return DisplayableOpening(entity).Areas(areas...).OwnTypeDescriptor(entity).DisplayBlock(
        entity);
  }

 private:
  RecordWriter& AreaBodies() { return *this; }
  RecordWriter& AreaBodies(const auto& first, const auto&... rest) {
    AreaBodies(rest...);
    first.WriteBody(*this);
    return *this;
  }

  RecordWriter& RequiredClass(const OmClassRecord* record, std::string_view name) {
    return record != nullptr ? U16(record->classIndex) : MissingClass(name);
  }
  RecordWriter& MissingClass(std::string_view name);
  void ReportNonFinite(size_t ahead);
  RecordWriter& AreaClass(AreaItem item, bool one);

  // The numbers of one call go in together, with one check of the room that is left: a record is
  // mostly such short runs, and a million lines make billions of them.
  template <std::unsigned_integral... T>
  RecordWriter& Numbers(T... values) {
    constexpr size_t kSize = (sizeof(T) + ... + 0);
    std::array<uint8_t, kSize> image;
    size_t at = 0;
    ((PutNumber(image.data() + at, values), at += sizeof(T)), ...);
    bytes_.Append(image);
    return *this;
  }
  template <std::unsigned_integral T>
  void PutNumber(uint8_t* to, T value) const {
    auto bytes = std::bit_cast<std::array<uint8_t, sizeof(T)>>(value);
    if (swap_) [[unlikely]] {
      std::reverse(bytes.begin(), bytes.end());
    }
    std::memcpy(to, bytes.data(), sizeof(T));
  }

  ug_part& part_;
  OmSegment& segment_;
  ByteBuffer& bytes_;
  const bool swap_;  // as the stream swaps its numbers
};

}  // namespace Tessra
