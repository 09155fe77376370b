// Spells out the bytes that a record should hold, and compares a record with them:
//
//   EXPECT_TRUE(RecordEndsWith(main.At("LINE"), Bytes(main).F64(1, 2, 3).U16(0xFFFF)));

#pragma once

#include <bit>
#include <concepts>
#include <cstdint>
#include <string_view>

#include <gtest/gtest.h>

#include "support/part_file.h"

namespace Tessra {

class Bytes {
 public:
  // In the segment's byte order, with its class indexes and record numbers.
  explicit Bytes(const FileSegment& segment) : segment_(segment) {}

  Bytes& U8(std::integral auto... values) { return (Number(values, 1), ...); }
  Bytes& U16(std::integral auto... values) { return (Number(values, 2), ...); }
  Bytes& U32(std::integral auto... values) { return (Number(values, 4), ...); }
  Bytes& F32(auto... values) { return U32(std::bit_cast<uint32_t>(static_cast<float>(values))...); }
  Bytes& F64(auto... values) {
    return (Number(std::bit_cast<uint64_t>(static_cast<double>(values)), 8), ...);
  }
  Bytes& Hex(std::string_view digits);  // "01 06 01 A8"
  Bytes& Chars(std::string_view text);
  Bytes& Zeros(size_t count);
  // The form byte, a length that counts the terminating zero, the text and the zero.
  Bytes& Text(uint8_t form, std::string_view text);

  // Both throw when the segment lacks it.
  Bytes& Class(std::string_view name);
  Bytes& Object(std::string_view className, size_t i = 0);
  Bytes& NoClass() { return U16(0xFFFF); }
  Bytes& NoObject() { return U32(0xFFFFFFFF); }

  // The usual header of optional values.
  Bytes& OptPointer();
  // A type descriptor, with the type last in NX 3 to NX 7.
  Bytes& Descriptor(int type, int subtype, int word, int last = 0);

  const Blob& bytes() const { return bytes_; }

 private:
  Bytes& Number(uint64_t value, size_t width);

  const FileSegment& segment_;
  Blob bytes_;
};

testing::AssertionResult BytesAre(const Blob& actual, const Bytes& expected);
testing::AssertionResult RecordIs(const Record& record, const Bytes& expected);
testing::AssertionResult RecordStartsWith(const Record& record, const Bytes& expected);
testing::AssertionResult RecordEndsWith(const Record& record, const Bytes& expected);
testing::AssertionResult RecordContains(const Record& record, const Bytes& expected);

}  // namespace Tessra
