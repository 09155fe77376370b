// The keywords that NX offers beside a tolerance, and their table.

#pragma once

#include "om/entity.h"

namespace Tessra {

// Knows its name and text by its position in its class.
class ug_Keyword final : public ug_entity {
 public:
  void Write(ug_part& part, OmSegment& segment, int ordinal) override;
};

class ug_KeywordTable final : public ug_entity {
 public:
  void Write(ug_part& part, OmSegment& segment, int ordinal) override;
};

// A step of InitGdtTables.
void CreateKeywordTable(OmSegment& segment);

}  // namespace Tessra
