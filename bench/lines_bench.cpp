// Creating and saving many lines, beside the least that writing a file of that size can cost.
// For the peak memory, run one case alone under `/usr/bin/time -v`.

#include <vector>

#include "part_bench.h"
#include "platform/file.h"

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

// Fills a buffer of the size of the part file and writes it.
void LinesPlainWrite(benchmark::State& state) {
  const ScratchFolder folder;
  const std::string path = folder.PathOf("bench.prt");
  if (!WritePart(path, state.range(0), state.range(1), AddPlainLine)) {
    state.SkipWithError("cannot write the part");
    return;
  }
  const size_t size = std::filesystem::file_size(path);
  for (auto _ : state) {
    const std::vector<uint8_t> bytes(size, 1);
    OutputFile file(path);
    file.Write(bytes);
    if (!file.Close()) {
      state.SkipWithError("cannot write");
      return;
    }
  }
}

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
