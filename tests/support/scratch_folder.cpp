#include "support/scratch_folder.h"

#include <filesystem>
#include <random>

namespace Tessra {

namespace fs = std::filesystem;

ScratchFolder::ScratchFolder() {
  std::random_device random;
  do {
    // Always eleven digits: a part file holds its folder's name, and tests compare file sizes.
    const std::string name = "tvx-" + std::to_string(10'000'000'000 + random());
    path_ = (fs::temp_directory_path() / name).generic_string();
  } while (!fs::create_directory(path_));
}

ScratchFolder::~ScratchFolder() {
  std::error_code ignored;
  fs::remove_all(path_, ignored);
}

}  // namespace Tessra
