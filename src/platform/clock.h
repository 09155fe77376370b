// The time of day and the calendar, and the clock that waits count by. A moment is a count of
// seconds since 1 January 1970, UTC.

#pragma once

#include <chrono>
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

// The clock that waits count by: it goes forward at the pace of time from a start of its own, and
// nothing moves it, as a change of the time of day moves the calendar.
struct WaitClock {
  using duration = std::chrono::nanoseconds;
  using rep = duration::rep;
  using period = duration::period;
  using time_point = std::chrono::time_point<WaitClock>;
  static constexpr bool is_steady = true;
  static time_point now() noexcept;
};

// Returns once the clock has reached `moment`, at once where it has. A signal that comes meanwhile
// neither ends the pause early nor makes it longer: the pause is taken again towards the same
// moment, however often signals come.
void PauseUntil(WaitClock::time_point moment);

}  // namespace Tessra
