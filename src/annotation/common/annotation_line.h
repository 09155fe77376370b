// The stub, leader, dimension and extension lines of annotations. Each is an untagged object of its
// own, made of straight segments in the annotation's plane.

#pragma once

#include <vector>

#include "annotation/common/caller_parms.h"
#include "om/entity.h"

namespace Tessra {

// GD&T takes any number from the caller: one that is not listed has the class of kDimension1.
namespace LineRole {
inline constexpr int kStub = 0;
inline constexpr int kDimension1 = 1;
inline constexpr int kDimension2 = 2;
inline constexpr int kExtension1 = 3;
inline constexpr int kExtension2 = 4;
}  // namespace LineRole

class ug_AnnotationLine final : public ug_entity {
 public:
  ug_AnnotationLine() { objectType = ObjectType::kAnnotationPiece; }

  void Write(ug_part& part, OmSegment& segment, int ordinal) override;

  void SetSegments(SegmentSpan segments);  // drops the z coordinates
  std::span<const double> coordinates() const { return coordinates_; }
  size_t GetSegmentCount() const { return coordinates_.size() / 4; }

  void SetFontAndWidth(uint16_t font, uint16_t width) {
    font_ = font;
    width_ = width;
  }

  int role = LineRole::kDimension1;

 private:
  std::vector<double> coordinates_;  // x1, y1, x2, y2 of each segment
  uint16_t font_ = 1;
  uint16_t width_ = 3;
};

// For PMI and GD&T, from NX 5.
ug_AnnotationLine& CreateAnnotationLine(OmSegment& segment, int role, SegmentSpan segments);

// The same with one segment, whose ends are given in model space.
ug_AnnotationLine& CreateAnnotationLineInPlane(OmSegment& segment, int role, const Vec3& xAxis,
                                               const Vec3& yAxis, const Vec3& start,
                                               const Vec3& end);

// For a drafting label: the first line of its leader, and each further one.
ug_AnnotationLine& CreateLabelStubLine(OmSegment& segment, SegmentSpan segments);
ug_AnnotationLine& CreateDraftingDimensionLine(OmSegment& segment, SegmentSpan segments);

}  // namespace Tessra
