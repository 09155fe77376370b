#include "om/entity_storage.h"

#include <algorithm>
#include <cstdint>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

namespace Tessra {
namespace {

int destroyed = 0;

// Objects of two sizes and two alignments, which share the blocks.
struct Small : ug_entity {
  ~Small() override { ++destroyed; }
  uint8_t mark = 0;
};

struct alignas(16) Wide : ug_entity {
  ~Wide() override { ++destroyed; }
  alignas(16) uint8_t mark[40] = {};
};

TEST(EntityStorage, KeepsManyObjectsApartAlignedAndIntactAcrossItsBlocks) {
  constexpr int kCount = 100'000;  // some megabytes, so several blocks of each size
  destroyed = 0;
  {
    EntityStorage storage;
    std::vector<StoredEntity> objects;
    std::vector<std::pair<uintptr_t, size_t>> extents;
    for (int i = 0; i < kCount; ++i) {
      const auto mark = static_cast<uint8_t>(i);
      StoredEntity& object =
          objects.emplace_back(i % 3 == 0 ? storage.Create<Wide>() : storage.Create<Small>());
      const auto address = reinterpret_cast<uintptr_t>(object.get());
      if (auto* wide = dynamic_cast<Wide*>(object.get())) {
        EXPECT_EQ(address % 16, 0u);
        std::fill(std::begin(wide->mark), std::end(wide->mark), mark);
        extents.emplace_back(address, sizeof(Wide));
      } else {
        EXPECT_EQ(address % alignof(Small), 0u);
        dynamic_cast<Small&>(*object).mark = mark;
        extents.emplace_back(address, sizeof(Small));
      }
    }

    for (int i = 0; i < kCount; ++i) {
      const auto mark = static_cast<uint8_t>(i);
      if (const auto* wide = dynamic_cast<const Wide*>(objects[i].get())) {
        ASSERT_TRUE(std::ranges::all_of(wide->mark, [&](uint8_t byte) { return byte == mark; }));
      } else {
        ASSERT_EQ(dynamic_cast<const Small&>(*objects[i]).mark, mark);
      }
    }
    std::ranges::sort(extents);
    for (size_t i = 1; i < extents.size(); ++i) {
      ASSERT_GE(extents[i].first, extents[i - 1].first + extents[i - 1].second);
    }

    // An object ends with its owner, before its storage goes.
    objects.resize(kCount / 2);
    EXPECT_EQ(destroyed, kCount - kCount / 2);
  }
  EXPECT_EQ(destroyed, kCount);
}

}  // namespace
}  // namespace Tessra
