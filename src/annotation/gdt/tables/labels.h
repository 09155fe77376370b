// Datum labels and their table.

#pragma once

#include <optional>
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

// Before NX 10 every call makes a label. A text with lower-case letters never finds one.
ug_AnnotLabel& FindOrCreateAnnotLabel(OmSegment& segment, std::string_view text);

// Checks the label of a new datum and returns the next free one after it; none when the label is
// null, empty, too long or in use, or has one of the letters I, O and Q. Creates nothing.
std::optional<std::string> CreateDatumLabel(OmSegment& segment, const char* label);

// A step of InitGdtTables.
void CreateLabelTable(OmSegment& segment);

// Null before InitGdtTables.
ug_LabelTable* FindLabelTable(const OmSegment& segment);

}  // namespace Tessra
