// Meshes: one given whole, and one that grows facet by facet.

#include "part_bench.h"
#include "sheet.h"

namespace Tessra {
namespace {

// The mesh is the part's only object, so the count of objects is 1 and the size is argument 2.
void WholeMesh(benchmark::State& state) {
  Sheet sheet(state.range(2));
  TimePart(state, [&](int64_t) { return sheet.Create(state.range(3)); });
}

void WholeMeshPlainWrite(benchmark::State& state) {
  Sheet sheet(state.range(2));
  TimePlainWrite(state, [&](int64_t) { return sheet.Create(state.range(3)); });
}

void MeshSizes(benchmark::internal::Benchmark* benchmark) {
  benchmark->ArgNames({"version", "meshes", "triangles", "normals"})
      ->ArgsProduct({{TVX_VERSION_NX3, TVX_VERSION_NX2412}, {1}, {200'000, 2'000'000}, {0, 1}})
      ->Unit(benchmark::kMillisecond)
      ->UseRealTime();
}

BENCHMARK(WholeMesh)->Apply(MeshSizes);
BENCHMARK(WholeMeshPlainWrite)->Apply(MeshSizes);

// All on one plane of constant x, so that no single coordinate tells the points apart.
void FacetByFacet(benchmark::State& state) {
  unsigned int mesh = 0;
  TimePart(state, [&](int64_t i) {
    TVX_Facet_Parameters parameters{};
    if (i == 0) TVX_CreateFacetedModel(parameters, &mesh, 0, nullptr, 0, nullptr, 0, nullptr);
    const auto y = static_cast<double>(i);
    TVX_Point points[] = {{7, y, 0}, {7, y + 1, 0}, {7, y, 1}};
    unsigned int index = 0;
    return TVX_CreateFacet(mesh, 3, points, &index);
  });
}

BENCHMARK(FacetByFacet)
    ->ArgNames({"version", "facets"})
    ->ArgsProduct({{TVX_VERSION_NX3, TVX_VERSION_NX2412}, {10'000, 100'000}})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

}  // namespace
}  // namespace Tessra
