#include "platform/clock.h"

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

}  // namespace Tessra
