// Reads numbers and texts from bytes that are not trusted.

#pragma once

#include <cstdint>
#include <string_view>

#include "util/byte_buffer.h"

namespace Tessra {

// Thrown wherever a part file does not hold what it should; PartFileReader catches it.
struct MalformedPartFile {};

inline void RequireInFile(bool condition) {
  if (!condition) throw MalformedPartFile();
}

// Every read moves on, and throws MalformedPartFile when it would pass the end.
class ByteReader {
 public:
  explicit ByteReader(ByteSpan bytes, bool bigEndian = false)
      : bytes_(bytes), bigEndian_(bigEndian) {}

  // Copies that stand at another position, and that take U16 and U32 as packed or not.
  ByteReader At(uint64_t position) const;
  ByteReader Packed(bool packed) const;

  size_t position() const { return position_; }
  bool bigEndian() const { return bigEndian_; }

  ByteSpan Take(uint64_t count);
  std::string_view Chars(uint64_t count);
  void Skip(uint64_t count) { Take(count); }

  uint8_t U8() { return Take(1)[0]; }
  uint16_t U16() { return packed_ ? PackedU16() : static_cast<uint16_t>(Number(2, bigEndian_)); }
  uint32_t U32() { return packed_ ? PackedU32() : RawU32(); }
  uint32_t RawU32() { return static_cast<uint32_t>(Number(4, bigEndian_)); }
  uint64_t RawU64() { return Number(8, bigEndian_); }
  // A u16 length and that many characters.
  std::string_view Name() { return Chars(U16()); }

 private:
  uint64_t Number(size_t width, bool bigEndian);
  uint16_t PackedU16();
  uint32_t PackedU32();
  uint32_t PackedSigned(uint8_t first, int bitsInFirst, int furtherBytes);

  ByteSpan bytes_;
  size_t position_ = 0;
  bool bigEndian_;
  bool packed_ = false;
};

}  // namespace Tessra
