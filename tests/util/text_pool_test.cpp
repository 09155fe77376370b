#include "util/text_pool.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace Tessra {
namespace {

// Copies stay whole and in place while the pool fills block after block, and texts that are too
// long for a block get one of their own.
TEST(TextPool, KeepsEachCopyWhereItWasPut) {
  TextPool pool;
  std::vector<std::string> given;
  std::vector<std::string_view> kept;
  for (int i = 0; i < 3000; ++i) {
    std::string text(i % 7 == 6 ? 1500 + i : 1 + i % 40, static_cast<char>('a' + i % 26));
    text += std::to_string(i);
    kept.push_back(pool.Keep(text));
    given.push_back(text);
    text.assign(text.size(), '#');  // the pool holds a copy, not the caller's text
  }
  for (size_t i = 0; i < given.size(); ++i) ASSERT_EQ(kept[i], given[i]) << i;
  EXPECT_TRUE(pool.Keep("").empty());
}

}  // namespace
}  // namespace Tessra
