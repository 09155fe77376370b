// Lets a part or a segment hold one struct for each folder of the library that needs its own state
// there, without knowing any of them.

#pragma once

#include <memory>
#include <type_traits>
#include <vector>

namespace Tessra {

template <class Owner>
class StateHolder {
 public:
  // The owner's one T, made on first use: from the owner when it has such a constructor.
  template <class T>
  T& State() {
    for (const Slot& slot : slots_) {
      if (slot.key == &key_<T>) return *static_cast<T*>(slot.state.get());
    }
    std::shared_ptr<T> state;
    if constexpr (!std::is_aggregate_v<T> && std::is_constructible_v<T, Owner&>) {
      state = std::make_shared<T>(static_cast<Owner&>(*this));
    } else {
      state = std::make_shared<T>();
    }
    slots_.push_back({&key_<T>, state});
    return *state;
  }

 private:
  // Only its address is used. Not const, so that no linker folds two of them into one.
  template <class T>
  static inline char key_;

  struct Slot {
    const char* key;
    std::shared_ptr<void> state;
  };

  std::vector<Slot> slots_;
};

}  // namespace Tessra
