// TESSRA_SEQUENCES sets how many sequences a test runs, and TESSRA_FIRST_SEED where they start.

#include <algorithm>
#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <locale>
#include <utility>

#include "part/save.h"
#include "robustness/call_driver.h"
#include "robustness/failing_allocation.h"

namespace Tessra {
namespace {

uint64_t Setting(const char* name, uint64_t usual) {
  const char* text = std::getenv(name);
  return text != nullptr ? std::strtoull(text, nullptr, 10) : usual;
}

void ForEachSeed(uint64_t usualCount, auto test) {
  const std::shared_ptr<Workspace> workspace = Workspace::Get();
  const uint64_t first = Setting("TESSRA_FIRST_SEED", 0);
  const uint64_t count = Setting("TESSRA_SEQUENCES", usualCount);
  for (uint64_t seed = first; seed < first + count; ++seed) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    // A crash leaves no other trace of its seed.
    if (count != usualCount) std::fprintf(stderr, "seed %s\n", std::to_string(seed).c_str());
    test(*workspace, seed);
  }
}

void ExpectSameOutcome(const SequenceResult& a, const SequenceResult& b) {
  for (size_t i = 0; i < std::min(a.calls.size(), b.calls.size()); ++i) {
    ASSERT_EQ(a.calls[i].result, b.calls[i].result) << "call " << i << ": " << a.calls[i].text;
  }
  ASSERT_EQ(a.files.size(), b.files.size());
  for (size_t i = 0; i < a.files.size(); ++i) {
    EXPECT_TRUE(a.files[i] == b.files[i]) << "file " << i << " differs";
  }
}

TEST(RandomCalls, EveryPartIsSavedAsASoundFile) {
  ForEachSeed(66, [](Workspace& workspace, uint64_t seed) { RunSequence(workspace, seed); });
}

TEST(RandomCalls, RefusedCallsChangeNoByte) {
  ForEachSeed(33, [](Workspace& workspace, uint64_t seed) {
    const SequenceResult all = RunSequence(workspace, seed);
    if (RunSequence(workspace, seed, {.withoutRefusalsOf = &all}).files == all.files) return;

    // Make the refused calls again from the first on, to name the one that leaves a trace.
    SequenceResult fewer = all;
    for (CallRecord& call : fewer.calls) {
      if (!std::exchange(call.refused, false)) continue;
      if (RunSequence(workspace, seed, {.withoutRefusalsOf = &fewer}).files == all.files) {
        FAIL() << "a file was changed by result " << call.result << " of " << call.text;
      }
    }
    FAIL() << "the same calls give other files";
  });
}

// The driver checks every part that is saved with 0, and a sanitizer looks for leaks.
TEST(RandomCalls, SurviveAFailedAllocation) {
  constexpr uint64_t kFailuresPerSeed = 8;
  ForEachSeed(11, [](Workspace& workspace, uint64_t seed) {
    const auto runFailingAt = [&](uint64_t n) {
      const FailingAllocation failure(n);
      SequenceResult result =
          RunSequence(workspace, seed, {.onLibraryCall = FailingAllocation::Watch});
      return std::pair(std::move(result), failure.count());
    };
    const auto [sound, total] = runFailingAt(0);
    ASSERT_GT(total, 0u);
    Arguments random(seed);
    for (uint64_t i = 0; i < kFailuresPerSeed; ++i) {
      const uint64_t n = 1 + random.Below(total);
      SCOPED_TRACE("allocation " + std::to_string(n));
      const SequenceResult upset = runFailingAt(n).first;
      if (std::ranges::equal(upset.calls, sound.calls, {}, &CallRecord::result,
                             &CallRecord::result)) {
        EXPECT_TRUE(upset.files == sound.files) << "no call reported the failure";
      }
    }
  });
}

// A main stream that goes to the file as it is made gives the bytes that it would held whole,
// wherever it is sent on.
TEST(RandomCalls, WriteTheSameFilesHowEverLittleOfTheMainStreamIsHeld) {
  ForEachSeed(22, [](Workspace& workspace, uint64_t seed) {
    const SequenceResult whole = RunSequence(workspace, seed);
    for (const size_t bytes : {1, 5, 13, 333}) {
      SCOPED_TRACE("held " + std::to_string(bytes));
      const HeldMainStream held(bytes);
      ExpectSameOutcome(whole, RunSequence(workspace, seed));
    }
  });
}

TEST(RandomCalls, NeitherHeedNorDisturbTheHost) {
  struct DecimalComma : std::numpunct<char> {
    char do_decimal_point() const override { return ','; }
    char do_thousands_sep() const override { return '.'; }
    std::string do_grouping() const override { return "\3"; }
  };
  ForEachSeed(11, [](Workspace& workspace, uint64_t seed) {
    const SequenceResult plain = RunSequence(workspace, seed);

    std::srand(7);
    const int next = std::rand();
    std::srand(7);
    std::locale::global(std::locale(std::locale::classic(), new DecimalComma));
    std::setlocale(LC_ALL, "de_DE.UTF-8");  // for printf and strtod, where it is installed
    const std::string hostLocale = std::setlocale(LC_ALL, nullptr);
    const SequenceResult withComma = RunSequence(workspace, seed);
    EXPECT_EQ(std::setlocale(LC_ALL, nullptr), hostLocale);
    std::locale::global(std::locale::classic());

    EXPECT_EQ(std::rand(), next);
    ExpectSameOutcome(plain, withComma);
  });
}

}  // namespace
}  // namespace Tessra
