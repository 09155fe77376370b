// Creating and saving many lines, beside the least that writing a file of that size can cost.
// For the peak memory, run one case alone under `/usr/bin/time -v`.

#include "part_bench.h"

namespace Tessra {
namespace {

TVX_ERROR AddLine(int64_t i, unsigned int& tag) {
  const auto x = static_cast<double>(i);
  return TVX_CreateLine({{x, 0, 0}, {x, 1, 1}}, &tag);
}

TVX_ERROR AddPlainLine(int64_t i) {
  unsigned int tag = 0;
  return AddLine(i, tag);
}

TVX_ERROR AddStyledLine(int64_t i) {
  unsigned int tag = 0;
  TVX_ERROR error = AddLine(i, tag);
  if (!error) error = TVX_ObjSetColor(tag, static_cast<int>(1 + i % 200));
  if (!error) error = TVX_ObjSetLayer(tag, static_cast<int>(1 + i % 256));
  return error;
}

void Lines(benchmark::State& state) { TimePart(state, AddPlainLine); }

void LinesWithColorAndLayer(benchmark::State& state) { TimePart(state, AddStyledLine); }

void LinesPlainWrite(benchmark::State& state) { TimePlainWrite(state, AddPlainLine); }

void Sizes(benchmark::internal::Benchmark* benchmark) {
  benchmark->ArgNames({"version", "lines"})
      ->ArgsProduct({{TVX_VERSION_NX3, TVX_VERSION_NX10, TVX_VERSION_NX2412}, {100'000, 1'000'000}})
      ->Unit(benchmark::kMillisecond)
      ->UseRealTime();
}

BENCHMARK(Lines)->Apply(Sizes);
BENCHMARK(LinesWithColorAndLayer)->Apply(Sizes);
BENCHMARK(LinesPlainWrite)->Apply(Sizes);

}  // namespace
}  // namespace Tessra
