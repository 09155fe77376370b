// The defaults of drafting and annotation.

#pragma once

#include "om/entity.h"

namespace Tessra {

class ug_AnnotRoot final : public ug_entity {
 public:
  void Write(ug_part& part, OmSegment& segment, int ordinal) override;
};

class ug_AnnotDimensionPreferences final : public ug_entity {
 public:
  void Write(ug_part& part, OmSegment& segment, int ordinal) override;
};

class ug_AnnotJogPreferences final : public ug_entity {
 public:
  void Write(ug_part& part, OmSegment& segment, int ordinal) override;
};

}  // namespace Tessra
