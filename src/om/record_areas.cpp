/*
 * Writes the two areas of an object's name, first the text and then the place where it is shown,
 * and neither when the name is empty.
 */
#include "om/record_areas.h"

namespace Tessra {

Vec3 DisplayedNamePosition(const Vec3* nameOrigin, const NameSpot& spot) {
  const Vec3* origin = spot.placement == NamePlacement::kAtAnchor ? nullptr : nameOrigin;
  const auto [x, y, z] = origin != nullptr ? *origin : spot.anchor;
  // Beside its origin or anchor, a name moves by 2 percent in x and y: (100, 50, 10) becomes (102,
  // 51, 10).
  const double scale = spot.placement == NamePlacement::kBeside ? 1.02 : 1.0;
  return {x * scale, y * scale, z};
}

void NameAreas::WriteEntry(RecordWriter& out) const {
  if (entity.GetName().empty()) return;
  // One entry for each of the two bodies, so both methods must test the same condition.
  out.AreaEntry(AreaItem::kSubRecord, 1).AreaEntry(AreaItem::kSubRecord, 1);
}

void NameAreas::WriteBody(RecordWriter& out) const {
  if (entity.GetName().empty()) return;
  out.Raw({0x66, 0x01, 0x07, 0x00}).ClassLoose("NAMREC").Text3(entity.GetName()).U32(1);

  const auto [x, y, z] =
      DisplayedNamePosition(entity.GetNameOrigin(), entity.GetNameSpot(out.version()));
  out.Raw({0x03, 0x02, 0x0E, 0x48}).ClassLoose("ATTDIS").F64(x, y, z);
  if (view != nullptr) {
    out.U32(view->GetReferenceNumber(out.version()));
  } else {
    // Of three views, this names index 2 before NX 10 and index 0 from then on.
    const int count = out.segment().GetInstanceCountLoose("VIEW_base");
    out.InstanceLoose("VIEW_base", out.version() < kNx10 ? count - 1 : 0);
  }
  out.U32(0);
}

}  // namespace Tessra
