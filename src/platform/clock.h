// The time of day and the calendar. A moment is a count of seconds since 1 January 1970, UTC.

#pragma once

#include <cstdint>

namespace Tessra {

struct CalendarTime {
  int year = 1970;
  int month = 1;  // 1 to 12
  int day = 1;    // 1 to 31
  int hour = 0;
  int minute = 0;
  int second = 0;
};

int64_t CurrentTime();

CalendarTime LocalTime(int64_t moment);
CalendarTime UtcTime(int64_t moment);

// The inverse of UtcTime. A field outside its range carries into the next larger one.
int64_t SecondsSinceEpoch(const CalendarTime& utc);

// How many seconds the local zone lies west of UTC when it is not on daylight-saving time.
int StandardTimeOffset();

}  // namespace Tessra
