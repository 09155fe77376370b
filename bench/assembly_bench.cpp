// Building and saving an assembly costs the same for each component, however many there are.

#include <string>

#include <benchmark/benchmark.h>

#include "support/scratch_folder.h"
#include "tvx/tvx.h"

namespace Tessra {
namespace {

// Leaves an open part with `count` components of `child`, all in one reference set.
bool CreateAssembly(std::string path, int version, std::string child, int64_t count) {
  double origin[3] = {};
  double xyAxes[6] = {1, 0, 0, 0, 1, 0};
  char setName[] = "ALL";
  unsigned int part = 0, set = 0, tag = 0;
  TVX_ERROR error = TVX_CreateFile(path.data(), version, TVX_MILLIMETERS, part, true);
  if (!error) error = TVX_ASSEM_CreateRefSet(setName, origin, nullptr, nullptr, 0, set);
  // The x origin steps with i, so component i sits at x = i and no two share a place. A count of 0
  // skips the loop and leaves just the empty set.
  for (int64_t i = 0; i < count && !error; ++i, ++origin[0]) {
    error = TVX_ASSEM_AddPartToAssembly(part, child.data(), nullptr, nullptr, origin, xyAxes, 1,
                                        tag, false);
    // The next add overwrites tag, so each component joins the set before the loop goes on.
    if (!error) error = TVX_ASSEM_AddObjectsToRefSet(set, 1, &tag);
  }
  return !error;
}

void AddComponents(benchmark::State& state) {
  const ScratchFolder folder;
  const auto version = static_cast<int>(state.range(0));
  const std::string leaf = folder.PathOf("leaf.prt");
  const std::string pair = folder.PathOf("pair.prt");
  for (auto _ : state) {
    // The order matters: pair refers to leaf, and top to one of them, while the earlier parts are
    // still open. Pair is built even when nested is 0, so both variants carry that cost.
    if (!CreateAssembly(leaf, version, "", 0) || !CreateAssembly(pair, version, leaf, 2) ||
        !CreateAssembly(folder.PathOf("top.prt"), version, state.range(1) ? pair : leaf,
                        state.range(2)) ||
        TVX::CloseAllParts() != TVX_NO_ERROR) {
      state.SkipWithError("cannot build the assembly");
      break;
    }
  }
  // Counts only top's direct components: 2,000 nested pairs are 2,000 items, not 4,000 leaves.
  state.SetItemsProcessed(state.iterations() * state.range(2));
}
BENCHMARK(AddComponents)
    ->ArgNames({"version", "nested", "components"})
    ->ArgsProduct({{TVX_VERSION_NX5, TVX_VERSION_NX2412}, {0, 1}, {2'000, 20'000}})
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace Tessra
