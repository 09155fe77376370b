// The property names of each SFMAT record, in the order of its slots. Later generations add names
// only at the end.

#pragma once

#include <string_view>

namespace Tessra {

// clang-format off
inline constexpr std::string_view kIsoSlotNames[] = {
  "YoungsModulus", "PoissonsRatio", "ShearModulus", "MassDensity", "ThermalExpansion", "RefTemp",
  "ThermalConductivity", "PlasticStrainRatio",
  "SpecificHeat",
  "LatentHeat", "PhaseTemp", "PhaseTempRange", "PhaseSpecificHeat", "IrScatterCoeff",
  "SolarScatterCoeff", "IrExtinctCoeff", "SolarExtinctCoeff", "ElecResist",
  "MaxStressTension", "MaxStressCompression", "MaxInPlaneShearStress", "MaxStrainTension",
  "MaxStrainCompression", "MaxInPlaneShearStrain", "TsaiWuInteraction",
};
// NX 1 uses the first 8 names, NX 3 the first 9 and NX 5 all 25. A name put in the middle would
// shift the slots of all later ones, as the records store no names.
static_assert(std::size(kIsoSlotNames) == 25);

// Callers must use these spellings, apart from case. They are not uniform: MaxStressCompress2 is
// shortened, MaxStrainCompression2 is not.
inline constexpr std::string_view kOrthoSlotNames[] = {
  "YoungsModulus", "YoungsModulus2", "YoungsModulus3", "PoissonsRatio", "PoissonsRatio2",
  "PoissonsRatio3",
  "MassDensity", "ShearModulus", "ShearModulus2", "ShearModulus3",
  "ThermalExpansion", "ThermalExpansion2", "ThermalExpansion3", "RefTemp", "ThermalConductivity",
  "ThermalConductivity2", "ThermalConductivity3",
  "SpecificHeat",
  "LatentHeat", "PhaseTemp", "PhaseTempRange", "PhaseSpecificHeat", "IrScatterCoeff",
  "SolarScatterCoeff", "IrExtinctCoeff", "SolarExtinctCoeff", "ElecResist",
  "MaxStressTension", "MaxStressTension2", "MaxStressTension3", "MaxStressCompression",
  "MaxStressCompress2", "MaxStressCompress3", "MaxInPlaneShearStress",
  "MaxStrainTension", "MaxStrainTension2", "MaxStrainTension3", "MaxStrainCompression",
  "MaxStrainCompression2", "MaxStrainCompression3", "MaxInPlaneShearStrain", "TsaiWuInteraction",
  "StructuralDamping",
};
// NX 1 stops at ThermalConductivity3 with 17 names, NX 3 adds SpecificHeat, NX 5 goes up to
// TsaiWuInteraction with 42, and NX 7 takes all 43.
static_assert(std::size(kOrthoSlotNames) == 43);

// Begins with the stiffness matrix, row by row.
inline constexpr std::string_view kAnisoSlotNames[] = {
  "ShearModulus", "G12", "G13", "G14", "G15", "G16",
  "ShearModulus2", "G22", "G23", "G24", "G25", "G26",
  "ShearModulus3", "G32", "G33", "G34", "G35", "G36",
  "ShearModulus4", "G42", "G43", "G44", "G45", "G46",
  "ShearModulus5", "G52", "G53", "G54", "G55", "G56",
  "ShearModulus6", "G62", "G63", "G64", "G65", "G66",
  "MassDensity", "ThermalExpansion", "ThermalExpansion2", "ThermalExpansion3", "ThermalExpansion4",
  "ThermalExpansion5", "ThermalExpansion6", "RefTemp",
  "ThermalConductivity", "ThermalConductivity2", "ThermalConductivity3", "ThermalConductivity21",
  "ThermalConductivity22", "ThermalConductivity23", "ThermalConductivity31",
  "ThermalConductivity32", "ThermalConductivity33",
  "SpecificHeat",
  "StructuralDamping",
};
// The 36 stiffness names come first, six to a row. G23 is at index 6 + 2 = 8 and its mirror image
// G32 at 12 + 1 = 13. The first 53 names include both matrices, so mirroring works in each
// version; NX 3 adds SpecificHeat and NX 7 StructuralDamping.
static_assert(std::size(kAnisoSlotNames) == 55);

// Used in full, as the fluid record exists in NX 5 alone.
inline constexpr std::string_view kFluidSlotNames[] = {
  "MassDensity", "ThermalConductivity", "ThermalExpansion", "DynamicVisc", "SpecificHeat",
  "GasConstant", "BulkModulus", "SoundSpeed", "StructuralDamping", "MolarMass",
};
static_assert(std::size(kFluidSlotNames) == 10);

// Any slot takes a real value or a table, whatever its name suggests. These names must differ from
// those of the other isotropic records, because a search stops at the first record that accepts
// the property.
inline constexpr std::string_view kFormabilitySlotNames[] = {
  "WorkHardening", "FormingLimit", "StressStrainCurve",
};
static_assert(std::size(kFormabilitySlotNames) == 3);

inline constexpr std::string_view kStrengthSlotNames[] = {
  "Yield", "UltTensile",
};
static_assert(std::size(kStrengthSlotNames) == 2);

// NX 1 has no fatigue record, so setting one of these there gives TVX_INVALID_PROPERTY.
inline constexpr std::string_view kFatigueSlotNames[] = {
  "FatigueStrengthCoeff", "FatigueStrengthExp", "FatigueDuctCoeff", "FatigueDuctExp",
};
static_assert(std::size(kFatigueSlotNames) == 4);
// clang-format on

}  // namespace Tessra
