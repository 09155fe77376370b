#include "om/entity_storage.h"

#include <cstdint>

namespace Tessra {

void* EntityStorage::Allocate(size_t size, size_t alignment) {
  // A new block is aligned for anything.
  const size_t padding = (alignment - reinterpret_cast<uintptr_t>(next_) % alignment) % alignment;
  if (left_ < padding || left_ - padding < size) {
    next_ = blocks_.emplace_back(std::make_unique_for_overwrite<std::byte[]>(kBlockSize)).get();
    left_ = kBlockSize;
  } else {
    next_ += padding;
    left_ -= padding;
  }
  std::byte* memory = next_;
  next_ += size;
  left_ -= size;
  return memory;
}

}  // namespace Tessra
