// The property names that a material with a property table accepts. They depend on the generation,
// NX 7 or later, and on the kind of material, one of kMaterialKinds. Names match exactly.

#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "tvx/materials.h"

namespace Tessra {

inline constexpr std::array<int, 4> kMaterialKinds = {TVX_ISOTROPIC, TVX_ORTHOTROPIC,
                                                      TVX_ANISOTROPIC, TVX_FLUID};

// What a property holds.
enum class MaterialValueKind {
  kScalar,       // a real number with an optional unit
  kScalarField,  // the same, as an expression behind a bridge
  kInteger,
  kText,
};

// What the property holds when a caller gives it a value of this TVX_PROPERTY_KIND. Nothing when
// the material has no such property, or the property does not take such a value.
std::optional<MaterialValueKind> CheckCatalogueKind(int version, int materialKind,
                                                    std::string_view name, unsigned int givenKind);

// From NX 1980 many properties have a constant form with a name of its own, for which the older
// name stands.
struct PropertyAlias {
  std::string replacement;
  bool keepsOwnName;  // the value is stored under both names
};

std::optional<PropertyAlias> FindPropertyAlias(int version, int materialKind,
                                               std::string_view name);

// The matrices of an anisotropic material are symmetric. This gives the element that takes the same
// value as the named one, or null.
const char* FindMirroredName(std::string_view name);

}  // namespace Tessra
