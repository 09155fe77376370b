#include "platform/waits.h"

#include <algorithm>
#include <fstream>
#include <thread>

#include "platform/file_system.h"

namespace Tessra::os {
namespace {

// Linux's lease-break-time when nobody has set it. Windows waits for an oplock to be broken within
// the opening itself.
constexpr auto kUsualLeaseBreak = std::chrono::seconds(45);
// Beyond the system's own time, so that the lease that it takes back is seen.
constexpr auto kLeaseMargin = std::chrono::seconds(1);
constexpr auto kLeasePause = std::chrono::milliseconds(10);

constexpr int kAttemptsWhileHeld = 5;
constexpr auto kHeldPause = std::chrono::milliseconds(50);

}  // namespace

std::chrono::seconds LeaseBreakTime(const std::optional<std::filesystem::path>& setting) {
  if (!setting) return kUsualLeaseBreak;
  std::ifstream in(*setting);
  long long seconds = -1;
  // The kernel keeps a signed int; a day is far more than any holder is given.
  constexpr long long kLongest = 24 * 60 * 60;
  if (!(in >> seconds) || seconds < 0) return kUsualLeaseBreak;
  return std::chrono::seconds(std::min(seconds, kLongest));
}

Status TakeWaitingForLeaseOrLock(const std::function<Status()>& step) {
  Status status = step();
  if (!status.Is(Failure::kWouldBlock)) return status;
  const auto end = std::chrono::steady_clock::now() +
                   LeaseBreakTime(Steps::InUse().LeaseBreakSetting()) + kLeaseMargin;
  for (;;) {
    std::this_thread::sleep_for(kLeasePause);
    status = step();
    if (!status.Is(Failure::kWouldBlock) || std::chrono::steady_clock::now() > end) return status;
  }
}

Status RetryWhileHeld(const std::function<Status()>& step) {
  Status status;
  for (int attempt = 0; attempt < kAttemptsWhileHeld; ++attempt) {
    if (attempt > 0) std::this_thread::sleep_for(kHeldPause);
    status = step();
    if (!status.Is(Failure::kHeld)) return status;
  }
  return status;
}

}  // namespace Tessra::os
