// The interface operations for views and cameras, with their checks.

#include "geometry/matrix.h"
#include "part/operations/finite_arguments.h"
#include "part/part.h"
#include "structure/views/camera.h"
#include "structure/views/view.h"

namespace Tessra {

TVX_ERROR ug_part::AskViews(tag_list_tvx_s*& views) {
  // The list is nulled outside Query(), so it is null even if collecting the tags throws.
  views = nullptr;
  return Query([&] {
    std::vector<uint32_t> tags;
    for (const auto& view : ViewClass(MainSegment()).instances()) tags.push_back(view->tag);
    views = HandOutList(tags);
    // HandOutList() gives null for no tags, so a part without views reports an error.
    return views != nullptr ? TVX_NO_ERROR : TVX_INVALID_OBJECT;
  });
}

TVX_ERROR ug_part::AskWorkView(unsigned int& tag) {
  return Query([&] {
    tag = GetWorkView(*this).tag;
    return TVX_NO_ERROR;
  });
}

TVX_ERROR ug_part::AskViewDetails(unsigned int tag, TVX_ModelingView& view) {
  const auto* found = FindEntityByTag<ug_ViewBase>(tag);
  if (found == nullptr) return TVX_INVALID_OBJECT;
  return Query([&] {
    // The name is not copied: the caller's pointer leads into the view's own string and is valid
    // only while that string lives unchanged.
    view = {found->viewName.c_str(), MatrixOf(MainSegment(), *found).tag};
    return TVX_NO_ERROR;
  });
}

TVX_ERROR ug_part::SetWorkView(unsigned int tag) {
  // A number that was never given out yields TVX_INVALID_OBJECT, while the tag of something other
  // than a view yields TVX_INVALID_DATA.
  if (!IsTagInRange(tag)) return TVX_INVALID_OBJECT;
  const auto* view = FindEntityByTag<ug_ViewBase>(tag);
  if (view == nullptr) return TVX_INVALID_DATA;
  return Change([&] {
    // The work view is kept as a position among the instances, not as a tag.
    workViewIndex = ViewClass(MainSegment()).PositionOf(view);
    return TVX_NO_ERROR;
  });
}

TVX_ERROR ug_part::CreateView(TVX_ModelingView view, unsigned int& tag) {
  if (view.name == nullptr) return TVX_INVALID_DATA;
  auto* matrix = FindMatrixByTag(MainSegment(), view.matrixTag);
  // The matrix must exist before the view, because the view is built on it.
  if (matrix == nullptr) return TVX_INVALID_MATRIX;
  return Change([&] {
    const ug_ViewBase* created = Tessra::CreateView(MainSegment(), view.name, *matrix);
    // A null result means that the name is taken, and the caller then gets tag 0.
    tag = created != nullptr ? created->tag : 0;
    return created != nullptr ? TVX_NO_ERROR : TVX_NAME_IN_USE;
  });
}

TVX_ERROR ug_part::CreateDisplayCamera(TVX_CAMERA camera, unsigned int viewTag, unsigned int& tag) {
  if (version < kNx5) return TVX_NOT_SUPPORTED;
  if (camera.name == nullptr) return TVX_NAME_MISSING;
  auto* view = FindEntityByTag<ug_ViewBase>(viewTag);
  if (view == nullptr) return TVX_INVALID_OBJECT;
  // The camera's numbers are checked before Change(), so a refused camera leaves no object behind.
  if (!IsFinite(camera)) return TVX_INVALID_DATA;
  return Change([&] {
    tag = Tessra::CreateDisplayCamera(MainSegment(), camera, *view).tag;
    return TVX_NO_ERROR;
  });
}

TVX_ERROR ug_part::SetViewData(unsigned int viewTag, TVX_ViewData data) {
  if (version < kNx5) return TVX_NOT_SUPPORTED;
  auto* view = FindEntityByTag<ug_ViewBase>(viewTag);
  if (view == nullptr) return TVX_NOT_A_VIEW;
  return Change([&] {
    view->displayData = data;
    return TVX_NO_ERROR;
  });
}

TVX_ERROR ug_part::SetViewExtents(unsigned int viewTag, const double* extents) {
  if (version < kNx5) return TVX_NOT_SUPPORTED;
  auto* view = FindEntityByTag<ug_ViewBase>(viewTag);
  if (view == nullptr) return TVX_NOT_A_VIEW;
  // The caller must supply nine numbers, since all of them are tested and then used.
  if (extents == nullptr || !IsFinite(NumbersAt(extents, 9))) return TVX_INVALID_DATA;
  // The view keeps its centre along its own axes, where it may overflow.
  if (!IsFinite(view->CenterAlongAxes(MainSegment(), ToVec3(extents + 2)))) return TVX_INVALID_DATA;
  return Change([&] {
    // The centre is read from extents[2] to extents[4].
    view->center = ToVec3(extents + 2);
    // The last two are swapped: if the nine numbers were 0 to 8, the box would be {5, 6, 7, 8, 1,
    // 0}.
    view->box = {extents[5], extents[6], extents[7], extents[8], extents[1], extents[0]};
    view->hasExtents = true;
    return TVX_NO_ERROR;
  });
}

}  // namespace Tessra
