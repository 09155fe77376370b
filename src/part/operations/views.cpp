// The interface operations for views and cameras, with their checks.

#include "part/part.h"

// TODO: remove when every operation here is built.
#pragma GCC diagnostic ignored "-Wunused-parameter"

namespace Tessra {

TVX_ERROR ug_part::AskViews(tag_list_tvx_s*& views) {
  return TVX_NOT_SUPPORTED;  // TODO
}

TVX_ERROR ug_part::AskWorkView(unsigned int& tag) {
  return TVX_NOT_SUPPORTED;  // TODO
}

TVX_ERROR ug_part::AskViewDetails(unsigned int tag, TVX_ModelingView& view) {
  return TVX_NOT_SUPPORTED;  // TODO
}

TVX_ERROR ug_part::SetWorkView(unsigned int tag) {
  return TVX_NOT_SUPPORTED;  // TODO
}

TVX_ERROR ug_part::CreateView(TVX_ModelingView view, unsigned int& tag) {
  return TVX_NOT_SUPPORTED;  // TODO
}

TVX_ERROR ug_part::CreateDisplayCamera(TVX_CAMERA camera, unsigned int viewTag, unsigned int& tag) {
  return TVX_NOT_SUPPORTED;  // TODO
}

TVX_ERROR ug_part::SetViewData(unsigned int viewTag, TVX_ViewData data) {
  return TVX_NOT_SUPPORTED;  // TODO
}

TVX_ERROR ug_part::SetViewExtents(unsigned int viewTag, const double* extents) {
  return TVX_NOT_SUPPORTED;  // TODO
}

}  // namespace Tessra
