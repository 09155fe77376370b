#include "util/double_key_table.h"

#include <gmock/gmock.h>

#include "util/vector.h"

namespace Tessra {
namespace {

// Two points whose 32-bit hashes meet: only their coordinates tell them apart, in a search as in an
// addition.
TEST(DoubleKeyTable, KeysWhoseHashesMeetStayApart) {
  const Vec3 first = {61372, 0, 0};
  const Vec3 second = {79756, 0, 0};
  DoubleKeyTable<Vec3, int> table;
  EXPECT_EQ(table.FindOrAdd(first, 1), 1);
  EXPECT_EQ(table.Find(second), nullptr);
  EXPECT_EQ(table.FindOrAdd(second, 2), 2);
  ASSERT_NE(table.Find(first), nullptr);
  EXPECT_EQ(*table.Find(first), 1);
  ASSERT_NE(table.Find(second), nullptr);
  EXPECT_EQ(*table.Find(second), 2);
  EXPECT_EQ(*table.Find({61372, -0.0, -0.0}), 1);  // -0 is 0
}

}  // namespace
}  // namespace Tessra
