#include "util/byte_buffer.h"

#include <algorithm>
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
  std::swap(sink_, other.sink_);
  std::swap(sent_, other.sent_);
  std::swap(window_, other.window_);
  return *this;
}

ByteBuffer::~ByteBuffer() { std::free(data_); }

void ByteBuffer::PatchBytes(size_t offset, ByteSpan bytes) {
  if (bytes.empty() || offset > Size() || bytes.size() > Size() - offset) return;
  if (offset < sent_) {
    const size_t sent = std::min(bytes.size(), sent_ - offset);
    sink_->Overwrite(offset, bytes.first(sent));
    bytes = bytes.subspan(sent);
    offset += sent;
  }
  if (!bytes.empty()) std::memcpy(data_ + (offset - sent_), bytes.data(), bytes.size());
}

void ByteBuffer::SpillTo(ByteSink& sink, size_t window) {
  window_ = std::max<size_t>(window, 1);
  Reallocate(std::max(size_, window_));
  sink_ = &sink;
}

uint64_t ByteBuffer::FinishSpilling() {
  if (sink_ != nullptr) Send();
  const uint64_t size = Size();
  Clear();
  return size;
}

void ByteBuffer::Clear() {
  std::free(std::exchange(data_, nullptr));
  size_ = capacity_ = sent_ = window_ = 0;
  sink_ = nullptr;
}

void ByteBuffer::Send() {
  sink_->Append(Bytes());
  sent_ += size_;
  size_ = 0;
}

void ByteBuffer::AppendBeyondCapacity(ByteSpan bytes) {
  if (sink_ != nullptr && bytes.size() >= window_) {
    Send();
    sink_->Append(bytes);
    sent_ += bytes.size();
    return;
  }
  std::memcpy(Extend(bytes.size()), bytes.data(), bytes.size());
}

void ByteBuffer::AppendZerosBeyondCapacity(size_t count) {
  if (sink_ == nullptr) {
    std::memset(Extend(count), 0, count);
    return;
  }
  while (count > 0) {
    if (size_ == capacity_) Send();
    const size_t piece = std::min(count, capacity_ - size_);
    std::memset(data_ + size_, 0, piece);
    size_ += piece;
    count -= piece;
  }
}

// A buffer that spills sends what it holds and keeps its block, unless one piece needs more.
void ByteBuffer::Grow(size_t count) {
  constexpr size_t kFirstCapacity = 4096;
  if (count > std::numeric_limits<size_t>::max() / 2 - size_) throw std::bad_alloc();
  if (sink_ == nullptr) {
    Reallocate(std::max({size_ + count, 2 * capacity_, kFirstCapacity}));
    return;
  }
  Send();
  if (count > capacity_) Reallocate(std::max(count, window_));
}

void ByteBuffer::Reallocate(size_t capacity) {
  if (growthFails != nullptr && growthFails()) throw std::bad_alloc();
  void* grown = std::realloc(data_, capacity);
  if (grown == nullptr) throw std::bad_alloc();
  data_ = static_cast<uint8_t*>(grown);
  capacity_ = capacity;
}

}  // namespace Tessra
