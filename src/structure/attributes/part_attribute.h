// The record that stands for the part itself: its attributes, its file name and, in an assembly,
// room for a bounding box and mass properties, which are never computed.

#pragma once

#include "om/entity.h"

namespace Tessra {

class ug_EsPartAttrib final : public ug_entity {
 public:
  ug_EsPartAttrib() { objectType = ObjectType::kPartAttribute; }

  void Write(ug_part& part, OmSegment& segment, int ordinal) override;
};

// From NX 12; always empty.
class ug_AttrDAttributeDescriptionDepositary final : public ug_entity {
 public:
  void Write(ug_part& part, OmSegment& segment, int ordinal) override;
};

// The object that holds the part's own attributes.
ug_entity& GetPartAttributeHolder(const ug_part& part);

}  // namespace Tessra
