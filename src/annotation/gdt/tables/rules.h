// The rule table: which characteristics may control which type of feature. A feature type or a
// characteristic knows its row by its position in its class.

#pragma once

#include "om/entity.h"

namespace Tessra {

class ug_GdtRulesTable final : public ug_entity {
 public:
  void Write(ug_part& part, OmSegment& segment, int ordinal) override;

  const ug_entity* featureTypeSet = nullptr;
};

class ug_GdtRulesFeatType final : public ug_entity {
 public:
  void Write(ug_part& part, OmSegment& segment, int ordinal) override;

  const ug_entity* characteristicSet = nullptr;
};

class ug_GdtRulesChar final : public ug_entity {
 public:
  void Write(ug_part& part, OmSegment& segment, int ordinal) override;
};

// Steps of InitGdtTables.
void CreateGdtRulesTable(OmSegment& segment);
void CreateGdtRulesFeatureType(OmSegment& segment);
void CreateGdtRulesCharacteristic(OmSegment& segment);

}  // namespace Tessra
