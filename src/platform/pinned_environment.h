// For tests: everything outside the library that finds its way into a part file, held still.

#pragma once

#include <cstdint>
#include <string>
#include <utility>

namespace Tessra {

// While one of these lives, the clock, the time zone, the random numbers and the host name come
// from its fields, so that the same calls write the same bytes on every run and every platform.
// The fields may be changed at any time; the innermost of nested objects counts.
class PinnedEnvironment {
 public:
  PinnedEnvironment() : outer_(std::exchange(active_, this)) {}
  PinnedEnvironment(const PinnedEnvironment&) = delete;
  PinnedEnvironment& operator=(const PinnedEnvironment&) = delete;
  ~PinnedEnvironment() { active_ = outer_; }

  // Null outside tests.
  static PinnedEnvironment* Active() { return active_; }

  int64_t now = 1'700'000'000;  // 14 November 2023, 22:13:20 UTC
  int secondsWestOfUtc = 0;
  uint64_t randomState = 0;  // advances with every number drawn
  std::string hostName = "WS01";

 private:
  static inline PinnedEnvironment* active_ = nullptr;
  PinnedEnvironment* outer_;
};

}  // namespace Tessra
