#include "structure/views/view.h"

#include "part/part.h"

namespace Tessra {

OmClassRecord& ViewClass(const OmSegment& segment) {
  OmClassRecord* views = segment.FindClassRecordByVersion("UGS::VIEW_base");
  if (views == nullptr) ThrowBrokenInvariant("only the main segment has views");
  return *views;
}

ug_ViewBase& GetWorkView(const ug_part& part) {
  return Require<ug_ViewBase>(ViewClass(part.MainSegment()).GetInstance(part.workViewIndex));
}

}  // namespace Tessra
