// The fixed settings for the symbols and the texts of a tolerance instance or a frame, which
// reaches each of them through a reference.

#pragma once

#include "om/entity.h"

namespace Tessra {

class ug_AnnotSymbolData final : public ug_entity {
 public:
  void Write(ug_part& part, OmSegment& segment, int ordinal) override;
};

class ug_AnnotTextData final : public ug_entity {
 public:
  void Write(ug_part& part, OmSegment& segment, int ordinal) override;
};

class LetteringDataRef : public ug_entity {
 public:
  void Write(ug_part& part, OmSegment& segment, int ordinal) override;

  const ug_entity* data = nullptr;
};

class ug_AnnotSymbolDataRef final : public LetteringDataRef {};
class ug_AnnotTextDataRef final : public LetteringDataRef {};

// Each makes new data and a reference to it.
LetteringDataRef& CreateSymbolDataReference(OmSegment& segment);
LetteringDataRef& CreateTextDataReference(OmSegment& segment);

}  // namespace Tessra
