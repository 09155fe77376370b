// Views: the eight standard ones that every part has, and those that the caller adds.

#pragma once

#include <string>

#include "om/entity.h"
#include "tvx/structure.h"

namespace Tessra {

class OmClassRecord;
class ug_DisplayCamera;
class ug_Matrix;

// What a view shows, in its own coordinates: x and y across the screen, z along the line of sight.
struct ViewBox {
  double xMin = 0;
  double xMax = 0;
  double yMin = 0;
  double yMax = 0;
  double zMin = 0;
  double zMax = 0;
};

class ug_ViewBase final : public ug_entity {
 public:
  ug_ViewBase() { objectType = typeCode = ObjectType::kView; }

  void Write(ug_part& part, OmSegment& segment, int ordinal) override;

  // Where the centre lies as seen from the view: negated, and along the view's own axes.
  Vec3 CenterAlongAxes(const OmSegment& segment) const { return CenterAlongAxes(segment, center); }
  // The same for another centre.
  Vec3 CenterAlongAxes(const OmSegment& segment, const Vec3& at) const;

  void AddMember(ug_entity& annotation) { members.push_back(&annotation); }
  void IncrementUseCount() { ++useCount; }

  std::string viewName;
  int matrixIndex = -1;                      // the orientation, among the MATRIX instances
  const ug_DisplayCamera* camera = nullptr;  // null for a standard camera before NX 10
  Vec3 center{};
  ViewBox box;
  double scale = 0;
  bool hasExtents = false;  // the caller gave the centre and the box
  TVX_ViewData displayData = {.color = {-1, -1, -1}};
  EntityList members;     // the annotations that it shows
  uint32_t useCount = 0;  // by components and component sets
};

// The main segment's VIEW_base class.
OmClassRecord& ViewClass(const OmSegment& segment);

// The view in which new annotations are shown.
ug_ViewBase& GetWorkView(const ug_part& part);

ug_Matrix& MatrixOf(const OmSegment& segment, const ug_ViewBase& view);

// Null, and nothing is created, when a view has that name in any letter case.
ug_ViewBase* CreateView(OmSegment& segment, std::string_view name, ug_Matrix& matrix);

// Gives the view a standard view's volume, as a new view of its generation has it.
void SetStandardVolume(const ug_part& part, ug_ViewBase& view, int standardView);

}  // namespace Tessra
