// An empty part, created and saved, beside a plain write of a file of its size: a translator
// writes thousands of them.

#include "part_bench.h"

namespace Tessra {
namespace {

TVX_ERROR AddNothing(int64_t /*i*/) { return TVX_NO_ERROR; }

void EmptyPart(benchmark::State& state) { TimePart(state, AddNothing); }

void EmptyPartPlainWrite(benchmark::State& state) { TimePlainWrite(state, AddNothing); }

void Versions(benchmark::internal::Benchmark* benchmark) {
  benchmark->ArgNames({"version", "objects"})
      ->ArgsProduct({{TVX_VERSION_NX3, TVX_VERSION_NX10, TVX_VERSION_NX2412}, {0}})
      ->Unit(benchmark::kMicrosecond)
      ->UseRealTime();
}

BENCHMARK(EmptyPart)->Apply(Versions);
BENCHMARK(EmptyPartPlainWrite)->Apply(Versions);

}  // namespace
}  // namespace Tessra
