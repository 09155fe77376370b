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
    // GoogleTest's regular expressions on Windows know no classes and no counts.
    std::string shape = uuid;
    for (char& c : shape) c = (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') ? 'h' : c;
    EXPECT_EQ(shape, "hhhhhhhh-hhhh-hhhh-hhhh-hhhhhhhhhhhh") << uuid;
    ASSERT_EQ(uuid.size(), 36u);
    EXPECT_EQ(uuid[14], '4') << uuid;
    EXPECT_THAT(std::string("89ab"), testing::Contains(uuid[19])) << uuid;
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
