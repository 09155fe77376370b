// An assembly's four component sets and, in V15 and NX 1, its parts list. They stand in the main
// segment, and their members are external references to the occurrences. V15 writes all five as
// ug_RmEntity.

#pragma once

#include <string_view>

#include "om/entity.h"

namespace Tessra {

class RecordWriter;

class ug_Cset final : public ug_entity {
 public:
  static constexpr int kType = 204;

  ug_Cset() { objectType = kType; }
  void Write(ug_part& part, OmSegment& segment, int ordinal) override;

  std::string_view name;
  const ug_entity* firstMember = nullptr;
  EntityList members;
};

class ug_Plist final : public ug_entity {
 public:
  void Write(ug_part& part, OmSegment& segment, int ordinal) override;

  EntityList members;
};

// The records of V15 after their opening. `place` counts the four sets from 0.
void WriteV15PartsList(RecordWriter& out);
void WriteV15ComponentSet(RecordWriter& out, int place);

// Once, for the part's first component.
void AddComponentSets(OmSegment& main);

// From NX 10 an occurrence joins the sets when it is made.
void AddOccurrenceToComponentSets(OmSegment& main, const ug_entity& occurrence, bool isRoot);
// Before that, all of them join when the part is saved.
void FillOldComponentSets(OmSegment& main);

}  // namespace Tessra
