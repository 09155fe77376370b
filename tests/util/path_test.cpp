/*
 * Checks the split of a path into folder and base name: a backslash outranks even a later slash,
 * and a bare name gets the current directory.
 */
#include "util/path.h"

#include <filesystem>

#include <gtest/gtest.h>

#include "platform/file.h"

namespace Tessra {
namespace {

TEST(Path, SplitsAtTheLastBackslashElseAtTheLastSlash) {
  const struct {
    std::string path, folder, baseName;
  } cases[] = {
      {"D:\\parts\\a.prt", "D:\\parts", "a.prt"},
      {"D:/parts/a.prt", "D:/parts", "a.prt"},
      {"D:\\x/y.prt", "D:", "x/y.prt"},
      {"\\a.prt", "", "a.prt"},
      {"a.prt", WithBackslashes(std::filesystem::current_path().string()), "a.prt"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(FolderOfPath(c.path), c.folder);
    EXPECT_EQ(BaseNameOfPath(c.path), c.baseName);
  }
  // The folder here is an empty string, which must still count as existing.
  EXPECT_TRUE(FolderExists(FolderOfPath("\\a.prt")));
}

}  // namespace
}  // namespace Tessra
