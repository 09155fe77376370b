// Writes the fuzzer's first inputs into the given folder: a part of every version code in both
// byte orders, and an assembly that holds it.

#include <cstdio>
#include <string>

#include <tvx/tvx.h>

// For each version code and byte order, creates a part, creates an assembly, adds the first to the
// second by its path, and closes both. The first error ends the run with 1; a wrong argument count
// gives 2.
int main(int argc, char** argv) {
  using namespace Tessra;
  if (argc != 2) {
    std::fputs("usage: write_seeds FOLDER\n", stderr);
    return 2;
  }
  for (int version : {15, 19, 21, 25, 27, 29, 32, 34, 40, 43, 47}) {
    for (bool bigEndian : {false, true}) {
      // The inner parentheses make a std::string before argv[1] is joined on, as two char pointers
      // cannot be added. Version 47 gives 47.prt and 47a.prt, or 47b.prt and 47ba.prt when
      // big-endian.
      std::string path = argv[1] + ("/" + std::to_string(version)) + (bigEndian ? "b" : "");
      std::string part = path + ".prt";
      std::string assembly = path + "a.prt";
      TVX_PART* child = nullptr;
      TVX_PART* parent = nullptr;
      const double origin[3] = {};
      const double axes[6] = {1, 0, 0, 0, 1, 0};
      unsigned int tag = 0;
      TVX_ERROR error =
          TVX::CreatePartFile(part.data(), version, TVX_MILLIMETERS, child, true, bigEndian);
      if (error == TVX_NO_ERROR) {
        error =
            TVX::CreatePartFile(assembly.data(), version, TVX_MILLIMETERS, parent, true, bigEndian);
      }
      if (error == TVX_NO_ERROR) {
        error =
            parent->AddPartToAssembly(part.c_str(), nullptr, nullptr, origin, axes, 1, tag, false);
      }
      if (error == TVX_NO_ERROR) error = TVX_CloseFile(child->AskPartId());
      if (error == TVX_NO_ERROR) error = TVX_CloseFile(parent->AskPartId());
      if (error != TVX_NO_ERROR) {
        std::fprintf(stderr, "%s: error %u\n", path.c_str(), error);
        return 1;
      }
    }
  }
  return TVX::CloseAllParts();
}
