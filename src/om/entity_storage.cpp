#include "om/entity_storage.h"

#include <algorithm>
#include <cstdint>

namespace Tessra {
namespace {

// The first block holds the seed objects of most segments; each further one is as large as all
// before it, up to the largest, so that a large part asks for few blocks and a small one wastes
// little.
constexpr size_t kFirstBlock = 16 * 1024;
constexpr size_t kLargestBlock = 4 * 1024 * 1024;

}  // namespace

void* EntityStorage::Allocate(size_t size, size_t alignment) {
  // A new block is aligned for anything.
  const size_t padding = (alignment - reinterpret_cast<uintptr_t>(next_) % alignment) % alignment;
  if (left_ < padding || left_ - padding < size) {
    const size_t blockSize = std::max(std::clamp(reserved_, kFirstBlock, kLargestBlock), size);
    next_ = blocks_.emplace_back(std::make_unique_for_overwrite<std::byte[]>(blockSize)).get();
    left_ = blockSize;
    reserved_ += blockSize;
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
