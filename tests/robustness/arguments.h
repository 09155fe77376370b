// Seeded arguments for public calls: mostly sound, and now and then wild.

#pragma once

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <initializer_list>
#include <memory>
#include <vector>

#include "tvx/tvx.h"

namespace Tessra {

class Arguments {
 public:
  explicit Arguments(uint64_t seed) : state(seed) { blocks_.reserve(1 << 14); }

  int Below(size_t limit);
  bool Chance(int percent) { return Below(100) < percent; }
  bool Flag() { return Chance(50); }
  bool Wild() { return Chance(wildPercent); }
  template <class T>
  T OneOf(std::initializer_list<T> values) {
    return values.begin()[Below(values.size())];
  }
  template <class T>
  T* OrNull(T* pointer) {
    return Wild() ? nullptr : pointer;
  }

  // Each of these may be wild: out of range, not finite, null, empty or overlong.
  int Int(int least, int most);
  unsigned int Word(int least, int most) { return static_cast<unsigned int>(Int(least, most)); }
  int Count(int least, int most);  // never large, so that an array can have that many entries
  double Real();
  double Size();
  double Fraction();
  char* Name();
  double* Reals(int count) {
    return Array(count, [&] { return Real(); });
  }
  double* Point() { return Reals(3); }
  double (*Points(int count))[3] { return reinterpret_cast<double(*)[3]>(Reals(3 * count)); }
  double* Rgb() {
    return Array(3, [&] { return Fraction(); });
  }

  // A block of exactly that size, so that a sanitizer sees a read beyond it. It does not come from
  // `new`, which a test may cause to fail, and lives until FreeArrays().
  template <class Make>
  auto Array(int count, Make make) -> decltype(make())* {
    using T = decltype(make());
    if (Wild()) return nullptr;
    count = std::max(count, 0);
    T* array = static_cast<T*>(blocks_.emplace_back(std::malloc(count * sizeof(T))).get());
    for (int i = 0; i < count; ++i) array[i] = make();
    return array;
  }
  void FreeArrays() { blocks_.clear(); }

  uint64_t state;
  int wildPercent = 0;

 private:
  struct Free {
    void operator()(void* block) const { std::free(block); }
  };
  std::vector<std::unique_ptr<void, Free>> blocks_;
};

}  // namespace Tessra
