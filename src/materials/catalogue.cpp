#include "materials/catalogue.h"

#include <algorithm>

#include "materials/catalogue_tables.h"

namespace Tessra {
namespace {

// clang-format off
constexpr std::string_view kStiffnessMatrix[] = {
  "ShearModulus",  "G12", "G13", "G14", "G15", "G16",
  "ShearModulus2", "G22", "G23", "G24", "G25", "G26",
  "ShearModulus3", "G32", "G33", "G34", "G35", "G36",
  "ShearModulus4", "G42", "G43", "G44", "G45", "G46",
  "ShearModulus5", "G52", "G53", "G54", "G55", "G56",
  "ShearModulus6", "G62", "G63", "G64", "G65", "G66",
};

struct MirroredName {
  std::string_view given;
  const char* second;
};

constexpr MirroredName kMirroredPropertyNames[] = {
  {"ThermalConductivity2", "ThermalConductivity21"},
  {"ThermalConductivity3", "ThermalConductivity31"},
  {"ThermalConductivity32", "ThermalConductivity23"},
  {"ShearModulus2", "G12"},
  {"ShearModulus3", "G13"}, {"G32", "G23"},
  {"ShearModulus4", "G14"}, {"G42", "G24"}, {"G43", "G34"},
  {"ShearModulus5", "G15"}, {"G52", "G25"}, {"G53", "G35"}, {"G54", "G45"},
  {"ShearModulus6", "G16"}, {"G62", "G26"}, {"G63", "G36"}, {"G64", "G46"}, {"G65", "G56"},
};
// clang-format on
static_assert(std::size(kMirroredPropertyNames) == 18);

// With the stiffness matrix, the names that stand for their constant form wherever the catalogue
// has that form.
constexpr std::string_view kNamesWithConstantForm[] = {
    "MassDensity",      "YoungsModulus",    "PoissonsRatio",        "StructuralDamping",
    "ThermalExpansion", "MaxStressTension", "MaxStressCompression", "MaxInPlaneShearStress",
};

bool IsAmong(std::span<const std::string_view> names, std::string_view name) {
  return std::ranges::find(names, name) != names.end();
}

char CatalogueCell(int version, int materialKind, std::string_view name) {
  const auto rows = CatalogueRows();
  const auto row = std::ranges::lower_bound(rows, name, {}, &CatalogueRow::name);
  if (row == rows.end() || row->name != name) return '.';
  return row->cells.at(CatalogueColumn(version, materialKind));
}

}  // namespace

std::optional<MaterialValueKind> CheckCatalogueKind(int version, int materialKind,
                                                    std::string_view name, unsigned int givenKind) {
  const char cell = CatalogueCell(version, materialKind, name);
  if (givenKind == TVX_PROPERTY_REAL && cell == 'S') return MaterialValueKind::kScalar;
  if (givenKind == TVX_PROPERTY_REAL && cell == 'F') return MaterialValueKind::kScalarField;
  if (givenKind == TVX_PROPERTY_INTEGER && cell == 'I') return MaterialValueKind::kInteger;
  return std::nullopt;
}

std::optional<PropertyAlias> FindPropertyAlias(int version, int materialKind,
                                               std::string_view name) {
  if (version < kNx1980) return std::nullopt;
  const auto listed = [&](std::string_view candidate) {
    return CatalogueCell(version, materialKind, candidate) != '.';
  };

  std::string replacement;
  if (IsAmong(kNamesWithConstantForm, name) || IsAmong(kStiffnessMatrix, name)) {
    replacement = std::string(name) + "Constant";
  } else if (name == "StressStrainCurve") {
    replacement = "WorkHardeningSlopeH";
  }
  if (!listed(replacement)) return std::nullopt;
  return PropertyAlias{std::move(replacement), listed(name)};
}

const char* FindMirroredName(std::string_view name) {
  const auto* row = std::ranges::find(kMirroredPropertyNames, name, &MirroredName::given);
  return row != std::end(kMirroredPropertyNames) ? row->second : nullptr;
}

}  // namespace Tessra
