// The memory of a segment's objects: blocks that grow with the segment and are freed with it.

#pragma once

#include <cstddef>
#include <memory>
#include <new>
#include <utility>

#include "om/entity.h"
#include "util/arena.h"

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
  // Throws std::bad_alloc or what T's constructor throws.
  template <class T, class... Arguments>
  StoredEntity Create(Arguments&&... arguments) {
    static_assert(alignof(T) <= alignof(std::max_align_t));
    void* memory = memory_.Allocate(sizeof(T), alignof(T));
    return StoredEntity(new (memory) T(std::forward<Arguments>(arguments)...));
  }

 private:
  Arena memory_;
};

}  // namespace Tessra
