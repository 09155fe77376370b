// Writes the fuzzer's first inputs into the given folder: a part of every version code in both
// byte orders.

#include <cstdio>
#include <string>

#include <tvx/tvx.h>

int main(int argc, char** argv) {
  using namespace Tessra;
  if (argc != 2) {
    std::fputs("usage: write_seeds FOLDER\n", stderr);
    return 2;
  }
  for (int version : {15, 19, 21, 25, 27, 29, 32, 34, 40, 43, 47}) {
    for (bool bigEndian : {false, true}) {
      std::string path = argv[1] + ("/" + std::to_string(version)) + (bigEndian ? "b.prt" : ".prt");
      TVX_PART* part = nullptr;
      TVX_ERROR error =
          TVX::CreatePartFile(path.data(), version, TVX_MILLIMETERS, part, true, bigEndian);
      if (error == TVX_NO_ERROR) error = TVX_CloseFile(part->AskPartId());
      if (error != TVX_NO_ERROR) {
        std::fprintf(stderr, "%s: error %u\n", path.c_str(), error);
        return 1;
      }
    }
  }
  return TVX::CloseAllParts();
}
