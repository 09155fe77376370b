#include "platform/identity.h"

#include <set>

#include <gmock/gmock.h>

#include "platform/pinned_environment.h"

namespace Tessra {
namespace {

TEST(Identity, UuidsAreVersion4AndDiffer) {
  std::set<std::string> seen;
  for (int i = 0; i < 100; ++i) {
    const std::string uuid = RandomUuid();
    EXPECT_THAT(uuid, testing::MatchesRegex(
                          "[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}"));
    EXPECT_TRUE(seen.insert(uuid).second);
  }
}

TEST(Identity, PinnedRandomnessRepeats) {
  const auto draw = [] {
    PinnedEnvironment pinned;
    return std::tuple{RandomId(), RandomId(), RandomUuid()};
  };
  const auto first = draw();
  EXPECT_EQ(first, draw());
  EXPECT_NE(std::get<0>(first), std::get<1>(first));
}

TEST(Identity, HostNameIsShort) {
  PinnedEnvironment pinned;
  pinned.hostName = "ws01.example.org";
  EXPECT_EQ(HostName(), "ws01");
  pinned.hostName = "a-very-long-computer-name";
  EXPECT_EQ(HostName(), "a-very-long-com");
}

}  // namespace
}  // namespace Tessra
