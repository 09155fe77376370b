// Cameras, from NX 5: how a view is projected.

#pragma once

#include <string>

#include "structure/views/view.h"

namespace Tessra {

class ug_DisplayCamera final : public ug_entity {
 public:
  ug_DisplayCamera() { objectType = ObjectType::kCamera; }

  void Write(ug_part& part, OmSegment& segment, int ordinal) override;

  // Takes the name, when one is given, and the values that count for the given projection and
  // options.
  void SetParameters(const TVX_CAMERA& given);
  // Makes this the view's camera.
  void Attach(ug_ViewBase& view, const ug_entity& eyePoint, const ug_entity& targetPoint);

 private:
  std::string cameraName_;
  TVX_CAMERA parameters_{};
  // Null in the standard cameras before NX 10, whose records follow from their position.
  const ug_ViewBase* view_ = nullptr;
  const ug_entity* eyePoint_ = nullptr;
  const ug_entity* targetPoint_ = nullptr;
};

ug_DisplayCamera& CreateDisplayCamera(OmSegment& segment, const TVX_CAMERA& parameters,
                                      ug_ViewBase& view);

}  // namespace Tessra
