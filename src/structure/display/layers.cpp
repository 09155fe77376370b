/*
 * Holds a part's layer masks and changes them, with the work layer, by status.
 */
#include "structure/display/layers.h"

#include "part/part.h"

namespace Tessra {

const LayerState& GetLayerState(ug_part& part) { return part.State<LayerState>(); }

void SetLayerStatus(ug_part& part, int layer, TVX_LAYER_STATUS status) {
  LayerState& state = part.State<LayerState>();
  // Relies on rising status values, which keep selectable layers visible.
  state.visible.Set(layer, status >= TVX_LAYER_VISIBLE);
  state.selectable.Set(layer, status >= TVX_LAYER_SELECTABLE);
  if (status == TVX_LAYER_WORK) part.workLayer = layer;
}

}  // namespace Tessra
