// The eight views that every part has: their names, orientations and volumes.

#pragma once

#include <array>
#include <string_view>

#include "structure/views/view.h"

namespace Tessra {

inline constexpr int kStandardViewCount = 8;
inline constexpr int kTopView = 0;
inline constexpr int kTrimetricView = 7;

struct StandardView {
  std::string_view name;
  std::string_view oldRecordName;  // in the records before NX 10
  std::string_view oldName;        // as the caller sees it before NX 10
  Vec3 xAxis;
  Vec3 yAxis;
};

// Top, front, right, back, bottom, left, isometric and trimetric. The standard matrices and cameras
// stand in this order, and from NX 10 so do the views.
extern const std::array<StandardView, kStandardViewCount> StandardViewTable;

// The table's index of one of the first eight views before NX 10, where trimetric comes first.
constexpr int StandardViewAtOldPosition(int position) {
  return (position + kTrimetricView) % kStandardViewCount;
}
// The other way round: where a standard view stands among the views before NX 10.
constexpr int OldPositionOfStandardView(int index) { return (index + 1) % kStandardViewCount; }

// Half the extents of a box around the origin, and the scale at which it is shown.
struct ViewVolume {
  double x;
  double y;
  double z;
  double scale;

  ViewBox Box() const { return {-x, x, -y, y, -z, z}; }
};

struct CameraVolume {
  ViewVolume volume;
  Vec3 eyePoint;
};

// All three take an index of the table. From NX 10:
const CameraVolume& AskStandardViewVolume(const ug_part& part, int index);
// Before NX 10:
const ViewVolume& AskStandardViewBox(const ug_part& part, int index);
// What a view's record holds before NX 5, whatever its own volume:
const ViewVolume& AskFixedViewVolume(const ug_part& part, int index);

}  // namespace Tessra
