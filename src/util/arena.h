// Memory for many small things that live exactly as long as their owner, such as the classes of a
// segment and their names.

#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

namespace Tessra {

// They lie one after another in blocks of a page, so that each costs neither an allocation of its
// own nor the allocator's word in front of it. Nothing moves, and nothing is freed before the
// arena is; an object's owner calls its destructor.
class Arena {
 public:
  Arena() = default;
  Arena(const Arena&) = delete;
  Arena& operator=(const Arena&) = delete;
  ~Arena() = default;

  // Both throw std::bad_alloc. The alignment is at most that of std::max_align_t. Most pieces fit
  // in what is left of the block, which needs no call.
  void* Allocate(size_t size, size_t alignment) {
    const size_t padding = (alignment - reinterpret_cast<uintptr_t>(next_) % alignment) % alignment;
    if (left_ < padding || left_ - padding < size) [[unlikely]] {
      return AllocateInNewBlock(size);
    }
    std::byte* piece = next_ + padding;
    next_ = piece + size;
    left_ -= padding + size;
    return piece;
  }
  std::string_view KeepText(std::string_view text);  // a copy

 private:
  // A page with the allocator's word. Larger blocks, once freed, went back to the system and cost
  // fresh pages again in the next part; small ones are used again as single objects were.
  static constexpr size_t kBlockSize = 4096 - 16;

  void* AllocateInNewBlock(size_t size);

  std::vector<std::unique_ptr<std::byte[]>> blocks_;
  std::byte* next_ = nullptr;
  size_t left_ = 0;
};

}  // namespace Tessra
