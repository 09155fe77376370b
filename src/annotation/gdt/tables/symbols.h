// The masters of the GD&T symbols, and their table.

#pragma once

#include "om/entity.h"

namespace Tessra {

// Knows its name and code by its position in its class.
class ug_SymbolMaster final : public ug_entity {
 public:
  void Write(ug_part& part, OmSegment& segment, int ordinal) override;
};

class ug_SymbolTable final : public ug_entity {
 public:
  void Write(ug_part& part, OmSegment& segment, int ordinal) override;
};

// A step of InitGdtTables.
void CreateSymbolTable(OmSegment& segment);

// The master with this name, such as "Flatness"; null when the segment has none.
const ug_entity* FindSymbolMaster(const OmSegment& segment, std::string_view name);

}  // namespace Tessra
