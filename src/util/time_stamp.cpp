/*
 * Converts between calendar dates and the 16-bit words of a part file by way of seconds since the
 * epoch, which carries over the ends of days, months and years.
 */
#include "util/time_stamp.h"

#include "platform/clock.h"

namespace Tessra {
namespace {

constexpr uint16_t Word(int64_t value) { return static_cast<uint16_t>(value); }

}  // namespace

TimeStamp EncodeTimeStamp() {
  constexpr int kFirstDayNumber = 3;
  const CalendarTime now = LocalTime(CurrentTime());
  const int64_t days = SecondsSinceEpoch({now.year, now.month, now.day}) / (int64_t{24} * 60 * 60);
  // 13:45 gives 8250, and the last minute of a day 14390.
  return {.day = Word(days + kFirstDayNumber),
          .time = Word((int64_t{now.hour} * 60 + now.minute) * 10)};
}

DateWords LocalTimeToUtc(const DateWords& local) {
  const auto [second, minute, hour, day, month, year] = local;
  const CalendarTime utc =
      UtcTime(SecondsSinceEpoch({year, month, day, hour, minute}) + StandardTimeOffset());
  return {Word(utc.second), Word(utc.minute), Word(utc.hour),
          Word(utc.day),    Word(utc.month),  Word(utc.year)};
}

}  // namespace Tessra
