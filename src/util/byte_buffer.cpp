#include "util/byte_buffer.h"

#include <cstdlib>
#include <limits>
#include <new>
#include <utility>

namespace Tessra {

ByteBuffer::ByteBuffer(ByteBuffer&& other) noexcept : swap_(other.swap_) {
  *this = std::move(other);
}

ByteBuffer& ByteBuffer::operator=(ByteBuffer&& other) noexcept {
  std::swap(data_, other.data_);
  std::swap(size_, other.size_);
  std::swap(capacity_, other.capacity_);
  std::swap(swap_, other.swap_);
  return *this;
}

ByteBuffer::~ByteBuffer() { std::free(data_); }

void ByteBuffer::PatchBytes(size_t offset, ByteSpan bytes) {
  if (bytes.empty() || offset > size_ || bytes.size() > size_ - offset) return;
  std::memcpy(data_ + offset, bytes.data(), bytes.size());
}

void ByteBuffer::Clear() {
  std::free(std::exchange(data_, nullptr));
  size_ = capacity_ = 0;
}

void ByteBuffer::Grow(size_t count) {
  constexpr size_t kFirstCapacity = 4096;
  if (count > std::numeric_limits<size_t>::max() / 2 - size_) throw std::bad_alloc();
  const size_t capacity = std::max({size_ + count, 2 * capacity_, kFirstCapacity});
  void* grown = std::realloc(data_, capacity);
  if (grown == nullptr) throw std::bad_alloc();
  data_ = static_cast<uint8_t*>(grown);
  capacity_ = capacity;
}

}  // namespace Tessra
