/*
 * Gives a material a property and makes the records that hold its value. AddMaterialProperty finds
 * the material by tag, sends one without a property table to SetSfmatProperty, and settles the
 * name under which the others store the property. AddPropTableProperty then checks the catalogue,
 * adds the entry and fills it by kind: scalar, scalar field or integer. In NX 1980 a renamed value
 * may wait in the material's aliasedProperties instead of entering the table now.
 */
#include "materials/add_property.h"

#include <algorithm>

#include "materials/property_table.h"
#include "materials/real_value.h"
#include "materials/sfmat/builder.h"
#include "materials/value_classes.h"
#include "part/part.h"

namespace Tessra {
namespace {

using namespace ValueClass;

constexpr std::string_view kScalarBase = "UGS::Part::PropTable::ScalarValue";
constexpr std::string_view kDefinition = "UGS::Part::PropTable::ValueDefinition";
constexpr std::string_view kGeneralBridge = "UGS::Part::Field::GeneralBridge";
constexpr std::string_view kIField = "UGS::Part::Field::IField";
constexpr std::string_view kVersioned = "UGS::OM::VersionedObject";

// The classes of each form of value are declared with the first such value.
// clang-format off
constexpr ClassDeclaration kScalarClasses[] = {
  {Only(kNx7), kNx7Scalar,                   kNx7Module, 17, 20000, kNx7Text},
  {Only(kNx7), kNx7Expression,               kNx7Module, 17, 27000, kNx7Text},
  {Only(kNx7), "UGS::SFEM_value_definition", kNx7Module, 17, 26000, kNx7Value},

  {From(kNx8), kScalarBase, kOwnModule, 1, 20000, kText,       kValue,               {0xFBC6E38A, 0x48A0C5B4}},
  {From(kNx8), kScalar,     kOwnModule, 1, 1000,  kScalarBase, kScalarBase,          {0xAD079926, 0x02CC5D05}},
  {From(kNx8), kExpression, kOwnModule, 1, 27000, kScalar,     kDefinition,          {0xFF4F621B, 0x90E70B28}},
  {From(kNx8), kDefinition, kOwnModule, 1, 26000, kValue,      "UGS::OM::SubObject", {0x8A5CBC39, 0x02CC5D05}},
};

// From NX 12 the class comes with the first material.
constexpr ClassDeclaration kIntegerClass[] = {
  {Only(kNx7),           kNx7Integer, kNx7Module, 17, 19000, kNx7Text},
  {Between(kNx8, kNx10), kInteger,    kOwnModule, 2,  19000, kText, kValue},
};

// From NX 1980 each row after the first has the class of the row before it as its anchor, so
// keeping this order puts an anchor ahead of the class that needs it.
constexpr ClassDeclaration kFieldClasses[] = {
  {UpTo(kNx12),          kGeneralBridge, kOwnModule, 4, 1000, kValue,         kIField,        {0x15E7086E, 0x18658503}},
  {UpTo(kNx12),          kIField,        kOwnModule, 1, 1000, kGeneralBridge, kVersioned,     {0x4228856D, 0x02CC5D05}},
  {Only(kNx7),           kNx7Field,      kOwnModule, 1, 1000, "UGS::Part::PropTable::Property"},
  {Only(kNx7),           kBridge,        kOwnModule, 4, 1000, kNx7Field},
  {Between(kNx8, kNx12), kField,         kOwnModule, 2, 1000, "UGS::NAMREC",  kValue,         {0xF64C74AA, 0x91FE331A}},
  {Between(kNx8, kNx12), kBridge,        kOwnModule, 4, 1000, kField,         kGeneralBridge, {0xA85E495B, 0xFCE1BD0C}},

  {From(kNx1980), kField,         kOwnModule, 2, 1000, kText,          kValue,         {0xF64C74AA, 0x91FE331A}},
  {From(kNx1980), kBridge,        kOwnModule, 4, 1000, kField,         kGeneralBridge, {0x34378CBD, 0xFCE1BD0C}},
  {From(kNx1980), kGeneralBridge, kOwnModule, 6, 1000, kBridge,        kIField,        {0x018196F3, 0x9F0739EB}},
  {From(kNx1980), kIField,        kOwnModule, 1, 1000, kGeneralBridge, kVersioned,     {0x4228856D, 0x02CC5D05}},
};
// clang-format on

void SetScalar(OmSegment& segment, const ug_phys_material& material,
               ug_proptable_property& property, const TVX_Material_Prop& given) {
  const RealValue real = ResolveRealValue(segment, material, given);
  segment.Declare(kScalarClasses);
  property.unit = real.unit;
  // From NX 10 there is no base unit to fall back on, so the number stays as it is.
  property.value = segment.version < kNx10 ? real.value : given.value;
  // In NX 7 alone the number also goes into an expression, which the property refers to by index.
  if (segment.version == kNx7) property.extRefIndex = AddValueExpression(segment, material, real);
}

const ug_FieldScalarBridge& CreateScalarFieldValue(OmSegment& segment,
                                                   const ug_phys_material& material,
                                                   const TVX_Material_Prop& given) {
  // Must come first: the class record is looked up and used below without a null test.
  segment.Declare(kFieldClasses);
  auto& bridge =
      segment.FindClassRecord(kBridge)->CreateInstance<ug_FieldScalarBridge>(Tagging::kUntagged);
  // The number goes into an expression, and the bridge gets its index. The property keeps a
  // pointer to the bridge, which therefore has to stay at its address.
  bridge.extRefIndex =
      AddValueExpression(segment, material, ResolveRealValue(segment, material, given));
  return bridge;
}

// Whether the material has a value for the name, in its table or waiting to enter it.
bool HasValue(const ug_phys_material& material, std::string_view name) {
  // Entries without onlyCopy do not count, because their value already stands in the table under
  // its own name. If A was added with replacement B and kept its own name, a later B is still
  // accepted; if A waits only as B, a later B is refused as repeated.
  return material.propTable->HasProperty(name) ||
         std::ranges::any_of(material.aliasedProperties, [&](const auto& waiting) {
           return waiting.onlyCopy && waiting.name == name;
         });
}

// NX 1980 gets a value under its replacement name when the part is saved.
TVX_ERROR AddNx1980Property(OmSegment& segment, ug_phys_material& material,
                            const TVX_Material_Prop& property,
                            const std::optional<PropertyAlias>& alias) {
  const bool onlyLater = alias && !alias->keepsOwnName;
  if (HasValue(material, onlyLater ? alias->replacement.c_str() : property.name)) {
    return TVX_PROPERTY_REPEATED;
  }
  // An error returns before the replacement is queued, so a refused property leaves nothing
  // waiting.
  if (!onlyLater) {
    if (const TVX_ERROR error = AddPropTableProperty(segment, material, property)) return error;
  } else if (!CheckCatalogueKind(segment.version, material.materialKind, alias->replacement,
                                 property.kind)) {
    // The value enters the table later, but its kind is checked now under the replacement name, so
    // that the caller hears of a refusal.
    return TVX_INVALID_PROPERTY;
  }
  if (alias) {
    // The name is cleared so that no pointer to the caller's text is kept; the replacement beside
    // it is the name that counts.
    material.aliasedProperties.push_back(
        {alias->replacement, Renamed(property, nullptr), onlyLater});
  }
  return TVX_NO_ERROR;
}

}  // namespace

TVX_ERROR AddMaterialProperty(OmSegment& segment, uint32_t materialTag,
                              const TVX_Material_Prop& property) {
  auto* material = segment.part.FindEntityByTag<ug_phys_material>(materialTag);
  if (material == nullptr) return TVX_INVALID_OBJECT;
  if (material->propTable == nullptr) return SetSfmatProperty(segment, *material, property);

  // `alias` must live until the return, because Renamed stores a bare pointer into its replacement
  // text.
  const auto alias = FindPropertyAlias(segment.version, material->materialKind, property.name);
  // Just NX 1980 queues replacements for later; other versions with a property table store the
  // value at once under the replacement name.
  if (segment.version == kNx1980) return AddNx1980Property(segment, *material, property, alias);
  return AddPropTableProperty(segment, *material,
                              alias ? Renamed(property, alias->replacement.c_str()) : property);
}

TVX_ERROR AddPropTableProperty(OmSegment& segment, ug_phys_material& material,
                               const TVX_Material_Prop& property, bool valueGiven) {
  ug_proptable_proptable& table = *material.propTable;
  // Before NX 1980 a repeated name is not refused here and goes on to AddProperty.
  if (segment.version >= kNx1980 && table.HasProperty(property.name)) return TVX_PROPERTY_REPEATED;
  // Done before the table is touched, so a refused name or kind leaves the material as it was.
  const auto valueKind =
      CheckCatalogueKind(segment.version, material.materialKind, property.name, property.kind);
  if (!valueKind) return TVX_INVALID_PROPERTY;

  ug_proptable_property& added = table.AddProperty(segment, property.name, *valueKind);
  added.valueGiven = valueGiven;
  if (valueKind == MaterialValueKind::kScalar) {
    SetScalar(segment, material, added, property);
  } else if (valueKind == MaterialValueKind::kScalarField) {
    added.bridge = &CreateScalarFieldValue(segment, material, property);
  } else {
    added.integer = property.intValue;
    segment.Declare(kIntegerClass);
  }

  // The first property stands even when the second is refused.
  if (material.materialKind == TVX_ANISOTROPIC) {
    if (const char* mirrored = FindMirroredName(property.name)) {
      // The call recurses until FindMirroredName gives null, so two names must not mirror each
      // other: before NX 1980 no check for repeats would end it. `added` is not used from here on,
      // as the nested call adds to the same table.
      AddPropTableProperty(segment, material, Renamed(property, mirrored));
    }
  }
  return TVX_NO_ERROR;
}

}  // namespace Tessra
