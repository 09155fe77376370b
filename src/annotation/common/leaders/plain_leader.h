// The leaders of PMI annotations and of GD&T frames, from NX 8.
//
// A leader is a chain of elements: one for each vertex, from the annotation outwards, and then the
// terminator. In NX 8 the leader's record holds the chain; from NX 10 a component does.

#pragma once

#include <string_view>
#include <vector>

#include "om/entity.h"
#include "tvx/pmi.h"

namespace Tessra {

inline constexpr double kDegreesPerRadian = 57.29577951308232;

struct LeaderStyle {
  int mode = TVX_LEADER_PLAIN;
  int type = TVX_FILLED_ARROW;  // of its terminator

  int stubDirection = TVX_STUB_LEFT;  // any other counts as the opposite side
  double stubLength = 0;
  double stubGap = 0;
  double stubAngle = 0;  // in radians
  int stubOption = 1;
  double secondLength = 0;  // of an all-around leader

  double arrowheadAngle = 0;  // in radians
  double arrowheadLength = 0;
  double dotDiameter = 0;

  LineAttributes firstLine{};
  LineAttributes secondLine{};  // the leader object's own
};

// The arrowhead's angle as the record keeps it, in degrees.
inline double ArrowheadDegrees(const LeaderStyle& style) {
  return style.arrowheadAngle * kDegreesPerRadian;
}

// Whether a leader of this style, where its terminator is an arrowhead, keeps a finite angle. The
// stub's angle, which is kept in degrees too, is the text's, which the text's own record keeps as
// a 32-bit float: that limit leaves its degrees finite.
bool HasFiniteArrowheadDegrees(const LeaderStyle& style, int version);

struct LeaderElement {
  std::string_view className;
  const ug_entity* start;  // associativities; the first element has no start
  const ug_entity* end;
  uint32_t index;
};
using LeaderChain = std::vector<LeaderElement>;

class ug_LeaderPlain final : public ug_entity {
 public:
  ug_LeaderPlain() { objectType = ObjectType::kLeader; }

  void Write(ug_part& part, OmSegment& segment, int ordinal) override;

  LeaderStyle style;
  const ug_entity* matrix = nullptr;
  const ug_entity* origin = nullptr;

  LeaderChain chain;  // NX 8

  // From NX 10.
  const ug_entity* attachment = nullptr;  // a GD&T leader has none
  const ug_entity* component = nullptr;
  const ug_entity* extensionData = nullptr;
  const ug_entity* datumComponent = nullptr;
};

class ug_LeaderPlainComponent final : public ug_entity {
 public:
  void Write(ug_part& part, OmSegment& segment, int ordinal) override;

  const ug_LeaderPlain* leader = nullptr;
  int type = TVX_FILLED_ARROW;  // the leader's, except in a datum component
  bool hasStub = true;
  LeaderChain chain;
};

class ug_LeaderExtensionData final : public ug_entity {
 public:
  void Write(ug_part& part, OmSegment& segment, int ordinal) override;
};

}  // namespace Tessra
