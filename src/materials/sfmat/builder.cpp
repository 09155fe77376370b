/*
 * Makes materials whose values sit in fixed slots, and fills those slots. CreateSfmatMaterial goes
 * through kRecords, makes each record that fits the kind and version, and hangs it on the
 * material; then it declares the classes of the values. SetSfmatProperty offers a property to
 * these records in turn until one accepts it, and makes an expression if the value is real. It
 * adds no records or slots, so the material must have been created first.
 */
#include "materials/sfmat/builder.h"

#include "assembly/references/ext_reference.h"
#include "materials/real_value.h"
#include "materials/sfmat/records.h"
#include "materials/sfmat/slot_name_tables.h"
#include "om/segment.h"
#include "util/text.h"

namespace Tessra {
namespace {

// Before NX 5 the names lose their "UGS::".
struct SfmatClass {
  std::string_view name;
  uint32_t number;
  std::string_view anchor;
};

// One record that a kind of material has in a range of versions. The member pointer says where the
// material keeps it, which lets a single loop fill all four places.
struct RecordRow {
  int materialKind;
  VersionRange versions;
  ug_entity* ug_phys_material::*place;
  SfmatClass recordClass;
  std::span<const std::string_view> slotNames;
  ByVersion slotCount;
};

constexpr std::string_view kIso = "UGS::SFMAT_material_iso";
constexpr std::string_view kFormability = "UGS::SFMAT_material_formability";
constexpr std::string_view kStrength = "UGS::SFMAT_material_strength";
constexpr std::string_view kFatigue = "UGS::SFMAT_material_fatigue";

constexpr ByVersion kModuleVersion = {{kNx1, 3}, {kNx3, 5}, {kNx5, 9}, {kNx7, 10}};

// clang-format off
constexpr ClassDeclaration kMaterialClasses[] = {
  {UpTo(kNx3), "PHYS_material", kOwnModule, {{kNx1, 3}, {kNx3, 4}}, 100, "RM_sketch_color_prefs"},
  {From(kNx5), kMaterialClass,  kOwnModule, {{kNx5, 4}, {kNx7, 6}}, 100, "UGS::RM_sketch_color_prefs"},
};

using Material = ug_phys_material;
// Each anchor is the material's class or that of an earlier row, so it is declared by the time its
// row is reached. The count takes that many names from the front of the list: an isotropic record
// in NX 3 has 9 slots, the last being SpecificHeat. Fatigue has two rows because its anchor
// differs between NX 3 and NX 5.
constexpr RecordRow kRecords[] = {
  {TVX_ISOTROPIC,   kAlways,    &Material::sfmatRecord,       {kIso,         2000,  kMaterialClass}, kIsoSlotNames,         {{kNx1, 8}, {kNx3, 9}, {kNx5, 25}}},
  {TVX_ISOTROPIC,   kAlways,    &Material::formabilityRecord, {kFormability, 9000,  kIso},           kFormabilitySlotNames, 3},
  {TVX_ISOTROPIC,   kAlways,    &Material::strengthRecord,    {kStrength,    10000, kFormability},   kStrengthSlotNames,    2},
  {TVX_ISOTROPIC,   Only(kNx3), &Material::fatigueRecord,     {kFatigue,     11000, kStrength},      kFatigueSlotNames,     4},
  {TVX_ISOTROPIC,   Only(kNx5), &Material::fatigueRecord,     {kFatigue,     11000, kFormability},   kFatigueSlotNames,     4},

  {TVX_ORTHOTROPIC, kAlways,    &Material::sfmatRecord, {"UGS::SFMAT_material_ortho", 4000,  kMaterialClass}, kOrthoSlotNames, {{kNx1, 17}, {kNx3, 18}, {kNx5, 42}, {kNx7, 43}}},
  {TVX_ANISOTROPIC, kAlways,    &Material::sfmatRecord, {"UGS::SFMAT_material_aniso", 3000,  kMaterialClass}, kAnisoSlotNames, {{kNx1, 53}, {kNx3, 54}, {kNx7, 55}}},
  {TVX_FLUID,       Only(kNx5), &Material::sfmatRecord, {"UGS::SFMAT_material_fluid", 12000, kMaterialClass}, kFluidSlotNames, 10},
};

// The forms of a slot's value, and the parent classes. "UGS::OM_set" has another name from NX 5,
// so there the last two go to the end.
constexpr SfmatClass kPropertyClasses[] = {
  {"UGS::SFMAT_property_exp",   7000, "UGS::NAMREC"},
  {"UGS::SFMAT_property_table", 8000, "UGS::SFMAT_property_exp"},
  {"UGS::SFMAT_material",       1000, "UGS::OM_set"},
  {"UGS::SFMAT_property",       5000, "UGS::SFMAT_material"},
};
// clang-format on

OmClassRecord& Declare(OmSegment& segment, const SfmatClass& row) {
  // Both names and the anchor pass through ClassName, so one table serves versions with and
  // without the prefix. A second material reuses the class records of the first.
  return segment.GetOrCreateClassRecord({kAlways, segment.ClassName(row.name),
                                         segment.ClassName("UGS::SFMAT"), kModuleVersion,
                                         row.number, segment.ClassName(row.anchor)});
}

SfmatRecord& NewRecord(OmSegment& segment, const RecordRow& row, const TVX_Material& parameters) {
  auto& record = Declare(segment, row.recordClass).CreateInstance<SfmatRecord>(Tagging::kUntagged);
  // The record keeps a view of the names and no copy. That works because the lists are constants
  // that live as long as the program. The count must not exceed the length of the list.
  record.AddEmptySlots(row.slotNames.first(row.slotCount(segment.version)));
  // Null for the formability, strength and fatigue records, which carry no name or category.
  if (auto* main = As<SfmatMainRecord>(&record)) {
    main->name = DuplicateUpper(parameters.name);
    if (parameters.category != nullptr) main->category = DuplicateUpper(parameters.category);
  }
  return record;
}

}  // namespace

void CreateSfmatMaterial(OmSegment& segment, const TVX_Material& parameters) {
  ug_phys_material& material = NewMaterial(segment, kMaterialClasses, parameters);
  // The material's own name is put in upper case before NX 7 only, while the name in the main
  // record is so in each version.
  if (segment.version < kNx7) UpperCaseAscii(material.name);

  for (const RecordRow& row : kRecords) {
    // An isotropic material matches three rows in NX 1 and four in NX 3 and NX 5. A fluid before
    // NX 5 matches none and is left without records.
    if (row.materialKind == parameters.kind && row.versions.Contains(segment.version)) {
      material.*row.place = &NewRecord(segment, row, parameters);
    }
  }
  for (const SfmatClass& row : kPropertyClasses) Declare(segment, row);
}

TVX_ERROR SetSfmatProperty(OmSegment& segment, const ug_phys_material& material,
                           const TVX_Material_Prop& property) {
  // No two records of a material share a name.
  for (ug_entity* entity : {material.sfmatRecord, material.formabilityRecord,
                            material.strengthRecord, material.fatigueRecord}) {
    auto* record = As<SfmatRecord>(entity);
    // The slot gets the index that the next reference will have, and AddValueExpression then adds
    // that reference. Nothing in between may add another one, or the slot would lead to the wrong
    // expression. Filling the slot first also means that a refused name leaves no unused
    // expression behind.
    if (record == nullptr || !record->SetValueByName(property, NextExtReferenceIndex(segment))) {
      continue;
    }
    // A table keeps its numbers in the slot itself and needs no expression.
    if (property.kind == TVX_PROPERTY_REAL) {
      AddValueExpression(segment, material, ResolveRealValue(segment, material, property));
    }
    return TVX_NO_ERROR;
  }
  // An unknown name, an integer and a malformed table all end here with the same error.
  return TVX_INVALID_PROPERTY;
}

}  // namespace Tessra
