// A packed number tells its length in its first bits; `s` is the sign of a two's complement, and
// the further bytes come most significant first, whatever the file's byte order.
//
//   first byte   u16                    first byte   u32
//   0xxxxxxx     x - 1                  0xxxxxxx     x - 1
//   10sxxxxx     and one more byte      100sxxxx     and one more byte
//   11------     the next two bytes     101sxxxx     and two more
//                                       110sxxxx     and three more
//                                       111-----     the next four bytes

#include "part/reader/byte_reader.h"

#include <optional>

namespace Tessra {

ByteReader ByteReader::At(uint64_t position) const {
  ByteReader copy = *this;
  copy.position_ = 0;
  copy.Skip(position);
  return copy;
}

ByteReader ByteReader::Packed(bool packed) const {
  ByteReader copy = *this;
  copy.packed_ = packed;
  return copy;
}

ByteReader ByteReader::InByteOrder(bool bigEndian) const {
  ByteReader copy = *this;
  copy.bigEndian_ = bigEndian;
  return copy;
}

void ByteReader::Skip(uint64_t count) {
  RequireInFile(count <= size_ - position_);
  position_ += count;
}

// Another block than the last, or bytes that lie in two.
ByteSpan ByteReader::TakeFromImage(uint64_t count) {
  if (count == 0) return {};
  const uint64_t at = begin_ + position_;
  position_ += count;
  const std::optional<FileImage::Block> block = image_->BlockOf(at);
  RequireInFile(block.has_value());
  if (at - block->offset + count > block->bytes.size()) {
    const std::optional<ByteSpan> read = image_->Read(at, static_cast<size_t>(count));
    RequireInFile(read.has_value());
    return *read;
  }
  block_ = *block;
  return block_.bytes.subspan(static_cast<size_t>(at - block_.offset), static_cast<size_t>(count));
}

ByteReader ByteReader::Piece(uint64_t count) {
  const uint64_t start = position_;
  Skip(count);
  ByteReader piece = *this;
  piece.position_ = 0;
  piece.size_ = count;
  if (image_ != nullptr) {
    piece.begin_ = begin_ + start;
  } else {
    piece.bytes_ = bytes_.subspan(static_cast<size_t>(start), static_cast<size_t>(count));
  }
  return piece;
}

std::string_view ByteReader::Chars(uint64_t count) {
  const ByteSpan taken = Take(count);
  return {reinterpret_cast<const char*>(taken.data()), taken.size()};
}

uint64_t ByteReader::Number(size_t width, bool bigEndian) {
  const ByteSpan digits = Take(width);
  uint64_t value = 0;
  for (size_t i = 0; i < width; ++i) value = value << 8 | digits[bigEndian ? i : width - 1 - i];
  return value;
}

uint16_t ByteReader::PackedU16() {
  const uint8_t first = U8();
  if (first < 0x80) return static_cast<uint16_t>(first - 1);
  return static_cast<uint16_t>(first < 0xC0 ? PackedSigned(first, 5, 1) : Number(2, true));
}

uint32_t ByteReader::PackedU32() {
  const uint8_t first = U8();
  if (first < 0x80) return first - 1u;
  if (first >= 0xE0) return static_cast<uint32_t>(Number(4, true));
  return PackedSigned(first, 4, (first >> 5) - 3);
}

uint32_t ByteReader::PackedSigned(uint8_t first, int bitsInFirst, int furtherBytes) {
  const uint32_t sign = 1u << bitsInFirst;
  const uint32_t high = (first & (sign - 1)) - (first & sign);
  return high << 8 * furtherBytes | static_cast<uint32_t>(Number(furtherBytes, true));
}

}  // namespace Tessra
