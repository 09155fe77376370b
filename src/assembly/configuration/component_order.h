// From NX 10: the three orders in which NX can list an assembly's components, their manager, and
// from NX 1980 the positioner. They are the same in every assembly.

#pragma once

#include <string_view>

#include "om/entity.h"

namespace Tessra {

inline constexpr std::string_view kOrderChecksumInfo = "I/Chronological/";

class ug_AssyCoreOrderManager final : public ug_entity {
 public:
  void Write(ug_part& part, OmSegment& segment, int ordinal) override;
};

class ComponentOrder : public ug_entity {
 public:
  explicit ComponentOrder(std::string_view name) : name_(name) {}
  void Write(ug_part& part, OmSegment& segment, int ordinal) override;

 private:
  std::string_view name_;
};

class ug_AssyCoreChronologicalComponentOrder final : public ComponentOrder {
 public:
  ug_AssyCoreChronologicalComponentOrder() : ComponentOrder("Chronological") {}
};

class ug_AssyCoreAlphanumericComponentOrder final : public ComponentOrder {
 public:
  ug_AssyCoreAlphanumericComponentOrder() : ComponentOrder("Alphanumeric") {}
};

class ug_AssyCoreAlphabeticComponentOrder final : public ComponentOrder {
 public:
  ug_AssyCoreAlphabeticComponentOrder() : ComponentOrder("Alphabetic") {}
};

class ug_ComposRealPositioner final : public ug_entity {
 public:
  void Write(ug_part& part, OmSegment& segment, int ordinal) override;
};

}  // namespace Tessra
