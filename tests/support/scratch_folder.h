// A new, empty folder for the files of one test, removed with its contents afterwards.

#pragma once

#include <string>
#include <string_view>

namespace Tessra {

class ScratchFolder {
 public:
  ScratchFolder();
  ScratchFolder(const ScratchFolder&) = delete;
  ScratchFolder& operator=(const ScratchFolder&) = delete;
  ~ScratchFolder();

  const std::string& path() const { return path_; }
  std::string PathOf(std::string_view fileName) const {
    return path_ + '/' + std::string(fileName);
  }

 private:
  std::string path_;
};

}  // namespace Tessra
