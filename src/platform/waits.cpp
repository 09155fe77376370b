#include "platform/waits.h"

#include <chrono>
#include <thread>

namespace Tessra::os {
namespace {

// How long the system gives a program that holds a file under a lease to give it up, by default
// (Linux's lease-break-time). Windows waits for an oplock to be broken within the opening itself.
constexpr auto kLeaseBreak = std::chrono::seconds(45);
constexpr auto kLeasePause = std::chrono::milliseconds(10);

constexpr int kAttemptsWhileHeld = 5;
constexpr auto kHeldPause = std::chrono::milliseconds(50);

}  // namespace

Status OpenWaitingForLease(const std::function<Status()>& open) {
  const auto end = std::chrono::steady_clock::now() + kLeaseBreak;
  for (;;) {
    const Status status = open();
    if (!status.Is(Failure::kWouldBlock) || std::chrono::steady_clock::now() > end) return status;
    std::this_thread::sleep_for(kLeasePause);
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
