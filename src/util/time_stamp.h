// The forms in which a part file holds dates.

#pragma once

#include <array>
#include <cstdint>

namespace Tessra {

struct TimeStamp {
  uint16_t day = 0;   // 3 on 1 January 1970
  uint16_t time = 0;  // tenths of a minute since midnight, in whole minutes
};

// The current local date and time.
TimeStamp EncodeTimeStamp();

// Second, minute, hour, day, month (1 to 12), year.
using DateWords = std::array<uint16_t, 6>;

// Moves a local date to UTC by the zone's standard offset; daylight saving is not taken into
// account and the seconds are dropped.
DateWords LocalTimeToUtc(const DateWords& local);

}  // namespace Tessra
