// The fixture of nearly every test: make a part, fill it through the public interface, save it and
// look at what the decoder finds.
//
//   for (const Format& format : Formats(kNx5)) {
//     TestPart part(format);
//     ASSERT_EQ(TVX_CreateLine({{0, 0, 0}, {1, 2, 3}}, &tag), TVX_NO_ERROR);
//     const PartFile file = part.Save();

#pragma once

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "om/versions.h"
#include "platform/pinned_environment.h"
#include "support/expected_bytes.h"
#include "support/part_file.h"
#include "support/scratch_folder.h"
#include "tvx/tvx.h"

namespace Tessra {

class StandInKernel;

struct Format {
  int version;
  bool bigEndian = false;
  bool inch = false;
};

// Each generation of the range in both byte orders, in millimetres.
std::vector<Format> Formats(int first = kV15, int last = kNx2412);
// The same in both units.
std::vector<Format> FormatsInBothUnits(int first = kV15, int last = kNx2412);

// A folder, a pinned environment and the library's session, shared by the parts of a test that
// live at the same time. When its last holder goes, the session is closed and the folder removed.
// While it lives, a record that names a class which its segment lacks fails the test.
class Workspace {
 public:
  static std::shared_ptr<Workspace> Get();
  ~Workspace();

  ScratchFolder folder;
  PinnedEnvironment environment;
  std::shared_ptr<StandInKernel> kernel;  // made by the first use of Kernel()
};

// Decodes a saved part, with the checks that every file must pass.
PartFile ReadPart(const std::string& path);

// A new work part. Failures that happen while it lives name its format.
class TestPart {
 public:
  explicit TestPart(const Format& format, std::string_view fileName = "part.prt");
  explicit TestPart(int version, std::string_view fileName = "part.prt")
      : TestPart(Format{version}, fileName) {}
  ~TestPart();

  TVX_PART* operator->() const { return part_; }
  TVX_PART* get() const { return part_; }
  unsigned int id() const { return id_; }
  char* path() { return path_.data(); }
  Workspace& workspace() const { return *workspace_; }

  // Closes the part, which must succeed, and reads its file.
  PartFile Save();

 private:
  testing::ScopedTrace trace_;
  std::shared_ptr<Workspace> workspace_ = Workspace::Get();
  std::string path_;
  TVX_PART* part_ = nullptr;
  unsigned int id_ = 0;
};

// For the exported functions that take a `char*` which they only read.
inline char* Text(const char* text) { return const_cast<char*>(text); }

// The tags of a list that the library handed out.
std::vector<unsigned int> TagsOf(const tag_list_tvx_s* list);

}  // namespace Tessra
