// The growable block in which every stream of a part file is assembled before it is written.

#pragma once

#include <algorithm>
#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <span>
#include <string_view>

namespace Tessra {

using ByteSpan = std::span<const uint8_t>;

inline ByteSpan AsBytes(std::string_view text) {
  return {reinterpret_cast<const uint8_t*>(text.data()), text.size()};
}

// Numbers go in little-endian, or big-endian when the buffer was made so; bytes go in as they are.
// Growing throws std::bad_alloc and leaves the contents unchanged.
class ByteBuffer {
 public:
  explicit ByteBuffer(bool bigEndian = false)
      : swap_(bigEndian != (std::endian::native == std::endian::big)) {}
  ByteBuffer(ByteBuffer&& other) noexcept;
  ByteBuffer& operator=(ByteBuffer&& other) noexcept;
  ~ByteBuffer();

  size_t Size() const { return size_; }
  const uint8_t* Data() const { return size_ == 0 ? nullptr : data_; }
  ByteSpan Bytes() const { return {data_, size_}; }

  void Append(ByteSpan bytes) {
    if (!bytes.empty()) std::memcpy(Extend(bytes.size()), bytes.data(), bytes.size());
  }
  void Append(std::string_view text) { Append(AsBytes(text)); }
  void AppendZeros(size_t count) {
    if (count > 0) std::memset(Extend(count), 0, count);
  }
  void AppendU8(uint8_t value) { *Extend(1) = value; }
  void AppendU16(uint16_t value) { AppendNumber(value); }
  void AppendU32(uint32_t value) { AppendNumber(value); }
  void AppendU64(uint64_t value) { AppendNumber(value); }
  void AppendF32(float value) { AppendNumber(std::bit_cast<uint32_t>(value)); }
  void AppendF64(double value) { AppendNumber(std::bit_cast<uint64_t>(value)); }

  template <class T>
  void AppendNumbers(std::span<const T> values) {
    if (swap_) {
      for (T value : values) Append(Image(value, true));
    } else {
      Append({reinterpret_cast<const uint8_t*>(values.data()), values.size_bytes()});
    }
  }

  // Overwrite what was appended before. A range that is not wholly inside the data is ignored.
  void PatchBytes(size_t offset, ByteSpan bytes);
  void PatchU32(size_t offset, uint32_t value) { PatchBytes(offset, Image(value, swap_)); }
  void PatchU64(size_t offset, uint64_t value) { PatchBytes(offset, Image(value, swap_)); }
  // In the opposite byte order, as the length of a segment is stored.
  void PatchU32Reversed(size_t offset, uint32_t value) { PatchBytes(offset, Image(value, !swap_)); }
  void PatchU64Reversed(size_t offset, uint64_t value) { PatchBytes(offset, Image(value, !swap_)); }

  void Clear();

 private:
  template <class T>
  static std::array<uint8_t, sizeof(T)> Image(T value, bool swap) {
    auto image = std::bit_cast<std::array<uint8_t, sizeof(T)>>(value);
    if (swap) std::reverse(image.begin(), image.end());
    return image;
  }

  template <class T>
  void AppendNumber(T value) {
    if (swap_) [[unlikely]] {
      value = std::bit_cast<T>(Image(value, true));
    }
    std::memcpy(Extend(sizeof value), &value, sizeof value);
  }

  uint8_t* Extend(size_t count) {
    if (count > capacity_ - size_) [[unlikely]] {
      Grow(count);
    }
    size_ += count;
    return data_ + size_ - count;
  }

  void Grow(size_t count);

  // Not a vector: realloc grows a large block in place, where a vector would copy it and for a
  // moment hold the stream twice.
  uint8_t* data_ = nullptr;
  size_t size_ = 0;
  size_t capacity_ = 0;
  bool swap_;
};

}  // namespace Tessra
