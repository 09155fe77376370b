#include "util/arena.h"

#include <cstring>

namespace Tessra {

// A large piece gets a block of its own, and the block being filled stays. A block from operator
// new[] is aligned for any fundamental type.
void* Arena::AllocateInNewBlock(size_t size) {
  if (size > kBlockSize / 4) {
    return blocks_.emplace_back(std::make_unique_for_overwrite<std::byte[]>(size)).get();
  }
  std::byte* piece =
      blocks_.emplace_back(std::make_unique_for_overwrite<std::byte[]>(kBlockSize)).get();
  next_ = piece + size;
  left_ = kBlockSize - size;
  return piece;
}

std::string_view Arena::KeepText(std::string_view text) {
  if (text.empty()) return {};
  char* copy = static_cast<char*>(Allocate(text.size(), 1));
  std::memcpy(copy, text.data(), text.size());
  return {copy, text.size()};
}

}  // namespace Tessra
