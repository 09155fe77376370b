// What drafting notes and labels share: a block of text at an origin, in a plane and a view.

#pragma once

#include "annotation/common/annotation_entity.h"
#include "tvx/annotation.h"

namespace Tessra {

class RecordWriter;
class ug_Matrix;
struct OneLinkArea;

// Where the box around a note or a label begins: for a note at the bottom left of its text, for a
// label at the tip of its first arrow.
struct BoxStart {
  double left;
  double bottom;
};
BoxStart NoteBoxStart(const TVX_ANNOTATION_TextParms& text);
BoxStart LabelBoxStart(const TVX_ANNOTATION_ArrowParms& firstArrow);

// Whether the numbers that the record of a note or label keeps as 32-bit floats, its origin before
// NX 8 and the box around its text, lie within their range; and the width of its text is finite.
bool FitsDraftingRecord(int version, const TVX_ANNOTATION_TextParms& text, const Vec3& origin,
                        BoxStart start);

class DraftingAnnotation : public AnnotationEntity {
 public:
  // Puts the new object into the work view and makes its text and its origin point. The parameters
  // have passed CheckTextParms.
  void Place(OmSegment& segment, const TVX_ANNOTATION_TextParms& text, const Vec3& origin,
             ug_Matrix& matrix);
  NameSpot GetNameSpot(int /*version*/) const override {
    return {origin_, NamePlacement::kAtOrigin};
  }

 protected:
  using AnnotationEntity::AnnotationEntity;

  // Where the records of notes and labels differ after their areas.
  struct Fields {
    int recordSubtype;
    uint16_t schemaNumber;  // from NX 12
    float ratio;            // from NX 10
    BoxStart start;
  };

  // Also settles the colour.
  void WriteOpening(RecordWriter& out);
  OneLinkArea ViewLink(const OmSegment& segment) const;
  void WriteText(RecordWriter& out) const;
  void WriteFields(RecordWriter& out, const Fields& fields) const;

  // The records widen the colour index with its sign.
  int32_t SignedColor() const { return static_cast<int16_t>(color); }

  TVX_ANNOTATION_TextParms text_{};  // without its lines
  Vec3 origin_{};
  const ug_entity* matrix_ = nullptr;

 private:
  void WriteLinks(RecordWriter& out, float ratio) const;

  double textWidth_ = 0;
  int viewIndex_ = 0;
  const ug_entity* textObject_ = nullptr;
  const ug_entity* originPoint_ = nullptr;
};

}  // namespace Tessra
