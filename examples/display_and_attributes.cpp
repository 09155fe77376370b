// Colours, layers, line fonts, names, groups and attributes: a rectangle and its centre line.

#include <cstdio>
#include <cstdlib>
#include <string>

#include <tvx/tvx.h>

using namespace Tessra;

namespace {

void Check(TVX_ERROR error) {
  if (error == TVX_NO_ERROR) return;
  std::fprintf(stderr, "error %u\n", static_cast<unsigned int>(error));
  std::exit(EXIT_FAILURE);
}

}  // namespace

int main(int argc, char** argv) {
  std::string path = std::string(argc > 1 ? argv[1] : ".") + "/display_and_attributes.prt";
  unsigned int part = 0;
  Check(TVX_CreateFile(path.data(), TVX_VERSION_NX2412, TVX_MILLIMETERS, part, true));

  // Creation defaults hold for the objects that are made after them.
  Check(TVX_ObjSetCreateFont(TVX_TYPE_LINE, 0, 0, TVX_FONT_SOLID, TVX_WIDTH_5));
  const TVX_Point corners[] = {{0, 0, 0}, {80, 0, 0}, {80, 40, 0}, {0, 40, 0}};
  unsigned int sides[4] = {};
  for (int i = 0; i < 4; ++i) Check(TVX_CreateLine({corners[i], corners[(i + 1) % 4]}, &sides[i]));

  // What is set on a group is set on its members. An RGB colour becomes the palette's nearest.
  unsigned int outline = 0;
  double orange[] = {1.0, 0.6, 0.0};
  Check(TVX_CreateGroup({"Outline", {0, 45, 0}, 4, sides, false}, &outline));
  Check(TVX_ObjSetColor(outline, orange));

  // The centre line goes on a layer of its own, which is shown but cannot be selected.
  constexpr int kGuideLayer = 21;
  unsigned int centerLine = 0;
  Check(TVX_CreateLine({{-5, 20, 0}, {85, 20, 0}}, &centerLine));
  Check(TVX_ObjSetFont(centerLine, TVX_FONT_CENTERLINE, TVX_WIDTH_1));
  Check(TVX_ObjSetName(centerLine, "Center", nullptr));
  Check(TVX_ObjSetLayer(centerLine, kGuideLayer));
  Check(TVX_LayerSetStatus(kGuideLayer, TVX_LAYER_VISIBLE));

  TVX_LayerCategoryInfo guides = {"Guides", {}, "Construction geometry"};
  guides.layers[kGuideLayer - 1] = true;
  unsigned int category = 0;
  Check(TVX_LayerCreateCategory(guides, &category));

  // Attributes, on an object and on the part.
  char thicknessTitle[] = "Thickness";
  TVX_Attr thickness{};
  thickness.type = TVX_ATTR_REAL;
  thickness.realValue = 2.5;
  thickness.measure = -1;  // no unit
  Check(TVX_Obj_AttrAssign(outline, thicknessTitle, thickness));

  char numberTitle[] = "Part number";
  TVX_Attr number{};
  number.type = TVX_ATTR_STRING;
  number.stringValue = "PL-0080-040";
  Check(TVX_Part_AttrAssign(part, numberTitle, number));

  Check(TVX_CloseFile(part));
}
