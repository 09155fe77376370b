#include "support/scratch_folder.h"

#include <filesystem>
#include <random>

namespace Tessra {

namespace fs = std::filesystem;

ScratchFolder::ScratchFolder() {
  std::random_device random;
  do {
    path_ = (fs::temp_directory_path() / ("tvx-" + std::to_string(random()))).generic_string();
  } while (!fs::create_directory(path_));
}

ScratchFolder::~ScratchFolder() {
  std::error_code ignored;
  fs::remove_all(path_, ignored);
}

}  // namespace Tessra
