#include "util/text_pool.h"

#include <cstring>

namespace Tessra {

std::string_view TextPool::Keep(std::string_view text) {
  if (text.empty()) return {};
  if (text.size() > left_) {
    // A text longer than a block gets one of its own, and the block being filled stays.
    if (text.size() > kBlockSize / 4) {
      char* copy = blocks_.emplace_back(std::make_unique_for_overwrite<char[]>(text.size())).get();
      std::memcpy(copy, text.data(), text.size());
      return {copy, text.size()};
    }
    next_ = blocks_.emplace_back(std::make_unique_for_overwrite<char[]>(kBlockSize)).get();
    left_ = kBlockSize;
  }
  char* copy = next_;
  std::memcpy(copy, text.data(), text.size());
  next_ += text.size();
  left_ -= text.size();
  return {copy, text.size()};
}

}  // namespace Tessra
