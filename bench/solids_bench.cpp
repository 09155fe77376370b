// Importing and saving one large body, and many small ones. The times include the stand-in
// kernel's own work, which is linear too.

#include <optional>

#include "part_bench.h"
#include "support/stand_in_kernel.h"

namespace Tessra {
namespace {

// Each part has a session, and so a kernel, of its own.
void StartKernel(std::optional<StandInKernel>& kernel) { kernel.emplace().Register(); }

TVX_ERROR Import(int body, unsigned int& tag) {
  tag_list_tvx_s* list = nullptr;
  const TVX_ERROR error = TVX_CreateSolid(1, &body, list);
  if (!error) tag = list->tag;
  return error;
}

// Like a translator, it then finds each face by its identifier.
void SolidFaces(benchmark::State& state) {
  const Shape strip = Strip(static_cast<int>(state.range(1)));
  std::optional<StandInKernel> kernel;
  unsigned int body = 0;
  TimePart(state, [&](int64_t i) {
    if (i == 0) {
      StartKernel(kernel);
      if (const TVX_ERROR error = Import(kernel->Add(strip), body)) return error;
    }
    unsigned int face = 0;
    return TVX_AskObjectTag(body, static_cast<int>(101 + i), face);
  });
}

void SolidBodies(benchmark::State& state) {
  const Shape box = Box();
  std::optional<StandInKernel> kernel;
  TimePart(state, [&](int64_t i) {
    if (i == 0) StartKernel(kernel);
    unsigned int body = 0;
    return Import(kernel->Add(box), body);
  });
}

const std::vector<int64_t> kVersionCodes = {TVX_VERSION_NX3, TVX_VERSION_NX10, TVX_VERSION_NX2412};

BENCHMARK(SolidFaces)
    ->ArgNames({"version", "faces"})
    ->ArgsProduct({kVersionCodes, {5'000, 50'000}})
    ->Unit(benchmark::kMillisecond);
BENCHMARK(SolidBodies)
    ->ArgNames({"version", "bodies"})
    ->ArgsProduct({kVersionCodes, {200, 2'000}})
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace Tessra
