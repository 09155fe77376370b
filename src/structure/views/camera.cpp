#include "structure/views/camera.h"

#include <algorithm>

#include "geometry/matrix.h"
#include "geometry/point.h"
#include "structure/views/layout_cache.h"
#include "structure/views/standard_views.h"
#include "structure/views/view_fields.h"

namespace Tessra {
namespace {

constexpr double kDefaultViewAngle = 45;
constexpr double kDefaultOptionFactor = 1;
constexpr double kDefaultFarDistance = 1000;

struct EyeDistance {
  double millimeters;
  double inches;
};

// Of the standard cameras before NX 10.
// clang-format off
constexpr EyeDistance kEyeDistances[] = {
  {660.0113576837424, 26.08076211353316},
  {672.1208330104062, 26.557513110645907},
  {672.1208330104062, 26.557513110645907},
  {672.1208330104062, 26.557513110645907},
  {660.0113576837424, 26.08076211353316},
  {672.1208330104062, 26.557513110645907},
  {667.241406725576, 26.365409713605356},
  {701.9394773188866, 26.731475484995535},
};
// clang-format on
static_assert(std::size(kEyeDistances) == kStandardViewCount);

void WriteFrame(RecordWriter& out, const ug_entity& camera, std::string_view name,
                const ug_Matrix& orientation) {
  out.Opening(camera.nextInRing).Class("UGS::OM::OptDoubleValues").OptionalValueHeader();
  out.Areas(NameRecordArea{name}).U32(1).ItemCount(9);
  WriteOrientation(out, orientation);
  out.TypeDescriptor(ObjectType::kCamera, 0, 3, 0);
}

void WriteStandardCamera(RecordWriter& out, const ug_entity& camera, int index) {
  const OmSegment& segment = out.segment();
  const StandardView& standard = StandardViewTable.at(index);
  WriteFrame(out, camera, out.version() == kNx5 ? standard.name : standard.oldRecordName,
             GetMatrixAt(segment, index));

  const ViewVolume& volume = AskStandardViewBox(out.part(), index);
  out.F64(kDefaultViewAngle).RawF64(volume.scale).RawF64(volume.z).RawF64(-volume.z);
  out.F64(kDefaultOptionFactor, kDefaultFarDistance).Class(kPerspectiveClass);
  out.RawF64(out.inch() ? kEyeDistances[index].inches : kEyeDistances[index].millimeters);
  out.U8(0).F64(0, 0);

  // Each camera has four points, of which it names the second and the fourth.
  const uint32_t eyePoint = segment.FindObjectNumber("UGS::POINT", 1) + 4 * index;
  out.U32(eyePoint, eyePoint + 2);
  WriteU32s(out, FieldForm::kRaw, {2, 0, 1, 2});
  // The record of its own view, wherever the views that the caller adds have put that.
  const auto& view =
      Require<ug_ViewBase>(ViewClass(segment).GetInstance(OldPositionOfStandardView(index)));
  out.U32(view.GetReferenceNumber(out.version())).U8(1, 1, 0, 0, 0, 1, 1, 0);
}

}  // namespace

void ug_DisplayCamera::SetParameters(const TVX_CAMERA& given) {
  if (given.name != nullptr) cameraName_ = given.name;
  parameters_ = given;
  parameters_.name = nullptr;
  if (!given.optionsGiven) parameters_.options = {.factor = kDefaultOptionFactor};
  if (given.projection != TVX_PERSPECTIVE) {
    parameters_.eyeDistance = given.frontDistance + 0.1;
    parameters_.viewAngle = kDefaultViewAngle;
    parameters_.farDistance = kDefaultFarDistance;
    parameters_.perspectiveValue1 = parameters_.perspectiveValue2 = 0;
    parameters_.perspectiveValue3 = parameters_.perspectiveFlag = 0;
  }
}

void ug_DisplayCamera::Attach(ug_ViewBase& view, const ug_entity& eyePoint,
                              const ug_entity& targetPoint) {
  view.camera = this;
  view_ = &view;
  eyePoint_ = &eyePoint;
  targetPoint_ = &targetPoint;
}

void ug_DisplayCamera::Write(ug_part& part, OmSegment& segment, int ordinal) {
  RecordWriter out(part, segment);
  if (view_ == nullptr) return WriteStandardCamera(out, *this, ordinal - 1);

  const TVX_CAMERA& p = parameters_;
  const bool perspective = p.projection == TVX_PERSPECTIVE;
  WriteFrame(out, *this, cameraName_, MatrixOf(segment, *view_));
  out.F64(p.viewAngle, p.scale, p.frontDistance, p.backDistance, p.options.factor, p.farDistance);
  if (out.version() >= kNx1980) out.F64(0.01, 0.01);
  out.Class(kPerspectiveClass).F64(p.eyeDistance).U8(perspective).F64(0, 0);
  out.Object(eyePoint_).Object(targetPoint_);

  if (out.version() < kNx10) {
    out.U32(p.perspectiveValue2 == 1, std::min(p.perspectiveValue1, 7u));
    out.U32(p.optionsGiven ? std::min(p.options.value, 9u) : 1);
    out.U32(perspective ? std::min(p.perspectiveValue3, 5u) : 2);
  } else {
    out.U32(2, p.perspectiveValue1, p.options.value, p.perspectiveValue3);
  }
  out.U32(view_->GetReferenceNumber(out.version()));
  if (out.version() >= kNx1980) out.U32(0);
  out.U8(1, out.version() < kNx10 || p.perspectiveValue2 == 0);
  out.U8(p.optionsGiven, p.options.flag != 0, p.perspectiveFlag != 0, 1, 1, 0);
}

ug_DisplayCamera& CreateDisplayCamera(OmSegment& segment, const TVX_CAMERA& parameters,
                                      ug_ViewBase& view) {
  OmClassRecord* cameras = segment.FindClassRecord(kCameraClass);
  if (cameras == nullptr) ThrowBrokenInvariant("this generation has no cameras");

  auto& camera = cameras->CreateInstance<ug_DisplayCamera>(Tagging::kTagged);
  camera.SetParameters(parameters);
  const auto addPoint = [&](const Vec3& position) -> const ug_Point& {
    return CreatePoint(segment, position, Tagging::kUntagged, kAnnotationGeometry);
  };
  const ug_Point& eyePoint = addPoint(ToVec3(parameters.eyePoint));
  const ug_Point& targetPoint = addPoint(ToVec3(parameters.targetPoint));
  camera.Attach(view, eyePoint, targetPoint);

  if (&view == &GetWorkView(segment.part)) {
    Require<ug_LayoutViewCache>(segment.FindInstance("UGS::LAYOUT_view_cache")).camera = &camera;
  }
  return camera;
}

}  // namespace Tessra
