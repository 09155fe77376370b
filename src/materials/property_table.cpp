/*
 * Builds materials that keep their properties in a table of named values, and writes that table.
 * CreatePropTableMaterial makes the material, then the table and, in NX 7, an object between them;
 * it links these by pointer and adds the starting properties. AddProperty appends an empty
 * property that its caller then fills through the returned reference. The class tables choose the
 * declarations by version, and the objects' Write methods later follow the same pointers.
 */
#include "materials/property_table.h"

#include <algorithm>

#include "materials/value_classes.h"
#include "om/record_writer.h"

namespace Tessra {
namespace {

using namespace ValueClass;

constexpr std::string_view kTagged = "UGS::OM::TaggedObject";
constexpr std::string_view kNxMaterial = "UGS::Part::PhysMat::NXMaterial";
// The table's class has one name in NX 7, another in NX 8 and NX 10, and a third from NX 12. The
// property's class changes its name at the same versions, so the two groups must be kept in step.
constexpr std::string_view kNx7Table = "UGS::Part::PropTable::PropTable";
constexpr std::string_view kNx8Table = "UGS::Part::PhysMat::PropTable";
constexpr std::string_view kNx12Table = "UGS::Part::PropTableEntity::PropTable";
constexpr std::string_view kNx7Property = "UGS::Part::PropTable::Property";
constexpr std::string_view kNx8Property = "UGS::Part::PhysMat::Property";
constexpr std::string_view kNx12Property = "UGS::Part::PropTableEntity::Property";

// clang-format off
constexpr ClassDeclaration kMaterialClasses[] = {
  {UpTo(kNx10),   kMaterialClass, kOwnModule, {{kNx7, 6}, {kNx8, 7}, {kNx10, 8}}, 100, "UGS::LIGHT_source", "UGS::RM_entity"},
  {Only(kNx12),   kMaterialClass, kOwnModule, 9,  100, "UGS::LIGHT_source", "UGS::RM_entity", {0xFFF0D824, 0xF57B4270}},
  {From(kNx1980), kMaterialClass, kOwnModule, 10, 100, "UGS::LIGHT_source", "UGS::RM_entity", {0x13435A84, 0xF57B4270}},
};

// There is no row for other versions, and CreatePropTableMaterial relies on getting null from
// Declare there.
constexpr ClassDeclaration kNxMaterialClass[] = {
  {Only(kNx7), kNxMaterial, kOwnModule, 2, 1000, kMaterialClass},
};

// The NX 7 row refers to kNxMaterial, which is declared in NX 7 alone; the later rows refer to the
// material's class instead. The version ranges do not overlap.
constexpr ClassDeclaration kTableClass[] = {
  {Only(kNx7),  kNx7Table,  kOwnModule, 3, 1000, kNxMaterial},
  {Only(kNx8),  kNx8Table,  kOwnModule, 3, 1000, kMaterialClass},
  {Only(kNx10), kNx8Table,  kOwnModule, 3, 1000, kMaterialClass, kTagged},
  {From(kNx12), kNx12Table, kOwnModule, 3, 1000, kMaterialClass, kTagged, {0xA31DF96B, 0x1B5F5790}},
};

// With the classes of the values that a new table holds.
constexpr ClassDeclaration kPropertyClasses[] = {
  {Only(kNx7), kNx7Property, kOwnModule, 1,  1000,  kNx7Table},
  {Only(kNx7), kNx7Text,     kNx7Module, 17, 18000, kNx7Property},
  {Only(kNx7), kNx7Value,    kNx7Module, 17, 16000, "UGS::RM_complex_record"},

  {Only(kNx8), kNx8Property, kOwnModule, 1,  1000,  kNx8Table},
  {Only(kNx8), kText,        kOwnModule, 3,  18000, kNx8Property},
  {Only(kNx8), kValue,       kOwnModule, 21, 16000, "UGS::RM_complex_record"},

  {Only(kNx10), kNx8Property, kOwnModule, 2,  1000,  kNx8Table,                kTagged},
  {Only(kNx10), kText,        kOwnModule, 3,  18000, kNx8Property,             kValue},
  {Only(kNx10), kValue,       kOwnModule, 21, 16000, "UGS::RM_complex_record", "UGS::OM::SubObject"},

  {Only(kNx12),   kNx12Property, kOwnModule, 4,  1000,  kNx12Table,               kTagged,              {0xECB933D8, 0x06740AD5}},
  {From(kNx1980), kNx12Property, kOwnModule, 5,  1000,  kNx12Table,               kTagged,              {0x8E691F4B, 0x92EBC1D0}},
  {From(kNx12),   kInteger,      kOwnModule, 2,  19000, "UGS::NAMREC",            kValue,               {0x23061C21, 0x6BBC5CD6}},
  {From(kNx12),   kText,         kOwnModule, 3,  18000, "UGS::NAMREC",            kValue,               {0x11F65A49, 0x59288A9F}},
  {From(kNx12),   kValue,        kOwnModule, 21, 16000, "UGS::RM_complex_record", "UGS::OM::SubObject", {0x3F2DCFE5, 0x470557A5}},
};
// clang-format on

std::string_view KindName(int materialKind) {
  // A kind other than the three solid ones falls to the default, so an unknown number is written
  // as a fluid and not refused.
  switch (materialKind) {
    case TVX_ISOTROPIC: return "IsotropicMaterial";
    case TVX_ORTHOTROPIC: return "OrthotropicMaterial";
    case TVX_ANISOTROPIC: return "AnisotropicMaterial";
    default: return "FluidMaterial";
  }
}

}  // namespace

void ug_proptable_proptable::Write(ug_part& part, OmSegment& segment, int /*ordinal*/) {
  RecordWriter out(part, segment);
  // The count must match the objects that follow. Properties go out in the order in which
  // AddProperty appended them.
  out.Text3(KindName(materialKind)).ItemCount(properties_.size()).Objects(properties_).U32(0);
}

ug_proptable_property& ug_proptable_proptable::AddProperty(OmSegment& segment,
                                                           std::string_view name,
                                                           MaterialValueKind valueKind) {
  // Declares the classes when the segment lacks them and reuses them for later properties.
  // Properties are untagged, as are the table and the NX 7 object, so making them after the
  // material leaves the material with the part's last tag.
  auto& property = segment.FindOrDeclare(kPropertyClasses)
                       .CreateInstance<ug_proptable_property>(Tagging::kUntagged);
  property.name = name;
  property.valueKind = valueKind;
  // The vector holds pointers, so its growth does not move the property, and the returned
  // reference outlasts later calls.
  properties_.push_back(&property);
  return property;
}

bool ug_proptable_proptable::HasProperty(std::string_view name) const {
  // The comparison is exact, including case, whereas the slots of the SFMAT model ignore case. It
  // is a linear search.
  return std::ranges::find(properties_, name, &ug_proptable_property::name) != properties_.end();
}

void ug_phymat_nxmaterial::Write(ug_part& part, OmSegment& segment, int /*ordinal*/) {
  RecordWriter out(part, segment);
  out.Text4("").Text3("").Object(propTable).U32(materialKind);
}

void CreatePropTableMaterial(OmSegment& segment, const TVX_Material& parameters) {
  // This has to be asked before NewMaterial, which leaves the class declared; afterwards the
  // answer would be the same for each material. Only the segment's first material makes its class
  // a ring head.
  const bool first = segment.FindClassRecord(kMaterialClass) == nullptr;
  ug_phys_material& material = NewMaterial(segment, kMaterialClasses, parameters);
  if (first) segment.FindClassRecord(kMaterialClass)->ringHead = true;

  ug_phymat_nxmaterial* nxMaterial = nullptr;
  // Null except in NX 7, where the object between material and table is needed. It is made before
  // the table.
  if (OmClassRecord* nxMaterials = segment.Declare(kNxMaterialClass)) {
    nxMaterial = &nxMaterials->CreateInstance<ug_phymat_nxmaterial>(Tagging::kUntagged);
  }
  auto& table =
      segment.FindOrDeclare(kTableClass).CreateInstance<ug_proptable_proptable>(Tagging::kUntagged);
  table.materialKind = parameters.kind;
  material.propTable = &table;
  material.nxMaterial = nxMaterial;
  // In NX 7 the table is reached both from the material and from this object, and the kind is
  // stored in both the object and the table.
  if (nxMaterial != nullptr) {
    nxMaterial->materialKind = parameters.kind;
    nxMaterial->propTable = &table;
  }

  // From NX 12 a new table starts with two properties, MaterialType holding the kind and then
  // Category. Before that it starts with Category alone.
  if (segment.version >= kNx12) {
    table.AddProperty(segment, "MaterialType", MaterialValueKind::kInteger).integer =
        parameters.kind;
  }
  auto& category = table.AddProperty(segment, "Category", MaterialValueKind::kText);
  // Without a category the property still exists, with no text. NX 10 then writes "" and a 0 byte,
  // and NX 12 writes the mark for no text.
  if (parameters.category != nullptr) category.text = parameters.category;
}

}  // namespace Tessra
