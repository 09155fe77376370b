// The interface operations for the palette and the background, with their checks.

#include "part/part.h"

// TODO: remove when every operation here is built.
#pragma GCC diagnostic ignored "-Wunused-parameter"

namespace Tessra {

TVX_ERROR ug_part::SetColorPalette(TVX_ColorPalette_2 palette) {
  return TVX_NOT_SUPPORTED;  // TODO
}

TVX_ERROR ug_part::SetColorPalette(TVX_ColorPalette palette) {
  return TVX_NOT_SUPPORTED;  // TODO
}

TVX_ERROR ug_part::InitializeColorPalette(const char* fileName, TVX_ColorPalette_2& palette) {
  return TVX_NOT_SUPPORTED;  // TODO
}

TVX_ERROR ug_part::SetBackgroundFlag(int which, int value) {
  return TVX_NOT_SUPPORTED;  // TODO
}

TVX_ERROR ug_part::SetColorTableBackground(const double* rgb) {
  return TVX_NOT_SUPPORTED;  // TODO
}

TVX_ERROR ug_part::SetBackgroundColors(int which, const double* firstRgb, const double* secondRgb) {
  return TVX_NOT_SUPPORTED;  // TODO
}

}  // namespace Tessra
