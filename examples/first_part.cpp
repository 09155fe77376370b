// The smallest useful program: a part with one line in it.

#include <string>

#include <tvx/tvx.h>

int main(int argc, char** argv) {
  using namespace Tessra;
  std::string path = std::string(argc > 1 ? argv[1] : ".") + "/first_part.prt";

  unsigned int part = 0, line = 0;
  // Millimetres, and an existing file may be overwritten.
  TVX_ERROR error = TVX_CreateFile(path.data(), TVX_VERSION_NX2412, TVX_MILLIMETERS, part, true);
  if (!error) error = TVX_CreateLine({{0, 0, 0}, {100, 50, 0}}, &line);
  if (!error) error = TVX_CloseFile(part);  // writes the file
  return static_cast<int>(error);
}
