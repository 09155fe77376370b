// Matrices: the orientations that arcs, conics, coordinate systems, views and annotations share.

#pragma once

#include "om/entity.h"

namespace Tessra {

using Matrix3x3 = std::array<Vec3, 3>;  // by rows

class ug_Matrix final : public ug_entity {
 public:
  ug_Matrix() { objectType = ObjectType::kMatrix; }

  void Write(ug_part& part, OmSegment& segment, int ordinal) override;

  Vec3 ZAxis() const { return CrossProduct(xAxis, yAxis); }
  Matrix3x3 Rows() const { return {xAxis, yAxis, ZAxis()}; }

  // The record counts its users: call once for each object that comes to refer to the matrix.
  void AddReference() { ++useCount; }
  void RemoveReference() { --useCount; }

  // Set once, before the next search by axes.
  Vec3 xAxis{};
  Vec3 yAxis{};
  uint32_t useCount = 0;
};

// A new tagged matrix, even when the segment has one with these axes.
ug_Matrix& CreateMatrix(OmSegment& segment, const Vec3& xAxis, const Vec3& yAxis);

// The oldest matrix with exactly these axes, or null.
ug_Matrix* FindMatrix(OmSegment& segment, const Vec3& xAxis, const Vec3& yAxis);
ug_Matrix& FindOrCreateMatrix(OmSegment& segment, const Vec3& xAxis, const Vec3& yAxis);

// Among equal matrices this one prefers the segment's first, and then the newest.
uint32_t GetOrCreateMatrixTag(OmSegment& segment, const Vec3& xAxis, const Vec3& yAxis);

// Null unless the tag is that of one of the segment's matrices.
ug_Matrix* FindMatrixByTag(const OmSegment& segment, uint32_t tag);
inline bool HasMatrixTag(const OmSegment& segment, uint32_t tag) {
  return FindMatrixByTag(segment, tag) != nullptr;
}

// Views and coordinate systems name their matrix by its position in the class.
ug_Matrix& GetMatrixAt(const OmSegment& segment, int index);
int GetMatrixIndex(const OmSegment& segment, const ug_Matrix& matrix);

// The orientation of the work coordinate system.
ug_Matrix& GetWcsMatrix(const ug_part& part);

}  // namespace Tessra
