// Copies of short texts, such as the names of a segment's classes, kept for as long as the pool.

#pragma once

#include <cstddef>
#include <memory>
#include <string_view>
#include <vector>

namespace Tessra {

// The copies lie one after another in blocks of a page, so that a name costs neither an
// allocation of its own nor the allocator's word in front of it. A copy never moves.
class TextPool {
 public:
  TextPool() = default;
  TextPool(const TextPool&) = delete;
  TextPool& operator=(const TextPool&) = delete;
  ~TextPool() = default;

  // The copy of the text; throws std::bad_alloc.
  std::string_view Keep(std::string_view text);

 private:
  // A page with the allocator's word.
  static constexpr size_t kBlockSize = 4096 - 16;

  std::vector<std::unique_ptr<char[]>> blocks_;
  char* next_ = nullptr;
  size_t left_ = 0;
};

}  // namespace Tessra
