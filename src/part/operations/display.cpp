// The interface operations for display attributes, layers, fonts, names and groups, with their
// checks.

#include "part/part.h"

// TODO: remove when every operation here is built.
#pragma GCC diagnostic ignored "-Wunused-parameter"

namespace Tessra {

TVX_ERROR ug_part::LayerCreateCategory(TVX_LayerCategoryInfo category, unsigned int* tag) {
  return TVX_NOT_SUPPORTED;  // TODO
}

TVX_ERROR ug_part::ObjSetColor(unsigned int tag, int colorIndex) {
  return TVX_NOT_SUPPORTED;  // TODO
}

TVX_ERROR ug_part::ObjSetColor(unsigned int tag, const double* rgb) {
  return TVX_NOT_SUPPORTED;  // TODO
}

TVX_ERROR ug_part::ObjSetLayer(unsigned int tag, int layer) {
  return TVX_NOT_SUPPORTED;  // TODO
}

TVX_ERROR ug_part::ObjSetBlankStatus(unsigned int tag, int status) {
  return TVX_NOT_SUPPORTED;  // TODO
}

TVX_ERROR ug_part::ObjSetFont(unsigned int tag, TVX_LINE_FONT font, TVX_LINE_WIDTH width) {
  return TVX_NOT_SUPPORTED;  // TODO
}

TVX_ERROR ug_part::ObjSetFont(unsigned int tag, int fontCode) {
  return TVX_NOT_SUPPORTED;  // TODO
}

TVX_ERROR ug_part::ObjSetTranslucency(unsigned int tag, int translucency) {
  return TVX_NOT_SUPPORTED;  // TODO
}

TVX_ERROR ug_part::ObjSetName(unsigned int tag, const char* name, const double* position) {
  return TVX_NOT_SUPPORTED;  // TODO
}

TVX_ERROR ug_part::ObjModifyDefaults(int colorIndex, int layer, TVX_LINE_FONT font,
                                     TVX_LINE_WIDTH width, int translucency) {
  return TVX_NOT_SUPPORTED;  // TODO
}

TVX_ERROR ug_part::ObjModifyDefaults(int colorIndex, int layer, int fontCode, int translucency) {
  return TVX_NOT_SUPPORTED;  // TODO
}

TVX_ERROR ug_part::ObjSetCreateColor(int type, int subtype, int unused, int colorIndex) {
  return TVX_NOT_SUPPORTED;  // TODO
}

TVX_ERROR ug_part::ObjSetCreateFont(int type, int subtype, int unused, TVX_LINE_FONT font,
                                    TVX_LINE_WIDTH width) {
  return TVX_NOT_SUPPORTED;  // TODO
}

TVX_ERROR ug_part::ObjSetCreateFont(int type, int subtype, int unused, int fontCode) {
  return TVX_NOT_SUPPORTED;  // TODO
}

TVX_ERROR ug_part::LayerSetStatus(int layer, int status) {
  return TVX_NOT_SUPPORTED;  // TODO
}

TVX_ERROR ug_part::CreateGroup(TVX_Group group, unsigned int* tag) {
  return TVX_NOT_SUPPORTED;  // TODO
}

TVX_ERROR ug_part::AddFont(const char* name, int type, int& index) {
  return TVX_NOT_SUPPORTED;  // TODO
}

int ug_part::GetNumOfFonts() {
  return TVX_NOT_SUPPORTED;  // TODO
}

TVX_ERROR ug_part::GetFontByIndex(int index, char*& name, int& type) {
  return TVX_NOT_SUPPORTED;  // TODO
}

}  // namespace Tessra
