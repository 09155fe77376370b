// Drafting notes: a block of text in a view.

#pragma once

#include "annotation/drafting/drafting_annotation.h"

namespace Tessra {

class ug_Annotation final : public DraftingAnnotation {
 public:
  static constexpr uint16_t kSubtype = 251;

  explicit ug_Annotation(uint32_t kind) : DraftingAnnotation(static_cast<int>(kind), kSubtype) {}

  void Write(ug_part& part, OmSegment& segment, int ordinal) override;
};

// From NX 1. The parameters have passed CheckTextParms.
ug_Annotation& CreateDraftingNote(OmSegment& segment, const TVX_ANNOTATION_TextParms& text,
                                  const Vec3& origin, ug_Matrix& matrix);

}  // namespace Tessra
