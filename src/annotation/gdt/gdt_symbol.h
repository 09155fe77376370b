// The symbol that shows a datum feature, drawn from the caller's texts, lines and arrows. In NX 5
// one also holds the text of a PMI feature control frame.

#pragma once

#include <optional>
#include <vector>

#include "annotation/gdt/display_instance.h"

namespace Tessra {

class RecordWriter;
class ug_AnnotationLine;
class ug_AnnotationText;
class ug_Matrix;
class ug_SolidEdge;
class ug_ViewBase;

class ug_AnnotGdtSymbol final : public ug_entity {
 public:
  // What is written of the caller's leader and of its first attachment.
  struct Leader {
    uint32_t option;
    Vec3 color;
    const ug_SolidEdge* edge;
    std::array<uint32_t, 4> attachmentWords;
    std::optional<double> parameter;
  };

  ug_AnnotGdtSymbol();

  void Write(ug_part& part, OmSegment& segment, int ordinal) override;

  const ug_Matrix* matrix = nullptr;
  const ug_entity* view = nullptr;
  const ug_entity* originPoint = nullptr;
  Vec3 origin{};
  std::vector<const ug_AnnotationText*> texts;  // at least one

  // A datum's symbol has these, and a frame's has none of them.
  std::optional<Leader> leader;
  std::vector<const ug_AnnotationLine*> lines;
  std::vector<TVX_ANNOTATION_ArrowParms> arrows;

 private:
  void WriteAreas(RecordWriter& out) const;
  void WriteSettings(RecordWriter& out) const;
  void WriteLineStyles(RecordWriter& out) const;
  void WriteDatumFields(RecordWriter& out) const;
  double StubLength() const;
  double EdgeParameter(const ug_part& part) const;
};

// The arrowhead's size that the records of a drawing keep beside its leader: the width of the
// arrow's base over twice the tangent of half its angle.
double ArrowSize(const TVX_ANNOTATION_ArrowParms& arrow);

// Untagged; NX 5 to NX 12. The drawing has passed its check, or has only texts.
ug_AnnotGdtSymbol& CreateGdtSymbol(OmSegment& segment, const GdtDrawing& drawing,
                                   const Vec3& origin, ug_Matrix& matrix, ug_ViewBase& view);

}  // namespace Tessra
