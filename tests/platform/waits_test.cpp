// Pauses, and waits for another program's lock while signals come faster than any pause can end.

#include <algorithm>
#include <chrono>

#include <gtest/gtest.h>

#include "platform/clock.h"

#ifndef _WIN32
#include <atomic>
#include <cerrno>
#include <csignal>
#include <filesystem>
#include <functional>
#include <string>
#include <thread>

#include <fcntl.h>
#include <pthread.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>

#include "assembly/assembly_test_support.h"
#include "platform/waits.h"
#endif

namespace Tessra {
namespace {

using namespace std::chrono_literals;

// A pause ends at its moment, by a clock that keeps the pace of time, and at once where the moment
// has passed.
TEST(Waits, PauseEndsAtItsMoment) {
  for (const std::chrono::milliseconds pause : {-5ms, 0ms, 40ms}) {
    SCOPED_TRACE(pause.count());
    const auto start = std::chrono::steady_clock::now();
    const WaitClock::time_point from = WaitClock::now();
    PauseUntil(from + pause);
    const WaitClock::duration byTheClock = WaitClock::now() - from;
    const auto took = std::chrono::steady_clock::now() - start;
    EXPECT_GE(byTheClock, pause);
    EXPECT_GE(took, pause * 9 / 10);
    EXPECT_LT(took, std::max(pause, 0ms) + 1s);
  }
}

#ifndef _WIN32
namespace fs = std::filesystem;

// Another program that holds a lock on the whole of a file, as flock(1) does, for `pause` from the
// moment that it took it, which the constructor waits for.
class HeldElsewhere {
 public:
  HeldElsewhere(const std::string& path, int lock, std::chrono::milliseconds pause) {
    int ready[2] = {-1, -1};
    if (pipe(ready) != 0) return;
    process_ = fork();
    if (process_ == 0) {
      const int file = open(path.c_str(), O_RDONLY | O_CLOEXEC);
      const char held = file != -1 && flock(file, lock) == 0 ? 1 : 0;
      (void)!write(ready[1], &held, 1);
      const auto seconds = std::chrono::floor<std::chrono::seconds>(pause);
      timespec rest{.tv_sec = seconds.count(), .tv_nsec = (pause - seconds) / 1ns};
      while (nanosleep(&rest, &rest) != 0 && errno == EINTR) {
      }
      _exit(0);
    }
    close(ready[1]);
    char answer = 0;
    locked = process_ > 0 && read(ready[0], &answer, 1) == 1 && answer == 1;
    close(ready[0]);
  }
  HeldElsewhere(const HeldElsewhere&) = delete;
  HeldElsewhere& operator=(const HeldElsewhere&) = delete;
  ~HeldElsewhere() {
    if (process_ <= 0) return;
    int status = 0;
    while (waitpid(process_, &status, 0) == -1 && errno == EINTR) {
    }
  }

  bool locked = false;

 private:
  pid_t process_ = -1;
};

std::atomic<long> signalsTaken = 0;
static_assert(std::atomic<long>::is_always_lock_free);

void CountSignal(int /*signal*/) { signalsTaken.fetch_add(1, std::memory_order_relaxed); }

// The thread that makes it is sent a signal every 20 microseconds, whose handler restarts no call,
// until it goes or `limit` has passed: a pause that the signals keep from ending then ends late,
// rather than never. The signal is one that is ignored where no handler takes it, so that one sent
// last and taken late does no harm.
class SignalStorm {
 public:
  explicit SignalStorm(std::chrono::seconds limit) {
    struct sigaction action = {};
    action.sa_handler = CountSignal;
    sigemptyset(&action.sa_mask);
    sigaction(kSignal, &action, &before_);
    signalsTaken = 0;
    sender_ = std::thread([this, target = pthread_self(), limit] {
      sigset_t all;
      sigfillset(&all);
      pthread_sigmask(SIG_BLOCK, &all, nullptr);
      const auto end = std::chrono::steady_clock::now() + limit;
      auto next = std::chrono::steady_clock::now();
      for (auto now = next; !stop_ && now < end; now = std::chrono::steady_clock::now()) {
        if (now < next) continue;  // a sleep would end tens of microseconds late
        pthread_kill(target, kSignal);
        next = now + 20us;
      }
    });
  }
  SignalStorm(const SignalStorm&) = delete;
  SignalStorm& operator=(const SignalStorm&) = delete;
  ~SignalStorm() {
    stop_ = true;
    sender_.join();
    sigaction(kSignal, &before_, nullptr);
  }

