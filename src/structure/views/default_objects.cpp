#include "structure/views/default_objects.h"

#include "assembly/references/reference_set.h"
#include "geometry/coordinate_system.h"
#include "geometry/matrix.h"
#include "geometry/point.h"
#include "structure/views/camera.h"
#include "structure/views/standard_views.h"
#include "structure/views/view_fields.h"

namespace Tessra {
namespace {

constexpr uint16_t kDefaultColor = 134;
constexpr uint16_t kCoordinateSystemColor = 124;
constexpr uint8_t kSolidNormalFont = 4;

template <class T>
T& TagSeedObject(OmSegment& segment, std::string_view className, int position = 0) {
  T& object = Require<T>(segment.FindInstance(segment.ClassName(className), position));
  object.SetTag(++segment.part.lastTag, segment.part);
  return object;
}

ug_Matrix& OrientMatrix(OmSegment& segment, int index) {
  auto& matrix = TagSeedObject<ug_Matrix>(segment, "UGS::MATRIX", index);
  matrix.xAxis = StandardViewTable[index].xAxis;
  matrix.yAxis = StandardViewTable[index].yAxis;
  return matrix;
}

// The matrices get the tags 2 to 9, and the views 10 to 17.
void CreateOldDefaults(OmSegment& segment) {
  for (int i = 0; i < kStandardViewCount; ++i) OrientMatrix(segment, i);

  for (int position = 0; position < kStandardViewCount; ++position) {
    const int index = StandardViewAtOldPosition(position);
    auto& view = TagSeedObject<ug_ViewBase>(segment, kViewClass, position);
    view.viewName = StandardViewTable[index].oldName;
    view.matrixIndex = index;
    SetStandardVolume(segment.part, view, index);
  }
}

ug_Point& PlaceCameraPoint(OmSegment& segment, int position, const Vec3& place) {
  auto& point = TagSeedObject<ug_Point>(segment, "UGS::POINT", position);
  point.position = place;
  point.color = kDefaultColor;
  point.descriptorWord = kAnnotationGeometry;
  return point;
}

// Five tags: the matrix, the view, the camera, its eye point and its target point.
void CreateStandardView(OmSegment& segment, int index) {
  OrientMatrix(segment, index).AddReference();

  auto& view = TagSeedObject<ug_ViewBase>(segment, kViewClass, index);
  view.viewName = StandardViewTable[index].name;
  view.matrixIndex = index;
  SetStandardVolume(segment.part, view, index);

  auto& camera = TagSeedObject<ug_DisplayCamera>(segment, kCameraClass, index);
  camera.SetParameters({.name = view.viewName.c_str(),
                        .projection = TVX_PARALLEL,
                        .scale = view.scale,
                        .frontDistance = view.box.zMax,
                        .backDistance = view.box.zMin});
  const Vec3& eye = AskStandardViewVolume(segment.part, index).eyePoint;
  const ug_Point& eyePoint = PlaceCameraPoint(segment, 2 * index, eye);
  const ug_Point& targetPoint = PlaceCameraPoint(segment, 2 * index + 1, {0, 0, 0});
  camera.Attach(view, eyePoint, targetPoint);
}

void CreateDefaults(OmSegment& segment) {
  for (int i = 0; i < kStandardViewCount; ++i) CreateStandardView(segment, i);
  auto& identity = GetMatrixAt(segment, kTopView);

  auto& system = TagSeedObject<ug_CSystem>(segment, "UGS::CSYSTEM");
  system.blankStatus = 0x40;
  system.color = kCoordinateSystemColor;
  system.fontCode = kSolidNormalFont;
  system.matrixIndex = kTopView;
  identity.AddReference();
  segment.part.wcs.tag = system.tag;

  auto& referenceSet = TagSeedObject<ug_AssyRefDesign>(segment, "UGS::Assy::ReferenceSet");
  referenceSet.blankStatus = 0;
  referenceSet.color = kDefaultColor;
  referenceSet.layer = 257;
  referenceSet.fontCode = kSolidNormalFont;
  referenceSet.matrix = &identity;
  identity.AddReference();

  ++segment.part.lastTag;  // one tag stays unused
}

}  // namespace

void CreateDefaultObjects(OmSegment& mainSegment) {
  mainSegment.version < kNx10 ? CreateOldDefaults(mainSegment) : CreateDefaults(mainSegment);
}

}  // namespace Tessra
