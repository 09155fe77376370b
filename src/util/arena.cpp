#include "util/arena.h"

#include <cstdint>
#include <cstring>

namespace Tessra {

void* Arena::Allocate(size_t size, size_t alignment) {
  const size_t padding = (alignment - reinterpret_cast<uintptr_t>(next_) % alignment) % alignment;
  if (size + padding > left_ || next_ == nullptr) {
    // A large piece gets a block of its own, and the block being filled stays; a block from
    // operator new[] is aligned for any fundamental type.
    if (size > kBlockSize / 4) {
      return blocks_.emplace_back(std::make_unique_for_overwrite<std::byte[]>(size)).get();
    }
    next_ = blocks_.emplace_back(std::make_unique_for_overwrite<std::byte[]>(kBlockSize)).get();
    left_ = kBlockSize;
    return Allocate(size, alignment);
  }
  std::byte* piece = next_ + padding;
  next_ = piece + size;
  left_ -= padding + size;
  return piece;
}

std::string_view Arena::KeepText(std::string_view text) {
  if (text.empty()) return {};
  char* copy = static_cast<char*>(Allocate(text.size(), 1));
  std::memcpy(copy, text.data(), text.size());
  return {copy, text.size()};
}

}  // namespace Tessra
