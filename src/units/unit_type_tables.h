// The definitions of the units, which the unit records of NX 3 and NX 5 spell out.

#pragma once

#include <string_view>

namespace Tessra {

struct UnitDefinition {
  struct ToBaseUnit {
    double factor;
    double offset = 0;
  };

  int measure;
  int unit;
  ToBaseUnit metric;
  ToBaseUnit english;
  std::string_view pluralName;
  std::string_view singularName;
  std::string_view abbreviation;
};

// Null for a unit that NX 5 lacks.
const UnitDefinition* FindUnitDefinition(int measure, int unit);

}  // namespace Tessra
