#include "platform/waits.h"

#include <algorithm>
#include <array>
#include <cstdlib>

#include "platform/clock.h"
#include "platform/file_system.h"

namespace Tessra::os {
namespace {

// Linux's lease-break-time when nobody has set it; Windows waits for an oplock within the opening.
constexpr auto kUsualLeaseBreak = std::chrono::seconds(45);
constexpr auto kLeaseMargin = std::chrono::seconds(1);  // to see the system take the lease back
constexpr auto kLeasePause = std::chrono::milliseconds(10);
constexpr int kAttemptsWhileHeld = 5;
constexpr auto kHeldPause = std::chrono::milliseconds(50);

}  // namespace

std::chrono::seconds LeaseBreakTime(Steps& steps) {
  const std::optional<NativePath> setting = steps.LeaseBreakSetting();
  Stream file;
  std::array<uint8_t, 32> text{};  // ends with a 0, which no read reaches
  size_t read = 0;
  const bool found = setting && steps.OpenStreamToRead(*setting, file).ok() &&
                     steps.ReadFrom(file.get(), std::span(text).first(text.size() - 1), read).ok();
  const char* const start = reinterpret_cast<const char*>(text.data());
  char* end = nullptr;
  const long long seconds = std::strtoll(start, &end, 10);
  if (!found || end == start || seconds < 0) return kUsualLeaseBreak;
  // The kernel keeps a signed int; a day is far more than any holder is given.
  return std::chrono::seconds(std::min<long long>(seconds, 24 * 60 * 60));
}

// The deadline is looked at after every attempt, and each pause ends at a moment of the clock, so
// that signals, however often they come, neither stretch a pause nor the wait.
Status TakeWaitingForLeaseOrLock(Steps& steps, const std::function<Status()>& step) {
  Status status = step();
  if (!status.Is(Failure::kWouldBlock)) return status;
  const WaitClock::time_point start = WaitClock::now();
  const WaitClock::time_point end = start + LeaseBreakTime(steps) + kLeaseMargin;
  for (WaitClock::time_point now = start; status.Is(Failure::kWouldBlock) && now < end;
       now = WaitClock::now()) {
    PauseUntil(std::min(now + kLeasePause, end));
    status = step();
  }
  return status;
}

Status RetryWhileHeld(const std::function<Status()>& step) {
  for (int attempt = 1;; ++attempt) {
    Status status = step();
    if (attempt == kAttemptsWhileHeld || !status.Is(Failure::kHeld)) return status;
    PauseUntil(WaitClock::now() + kHeldPause);
  }
}

}  // namespace Tessra::os
