// From NX 3 an assembly has one arrangement of its components: a manager, a cache of positions,
// and two configurations, the first named and the second its base. Each configuration has a
// position set, the two maps of tag_maps.h, and a record of data for each instance.
//
// None of these has state: all follow from the instances when the part is saved.

#pragma once

#include "om/entity.h"

namespace Tessra {

class ug_ConfgManager final : public ug_entity {
 public:
  void Write(ug_part& part, OmSegment& segment, int ordinal) override;
};

class ug_ConfgPosCache final : public ug_entity {
 public:
  void Write(ug_part& part, OmSegment& segment, int ordinal) override;
};

class ug_ConfgConfiguration final : public ug_entity {
 public:
  void Write(ug_part& part, OmSegment& segment, int ordinal) override;
};

class ug_ConfgInstPosSet final : public ug_entity {
 public:
  void Write(ug_part& part, OmSegment& segment, int ordinal) override;
};

// Which instance a record describes follows from its place. From NX 10 the records come in pairs:
// the base configuration's, then the arrangement's. Before that they form two halves in the same
// order, each with the newest instance first.
class ug_ConfgCompData final : public ug_entity {
 public:
  void Write(ug_part& part, OmSegment& segment, int ordinal) override;
};

class ug_ConfgSuppressState final : public ug_entity {
 public:
  void Write(ug_part& part, OmSegment& segment, int ordinal) override;
};

}  // namespace Tessra
