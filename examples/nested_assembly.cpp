// An assembly of assemblies: a cart with two axles, each with two wheels.

#include <string>

#include <tvx/tvx.h>

using namespace Tessra;

namespace {

TVX_ERROR CreatePart(std::string& path, unsigned int& part) {
  return TVX_CreateFile(path.data(), TVX_VERSION_NX2412, TVX_MILLIMETERS, part, true);
}

TVX_ERROR Place(unsigned int parent, std::string& path, std::string name, double x, double y) {
  double origin[3] = {x, y, 0};
  double xyAxes[6] = {1, 0, 0, 0, 1, 0};
  unsigned int component = 0;
  return TVX_ASSEM_AddPartToAssembly(parent, path.data(), nullptr, name.data(), origin, xyAxes, 1,
                                     component, false);
}

}  // namespace

int main(int argc, char** argv) {
  const std::string folder = argc > 1 ? argv[1] : ".";
  std::string wheelPath = folder + "/wheel.prt";
  std::string axlePath = folder + "/axle.prt";
  std::string cartPath = folder + "/cart.prt";
  unsigned int wheel = 0, axle = 0, cart = 0, spoke = 0;

  TVX_ERROR error = CreatePart(wheelPath, wheel);
  if (!error) error = TVX_CreateLine({{0, 0, -30}, {0, 0, 30}}, &spoke);

  // From the bottom up: a part brings along the components that it has when it is added.
  if (!error) error = CreatePart(axlePath, axle);
  if (!error) error = Place(axle, wheelPath, "LEFT", 0, 50);
  if (!error) error = Place(axle, wheelPath, "RIGHT", 0, -50);

  if (!error) error = CreatePart(cartPath, cart);
  if (!error) error = Place(cart, axlePath, "FRONT", 80, 0);
  if (!error) error = Place(cart, axlePath, "REAR", -80, 0);

  if (!error) error = TVX::CloseAllParts();  // writes the three files
  return static_cast<int>(error);
}
