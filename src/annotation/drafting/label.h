// Drafting labels: a block of text with a leader, which ends in arrowheads.

#pragma once

#include <span>
#include <vector>

#include "annotation/drafting/drafting_annotation.h"

namespace Tessra {

class ug_AnnotationLine;

class ug_AnnotationLabel final : public DraftingAnnotation {
 public:
  static constexpr uint16_t kSubtype = 252;

  ug_AnnotationLabel() : DraftingAnnotation(KindCode::kDraftingLabel, kSubtype) {}

  void Write(ug_part& part, OmSegment& segment, int ordinal) override;

  // Makes the lines of the first leader; the others are only counted.
  void SetLeaders(OmSegment& segment, std::span<const TVX_ANNOTATION_LeaderParms> leaders);

  std::vector<TVX_ANNOTATION_ArrowParms> arrows;  // at least one

 private:
  struct LineStyle;
  LineStyle StyleOf(ug_part& part, const double* rgb, int font, int width) const;

  void WriteAttachments(RecordWriter& out) const;
  void WriteLines(RecordWriter& out, const LineStyle& style) const;
  void WriteSettings(RecordWriter& out) const;

  int leaderCount_ = 0;
  TVX_ANNOTATION_LeaderParms leader_{};  // without its arrays, for which the next two stand
  std::vector<ug_AnnotationLine*> lines_;
  std::vector<TVX_ANNOTATION_Attachment> attachments_;  // at least one
  double stubLength_ = 0;
};

// The length of the stub that a label keeps for its leader, which is not finite where the stub's
// ends lie too far apart.
double LabelStubLength(const TVX_ANNOTATION_LeaderParms& leader);

// From NX 1. There is at least one leader and one arrow; the text and the first leader have passed
// their checks, and that leader has a line.
ug_AnnotationLabel& CreateDraftingLabel(OmSegment& segment, const TVX_ANNOTATION_TextParms& text,
                                        std::span<const TVX_ANNOTATION_LeaderParms> leaders,
                                        std::span<const TVX_ANNOTATION_ArrowParms> arrows,
                                        const Vec3& origin, ug_Matrix& matrix);

}  // namespace Tessra
