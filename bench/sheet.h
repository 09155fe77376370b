// A wavy sheet of triangles, with a normal for each point: the large mesh of the benchmarks.

#pragma once

#include <array>
#include <cmath>
#include <cstdint>
#include <memory>
#include <vector>

#include "tvx/tvx.h"

namespace Tessra {

// Builds a square grid of points in memory and hands it to the library as one faceted model. The
// constructor does all the building, so Create() only passes pointers into the object's own
// arrays.
class Sheet {
 public:
  explicit Sheet(int64_t triangleCount) {
    // Two triangles fill a grid cell and the root is cut to a whole number: 10,000 asked for gives
    // side 70, so 9,800 triangles on 71 * 71 = 5,041 points.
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
    // A second pass, because facets keep pointers into corners_, which a later push_back could
    // move.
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

}  // namespace Tessra
