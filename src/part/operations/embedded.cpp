// The interface operations for JT data and the preview image, with their checks.

#include "part/part.h"

// TODO: remove when every operation here is built.
#pragma GCC diagnostic ignored "-Wunused-parameter"

namespace Tessra {

TVX_ERROR ug_part::CreatePreview(const char* fileName) {
  return TVX_NOT_SUPPORTED;  // TODO
}

TVX_ERROR ug_part::SetJTFile(const char* fileName, unsigned int bodyTag, unsigned int& tag) {
  return TVX_NOT_SUPPORTED;  // TODO
}

TVX_ERROR ug_part::SetJTBuffer(int size, const char* buffer, unsigned int bodyTag,
                               unsigned int& tag) {
  return TVX_NOT_SUPPORTED;  // TODO
}

TVX_ERROR ug_part::SetShapeColor(unsigned int jtBodyTag, int count, int* colorIndexes) {
  return TVX_NOT_SUPPORTED;  // TODO
}

TVX_ERROR ug_part::SetShapeColor(unsigned int jtBodyTag, int count, const double* rgb) {
  return TVX_NOT_SUPPORTED;  // TODO
}

}  // namespace Tessra
