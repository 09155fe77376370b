/*
 * Creates views and finds what they depend on in a segment. CreateView claims the name, makes the
 * instance, gives it a standard volume and ties it to its matrix. A view keeps only the matrix's
 * index, so MatrixOf looks the matrix up whenever its axes are wanted.
 */
#include "structure/views/view.h"

#include <unordered_set>

#include "geometry/matrix.h"
#include "part/part.h"
#include "structure/views/standard_views.h"
#include "structure/views/view_fields.h"
#include "util/text.h"

namespace Tessra {
namespace {

// The names of a segment's views, in upper case.
struct ViewNames {
  explicit ViewNames(const OmSegment& segment) {
    for (const auto& view : ViewClass(segment).instances()) {
      taken.insert(DuplicateUpper(Require<ug_ViewBase>(view).viewName));
    }
  }

  std::unordered_set<std::string> taken;
};

}  // namespace

Vec3 ug_ViewBase::CenterAlongAxes(const OmSegment& segment, const Vec3& at) const {
  const ug_Matrix& matrix = MatrixOf(segment, *this);
  return MapToAxes(matrix.xAxis, matrix.yAxis, -at);
}

OmClassRecord& ViewClass(const OmSegment& segment) {
  OmClassRecord* views = segment.FindClassRecordByVersion(kViewClass);
  if (views == nullptr) ThrowBrokenInvariant("only the main segment has views");
  return *views;
}

ug_ViewBase& GetWorkView(const ug_part& part) {
  return Require<ug_ViewBase>(ViewClass(part.MainSegment()).GetInstance(part.workViewIndex));
}

ug_Matrix& MatrixOf(const OmSegment& segment, const ug_ViewBase& view) {
  return GetMatrixAt(segment, view.matrixIndex);
}

ug_ViewBase* CreateView(OmSegment& segment, std::string_view name, ug_Matrix& matrix) {
  // The insert both tests and claims the name, so after "TOP" a request for "Top" returns here
  // before any instance exists.
  if (!segment.State<ViewNames>().taken.insert(DuplicateUpper(name)).second) return nullptr;

  auto& view = ViewClass(segment).CreateInstance<ug_ViewBase>(Tagging::kTagged);
  view.viewName = name;
  SetStandardVolume(segment.part, view, segment.version < kNx10 ? kTrimetricView : kTopView);
  view.matrixIndex = GetMatrixIndex(segment, matrix);
  // The view holds a mere index, so the matrix's count has to be raised here.
  matrix.AddReference();
  return &view;
}

void SetStandardVolume(const ug_part& part, ug_ViewBase& view, int standardView) {
  const bool old = part.version < kNx10;
  const ViewVolume& volume = old ? AskStandardViewBox(part, standardView)
                                 : AskStandardViewVolume(part, standardView).volume;
  view.box = volume.Box();
  view.scale = volume.scale;
  // Negative zero equals zero but differs in its sign bit, and the record receives the centre's
  // bits.
  if (old) view.center = {-0.0, -0.0, -0.0};
}

}  // namespace Tessra
