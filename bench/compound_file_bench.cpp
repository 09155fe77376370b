// What the compound-file container costs on top of writing the same bytes to a plain file.

#include <vector>

#include <benchmark/benchmark.h>

#include "platform/compound_file_writer.h"
#include "platform/file.h"
#include "support/scratch_folder.h"

namespace Tessra {
namespace {

void WriteStream(benchmark::State& state, bool compound) {
  const ScratchFolder folder;
  const std::vector<uint8_t> bytes(static_cast<size_t>(state.range(0)), 1);
  const CompoundStream streams[] = {{"UG_PART", "UG_PART", bytes}};
  for (auto _ : state) {
    OutputFile file(folder.PathOf("a.prt"));
    if (!compound) file.Write(bytes);
    if ((compound && !WriteCompoundFile(file, streams)) || !file.Close()) {
      state.SkipWithError("cannot write");
      break;
    }
  }
  state.SetBytesProcessed(state.iterations() * state.range(0));
}
BENCHMARK_CAPTURE(WriteStream, plain, false)->Arg(64 << 10)->Arg(64 << 20);
BENCHMARK_CAPTURE(WriteStream, compound, true)->Arg(64 << 10)->Arg(64 << 20);

}  // namespace
}  // namespace Tessra
