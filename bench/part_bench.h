// The loop of the benchmarks that create a part, fill it and save it.

#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "platform/file.h"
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

// The least that writing such a part can cost: after one part is written as `TimePart` writes it,
// each iteration fills a buffer of the file's size and writes it.
void TimePlainWrite(benchmark::State& state, auto&& add) {
  const ScratchFolder folder;
  const std::string path = folder.PathOf("bench.prt");
  if (!WritePart(path, state.range(0), state.range(1), add)) {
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

}  // namespace Tessra
