// An empty part, created and saved, beside a plain write of a file of its size: a translator
// writes thousands of them.

#include <filesystem>
#include <vector>

#include "part_bench.h"
#include "platform/file.h"

namespace Tessra {
namespace {

TVX_ERROR AddNothing(int64_t /*i*/) { return TVX_NO_ERROR; }

void EmptyPart(benchmark::State& state) { TimePart(state, AddNothing); }

void EmptyPartPlainWrite(benchmark::State& state) {
  const ScratchFolder folder;
  const std::string path = folder.PathOf("bench.prt");
  if (!WritePart(path, state.range(0), 0, AddNothing)) {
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
  state.counters["file_bytes"] = static_cast<double>(size);
}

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
