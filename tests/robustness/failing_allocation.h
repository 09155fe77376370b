// Makes one of the library's allocations fail.

#pragma once

#include <cstdint>

namespace Tessra {

// While one lives, the n-th watched use of `new`, counted from 1, throws std::bad_alloc. Those of
// the stand-in kernel do not count.
class FailingAllocation {
 public:
  explicit FailingAllocation(uint64_t n);
  ~FailingAllocation();

  static void Watch(bool on);
  uint64_t count() const;
  // From now on, every use of `new` outside the stand-in kernel throws, watched or not, as where
  // the process has run out of memory; for a process that ends without returning.
  static void FailEveryOne();
  // Where FailEveryOne was called in a process that goes on: allocations succeed again.
  static void FailNoMore();
};

}  // namespace Tessra
