// The memory of a segment's objects: blocks that grow with the segment and are freed with it.

#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <new>
#include <utility>
#include <vector>

#include "om/entity.h"

namespace Tessra {

// Ends an object whose memory its storage frees.
struct DestroyEntity {
  void operator()(ug_entity* entity) const { entity->~ug_entity(); }
};
using StoredEntity = std::unique_ptr<ug_entity, DestroyEntity>;

// A million lines then cost neither an allocation each nor the allocator's word in front of each.
// An object destroyed early leaves its memory until the storage goes.
class EntityStorage {
 public:
  EntityStorage() = default;
  EntityStorage(const EntityStorage&) = delete;
  EntityStorage& operator=(const EntityStorage&) = delete;
  ~EntityStorage() = default;

  // Throws std::bad_alloc or what T's constructor throws.
  template <class T, class... Arguments>
  StoredEntity Create(Arguments&&... arguments) {
    static_assert(alignof(T) <= alignof(std::max_align_t) && sizeof(T) <= kBlockSize);
    void* memory = Allocate(sizeof(T), alignof(T));
    return StoredEntity(new (memory) T(std::forward<Arguments>(arguments)...));
  }

 private:
  // A page with the allocator's word. Larger blocks, once freed, went back to the system and cost
  // fresh pages again in the next part; small ones are used again as single objects were.
  static constexpr size_t kBlockSize = 4096 - 16;

  // Most objects fit in what is left of the block, which needs no call.
  void* Allocate(size_t size, size_t alignment) {
    const size_t padding = (alignment - reinterpret_cast<uintptr_t>(next_) % alignment) % alignment;
    if (left_ < padding || left_ - padding < size) [[unlikely]] {
      return AllocateInNewBlock(size);
    }
    std::byte* memory = next_ + padding;
    next_ = memory + size;
    left_ -= padding + size;
    return memory;
  }
  void* AllocateInNewBlock(size_t size);

  std::vector<std::unique_ptr<std::byte[]>> blocks_;
  std::byte* next_ = nullptr;
  size_t left_ = 0;
};

}  // namespace Tessra
