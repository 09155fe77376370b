#include "om/entity_storage.h"

namespace Tessra {

void* EntityStorage::AllocateInNewBlock(size_t size) {
  // A new block is aligned for anything.
  std::byte* memory =
      blocks_.emplace_back(std::make_unique_for_overwrite<std::byte[]>(kBlockSize)).get();
  next_ = memory + size;
  left_ = kBlockSize - size;
  return memory;
}

}  // namespace Tessra
