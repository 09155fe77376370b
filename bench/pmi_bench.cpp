// PMI notes with a leader each. Every one brings a dozen objects, none of which may be searched
// for.

#include "part_bench.h"

namespace Tessra {
namespace {

TVX_ERROR AddLabel(int64_t i) {
  static unsigned int matrix = 0;
  if (i == 0) TVX_CreateMatrix({{1, 0, 0}, {0, 1, 0}}, &matrix);

  const auto x = static_cast<double>(i);
  const char* const lines[] = {"POLISH", "RA 0.8"};
  double origin[] = {x, 30, 0};
  TVX_ANNOTATION_LeaderParms_2 leader = {
      .attachPoint = {x, 0, 0}, .originPoint = {x, 30, 0}, .leaderType = TVX_FILLED_ARROW};
  unsigned int tag = 0, annotationTag = 0;
  return TVX_PMI_CreateLabel({.lineCount = 2, .lines = lines}, 1, &leader, origin, matrix, tag,
                             annotationTag);
}

void PmiLabels(benchmark::State& state) { TimePart(state, AddLabel); }

BENCHMARK(PmiLabels)
    ->ArgNames({"version", "labels"})
    ->ArgsProduct({{TVX_VERSION_NX5, TVX_VERSION_NX8, TVX_VERSION_NX2412}, {1'000, 10'000}})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

}  // namespace
}  // namespace Tessra
