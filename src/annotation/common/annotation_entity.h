// What drafting notes and labels and PMI annotations have in common.

#pragma once

#include "om/entity.h"

namespace Tessra {

// The blank status of an annotation or a dimension that is shown.
inline constexpr uint8_t kAnnotationShown = 32;

class AnnotationEntity : public ug_entity {
 public:
  void MarkColorExplicit() override { explicitColor = true; }

  // The caller has coloured the object: its record keeps that colour in place of its text's.
  bool explicitColor = false;

 protected:
  AnnotationEntity(int kind, uint16_t annotationSubtype) {
    objectType = typeCode = ObjectType::kAnnotation;
    kindCode = kind;
    subtype = annotationSubtype;
    blankStatus = kAnnotationShown;
  }
};

}  // namespace Tessra
