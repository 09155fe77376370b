// A translucent pyramid, given as a mesh.

#include <string>

#include <tvx/tvx.h>

int main(int argc, char** argv) {
  using namespace Tessra;
  std::string path = std::string(argc > 1 ? argv[1] : ".") + "/mesh.prt";

  double points[][3] = {{0, 0, 0}, {40, 0, 0}, {40, 40, 0}, {0, 40, 0}, {20, 20, 30}};
  // Counter-clockwise as seen from outside.
  unsigned int corners[][3] = {{0, 2, 1}, {0, 3, 2}, {0, 1, 4}, {1, 2, 4}, {2, 3, 4}, {3, 0, 4}};
  TVX_Facet facets[6];
  for (int i = 0; i < 6; ++i) facets[i] = {3, corners[i], nullptr};
  // Triangles, which are convex, within 0.01 mm and 0.1 radians of the shape, none above 60 mm.
  TVX_Facet_Parameters parameters = {3, 0.01, 0.1, 0.01, 0.1, 60, 60, 1};

  unsigned int part = 0, mesh = 0;
  TVX_ERROR error = TVX_CreateFile(path.data(), TVX_VERSION_NX2412, TVX_MILLIMETERS, part, true);
  // Without normals, each facet gets that of its plane.
  if (!error) error = TVX_CreateFacetedModel(parameters, &mesh, 5, points, 6, facets, 0, nullptr);
  if (!error) error = TVX_ObjSetTranslucency(mesh, 30);
  if (!error) error = TVX_CloseFile(part);
  return static_cast<int>(error);
}
