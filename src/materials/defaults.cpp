// Every default goes the way of a caller's property, and is left out when it is refused: the
// material has it already, or the catalogue lacks it.

#include "materials/defaults.h"

#include "materials/add_property.h"
#include "materials/option_default_tables.h"
#include "materials/property_table.h"
#include "part/part.h"
#include "tvx/units.h"

namespace Tessra {
namespace {

struct PhysicalDefault {
  const char* name;
  const char* constantName;         // of its constant form, or null
  std::optional<int> materialKind;  // when it is for one kind only
  double value;
  int measure;
  int millimetreUnit;
  int inchUnit;
};

// clang-format off
constexpr PhysicalDefault kPhysicalDefaults[] = {
  {"MassDensity",       "MassDensityConstant",       {},            0,              TVX_MEASURE_MASS_DENSITY,  TVX_MASS_DENSITY_KG_PER_MM3,  TVX_MASS_DENSITY_LBM_PER_IN3},
  {"StructuralDamping", "StructuralDampingConstant", {},            kValueNotGiven, TVX_MEASURE_NONE,          0,                            0},
  {"YoungsModulus",     "YoungsModulusConstant",     TVX_ISOTROPIC, kValueNotGiven, TVX_MEASURE_STRESS,        TVX_STRESS_MPA,               TVX_STRESS_PSI},
  {"BulkModulus",       nullptr,                     TVX_FLUID,     kValueNotGiven, TVX_MEASURE_STRESS,        TVX_STRESS_MPA,               TVX_STRESS_PSI},
  {"SpecificHeat",      nullptr,                     {},            kValueNotGiven, TVX_MEASURE_SPECIFIC_HEAT, TVX_SPECIFIC_HEAT_J_PER_KG_K, TVX_SPECIFIC_HEAT_BTU_PER_LBM_F},
};
// clang-format on

void AddPhysicalDefault(OmSegment& segment, ug_phys_material& material,
                        const PhysicalDefault& row) {
  if (row.materialKind && row.materialKind != material.materialKind) return;

  // NX 1980 has both forms of a property, and later generations only the constant one.
  const bool hasConstantForm = row.constantName != nullptr;
  TVX_Material_Prop property{};
  property.name = hasConstantForm && segment.version > kNx1980 ? row.constantName : row.name;
  if (material.propTable->HasProperty(property.name)) return;

  property.kind = TVX_PROPERTY_REAL;
  property.value = row.value;
  property.measure = row.measure;
  property.unit = segment.part.inch ? row.inchUnit : row.millimetreUnit;
  const bool valueGiven = row.value != kValueNotGiven;
  AddPropTableProperty(segment, material, property, valueGiven);
  if (hasConstantForm && segment.version == kNx1980) {
    AddPropTableProperty(segment, material, Renamed(property, row.constantName), valueGiven);
  }
}

void Complete(OmSegment& segment, ug_phys_material& material) {
  for (const PhysicalDefault& row : kPhysicalDefaults) AddPhysicalDefault(segment, material, row);
  for (const auto& aliased : material.aliasedProperties) {
    AddPropTableProperty(segment, material, Renamed(aliased.value, aliased.name.c_str()));
  }
  for (const OptionDefault& option : OptionDefaults(segment.version, material.materialKind)) {
    TVX_Material_Prop property{};
    property.name = option.name;
    property.kind = TVX_PROPERTY_INTEGER;
    property.intValue = static_cast<int>(option.value(segment.version));
    AddPropTableProperty(segment, material, property);
  }
}

}  // namespace

void CompleteMaterialDefaults(ug_part& part) {
  OmSegment& segment = part.MainSegment();
  const OmClassRecord* materials = segment.FindClassRecord(kMaterialClass);
  if (materials == nullptr) return;
  for (const auto& instance : materials->instances()) {
    auto& material = Require<ug_phys_material>(instance);
    if (material.propTable != nullptr) Complete(segment, material);
  }
}

}  // namespace Tessra
