// An array of doubles that ends where a page of memory ends. The page after it holds NaN and may
// be read, but its first read is recorded, so that a call which reads beyond the array is caught
// without a crash. One may exist at a time.

#pragma once

#include <cstddef>
#include <span>

namespace Tessra {

class GuardedArray {
 public:
  explicit GuardedArray(std::span<const double> values);
  ~GuardedArray();
  GuardedArray(const GuardedArray&) = delete;
  GuardedArray& operator=(const GuardedArray&) = delete;

  double* data() const { return first_; }
  // Whether anything read the page after the array.
  bool WasReadBeyond() const;

 private:
  void* block_ = nullptr;
  size_t blockSize_ = 0;
  double* first_ = nullptr;
};

}  // namespace Tessra