 private:
  static constexpr int kSignal = SIGURG;
  struct sigaction before_ = {};
  std::atomic<bool> stop_ = false;
  std::thread sender_;
};

// Attempts at a file that another program holds open are 50 ms apart by the clock under a storm of
// signals: a signal neither ends a pause between them, so that they follow each other at once, nor
// makes it last as long as the signals do.
TEST(Waits, RetriesWhileHeldPauseByTheClockUnderSignals) {
  int attempts = 0;
  os::Status answer;
  std::chrono::steady_clock::duration took{};
  {
    const SignalStorm storm(12s);
    const auto start = std::chrono::steady_clock::now();
    answer = os::RetryWhileHeld([&] {
      ++attempts;
      return os::Status(os::Failure::kHeld, 0);
    });
    took = std::chrono::steady_clock::now() - start;
  }
  EXPECT_TRUE(answer.Is(os::Failure::kHeld));
  ASSERT_GT(attempts, 1);
  EXPECT_GE(took, (attempts - 1) * 50ms) << "a signal ended a pause";
  EXPECT_LT(took, 10s) << "a pause did not end by the clock";
  EXPECT_GT(signalsTaken.load(), 1000) << "too few signals came to show anything";
}

// `act` waits for the lock that another program holds on `path` for 0.3 s, and succeeds under a
// storm of signals, ending once the lock is let go: within 10 s, allowing for a loaded machine,
// where the storm lasts 12 s.
void EndsUnderSignalsOnceLetGo(const std::string& path, int lock,
                               const std::function<TVX_ERROR()>& act) {
  const HeldElsewhere held(path, lock, 300ms);
  ASSERT_TRUE(held.locked);
  TVX_ERROR answer = TVX_NO_ERROR;
  std::chrono::steady_clock::duration took{};
  {
    const SignalStorm storm(12s);
    const auto start = std::chrono::steady_clock::now();
    answer = act();
    took = std::chrono::steady_clock::now() - start;
  }
  EXPECT_EQ(answer, TVX_NO_ERROR);
  EXPECT_GE(took, 200ms) << "the lock was not waited for";
  EXPECT_LT(took, 10s) << "the wait did not end by the clock";
  EXPECT_GT(signalsTaken.load(), 1000) << "too few signals came to show anything";
}

// A save that copies over a part with a second name waits for a reader's shared lock.
TEST(Waits, EndUnderSignalsForASaveThatCopiesOver) {
  TestPart old(kNx12, "a.prt");
  old.Save();
  const std::string path = old.path();
  const std::string other = old.workspace().folder.PathOf("b.prt");
  fs::create_hard_link(path, other);
  TestPart part(kNx12, "a.prt");
  unsigned int tag = 0;
  ASSERT_EQ(TVX_CreateLine({{0, 0, 0}, {1, 2, 3}}, &tag), TVX_NO_ERROR);
  EndsUnderSignalsOnceLetGo(path, LOCK_SH, [&] { return TVX_CloseFile(part.id()); });
  EXPECT_TRUE(fs::equivalent(path, other)) << "the part was not copied over";
  EXPECT_EQ(ReadPart(path).version, kNx12);
}

// An add that reads a child from disk waits for the lock of another program's save over it.
TEST(Waits, EndUnderSignalsForAnAddThatReadsAChild) {
  TestPart child(kNx12, "child.prt");
  child.Save();
  const std::string path = child.path();
  TestPart parent(kNx12, "parent.prt");
  EndsUnderSignalsOnceLetGo(path, LOCK_EX,
                            [&] { return TryAdd(parent, path, Placing{.fromDisk = true}); });
  const PartFile saved = parent.Save();
  EXPECT_EQ(saved.version, kNx12);
}

#endif

}  // namespace
}  // namespace Tessra
