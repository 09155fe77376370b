/*
 * Builds expected bytes in a segment's own byte order and compares them with records. The integer
 * and floating-point writers end in Number, the one place that knows the byte order, while Class
 * and Object look their values up in the segment. The checks on a whole record, its start or its
 * end go through Compare, which shows both sides around the first difference.
 */
#include "support/expected_bytes.h"

#include <algorithm>
#include <sstream>
#include <stdexcept>

namespace Tessra {
namespace {

using ByteView = std::span<const uint8_t>;

std::string Dump(ByteView bytes, size_t from, size_t count) {
  std::string text;
  for (size_t i = from; i < std::min(bytes.size(), from + count); ++i) {
    text += {"0123456789ABCDEF"[bytes[i] >> 4], "0123456789ABCDEF"[bytes[i] & 15], ' '};
  }
  return text;
}

testing::AssertionResult Compare(std::string_view what, ByteView actual, ByteView expected) {
  if (std::ranges::equal(actual, expected)) return testing::AssertionSuccess();
  // Where one side is only the beginning of the other, this is the length of the shorter one.
  const auto at = static_cast<size_t>(std::ranges::mismatch(actual, expected).in1 - actual.begin());
  // Starts up to 12 bytes earlier without going below zero: a difference at 30 is shown from 18,
  // one at 5 from 0.
  const size_t from = at - std::min<size_t>(at, 12);
  return testing::AssertionFailure()
         << what << ": " << actual.size() << " bytes against " << expected.size()
         << ", the first difference at " << at << "; from " << from
         << "\n  actual:   " << Dump(actual, from, 40)
         << "\n  expected: " << Dump(expected, from, 40);
}

}  // namespace

Bytes& Bytes::Number(uint64_t value, size_t width) {
  for (size_t i = 0; i < width; ++i) {
    // For 0x1234 in two bytes, big-endian shifts by 8 and then 0, giving 12 34. Higher bits are
    // dropped, so -1 becomes FF FF.
    bytes_.push_back(static_cast<uint8_t>(value >> 8 * (segment_.bigEndian ? width - 1 - i : i)));
  }
  return *this;
}

Bytes& Bytes::Hex(std::string_view digits) {
  std::istringstream in{std::string(digits)};
  // Reading a char skips white space, so "01 A8" and "01A8" give the same two bytes.
  for (char high = 0, low = 0; in >> high >> low;)
    U8(std::stoi(std::string{high, low}, nullptr, 16));
  return *this;
}

Bytes& Bytes::Chars(std::string_view text) {
  for (char c : text) U8(c);
  return *this;
}

Bytes& Bytes::Zeros(size_t count) {
  bytes_.resize(bytes_.size() + count);
  return *this;
}

Bytes& Bytes::Text(uint8_t form, std::string_view text) {
  return U8(form).U32(text.size() + 1).Chars(text).U8(0);
}

Bytes& Bytes::Class(std::string_view name) {
  if (segment_.FindClass(name) == nullptr) throw std::runtime_error("no " + std::string(name));
  return U16(segment_.ClassIndex(name));
}

Bytes& Bytes::Object(std::string_view className, size_t i) {
  return U32(segment_.At(className, i).number);
}

Bytes& Bytes::OptPointer() {
  // The class goes by another name from version 25 on, and Class throws for a name that the
  // segment lacks.
  Class(segment_.version < 25 ? "OM_opt_pointer_value" : "UGS::OM::OptPointerValue");
  return NoClass().U32(0);
}

Bytes& Bytes::Descriptor(int type, int subtype, int word, int last) {
  // The same versions as in ReadAnnotationAreas, which reads this layout back.
  const bool typeLast = segment_.version >= 21 && segment_.version <= 27;
  return typeLast ? U16(subtype, word, last, type) : U16(type, subtype, word, last);
}

testing::AssertionResult BytesAre(const Blob& actual, const Bytes& expected) {
  return Compare("bytes", actual, expected.bytes());
}

testing::AssertionResult RecordIs(const Record& record, const Bytes& expected) {
  return Compare(record.className, record.bytes, expected.bytes());
}

testing::AssertionResult RecordStartsWith(const Record& record, const Bytes& expected) {
  // Keeps first() within the record. A record shorter than the expected bytes is compared whole
  // and fails by its length.
  const size_t size = std::min(record.bytes.size(), expected.bytes().size());
  return Compare("the start of " + record.className, ByteView(record.bytes).first(size),
                 expected.bytes());
}

testing::AssertionResult RecordEndsWith(const Record& record, const Bytes& expected) {
  // Clipped likewise; the offsets in a failure count from the start of this tail, not of the
  // record.
  const size_t size = std::min(record.bytes.size(), expected.bytes().size());
  return Compare("the end of " + record.className, ByteView(record.bytes).last(size),
                 expected.bytes());
}

testing::AssertionResult RecordContains(const Record& record, const Bytes& expected) {
  if (Search(record.bytes, expected.bytes()) != record.bytes.end()) {
    return testing::AssertionSuccess();
  }
  return testing::AssertionFailure()
         << record.className << " lacks " << Dump(expected.bytes(), 0, 80) << "\n  in "
         << Dump(record.bytes, 0, 200);
}

}  // namespace Tessra
