// The record that holds the palette and the background colour, from NX 3.

#pragma once

#include "om/entity.h"

namespace Tessra {

class RecordWriter;

class ug_ColorTable final : public ug_entity {
 public:
  ug_ColorTable() { objectType = ObjectType::kColorTable; }

  void Write(ug_part& part, OmSegment& segment, int ordinal) override;

  void SetDefaultBackground(int version);

  Vec3 background{};
};

// Null before NX 5, where the background is always black.
ug_ColorTable* FindColorTableWithBackground(ug_part& part);

// NX 1 keeps its palette in an RM_entity: the 217 sub-records, without area header or count.
void WriteColorDefinitions(RecordWriter& out);

}  // namespace Tessra
