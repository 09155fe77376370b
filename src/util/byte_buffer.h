// The growable block in which every stream of a part file is assembled. A stream too large to hold
// whole may instead send its bytes on as it grows, to a sink such as the file.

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

// Where a buffer that spills sends the bytes it lets go. Offsets count from the first byte sent.
class ByteSink {
 public:
  // After all the bytes sent so far.
  virtual void Append(ByteSpan bytes) = 0;
  // Over bytes sent before.
  virtual void Overwrite(uint64_t offset, ByteSpan bytes) = 0;

 protected:
  ~ByteSink() = default;
};

// Numbers go in little-endian, or big-endian when the buffer was made so; bytes go in as they are.
// Growing throws std::bad_alloc and leaves the contents unchanged.
class ByteBuffer {
 public:
  explicit ByteBuffer(bool bigEndian = false)
      : swap_(bigEndian != (std::endian::native == std::endian::big)) {}
  ByteBuffer(ByteBuffer&& other) noexcept;
  ByteBuffer& operator=(ByteBuffer&& other) noexcept;
  ~ByteBuffer();

  // All the bytes appended, those sent to a sink included.
  size_t Size() const { return sent_ + size_; }
  // The bytes held, which are all of them unless the buffer spills.
  const uint8_t* Data() const { return size_ == 0 ? nullptr : data_; }
  ByteSpan Bytes() const { return {data_, size_}; }

  void Append(ByteSpan bytes) {
    if (bytes.size() > capacity_ - size_) [[unlikely]] {
      AppendBeyondCapacity(bytes);
      return;
    }
    if (!bytes.empty()) std::memcpy(data_ + size_, bytes.data(), bytes.size());
    size_ += bytes.size();
  }
  void Append(std::string_view text) { Append(AsBytes(text)); }
  void AppendZeros(size_t count) {
    if (count > capacity_ - size_) [[unlikely]] {
      AppendZerosBeyondCapacity(count);
      return;
    }
    if (count > 0) std::memset(data_ + size_, 0, count);
    size_ += count;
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

  // Overwrite what was appended before, in the buffer or, once sent, in the sink. A range that is
  // not wholly inside the data is ignored.
  void PatchBytes(size_t offset, ByteSpan bytes);
  void PatchU32(size_t offset, uint32_t value) { PatchBytes(offset, Image(value, swap_)); }
  void PatchU64(size_t offset, uint64_t value) { PatchBytes(offset, Image(value, swap_)); }
  // In the opposite byte order, as the length of a segment is stored.
  void PatchU32Reversed(size_t offset, uint32_t value) { PatchBytes(offset, Image(value, !swap_)); }
  void PatchU64Reversed(size_t offset, uint64_t value) { PatchBytes(offset, Image(value, !swap_)); }

  // From now on the buffer holds about `window` bytes at most, or one larger piece for a moment:
  // when no more fits, what it holds goes to `sink`, and a larger piece goes there straight. The
  // sink must outlive the spilling.
  void SpillTo(ByteSink& sink, size_t window);
  bool Spills() const { return sink_ != nullptr; }
  // Sends what is held to the sink, forgets the sink and empties the buffer. Returns the size of
  // all that was appended.
  uint64_t FinishSpilling();

  void Clear();

  // For tests: where set, asked before a block is grown, which then fails where it answers true, as
  // it would where the system has no memory left.
  static inline bool (*growthFails)() = nullptr;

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
  void Reallocate(size_t capacity);
  void AppendBeyondCapacity(ByteSpan bytes);
  void AppendZerosBeyondCapacity(size_t count);
  void Send();

  // Not a vector: realloc grows a large block in place, where a vector would copy it and for a
  // moment hold the stream twice.
  uint8_t* data_ = nullptr;
  size_t size_ = 0;
  size_t capacity_ = 0;
  bool swap_;
  ByteSink* sink_ = nullptr;
  size_t sent_ = 0;  // bytes that went to the sink before the first one held
  size_t window_ = 0;
};

}  // namespace Tessra
