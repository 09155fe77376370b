#include <algorithm>

#include "material_test_support.h"

namespace Tessra {
namespace {

using Names = std::vector<std::string>;

constexpr const char* kBridges = "UGS::Part::Field::ScalarBridge";

TEST(MaterialProperty, WritesEachFormOfValueFromNx8) {
  for (const Format& format : Formats(kNx8)) {
    const int version = format.version;
    TestPart part(format);
    const unsigned int material = AddMaterial(TVX_ORTHOTROPIC, "Woods");
    ASSERT_EQ(AddInteger(material, "TimeNMax", 7), TVX_NO_ERROR);
    ASSERT_EQ(AddReal(material, "RefTemp", 20.5), TVX_NO_ERROR);
    ASSERT_EQ(AddReal(material, "YoungsModulus2", 1234.5), TVX_NO_ERROR);
    const PartFile file = part.Save();
    const FileSegment& main = file.Main();
    const SavedTable table(main);

    const auto start = [&](const char* name, const std::string& valueClass) {
      return Bytes(main).Text(3, name).Class("UGS::Part::PropTable::" + valueClass);
    };
    const auto is = [&](const char* name, Bytes expected, int given = 1) {
      if (version >= kNx10) expected.NoClass();
      if (version >= kNx1980) expected.U32(0);
      if (version == kNx8) expected.U8(given);
      if (version == kNx10) expected.U16(given);
      if (version >= kNx12) expected.U8(given, 0, 0);
      return RecordIs(table.records.at(name), expected);
    };
    const auto field = [&](const char* name, size_t bridge) {
      return start(name, "ScalarFieldValue")
          .NoClass()
          .Object(kBridges, bridge)
          .U8(version >= kNx12);
    };
    const char* definition = "UGS::Part::PropTable::ExpressionDef";
    Bytes integer = start("TimeNMax", "IntValue");
    version < kNx12 ? integer.Class(definition).NoObject() : integer.NoClass();
    Bytes scalar = start("RefTemp", "ScalarValueWithExp").Class(definition).NoObject();

    EXPECT_TRUE(is("Category", start("Category", "TextValue").NoClass().Text(3, "Woods").U8(1)));
    EXPECT_TRUE(is("TimeNMax", integer.U32(7).U8(1)));
    EXPECT_TRUE(is("RefTemp", scalar.F64(20.5).NoObject().U8(0)));
    EXPECT_TRUE(is("YoungsModulus2", field("YoungsModulus2", 0)));
    EXPECT_TRUE(is("SpecificHeat", field("SpecificHeat", main.All(kBridges).size() - 1), 0));

    const uint32_t reference = main.At(kBridges).ReadLast(12).U32();
    Bytes bridge = Bytes(main).U16(1, 1);
    if (version >= kNx1980) bridge.NoClass();
    EXPECT_TRUE(RecordIs(main.At(kBridges), bridge.NoObject().F64(1).U32(reference, kNone, 1)));
    EXPECT_TRUE(RecordContains(ExpressionBehind(file, reference), Bytes(main).Text(4, "1234.5")));
  }
}

TEST(MaterialProperty, KeepsEvenAScalarInAnExpressionInNx7) {
  TestPart part(kNx7);
  const unsigned int material = AddMaterial();
  ASSERT_EQ(AddReal(material, "RefTemp", 20.5), TVX_NO_ERROR);
  ASSERT_EQ(AddInteger(material, "HardeningRule", 2), TVX_NO_ERROR);
  const PartFile file = part.Save();
  const FileSegment& main = file.Main();
  const SavedTable table(main);
  const auto is = [&](const char* name, const char* valueClass, const Bytes& rest) {
    Blob expected = Bytes(main).Text(3, name).Class(valueClass).bytes();
    expected.insert(expected.end(), rest.bytes().begin(), rest.bytes().end());
    return table.records.at(name).bytes == expected;
  };

  const char* definition = "UGS::SFEM_expression_def";
  const uint32_t reference = table.records.at("RefTemp").ReadLast(18).U32();
  EXPECT_TRUE(RecordContains(ExpressionBehind(file, reference), Bytes(main).Text(4, "20.5")));
  EXPECT_TRUE(is("RefTemp", "UGS::SFEM_scalar_value",
                 Bytes(main).Class(definition).U32(reference).F64(-777777).NoObject().U8(0, 1)));
  EXPECT_TRUE(is("HardeningRule", "UGS::SFEM_int_value",
                 Bytes(main).Class(definition).NoObject().U32(2).U8(1)));
  EXPECT_TRUE(is("Category", "UGS::SFEM_text_value", Bytes(main).NoClass().Text(3, "").U8(1)));
  EXPECT_TRUE(is("MassDensity", "UGS::CaeFem::ScalarFieldValue",
                 Bytes(main).NoClass().Object(kBridges).U8(1)));
}

// Every default that the save adds is a scalar field.
TEST(MaterialProperty, AddedByTheSaveAreScalarFields) {
  const std::pair<int, const char*> fields[] = {{kNx7, "UGS::CaeFem::ScalarFieldValue"},
                                                {kNx8, "UGS::Part::PropTable::ScalarFieldValue"}};
  for (const auto& [version, valueClass] : fields) {
    TestPart part(version);
    AddMaterial();
    AddMaterial(TVX_FLUID);
    const PartFile file = part.Save();
    const FileSegment& main = file.Main();
    const SavedTable isotropic(main), fluid(main, 1);
    const std::pair<const SavedTable&, const char*> defaults[] = {
        {isotropic, "MassDensity"},  {isotropic, "StructuralDamping"}, {isotropic, "YoungsModulus"},
        {isotropic, "SpecificHeat"}, {fluid, "MassDensity"},           {fluid, "StructuralDamping"},
        {fluid, "BulkModulus"},      {fluid, "SpecificHeat"}};
    for (const auto& [saved, name] : defaults) {
      EXPECT_TRUE(RecordStartsWith(saved.records.at(name),
                                   Bytes(main).Text(3, name).Class(valueClass).NoClass()))
          << version << " " << name;
    }
  }
}

TEST(MaterialProperty, MustBeInTheCatalogueWithItsKind) {
  TestPart part(kNx8);
  const unsigned int material = AddMaterial();
  for (const char* name : {"youngsmodulus", "BulkModulus", "Category", "Local Csys", "TimeNMax"}) {
    EXPECT_EQ(AddReal(material, name, 1), TVX_INVALID_PROPERTY) << name;
  }
  EXPECT_EQ(AddInteger(material, "YoungsModulus", 1), TVX_INVALID_PROPERTY);
  EXPECT_EQ(AddReal(material, nullptr, 1), TVX_INVALID_PROPERTY);
  EXPECT_EQ(AddReal(material - 1, "YoungsModulus", 1), TVX_INVALID_OBJECT);
  TVX_Material_Prop table{};
  table.name = "Yield";
  table.kind = TVX_PROPERTY_TABLE;
  EXPECT_EQ(TVX_AddMaterialProperty(material, table), TVX_NOT_SUPPORTED);

  EXPECT_EQ(
      SavedTable(part.Save().Main()).names,
      (Names{"Category", "MassDensity", "StructuralDamping", "YoungsModulus", "SpecificHeat"}));
}

TEST(MaterialProperty, RepeatsAndAliasesDependOnTheGeneration) {
  const struct {
    int version;
    TVX_ERROR second;
    long plain, constant;
  } cases[] = {{kNx12, TVX_NO_ERROR, 2, 0},
               {kNx1980, TVX_PROPERTY_REPEATED, 1, 1},
               {kNx2212, TVX_PROPERTY_REPEATED, 0, 1}};
  for (const auto& [version, second, plain, constant] : cases) {
    TestPart part(version);
    const unsigned int material = AddMaterial();
    EXPECT_EQ(AddReal(material, "PoissonsRatio", 0.3), TVX_NO_ERROR);
    EXPECT_EQ(AddReal(material, "YoungsModulus", 1), TVX_NO_ERROR);
    EXPECT_EQ(AddReal(material, "YoungsModulus", 2), second);
    const Names names = SavedTable(part.Save().Main()).names;
    EXPECT_EQ(std::ranges::count(names, "YoungsModulus"), plain);
    EXPECT_EQ(std::ranges::count(names, "YoungsModulusConstant"), constant);
    EXPECT_EQ(std::ranges::count(names, "PoissonsRatioConstant"), constant);
  }
}

TEST(MaterialProperty, ThatWaitsForTheSaveIsCheckedAtOnce) {
  TestPart part(kNx1980);
  const unsigned int material = AddMaterial(TVX_ANISOTROPIC);
  EXPECT_EQ(AddInteger(material, "G12", 1), TVX_INVALID_PROPERTY);
  EXPECT_EQ(AddReal(material, "G12", 1), TVX_NO_ERROR);
  EXPECT_EQ(AddReal(material, "G12", 2), TVX_PROPERTY_REPEATED);
  EXPECT_EQ(AddReal(material, "G12Constant", 2), TVX_PROPERTY_REPEATED);
  EXPECT_EQ(AddReal(material, "G13Constant", 1), TVX_NO_ERROR);
  EXPECT_EQ(AddReal(material, "G13", 2), TVX_PROPERTY_REPEATED);

  Names names = SavedTable(part.Save().Main()).names;
  names.resize(10);
  EXPECT_EQ(names, (Names{"MaterialType", "Category", "G13Constant", "MassDensity",
                          "MassDensityConstant", "StructuralDamping", "StructuralDampingConstant",
                          "SpecificHeat", "G12Constant", "DensityControl"}));
}

TEST(MaterialProperty, IsMirroredOnlyInAnAnisotropicMaterial) {
  for (const int kind : {TVX_ORTHOTROPIC, TVX_ANISOTROPIC}) {
    TestPart part(kNx10);
    ASSERT_EQ(AddReal(AddMaterial(kind), "ThermalConductivity2", 1), TVX_NO_ERROR);
    EXPECT_EQ(SavedTable(part.Save().Main()).names.at(2),
              kind == TVX_ANISOTROPIC ? "ThermalConductivity21" : "MassDensity");
  }
}

TEST(MaterialDefaults, CompleteTheOptionsOfEachGeneration) {
  const struct {
    int version, kind;
    size_t count;
    uint32_t stressStrainFormat;
  } cases[] = {{kNx1980, TVX_ORTHOTROPIC, 77, 0},
               {kNx2212, TVX_ISOTROPIC, 110, 1},
               {kNx2412, TVX_ISOTROPIC, 114, 0}};
  for (const auto& [version, kind, count, stressStrainFormat] : cases) {
    TestPart part(version);
    AddMaterial(kind);
    const SavedTable table(part.Save().Main());
    EXPECT_EQ(table.names.size(), count);
    EXPECT_EQ(table.records.at("StressStrainFormatType").ReadLast(14).U32(), stressStrainFormat);
  }
}

}  // namespace
}  // namespace Tessra
