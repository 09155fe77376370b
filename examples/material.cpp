// A part with one physical material. TVX_AssignMaterial would give it to solid bodies;
// docs/materials.md lists the properties, and tvx/units.h the measures and units.

#include <string>

#include <tvx/tvx.h>

using namespace Tessra;

namespace {

TVX_Material_Prop Real(const char* name, double value, int measure = TVX_MEASURE_NONE,
                       int unit = 0) {
  TVX_Material_Prop property{};
  property.name = name;
  property.kind = TVX_PROPERTY_REAL;
  property.value = value;
  property.measure = measure;
  property.unit = unit;
  return property;
}

}  // namespace

int main(int argc, char** argv) {
  std::string path = std::string(argc > 1 ? argv[1] : ".") + "/material.prt";

  unsigned int part = 0, steel = 0;
  TVX_ERROR error = TVX_CreateFile(path.data(), TVX_VERSION_NX2412, TVX_MILLIMETERS, part, true);
  if (!error) error = TVX_CreateMaterial({"Steel", "Metals", TVX_ISOTROPIC}, steel);

  for (const TVX_Material_Prop& property : {
           Real("MassDensity", 7850, TVX_MEASURE_MASS_DENSITY, TVX_MASS_DENSITY_KG_PER_M3),
           Real("YoungsModulus", 200000, TVX_MEASURE_STRESS, TVX_STRESS_MPA),
           Real("PoissonsRatio", 0.3),
       }) {
    if (!error) error = TVX_AddMaterialProperty(steel, property);
  }

  if (!error) error = TVX_CloseFile(part);  // adds the defaults that NX expects
  return static_cast<int>(error);
}
