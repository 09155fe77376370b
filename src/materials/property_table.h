// The property-table model of a material: the table, and the builder of such materials.

#pragma once

#include <string_view>
#include <vector>

#include "materials/material.h"
#include "materials/property.h"

namespace Tessra {

class ug_proptable_proptable final : public ug_entity {
 public:
  void Write(ug_part& part, OmSegment& segment, int ordinal) override;

  // Appends a new property, even if the table has one of that name.
  ug_proptable_property& AddProperty(OmSegment& segment, std::string_view name,
                                     MaterialValueKind valueKind);
  bool HasProperty(std::string_view name) const;

  int materialKind = TVX_ISOTROPIC;

 private:
  std::vector<ug_proptable_property*> properties_;
};

// In NX 7 this stands between a material and its table.
class ug_phymat_nxmaterial final : public ug_entity {
 public:
  void Write(ug_part& part, OmSegment& segment, int ordinal) override;

  int materialKind = TVX_ISOTROPIC;
  const ug_proptable_proptable* propTable = nullptr;
};

// From NX 7, for one of kMaterialKinds. The material gets the part's last tag.
void CreatePropTableMaterial(OmSegment& segment, const TVX_Material& parameters);

}  // namespace Tessra
