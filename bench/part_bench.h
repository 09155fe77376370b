// The loop of the benchmarks that create a part, fill it and save it.

#pragma once

#include <filesystem>
#include <string>

#include <benchmark/benchmark.h>

#include "support/scratch_folder.h"
#include "tvx/tvx.h"

namespace Tessra {

// Writes a part after `add(i)` has run for each of `count` objects. False if any call fails.
bool WritePart(std::string path, int64_t version, int64_t count, auto&& add) {
  unsigned int part = 0;
  TVX_ERROR error =
      TVX_CreateFile(path.data(), static_cast<int>(version), TVX_MILLIMETERS, part, true);
  for (int64_t i = 0; i < count && !error; ++i) error = add(i);
  const TVX_ERROR closing = TVX_CloseAllFiles();
  return !error && !closing;
}

// The benchmark's arguments are the version code and the number of objects.
void TimePart(benchmark::State& state, auto&& add) {
  const ScratchFolder folder;
  const std::string path = folder.PathOf("bench.prt");
  for (auto _ : state) {
    if (!WritePart(path, state.range(0), state.range(1), add)) {
      state.SkipWithError("cannot write the part");
      return;
    }
  }
  state.SetItemsProcessed(state.iterations() * state.range(1));
  state.counters["file_bytes"] = static_cast<double>(std::filesystem::file_size(path));
}

}  // namespace Tessra
