// Converting a value to the base unit that its measure has in the part's unit system.

#pragma once

#include <optional>

namespace Tessra {

class OmSegment;

struct Quantity {
  double value;
  int measure;
  int unit;
};

// A value in an unknown unit is taken to be in the base unit. One of an unknown measure, and any
// value before NX 3, comes back as it is.
Quantity ConvertToPartUnits(const OmSegment& segment, const Quantity& given);

// What holds instead in a property table of NX 7 or NX 8, for the measures where that differs.
std::optional<Quantity> ConvertToPartUnits27To31(const OmSegment& segment, const Quantity& given);

}  // namespace Tessra
