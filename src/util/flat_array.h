// A growable array of plain values for the lists that grow with the part, such as its tags.

#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdlib>
#include <limits>
#include <new>
#include <span>
#include <type_traits>
#include <utility>

namespace Tessra {

// Grows as the streams do, by realloc, which moves a large block by remapping its pages rather than
// copying them: growing it neither holds it twice nor takes fresh pages for what it held.
template <class T>
requires std::is_trivially_copyable_v<T>
class FlatArray {
 public:
  FlatArray() = default;
  FlatArray(const FlatArray&) = delete;
  FlatArray& operator=(const FlatArray&) = delete;
  ~FlatArray() { std::free(data_); }

  size_t size() const { return size_; }
  bool empty() const { return size_ == 0; }
  T* data() { return data_; }
  const T* data() const { return data_; }
  T* begin() { return data_; }
  T* end() { return data_ + size_; }
  const T* begin() const { return data_; }
  const T* end() const { return data_ + size_; }
  T& operator[](size_t i) { return data_[i]; }
  const T& operator[](size_t i) const { return data_[i]; }
  T& back() { return data_[size_ - 1]; }
  operator std::span<const T>() const { return {data_, size_}; }  // NOLINT: like a vector

  // Throws std::bad_alloc and then keeps the contents.
  void push_back(T value) {
    if (size_ == capacity_) [[unlikely]] {
      Grow();
    }
    data_[size_++] = value;
  }

 private:
  // NOLINTNEXTLINE(bugprone-sizeof-expression): the elements may well be pointers
  static constexpr size_t kElementSize = sizeof(T);

  void Grow() {
    constexpr size_t kFirstCapacity = 16;
    constexpr size_t kMostElements = std::numeric_limits<size_t>::max() / kElementSize / 2;
    if (capacity_ > kMostElements) throw std::bad_alloc();
    const size_t capacity = std::max(2 * capacity_, kFirstCapacity);
    void* grown = std::realloc(data_, capacity * kElementSize);
    if (grown == nullptr) throw std::bad_alloc();
    data_ = static_cast<T*>(grown);
    capacity_ = capacity;
  }

  T* data_ = nullptr;
  size_t size_ = 0;
  size_t capacity_ = 0;
};

}  // namespace Tessra
