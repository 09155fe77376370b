#include "util/arena.h"

#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace Tessra {
namespace {

// Copies and objects stay whole and in place while the arena fills block after block, and pieces
// that are too large for a block get one of their own.
TEST(Arena, KeepsEachPieceWhereItWasPut) {
  Arena arena;
  std::vector<std::string> given;
  std::vector<std::string_view> kept;
  std::vector<uint64_t*> numbers;
  for (int i = 0; i < 3000; ++i) {
    std::string text(i % 7 == 6 ? 1500 + i : 1 + i % 40, static_cast<char>('a' + i % 26));
    text += std::to_string(i);
    kept.push_back(arena.KeepText(text));
    given.push_back(text);
    text.assign(text.size(), '#');  // the arena holds a copy, not the caller's text

    auto* number = static_cast<uint64_t*>(arena.Allocate(sizeof(uint64_t), alignof(uint64_t)));
    ASSERT_EQ(reinterpret_cast<uintptr_t>(number) % alignof(uint64_t), 0u) << i;
    *number = i;
    numbers.push_back(number);
  }
  for (size_t i = 0; i < given.size(); ++i) {
    ASSERT_EQ(kept[i], given[i]) << i;
    ASSERT_EQ(*numbers[i], i) << i;
  }
  EXPECT_TRUE(arena.KeepText("").empty());
}

}  // namespace
}  // namespace Tessra
