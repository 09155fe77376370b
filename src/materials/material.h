// Physical materials. The format has two models for their properties:
//
//   SFMAT records    fixed slots; up to NX 5, and in NX 7 for orthotropic and anisotropic materials
//   property table   a list of named values; everything later
//
// Both hang off the same object, which also lists the bodies that are made of the material.

#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "om/class_declaration.h"
#include "om/entity.h"
#include "tvx/basics.h"
#include "tvx/materials.h"

namespace Tessra {

class ug_proptable_proptable;

inline constexpr std::string_view kMaterialClass = "UGS::PHYS_material";

class ug_phys_material final : public ug_entity {
 public:
  ug_phys_material() { objectType = ObjectType::kMaterial; }

  void Write(ug_part& part, OmSegment& segment, int ordinal) override;

  std::string name;
  int materialKind = TVX_ISOTROPIC;
  EntityList assignedBodies;

  // The expression segment in the main segment's table of files, and the other way round.
  uint32_t expressionLinkIndex = kNoObject;
  uint32_t returnLinkIndex = kNoObject;

  // The SFMAT model.
  ug_entity* sfmatRecord = nullptr;
  ug_entity* formabilityRecord = nullptr;
  ug_entity* strengthRecord = nullptr;
  ug_entity* fatigueRecord = nullptr;

  // The property-table model.
  ug_proptable_proptable* propTable = nullptr;
  ug_entity* nxMaterial = nullptr;  // in NX 7

  // In NX 1980, a value given under an alias, which enters the table when the part is saved.
  struct AliasedProperty {
    std::string name;         // the alias's replacement
    TVX_Material_Prop value;  // without its name
    bool onlyCopy;            // the table does not have it under the alias
  };
  std::vector<AliasedProperty> aliasedProperties;
};

// What the builders of both models begin with: a material with the part's last tag, which the
// caller has reserved, and the given name and kind. The first of a part also declares
// `materialClass`, links the main and the expression segment and makes the unit library.
ug_phys_material& NewMaterial(OmSegment& segment, std::span<const ClassDeclaration> materialClass,
                              const TVX_Material& parameters);

// Takes each body from the material that it had. Tags of anything else are passed over.
TVX_ERROR AssignMaterial(OmSegment& segment, uint32_t materialTag,
                         std::span<const unsigned int> bodyTags);

}  // namespace Tessra
