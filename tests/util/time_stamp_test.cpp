/*
 * Checks time stamps and the conversion of local time to UTC under a pinned clock and zone, set
 * before each call.
 */
#include "util/time_stamp.h"

#include <gtest/gtest.h>

#include "platform/pinned_environment.h"

namespace Tessra {
namespace {

TEST(TimeStamp, CountsLocalDaysAndMinutes) {
  // 1 January 1970 is day 3, and time is ten times the minute of the day: 23:59 is minute 1439,
  // hence 14390.
  const struct {
    int64_t now;
    int secondsWest, day, time;
  } cases[] = {
      {0, 0, 3, 0},
      {68'256'000, 0, 793, 0},          // 1 March 1972
      {946'684'799, 0, 10959, 14390},   // the last second of 1999
      {946'684'799, -3600, 10960, 590}  // which further east is in 2000
  };
  for (const auto& c : cases) {
    PinnedEnvironment pinned;
    pinned.now = c.now;
    pinned.secondsWestOfUtc = c.secondsWest;
    EXPECT_EQ(EncodeTimeStamp().day, c.day) << c.now;
    EXPECT_EQ(EncodeTimeStamp().time, c.time) << c.now;
  }
}

TEST(TimeStamp, LocalTimeToUtcCarriesAndDropsSeconds) {
  PinnedEnvironment pinned;
  pinned.secondsWestOfUtc = 5 * 3600;
  EXPECT_EQ(LocalTimeToUtc({59, 30, 22, 31, 12, 2023}), (DateWords{0, 30, 3, 1, 1, 2024}));
  // Month 13 of 1959 is January 1960, whose day 32 is 1 February; the zone then adds five hours.
  EXPECT_EQ(LocalTimeToUtc({0, 0, 0, 32, 13, 1959}), (DateWords{0, 0, 5, 1, 2, 1960}));
  pinned.secondsWestOfUtc = -19800;
  EXPECT_EQ(LocalTimeToUtc({0, 0, 1, 1, 3, 2024}), (DateWords{0, 30, 19, 29, 2, 2024}));
}

}  // namespace
}  // namespace Tessra
