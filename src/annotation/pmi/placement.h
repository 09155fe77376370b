// Where a new PMI annotation or dimension stands: in the work view, on its plane, at its origin.

#pragma once

#include "annotation/common/annotation_origin.h"
#include "geometry/matrix.h"
#include "geometry/xform.h"
#include "om/segment.h"
#include "structure/views/view.h"

namespace Tessra {

// Makes the object a member of the work view and gives it a coordinate system and an origin point,
// in that order. The plane is the view's unless `matrix` already names one; the object holds a
// reference to it either way.
template <class Annotation>
void PlaceInWorkView(OmSegment& segment, Annotation& annotation, ug_Matrix*& matrix,
                     const Vec3& origin) {
  ug_ViewBase& view = GetWorkView(segment.part);
  view.AddMember(annotation);
  annotation.view = &view;

  if (matrix == nullptr) matrix = &MatrixOf(segment, view);
  matrix->AddReference();
  annotation.coordinateSystem = &CreateXform(segment, origin, matrix->xAxis, matrix->yAxis);
  annotation.originPoint = &CreateAnnotationOrigin(segment, origin);
}

}  // namespace Tessra
