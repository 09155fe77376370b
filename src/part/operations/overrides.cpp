// The interface operations for overrides of component objects, with their checks.

#include "assembly/components/overrides.h"

#include "part/part.h"

namespace Tessra {
namespace {

// The four override setters share this route. It checks the path, builds the target and runs
// `apply` on it within Change(), so `apply` has finished before the caller's path array can go
// away.
TVX_ERROR WithTarget(ug_part& part, int objectTag, int pathLength, const unsigned int* path,
                     auto apply) {
  if (pathLength < 1 || path == nullptr) return TVX_INVALID_DATA;
  // The interface passes the tag as a signed number, while the target holds it unsigned. The
  // length is at least 1 here, so its cast cannot wrap.
  const OverrideTarget target{static_cast<uint32_t>(objectTag),
                              {path, static_cast<size_t>(pathLength)}};
  return part.Change([&] { return apply(target); });
}

}  // namespace

TVX_ERROR ug_part::SetObjectColorOverride(int objectTag, int pathLength, unsigned int* path,
                                          const double* rgb) {
  // The colour is checked here because WithTarget() knows only about the path.
  if (rgb == nullptr) return TVX_INVALID_DATA;
  return WithTarget(*this, objectTag, pathLength, path,
                    [&](const auto& target) { return OverrideColor(*this, target, rgb); });
}

TVX_ERROR ug_part::SetObjectAttributeOverride(int objectTag, int pathLength, unsigned int* path,
                                              const char* title, TVX_Attr value) {
  // Capturing the title and the value by reference is enough, since the lambda runs before this
  // call returns.
  return WithTarget(*this, objectTag, pathLength, path, [&](const auto& target) {
    return OverrideAttribute(*this, target, title, value);
  });
}

TVX_ERROR ug_part::SetObjectLayerOverride(int objectTag, int pathLength, unsigned int* path,
                                          int layer) {
  // Both ends are valid layers: 1 and 256 pass, while 0 and 257 are refused before the path is
  // looked at.
  if (layer < 1 || layer > 256) return TVX_INVALID_LAYER;
  return WithTarget(*this, objectTag, pathLength, path,
                    [&](const auto& target) { return OverrideLayer(*this, target, layer); });
}

TVX_ERROR ug_part::SetObjectBlankOverride(int objectTag, int pathLength, unsigned int* path,
                                          int status) {
  // Status 0 is passed on as false, and any other number, such as 2 or -1, as true.
  return WithTarget(*this, objectTag, pathLength, path, [&](const auto& target) {
    return OverrideBlankStatus(*this, target, status != 0);
  });
}

}  // namespace Tessra
