#include "material_test_support.h"

namespace Tessra {
namespace {

constexpr const char* kIso = "UGS::SFMAT_material_iso";
constexpr const char* kOrtho = "UGS::SFMAT_material_ortho";
constexpr const char* kAniso = "UGS::SFMAT_material_aniso";
constexpr const char* kFormability = "UGS::SFMAT_material_formability";
constexpr const char* kStrength = "UGS::SFMAT_material_strength";
constexpr const char* kFatigue = "UGS::SFMAT_material_fatigue";
constexpr const char* kExp = "UGS::SFMAT_property_exp";

Bytes& EmptySlots(Bytes& bytes, int count) {
  for (int i = 0; i < count; ++i) bytes.Class(kExp).NoObject();
  return bytes;
}

TVX_ERROR AddTable(unsigned int material, const char* name, int count,
                   TVX_Material_PropColumn* columns) {
  TVX_Material_Prop property{};
  property.name = name;
  property.kind = TVX_PROPERTY_TABLE;
  property.columnCount = count;
  property.columns = columns;
  return TVX_AddMaterialProperty(material, property);
}

TEST(Sfmat, MainRecordsHaveTheSlotsOfTheirGeneration) {
  const struct {
    int kind;
    const char* recordClass;
    std::map<int, int> slotsByVersion;
  } cases[] = {
      {TVX_ISOTROPIC, kIso, {{kNx1, 8}, {kNx3, 9}, {kNx5, 25}}},
      {TVX_ORTHOTROPIC, kOrtho, {{kNx1, 17}, {kNx3, 18}, {kNx5, 42}, {kNx7, 43}}},
      {TVX_ANISOTROPIC, kAniso, {{kNx1, 53}, {kNx3, 54}, {kNx5, 54}, {kNx7, 55}}},
      {TVX_FLUID, "UGS::SFMAT_material_fluid", {{kNx5, 10}}},
  };
  for (const auto& [kind, recordClass, slotsByVersion] : cases) {
    for (const auto& [version, slots] : slotsByVersion) {
      TestPart part(version);
      AddMaterial(kind, "Alloys");
      AddMaterial(kind);
      const FileSegment main = part.Save().Main();

      Bytes expected = Bytes(main).Text(3, "STEEL").Text(3, "ALLOYS");
      version < kNx7 ? expected.U16(0) : expected.U8(0, 3).U32(1).U8(0);
      EmptySlots(expected.U8(1), slots);
      if (kind == TVX_ORTHOTROPIC && version == kNx1) expected.U16(0xFFFF);
      EXPECT_TRUE(RecordIs(main.At(recordClass), expected));
      EXPECT_TRUE(RecordStartsWith(main.At(recordClass, 1), Bytes(main).Text(3, "STEEL").U8(0)));
      EXPECT_TRUE(RecordContains(main.At(kMaterials),
                                 Bytes(main).Text(3, version < kNx7 ? "STEEL" : "Steel")));
      EXPECT_EQ(main.ParentOf(recordClass),
                version < kNx5 ? "SFMAT_material" : "UGS::SFMAT_material");
    }
  }
}

TEST(Sfmat, MaterialsFormARingAndReferToTheirOwnRecords) {
  for (const Format& format : Formats(kNx1, kNx7)) {
    const int version = format.version;
    TestPart part(format);
    AddMaterial(TVX_ORTHOTROPIC);
    AddMaterial(TVX_ANISOTROPIC);
    const FileSegment main = part.Save().Main();

    Bytes expected = Bytes(main).U16(1, 1).Object(kMaterials, 0);
    if (version >= kNx3) expected.OptPointer();
    expected.Class("UGS::RM_one_complex_record_area").NoClass().U32(0x00070166);
    expected.Class("UGS::NAMREC").Text(3, version < kNx7 ? "STEEL" : "Steel").U32(1);
    version < kNx3 ? expected.U32(136, 3) : expected.U16(0, 3, 0, 136);
    expected.Object(kAniso).U32(kNone, kNone).U8(0);
    if (version >= kNx3) expected.NoObject();
    if (version == kNx7) expected.NoObject().U32(0).U8(1);
    EXPECT_TRUE(RecordIs(main.At(kMaterials, 1), expected));
    EXPECT_EQ(main.At(kMaterials, 0).Link(), main.At(kMaterials, 1).number);

    // The class declared later stands nearer to the anchor.
    EXPECT_EQ(main.ClassIndex(kAniso), main.ClassIndex(kMaterials) + 1);
    EXPECT_EQ(main.ClassIndex(kOrtho), main.ClassIndex(kMaterials) + 2);
    EXPECT_EQ(main.ParentOf(kMaterials), version < kNx5 ? "RM_entity" : "UGS::RM_entity");
  }
}

TEST(Sfmat, AnIsotropicMaterialSpreadsItsValuesOverItsRecords) {
  for (const Format& format : Formats(kNx1, kNx5)) {
    const int version = format.version;
    TestPart part(format);
    const unsigned int material = AddMaterial();
    ASSERT_EQ(AddReal(material, "youngsmodulus", 7, TVX_MEASURE_STRESS, TVX_STRESS_MPA),
              TVX_NO_ERROR);
    ASSERT_EQ(AddReal(material, "UltTensile", 1), TVX_NO_ERROR);
    ASSERT_EQ(AddReal(material, "ULTTENSILE", 2), TVX_NO_ERROR);
    const TVX_ERROR fromNx3 = version < kNx3 ? TVX_INVALID_PROPERTY : TVX_NO_ERROR;
    EXPECT_EQ(AddReal(material, "FatigueDuctExp", 3), fromNx3);
    EXPECT_EQ(AddReal(material, "SpecificHeat", 4), fromNx3);
    EXPECT_EQ(AddReal(material, "G12", 5), TVX_INVALID_PROPERTY);
    EXPECT_EQ(AddInteger(material, "Yield", 6), TVX_INVALID_PROPERTY);
    const PartFile file = part.Save();
    const FileSegment& main = file.Main();

    Bytes links = Bytes(main).Object(kIso).Object(kFormability).Object(kStrength).U8(0);
    if (version >= kNx3) links.Object(kFatigue);
    EXPECT_TRUE(RecordEndsWith(main.At(kMaterials), links));
    EXPECT_EQ(file.Ess().All("UGS::EXP_expression").size(), version < kNx3 ? 3u : 5u);

    const Record& modulus = ExpressionBehind(file, main.At(kIso).Read(17).U32());
    EXPECT_TRUE(RecordContains(modulus, Bytes(main).Text(3, "7")));
    EXPECT_TRUE(RecordContains(modulus, Bytes(main).F64(version < kNx3 ? 7 : 7000)));
    if (version >= kNx3) {
      const uint32_t unit = modulus.ReadLast(version == kNx3 ? 11 : 4).U32();
      EXPECT_TRUE(RecordContains(RecordBehind(file.Ess(), unit, main),
                                 Bytes(main).Text(4, "N/mm^2(MPa)").U32(14)));
      EXPECT_EQ(main.ClassIndex(kFatigue) - main.ClassIndex(kStrength), version == kNx3 ? 1 : -1);
    }

    const uint32_t tensile = main.At(kStrength).ReadLast(4).U32();
    Bytes strength = Bytes(main).U32(0).U8(0);
    EXPECT_TRUE(RecordIs(main.At(kStrength), EmptySlots(strength, 1).Class(kExp).U32(tensile)));
    EXPECT_TRUE(RecordContains(ExpressionBehind(file, tensile), Bytes(main).Text(3, "2")));
  }
}

TEST(Sfmat, ATableKeepsTwoColumnsAndTheUnitOfTheSecond) {
  for (const Format& format : Formats(kNx1, kNx5)) {
    TestPart part(format);
    const unsigned int material = AddMaterial();
    double x[] = {1, 2}, y[] = {3, 4, 5};
    TVX_Material_PropColumn columns[] = {{2, x, 0, 1}, {3, y, 0, 3}, {2, x, 0, 2}};
    ASSERT_EQ(AddTable(material, "WorkHardening", 3, columns), TVX_NO_ERROR);
    ASSERT_EQ(AddTable(material, "FormingLimit", 1, columns), TVX_NO_ERROR);
    ASSERT_EQ(AddTable(material, "StressStrainCurve", 0, nullptr), TVX_NO_ERROR);
    x[0] = 99;

    TVX_Material_PropColumn negative = {-1, x, 0, 1}, null = {1, nullptr, 0, 1};
    EXPECT_EQ(AddTable(material, "WorkHardening", -1, columns), TVX_INVALID_PROPERTY);
    EXPECT_EQ(AddTable(material, "WorkHardening", 1, nullptr), TVX_INVALID_PROPERTY);
    EXPECT_EQ(AddTable(material, "WorkHardening", 1, &negative), TVX_INVALID_PROPERTY);
    EXPECT_EQ(AddTable(material, "WorkHardening", 1, &null), TVX_INVALID_PROPERTY);
    const FileSegment main = part.Save().Main();

    const char* table = "UGS::SFMAT_property_table";
    const bool hasUnits = format.version >= kNx3;
    Bytes expected = Bytes(main).U32(0).U8(0);
    expected.Class(table).U8(1).U32(2).F64(1, 2).U8(1).U32(3).F64(3, 4, 5);
    if (hasUnits) expected.Object("UGS::UNIT_type", 2);
    expected.Class(table).U8(1).U32(2).F64(1, 2).U8(0);
    if (hasUnits) expected.NoObject();
    expected.Class(table).U8(0, 0);
    if (hasUnits) expected.NoObject();
    EXPECT_TRUE(RecordIs(main.At(kFormability), expected));
  }
}

TEST(Sfmat, TheAnisotropicMatricesAreSymmetric) {
  TestPart part(kNx5);
  const unsigned int material = AddMaterial(TVX_ANISOTROPIC);
  for (const char* name :
       {"ShearModulus2", "G12", "G56", "G43", "ThermalConductivity32", "ThermalConductivity23"}) {
    ASSERT_EQ(AddReal(material, name, 1), TVX_NO_ERROR);
  }
  const FileSegment main = part.Save().Main();

  const std::map<int, size_t> callByPosition = {{1, 0},  {6, 0},  {29, 2}, {34, 2},
                                                {15, 3}, {20, 3}, {49, 4}, {51, 4}};
  Bytes expected = Bytes(main).Text(3, "STEEL").U8(0).U16(0).U8(1);
  for (int position = 0; position < 54; ++position) {
    const auto call = callByPosition.find(position);
    expected.Class(kExp).U32(call != callByPosition.end() ? Reference(main, call->second) : kNone);
  }
  EXPECT_TRUE(RecordIs(main.At(kAniso), expected));
}

TEST(Sfmat, AnUnknownKindHasNoRecordsAndTakesNoProperties) {
  TestPart part(kNx5);
  EXPECT_EQ(AddReal(AddMaterial(3), "MassDensity", 1), TVX_INVALID_PROPERTY);
  const FileSegment main = part.Save().Main();
  EXPECT_TRUE(
      RecordEndsWith(main.At(kMaterials), Bytes(main).U32(kNone, kNone, kNone).U8(0).NoObject()));
  EXPECT_NE(main.FindClass(kExp), nullptr);
}

}  // namespace
}  // namespace Tessra
