// Meshes: one given whole, and one that grows facet by facet.

#include <array>
#include <cmath>
#include <memory>
#include <vector>

#include "part_bench.h"

namespace Tessra {
namespace {

// A wavy sheet of triangles, with a normal for each point.
class Sheet {
 public:
  explicit Sheet(int64_t triangleCount) {
    const auto side = static_cast<unsigned int>(std::sqrt(static_cast<double>(triangleCount) / 2));
    pointCount_ = static_cast<int>((side + 1) * (side + 1));
    points_ = std::make_unique<double[][3]>(pointCount_);
    for (unsigned int y = 0, i = 0; y <= side; ++y) {
      for (unsigned int x = 0; x <= side; ++x, ++i) {
        points_[i][0] = x;
        points_[i][1] = y;
        points_[i][2] = std::sin(0.1 * x) * std::cos(0.13 * y);
        if (x == side || y == side) continue;
        corners_.push_back({i, i + 1, i + side + 2});
        corners_.push_back({i, i + side + 2, i + side + 1});
      }
    }
    for (auto& triangle : corners_) {
      facets_.push_back({3, triangle.data(), reinterpret_cast<int*>(triangle.data())});
    }
  }

  // The points stand in for the normals.
  TVX_ERROR Create(bool withNormals) {
    TVX_Facet_Parameters parameters{};
    unsigned int tag = 0;
    return TVX_CreateFacetedModel(parameters, &tag, pointCount_, points_.get(),
                                  static_cast<int>(facets_.size()), facets_.data(),
                                  withNormals ? pointCount_ : 0, points_.get());
  }

 private:
  int pointCount_;
  std::unique_ptr<double[][3]> points_;
  std::vector<std::array<unsigned int, 3>> corners_;
  std::vector<TVX_Facet> facets_;
};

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
