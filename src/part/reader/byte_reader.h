// Reads numbers and texts from bytes that are not trusted.

#pragma once

#include <cstdint>
#include <string_view>

#include "util/byte_buffer.h"
#include "util/file_image.h"

namespace Tessra {

// Thrown wherever a part file does not hold what it should; PartFileReader catches it.
struct MalformedPartFile {};

inline void RequireInFile(bool condition) {
  if (!condition) throw MalformedPartFile();
}

// Every read moves on, and throws MalformedPartFile when it would pass the end. Of an image it
// reads only the bytes that it takes; what it skips is not read.
class ByteReader {
 public:
  explicit ByteReader(ByteSpan bytes, bool bigEndian = false)
      : bytes_(bytes), size_(bytes.size()), bigEndian_(bigEndian) {}
  explicit ByteReader(FileImage& image, bool bigEndian = false)
      : image_(&image), size_(image.size()), bigEndian_(bigEndian) {}

  // Copies that stand at another position, that take U16 and U32 as packed or not, and that read
  // numbers in the other byte order.
  ByteReader At(uint64_t position) const;
  ByteReader Packed(bool packed) const;
  ByteReader InByteOrder(bool bigEndian) const;

  uint64_t position() const { return position_; }
  uint64_t size() const { return size_; }
  bool bigEndian() const { return bigEndian_; }

  // What Take and Chars give stays valid as long as the bytes or the image.
  ByteSpan Take(uint64_t count) {
    RequireInFile(count <= size_ - position_);
    const uint64_t at = begin_ + position_;
    if (image_ == nullptr) {
      position_ += count;
      return bytes_.subspan(static_cast<size_t>(at), static_cast<size_t>(count));
    }
    if (at >= block_.offset && at - block_.offset + count <= block_.bytes.size()) {
      position_ += count;
      return block_.bytes.subspan(static_cast<size_t>(at - block_.offset),
                                  static_cast<size_t>(count));
    }
    return TakeFromImage(count);
  }
  std::string_view Chars(uint64_t count);
  void Skip(uint64_t count);
  // The next bytes as a reader of their own, which starts at their first.
  ByteReader Piece(uint64_t count);

  uint8_t U8() { return Take(1)[0]; }
  uint16_t U16() { return packed_ ? PackedU16() : static_cast<uint16_t>(Number(2, bigEndian_)); }
  uint32_t U32() { return packed_ ? PackedU32() : RawU32(); }
  uint32_t RawU32() { return static_cast<uint32_t>(Number(4, bigEndian_)); }
  uint64_t RawU64() { return Number(8, bigEndian_); }
  // A u16 length and that many characters.
  std::string_view Name() { return Chars(U16()); }

 private:
  ByteSpan TakeFromImage(uint64_t count);
  uint64_t Number(size_t width, bool bigEndian);
  uint16_t PackedU16();
  uint32_t PackedU32();
  uint32_t PackedSigned(uint8_t first, int bitsInFirst, int furtherBytes);

  // The bytes are those of the image from `begin_`, or else `bytes_`.
  FileImage* image_ = nullptr;
  ByteSpan bytes_;
  FileImage::Block block_;  // of the image, the one read from last
  uint64_t begin_ = 0;
  uint64_t size_;
  uint64_t position_ = 0;
  bool bigEndian_;
  bool packed_ = false;
};

}  // namespace Tessra
