/*
 * Creates materials, assigns them to bodies and reads back the records that a save writes for them
 * and for the tables, expressions and links they depend on. The first two tests cover the layout
 * of the record and the requests a generation refuses. The third follows bodies as they move
 * between materials, with links kept on both sides. The last mixes the kinds of material with
 * other objects in both orders, because they share tables that either may be the first to need.
 */
#include "../annotation/gdt/gdt_test_support.h"
#include "../assembly/assembly_test_support.h"
#include "material_test_support.h"
#include "support/stand_in_kernel.h"

namespace Tessra {
namespace {

TEST(Material, WritesTheRecordOfEachGenerationWithATable) {
  for (const Format& format : Formats(kNx7)) {
    const int version = format.version;
    TestPart part(format);
    AddMaterial();
    AddMaterial(TVX_FLUID);
    const PartFile file = part.Save();
    const FileSegment& main = file.Main();
    const uint32_t first = main.At(kMaterials, 0).number;
    EXPECT_EQ(main.At(kMaterials, 0).Link(), main.At(kMaterials, 1).number);

    Bytes expected(main);
    // Before kNx10 the materials are linked in a ring, so the second and last one leads back to
    // the first. From kNx10 on that place is empty.
    expected.U16(1, 1).U32(version < kNx10 ? first : kNone).OptPointer();
    expected.Class("UGS::RM_one_complex_record_area").NoClass();
    expected.U32(0x00070166).Class("UGS::NAMREC").Text(3, "Steel").U32(1);
    // Only this generation puts the reference to the table into a record of its own, which the
    // material points to. Later ones keep it inside the material's record.
    if (version == kNx7) {
      const char* nxMaterials = "UGS::Part::PhysMat::NXMaterial";
      expected.U16(0, 3, 0, 136).U32(kNone, kNone, kNone).U8(0).NoObject();
      expected.Object(nxMaterials, 1).U32(0).U8(1);
      Bytes nxMaterial(main);
      nxMaterial.U8(4).U32(1).U8(0, 3).U32(1).U8(0).Object(TableClass(version), 1).U32(4);
      EXPECT_TRUE(RecordIs(main.At(nxMaterials, 1), nxMaterial));
    } else {
      expected.U32(136, 3);
      version < kNx12 ? expected.U8(0, 4).U32(1).U8(0, 3).U32(2).U8(0) : expected.U8(3).U32(1);
      expected.U8(0).Object(TableClass(version), 1);
      if (version >= kNx10) expected.NoObject();
      expected.U32(2, 4).U8(1);
    }
    EXPECT_TRUE(RecordIs(main.At(kMaterials, 1), expected));
    EXPECT_TRUE(RecordStartsWith(main.At(TableClass(version), 1),
                                 Bytes(main).Text(3, "FluidMaterial").U8(1)));
  }
}

TEST(Material, RefusesWhatTheGenerationLacks) {
  const struct {
    int version;
    TVX_Material material;
    TVX_ERROR result;
  } cases[] = {
      {kV15, {"Steel", nullptr, TVX_ISOTROPIC}, TVX_NOT_SUPPORTED},
      {kNx3, {"Water", nullptr, TVX_FLUID}, TVX_NOT_IN_VERSION},
      {kNx7, {"Odd", nullptr, 3}, TVX_NOT_IN_VERSION},
      {kNx2412, {"Odd", nullptr, -1}, TVX_NOT_IN_VERSION},
      {kNx5, {nullptr, nullptr, TVX_ISOTROPIC}, TVX_INVALID_DATA},
      {kNx12, {nullptr, nullptr, TVX_ISOTROPIC}, TVX_INVALID_DATA},
  };
  for (const auto& [version, material, result] : cases) {
    TestPart part(version);
    unsigned int tag = 0;
    EXPECT_EQ(TVX_CreateMaterial(material, tag), result);
    EXPECT_EQ(tag, kNone);
    // A refused material must not even leave its class behind in the file.
    EXPECT_EQ(part.Save().Main().FindClass(kMaterials), nullptr);
  }
}

TEST(Material, ListsEachBodyOnceAndOnlyWhileItHasIt) {
  TestPart part(kNx12);
  const TestSolid a = AddSolid(Box()), b = AddSolid(Box()), c = AddSolid(Box());
  const unsigned int first = AddMaterial(), second = AddMaterial();
  // Holds one body twice and a face. The face is passed over because there are bodies beside it;
  // given alone, as further down, it is an error.
  unsigned int all[] = {c.tag, a.faces[0], a.tag, b.tag, c.tag};
  EXPECT_EQ(TVX_AssignMaterial(first, 5, all), TVX_NO_ERROR);
  // Body a moves to the second material, so the first must drop it and end with c and b, in the
  // order in which they were given.
  EXPECT_EQ(TVX_AssignMaterial(second, 1, &all[2]), TVX_NO_ERROR);

  EXPECT_EQ(TVX_AssignMaterial(second, 1, &all[1]), TVX_INVALID_OBJECT);
  EXPECT_EQ(TVX_AssignMaterial(a.tag, 1, all), TVX_INVALID_OBJECT);
  EXPECT_EQ(TVX_AssignMaterial(second, -1, all), TVX_INVALID_OBJECT);
  EXPECT_EQ(TVX_AssignMaterial(second, 1, nullptr), TVX_INVALID_OBJECT);

  const PartFile file = part.Save();
  const FileSegment& main = file.Main();
  const char* bodies = "UGS::Solid::Body";
  Bytes two(main), one(main);
  // Two bodies need the area that starts with a count. For a single one a different class without
  // a count is written, followed directly by the name area.
  two.Class("UGS::RM_link_record_area").NoClass().Hex("A1 78 01 28").U8(1).U32(2);
  one.Class("UGS::RM_one_link_record_area").NoClass().Hex("A1 78 01 28");
  EXPECT_TRUE(RecordContains(main.At(kMaterials, 0), two.Object(bodies, 2).Object(bodies, 1)));
  EXPECT_TRUE(RecordContains(main.At(kMaterials, 1), one.Object(bodies, 0).U32(0x00070166)));
  EXPECT_TRUE(
      RecordContains(main.At(bodies, 0), Bytes(main).Hex("A1 78 01 08").Object(kMaterials, 1)));
}

// Saving fails the test for a class that nobody declared. The other objects share the unit library,
// the expressions and the external references with the materials.
TEST(Material, OfEveryKindSavesBeforeAndAfterOtherObjects) {
  for (const Format& format : Formats(kNx1)) {
    for (const bool materialsFirst : {true, false}) {
      const int version = format.version;
      TestPart child(format, "child.prt");
      TestPart part(format);
      std::vector<unsigned int> materials;
      const auto addMaterials = [&] {
        for (const int kind : {TVX_ORTHOTROPIC, TVX_ISOTROPIC, TVX_ANISOTROPIC, TVX_FLUID}) {
          // Fluids cannot be created before kNx5, and the number of records expected below takes
          // this into account.
          if (kind == TVX_FLUID && version < kNx5) continue;
          materials.push_back(AddMaterial(kind, "Metals"));
          // Adding the kind gives each material its own density, so the check at the end cannot be
          // met by the wrong one. The orthotropic material gets 7851.
          EXPECT_EQ(AddReal(materials.back(), "MassDensity", 7850 + kind, 4, 1), TVX_NO_ERROR);
        }
      };
      if (materialsFirst) addMaterials();
      GdtBody box(Box());
      AddRealAttribute(box.solid.tag, 2, TVX_MEASURE_LENGTH, TVX_LENGTH_M);
      AddRealAttribute(Add(part, child), 3, TVX_MEASURE_MASS, TVX_MASS_G);
      // The dimension and the frame are added only in the generations of this range.
      if (Between(kNx5, kNx12).Contains(version)) {
        box.Show(box.Size());
        box.Frame(TVX_GDT_FLATNESS);
      }
      if (!materialsFirst) addMaterials();
      // The orthotropic material is created first whichever order is used, so it is the one
      // assigned here and its density is the first to be written.
      EXPECT_EQ(TVX_AssignMaterial(materials[0], 1, &box.solid.tag), TVX_NO_ERROR);
      const PartFile file = part.Save();
      const FileSegment& main = file.Main();
      EXPECT_EQ(main.All(kMaterials).size(), materials.size());

      // The orthotropic material's density: its seventh slot, or the first bridge.
      const size_t head = version < kNx7 ? 26 : 31;
      // Six slots of six bytes come before the seventh, and the number is two bytes into it. That
      // makes 26 + 36 + 2 = 64 before kNx7 and 69 for kNx7. From kNx8 on it is found from the end
      // of the bridge record.
      const uint32_t density =
          version < kNx8 ? main.At("UGS::SFMAT_material_ortho").Read(head + 6 * 6 + 2).U32()
                         : main.At("UGS::Part::Field::ScalarBridge").ReadLast(12).U32();
      EXPECT_TRUE(RecordContains(ExpressionBehind(file, density),
                                 Bytes(main).Text(version < kNx7 ? 3 : 4, "7851")));
    }
  }
}

}  // namespace
}  // namespace Tessra
