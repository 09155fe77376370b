// Datum labels and their table.

#pragma once

#include <string>

#include "om/hash_sets.h"

namespace Tessra {

// `inHashSet` is clear when an older label has the same text.
class ug_AnnotLabel final : public OptionalSetMember {
 public:
  void Write(ug_part& part, OmSegment& segment, int ordinal) override;

  std::string text;  // in upper case
};

class ug_LabelTable final : public ug_entity {
 public:
  void Write(ug_part& part, OmSegment& segment, int ordinal) override;

  std::string nextLabel = "A";  // the one that NX proposes for a new datum
  const ug_entity* labelSet = nullptr;
};

// A step of InitGdtTables.
void CreateLabelTable(OmSegment& segment);

// Null before InitGdtTables.
ug_LabelTable* FindLabelTable(const OmSegment& segment);

}  // namespace Tessra
