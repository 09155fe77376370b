// The exported functions for views, display settings, preferences, attributes and materials.

#include "api/dispatch.h"

namespace Tessra {

TVX_ERROR TVX_AskViews(tag_list_tvx_s*& views) {
  return OnWorkPart([&](TVX_PART& part) { return part.AskViews(views); }, TVX_INVALID_DATA);
}

TVX_ERROR TVX_AskWorkView(unsigned int& tag) {
  return OnWorkPart([&](TVX_PART& part) { return part.AskWorkView(tag); }, TVX_INVALID_DATA);
}

TVX_ERROR TVX_AskViewDetails(unsigned int tag, TVX_ModelingView& view) {
  return OnWorkPart([&](TVX_PART& part) { return part.AskViewDetails(tag, view); },
                    TVX_INVALID_DATA);
}

TVX_ERROR TVX_SetWorkView(unsigned int tag) {
  return OnWorkPart([&](TVX_PART& part) { return part.SetWorkView(tag); });
}

TVX_ERROR TVX_CreateView(TVX_ModelingView view, unsigned int& tag) {
  return OnWorkPart([&](TVX_PART& part) { return part.CreateView(view, tag); });
}

TVX_ERROR TVX_CreateDisplayCamera(TVX_CAMERA camera, unsigned int viewTag, unsigned int& tag) {
  return OnWorkPart([&](TVX_PART& part) { return part.CreateDisplayCamera(camera, viewTag, tag); });
}

TVX_ERROR TVX_SetColorPalette(TVX_ColorPalette_2 palette) {
  return OnWorkPart([&](TVX_PART& part) { return part.SetColorPalette(palette); });
}

TVX_ERROR TVX_SetColorPalette(TVX_ColorPalette palette) {
  return OnWorkPart([&](TVX_PART& part) { return part.SetColorPalette(palette); });
}

TVX_ERROR TVX_InitializeColorPalette(char* fileName, TVX_ColorPalette_2& palette) {
  return OnWorkPart([&](TVX_PART& part) { return part.InitializeColorPalette(fileName, palette); });
}

TVX_ERROR TVX_LayerCreateCategory(TVX_LayerCategoryInfo category, unsigned int* tag) {
  return OnWorkPart([&](TVX_PART& part) { return part.LayerCreateCategory(category, tag); });
}

TVX_ERROR TVX_ObjSetColor(unsigned int tag, int colorIndex) {
  return OnWorkPart([&](TVX_PART& part) { return part.ObjSetColor(tag, colorIndex); });
}

TVX_ERROR TVX_ObjSetColor(unsigned int tag, double* const rgb) {
  return OnWorkPart([&](TVX_PART& part) { return part.ObjSetColor(tag, rgb); });
}

TVX_ERROR TVX_ObjSetLayer(unsigned int tag, int layer) {
  return OnWorkPart([&](TVX_PART& part) { return part.ObjSetLayer(tag, layer); });
}

TVX_ERROR TVX_ObjSetBlankStatus(unsigned int tag, int status) {
  return OnWorkPart([&](TVX_PART& part) { return part.ObjSetBlankStatus(tag, status); });
}

TVX_ERROR TVX_ObjSetFont(unsigned int tag, TVX_LINE_FONT font, TVX_LINE_WIDTH width) {
  return OnWorkPart([&](TVX_PART& part) { return part.ObjSetFont(tag, font, width); });
}

TVX_ERROR TVX_ObjSetFont(unsigned int tag, int fontCode) {
  return OnWorkPart([&](TVX_PART& part) { return part.ObjSetFont(tag, fontCode); });
}

TVX_ERROR TVX_ObjSetTranslucency(unsigned int tag, int translucency) {
  return OnWorkPart([&](TVX_PART& part) { return part.ObjSetTranslucency(tag, translucency); });
}

TVX_ERROR TVX_ObjSetName(unsigned int tag, const char* name, const double* position) {
  return OnWorkPart([&](TVX_PART& part) { return part.ObjSetName(tag, name, position); });
}

TVX_ERROR TVX_ObjModifyDefaults(int colorIndex, int layer, TVX_LINE_FONT font, TVX_LINE_WIDTH width,
                                int translucency) {
  return OnWorkPart([&](TVX_PART& part) {
    return part.ObjModifyDefaults(colorIndex, layer, font, width, translucency);
  });
}

TVX_ERROR TVX_ObjModifyDefaults(int colorIndex, int layer, int fontCode, int translucency) {
  return OnWorkPart([&](TVX_PART& part) {
    return part.ObjModifyDefaults(colorIndex, layer, fontCode, translucency);
  });
}

TVX_ERROR TVX_ObjSetCreateColor(int type, int subtype, int unused, int colorIndex) {
  return OnWorkPart(
      [&](TVX_PART& part) { return part.ObjSetCreateColor(type, subtype, unused, colorIndex); });
}

TVX_ERROR TVX_ObjSetCreateFont(int type, int subtype, int unused, TVX_LINE_FONT font,
                               TVX_LINE_WIDTH width) {
  return OnWorkPart(
      [&](TVX_PART& part) { return part.ObjSetCreateFont(type, subtype, unused, font, width); });
}

TVX_ERROR TVX_ObjSetCreateFont(int type, int subtype, int unused, int fontCode) {
  return OnWorkPart(
      [&](TVX_PART& part) { return part.ObjSetCreateFont(type, subtype, unused, fontCode); });
}

TVX_ERROR TVX_LayerSetStatus(int layer, int status) {
  return OnWorkPart([&](TVX_PART& part) { return part.LayerSetStatus(layer, status); });
}

TVX_ERROR TVX_CreateGroup(TVX_Group group, unsigned int* tag) {
  return OnWorkPart([&](TVX_PART& part) { return part.CreateGroup(group, tag); });
}

TVX_ERROR TVX_AddFont(char* name, int type, int& index) {
  return OnWorkPart([&](TVX_PART& part) { return part.AddFont(name, type, index); });
}

int TVX_GetNumOfFonts() {
  ug_part* part = FindWorkPart();
  return part != nullptr ? part->GetNumOfFonts() : static_cast<int>(TVX_NO_WORK_PART);
}

TVX_ERROR TVX_GetFontByIndex(int index, char*& name, int& type) {
  return OnWorkPart([&](TVX_PART& part) { return part.GetFontByIndex(index, name, type); });
}

TVX_ERROR TVX_GridSetOptions(int option1, int option2, int option3) {
  return OnWorkPart([&](TVX_PART& part) { return part.GridSetOptions(option1, option2, option3); });
}

TVX_ERROR TVX_SetAngleTolerance(double tolerance) {
  return OnWorkPart([&](TVX_PART& part) { return part.SetAngleTolerance(tolerance); });
}

TVX_ERROR TVX_SetDistanceTolerance(double tolerance) {
  return OnWorkPart([&](TVX_PART& part) { return part.SetDistanceTolerance(tolerance); });
}

TVX_ERROR TVX_SetDefaultDensity(double density, TVX_DENSITY_UNITS units) {
  return OnWorkPart([&](TVX_PART& part) { return part.SetDefaultDensity(density, units); });
}

TVX_ERROR TVX_Part_AttrAssign(unsigned int partId, char* title, TVX_Attr value) {
  return InSession([&](ug_session& session) {
    // Here alone a bad id counts before a missing work part.
    if (!session.IsPartId(partId)) return TVX_INVALID_OBJECT;
    return OnPart(partId, [&](TVX_PART& part) { return part.Part_AttrAssign(title, value); });
  });
}

TVX_ERROR TVX_Obj_AttrAssign(unsigned int tag, char* title, TVX_Attr value) {
  return OnWorkPart([&](TVX_PART& part) { return part.Obj_AttrAssign(tag, title, value); });
}

TVX_ERROR TVX_CreateMaterial(TVX_Material material, unsigned int& tag) {
  return OnWorkPart([&](TVX_PART& part) { return part.CreateMaterial(material, tag); });
}

TVX_ERROR TVX_AddMaterialProperty(unsigned int materialTag, TVX_Material_Prop property) {
  return OnWorkPart(
      [&](TVX_PART& part) { return part.AddMaterialProperty(materialTag, property); });
}

TVX_ERROR TVX_AssignMaterial(unsigned int materialTag, int count, unsigned int* bodyTags) {
  return OnWorkPart(
      [&](TVX_PART& part) { return part.AssignMaterial(materialTag, count, bodyTags); });
}

}  // namespace Tessra
