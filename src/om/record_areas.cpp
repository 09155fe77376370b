#include "om/record_areas.h"

namespace Tessra {

void NameAreas::WriteEntry(RecordWriter& out) const {
  if (entity.GetName().empty()) return;
  out.AreaEntry(AreaItem::kSubRecord, 1).AreaEntry(AreaItem::kSubRecord, 1);
}

void NameAreas::WriteBody(RecordWriter& out) const {
  if (entity.GetName().empty()) return;
  out.Raw({0x66, 0x01, 0x07, 0x00}).ClassLoose("NAMREC").Text3(entity.GetName()).U32(1);

  const Vec3* origin = placement == NamePlacement::kAtAnchor ? nullptr : entity.GetNameOrigin();
  const auto [x, y, z] = origin != nullptr ? *origin : anchor;
  const double scale = placement == NamePlacement::kBeside ? 1.02 : 1.0;
  out.Raw({0x03, 0x02, 0x0E, 0x48}).ClassLoose("ATTDIS").F64(x * scale, y * scale, z);
  if (view != nullptr) {
    out.U32(view->GetReferenceNumber(out.version()));
  } else {
    const int count = out.segment().GetInstanceCountLoose("VIEW_base");
    out.InstanceLoose("VIEW_base", out.version() < kNx10 ? count - 1 : 0);
  }
  out.U32(0);
}

}  // namespace Tessra
