// The skeleton: the grids, the window borders and the display of the work coordinate system. Their
// links form a chain of their own.

#pragma once

#include "om/entity.h"

namespace Tessra {

class ug_SkeletonGridDrawing final : public ug_entity {
 public:
  void Write(ug_part& part, OmSegment& segment, int ordinal) override;
};

class ug_SkeletonGridModeling final : public ug_entity {
 public:
  ug_SkeletonGridModeling();
  void Write(ug_part& part, OmSegment& segment, int ordinal) override;
};

class ug_SkeletonGridSketcher final : public ug_entity {
 public:
  void Write(ug_part& part, OmSegment& segment, int ordinal) override;
};

class ug_SkeletonGridShed final : public ug_entity {
 public:
  void Write(ug_part& part, OmSegment& segment, int ordinal) override;
};

class ug_SkeletonWndBorders final : public ug_entity {
 public:
  void Write(ug_part& part, OmSegment& segment, int ordinal) override;
};

class ug_SkeletonWcs final : public ug_entity {
 public:
  void Write(ug_part& part, OmSegment& segment, int ordinal) override;
};

class ug_SkeletonGridDrawingSheetzones final : public ug_entity {
 public:
  void Write(ug_part& part, OmSegment& segment, int ordinal) override;
};

class ug_SkeletonDiagrammingGrid final : public ug_entity {
 public:
  void Write(ug_part& part, OmSegment& segment, int ordinal) override;
};

}  // namespace Tessra
