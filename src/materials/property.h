// One named value of a property table. The value is written inside the property's record; only a
// scalar field has a second object, the bridge to its expression.

#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "materials/catalogue.h"
#include "om/entity.h"

namespace Tessra {

// Stands for a real value that nobody gave.
inline constexpr double kValueNotGiven = -777777.0;

class ug_FieldScalarBridge final : public ug_entity {
 public:
  void Write(ug_part& part, OmSegment& segment, int ordinal) override;

  uint32_t extRefIndex = 0;  // of the reference to the expression
};

class ug_proptable_property final : public ug_entity {
 public:
  void Write(ug_part& part, OmSegment& segment, int ordinal) override;

  std::string name;
  MaterialValueKind valueKind = MaterialValueKind::kScalar;
  bool valueGiven = true;

  // A scalar: its unit and its value, which NX 7 keeps in an expression.
  const ug_entity* unit = nullptr;
  double value = 0;
  uint32_t extRefIndex = 0;

  // The other kinds.
  const ug_FieldScalarBridge* bridge = nullptr;
  int32_t integer = 0;
  std::optional<std::string> text;
};

}  // namespace Tessra
