#include "platform/clock.h"

#ifdef _WIN32
#include <windows.h>
#else
#include <cerrno>

#include <time.h>
#endif

#include <algorithm>
#include <chrono>
#include <ctime>

#include "platform/pinned_environment.h"

namespace Tessra {

namespace chrono = std::chrono;

int64_t CurrentTime() {
  if (const PinnedEnvironment* pinned = PinnedEnvironment::Active()) return pinned->now;
  return std::time(nullptr);
}

CalendarTime LocalTime(int64_t moment) {
  if (const PinnedEnvironment* pinned = PinnedEnvironment::Active()) {
    return UtcTime(moment - pinned->secondsWestOfUtc);
  }
  const auto time = static_cast<std::time_t>(moment);
  std::tm local{};
#ifdef _WIN32
  const bool converted = localtime_s(&local, &time) == 0;
#else
  const bool converted = localtime_r(&time, &local) != nullptr;
#endif
  if (!converted) return UtcTime(moment - StandardTimeOffset());
  return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday,
          local.tm_hour,        local.tm_min,     local.tm_sec};
}

CalendarTime UtcTime(int64_t moment) {
  const chrono::sys_seconds point{chrono::seconds(moment)};
  const chrono::sys_days midnight = chrono::floor<chrono::days>(point);
  const chrono::year_month_day date(midnight);
  const auto seconds = static_cast<int>((point - midnight).count());
  return {.year = static_cast<int>(date.year()),
          .month = static_cast<int>(static_cast<unsigned>(date.month())),
          .day = static_cast<int>(static_cast<unsigned>(date.day())),
          .hour = seconds / 3600,
          .minute = seconds / 60 % 60,
          .second = seconds % 60};
}

int64_t SecondsSinceEpoch(const CalendarTime& utc) {
  const chrono::sys_days firstOfMonth =
      chrono::year(utc.year) / chrono::January / 1 + chrono::months(utc.month - 1);
  const int64_t days = int64_t{firstOfMonth.time_since_epoch().count()} + utc.day - 1;
  return ((days * 24 + utc.hour) * 60 + utc.minute) * 60 + utc.second;
}

int StandardTimeOffset() {
  if (const PinnedEnvironment* pinned = PinnedEnvironment::Active()) {
    return pinned->secondsWestOfUtc;
  }
#ifdef _WIN32
  _tzset();
  return static_cast<int>(_timezone);
#else
  tzset();
  return static_cast<int>(timezone);
#endif
}

#ifdef _WIN32

// The performance counter, which ticks at a frequency fixed when the system starts.
WaitClock::time_point WaitClock::now() noexcept {
  static const int64_t perSecond = [] {
    LARGE_INTEGER frequency{};
    QueryPerformanceFrequency(&frequency);
    return int64_t{frequency.QuadPart};
  }();
  LARGE_INTEGER counter{};
  QueryPerformanceCounter(&counter);
  const int64_t ticks = counter.QuadPart;
  constexpr int64_t kNanoseconds = 1'000'000'000;
  return time_point(
      duration(ticks / perSecond * kNanoseconds + ticks % perSecond * kNanoseconds / perSecond));
}

// Sleep takes whole milliseconds and may end a tick early or late: what is left is counted again
// from the clock after each.
void PauseUntil(WaitClock::time_point moment) {
  for (auto left = moment - WaitClock::now(); left > WaitClock::duration::zero();
       left = moment - WaitClock::now()) {
    const int64_t milliseconds = chrono::ceil<chrono::milliseconds>(left).count();
    Sleep(static_cast<DWORD>(std::min<int64_t>(milliseconds, INFINITE - 1)));
  }
}

#else

WaitClock::time_point WaitClock::now() noexcept {
  timespec now{};
  clock_gettime(CLOCK_MONOTONIC, &now);
  return time_point(chrono::seconds(now.tv_sec) + chrono::nanoseconds(now.tv_nsec));
}

// A sleep until a moment of the clock, not for a time: a signal ends it early, and taking it again
// costs nothing, where a sleep for what is left of a time would be made longer by each signal's
// handling and by the timer's slack, and never end under signals that come often enough.
void PauseUntil(WaitClock::time_point moment) {
  const WaitClock::duration since = moment.time_since_epoch();
  if (since <= WaitClock::duration::zero()) return;
  const auto seconds = chrono::floor<chrono::seconds>(since);
  const timespec until{.tv_sec = static_cast<time_t>(seconds.count()),
                       .tv_nsec = static_cast<long>((since - seconds).count())};
  while (clock_nanosleep(CLOCK_MONOTONIC, TIMER_ABSTIME, &until, nullptr) == EINTR) {
  }
}

#endif

}  // namespace Tessra
