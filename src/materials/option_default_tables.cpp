#include "materials/option_default_tables.h"

#include "tvx/materials.h"

namespace Tessra {
namespace {

// clang-format off
constexpr OptionDefault kIsotropicNx1980[] = {
  {"MaterialType"}, {"ElasticDependencyControl", 3}, {"AnisotropicElasticDependencyControl"},
  {"DensityControl"}, {"PoissonsRatioType"}, {"MatlNonlinearityType", 1},
  {"YieldFunctionCriterion", 1}, {"HardeningRule", 1}, {"KinematicLaws"}, {"StressStrainDataType"},
  {"StressStrainFormatType"}, {"StrainRatedependency"}, {"LSDYNAPlasticfail"}, {"FormulationVP"},
  {"LSDYNAPlasticPolymerfailEFTX"}, {"RTCLDamageEPS0Option"}, {"StressLifeDataFormat"},
  {"StrainLifeDataFormat"}, {"RRatioType", 1}, {"TestType"}, {"EnduranceLimitOption"},
  {"ThermalExpansionCoefficientType", 1}, {"ThermalExpansionCoefficientControl2"},
  {"ThermalConductivityControl"}, {"TempConductivityBehaviorType"}, {"DummyThermalConductivity1"},
  {"DummyThermalConductivity2"}, {"DummyThermalConductivity3"}, {"DummyThermalConductivity4"},
  {"CuringMatConductivityBehaviorType"}, {"SpecificHeatControl"}, {"ElectromagneticFrequency", 2},
  {"HighFrequencyDielectricModel", 1}, {"ElectConductivityResistivityMode"},
  {"ElectConductivityMethod"}, {"ElectResistivityMethod"}, {"PermittivityType", 1},
  {"HighFrequencyMagneticModel", 1}, {"MagnetType"}, {"ElectroMagnetPermeabilityMethod"},
  {"PermanentMagnetPermeabilityMethod"}, {"PermanentMagnetPermeabilityDependency"},
  {"IronLossMethod"}, {"JilesAthertonScenario"}, {"CreepFormulation"}, {"TempDependTermType"},
  {"CreepHardening"}, {"AnisotropicType"}, {"CheckUnitSystem"}, {"ForceLengthMassUnits"},
  {"KelvinMaxwellC1Function", 1}, {"KelvinMaxwellC2Function", 1}, {"KelvinMaxwellC3Function", 1},
  {"ViscoelasticDomain"}, {"ViscoelasticType"}, {"ViscoelasticType2"}, {"ViscoelasticTimeDefn"},
  {"TimeNMax", 13}, {"ViscoelasticTimeDefnCreepTestDataFormat"},
  {"ViscoelasticTimeDefnRelaxTestDataFormat"}, {"PronyParameterType"},
  {"ViscoelasticFrequencyDefn"}, {"ViscoelasticFrequencyDefn2", 4}, {"FreqNMax", 13},
  {"ViscoelasticFrequencyDefnCreepTestDataFormat"},
  {"ViscoelasticFrequencyDefnRelaxTestDataFormat"}, {"ViscoelasticPreload"},
  {"ViscoelasticPreload2"}, {"ViscoplasticModelType"}, {"DamageModelType", 3},
  {"PlyDamageVersion", 1}, {"3DEffectParameter"}, {"NonlinearCoeffOption", 1},
  {"NonlinearOption", 1}, {"ShearEnergyOption"}, {"PlasticityStrategyParameter"},
  {"LinearBehavior"}, {"PlasticDamageOption", 1}, {"NonLinearDamageStrainOption"},
  {"DynamicViscosityControl"}, {"NxNastranUMATCheckUnitSystem"},
  {"NxNastranUMATForceLengthMassUnits"}, {"NonPhysicalProp_LSDyna_MaterialCardOption", 100},
  {"NonPhysicalProp_LSDyna_NumIntFailShellDelOption"},
  {"NonPhysicalProp_LSDyna_NumIntFailShellDelNUMINT"},
  {"NonPhysicalProp_LSDyna_AdiabaticTempOptionCP"},
  {"NonPhysicalProp_LSDyna_RTCLAccumulationLimit"}, {"NonPhysicalProp_LSDyna_PrestrainOption"},
  {"NonPhysicalProp_LSDyna_FailureOption"}, {"NonPhysicalProp_LSDyna_NForceVectorsNF"},
  {"NonPhysicalProp_LSDyna_DamageOption"}, {"NonPhysicalProp_LSDyna_AdditionalDamageOptionFlag"},
  {"NonPhysicalProp_LSDyna_WeldAssemblyFailureFlagASFF"},
  {"NonPhysicalProp_LSDyna_TrueThicknessOptionsTTOPT"},
  {"NonPhysicalProp_LSDyna_MADYMO3DRigidBodyCouplingFlag"},
  {"NonPhysicalProp_LSDyna_RigidEllipsoidID", 1}, {"NonPhysicalProp_LSDyna_RigidPlaneID", 1},
  {"NonPhysicalProp_LSDyna_CouplingOption"}, {"NonPhysicalProp_LSDyna_UpdateFlag"},
  {"NonPhysicalProp_LSDyna_RigidBodyNumber", 1}, {"NonPhysicalProp_LSDyna_CenterOfMassConstraint"},
  {"NonPhysicalProp_LSDyna_GlobalTranslationalConstraint"},
  {"NonPhysicalProp_LSDyna_GlobalRotationalConstraint"},
};
static_assert(std::size(kIsotropicNx1980) == 103);

constexpr OptionDefault kOrthotropicNx1980[] = {
  {"MaterialType", 1}, {"ElasticDependencyControl"}, {"AnisotropicElasticDependencyControl"},
  {"DensityControl"}, {"PoissonsRatioType"}, {"MatlNonlinearityType", 1},
  {"YieldFunctionCriterion", 1}, {"HardeningRule", 1}, {"KinematicLaws"}, {"StressStrainDataType"},
  {"StressStrainFormatType"}, {"StrainRatedependency"}, {"LSDYNAPlasticfail"}, {"FormulationVP"},
  {"LSDYNAPlasticPolymerfailEFTX"}, {"RTCLDamageEPS0Option"}, {"LaminateBehavior"},
  {"StressLifeDataFormat"}, {"StrainLifeDataFormat"}, {"SpecificHeatControl"},
  {"ThermalExpansionCoefficientType", 1}, {"ThermalExpansionCoefficientControl2"},
  {"ThermalConductivityControl"}, {"TempConductivityBehaviorType", 1},
  {"DummyThermalConductivity1"}, {"DummyThermalConductivity2"}, {"DummyThermalConductivity3"},
  {"DummyThermalConductivity4"}, {"CuringMatConductivityBehaviorType"},
  {"ElectromagneticFrequency", 2}, {"ElectConductivityResistivityMode", 1},
  {"ElectConductivityMethod"}, {"ElectResistivityMethod"}, {"CreepFormulation"},
  {"TempDependTermType"}, {"CreepHardening"}, {"AnisotropicType"}, {"CheckUnitSystem"},
  {"ForceLengthMassUnits"}, {"KelvinMaxwellC1Function", 1}, {"KelvinMaxwellC2Function", 1},
  {"KelvinMaxwellC3Function", 1}, {"ViscoelasticDomain"}, {"ViscoelasticType"},
  {"ViscoelasticType2"}, {"ViscoelasticTimeDefn"}, {"TimeNMax", 13},
  {"ViscoelasticTimeDefnCreepTestDataFormat"}, {"ViscoelasticTimeDefnRelaxTestDataFormat"},
  {"PronyParameterType"}, {"ViscoelasticFrequencyDefn"}, {"ViscoelasticFrequencyDefn2", 4},
  {"FreqNMax", 13}, {"ViscoelasticFrequencyDefnCreepTestDataFormat"},
  {"ViscoelasticFrequencyDefnRelaxTestDataFormat"}, {"ViscoelasticPreload"},
  {"ViscoelasticPreload2"}, {"ViscoplasticModelType"}, {"DamageModelType", 3},
  {"PlyDamageVersion", 1}, {"3DEffectParameter"}, {"NonlinearCoeffOption", 1},
  {"NonlinearOption", 1}, {"ShearEnergyOption"}, {"PlasticityStrategyParameter"},
  {"LinearBehavior"}, {"NxNastranUMATCheckUnitSystem"}, {"NxNastranUMATForceLengthMassUnits"},
  {"NonPhysicalProp_LSDyna_MACF", 1}, {"NonPhysicalProp_LSDyna_IHIS"},
  {"NonPhysicalProp_LSDyna_InitializeStressTensorRefGeometry"},
};
static_assert(std::size(kOrthotropicNx1980) == 71);

constexpr OptionDefault kAnisotropicNx1980[] = {
  {"MaterialType", 2}, {"DensityControl"}, {"ElasticDependencyControl"},
  {"AnisotropicElasticDependencyControl", 3}, {"MatlNonlinearityType", 1},
  {"YieldFunctionCriterion", 1}, {"HardeningRule", 1}, {"KinematicLaws"}, {"StressStrainDataType"},
  {"StressStrainFormatType"}, {"StrainRatedependency"}, {"LSDYNAPlasticfail"}, {"FormulationVP"},
  {"LSDYNAPlasticPolymerfailEFTX"}, {"RTCLDamageEPS0Option"}, {"SpecificHeatControl"},
  {"ThermalExpansionCoefficientType", 1}, {"ThermalExpansionCoefficientControl2"},
  {"ThermalConductivityControl"}, {"TempConductivityBehaviorType", 1},
  {"DummyThermalConductivity1"}, {"DummyThermalConductivity2"}, {"DummyThermalConductivity3"},
  {"DummyThermalConductivity4"}, {"CuringMatConductivityBehaviorType"},
  {"ElectConductivityResistivityMode"}, {"ElectConductivityMethod", 2},
  {"ElectResistivityMethod", 2}, {"AnisoElectroMagnetPermeabilityMethod"}, {"AnisoIronLossMethod"},
  {"CreepFormulation"}, {"TempDependTermType"}, {"CreepHardening"}, {"AnisotropicType"},
  {"CheckUnitSystem"}, {"ForceLengthMassUnits"}, {"KelvinMaxwellC1Function", 1},
  {"KelvinMaxwellC2Function", 1}, {"KelvinMaxwellC3Function", 1}, {"ViscoelasticDomain"},
  {"ViscoelasticType"}, {"ViscoelasticType2"}, {"ViscoelasticTimeDefn"}, {"TimeNMax", 13},
  {"ViscoelasticTimeDefnCreepTestDataFormat"}, {"ViscoelasticTimeDefnRelaxTestDataFormat"},
  {"PronyParameterType"}, {"ViscoelasticFrequencyDefn"}, {"ViscoelasticFrequencyDefn2", 4},
  {"FreqNMax", 13}, {"ViscoelasticFrequencyDefnCreepTestDataFormat"},
  {"ViscoelasticFrequencyDefnRelaxTestDataFormat"}, {"ViscoelasticPreload"},
  {"ViscoelasticPreload2"}, {"ViscoplasticModelType"}, {"DamageModelType", 3},
  {"PlyDamageVersion", 1}, {"3DEffectParameter"}, {"NonlinearCoeffOption", 1},
  {"NonlinearOption", 1}, {"ShearEnergyOption"}, {"PlasticityStrategyParameter"},
  {"LinearBehavior"}, {"DynamicViscosityControl"}, {"NxNastranUMATCheckUnitSystem"},
  {"NxNastranUMATForceLengthMassUnits"}, {"NonPhysicalProp_LSDyna_MACF", 1},
  {"NonPhysicalProp_LSDyna_IHIS"}, {"NonPhysicalProp_LSDyna_InitializeStressTensorRefGeometry"},
};
static_assert(std::size(kAnisotropicNx1980) == 69);

constexpr OptionDefault kFluidNx1980[] = {
  {"MaterialType", 4}, {"DensityControl"}, {"ElasticDependencyControl"},
  {"AnisotropicElasticDependencyControl"}, {"SpeedofSoundControl"},
  {"ThermalExpansionCoefficientType", 1}, {"ThermalExpansionCoefficientControl2"},
  {"ThermalConductivityControl"}, {"TempConductivityBehaviorType"}, {"DummyThermalConductivity1"},
  {"DummyThermalConductivity2"}, {"DummyThermalConductivity3"}, {"DummyThermalConductivity4"},
  {"CuringMatConductivityBehaviorType"}, {"SpecificHeatControl"}, {"DynamicViscosityControl"},
};
static_assert(std::size(kFluidNx1980) == 16);

constexpr OptionDefault kIsotropicNx2212[] = {
  {"MaterialType"}, {"ElasticDependencyControl", 3}, {"PoissonsRatioType"},
  {"MatlNonlinearityType", 1}, {"YieldFunctionCriterion", 1}, {"HardeningRule", 1},
  {"KinematicLaws"}, {"StressStrainFormatType", {{kNx2212, 1}, {kNx2412, 0}}},
  {"StressStrainDataType"}, {"StrainRatedependency"}, {"LSDYNAPlasticfail"}, {"FormulationVP"},
  {"LSDYNAPlasticPolymerfailEFTX"}, {"RTCLDamageEPS0Option"}, {"BKINStressStrainOption", 1},
  {"KINHStressStrainOption"}, {"ChabocheNonlinearKinematicHardeningOption"},
  {"StressLifeDataFormat"}, {"StrainLifeDataFormat"}, {"RRatioType", 1}, {"TestType"},
  {"EnduranceLimitOption"}, {"ThermalExpansionCoefficientType", 1},
  {"ThermalExpansionCoefficientControl2"}, {"ThermalConductivityControl"},
  {"TempConductivityBehaviorType"}, {"DummyThermalConductivity1"}, {"DummyThermalConductivity2"},
  {"DummyThermalConductivity3"}, {"DummyThermalConductivity4"}, {"SpecificHeatControl"},
  {"ElectromagneticFrequency", 2}, {"HighFrequencyDielectricModel", 1},
  {"ElectConductivityResistivityMode"}, {"ElectConductivityMethod"}, {"ElectResistivityMethod"},
  {"PermittivityType", 1}, {"HighFrequencyMagneticModel", 1}, {"MagnetType"},
  {"ElectroMagnetPermeabilityMethod"}, {"PermanentMagnetPermeabilityMethod"},
  {"PermanentMagnetPermeabilityDependency"}, {"IronLossMethod"}, {"JilesAthertonScenario"},
  {"CreepFormulation"}, {"TempDependTermType"}, {"CreepHardening"}, {"AnisotropicType"},
  {"CheckUnitSystem"}, {"ForceLengthMassUnits"}, {"KelvinMaxwellC1Function", 1},
  {"KelvinMaxwellC2Function", 1}, {"KelvinMaxwellC3Function", 1}, {"ViscoelasticDomain"},
  {"ViscoelasticType"}, {"ViscoelasticType2"}, {"ViscoelasticTimeDefn"}, {"TimeNMax", 13},
  {"ViscoelasticTimeDefnCreepTestDataFormat"}, {"ViscoelasticTimeDefnRelaxTestDataFormat"},
  {"PronyParameterType"}, {"ViscoelasticFrequencyDefn"}, {"ViscoelasticFrequencyDefn2", 4},
  {"FreqNMax", 13}, {"ViscoelasticFrequencyDefnCreepTestDataFormat"},
  {"ViscoelasticFrequencyDefnRelaxTestDataFormat"}, {"ViscoelasticPreload"},
  {"ViscoelasticPreload2"}, {"ViscoplasticModelType"}, {"DamageModelType", 3}, {"LinearBehavior"},
  {"PlasticDamageOption", 1}, {"NonLinearDamageStrainOption"}, {"DynamicViscosityControl"},
  {"NxNastranUMATCheckUnitSystem"}, {"NxNastranUMATForceLengthMassUnits"},
  {"MatlAppliedEnvironment", {{kNx2212, 0}, {kNx2412, 19}}},
  {"NonPhysicalProp_Abaqus_ProgressiveFailureTHEORY"},
  {"NonPhysicalProp_LSDyna_MaterialCardOption", 100}, {"NonPhysicalProp_LSDyna_2WAY"},
  {"NonPhysicalProp_LSDyna_TI"}, {"NonPhysicalProp_LSDyna_DFAILTcheck"},
  {"NonPhysicalProp_LSDyna_NumIntFailShellDelOption"},
  {"NonPhysicalProp_LSDyna_NumIntFailShellDelNUMINT"},
  {"NonPhysicalProp_LSDyna_AdiabaticTempOptionCP"},
  {"NonPhysicalProp_LSDyna_RTCLAccumulationLimit"}, {"NonPhysicalProp_LSDyna_PrestrainOption"},
  {"NonPhysicalProp_LSDyna_FailureOption"}, {"NonPhysicalProp_LSDyna_NForceVectorsNF"},
  {"NonPhysicalProp_LSDyna_CRIT", 54}, {"NonPhysicalProp_LSDyna_DT"},
  {"NonPhysicalProp_LSDyna_DamageOption"}, {"NonPhysicalProp_LSDyna_AdditionalDamageOptionFlag"},
  {"NonPhysicalProp_LSDyna_WeldAssemblyFailureFlagASFF"},
  {"NonPhysicalProp_LSDyna_TrueThicknessOptionsTTOPT"}, {"NonPhysicalProp_LSDyna_NCYRED", 1},
  {"NonPhysicalProp_LSDyna_MADYMO3DRigidBodyCouplingFlag"},
  {"NonPhysicalProp_LSDyna_RigidEllipsoidID", 1}, {"NonPhysicalProp_LSDyna_RigidPlaneID", 1},
  {"NonPhysicalProp_LSDyna_CouplingOption"}, {"NonPhysicalProp_LSDyna_UpdateFlag"},
  {"NonPhysicalProp_LSDyna_RigidBodyNumber", 1}, {"NonPhysicalProp_LSDyna_MaterialAxisOptionAOPT"},
  {"NonPhysicalProp_LSDyna_MACF", 1}, {"NonPhysicalProp_LSDyna_MaterialAxisTrackingOption"},
  // The catalogue has these four from NX 2412.
  {"PhaseChangeType"}, {"LHTEnableScaleFactor"}, {"TimeHardeningC4Method", 1},
  {"ViscoelasticPronyShiftFunction"},
};
static_assert(std::size(kIsotropicNx2212) == 109);

constexpr OptionDefault kOrthotropicNx2212[] = {
  {"MaterialType", 1}, {"ElasticDependencyControl"}, {"AnisotropicElasticDependencyControl"},
  {"DensityControl"}, {"PoissonsRatioType"}, {"MatlNonlinearityType", 1},
  {"YieldFunctionCriterion", 1}, {"HardeningRule", 1}, {"KinematicLaws"},
  {"StressStrainFormatType"}, {"StressStrainDataType"}, {"StrainRatedependency"},
  {"LSDYNAPlasticfail"}, {"FormulationVP"}, {"LSDYNAPlasticPolymerfailEFTX"},
  {"RTCLDamageEPS0Option"}, {"LaminateBehavior"}, {"StressLifeDataFormat"},
  {"StrainLifeDataFormat"}, {"SpecificHeatControl"}, {"ThermalExpansionCoefficientType", 1},
  {"ThermalExpansionCoefficientControl2"}, {"ThermalConductivityControl"},
  {"TempConductivityBehaviorType", 1}, {"DummyThermalConductivity1"}, {"DummyThermalConductivity2"},
  {"DummyThermalConductivity3"}, {"DummyThermalConductivity4"}, {"ElectromagneticFrequency", 2},
  {"ElectConductivityResistivityMode", 1}, {"ElectConductivityMethod"}, {"ElectResistivityMethod"},
  {"CreepFormulation"}, {"TempDependTermType"}, {"CreepHardening"}, {"AnisotropicType"},
  {"CheckUnitSystem"}, {"ForceLengthMassUnits"}, {"KelvinMaxwellC1Function", 1},
  {"KelvinMaxwellC2Function", 1}, {"KelvinMaxwellC3Function", 1}, {"ViscoelasticDomain"},
  {"ViscoelasticType"}, {"ViscoelasticType2"}, {"ViscoelasticTimeDefn"}, {"TimeNMax", 13},
  {"ViscoelasticTimeDefnCreepTestDataFormat"}, {"ViscoelasticTimeDefnRelaxTestDataFormat"},
  {"PronyParameterType"}, {"ViscoelasticFrequencyDefn"}, {"ViscoelasticFrequencyDefn2", 4},
  {"FreqNMax", 13}, {"ViscoelasticFrequencyDefnCreepTestDataFormat"},
  {"ViscoelasticFrequencyDefnRelaxTestDataFormat"}, {"ViscoelasticPreload"},
  {"ViscoelasticPreload2"}, {"ViscoplasticModelType"}, {"DamageModelType", 3},
  {"PlyDamageVersion", 1}, {"3DEffectParameter"}, {"NonlinearCoeffOption", 1},
  {"NonlinearOption", 1}, {"ShearEnergyOption"}, {"PlasticityStrategyParameter"},
  {"LinearBehavior"}, {"PlyFailureTheory"}, {"UserDefinedFailureTheories"},
  {"InterlaminarFailureTheory"}, {"UserDefinedInterlaminarFailureTheories"}, {"DrapingSolver"},
  {"DrapingPath"}, {"NxNastranUMATCheckUnitSystem"}, {"NxNastranUMATForceLengthMassUnits"},
  {"MatlAppliedEnvironment", {{kNx2212, 0}, {kNx2412, 19}}},
  {"NonPhysicalProp_Abaqus_ProgressiveFailureTHEORY"},
  {"NonPhysicalProp_LSDyna_MaterialAxisOptionAOPT"}, {"NonPhysicalProp_LSDyna_MACF", 1},
  {"NonPhysicalProp_LSDyna_MaterialAxisTrackingOption"}, {"NonPhysicalProp_LSDyna_IHIS"},
  {"NonPhysicalProp_LSDyna_InitializeStressTensorRefGeometry"}, {"NonPhysicalProp_LSDyna_2WAY"},
  {"NonPhysicalProp_LSDyna_TI"}, {"NonPhysicalProp_LSDyna_DFAILTcheck"},
  {"NonPhysicalProp_LSDyna_CRIT", 54}, {"NonPhysicalProp_LSDyna_DT"},
  {"NonPhysicalProp_LSDyna_NCYRED", 1},
};
static_assert(std::size(kOrthotropicNx2212) == 86);

constexpr OptionDefault kAnisotropicNx2212[] = {
  {"MaterialType", 2}, {"DensityControl"}, {"ElasticDependencyControl"},
  {"AnisotropicElasticDependencyControl", 3}, {"MatlNonlinearityType", 1},
  {"YieldFunctionCriterion", 1}, {"HardeningRule", 1}, {"KinematicLaws"},
  {"StressStrainFormatType"}, {"StressStrainDataType"}, {"StrainRatedependency"},
  {"LSDYNAPlasticfail"}, {"FormulationVP"}, {"LSDYNAPlasticPolymerfailEFTX"},
  {"RTCLDamageEPS0Option"}, {"SpecificHeatControl"}, {"ThermalExpansionCoefficientType", 1},
  {"ThermalExpansionCoefficientControl2"}, {"ThermalConductivityControl"},
  {"TempConductivityBehaviorType", 1}, {"DummyThermalConductivity1"}, {"DummyThermalConductivity2"},
  {"DummyThermalConductivity3"}, {"DummyThermalConductivity4"},
  {"ElectConductivityResistivityMode"}, {"ElectConductivityMethod", 2},
  {"ElectResistivityMethod", 2}, {"AnisoElectroMagnetPermeabilityMethod"}, {"AnisoIronLossMethod"},
  {"CreepFormulation"}, {"TempDependTermType"}, {"CreepHardening"}, {"AnisotropicType"},
  {"CheckUnitSystem"}, {"ForceLengthMassUnits"}, {"KelvinMaxwellC1Function", 1},
  {"KelvinMaxwellC2Function", 1}, {"KelvinMaxwellC3Function", 1}, {"ViscoelasticDomain"},
  {"ViscoelasticType"}, {"ViscoelasticType2"}, {"ViscoelasticTimeDefn"}, {"TimeNMax", 13},
  {"ViscoelasticTimeDefnCreepTestDataFormat"}, {"ViscoelasticTimeDefnRelaxTestDataFormat"},
  {"PronyParameterType"}, {"ViscoelasticFrequencyDefn"}, {"ViscoelasticFrequencyDefn2", 4},
  {"FreqNMax", 13}, {"ViscoelasticFrequencyDefnCreepTestDataFormat"},
  {"ViscoelasticFrequencyDefnRelaxTestDataFormat"}, {"ViscoelasticPreload"},
  {"ViscoelasticPreload2"}, {"ViscoplasticModelType"}, {"DamageModelType", 3},
  {"DynamicViscosityControl"}, {"NxNastranUMATCheckUnitSystem"},
  {"NxNastranUMATForceLengthMassUnits"}, {"MatlAppliedEnvironment", {{kNx2212, 0}, {kNx2412, 19}}},
  {"NonPhysicalProp_LSDyna_MaterialAxisOptionAOPT"}, {"NonPhysicalProp_LSDyna_MACF", 1},
  {"NonPhysicalProp_LSDyna_IHIS"}, {"NonPhysicalProp_LSDyna_InitializeStressTensorRefGeometry"},
};
static_assert(std::size(kAnisotropicNx2212) == 63);

constexpr OptionDefault kFluidNx2212[] = {
  {"MaterialType", 4}, {"DensityControl"}, {"ElasticDependencyControl"},
  {"AnisotropicElasticDependencyControl"}, {"SpeedofSoundControl"},
  {"ThermalExpansionCoefficientType", 1}, {"ThermalExpansionCoefficientControl2"},
  {"ThermalConductivityControl"}, {"TempConductivityBehaviorType"}, {"DummyThermalConductivity1"},
  {"DummyThermalConductivity2"}, {"DummyThermalConductivity3"}, {"DummyThermalConductivity4"},
  {"CuringMatConductivityBehaviorType"}, {"SpecificHeatControl"}, {"DynamicViscosityControl"},
  {"MatlAppliedEnvironment", {{kNx2212, 0}, {kNx2412, 19}}},
};
static_assert(std::size(kFluidNx2212) == 17);
// clang-format on

}  // namespace

std::span<const OptionDefault> OptionDefaults(int version, int materialKind) {
  using Options = std::span<const OptionDefault>;
  const auto pick = [&](Options nx1980, Options nx2212) {
    return version < kNx1980 ? Options() : version == kNx1980 ? nx1980 : nx2212;
  };
  switch (materialKind) {
    case TVX_ISOTROPIC: return pick(kIsotropicNx1980, kIsotropicNx2212);
    case TVX_ORTHOTROPIC: return pick(kOrthotropicNx1980, kOrthotropicNx2212);
    case TVX_ANISOTROPIC: return pick(kAnisotropicNx1980, kAnisotropicNx2212);
    case TVX_FLUID: return pick(kFluidNx1980, kFluidNx2212);
    default: return {};
  }
}

}  // namespace Tessra
