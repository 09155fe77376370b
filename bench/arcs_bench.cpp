// Arcs that each have a matrix of their own, which must not be searched for one by one.

#include <cmath>

#include "part_bench.h"

namespace Tessra {
namespace {

TVX_ERROR AddArc(int64_t i) {
  const double angle = 1e-5 * static_cast<double>(i);
  unsigned int matrix = 0, tag = 0;
  const TVX_ERROR error =
      TVX_CreateMatrix({{std::cos(angle), std::sin(angle), 0}, {0, 0, 1}}, &matrix);
  return error ? error : TVX_CreateArc({{0, 0, 0}, 10, 0, 1, matrix}, &tag);
}

void ArcsWithOwnMatrices(benchmark::State& state) { TimePart(state, AddArc); }

BENCHMARK(ArcsWithOwnMatrices)
    ->ArgNames({"version", "arcs"})
    ->ArgsProduct({{TVX_VERSION_NX3, TVX_VERSION_NX2412}, {10'000, 100'000}})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

}  // namespace
}  // namespace Tessra
