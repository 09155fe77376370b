// The dimensions that show tolerances: a hole dimension for a size or a fit, and a perpendicular or
// an angular one for a directed dimension. They are drawn like drafting dimensions.

#pragma once

#include <vector>

#include "annotation/gdt/display_instance.h"

namespace Tessra {

class RecordWriter;
class ug_AnnotationText;
class ug_Matrix;
class ug_ViewBase;

class ug_TolFeatDim final : public ug_entity {
 public:
  // An object that the dimension measures.
  struct Attachment {
    const ug_entity* object;
    uint32_t kind;
    uint32_t value;
  };
  struct Arc {
    const ug_entity* object;
    TVX_ANNOTATION_ArcParms parms;
  };

  ug_TolFeatDim() { objectType = ObjectType::kDimension; }

  void Write(ug_part& part, OmSegment& segment, int ordinal) override;

  const ug_TolInstance* instance = nullptr;
  const ug_entity* matrix = nullptr;
  const ug_entity* view = nullptr;
  const ug_entity* originPoint = nullptr;
  Vec3 origin{};

  std::vector<const ug_AnnotationText*> texts;    // at least one
  std::vector<TVX_ANNOTATION_ArrowParms> arrows;  // at least one
  EntityList lines;
  std::vector<Arc> arcs;
  std::vector<Attachment> attachments;
  TVX_ANNOTATION_LeaderParms leader{};  // without its arrays

 private:
  void WriteAreas(RecordWriter& out) const;
  void WriteLineStyles(RecordWriter& out) const;
  void WriteParameters(RecordWriter& out) const;
  void WriteFields(RecordWriter& out) const;
};

// The dimension for the tolerance of the instance's feature.
ug_TolFeatDim& CreateToleranceDimension(OmSegment& segment, const ug_TolInstance& instance,
                                        const GdtDrawing& drawing, const Vec3& origin,
                                        ug_Matrix& matrix, ug_ViewBase& view);

}  // namespace Tessra
