// The table behind materials/catalogue.h.

#pragma once

#include <algorithm>
#include <span>
#include <string_view>

#include "materials/catalogue.h"
#include "om/versions.h"

namespace Tessra {

struct CatalogueRow {
  std::string_view cells;
  std::string_view name;
};

// Sorted by name.
std::span<const CatalogueRow> CatalogueRows();

// The position in a row's cells; for a generation from NX 7 and one of kMaterialKinds.
constexpr size_t CatalogueColumn(int version, int materialKind) {
  const auto generation =
      std::ranges::find(kVersions, version) - std::ranges::find(kVersions, kNx7);
  const auto kind = std::ranges::find(kMaterialKinds, materialKind) - kMaterialKinds.begin();
  return static_cast<size_t>(generation) * (kMaterialKinds.size() + 1) + static_cast<size_t>(kind);
}

}  // namespace Tessra
