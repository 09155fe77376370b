// The sub-record in which a frame or a tolerance keeps one number.

#pragma once

#include "om/entity.h"

namespace Tessra {

class RecordWriter;

// Whether the scalars are driven by expressions of the same values.
enum class Expressions { kWithout, kWith };

// A number is a scalar and the text that shows it. The cache has two: a fixed 0.05, and the value.
class ToleranceCache {
 public:
  ToleranceCache() = default;
  ToleranceCache(OmSegment& segment, double value, Expressions expressions);

  // The class and the four links.
  RecordWriter& Write(RecordWriter& out) const;

 private:
  struct Number {
    const ug_entity* scalar = nullptr;
    const ug_entity* text = nullptr;
  };
  static Number CreateNumber(OmSegment& segment, double value, Expressions expressions);

  Number fixed_;
  Number value_;
};

}  // namespace Tessra
