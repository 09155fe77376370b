// A save puts the new file in place of the old one only once all of it is on the disk, so that a
// failure or a crash never leaves less than the file that was there.

#include <algorithm>
#include <array>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>

#include <gmock/gmock.h>

#include "part/save.h"
#include "platform/file.h"
#include "robustness/failing_allocation.h"
#include "support/test_part.h"

#ifdef _WIN32
#include <windows.h>
#else
#include <csignal>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#endif
#ifdef __linux__
#include <linux/capability.h>
#include <sys/syscall.h>
#endif

namespace Tessra {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;

std::vector<uint8_t> BytesOf(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::vector<std::string> NamesIn(const std::string& folder) {
  std::vector<std::string> names;
  for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
    const std::u8string name = entry.path().filename().u8string();
    names.emplace_back(name.begin(), name.end());
  }
  std::ranges::sort(names);
  return names;
}

TVX_ERROR Create(std::string path, int version, bool overwrite = true) {
  unsigned int id = 0;
  return TVX_CreateFile(path.data(), version, TVX_MILLIMETERS, id, overwrite);
}

// Saves an empty part at the path and gives its bytes: the file that a later save must not lose.
std::vector<uint8_t> SaveEmptyPart(const std::string& path, int version) {
  EXPECT_EQ(Create(path, version), TVX_NO_ERROR);
  EXPECT_EQ(TVX_CloseAllFiles(), TVX_NO_ERROR);
  return BytesOf(path);
}

TVX_ERROR AddLines(int count) {
  unsigned int tag = 0;
  TVX_ERROR error = TVX_NO_ERROR;
  for (int i = 0; i < count && error == TVX_NO_ERROR; ++i) {
    error = TVX_CreateLine({{static_cast<double>(i), 0, 0}, {0, 1, 1}}, &tag);
  }
  return error;
}

void MakeReadOnly(const std::string& path) {
  fs::permissions(path, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
}

#ifdef __linux__
// As root, every check of a file's or folder's mode passes. While one of these lives, the checks
// are made as for any other user.
class WithoutOverridingModes {
 public:
  WithoutOverridingModes() {
    syscall(SYS_capget, &header_, saved_.data());
    std::array<__user_cap_data_struct, 2> reduced = saved_;
    reduced[0].effective &= ~(1U << CAP_DAC_OVERRIDE | 1U << CAP_DAC_READ_SEARCH);
    syscall(SYS_capset, &header_, reduced.data());
  }
  WithoutOverridingModes(const WithoutOverridingModes&) = delete;
  WithoutOverridingModes& operator=(const WithoutOverridingModes&) = delete;
  ~WithoutOverridingModes() { syscall(SYS_capset, &header_, saved_.data()); }

 private:
  __user_cap_header_struct header_ = {_LINUX_CAPABILITY_VERSION_3, 0};
  std::array<__user_cap_data_struct, 2> saved_ = {};
};
#else
struct WithoutOverridingModes {};
#endif

enum class Failure { kRoom, kFlush, kReplace };

struct FailingSave {
  const char* where;
  Failure failure;
  double share = 0;  // of the new file's bytes that fit on the disk,
  size_t less = 0;   // less these
};

// The save fails as it would on a full disk (RLIMIT_FSIZE on Linux, where it can be set) or with a
// device that refuses to flush or to rename.
TVX_ERROR CloseFailing(const FailingSave& save, size_t size) {
  FileFaults faults;
  faults.failFlush = save.failure == Failure::kFlush;
  faults.failReplace = save.failure == Failure::kReplace;
  const uint64_t room = static_cast<uint64_t>(save.share * static_cast<double>(size)) - save.less;
#ifdef _WIN32
  if (save.failure == Failure::kRoom) faults.room = room;
  return TVX_CloseAllFiles();
#else
  if (save.failure != Failure::kRoom) return TVX_CloseAllFiles();
  rlimit usual{};
  getrlimit(RLIMIT_FSIZE, &usual);
  const rlimit small = {room, usual.rlim_max};
  const auto handler = std::signal(SIGXFSZ, SIG_IGN);
  setrlimit(RLIMIT_FSIZE, &small);
  const TVX_ERROR result = TVX_CloseAllFiles();
  setrlimit(RLIMIT_FSIZE, &usual);
  std::signal(SIGXFSZ, handler);
  return result;
#endif
}

TEST(Replace, AFailedSaveLeavesTheFileThatWasThere) {
  const FailingSave saves[] = {{"at the start", Failure::kRoom, 0},
                               {"in the middle of the main stream", Failure::kRoom, 0.5},
                               {"at the last byte", Failure::kRoom, 1, 1},
                               {"in the flush", Failure::kFlush},
                               {"in the replace", Failure::kReplace}};
  for (const int version : {kV15, kNx5, kNx12}) {
    const ScratchFolder folder;
    const std::string path = folder.PathOf("a.prt");
    ASSERT_EQ(Create(path, version), TVX_NO_ERROR);
    ASSERT_EQ(AddLines(2000), TVX_NO_ERROR);
    ASSERT_EQ(TVX_CloseAllFiles(), TVX_NO_ERROR);
    const size_t newSize = fs::file_size(path);

    const std::vector<uint8_t> old = SaveEmptyPart(path, version);
    ASSERT_LT(old.size(), newSize / 4);

    // Also with the main stream sent on in small pieces, as a large part's is.
    for (const FailingSave& save : saves) {
      for (const bool inPieces : {false, true}) {
        SCOPED_TRACE(testing::Message() << "version " << version << ", failing " << save.where
                                        << (inPieces ? ", in pieces" : ""));
        std::optional<HeldMainStream> held;
        if (inPieces) held.emplace(1000);
        ASSERT_EQ(Create(path, version), TVX_NO_ERROR);
        EXPECT_EQ(BytesOf(path), old) << "creation keeps the file";
        ASSERT_EQ(AddLines(2000), TVX_NO_ERROR);

        EXPECT_EQ(CloseFailing(save, newSize), TVX_FILE_ERROR);
        EXPECT_EQ(BytesOf(path), old);
        EXPECT_THAT(NamesIn(folder.path()), ElementsAre("a.prt"));
      }
    }

    // A new part that fails to save leaves the empty file of its creation.
    const std::string fresh = folder.PathOf("b.prt");
    ASSERT_EQ(Create(fresh, version), TVX_NO_ERROR);
    ASSERT_EQ(AddLines(2000), TVX_NO_ERROR);
    EXPECT_EQ(CloseFailing(saves[1], newSize), TVX_FILE_ERROR);
    EXPECT_EQ(fs::file_size(fresh), 0U);
    EXPECT_THAT(NamesIn(folder.path()), ElementsAre("a.prt", "b.prt"));
  }
}

// Memory that runs out anywhere in a save, the making of the new file and its replacing of the
// old one included, leaves the old file and nothing else; a save that goes on to the end replaces
// it.
TEST(Replace, AFailedAllocationLeavesTheFileThatWasThere) {
  for (const int version : {kV15, kNx12}) {
    SCOPED_TRACE(testing::Message() << "version " << version);
    const ScratchFolder folder;
    const std::string path = folder.PathOf("a.prt");
    std::vector<uint8_t> old = SaveEmptyPart(path, version);
    const auto save = [&](uint64_t failing) {
      EXPECT_EQ(Create(path, version), TVX_NO_ERROR);
      EXPECT_EQ(AddLines(2), TVX_NO_ERROR);
      const FailingAllocation failure(failing);
      FailingAllocation::Watch(true);
      const TVX_ERROR result = TVX_CloseAllFiles();
      FailingAllocation::Watch(false);
      return std::pair(result, failure.count());
    };
    const uint64_t allocations = save(0).second;
    old = BytesOf(path);
    for (uint64_t n = 1; n <= allocations; ++n) {
      SCOPED_TRACE(testing::Message() << "failing allocation " << n);
      if (save(n).first == TVX_NO_ERROR) {
        EXPECT_GT(ReadPart(path).bytes.size(), 0U);
        old = BytesOf(path);
      } else {
        EXPECT_EQ(BytesOf(path), old);
      }
      EXPECT_THAT(NamesIn(folder.path()), ElementsAre("a.prt"));
    }
  }
}

// A file whose mode refuses a writer refuses the library too. Wine run as root ignores the
// read-only attribute.
bool ReadOnlyHolds(const std::string& path) {
  [[maybe_unused]] const WithoutOverridingModes asAnyUser{};
  return !std::ofstream(path, std::ios::app).is_open();
}

TEST(Replace, CreationRefusesAFileThatExistsOrIsLocked) {
  const ScratchFolder folder;
  const std::string path = folder.PathOf("a.prt");
  std::ofstream(path, std::ios::binary) << "old";
  for (const int version : {kV15, kNx5, kNx12}) {
    SCOPED_TRACE(testing::Message() << "version " << version);
    EXPECT_EQ(Create(path, version, false), TVX_FILE_EXISTS);
#ifdef _WIN32
    const HANDLE locked =
        CreateFileW(fs::path(path).c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr);
    ASSERT_NE(locked, INVALID_HANDLE_VALUE);
    EXPECT_EQ(Create(path, version), version == kNx5 ? TVX_FILE_LOCKED : TVX_FILE_ERROR);
    CloseHandle(locked);
    // Creation has always made the file anew, which Windows refuses over a hidden one.
    SetFileAttributesW(fs::path(path).c_str(), FILE_ATTRIBUTE_HIDDEN);
    EXPECT_EQ(Create(path, version), version == kNx5 ? TVX_ACCESS_DENIED : TVX_FILE_ERROR);
    SetFileAttributesW(fs::path(path).c_str(), FILE_ATTRIBUTE_NORMAL);
#endif
    EXPECT_EQ(BytesOf(path), std::vector<uint8_t>({'o', 'l', 'd'}));
  }

  const std::string fresh = folder.PathOf("b.prt");
  ASSERT_EQ(Create(fresh, kNx12, false), TVX_NO_ERROR);
  EXPECT_TRUE(fs::exists(fresh));
  EXPECT_EQ(fs::file_size(fresh), 0U);
  EXPECT_EQ(TVX_CloseAllFiles(), TVX_NO_ERROR);
}

TEST(Replace, CreationRefusesAFileThatMayNotBeWritten) {
  const ScratchFolder folder;
  const std::string path = folder.PathOf("a.prt");
  std::ofstream(path, std::ios::binary) << "old";
  MakeReadOnly(path);
  if (!ReadOnlyHolds(path)) GTEST_SKIP() << "a read-only file can be written here";
  for (const int version : {kV15, kNx5, kNx12}) {
    SCOPED_TRACE(testing::Message() << "version " << version);
    [[maybe_unused]] const WithoutOverridingModes asAnyUser{};
    EXPECT_EQ(Create(path, version), version == kNx5 ? TVX_ACCESS_DENIED : TVX_FILE_ERROR);
    EXPECT_EQ(BytesOf(path), std::vector<uint8_t>({'o', 'l', 'd'}));
  }
#ifndef _WIN32
  fs::permissions(folder.path(), fs::perms::owner_read | fs::perms::owner_exec);
  {
    [[maybe_unused]] const WithoutOverridingModes asAnyUser{};
    EXPECT_EQ(Create(folder.PathOf("b.prt"), kNx5), TVX_ACCESS_DENIED) << "in a locked folder";
  }
  fs::permissions(folder.path(), fs::perms::owner_all);
#endif
}

// The rename needs no more than the folder's permission; the save asks for the target's too.
TEST(Replace, LeavesAFileThatMayNoLongerBeWritten) {
  for (const int version : {kV15, kNx5, kNx12}) {
    SCOPED_TRACE(testing::Message() << "version " << version);
    const ScratchFolder folder;
    const std::string path = folder.PathOf("a.prt");
    const std::vector<uint8_t> old = SaveEmptyPart(path, version);

    ASSERT_EQ(Create(path, version), TVX_NO_ERROR);
    ASSERT_EQ(AddLines(10), TVX_NO_ERROR);
    MakeReadOnly(path);
    {
      [[maybe_unused]] const WithoutOverridingModes asAnyUser{};
      EXPECT_EQ(TVX_CloseAllFiles(), TVX_FILE_ERROR);
    }
    EXPECT_EQ(BytesOf(path), old);
    EXPECT_THAT(NamesIn(folder.path()), ElementsAre("a.prt"));
    fs::permissions(path, fs::perms::owner_write, fs::perm_options::add);

#ifdef _WIN32
    ASSERT_EQ(Create(path, version), TVX_NO_ERROR);
    const HANDLE locked =
        CreateFileW(fs::path(path).c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr);
    ASSERT_NE(locked, INVALID_HANDLE_VALUE);
    EXPECT_EQ(TVX_CloseAllFiles(), TVX_FILE_ERROR);
    CloseHandle(locked);
    EXPECT_EQ(BytesOf(path), old);
    EXPECT_THAT(NamesIn(folder.path()), ElementsAre("a.prt"));
#else
    ASSERT_EQ(Create(path, version), TVX_NO_ERROR);
    fs::permissions(folder.path(), fs::perms::owner_read | fs::perms::owner_exec);
    {
      [[maybe_unused]] const WithoutOverridingModes asAnyUser{};
      EXPECT_EQ(TVX_CloseAllFiles(), TVX_FILE_ERROR) << "in a folder that is locked";
    }
    fs::permissions(folder.path(), fs::perms::owner_all);
    EXPECT_EQ(BytesOf(path), old);
    EXPECT_THAT(NamesIn(folder.path()), ElementsAre("a.prt"));
#endif
  }
}

// A device has no folder to put a new file in, and is written where it is, from front to back.
TEST(Replace, WritesADeviceInPlace) {
#ifdef _WIN32
  const std::string device = "NUL";
#else
  const std::string device = "/dev/null";
#endif
  for (const int version : {kV15, kNx5, kNx12}) {
    SCOPED_TRACE(testing::Message() << "version " << version);
    ASSERT_EQ(Create(device, version), TVX_NO_ERROR);
    ASSERT_EQ(AddLines(10), TVX_NO_ERROR);
    EXPECT_EQ(TVX_CloseAllFiles(), TVX_NO_ERROR);
  }
}

#ifndef _WIN32
TEST(Replace, KeepsTheModeOfTheFileAndFollowsALink) {
  const ScratchFolder folder;
  const std::string path = folder.PathOf("a.prt");
  const std::string link = folder.PathOf("link.prt");
  ASSERT_EQ(Create(path, kNx12), TVX_NO_ERROR);
  ASSERT_EQ(TVX_CloseAllFiles(), TVX_NO_ERROR);
  fs::permissions(path, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
  fs::create_symlink("a.prt", link);

  ASSERT_EQ(Create(link, kNx12), TVX_NO_ERROR);
  ASSERT_EQ(AddLines(10), TVX_NO_ERROR);
  ASSERT_EQ(TVX_CloseAllFiles(), TVX_NO_ERROR);

  EXPECT_TRUE(fs::is_symlink(link));
  EXPECT_EQ(fs::status(path).permissions(),
            fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
  EXPECT_THAT(NamesIn(folder.path()), ElementsAre("a.prt", "link.prt"));
  EXPECT_EQ(ReadPart(path).Main().classes.size(), ReadPart(link).Main().classes.size());
  EXPECT_GT(fs::file_size(path), 0U);
}

// A folder that may be written but not read takes the new file, though it cannot be flushed.
TEST(Replace, SavesInAFolderThatCannotBeRead) {
  const ScratchFolder folder;
  const std::string path = folder.PathOf("a.prt");
  const std::vector<uint8_t> old = SaveEmptyPart(path, kNx12);

  ASSERT_EQ(Create(path, kNx12), TVX_NO_ERROR);
  ASSERT_EQ(AddLines(10), TVX_NO_ERROR);
  fs::permissions(folder.path(), fs::perms::owner_write | fs::perms::owner_exec);
  {
    [[maybe_unused]] const WithoutOverridingModes asAnyUser{};
    EXPECT_EQ(TVX_CloseAllFiles(), TVX_NO_ERROR);
  }
  fs::permissions(folder.path(), fs::perms::owner_all);
  EXPECT_GT(ReadPart(path).bytes.size(), old.size());
  EXPECT_THAT(NamesIn(folder.path()), ElementsAre("a.prt"));
}

// Only a crash may leave the new file behind, under a name that tells whose it is.
TEST(Replace, AKilledSaveLeavesTheOldPartOrTheNewOne) {
  const ScratchFolder folder;
  const std::string path = folder.PathOf("a.prt");
  const std::vector<uint8_t> old = SaveEmptyPart(path, kNx12);

  const pid_t child = fork();
  ASSERT_NE(child, -1);
  if (child == 0) {
    const bool made = Create(path, kNx12) == TVX_NO_ERROR && AddLines(400'000) == TVX_NO_ERROR;
    _exit(made ? static_cast<int>(TVX_CloseAllFiles()) : 100);
  }
  // Killed once the new file has its first bytes.
  const std::string prefix = "a.prt.tvx-" + std::to_string(child) + "-";
  std::string temporary;
  for (int status = 0; waitpid(child, &status, WNOHANG) == 0;) {
    for (const std::string& name : NamesIn(folder.path())) {
      std::error_code gone;
      if (name.starts_with(prefix) && fs::file_size(folder.PathOf(name), gone) > 0 && !gone) {
        temporary = name;
      }
    }
    if (!temporary.empty()) {
      kill(child, SIGKILL);
      waitpid(child, &status, 0);
    }
  }
  ASSERT_FALSE(temporary.empty()) << "the save ended before the test saw it";

  const PartFile file = ReadPart(path);
  if (file.bytes != Blob(old.begin(), old.end())) {
    EXPECT_GT(file.Main().records.size(), 400'000U);
  }
  for (const std::string& name : NamesIn(folder.path())) {
    if (name != "a.prt") {
      EXPECT_THAT(name, testing::AllOf(testing::StartsWith(prefix), testing::EndsWith(".tmp")));
    }
  }
}
#endif

// The new file beside a name of the longest length still fits in a folder.
TEST(Replace, SavesTheLongestName) {
  const ScratchFolder folder;
  const std::string folderPath = folder.PathOf("");
  const std::string path = folderPath + std::string(260 - folderPath.size(), 'n');
  ASSERT_EQ(Create(path, kNx12), TVX_NO_ERROR);
  ASSERT_EQ(TVX_CloseAllFiles(), TVX_NO_ERROR);
  ASSERT_EQ(Create(path, kNx12), TVX_NO_ERROR);
  ASSERT_EQ(AddLines(1), TVX_NO_ERROR);
  EXPECT_EQ(TVX_CloseAllFiles(), TVX_NO_ERROR);
  EXPECT_EQ(ReadPart(path).version, kNx12);
  EXPECT_EQ(NamesIn(folder.path()).size(), 1U);
}

}  // namespace
}  // namespace Tessra
