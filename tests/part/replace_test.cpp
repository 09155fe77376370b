// A save puts the new file in place of the old one only once all of it is on the disk, so that a
// failure or a crash never leaves less than the file that was there.

#include <algorithm>
#include <array>
#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <iterator>
#include <optional>
#include <thread>

#include <gmock/gmock.h>

#include "part/save.h"
#include "platform/file.h"
#include "platform/file_system.h"
#include "platform/protection_windows.h"
#include "robustness/failing_allocation.h"
#include "support/file_faults.h"
#include "support/test_part.h"

#ifdef _WIN32
#include <aclapi.h>
#include <sddl.h>
#include <windows.h>
#else
#include <climits>
#include <csignal>
#include <cstring>

#include <fcntl.h>
#include <grp.h>
#include <pwd.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <sys/wait.h>
#include <unistd.h>
#endif
#ifdef __linux__
#include <linux/capability.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/mount.h>
#include <sys/syscall.h>
#include <sys/xattr.h>
#endif

namespace Tessra {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::IsEmpty;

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

// The names in the folder that a save which failed after the part was built keeps it under, beside
// the file: the stem of the file's name, ".kept-", the process and a number, and its extension.
std::vector<std::string> KeptNewFilesIn(const std::string& folder, const std::string& name) {
  const fs::path named(name);
  const std::string start = named.stem().string() + ".kept-";
  std::vector<std::string> kept;
  for (const std::string& file : NamesIn(folder)) {
    if (file.starts_with(start) && file.ends_with(named.extension().string())) {
      kept.push_back(file);
    }
  }
  return kept;
}

// The records of the one new part that a failed save kept beside the file `name`, which it then
// removes; none where it kept none, or more than one.
size_t TakeKeptRecords(const std::string& folder, const std::string& name) {
  const std::vector<std::string> kept = KeptNewFilesIn(folder, name);
  if (kept.size() != 1) return 0;
  const std::string path = (fs::path(folder) / kept[0]).string();
  const size_t records = ReadPart(path).Main().records.size();
  fs::remove(path);
  return records;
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

enum class Failure { kRoom, kStream, kFlush, kReplace };

struct FailingSave {
  const char* where;
  Failure failure;
  double share = 0;  // of the new file's bytes that fit on the disk,
  size_t less = 0;   // less these
};

// The save fails as it would on a full disk (RLIMIT_FSIZE on Linux, where it can be set) or with a
// device that refuses to flush or to rename; or the C library fails to make a stream over the new
// file.
TVX_ERROR CloseFailing(const FailingSave& save, size_t size) {
  FileFaults faults;
  faults.failStream = save.failure == Failure::kStream;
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
                               {"in making the stream", Failure::kStream},
                               {"in the flush", Failure::kFlush},
                               {"in the replace", Failure::kReplace}};
  for (const int version : {kV15, kNx5, kNx12}) {
    const ScratchFolder folder;
    const std::string path = folder.PathOf("a.prt");
    ASSERT_EQ(Create(path, version), TVX_NO_ERROR);
    ASSERT_EQ(AddLines(2000), TVX_NO_ERROR);
    ASSERT_EQ(TVX_CloseAllFiles(), TVX_NO_ERROR);
    const size_t newSize = fs::file_size(path);
    const size_t newRecords = ReadPart(path).Main().records.size();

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
        // A new part that is whole by the failure is kept beside the file.
        if (save.failure == Failure::kReplace) {
          EXPECT_EQ(TakeKeptRecords(folder.path(), "a.prt"), newRecords);
        }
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

    // One whose file is gone by then, so that the new file is to take a free name, and cannot.
    const std::string gone = folder.PathOf("c.prt");
    ASSERT_EQ(Create(gone, version), TVX_NO_ERROR);
    ASSERT_EQ(AddLines(2000), TVX_NO_ERROR);
    fs::remove(gone);
    EXPECT_EQ(CloseFailing(saves[5], newSize), TVX_FILE_ERROR);
    EXPECT_EQ(TakeKeptRecords(folder.path(), "c.prt"), newRecords);
    EXPECT_THAT(NamesIn(folder.path()), ElementsAre("a.prt", "b.prt"));
  }
}

// How many files this process has open, where the system tells; 0 elsewhere.
size_t OpenFiles() {
#ifdef __linux__
  return static_cast<size_t>(std::distance(fs::directory_iterator("/proc/self/fd"), {}));
#else
  return 0;
#endif
}

// Memory that runs out anywhere in a save, the making of the new file and its replacing of the
// old one included, leaves the old file, and nothing else but the whole new part where it is on
// the disk by then; a save that goes on to the end replaces it. So too where the file is written
// over, as one with a second name is.
TEST(Replace, AFailedAllocationLeavesTheFileThatWasThere) {
  for (const bool secondName : {false, true}) {
    const std::vector<std::string> names =
        secondName ? std::vector<std::string>{"a.prt", "b.prt"} : std::vector<std::string>{"a.prt"};
    for (const int version : {kV15, kNx12}) {
      SCOPED_TRACE(testing::Message() << "version " << version << ", names " << names.size());
      const ScratchFolder folder;
      const std::string path = folder.PathOf("a.prt");
      std::vector<uint8_t> old = SaveEmptyPart(path, version);
      if (secondName) fs::create_hard_link(path, folder.PathOf("b.prt"));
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
      const size_t newRecords = ReadPart(path).Main().records.size();
      const size_t open = OpenFiles();
      int left = 0;  // failed saves that left the new part
      for (uint64_t n = 1; n <= allocations; ++n) {
        SCOPED_TRACE(testing::Message() << "failing allocation " << n);
        const TVX_ERROR result = save(n).first;
        if (result == TVX_NO_ERROR) {
          EXPECT_GT(ReadPart(path).bytes.size(), 0U);
          old = BytesOf(path);
        } else {
          EXPECT_EQ(result, TVX_INVALID_DATA);
          EXPECT_EQ(BytesOf(path), old);
        }
        std::vector<std::string> found = NamesIn(folder.path());
        std::erase_if(found, [&](const std::string& name) {
          const bool theNewPart = std::ranges::find(names, name) == names.end();
          if (theNewPart) {
            EXPECT_EQ(ReadPart(folder.PathOf(name)).Main().records.size(), newRecords) << name;
            fs::remove(folder.PathOf(name));
            ++left;
          }
          return theNewPart;
        });
        EXPECT_EQ(found, names);
        EXPECT_EQ(OpenFiles(), open) << "none is left open";
      }
      EXPECT_GT(left, 0);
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
#ifdef __linux__
  // The file of a program that runs may not be written, as one held locked.
  const std::string program = folder.PathOf("running.prt");
  fs::copy_file("/bin/sleep", program);
  fs::permissions(program, fs::perms::owner_all);
  const pid_t child = fork();
  if (child == 0) {
    execl(program.c_str(), "sleep", "30", nullptr);
    _exit(127);
  }
  ASSERT_GT(child, 0);
  const std::string exe = "/proc/" + std::to_string(child) + "/exe";
  std::error_code unread;
  for (int wait = 0; wait < 500 && fs::read_symlink(exe, unread) != program; ++wait) {
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  const bool running = fs::read_symlink(exe, unread) == program;
  EXPECT_TRUE(running) << "the program did not run";
  const uintmax_t size = fs::file_size(program);
  for (const int version : {kV15, kNx5, kNx12}) {
    if (!running) break;
    SCOPED_TRACE(testing::Message() << "version " << version << ", a program that runs");
    EXPECT_EQ(Create(program, version), version == kNx5 ? TVX_FILE_LOCKED : TVX_FILE_ERROR);
    EXPECT_EQ(fs::file_size(program), size);
  }
  kill(child, SIGKILL);
  waitpid(child, nullptr, 0);
#endif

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

bool MayBeWritten(const std::string& path) {
  return (fs::status(path).permissions() & fs::perms::owner_write) != fs::perms::none;
}

// A rename needs no more than the folder's permission, but the save asks for the target's too:
// what it finds at the name and may not write keeps what it is, and the finished part is kept
// beside it. So for a file made read-only once its part was created, one that another program
// holds without sharing it, and a folder put at the name; a part whose folder takes no new file is
// kept in the folder for temporary files.
TEST(Replace, KeepsTheNewPartBesideWhatMayNotBeWritten) {
  for (const int version : {kV15, kNx5, kNx12}) {
    SCOPED_TRACE(testing::Message() << "version " << version);
    const ScratchFolder folder;
    const std::string temporary = folder.PathOf("temporary");
    const std::string parts = folder.PathOf("parts");
    fs::create_directory(temporary);
    fs::create_directory(parts);
    const std::string path = parts + "/a.prt";
    ASSERT_EQ(Create(path, version), TVX_NO_ERROR);
    ASSERT_EQ(AddLines(10), TVX_NO_ERROR);
    ASSERT_EQ(TVX_CloseAllFiles(), TVX_NO_ERROR);
    const size_t newRecords = ReadPart(path).Main().records.size();
    const std::vector<uint8_t> old = SaveEmptyPart(path, version);
    const auto close = [&](const std::function<void()>& meanwhile) {
      EXPECT_EQ(TVX_SetTempFolder(const_cast<char*>(temporary.c_str())), TVX_NO_ERROR);
      EXPECT_EQ(Create(path, version), TVX_NO_ERROR);
      EXPECT_EQ(AddLines(10), TVX_NO_ERROR);
      meanwhile();
      [[maybe_unused]] const WithoutOverridingModes asAnyUser{};
      return TVX_CloseAllFiles();
    };

    EXPECT_EQ(close([&] { MakeReadOnly(path); }), TVX_FILE_ERROR);
    EXPECT_EQ(BytesOf(path), old);
    EXPECT_FALSE(MayBeWritten(path));
    EXPECT_EQ(TakeKeptRecords(parts, "a.prt"), newRecords) << "made read-only";
    EXPECT_THAT(NamesIn(parts), ElementsAre("a.prt"));
    fs::permissions(path, fs::perms::owner_write, fs::perm_options::add);

    const std::string aside = folder.PathOf("aside.prt");
    EXPECT_EQ(close([&] {
                fs::rename(path, aside);
                fs::create_directory(path);
              }),
              TVX_FILE_ERROR);
    EXPECT_TRUE(fs::is_directory(path));
    EXPECT_TRUE(fs::is_empty(path));
    EXPECT_EQ(TakeKeptRecords(parts, "a.prt"), newRecords) << "a folder at the name";
    EXPECT_THAT(NamesIn(parts), ElementsAre("a.prt"));
    fs::remove(path);
    fs::rename(aside, path);

#ifdef _WIN32
    HANDLE locked = INVALID_HANDLE_VALUE;
    EXPECT_EQ(close([&] {
                locked = CreateFileW(fs::path(path).c_str(), GENERIC_READ, 0, nullptr,
                                     OPEN_EXISTING, 0, nullptr);
              }),
              TVX_FILE_ERROR);
    ASSERT_NE(locked, INVALID_HANDLE_VALUE);
    CloseHandle(locked);
    EXPECT_EQ(BytesOf(path), old);
    EXPECT_EQ(TakeKeptRecords(parts, "a.prt"), newRecords) << "held without sharing";
    EXPECT_THAT(NamesIn(parts), ElementsAre("a.prt"));
#else
    EXPECT_EQ(close([&] {
                MakeReadOnly(path);
                fs::permissions(parts, fs::perms::owner_read | fs::perms::owner_exec);
              }),
              TVX_FILE_ERROR);
    fs::permissions(parts, fs::perms::owner_all);
    EXPECT_EQ(BytesOf(path), old);
    EXPECT_FALSE(MayBeWritten(path));
    EXPECT_EQ(TakeKeptRecords(temporary, "a.prt"), newRecords) << "in a folder that is locked";
    EXPECT_THAT(NamesIn(parts), ElementsAre("a.prt"));
    fs::permissions(path, fs::perms::owner_write, fs::perm_options::add);
#endif
    EXPECT_TRUE(fs::is_empty(temporary)) << testing::PrintToString(NamesIn(temporary));
  }
}

// The parts that a test saves over a larger one, and the bytes that each comes to when it is
// saved where nothing stands in the way: the file that is written over must be cut to that.
struct Contents {
  std::vector<uint8_t> old;
  size_t newSize = 0;
  size_t newRecords = 0;
};

constexpr int kOldLines = 300;
constexpr int kNewLines = 3;

Contents SaveOldOverNew(const std::string& path, int version) {
  Contents contents;
  EXPECT_EQ(Create(path, version), TVX_NO_ERROR);
  EXPECT_EQ(AddLines(kNewLines), TVX_NO_ERROR);
  EXPECT_EQ(TVX_CloseAllFiles(), TVX_NO_ERROR);
  contents.newSize = fs::file_size(path);
  contents.newRecords = ReadPart(path).Main().records.size();
  EXPECT_EQ(Create(path, version), TVX_NO_ERROR);
  EXPECT_EQ(AddLines(kOldLines), TVX_NO_ERROR);
  EXPECT_EQ(TVX_CloseAllFiles(), TVX_NO_ERROR);
  contents.old = BytesOf(path);
  EXPECT_GT(contents.old.size(), contents.newSize);
  return contents;
}

// The names in the folder of the new files that the part is being written into: the file's name,
// the library, the process, a number and ".tmp".
std::vector<std::string> NewFilesIn(const std::string& folder, const std::string& name) {
  std::vector<std::string> made;
  for (const std::string& file : NamesIn(folder)) {
    if (file.starts_with(name + ".tvx-") && file.ends_with(".tmp")) made.push_back(file);
  }
  return made;
}

// A new file that cannot be used once it is made goes again at once, also where the handle that it
// was made with, which shares nothing, is still open; the file is left as it was.
TEST(Replace, RemovesANewFileThatCannotBeUsedOnceMade) {
  const ScratchFolder folder;
  const std::string path = folder.PathOf("a.prt");
  const std::vector<uint8_t> old = SaveEmptyPart(path, kNx12);
  ASSERT_EQ(Create(path, kNx12), TVX_NO_ERROR);
  ASSERT_EQ(AddLines(kNewLines), TVX_NO_ERROR);
  {
    FileFaults faults;
    faults.failDescribingNewFile = true;
    EXPECT_EQ(TVX_CloseAllFiles(), TVX_FILE_ERROR);
  }
  EXPECT_EQ(BytesOf(path), old);
  EXPECT_THAT(NamesIn(folder.path()), ElementsAre("a.prt"));
}

// A signal that cuts short a write of the new file, part way through a large part, is no failure:
// the write goes on where it stopped, whether the new file takes the file's place or is copied
// over it.
TEST(Replace, GoesOnWhereASignalCutAWriteOfTheNewFileShort) {
  constexpr int kLines = 100'000;
  for (const bool secondName : {false, true}) {
    SCOPED_TRACE(secondName ? "copied over" : "replaced");
    const ScratchFolder folder;
    const std::string path = folder.PathOf("a.prt");
    ASSERT_EQ(Create(path, kNx12), TVX_NO_ERROR);
    ASSERT_EQ(AddLines(kLines), TVX_NO_ERROR);
    ASSERT_EQ(TVX_CloseAllFiles(), TVX_NO_ERROR);
    const uintmax_t size = fs::file_size(path);
    const size_t records = ReadPart(path).Main().records.size();
    ASSERT_GT(size, uintmax_t{4} << 20) << "a part written in many pieces";
    SaveEmptyPart(path, kNx12);
    if (secondName) fs::create_hard_link(path, folder.PathOf("b.prt"));

    ASSERT_EQ(Create(path, kNx12), TVX_NO_ERROR);
    ASSERT_EQ(AddLines(kLines), TVX_NO_ERROR);
    {
      FileFaults faults;
      faults.interruptNewFileAt = size / 2 + 12345;
      EXPECT_EQ(TVX_CloseAllFiles(), TVX_NO_ERROR);
    }
    EXPECT_EQ(fs::file_size(path), size);
    EXPECT_EQ(ReadPart(path).Main().records.size(), records);
    EXPECT_EQ(NamesIn(folder.path()).size(), secondName ? 2U : 1U) << "no new file is left";
  }
}

// Where the copy over a file fails after its first byte, the finished new part is kept beside the
// file under a name of its own, and the save fails.
TEST(Replace, KeepsTheFinishedPartWhereACopyOverTheFileFails) {
  for (const int version : {kV15, kNx5, kNx12}) {
    SCOPED_TRACE(testing::Message() << "version " << version);
    const ScratchFolder folder;
    const std::string path = folder.PathOf("a.prt");
    const Contents contents = SaveOldOverNew(path, version);
    fs::create_hard_link(path, folder.PathOf("b.prt"));
    ASSERT_EQ(Create(path, version), TVX_NO_ERROR);
    ASSERT_EQ(AddLines(kNewLines), TVX_NO_ERROR);
    {
      FileFaults faults;
      faults.copyRoom = contents.newSize / 2;
      EXPECT_EQ(TVX_CloseAllFiles(), TVX_FILE_ERROR);
    }
    const std::vector<std::string> kept = KeptNewFilesIn(folder.path(), "a.prt");
    ASSERT_EQ(kept.size(), 1U) << testing::PrintToString(NamesIn(folder.path()));
    EXPECT_EQ(fs::file_size(folder.PathOf(kept[0])), contents.newSize);
    EXPECT_EQ(ReadPart(folder.PathOf(kept[0])).Main().records.size(), contents.newRecords);
    EXPECT_THAT(NamesIn(folder.path()), ElementsAre(kept[0], "a.prt", "b.prt"));
  }
}

#ifdef _WIN32
// A new file given the file's access, which may not let its maker remove it by its name, is given
// back its maker's access and removed: here the replace is refused, the new file, closed for it, is
// opened again to be copied over the file, and its first removal by its name is refused.
TEST(Replace, RemovesANewFileWhoseAccessRefusesItsMakerOnWindows) {
  const ScratchFolder folder;
  const std::string path = folder.PathOf("a.prt");
  const Contents contents = SaveOldOverNew(path, kNx12);
  ASSERT_EQ(Create(path, kNx12), TVX_NO_ERROR);
  ASSERT_EQ(AddLines(kNewLines), TVX_NO_ERROR);
  {
    FileFaults faults;
    faults.failReplace = true;
    faults.refusal = os::Status(os::Failure::kDenied, ERROR_ACCESS_DENIED);
    faults.denyFirstRemoval = true;
    EXPECT_EQ(TVX_CloseAllFiles(), TVX_NO_ERROR);
  }
  EXPECT_EQ(ReadPart(path).Main().records.size(), contents.newRecords);
  EXPECT_THAT(NamesIn(folder.path()), ElementsAre("a.prt"));
}

// What keeps a new file from taking the old one's place unseen leaves the file to be written over,
// which is cut or grown to the new part: a second name, and a program that holds the file open
// without letting it be moved. A full disk then fails the save.
TEST(Replace, WritesOverAFileThatCannotBeReplacedUnseen) {
  for (const int version : {kV15, kNx5, kNx12}) {
    SCOPED_TRACE(testing::Message() << "version " << version);
    const ScratchFolder folder;
    const std::string path = folder.PathOf("a.prt");
    const std::string second = folder.PathOf("b.prt");
    const Contents contents = SaveOldOverNew(path, version);

    fs::create_hard_link(path, second);
    ASSERT_EQ(Create(path, version), TVX_NO_ERROR);
    ASSERT_EQ(AddLines(kNewLines), TVX_NO_ERROR);
    EXPECT_EQ(TVX_CloseAllFiles(), TVX_NO_ERROR);
    EXPECT_EQ(fs::file_size(path), contents.newSize);
    EXPECT_EQ(BytesOf(second), BytesOf(path)) << "both names still name one file";
    // Grown, where the new part is the larger, once room is taken for it.
    ASSERT_EQ(Create(path, version), TVX_NO_ERROR);
    ASSERT_EQ(AddLines(kOldLines), TVX_NO_ERROR);
    EXPECT_EQ(TVX_CloseAllFiles(), TVX_NO_ERROR) << "grown";
    EXPECT_GT(fs::file_size(path), contents.newSize);
    EXPECT_EQ(BytesOf(second), BytesOf(path));
    EXPECT_GT(ReadPart(path).Main().records.size(), contents.newRecords);
    fs::remove(second);

    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(contents.old.data()),
               static_cast<std::streamsize>(contents.old.size()));
    const HANDLE held =
        CreateFileW(fs::path(path).c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE,
                    nullptr, OPEN_EXISTING, 0, nullptr);
    ASSERT_NE(held, INVALID_HANDLE_VALUE);
    ASSERT_EQ(Create(path, version), TVX_NO_ERROR);
    ASSERT_EQ(AddLines(kNewLines), TVX_NO_ERROR);
    EXPECT_EQ(TVX_CloseAllFiles(), TVX_NO_ERROR);
    EXPECT_EQ(fs::file_size(path), contents.newSize);
    EXPECT_EQ(ReadPart(path).Main().records.size(), contents.newRecords);

    ASSERT_EQ(Create(path, version), TVX_NO_ERROR);
    ASSERT_EQ(AddLines(kOldLines), TVX_NO_ERROR);
    {
      FileFaults faults;
      faults.room = contents.newSize / 2;
      EXPECT_EQ(TVX_CloseAllFiles(), TVX_FILE_ERROR);
    }
    CloseHandle(held);
    EXPECT_THAT(NamesIn(folder.path()), ElementsAre("a.prt"));
  }
}
#endif

// Where the file was gone when the save began, a file that another program makes in its place
// meanwhile is not replaced: the save fails, and the new part is kept beside it.
TEST(Replace, LeavesAFileMadeWhereNoneWasWhileThePartIsBuilt) {
  for (const int version : {kV15, kNx12}) {
    SCOPED_TRACE(testing::Message() << "version " << version);
    const ScratchFolder folder;
    const std::string path = folder.PathOf("a.prt");
    const Contents contents = SaveOldOverNew(path, version);
    ASSERT_EQ(Create(path, version), TVX_NO_ERROR);
    ASSERT_EQ(AddLines(kNewLines), TVX_NO_ERROR);
    fs::remove(path);
    {
      FileFaults faults;
      faults.afterExamining = [&] { std::ofstream(path) << "theirs"; };
      EXPECT_EQ(TVX_CloseAllFiles(), TVX_FILE_ERROR);
    }
    EXPECT_EQ(BytesOf(path), std::vector<uint8_t>({'t', 'h', 'e', 'i', 'r', 's'}));
    const std::vector<std::string> kept = KeptNewFilesIn(folder.path(), "a.prt");
    ASSERT_EQ(kept.size(), 1U) << testing::PrintToString(NamesIn(folder.path()));
    EXPECT_EQ(ReadPart(folder.PathOf(kept[0])).Main().records.size(), contents.newRecords);
  }
}

// What another program may do to the file just as the new file is to take its place: remove it, or,
// on Windows, open it without letting it be moved, for longer than the save waits. The save goes
// on, and the file holds the new part.
TEST(Replace, SavesWhatAnotherProgramDoesJustBeforeTheReplace) {
  for (const int version : {kV15, kNx5, kNx12}) {
    SCOPED_TRACE(testing::Message() << "version " << version);
    const ScratchFolder folder;
    const std::string path = folder.PathOf("a.prt");
    const Contents contents = SaveOldOverNew(path, version);
    ASSERT_EQ(Create(path, version), TVX_NO_ERROR);
    ASSERT_EQ(AddLines(kNewLines), TVX_NO_ERROR);
    {
      FileFaults faults;
      faults.beforeReplace = [&] { fs::remove(path); };
      EXPECT_EQ(TVX_CloseAllFiles(), TVX_NO_ERROR) << "removed";
    }
    EXPECT_EQ(fs::file_size(path), contents.newSize);
    EXPECT_EQ(ReadPart(path).Main().records.size(), contents.newRecords);
    EXPECT_THAT(NamesIn(folder.path()), ElementsAre("a.prt"));

#ifdef _WIN32
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(contents.old.data()),
               static_cast<std::streamsize>(contents.old.size()));
    ASSERT_EQ(Create(path, version), TVX_NO_ERROR);
    ASSERT_EQ(AddLines(kNewLines), TVX_NO_ERROR);
    HANDLE held = INVALID_HANDLE_VALUE;
    {
      FileFaults faults;
      faults.beforeReplace = [&] {
        held = CreateFileW(fs::path(path).c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE,
                           nullptr, OPEN_EXISTING, 0, nullptr);
      };
      EXPECT_EQ(TVX_CloseAllFiles(), TVX_NO_ERROR) << "held";
    }
    ASSERT_NE(held, INVALID_HANDLE_VALUE);
    CloseHandle(held);
    EXPECT_EQ(fs::file_size(path), contents.newSize);
    EXPECT_EQ(ReadPart(path).Main().records.size(), contents.newRecords);
    EXPECT_THAT(NamesIn(folder.path()), ElementsAre("a.prt"));
#endif
  }
}

#ifdef _WIN32
// A link is followed when the part is saved, as the part was created through it: the file that it
// names is replaced, also where that file went during the session, and the link stays.
TEST(Replace, FollowsALinkAlsoToAFileThatIsGone) {
  const ScratchFolder folder;
  const std::string path = folder.PathOf("a.prt");
  const std::string link = folder.PathOf("link.prt");
  SaveEmptyPart(path, kNx12);
  std::error_code error;
  fs::create_symlink("a.prt", link, error);
  if (error || !fs::is_symlink(link)) GTEST_SKIP() << "this system makes no symbolic links";
  for (const bool gone : {false, true}) {
    SCOPED_TRACE(gone ? "gone" : "there");
    ASSERT_EQ(Create(link, kNx12), TVX_NO_ERROR);
    ASSERT_EQ(AddLines(kNewLines), TVX_NO_ERROR);
    if (gone) fs::remove(path);
    EXPECT_EQ(TVX_CloseAllFiles(), TVX_NO_ERROR);
    EXPECT_TRUE(fs::is_symlink(link));
    EXPECT_EQ(ReadPart(path).Main().records.size(), ReadPart(link).Main().records.size());
    EXPECT_THAT(NamesIn(folder.path()), ElementsAre("a.prt", "link.prt"));
  }
}
#endif

// Refuses the first openings of the part's file to write, as where another program holds it for a
// moment without letting it be written, as a virus scanner may on Windows.
class HeldAtFirst : public FileFaults {
 public:
  int refusals = 2;

  os::Status OpenToWrite(const os::NativePath& path, os::File& file, bool reading) override {
    if (refusals > 0) {
      --refusals;
      return {os::Failure::kHeld, 0};
    }
    return FileFaults::OpenToWrite(path, file, reading);
  }
};

// The save's first opening of the file waits for such a program, as every later one does.
TEST(Replace, WaitsForAProgramThatHoldsTheFileAsTheSaveBegins) {
  const ScratchFolder folder;
  const std::string path = folder.PathOf("a.prt");
  const Contents contents = SaveOldOverNew(path, kNx12);
  ASSERT_EQ(Create(path, kNx12), TVX_NO_ERROR);
  ASSERT_EQ(AddLines(kNewLines), TVX_NO_ERROR);
  {
    HeldAtFirst faults;
    EXPECT_EQ(TVX_CloseAllFiles(), TVX_NO_ERROR);
    EXPECT_EQ(faults.refusals, 0);
  }
  EXPECT_EQ(ReadPart(path).Main().records.size(), contents.newRecords);
  EXPECT_THAT(NamesIn(folder.path()), ElementsAre("a.prt"));
}

#ifdef _WIN32
// Holds the file, as a virus scanner or an indexer does, without letting it be moved or removed,
// and lets it go a moment later, in a thread of its own.
class BriefHolder {
 public:
  BriefHolder() = default;
  BriefHolder(const BriefHolder&) = delete;
  BriefHolder& operator=(const BriefHolder&) = delete;
  ~BriefHolder() {
    if (thread_.joinable()) thread_.join();
  }

  // With `sharing`, as a reader that lets others write, or one that does not.
  void Hold(const fs::path& path, DWORD sharing = FILE_SHARE_READ | FILE_SHARE_WRITE) {
    const HANDLE held =
        CreateFileW(path.c_str(), GENERIC_READ, sharing, nullptr, OPEN_EXISTING, 0, nullptr);
    held_ = held != INVALID_HANDLE_VALUE;
    thread_ = std::thread([held] {
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
      if (held != INVALID_HANDLE_VALUE) CloseHandle(held);
    });
  }
  bool Held() const { return held_; }

 private:
  std::thread thread_;
  bool held_ = false;
};

fs::path NewFileIn(const std::string& folder) {
  for (const std::string& name : NamesIn(folder)) {
    if (name.ends_with(".tmp")) return fs::path(folder) / name;
  }
  return {};
}

// A program that holds the file or the new one for a moment is waited for, also one that lets no
// one write the file as it is opened again at the end: the new file still takes the file's place,
// rather than being copied over it; a new file that is not to stay, once copied over the file
// where the replace is refused, is still removed, and one that is kept as the save fails still
// takes its kept name. A file that went during the session is saved anew.
TEST(Replace, WaitsForAProgramThatHoldsAFileForAMoment) {
  for (const int version : {kV15, kNx12}) {
    SCOPED_TRACE(testing::Message() << "version " << version);
    const ScratchFolder folder;
    const std::string path = folder.PathOf("a.prt");
    const Contents contents = SaveOldOverNew(path, version);
    const size_t oldRecords = ReadPart(path).Main().records.size();

    // Just before the replace, or while the part is built by a reader that lets no one write.
    for (const bool whileBuilt : {false, true}) {
      SCOPED_TRACE(whileBuilt ? "while built" : "just before the replace");
      const std::optional<FileStamp> held = StampOf(path);
      ASSERT_TRUE(held);
      ASSERT_EQ(Create(path, version), TVX_NO_ERROR);
      ASSERT_EQ(AddLines(kNewLines), TVX_NO_ERROR);
      {
        BriefHolder holder;
        FileFaults faults;
        if (whileBuilt) {
          faults.afterExamining = [&] { holder.Hold(path, FILE_SHARE_READ); };
        } else {
          faults.beforeReplace = [&] { holder.Hold(path); };
        }
        EXPECT_EQ(TVX_CloseAllFiles(), TVX_NO_ERROR);
        EXPECT_TRUE(holder.Held());
      }
      const std::optional<FileStamp> after = StampOf(path);
      ASSERT_TRUE(after);
      EXPECT_NE(after->file, held->file) << "replaced, not written over";
      EXPECT_EQ(ReadPart(path).Main().records.size(), contents.newRecords);
      EXPECT_THAT(NamesIn(folder.path()), ElementsAre("a.prt"));
    }

    // The replace refused as where the file may not be moved, or for another reason.
    for (const bool denied : {true, false}) {
      SCOPED_TRACE(denied ? "denied" : "refused");
      const std::vector<uint8_t> saved = BytesOf(path);
      ASSERT_EQ(Create(path, version), TVX_NO_ERROR);
      ASSERT_EQ(AddLines(kOldLines), TVX_NO_ERROR);
      {
        BriefHolder holder;
        FileFaults faults;
        faults.failReplace = true;
        if (denied) faults.refusal = os::Status(os::Failure::kDenied, ERROR_ACCESS_DENIED);
        faults.beforeReplace = [&] { holder.Hold(NewFileIn(folder.path())); };
        EXPECT_EQ(TVX_CloseAllFiles(), denied ? TVX_NO_ERROR : TVX_FILE_ERROR);
        EXPECT_TRUE(holder.Held());
      }
      if (denied) {
        EXPECT_EQ(ReadPart(path).Main().records.size(), oldRecords);
      } else {
        EXPECT_EQ(BytesOf(path), saved);
        EXPECT_EQ(TakeKeptRecords(folder.path(), "a.prt"), oldRecords);
      }
      EXPECT_THAT(NamesIn(folder.path()), ElementsAre("a.prt"));
    }

    ASSERT_EQ(Create(path, version), TVX_NO_ERROR);
    ASSERT_EQ(AddLines(kNewLines), TVX_NO_ERROR);
    fs::remove(path);
    EXPECT_EQ(TVX_CloseAllFiles(), TVX_NO_ERROR) << "gone";
    EXPECT_EQ(ReadPart(path).Main().records.size(), contents.newRecords);
    EXPECT_THAT(NamesIn(folder.path()), ElementsAre("a.prt"));
  }
}

// Who may use the file, as its DACL says, with an entry that lets everyone write, in a DACL that
// inherits from the folder and in one that does not.
struct Dacl {
  bool everyoneWrites = false;
  bool protected_ = false;
  size_t entries = 0;
};

std::optional<Dacl> DaclOf(const std::string& path) {
  PACL dacl = nullptr;
  PSECURITY_DESCRIPTOR descriptor = nullptr;
  if (GetNamedSecurityInfoW(fs::path(path).c_str(), SE_FILE_OBJECT, DACL_SECURITY_INFORMATION,
                            nullptr, nullptr, &dacl, nullptr, &descriptor) != ERROR_SUCCESS) {
    return std::nullopt;
  }
  Dacl found;
  SECURITY_DESCRIPTOR_CONTROL control = 0;
  DWORD revision = 0;
  GetSecurityDescriptorControl(descriptor, &control, &revision);
  found.protected_ = (control & SE_DACL_PROTECTED) != 0;
  found.entries = dacl != nullptr ? dacl->AceCount : 0;
  std::array<uint8_t, SECURITY_MAX_SID_SIZE> everyone{};
  DWORD size = everyone.size();
  CreateWellKnownSid(WinWorldSid, nullptr, everyone.data(), &size);
  for (DWORD index = 0; dacl != nullptr && index < dacl->AceCount; ++index) {
    void* entry = nullptr;
    if (GetAce(dacl, index, &entry) == 0) break;
    const auto* allowed = static_cast<const ACCESS_ALLOWED_ACE*>(entry);
    found.everyoneWrites = found.everyoneWrites ||
                           (allowed->Header.AceType == ACCESS_ALLOWED_ACE_TYPE &&
                            (allowed->Mask & FILE_GENERIC_WRITE) == FILE_GENERIC_WRITE &&
                            EqualSid(const_cast<DWORD*>(&allowed->SidStart), everyone.data()) != 0);
  }
  LocalFree(descriptor);
  return found;
}

// Adds the entry to the file's DACL, keeping those that it has.
bool LetEveryoneWrite(const std::string& path, bool protected_) {
  PACL dacl = nullptr;
  PSECURITY_DESCRIPTOR descriptor = nullptr;
  std::wstring name = fs::path(path).native();
  if (GetNamedSecurityInfoW(name.c_str(), SE_FILE_OBJECT, DACL_SECURITY_INFORMATION, nullptr,
                            nullptr, &dacl, nullptr, &descriptor) != ERROR_SUCCESS) {
    return false;
  }
  EXPLICIT_ACCESS_W entry{};
  entry.grfAccessPermissions = FILE_GENERIC_READ | FILE_GENERIC_WRITE;
  entry.grfAccessMode = GRANT_ACCESS;
  entry.Trustee.TrusteeType = TRUSTEE_IS_WELL_KNOWN_GROUP;
  std::array<uint8_t, SECURITY_MAX_SID_SIZE> everyone{};
  DWORD size = everyone.size();
  CreateWellKnownSid(WinWorldSid, nullptr, everyone.data(), &size);
  entry.Trustee.TrusteeForm = TRUSTEE_IS_SID;
  entry.Trustee.ptstrName = reinterpret_cast<LPWSTR>(everyone.data());
  PACL added = nullptr;
  bool done = SetEntriesInAclW(1, &entry, dacl, &added) == ERROR_SUCCESS;
  done = done && SetNamedSecurityInfoW(name.data(), SE_FILE_OBJECT,
                                       DACL_SECURITY_INFORMATION |
                                           (protected_ ? PROTECTED_DACL_SECURITY_INFORMATION
                                                       : UNPROTECTED_DACL_SECURITY_INFORMATION),
                                       nullptr, nullptr, added, nullptr) == ERROR_SUCCESS;
  LocalFree(added);
  LocalFree(descriptor);
  return done;
}

// The new file is given the file's DACL and still takes its place, also a DACL given to the file
// once it was examined, while the part is built.
TEST(Replace, KeepsWhoMayUseTheFile) {
  int kept = 0;
  for (const bool whileBuilt : {false, true}) {
    for (const bool protected_ : {false, true}) {
      SCOPED_TRACE(testing::Message() << (protected_ ? "protected" : "inherits")
                                      << (whileBuilt ? ", while built" : ""));
      const ScratchFolder folder;
      const std::string path = folder.PathOf("a.prt");
      const Contents contents = SaveOldOverNew(path, kNx12);
      const std::optional<Dacl> before = DaclOf(path);
      ASSERT_TRUE(before);
      ASSERT_FALSE(before->everyoneWrites);
      // While the part is built, the entry is given to the file; asked first of another file
      // whether the file system keeps it.
      const std::string givenTo = whileBuilt ? folder.PathOf("probe") : path;
      if (whileBuilt) std::ofstream(givenTo) << "probe";
      ASSERT_TRUE(LetEveryoneWrite(givenTo, protected_));
      const std::optional<Dacl> given = DaclOf(givenTo);
      if (whileBuilt) fs::remove(givenTo);
      ASSERT_TRUE(given);
      if (!given->everyoneWrites || given->protected_ != protected_) {
        std::cout << "this file system does not keep the DACL given, "
                  << (protected_ ? "protected" : "inheriting") << "\n";
        continue;
      }
      ++kept;
      const std::optional<FileStamp> stamp = StampOf(path);
      ASSERT_TRUE(stamp);

      ASSERT_EQ(Create(path, kNx12), TVX_NO_ERROR);
      ASSERT_EQ(AddLines(kNewLines), TVX_NO_ERROR);
      {
        FileFaults faults;
        if (whileBuilt) faults.afterExamining = [&] { LetEveryoneWrite(path, protected_); };
        EXPECT_EQ(TVX_CloseAllFiles(), TVX_NO_ERROR);
      }
      const std::optional<Dacl> after = DaclOf(path);
      ASSERT_TRUE(after);
      EXPECT_TRUE(after->everyoneWrites);
      EXPECT_EQ(after->protected_, protected_);
      EXPECT_NE(StampOf(path)->file, stamp->file) << "replaced, not written over";
      EXPECT_EQ(ReadPart(path).Main().records.size(), contents.newRecords);
      EXPECT_THAT(NamesIn(folder.path()), ElementsAre("a.prt"));
    }
  }
  if (kept == 0) GTEST_SKIP() << "this file system keeps no DACL that is given";
}

// The owner's SID, as the system names the file's owner; nothing where it cannot be read.
std::optional<std::vector<uint8_t>> OwnerOf(const std::string& path) {
  PSID owner = nullptr;
  PSECURITY_DESCRIPTOR descriptor = nullptr;
  if (GetNamedSecurityInfoW(fs::path(path).c_str(), SE_FILE_OBJECT, OWNER_SECURITY_INFORMATION,
                            &owner, nullptr, nullptr, nullptr, &descriptor) != ERROR_SUCCESS) {
    return std::nullopt;
  }
  std::optional<std::vector<uint8_t>> found;
  if (owner != nullptr && IsValidSid(owner) != 0) {
    const auto* bytes = static_cast<const uint8_t*>(owner);
    found.emplace(bytes, bytes + GetLengthSid(owner));
  }
  LocalFree(descriptor);
  return found;
}

// Answers for the file at the part's name as the system would for a file of another owner, which
// Wine, giving every file one owner, cannot make. The file's own answer is left as it is where the
// file system keeps no owner.
class OwnedByAnother : public FileFaults {
 public:
  std::vector<uint8_t> owner;  // the SID; none leaves the file's own
  bool answered = false;       // whether an owner was answered for

  os::Status ProtectionOf(intptr_t file,
                          std::shared_ptr<const os::Protection>& protection) override {
    const os::Status read = FileFaults::ProtectionOf(file, protection);
    if (!read.ok() || protection == nullptr || !protection->kept) return read;
    answered = true;
    if (owner.empty()) return read;
    auto another = std::make_shared<os::Protection>(*protection);
    another->owner = owner;
    protection = std::move(another);
    return read;
  }
};

// A new file is its saver's, and cannot be given another owner: the file of another user, or of a
// group such as the administrators' (whose files an administrator's saves may make), is written
// over instead of replaced, and so keeps its identity and its owner. The file's own owner, as the
// system answers for it here too, leaves it to be replaced.
TEST(Replace, WritesOverAFileOfAnotherOwnerOnWindows) {
  struct Owner {
    const char* what;
    const wchar_t* sid;  // none for the file's own
  };
  for (const Owner& owner :
       {Owner{"its own", nullptr}, Owner{"another user's", L"S-1-5-21-1-2-3-1001"},
        Owner{"the administrators' group", L"S-1-5-32-544"}}) {
    SCOPED_TRACE(owner.what);
    const ScratchFolder folder;
    const std::string path = folder.PathOf("a.prt");
    const Contents contents = SaveOldOverNew(path, kNx12);
    const std::optional<FileStamp> stamp = StampOf(path);
    const std::optional<std::vector<uint8_t>> before = OwnerOf(path);
    ASSERT_TRUE(stamp);
    ASSERT_TRUE(before);
    std::vector<uint8_t> another;
    if (owner.sid != nullptr) {
      PSID sid = nullptr;
      ASSERT_NE(ConvertStringSidToSidW(owner.sid, &sid), 0);
      const auto* bytes = static_cast<const uint8_t*>(sid);
      another.assign(bytes, bytes + GetLengthSid(sid));
      LocalFree(sid);
      if (another == *before) {
        std::cout << "the files made here are " << owner.what << " already\n";
        continue;
      }
    }
    ASSERT_EQ(Create(path, kNx12), TVX_NO_ERROR);
    ASSERT_EQ(AddLines(kNewLines), TVX_NO_ERROR);
    bool answered = false;
    {
      OwnedByAnother faults;
      faults.owner = another;
      EXPECT_EQ(TVX_CloseAllFiles(), TVX_NO_ERROR);
      answered = faults.answered;
    }
    if (!answered) GTEST_SKIP() << "this file system keeps no owner";
    if (owner.sid == nullptr) {
      EXPECT_NE(StampOf(path)->file, stamp->file) << "replaced";
    } else {
      EXPECT_EQ(StampOf(path)->file, stamp->file) << "written over, not replaced";
    }
    EXPECT_EQ(OwnerOf(path), before);
    EXPECT_EQ(ReadPart(path).Main().records.size(), contents.newRecords);
    EXPECT_THAT(NamesIn(folder.path()), ElementsAre("a.prt"));
  }
}

// Whether the file's DACL lets in its owner alone; nothing where its security cannot be read.
std::optional<bool> OpenToItsOwnerAlone(const std::string& path) {
  PSID owner = nullptr;
  PACL dacl = nullptr;
  PSECURITY_DESCRIPTOR descriptor = nullptr;
  if (GetNamedSecurityInfoW(fs::path(path).c_str(), SE_FILE_OBJECT,
                            OWNER_SECURITY_INFORMATION | DACL_SECURITY_INFORMATION, &owner, nullptr,
                            &dacl, nullptr, &descriptor) != ERROR_SUCCESS) {
    return std::nullopt;
  }
  SECURITY_DESCRIPTOR_CONTROL control = 0;
  DWORD revision = 0;
  void* entry = nullptr;
  bool alone = GetSecurityDescriptorControl(descriptor, &control, &revision) != 0 &&
               dacl != nullptr && dacl->AceCount == 1 && GetAce(dacl, 0, &entry) != 0;
  if (alone) {
    auto* const allowed = static_cast<ACCESS_ALLOWED_ACE*>(entry);
    alone = allowed->Header.AceType == ACCESS_ALLOWED_ACE_TYPE &&
            EqualSid(reinterpret_cast<PSID>(&allowed->SidStart), owner) != 0;
  }
  LocalFree(descriptor);
  return alone;
}

// A part that a failed save keeps is open to its owner alone, also once its new file was given the
// DACL of a file that lets everyone write it: here its replace is refused, and kept then, or copied
// over the file from the new file opened again to be read, which cannot change its DACL, and the
// copy fails, or memory runs out before the copy and leaves it under the name it was written under.
TEST(Replace, KeepsAPartOpenToItsOwnerAloneOnWindows) {
  struct Way {
    const char* what;
    os::Status refusal;
    uint64_t copyRoom;
    bool memoryGone = false;
  };
  const Way ways[] = {
      {"kept", os::Status(os::Failure::kOther, ERROR_GEN_FAILURE), UINT64_MAX},
      {"copied over", os::Status(os::Failure::kDenied, ERROR_ACCESS_DENIED), 0},
      {"memory gone", os::Status(os::Failure::kDenied, ERROR_ACCESS_DENIED), UINT64_MAX, true}};
  for (const Way& way : ways) {
    SCOPED_TRACE(way.what);
    const ScratchFolder folder;
    const std::string path = folder.PathOf("a.prt");
    const Contents contents = SaveOldOverNew(path, kNx12);
    ASSERT_TRUE(LetEveryoneWrite(path, false));
    const std::optional<Dacl> given = DaclOf(path);
    ASSERT_TRUE(given);
    if (!given->everyoneWrites) {
      GTEST_SKIP() << "this file system keeps no DACL that is given";
    }
    // Where the file system keeps a DACL that takes nothing from the folder, the kept part has its
    // owner's alone.
    const std::string probe = folder.PathOf("probe");
    std::ofstream(probe) << "probe";
    ASSERT_TRUE(LetEveryoneWrite(probe, true));
    const std::optional<Dacl> probed = DaclOf(probe);
    const bool keepsProtected = probed && probed->protected_;
    fs::remove(probe);
    ASSERT_EQ(Create(path, kNx12), TVX_NO_ERROR);
    ASSERT_EQ(AddLines(kNewLines), TVX_NO_ERROR);
    {
      FileFaults faults;
      faults.failReplace = true;
      faults.refusal = way.refusal;
      faults.copyRoom = way.copyRoom;
      if (way.memoryGone) faults.atRefusedReplace = [] { FailingAllocation::FailEveryOne(); };
      const int closed = TVX_CloseAllFiles();
      FailingAllocation::FailNoMore();
      EXPECT_EQ(closed, way.memoryGone ? TVX_INVALID_DATA : TVX_FILE_ERROR);
    }
    const std::vector<std::string> kept = way.memoryGone ? NewFilesIn(folder.path(), "a.prt")
                                                         : KeptNewFilesIn(folder.path(), "a.prt");
    ASSERT_EQ(kept.size(), 1U) << testing::PrintToString(NamesIn(folder.path()));
    const std::optional<Dacl> keptDacl = DaclOf(folder.PathOf(kept[0]));
    ASSERT_TRUE(keptDacl);
    EXPECT_FALSE(keptDacl->everyoneWrites) << "as the file that it was given the access of";
    if (keepsProtected) {
      EXPECT_EQ(OpenToItsOwnerAlone(folder.PathOf(kept[0])), true);
    }
    EXPECT_EQ(ReadPart(folder.PathOf(kept[0])).Main().records.size(), contents.newRecords);
  }
}

// Where the name that was examined leads to another file by the time the part is written, here a
// second name of another file given to it once the file was moved away, nothing is written into
// that file and no name is replaced: the save fails, and the finished new part is kept beside the
// file.
TEST(Replace, WritesOnlyIntoTheFileThatItExaminedOnWindows) {
  for (const bool secondName : {false, true}) {
    for (const bool justBeforeTheReplace : {false, true}) {
      if (secondName && justBeforeTheReplace) continue;
      SCOPED_TRACE(testing::Message() << (secondName ? "written over" : "replaced")
                                      << (justBeforeTheReplace ? ", just before the replace" : ""));
      const ScratchFolder folder;
      const std::string path = folder.PathOf("t.prt");
      const Contents contents = SaveOldOverNew(path, kNx12);
      if (secondName) fs::create_hard_link(path, folder.PathOf("b.prt"));
      const std::string other = folder.PathOf("other");
      std::ofstream(other) << "other";
      ASSERT_EQ(Create(path, kNx12), TVX_NO_ERROR);
      ASSERT_EQ(AddLines(kNewLines), TVX_NO_ERROR);
      {
        FileFaults faults;
        const auto swapIn = [&] {
          fs::rename(path, folder.PathOf("away"));
          fs::create_hard_link(other, path);
        };
        if (justBeforeTheReplace) {
          faults.beforeReplace = swapIn;
        } else {
          faults.afterExamining = swapIn;
        }
        EXPECT_EQ(TVX_CloseAllFiles(), TVX_FILE_ERROR);
      }
      EXPECT_EQ(BytesOf(other), std::vector<uint8_t>({'o', 't', 'h', 'e', 'r'}));
      EXPECT_EQ(BytesOf(path), BytesOf(other));
      if (secondName) {
        EXPECT_EQ(BytesOf(folder.PathOf("b.prt")), contents.old);
      }
      const std::vector<std::string> kept = KeptNewFilesIn(folder.path(), "t.prt");
      ASSERT_EQ(kept.size(), 1U) << testing::PrintToString(NamesIn(folder.path()));
      EXPECT_EQ(ReadPart(folder.PathOf(kept[0])).Main().records.size(), contents.newRecords);
    }
  }
}

// A file made at the part's name once the part is gone is not the part, also where the file
// system gives it the part's file ID, as FAT and exFAT may: it is left, and the new part kept
// beside it.
TEST(Replace, LeavesAFileMadeWhereThePartWasRemovedOnWindows) {
  for (int attempt = 0; attempt < 5; ++attempt) {
    SCOPED_TRACE(testing::Message() << "attempt " << attempt);
    const ScratchFolder folder;
    const std::string path = folder.PathOf("t.prt");
    const Contents contents = SaveOldOverNew(path, kNx12);
    ASSERT_EQ(Create(path, kNx12), TVX_NO_ERROR);
    ASSERT_EQ(AddLines(kNewLines), TVX_NO_ERROR);
    {
      FileFaults faults;
      faults.afterExamining = [&] {
        fs::rename(path, folder.PathOf("gone"));
        fs::remove(folder.PathOf("gone"));
        std::ofstream(path) << "another program's";
      };
      EXPECT_EQ(TVX_CloseAllFiles(), TVX_FILE_ERROR);
    }
    const std::string another = "another program's";
    EXPECT_EQ(BytesOf(path), std::vector<uint8_t>(another.begin(), another.end()));
    const std::vector<std::string> kept = KeptNewFilesIn(folder.path(), "t.prt");
    ASSERT_EQ(kept.size(), 1U) << testing::PrintToString(NamesIn(folder.path()));
    EXPECT_EQ(ReadPart(folder.PathOf(kept[0])).Main().records.size(), contents.newRecords);
  }
}

// Another program's file put at the new file's name, once the new file is closed to take the file's
// place, is not taken for the part: the save fails, just before the replace with the file as it
// was, and where it is put as the replace begins, with that file in the part's place. Nor where the
// replace is then denied, and the new file opened again to be copied over the file: the other file,
// as long as the new part, is not copied.
TEST(Replace, FailsWhereAnotherFileIsPutAtTheNewFilesNameOnWindows) {
  enum class When { kJustBefore, kAsItBegins, kAsItIsDenied };
  for (const When when : {When::kJustBefore, When::kAsItBegins, When::kAsItIsDenied}) {
    SCOPED_TRACE(testing::Message() << "moment " << static_cast<int>(when));
    const ScratchFolder folder;
    const std::string path = folder.PathOf("t.prt");
    const Contents contents = SaveOldOverNew(path, kNx12);
    std::string another = "another program's";
    ASSERT_EQ(Create(path, kNx12), TVX_NO_ERROR);
    ASSERT_EQ(AddLines(kNewLines), TVX_NO_ERROR);
    {
      FileFaults faults;
      const auto putAnothers = [&] {
        const std::vector<std::string> made = NewFilesIn(folder.path(), "t.prt");
        ASSERT_EQ(made.size(), 1U);
        if (when == When::kAsItIsDenied) {
          another.resize(static_cast<size_t>(fs::file_size(folder.PathOf(made[0]))), 'x');
        }
        std::ofstream(folder.PathOf("x"), std::ios::binary) << another;
        fs::rename(folder.PathOf("x"), folder.PathOf(made[0]));
      };
      if (when == When::kAsItIsDenied) {
        faults.failReplace = true;
        faults.refusal = os::Status(os::Failure::kDenied, ERROR_ACCESS_DENIED);
        faults.atRefusedReplace = putAnothers;
      } else {
        (when == When::kAsItBegins ? faults.atTakingThePlace : faults.beforeReplace) = putAnothers;
      }
      EXPECT_EQ(TVX_CloseAllFiles(), TVX_FILE_ERROR);
    }
    EXPECT_EQ(BytesOf(path), when == When::kAsItBegins
                                 ? std::vector<uint8_t>(another.begin(), another.end())
                                 : contents.old);
    if (when == When::kAsItIsDenied) {
      const std::vector<std::string> made = NewFilesIn(folder.path(), "t.prt");
      ASSERT_EQ(made.size(), 1U);
      EXPECT_EQ(BytesOf(folder.PathOf(made[0])),
                std::vector<uint8_t>(another.begin(), another.end()));
      EXPECT_THAT(KeptNewFilesIn(folder.path(), "t.prt"), IsEmpty());
    }
  }
}

// Where the replace is denied, the new file, closed for it and opened again only to be read, is
// copied over the file and then removed by its name: a file that another program put at that name
// just before stays as it is.
TEST(Replace, LeavesAFilePutAtTheNewFilesNameAsItIsRemovedOnWindows) {
  const ScratchFolder folder;
  const std::string path = folder.PathOf("t.prt");
  const Contents contents = SaveOldOverNew(path, kNx12);
  ASSERT_EQ(Create(path, kNx12), TVX_NO_ERROR);
  ASSERT_EQ(AddLines(kNewLines), TVX_NO_ERROR);
  const std::string another = "another program's";
  std::vector<std::string> made;
  {
    FileFaults faults;
    faults.failReplace = true;
    faults.refusal = os::Status(os::Failure::kDenied, ERROR_ACCESS_DENIED);
    faults.atRemoval = [&] {
      made = NewFilesIn(folder.path(), "t.prt");
      std::ofstream(folder.PathOf("x"), std::ios::binary) << another;
      if (made.size() == 1) fs::rename(folder.PathOf("x"), folder.PathOf(made[0]));
    };
    EXPECT_EQ(TVX_CloseAllFiles(), TVX_NO_ERROR);
  }
  EXPECT_EQ(ReadPart(path).Main().records.size(), contents.newRecords);
  ASSERT_EQ(made.size(), 1U);
  EXPECT_EQ(BytesOf(folder.PathOf(made[0])), std::vector<uint8_t>(another.begin(), another.end()));
  EXPECT_THAT(NamesIn(folder.path()), ElementsAre("t.prt", made[0]));
}

// The new file that is to take a file's place, or to be copied over it, is shared with no other
// program, and its DACL lets in its maker alone and takes nothing from its folder, while the part
// is built in it.
TEST(Replace, NoOtherProgramReachesTheNewFileWhileThePartIsBuilt) {
  for (const bool secondName : {false, true}) {
    SCOPED_TRACE(secondName ? "written over" : "replaced");
    const ScratchFolder folder;
    const std::string path = folder.PathOf("a.prt");
    const Contents contents = SaveOldOverNew(path, kNx12);
    const std::string probe = folder.PathOf("probe");
    std::ofstream(probe) << "probe";
    const bool keepsProtection = LetEveryoneWrite(probe, true) && DaclOf(probe)->protected_;
    fs::remove(probe);
    if (secondName) fs::create_hard_link(path, folder.PathOf("b.prt"));
    ASSERT_EQ(Create(path, kNx12), TVX_NO_ERROR);
    ASSERT_EQ(AddLines(kNewLines), TVX_NO_ERROR);
    DWORD opening = ERROR_SUCCESS;
    std::optional<Dacl> dacl;
    {
      FileFaults faults;
      faults.afterExamining = [&] {
        const std::vector<std::string> made = NewFilesIn(folder.path(), "a.prt");
        ASSERT_EQ(made.size(), 1U);
        const std::wstring name = fs::path(folder.PathOf(made[0])).wstring();
        const HANDLE other = CreateFileW(name.c_str(), GENERIC_READ,
                                         FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                         nullptr, OPEN_EXISTING, 0, nullptr);
        opening = other == INVALID_HANDLE_VALUE ? GetLastError() : ERROR_SUCCESS;
        if (other != INVALID_HANDLE_VALUE) CloseHandle(other);
        dacl = DaclOf(folder.PathOf(made[0]));
      };
      EXPECT_EQ(TVX_CloseAllFiles(), TVX_NO_ERROR);
    }
    EXPECT_EQ(opening, static_cast<DWORD>(ERROR_SHARING_VIOLATION));
    ASSERT_TRUE(dacl);
    EXPECT_FALSE(dacl->everyoneWrites);
    if (keepsProtection) {
      EXPECT_TRUE(dacl->protected_);
      EXPECT_EQ(dacl->entries, 1U);
    } else {
      std::cout << "this file system does not keep the DACL given, protected\n";
    }
    EXPECT_EQ(ReadPart(path).Main().records.size(), contents.newRecords);
  }
}
// A file that is made hidden, or kept out of the index, while its part is open stays so when a new
// file takes its place, also where that is done once the file was examined, while the part is
// built. Creating a part over a hidden file is refused.
TEST(Replace, KeepsTheAttributesOfTheFile) {
  const ScratchFolder folder;
  const std::string path = folder.PathOf("a.prt");
  const Contents contents = SaveOldOverNew(path, kNx12);
  const std::wstring name = fs::path(path).wstring();
  int kept = 0;
  for (const bool whileBuilt : {false, true}) {
    for (const DWORD given : {FILE_ATTRIBUTE_HIDDEN, FILE_ATTRIBUTE_NOT_CONTENT_INDEXED}) {
      SCOPED_TRACE(testing::Message()
                   << "attribute " << given << (whileBuilt ? ", while built" : ""));
      ASSERT_NE(SetFileAttributesW(name.c_str(), FILE_ATTRIBUTE_NORMAL), 0);
      ASSERT_EQ(Create(path, kNx12), TVX_NO_ERROR);
      ASSERT_EQ(AddLines(kNewLines), TVX_NO_ERROR);
      ASSERT_NE(SetFileAttributesW(name.c_str(), given), 0);
      if ((GetFileAttributesW(name.c_str()) & given) != given) {
        std::cout << "this file system does not keep the attribute " << given << "\n";
        ASSERT_EQ(TVX_CloseAllFiles(), TVX_NO_ERROR);
        continue;
      }
      ++kept;
      const std::optional<FileStamp> stamp = StampOf(path);
      ASSERT_TRUE(stamp);

      FileFaults faults;
      if (whileBuilt) {
        ASSERT_NE(SetFileAttributesW(name.c_str(), FILE_ATTRIBUTE_NORMAL), 0);
        faults.afterExamining = [&] { SetFileAttributesW(name.c_str(), given); };
      }
      EXPECT_EQ(TVX_CloseAllFiles(), TVX_NO_ERROR);
      EXPECT_EQ(GetFileAttributesW(name.c_str()) & given, given);
      EXPECT_NE(StampOf(path)->file, stamp->file) << "replaced, not written over";
      EXPECT_EQ(ReadPart(path).Main().records.size(), contents.newRecords);
      EXPECT_THAT(NamesIn(folder.path()), ElementsAre("a.prt"));
    }
  }
  if (kept == 0) GTEST_SKIP() << "this file system keeps none of the attributes given";
}
#endif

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

// A chain of links, by relative names and through other folders, is followed to the file at its
// end when the part is saved, also where that file has gone since: every link stays a link.
TEST(Replace, FollowsAChainOfLinksThroughOtherFolders) {
  const ScratchFolder folder;
  fs::create_directory(folder.PathOf("links"));
  fs::create_directory(folder.PathOf("parts"));
  const std::string path = folder.PathOf("parts/a.prt");
  const std::string first = folder.PathOf("first.prt");
  const Contents contents = SaveOldOverNew(path, kNx12);
  fs::create_symlink("../parts/a.prt", folder.PathOf("links/second.prt"));
  fs::create_symlink("links/second.prt", first);
  for (const bool gone : {false, true}) {
    SCOPED_TRACE(gone ? "gone" : "there");
    ASSERT_EQ(Create(first, kNx12), TVX_NO_ERROR);
    ASSERT_EQ(AddLines(kNewLines), TVX_NO_ERROR);
    if (gone) fs::remove(path);
    EXPECT_EQ(TVX_CloseAllFiles(), TVX_NO_ERROR);
    EXPECT_TRUE(fs::is_symlink(first));
    EXPECT_TRUE(fs::is_symlink(folder.PathOf("links/second.prt")));
    EXPECT_EQ(ReadPart(path).Main().records.size(), contents.newRecords);
    EXPECT_THAT(NamesIn(folder.PathOf("links")), ElementsAre("second.prt"));
    EXPECT_THAT(NamesIn(folder.PathOf("parts")), ElementsAre("a.prt"));
  }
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

  // The rename is flushed with all of its file system instead; where that fails too, the save
  // says so, as for a folder that failed to flush, with the new part in place.
  const size_t records = ReadPart(path).Main().records.size();
  ASSERT_EQ(Create(path, kNx12), TVX_NO_ERROR);
  ASSERT_EQ(AddLines(20), TVX_NO_ERROR);
  fs::permissions(folder.path(), fs::perms::owner_write | fs::perms::owner_exec);
  {
    [[maybe_unused]] const WithoutOverridingModes asAnyUser{};
    FileFaults faults;
    faults.failFileSystemFlush = true;
    EXPECT_EQ(TVX_CloseAllFiles(), TVX_FILE_ERROR);
  }
  fs::permissions(folder.path(), fs::perms::owner_all);
  EXPECT_EQ(ReadPart(path).Main().records.size(), records + 10);
  EXPECT_THAT(NamesIn(folder.path()), ElementsAre("a.prt"));
}

// A link may name a file whose path is too long for a name beside it; the file is written over
// from a new file in the folder for temporary files.
TEST(Replace, SavesThroughALinkToAPathNearTheLongest) {
  const ScratchFolder folder;
  // 20 bytes short of the longest path, which leaves room for the file's name but not for a name
  // beside it.
  std::string deep = folder.path();
  constexpr size_t kLength = PATH_MAX - 20;
  while (deep.size() < kLength) {
    const size_t left = kLength - deep.size();
    deep += '/' + std::string(left > 256 ? 200 : left - 1, 'd');
    ASSERT_TRUE(fs::create_directory(deep));
  }
  ASSERT_EQ(deep.size(), kLength);
  const std::string path = deep + "/a.prt";
  const std::string link = folder.PathOf("link.prt");
  fs::create_symlink(path, link);
  const std::vector<uint8_t> old = SaveEmptyPart(link, kNx12);
  ASSERT_FALSE(old.empty());
  ASSERT_FALSE(fs::is_symlink(path));

  ASSERT_EQ(Create(link, kNx12), TVX_NO_ERROR);
  ASSERT_EQ(AddLines(kNewLines), TVX_NO_ERROR);
  EXPECT_EQ(TVX_CloseAllFiles(), TVX_NO_ERROR);
  EXPECT_TRUE(fs::is_symlink(link));
  EXPECT_GT(fs::file_size(path), old.size());
  EXPECT_EQ(NamesIn(deep), std::vector<std::string>{"a.prt"});
}

// A folder that fails to flush once the new file is in place fails the save, though the file then
// holds the whole new part, as the headers tell; a file system that cannot flush a folder saves.
TEST(Replace, AFolderThatFailsToFlushFailsTheSaveWithTheNewPartInPlace) {
  for (const int version : {kV15, kNx5, kNx12}) {
    for (const bool unsupported : {false, true}) {
      SCOPED_TRACE(testing::Message()
                   << "version " << version
                   << (unsupported ? ", a file system that cannot flush a folder" : ""));
      const ScratchFolder folder;
      const std::string path = folder.PathOf("a.prt");
      const Contents contents = SaveOldOverNew(path, version);
      ASSERT_EQ(Create(path, version), TVX_NO_ERROR);
      ASSERT_EQ(AddLines(kNewLines), TVX_NO_ERROR);
      {
        FileFaults faults;
        faults.failFolderFlush = !unsupported;
        faults.folderFlushUnsupported = unsupported;
        EXPECT_EQ(TVX_CloseAllFiles(), unsupported ? TVX_NO_ERROR : TVX_FILE_ERROR);
      }
      EXPECT_EQ(fs::file_size(path), contents.newSize);
      EXPECT_EQ(ReadPart(path).Main().records.size(), contents.newRecords);
      EXPECT_THAT(NamesIn(folder.path()), ElementsAre("a.prt"));
    }
  }
}

// Ids that no user or group of this machine has: the one who saves, with a group of their own,
// a project group that they belong to, and a colleague.
struct People {
  uid_t saver = 0;
  gid_t saversGroup = 0;
  gid_t project = 0;
  uid_t colleague = 0;  // also the id of the colleague's own group
};

std::optional<People> StrangersToThisMachine() {
  std::vector<unsigned> ids;
  for (unsigned id = 61'000; ids.size() < 4 && id < 65'000; ++id) {
    if (getpwuid(id) == nullptr && getgrgid(id) == nullptr) ids.push_back(id);
  }
  if (ids.size() < 4) return std::nullopt;
  return People{ids[0], ids[1], ids[2], ids[3]};
}

// Where the kernel protects files in world-writable sticky folders (fs.protected_regular), only
// their owner may open them with a request to create, so creating a part over a colleague's file
// there is refused, as writing it in place always was.
bool KernelProtectsFilesInStickyFolders() {
  std::ifstream setting("/proc/sys/fs/protected_regular");
  int level = 0;
  return setting >> level && level > 0;
}

constexpr int kCreationRefused = 101;

// Saves over the file at the path in a child process that runs as the saver, none of whose ids
// is root's, and gives the result of the save.
// `arrange` sets the faults and hooks of the save.
int SaveAs(const People& people, const std::string& path, int version, int lines,
           std::optional<rlim_t> room = std::nullopt, const std::function<void()>& meanwhile = {},
           const std::function<void(FileFaults&)>& arrange = {}) {
  const pid_t child = fork();
  if (child == 0) {
    // A save that hangs ends the child, and fails the test, rather than the test run.
    constexpr unsigned kLongestSave = 150;
    alarm(kLongestSave);
    const gid_t groups[] = {people.project};
    if (setgroups(1, groups) != 0 || setgid(people.saversGroup) != 0 || setuid(people.saver) != 0) {
      _exit(100);
    }
    if (Create(path, version) != TVX_NO_ERROR) _exit(kCreationRefused);
    if (AddLines(lines) != TVX_NO_ERROR) _exit(103);
    if (meanwhile) meanwhile();
    if (room) {
      rlimit small{};
      getrlimit(RLIMIT_FSIZE, &small);
      small.rlim_cur = *room;
      std::signal(SIGXFSZ, SIG_IGN);
      if (setrlimit(RLIMIT_FSIZE, &small) != 0) _exit(102);
    }
    FileFaults faults;
    if (arrange) arrange(faults);
    _exit(static_cast<int>(TVX_CloseAllFiles()));
  }
  int status = 0;
  waitpid(child, &status, 0);
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

struct Sharing {
  const char* what;
  mode_t folderMode;
  gid_t People::*folderGroup;  // null for root's
  uid_t People::*fileOwner;    // null for root
  gid_t People::*fileGroup;    // null for root's; the colleague's own for the colleague
  mode_t fileMode;
  bool replaced;  // by a new file, which can take the old one's place unseen only here
  bool secondName = false;
};

const Sharing kSharings[] = {
    {"a folder that takes no new file", 0555, nullptr, nullptr, nullptr, 0666, false},
    {"a sticky folder with a colleague's file", 01777, nullptr, &People::colleague,
     &People::colleague, 0666, false},
    {"a colleague's file of the project group", 02775, &People::project, &People::colleague,
     &People::project, 0664, false},
    {"the saver's file of the project group", 0777, nullptr, &People::saver, &People::project, 0664,
     true},
    {"a file with a second name", 0777, nullptr, &People::saver, &People::saversGroup, 0644, false,
     true},
};

// A folder for the shared one, which everybody may enter.
std::string SharedFolderIn(const ScratchFolder& scratch) {
  fs::permissions(scratch.path(),
                  fs::perms::all & ~fs::perms::group_write & ~fs::perms::others_write);
  std::string folder = scratch.PathOf("shared");
  fs::create_directory(folder);
  return folder;
}

// A shared folder and a file in it as a colleague or an administrator left them.
void Share(const std::string& folder, const std::string& path, const Sharing& sharing,
           const People& people) {
  const auto id = [&](auto People::*member) { return member ? people.*member : 0; };
  if (sharing.secondName) fs::create_hard_link(path, folder + "/b.prt");
  ASSERT_EQ(chown(path.c_str(), id(sharing.fileOwner), id(sharing.fileGroup)), 0);
  ASSERT_EQ(chmod(path.c_str(), sharing.fileMode), 0);
  ASSERT_EQ(chown(folder.c_str(), 0, id(sharing.folderGroup)), 0);
  ASSERT_EQ(chmod(folder.c_str(), sharing.folderMode), 0);
}

// Where a new file could not take the old one's place unseen, the file is written over. Either way
// it keeps its owner, group, mode and names, and holds the new part and no more.
TEST(Replace, SavesASharedFileAsAnOrdinaryUser) {
  if (geteuid() != 0) GTEST_SKIP() << "only root can make other users' files";
  const std::optional<People> people = StrangersToThisMachine();
  ASSERT_TRUE(people);
  for (const Sharing& sharing : kSharings) {
    for (const int version : {kV15, kNx5, kNx12}) {
      SCOPED_TRACE(testing::Message() << sharing.what << ", version " << version);
      const ScratchFolder scratch;
      const std::string folder = SharedFolderIn(scratch);
      const std::string path = folder + "/a.prt";
      const Contents contents = SaveOldOverNew(path, version);
      Share(folder, path, sharing, *people);
      struct stat before = {};
      ASSERT_EQ(stat(path.c_str(), &before), 0);
      if ((sharing.folderMode & S_ISVTX) != 0 && KernelProtectsFilesInStickyFolders()) {
        EXPECT_EQ(SaveAs(*people, path, version, kNewLines), kCreationRefused);
        EXPECT_EQ(BytesOf(path), contents.old);
        continue;
      }

      EXPECT_EQ(SaveAs(*people, path, version, kNewLines), TVX_NO_ERROR);
      struct stat after = {};
      ASSERT_EQ(stat(path.c_str(), &after), 0);
      EXPECT_EQ(after.st_uid, before.st_uid);
      EXPECT_EQ(after.st_gid, before.st_gid);
      EXPECT_EQ(after.st_mode, before.st_mode);
      EXPECT_EQ(after.st_nlink, before.st_nlink);
      EXPECT_EQ(after.st_ino != before.st_ino, sharing.replaced);
      EXPECT_EQ(fs::file_size(path), contents.newSize);
      EXPECT_EQ(ReadPart(path).Main().records.size(), contents.newRecords);
      if (sharing.secondName) {
        EXPECT_EQ(BytesOf(folder + "/b.prt"), BytesOf(path));
        EXPECT_THAT(NamesIn(folder), ElementsAre("a.prt", "b.prt"));
      } else {
        EXPECT_THAT(NamesIn(folder), ElementsAre("a.prt"));
      }
    }
  }
}

#ifdef __linux__
// Every extended attribute of the file as root sees it, the access ACL and labels among them.
std::vector<std::pair<std::string, std::string>> AttributesOf(const std::string& path) {
  std::string names(size_t{1} << 16, '\0');
  const ssize_t listed = listxattr(path.c_str(), names.data(), names.size());
  EXPECT_GE(listed, 0) << path;
  names.resize(static_cast<size_t>(std::max<ssize_t>(listed, 0)));
  std::vector<std::pair<std::string, std::string>> attributes;
  for (size_t start = 0; start < names.size(); start = names.find('\0', start) + 1) {
    const std::string name = names.substr(start, names.find('\0', start) - start);
    std::string value(size_t{1} << 16, '\0');
    const ssize_t size = getxattr(path.c_str(), name.c_str(), value.data(), value.size());
    value.resize(static_cast<size_t>(std::max<ssize_t>(size, 0)));
    attributes.emplace_back(name, value);
  }
  std::ranges::sort(attributes);
  return attributes;
}

// An ACL as the kernel keeps it in an extended attribute: a version, then a tag, permissions and
// id for each entry, in the kernel's order.
enum AclTag : uint16_t { kOwner = 1, kUser = 2, kOwningGroup = 4, kMask = 0x10, kOthers = 0x20 };
struct AclEntry {
  AclTag tag;
  uint16_t permissions;
  uint32_t id = 0xFFFFFFFF;
};

std::string Acl(std::initializer_list<AclEntry> entries) {
  std::string bytes;
  const auto append = [&](auto value) {
    for (size_t i = 0; i < sizeof value; ++i) bytes += static_cast<char>(value >> (8 * i) & 0xFF);
  };
  append(uint32_t{2});
  for (const AclEntry& entry : entries) {
    append(static_cast<uint16_t>(entry.tag));
    append(entry.permissions);
    append(entry.id);
  }
  return bytes;
}

// False, with a message, where the file system or the kernel takes no such attribute.
bool SetAttribute(const std::string& path, const char* name, const std::string& value) {
  if (setxattr(path.c_str(), name, value.data(), value.size(), 0) == 0) return true;
  const int error = errno;
  EXPECT_TRUE(error == ENOTSUP || error == EPERM) << name << ": " << std::strerror(error);
  std::cout << "skipped: " << name << " cannot be set here: " << std::strerror(error) << '\n';
  return false;
}

// What a saver's own file has beyond its owner, group and mode, given as root once the file is
// shared, and whether a new file can be given the same.
struct Keeping {
  const char* what;
  gid_t People::*fileGroup;
  mode_t fileMode;
  // False where it cannot be given here.
  bool (*give)(const std::string& folder, const std::string& path, const People& people);
  bool replaced;
};

const Keeping kKeepings[] = {
    {"an access ACL that lets a colleague write", &People::saversGroup, 0640,
     [](const std::string&, const std::string& path, const People& people) {
       return SetAttribute(path, "system.posix_acl_access",
                           Acl({{kOwner, 6},
                                {kUser, 6, people.colleague},
                                {kOwningGroup, 4},
                                {kMask, 6},
                                {kOthers, 0}}));
     },
     true},
    {"a user attribute", &People::saversGroup, 0644,
     [](const std::string&, const std::string& path, const People&) {
       return SetAttribute(path, "user.project", "gearbox");
     },
     true},
    {"no ACL, in a folder whose default ACL lets a colleague in", &People::saversGroup, 0640,
     [](const std::string& folder, const std::string&, const People& people) {
       return SetAttribute(folder, "system.posix_acl_default",
                           Acl({{kOwner, 7},
                                {kUser, 7, people.colleague},
                                {kOwningGroup, 5},
                                {kMask, 7},
                                {kOthers, 5}}));
     },
     true},
    {"the setgid bit", &People::project, 02750, nullptr, true},
    {"the setgid bit of a file with a second name", &People::project, 02750,
     [](const std::string& folder, const std::string& path, const People&) {
       fs::create_hard_link(path, folder + "/b.prt");
       return true;
     },
     false},
    {"the setuid bit", &People::saversGroup, 04750, nullptr, true},
    {"a security label that a new file does not get", &People::saversGroup, 0644,
     [](const std::string&, const std::string& path, const People&) {
       return SetAttribute(path, "security.tessra", "confidential");
     },
     false},
};

// The saver's own file keeps all that it had for anyone: a new file is given it after the last
// write, and where it cannot take all of it the file is written over.
TEST(Replace, KeepsEverythingThatTheFileHadForAnyone) {
  if (geteuid() != 0) GTEST_SKIP() << "only root can make other users' files";
  const std::optional<People> people = StrangersToThisMachine();
  ASSERT_TRUE(people);
  for (const Keeping& keeping : kKeepings) {
    for (const int version : {kV15, kNx5, kNx12}) {
      SCOPED_TRACE(testing::Message() << keeping.what << ", version " << version);
      const ScratchFolder scratch;
      const std::string folder = SharedFolderIn(scratch);
      const std::string path = folder + "/a.prt";
      const Contents contents = SaveOldOverNew(path, version);
      const Sharing sharing = {
          "", 0777, nullptr, &People::saver, keeping.fileGroup, keeping.fileMode, keeping.replaced};
      Share(folder, path, sharing, *people);
      if (keeping.give != nullptr && !keeping.give(folder, path, *people)) continue;
      struct stat before = {};
      ASSERT_EQ(stat(path.c_str(), &before), 0);
      const auto attributes = AttributesOf(path);

      EXPECT_EQ(SaveAs(*people, path, version, kNewLines), TVX_NO_ERROR);
      struct stat after = {};
      ASSERT_EQ(stat(path.c_str(), &after), 0);
      EXPECT_EQ(after.st_uid, before.st_uid);
      EXPECT_EQ(after.st_gid, before.st_gid);
      EXPECT_EQ(after.st_mode, before.st_mode) << std::oct << after.st_mode;
      EXPECT_EQ(AttributesOf(path), attributes);
      EXPECT_EQ(after.st_ino != before.st_ino, keeping.replaced);
      EXPECT_EQ(fs::file_size(path), contents.newSize);
      EXPECT_EQ(ReadPart(path).Main().records.size(), contents.newRecords);
      EXPECT_EQ(NamesIn(folder).size(), after.st_nlink) << "no other file";
    }
  }
}

// The inode's flags of the file, or none where they cannot be read.
std::optional<int> FlagsOf(const std::string& path) {
  const int descriptor = open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (descriptor == -1) return std::nullopt;
  int flags = 0;
  const bool read = ioctl(descriptor, FS_IOC_GETFLAGS, &flags) == 0;
  close(descriptor);
  return read ? std::optional(flags) : std::nullopt;
}

// Adds the flag to those of the file or folder, as root; false where its file system does not
// keep it.
bool Mark(const std::string& path, int flag) {
  const std::optional<int> flags = FlagsOf(path);
  if (!flags || flag == 0) return flags.has_value();
  const int descriptor = open(path.c_str(), O_RDONLY | O_CLOEXEC);
  int marked = *flags | flag;
  const bool set = descriptor != -1 && ioctl(descriptor, FS_IOC_SETFLAGS, &marked) == 0;
  if (descriptor != -1) close(descriptor);
  return set && FlagsOf(path) == marked;
}

struct Flagging {
  const char* what;
  int folderFlag;  // that the folder's new files get
  int fileFlag;
  bool replaced;
};

const Flagging kFlaggings[] = {
    {"the saver's file marked not to be backed up, as its owner may mark it", 0, FS_NODUMP_FL,
     true},
    {"the saver's unmarked file in a folder whose new files are marked", FS_NODUMP_FL, 0, true},
    {"the saver's file whose data goes through the journal, as only root may ask", 0,
     FS_JOURNAL_DATA_FL, false},
};

// A new file takes the place of the saver's own file only with the same flags as the file had.
TEST(Replace, KeepsTheFlagsOfTheFile) {
  if (geteuid() != 0) GTEST_SKIP() << "only root can make other users' files";
  const std::optional<People> people = StrangersToThisMachine();
  ASSERT_TRUE(people);
  for (const Flagging& flagging : kFlaggings) {
    for (const int version : {kV15, kNx5, kNx12}) {
      SCOPED_TRACE(testing::Message() << flagging.what << ", version " << version);
      const ScratchFolder scratch;
      const std::string folder = SharedFolderIn(scratch);
      const std::string path = folder + "/a.prt";
      const Contents contents = SaveOldOverNew(path, version);
      if (!Mark(path, flagging.fileFlag) || !Mark(folder, flagging.folderFlag)) {
        std::cerr << "Skipped, as this file system does not keep the flag: " << flagging.what
                  << "\n";
        break;
      }
      Share(folder, path,
            {"", 0777, nullptr, &People::saver, &People::saversGroup, 0644, flagging.replaced},
            *people);
      struct stat before = {};
      ASSERT_EQ(stat(path.c_str(), &before), 0);

      EXPECT_EQ(SaveAs(*people, path, version, kNewLines), TVX_NO_ERROR);
      struct stat after = {};
      ASSERT_EQ(stat(path.c_str(), &after), 0);
      EXPECT_EQ(FlagsOf(path).value_or(-1) & (flagging.fileFlag | flagging.folderFlag),
                flagging.fileFlag);
      EXPECT_EQ(after.st_ino != before.st_ino, flagging.replaced);
      EXPECT_EQ(after.st_uid, before.st_uid);
      EXPECT_EQ(after.st_mode, before.st_mode) << std::oct << after.st_mode;
      EXPECT_EQ(fs::file_size(path), contents.newSize);
      EXPECT_EQ(ReadPart(path).Main().records.size(), contents.newRecords);
      EXPECT_THAT(NamesIn(folder), ElementsAre("a.prt"));
    }
  }
}

// A copy of the file at `path`, kept at `copy` and mounted over `path` until this goes; the file
// under the mount holds other bytes.
class MountedCopy {
 public:
  MountedCopy(const std::string& path, const std::string& copy) : path_(path) {
    fs::copy_file(path, copy);
    std::ofstream(path) << "under the mount";
    done_ = mount(copy.c_str(), path.c_str(), nullptr, MS_BIND, nullptr) == 0;
    if (!done_) failure_ = std::strerror(errno);
  }
  MountedCopy(const MountedCopy&) = delete;
  MountedCopy& operator=(const MountedCopy&) = delete;
  ~MountedCopy() {
    if (done_) umount2(path_.c_str(), MNT_DETACH);
  }

  bool done() const { return done_; }
  const std::string& failure() const { return failure_; }

 private:
  std::string path_;
  bool done_ = false;
  std::string failure_;
};

// A file mounted over the part's name, as a container is given a single file, cannot be renamed
// over; it is written over from the finished new file.
TEST(Replace, WritesOverAFileMountedInPlace) {
  if (geteuid() != 0) GTEST_SKIP() << "only root can mount a file";
  const std::optional<People> people = StrangersToThisMachine();
  ASSERT_TRUE(people);
  for (const int version : {kV15, kNx5, kNx12}) {
    SCOPED_TRACE(testing::Message() << "version " << version);
    const ScratchFolder scratch;
    const std::string folder = SharedFolderIn(scratch);
    const std::string path = folder + "/a.prt";
    const std::string mounted = scratch.PathOf("mounted.prt");
    const Contents contents = SaveOldOverNew(path, version);
    const MountedCopy mount(path, mounted);
    if (!mount.done()) GTEST_SKIP() << "mounting is refused here: " << mount.failure();
    Share(folder, path, {"", 0777, nullptr, &People::saver, &People::saversGroup, 0644, false},
          *people);
    struct stat before = {};
    ASSERT_EQ(stat(path.c_str(), &before), 0);

    EXPECT_EQ(SaveAs(*people, path, version, kNewLines), TVX_NO_ERROR);
    struct stat after = {};
    ASSERT_EQ(stat(path.c_str(), &after), 0);
    EXPECT_EQ(after.st_ino, before.st_ino);
    EXPECT_EQ(after.st_mode, before.st_mode);
    EXPECT_EQ(fs::file_size(mounted), contents.newSize);
    EXPECT_EQ(ReadPart(path).Main().records.size(), contents.newRecords);
    EXPECT_THAT(NamesIn(folder), ElementsAre("a.prt"));
  }
}

// A new file that the system refused to put in the file's place is copied over the file from the
// file that the save made, which it holds open, and never found again by its name: another user
// who may write the folder can put a link to what the saver alone may read there as the rename is
// tried, and that link is neither followed nor removed.
TEST(Replace, CopiesOverTheFileOnlyTheNewFileThatItMade) {
  if (geteuid() != 0) GTEST_SKIP() << "only root can mount a file";
  const std::optional<People> people = StrangersToThisMachine();
  ASSERT_TRUE(people);
  const ScratchFolder scratch;
  const std::string folder = SharedFolderIn(scratch);
  const std::string path = folder + "/a.prt";
  const std::string mounted = scratch.PathOf("mounted.prt");
  const Contents contents = SaveOldOverNew(path, kNx12);
  const MountedCopy mount(path, mounted);
  if (!mount.done()) GTEST_SKIP() << "mounting is refused here: " << mount.failure();
  Share(folder, path, {"", 0777, nullptr, &People::saver, &People::saversGroup, 0644, false},
        *people);
  // The saver's own private file, longer than the part.
  const std::string own = scratch.PathOf("own");
  const std::string secret = own + "/secret";
  fs::create_directory(own);
  std::ofstream(secret) << std::string(contents.old.size(), 's');
  for (const std::string& made : {own, secret}) {
    ASSERT_EQ(chown(made.c_str(), people->saver, people->saversGroup), 0);
  }
  ASSERT_EQ(chmod(own.c_str(), 0700), 0);
  ASSERT_EQ(chmod(secret.c_str(), 0600), 0);

  EXPECT_EQ(SaveAs(*people, path, kNx12, kNewLines, std::nullopt, {},
                   [&](FileFaults& faults) {
                     faults.atTakingThePlace = [&] {
                       const std::vector<std::string> made = NewFilesIn(folder, "a.prt");
                       if (made.size() != 1) _exit(106);
                       fs::create_symlink(secret, folder + "/swapped");
                       fs::rename(folder + "/swapped", folder + "/" + made[0]);
                     };
                   }),
            TVX_NO_ERROR);
  EXPECT_EQ(fs::file_size(mounted), contents.newSize);
  EXPECT_EQ(ReadPart(mounted).Main().records.size(), contents.newRecords);
  EXPECT_EQ(BytesOf(secret), std::vector<uint8_t>(contents.old.size(), 's'));
  EXPECT_EQ(NewFilesIn(folder, "a.prt").size(), 1U) << "the link is left";
}

// A link is followed when the part is saved. One whose file went during the session is written
// through, as it was when the part was created: the link stays, and names the new part.
TEST(Replace, WritesThroughALinkWhoseFileIsGone) {
  if (geteuid() != 0) GTEST_SKIP() << "only root can make other users' files";
  const std::optional<People> people = StrangersToThisMachine();
  ASSERT_TRUE(people);
  for (const int version : {kV15, kNx5, kNx12}) {
    SCOPED_TRACE(testing::Message() << "version " << version);
    const ScratchFolder scratch;
    const std::string folder = SharedFolderIn(scratch);
    const std::string target = folder + "/parts/a.prt";
    const std::string link = folder + "/link.prt";
    fs::create_directory(folder + "/parts");
    const Contents contents = SaveOldOverNew(link, version);  // the part holds the name it is given
    fs::rename(link, target);
    fs::create_symlink("parts/a.prt", link);
    for (const std::string& made : {folder, folder + "/parts", target}) {
      ASSERT_EQ(chown(made.c_str(), people->saver, people->saversGroup), 0);
    }

    EXPECT_EQ(SaveAs(*people, link, version, kNewLines, std::nullopt, [&] { fs::remove(target); }),
              TVX_NO_ERROR);
    EXPECT_TRUE(fs::is_symlink(link));
    std::error_code error;
    EXPECT_EQ(fs::read_symlink(link, error), "parts/a.prt");
    // A new file of the saver's, as any other.
    const mode_t mask = umask(0);
    umask(mask);
    struct stat made = {};
    ASSERT_EQ(stat(target.c_str(), &made), 0);
    EXPECT_EQ(made.st_uid, people->saver);
    EXPECT_EQ(made.st_mode & 07777, 0666 & ~mask) << std::oct << made.st_mode;
    EXPECT_EQ(fs::file_size(target), contents.newSize);
    EXPECT_EQ(ReadPart(link).Main().records.size(), contents.newRecords);
    EXPECT_THAT(NamesIn(folder), ElementsAre("link.prt", "parts"));
    EXPECT_THAT(NamesIn(folder + "/parts"), ElementsAre("a.prt"));
  }
}
#endif

// A folder for temporary files in which the saver may make none.
std::string RefusingFolderIn(const ScratchFolder& scratch) {
  std::string folder = scratch.PathOf("refusing");
  fs::create_directory(folder);
  fs::permissions(folder, fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                              fs::perms::others_read | fs::perms::others_exec);
  return folder;
}

// Where the file's folder takes no new file, and neither does the folder for temporary files, the
// part is made in memory and then written over the file, which keeps its mode, also the setgid bit
// of the saver's own file that the writes cleared.
TEST(Replace, WritesOverFromMemoryWhereNoNewFileCanBeMade) {
  if (geteuid() != 0) GTEST_SKIP() << "only root can make other users' files";
  const std::optional<People> people = StrangersToThisMachine();
  ASSERT_TRUE(people);
  const Sharing sharings[] = {
      kSharings[0],
      {"the saver's setgid file", 0555, nullptr, &People::saver, &People::project, 02750, false}};
  for (const Sharing& sharing : sharings) {
    for (const int version : {kV15, kNx5, kNx12}) {
      SCOPED_TRACE(testing::Message() << sharing.what << ", version " << version);
      const ScratchFolder scratch;
      const std::string folder = SharedFolderIn(scratch);
      const std::string path = folder + "/a.prt";
      const Contents contents = SaveOldOverNew(path, version);
      Share(folder, path, sharing, *people);
      std::string refusing = RefusingFolderIn(scratch);
      struct stat before = {};
      ASSERT_EQ(stat(path.c_str(), &before), 0);

      EXPECT_EQ(SaveAs(*people, path, version, kNewLines, std::nullopt,
                       [&] {
                         EXPECT_EQ(TVX_SetTempFolder(refusing.data()), TVX_NO_ERROR);
                         setenv("TMPDIR", refusing.c_str(), 1);
                       }),
                TVX_NO_ERROR);
      struct stat after = {};
      ASSERT_EQ(stat(path.c_str(), &after), 0);
      EXPECT_EQ(after.st_ino, before.st_ino);
      EXPECT_EQ(after.st_mode, before.st_mode);
      EXPECT_EQ(fs::file_size(path), contents.newSize);
      EXPECT_EQ(ReadPart(path).Main().records.size(), contents.newRecords);
      EXPECT_THAT(NamesIn(folder), ElementsAre("a.prt"));
      EXPECT_TRUE(fs::is_empty(refusing));
    }
  }
}

// A folder for temporary files that the caller set and that takes no new file leaves the new file
// to the system's folder, before the part is held in memory.
TEST(Replace, MakesTheNewFileInTheSystemsFolderWhereTheCallersTakesNone) {
  if (geteuid() != 0) GTEST_SKIP() << "only root can make other users' files";
  const std::optional<People> people = StrangersToThisMachine();
  ASSERT_TRUE(people);
  constexpr int kNotMadeThere = 105;
  for (const int version : {kV15, kNx5, kNx12}) {
    SCOPED_TRACE(testing::Message() << "version " << version);
    const ScratchFolder scratch;
    const std::string folder = SharedFolderIn(scratch);
    const std::string path = folder + "/a.prt";
    const Contents contents = SaveOldOverNew(path, version);
    Share(folder, path, kSharings[0], *people);
    const std::string refusing = RefusingFolderIn(scratch);
    const std::string system = scratch.PathOf("system");
    fs::create_directory(system);
    fs::permissions(system, fs::perms::all);

    EXPECT_EQ(SaveAs(
                  *people, path, version, kNewLines, std::nullopt,
                  [&] {
                    TVX_SetTempFolder(const_cast<char*>(refusing.c_str()));
                    setenv("TMPDIR", system.c_str(), 1);
                  },
                  [&](FileFaults& faults) {
                    faults.afterExamining = [&] {
                      if (NewFilesIn(system, "a.prt").size() != 1) _exit(kNotMadeThere);
                    };
                  }),
              TVX_NO_ERROR);
    EXPECT_EQ(ReadPart(path).Main().records.size(), contents.newRecords);
    EXPECT_TRUE(fs::is_empty(system));
    EXPECT_TRUE(fs::is_empty(refusing));
  }
}

#ifdef __linux__
// While one lives, the n-th growth of a byte buffer's block, counted from 1, fails as it would
// without memory left.
class FailingGrowth {
 public:
  explicit FailingGrowth(uint64_t n) {
    count_ = 0;
    failing_ = n;
    ByteBuffer::growthFails = [] { return ++count_ == failing_; };
  }
  FailingGrowth(const FailingGrowth&) = delete;
  FailingGrowth& operator=(const FailingGrowth&) = delete;
  ~FailingGrowth() { ByteBuffer::growthFails = nullptr; }

  static uint64_t count() { return count_; }

 private:
  static inline uint64_t count_ = 0;
  static inline uint64_t failing_ = 0;
};

// Where no new file can be made anywhere, the file itself is written over once the part is made.
// A compound file whose allocation table has more sectors than its header can list makes the
// sectors that list the rest before its first byte, so that running out of memory there leaves
// the file as it was.
TEST(Replace, MemoryThatRunsOutAsALargeCompoundFileIsWrittenOverLeavesTheFile) {
  if (geteuid() != 0) GTEST_SKIP() << "only root can take away its own rights to folders";
  const ScratchFolder scratch;
  const std::string folder = scratch.PathOf("parts");
  const std::string refusing = scratch.PathOf("refusing");
  fs::create_directory(folder);
  fs::create_directory(refusing);
  const std::string path = folder + "/a.prt";
  std::vector<uint8_t> old = SaveEmptyPart(path, kNx5);
  const fs::perms readOnly = fs::perms::owner_read | fs::perms::owner_exec;
  fs::permissions(folder, readOnly);
  fs::permissions(refusing, readOnly);
  const char* const usual = std::getenv("TMPDIR");
  const std::string usualTemporary = usual != nullptr ? usual : "";

  // The header lists 109 sectors of the table, each of which covers 128 sectors of 512 bytes.
  constexpr size_t kBeyondTheHeader = size_t{109} * 128 * 512;
  // A part of other lengths each time, so that its tables differ from those in the file.
  int lines = 80'000;
  const auto save = [&](uint64_t failing) {
    EXPECT_EQ(Create(path, kNx5), TVX_NO_ERROR);
    EXPECT_EQ(AddLines(lines += 1000), TVX_NO_ERROR);
    setenv("TMPDIR", refusing.c_str(), 1);
    const FailingGrowth failure(failing);
    TVX_ERROR result = TVX_NO_ERROR;
    {
      [[maybe_unused]] const WithoutOverridingModes asAnyUser{};
      result = TVX_CloseAllFiles();
    }
    if (usual != nullptr) {
      setenv("TMPDIR", usualTemporary.c_str(), 1);
    } else {
      unsetenv("TMPDIR");
    }
    return std::pair(result, FailingGrowth::count());
  };
  struct stat before = {};
  ASSERT_EQ(stat(path.c_str(), &before), 0);
  const uint64_t growths = save(0).second;
  ASSERT_GT(fs::file_size(path), kBeyondTheHeader);
  old = BytesOf(path);
  // The last growths of a save make the tables, after all the streams are made.
  for (uint64_t n = growths; n + 8 > growths && n > 0; --n) {
    SCOPED_TRACE(testing::Message() << "failing growth " << n << " of " << growths);
    if (save(n).first == TVX_NO_ERROR) {
      old = BytesOf(path);
    } else {
      EXPECT_EQ(BytesOf(path), old);
    }
  }
  struct stat after = {};
  ASSERT_EQ(stat(path.c_str(), &after), 0);
  EXPECT_EQ(after.st_ino, before.st_ino) << "written over";
  EXPECT_THAT(NamesIn(folder), ElementsAre("a.prt"));
  EXPECT_TRUE(fs::is_empty(refusing));
  fs::permissions(folder, fs::perms::owner_all);
  fs::permissions(refusing, fs::perms::owner_all);
}
#endif

// A file that is written over is touched only once all of the new part is in a new file of its
// own, in the caller's folder for temporary files or else the system's, so that a disk that fills
// up on the way leaves it as it was. Where no new file can be made, the part, made in memory, is
// longer than the process may write, which is known before its first byte: the file is left as it
// was too. The save says so either way.
TEST(Replace, AFileWrittenOverReportsAFullDisk) {
  if (geteuid() != 0) GTEST_SKIP() << "only root can make other users' files";
  const std::optional<People> people = StrangersToThisMachine();
  ASSERT_TRUE(people);
  struct Temporary {
    const char* where;
    bool callersFolder;  // else none is set
    bool systemsRefuses;
    bool kept;
  };
  const Temporary temporaries[] = {{"in the system's folder", false, false, true},
                                   {"in the caller's folder", true, true, true},
                                   {"in memory", false, true, true}};
  for (const int version : {kV15, kNx5, kNx12}) {
    for (const Temporary& temporary : temporaries) {
      SCOPED_TRACE(testing::Message() << "version " << version << ", " << temporary.where);
      const ScratchFolder scratch;
      const std::string folder = SharedFolderIn(scratch);
      const std::string path = folder + "/a.prt";
      const Contents contents = SaveOldOverNew(path, version);
      Share(folder, path, kSharings[0], *people);
      const std::string refusing = RefusingFolderIn(scratch);
      std::string callers = scratch.PathOf("callers");
      fs::create_directory(callers);
      fs::permissions(callers, fs::perms::all);

      const rlim_t room = contents.old.size() / 2;
      EXPECT_EQ(SaveAs(*people, path, version, 2 * kOldLines, room,
                       [&] {
                         if (temporary.callersFolder) TVX_SetTempFolder(callers.data());
                         if (temporary.systemsRefuses) setenv("TMPDIR", refusing.c_str(), 1);
                       }),
                TVX_FILE_ERROR);
      EXPECT_EQ(BytesOf(path) == contents.old, temporary.kept);
      EXPECT_THAT(NamesIn(folder), ElementsAre("a.prt"));
      EXPECT_TRUE(fs::is_empty(callers));
    }
  }
}

#ifdef __linux__
// A file system of its own, mounted in a scratch folder and unmounted when this goes: a kernel file
// system by its type and options, or an image of 8 MiB made with mkfs.ext4 and mounted by a loop
// device. Null where that cannot be done here.
class MountedDisk {
 public:
  static std::unique_ptr<MountedDisk> Of(const ScratchFolder& scratch, const char* type,
                                         const char* options) {
    std::unique_ptr<MountedDisk> disk(new MountedDisk(scratch));
    if (mount(type, disk->path_.c_str(), type, 0, options) != 0) return nullptr;
    disk->mounted_ = true;
    return disk;
  }
  static std::unique_ptr<MountedDisk> Ext4(const ScratchFolder& scratch,
                                           std::string_view mkfsOptions = {}) {
    std::unique_ptr<MountedDisk> disk(new MountedDisk(scratch));
    const std::string image = scratch.PathOf("disk");
    std::ofstream(image).close();
    fs::resize_file(image, 8 << 20);
    std::string mkfs = "mkfs.ext4 -q -F";
    mkfs.append(mkfsOptions).append(" ").append(image).append(" >/dev/null 2>&1");
    const std::string mountIt = "mount -o loop " + image + " " + disk->path_ + " >/dev/null 2>&1";
    if (std::system(mkfs.c_str()) != 0 || std::system(mountIt.c_str()) != 0) return nullptr;
    disk->mounted_ = true;
    return disk;
  }
  MountedDisk(const MountedDisk&) = delete;
  MountedDisk& operator=(const MountedDisk&) = delete;
  ~MountedDisk() {
    if (mounted_) umount2(path_.c_str(), MNT_DETACH);
  }

  const std::string& path() const { return path_; }

 private:
  explicit MountedDisk(const ScratchFolder& scratch) : path_(scratch.PathOf("mounted")) {
    fs::create_directory(path_);
  }

  std::string path_;
  bool mounted_ = false;
};

mode_t ModeOf(const std::string& path) {
  struct stat status = {};
  EXPECT_EQ(lstat(path.c_str(), &status), 0) << path;
  return status.st_mode & 07777;
}

// Where the name that was examined leads to another file by the time the part is written, as a
// member of a group that may write the folder can make it, nothing is written into that file, and
// no name is replaced: the save fails, the file examined keeps its bytes under its other name, and
// the finished new part is kept beside it.
TEST(Replace, WritesOnlyIntoTheFileThatItExamined) {
  if (geteuid() != 0) GTEST_SKIP() << "only root can make other users' files";
  const std::optional<People> people = StrangersToThisMachine();
  ASSERT_TRUE(people);
  struct Swap {
    const char* what;
    bool secondName;  // written over from a new file; else replaced by it
    bool link;        // a symbolic link to the other file; else a second name of it
    bool justBeforeTheReplace = false;  // else while the part is built
  };
  const Swap swaps[] = {
      {"a link, over a file with a second name", true, true},
      {"another file, over a file with a second name", true, false},
      {"a link, over a file with one name", false, true},
      {"another file, over a file with one name", false, false},
      {"a link, just before the replace", false, true, true},
      {"another file, just before the replace", false, false, true},
  };
  for (const Swap& swap : swaps) {
    for (const int version : {kV15, kNx5, kNx12}) {
      SCOPED_TRACE(testing::Message() << swap.what << ", version " << version);
      const ScratchFolder scratch;
      const std::string folder = SharedFolderIn(scratch);
      const std::string path = folder + "/t.prt";
      const Contents contents = SaveOldOverNew(path, version);
      Share(folder, path,
            {"", 02775, &People::project, &People::saver, &People::project, 0664, false,
             swap.secondName},
            *people);
      // The saver's own private file, in a folder of their own.
      const std::string own = scratch.PathOf("own");
      const std::string secret = own + "/secret";
      fs::create_directory(own);
      std::ofstream(secret) << "private";
      for (const std::string& made : {own, secret}) {
        ASSERT_EQ(chown(made.c_str(), people->saver, people->saversGroup), 0);
      }
      ASSERT_EQ(chmod(own.c_str(), 0700), 0);
      ASSERT_EQ(chmod(secret.c_str(), 0600), 0);
      const auto swapIn = [&, link = swap.link] {
        const std::string swapped = folder + "/swapped";
        if (link) {
          fs::create_symlink(secret, swapped);
        } else {
          fs::create_hard_link(secret, swapped);
        }
        fs::rename(swapped, path);
      };

      EXPECT_EQ(SaveAs(*people, path, version, kNewLines, std::nullopt, {},
                       [&](FileFaults& faults) {
                         if (swap.justBeforeTheReplace) {
                           faults.beforeReplace = swapIn;
                         } else {
                           faults.afterExamining = swapIn;
                         }
                       }),
                TVX_FILE_ERROR);
      EXPECT_EQ(BytesOf(secret), std::vector<uint8_t>({'p', 'r', 'i', 'v', 'a', 't', 'e'}));
      EXPECT_EQ(ModeOf(secret), 0600);
      EXPECT_EQ(fs::is_symlink(path), swap.link) << "the name stays as it was made";
      if (swap.secondName) {
        EXPECT_EQ(BytesOf(folder + "/b.prt"), contents.old);
      }
      const std::vector<std::string> kept = KeptNewFilesIn(folder, "t.prt");
      ASSERT_EQ(kept.size(), 1U) << testing::PrintToString(NamesIn(folder));
      EXPECT_EQ(ReadPart(folder + "/" + kept[0]).Main().records.size(), contents.newRecords);
    }
  }
}

// A change of the file's mode or ACL while the part is built stays, in every way of saving.
TEST(Replace, KeepsAChangeOfAccessMadeDuringTheSave) {
  if (geteuid() != 0) GTEST_SKIP() << "only root can make other users' files";
  const std::optional<People> people = StrangersToThisMachine();
  ASSERT_TRUE(people);
  struct Way {
    const char* what;
    bool secondName;
    bool inMemory;
  };
  for (const Way& way : {Way{"replaced", false, false}, Way{"written over", true, false},
                         Way{"written over from memory", false, true}}) {
    for (const int version : {kV15, kNx5, kNx12}) {
      SCOPED_TRACE(testing::Message() << way.what << ", version " << version);
      const ScratchFolder scratch;
      const std::string folder = SharedFolderIn(scratch);
      const std::string path = folder + "/a.prt";
      const Contents contents = SaveOldOverNew(path, version);
      Share(folder, path,
            {"", way.inMemory ? 0555U : 0777U, nullptr, &People::saver, &People::saversGroup, 0644,
             false, way.secondName},
            *people);
      const std::string refusing = RefusingFolderIn(scratch);
      // The owner may read and write, a colleague nothing, and the rest nothing.
      const std::string acl = Acl({{kOwner, 6},
                                   {kUser, 0, people->colleague},
                                   {kOwningGroup, 4},
                                   {kMask, 4},
                                   {kOthers, 0}});
      const bool aclsHere =
          setxattr(path.c_str(), "system.posix_acl_access", acl.data(), acl.size(), 0) == 0;
      ASSERT_EQ(chmod(path.c_str(), 0644), 0) << "which takes the ACL away again";
      ASSERT_EQ(removexattr(path.c_str(), "system.posix_acl_access") == 0 || !aclsHere, true);

      EXPECT_EQ(SaveAs(
                    *people, path, version, kNewLines, std::nullopt,
                    [&] {
                      if (!way.inMemory) return;
                      TVX_SetTempFolder(const_cast<char*>(refusing.c_str()));
                      setenv("TMPDIR", refusing.c_str(), 1);
                    },
                    [&](FileFaults& faults) {
                      faults.afterExamining = [&] {
                        if (aclsHere) {
                          setxattr(path.c_str(), "system.posix_acl_access", acl.data(), acl.size(),
                                   0);
                        } else {
                          chmod(path.c_str(), 0600);
                        }
                      };
                    }),
                TVX_NO_ERROR);
      EXPECT_EQ(ModeOf(path), aclsHere ? 0640 : 0600);
      if (aclsHere) {
        const auto attributes = AttributesOf(path);
        EXPECT_NE(std::ranges::find(attributes, std::pair<std::string, std::string>(
                                                    "system.posix_acl_access", acl)),
                  attributes.end());
      }
      EXPECT_EQ(ReadPart(path).Main().records.size(), contents.newRecords);
    }
  }
}

// The files of a save that another program acts on at one moment of it.
struct Scene {
  std::string folder;
  std::string path;       // the part's file
  std::string other;      // another file of the saver's
  std::string saved;      // the name that the part is created and saved under
  std::string temporary;  // the saver's own folder for temporary files, which others may not enter
  Contents contents;

  size_t RecordsAt(const std::string& at) const { return ReadPart(at).Main().records.size(); }
  // The one new part that the save kept beside the file, or `in` another folder.
  size_t KeptRecords(const std::string& in = {}) const {
    const std::string& at = in.empty() ? folder : in;
    const std::vector<std::string> kept = KeptNewFilesIn(at, "t.prt");
    return kept.size() == 1 ? RecordsAt(at + "/" + kept[0]) : 0;
  }
  // Its mode; 0 where there is not one.
  mode_t KeptMode(const std::string& in = {}) const {
    const std::string& at = in.empty() ? folder : in;
    const std::vector<std::string> kept = KeptNewFilesIn(at, "t.prt");
    return kept.size() == 1 ? ModeOf(at + "/" + kept[0]) : 0;
  }
};

std::vector<uint8_t> BytesOfText(std::string_view text) { return {text.begin(), text.end()}; }

// Another program's file, renamed to the name of the new file that the save is writing.
void PutAnothersAtTheNewFilesName(const Scene& scene, std::string_view text = "another program's") {
  const std::vector<std::string> made = NewFilesIn(scene.folder, "t.prt");
  if (made.size() != 1) _exit(106);
  std::ofstream(scene.folder + "/x", std::ios::binary) << text;
  fs::permissions(scene.folder + "/x", fs::perms::owner_read | fs::perms::owner_write |
                                           fs::perms::group_read | fs::perms::others_read);
  fs::rename(scene.folder + "/x", scene.folder + "/" + made[0]);
}

// Another program's text as long as the new part, which a copy of the new part from it would not
// find short.
std::string AnothersAsLongAsTheNewPart(const Scene& scene) {
  std::string text = "another program's";
  text.resize(scene.contents.newSize, 'x');
  return text;
}

// The path of the one new file that the save is writing, or has left; empty where there is not one.
std::string TheNewFile(const Scene& scene) {
  const std::vector<std::string> made = NewFilesIn(scene.folder, "t.prt");
  return made.size() == 1 ? scene.folder + "/" + made[0] : std::string();
}

// The one new file that the save is writing removed, as another program might.
void RemoveTheNewFile(const Scene& scene) {
  if (TheNewFile(scene).empty() || !fs::remove(TheNewFile(scene))) _exit(116);
}

// The new file renamed away to `away`, as another program might, and that program's own file put
// at its name.
void RenameTheNewFileAway(const Scene& scene, const std::string& away) {
  const std::string made = TheNewFile(scene);
  if (made.empty()) _exit(106);
  fs::rename(made, scene.folder + "/" + away);
  std::ofstream(made) << "another program's";
  if (chmod(made.c_str(), 0644) != 0) _exit(106);
}

// Another program's fifo, 0644, renamed to the name of the new file that the save is writing.
void PutAFifoAtTheNewFilesName(const Scene& scene) {
  const std::vector<std::string> made = NewFilesIn(scene.folder, "t.prt");
  if (made.size() != 1 || mkfifo((scene.folder + "/x").c_str(), 0644) != 0 ||
      chmod((scene.folder + "/x").c_str(), 0644) != 0) {
    _exit(106);
  }
  fs::rename(scene.folder + "/x", scene.folder + "/" + made[0]);
}

// What another program does at one moment of a save, and what must hold after it.
struct Moment {
  const char* what;
  bool secondName;  // written over from a new file; else replaced by it
  mode_t mode;
  bool asRoot;  // else as an ordinary user
  // Before the save, in the saver's process.
  void (*before)(const Scene&);
  void (*arrange)(const Scene&, FileFaults&);
  int result;
  void (*after)(const Scene&);
  bool throughALinkToADevice = false;  // else created and saved under the part's name
};

constexpr int kNotFlushed = 107;

ino_t InodeOf(const std::string& path) {
  struct stat status = {};
  return stat(path.c_str(), &status) == 0 ? status.st_ino : 0;
}

// Cuts the part's file to nothing, or with `grow` adds bytes at its end, as it is first flushed to
// the disk once written over, as another program might. Made in the saver's process, in place of
// its steps, for the rest of it.
class CutAtTheFlushOfTheFile : public FileFaults {
 public:
  explicit CutAtTheFlushOfTheFile(std::string path, bool grow = false)
      : path_(std::move(path)), inode_(InodeOf(path_)), grow_(grow) {}

  os::Status FlushToDisk(std::FILE* file) override {
    struct stat status = {};
    if (!cut_ && fstat(fileno(file), &status) == 0 && status.st_ino == inode_) {
      cut_ = true;
      if (grow_ && !(std::ofstream(path_, std::ios::app) << "more")) _exit(109);
      if (!grow_ && truncate(path_.c_str(), 0) != 0) _exit(109);
    }
    return FileFaults::FlushToDisk(file);
  }

 private:
  std::string path_;
  ino_t inode_;
  bool grow_;
  bool cut_ = false;
};

// Acts once, as another program might, just before the save holds the part's file that it has
// examined; and at the `nth` flush to the disk of any other file, the new file's. Made in the
// saver's process, in place of its steps, for the rest of it.
class ActAtAStep : public FileFaults {
 public:
  ActAtAStep(const std::string& path, void (*atHold)(), int nth, void (*atFlush)())
      : inode_(InodeOf(path)), atHold_(atHold), nth_(nth), atFlush_(atFlush) {}

  os::Status Hold(const os::NativePath& path, os::File& file) override {
    if (atHold_ != nullptr) std::exchange(atHold_, nullptr)();
    return FileFaults::Hold(path, file);
  }
  os::Status FlushToDisk(std::FILE* file) override {
    struct stat status = {};
    if (atFlush_ != nullptr && fstat(fileno(file), &status) == 0 && status.st_ino != inode_ &&
        --nth_ == 0) {
      atFlush_();
    }
    return FileFaults::FlushToDisk(file);
  }

 private:
  ino_t inode_;
  void (*atHold_)();
  int nth_;
  void (*atFlush_)();
};

// The one scene of the moments, for the steps above, which take no state of their own.
const Scene* acting = nullptr;

// Writes zeros over the front of the file in place, as `dd conv=notrunc` does.
void ZerosOverTheFront(const std::string& path) {
  const int file = open(path.c_str(), O_WRONLY);
  const std::array<char, 512> zeros = {};
  if (file < 0 || pwrite(file, zeros.data(), zeros.size(), 0) != 512) _exit(110);
  close(file);
}

constexpr time_t kLongAgo = 1'000'000'000;

// The part's file given a time of writing long ago, so that a save that moves it shows.
void WrittenLongAgo(const Scene& scene) {
  const std::array<timespec, 2> times = {timespec{.tv_sec = kLongAgo, .tv_nsec = 0},
                                         timespec{.tv_sec = kLongAgo, .tv_nsec = 0}};
  if (utimensat(AT_FDCWD, scene.path.c_str(), times.data(), 0) != 0) _exit(112);
}

// The part's file holds its old bytes, and the whole new part stays under the name that it was
// written under, as where memory ran out before the kept part could be named, private all the same.
void LeavesTheNewFileBesideTheOldPart(const Scene& scene) {
  EXPECT_EQ(BytesOf(scene.path), scene.contents.old);
  const std::vector<std::string> made = NewFilesIn(scene.folder, "t.prt");
  ASSERT_EQ(made.size(), 1U);
  EXPECT_EQ(scene.RecordsAt(scene.folder + "/" + made[0]), scene.contents.newRecords);
  EXPECT_EQ(ModeOf(scene.folder + "/" + made[0]), 0600);
}

// The part's file holds its old bytes, with the time of writing that WrittenLongAgo gave it.
void HoldsTheOldPartAsWrittenLongAgo(const Scene& scene) {
  EXPECT_EQ(BytesOf(scene.path), scene.contents.old);
  struct stat status = {};
  ASSERT_EQ(stat(scene.path.c_str(), &status), 0);
  EXPECT_EQ(status.st_mtim.tv_sec, kLongAgo);
}

// As above, with the whole new part kept beside it, open to its maker alone as every kept part.
void KeepsTheNewPartBesideTheOld(const Scene& scene) {
  HoldsTheOldPartAsWrittenLongAgo(scene);
  EXPECT_EQ(scene.KeptRecords(), scene.contents.newRecords);
  EXPECT_EQ(scene.KeptMode(), 0600);
}

// Nothing kept beside the file, and the whole new part kept in the saver's folder for temporary
// files, open to its maker alone; it is taken from there.
void KeepsTheNewPartForTemporaryFiles(const Scene& scene) {
  EXPECT_THAT(KeptNewFilesIn(scene.folder, "t.prt"), IsEmpty());
  EXPECT_EQ(scene.KeptMode(scene.temporary), 0600);
  EXPECT_EQ(TakeKeptRecords(scene.temporary, "t.prt"), scene.contents.newRecords);
}

// The part's file closed to all, as another program might, once the new file has been given its
// access, at the new file's second flush. Made in the saver's process, in place of its steps.
void ClosedToAllOnceTheNewFileHasItsAccess(const Scene& scene, FileFaults& /*faults*/) {
  acting = &scene;
  static ActAtAStep act(scene.path, nullptr, 2, [] {
    if (chmod(acting->path.c_str(), 0) != 0) _exit(116);
  });
}

// Refuses every name that a kept part would be given, as where another program took each of them
// first. Made in the saver's process, in place of its steps, for the rest of it.
class KeptNamesTaken : public FileFaults {
 public:
  os::Status RenameIfFree(const os::NativePath& file, const os::NativePath& target) override {
    if (target.find(".kept-") != os::NativePath::npos) return {os::Failure::kNameTaken, EEXIST};
    return FileFaults::RenameIfFree(file, target);
  }
};

// Grows the part's file by a byte as it is first read back once written over, as another program
// that appends to it might. Made in the saver's process, in place of its steps, for the rest of it.
class GrowAtTheReadBack : public FileFaults {
 public:
  explicit GrowAtTheReadBack(std::string path) : path_(std::move(path)) {}

  os::Status ReadAt(const os::File& file, uint64_t offset, std::span<uint8_t> into,
                    size_t& done) override {
    if (!grown_) {
      grown_ = true;
      const int appending = open(path_.c_str(), O_WRONLY | O_APPEND | O_CLOEXEC);
      if (appending < 0 || write(appending, "x", 1) != 1) _exit(113);
      close(appending);
    }
    return FileFaults::ReadAt(file, offset, into, done);
  }

 private:
  std::string path_;
  bool grown_ = false;
};

// Locks as Windows does: the lock of every byte that a save takes keeps every other handle of the
// file from them until the locking one is closed, also a handle that the same process opened, so
// that reading through it fails as a lock violation does. Made in the saver's process, in place of
// its steps, for the rest of it.
class LocksAsWindowsDoes : public FileFaults {
 public:
  os::Status Lock(std::FILE* file) override {
    const os::Status locked = FileFaults::Lock(file);
    struct stat status = {};
    if (locked.ok() && fstat(fileno(file), &status) == 0) {
      lockedBy_ = fileno(file);
      locked_ = status.st_ino;
    }
    return locked;
  }
  os::Status ReadAt(const os::File& file, uint64_t offset, std::span<uint8_t> into,
                    size_t& done) override {
    struct stat status = {};
    const int descriptor = static_cast<int>(file.native());
    if (fstat(descriptor, &status) == 0 && status.st_ino == locked_ && descriptor != lockedBy_ &&
        fcntl(lockedBy_, F_GETFD) != -1) {
      done = 0;
      return {os::Failure::kOther, kLockViolation};
    }
    return FileFaults::ReadAt(file, offset, into, done);
  }

 private:
  static constexpr long kLockViolation = 33;  // ERROR_LOCK_VIOLATION
  int lockedBy_ = -1;
  ino_t locked_ = 0;
};

// A file system that cannot reserve room, as ext2 cannot, and is full: the first write over the
// part's file writes nothing, but as the system does, it has first given the file a new time of
// writing and, for a process that may not keep them, cleared its setuid and setgid bits. Made in
// the saver's process, in place of its steps, for the rest of it.
class FullWithoutReserving : public FileFaults {
 public:
  explicit FullWithoutReserving(const std::string& path) : inode_(InodeOf(path)) {}

  os::Status Reserve(std::FILE* file, uint64_t size) override {
    if (IsThePart(file)) return {os::Failure::kNotSupported, EOPNOTSUPP};
    return FileFaults::Reserve(file, size);
  }
  os::Status WriteTo(std::FILE* file, std::span<const uint8_t> bytes, size_t& done) override {
    if (!IsThePart(file)) return FileFaults::WriteTo(file, bytes, done);
    struct stat status = {};
    if (fstat(fileno(file), &status) != 0 || futimens(fileno(file), nullptr) != 0 ||
        (geteuid() != 0 && fchmod(fileno(file), status.st_mode & 0777) != 0)) {
      _exit(115);
    }
    done = 0;
    return {os::Failure::kNoRoom, ENOSPC};
  }

 private:
  bool IsThePart(std::FILE* file) const {
    struct stat status = {};
    return fstat(fileno(file), &status) == 0 && status.st_ino == inode_;
  }
  ino_t inode_;
};

// Refuses one step of the end of a save, as a system short of locks or of descriptors would: the
// stream over the part's file that a copy writes through, the lock that it takes, the length that
// the process may write once the new file is on the disk (lowered to a byte, as another program
// that shares the limit might), or the opening again of the new file by its name.
// Made in the saver's process, in place of its steps, for the rest of it.
class RefusesAStepOfTheEnd : public FileFaults {
 public:
  enum class Step { kStreamOver, kLock, kLimit, kReopen };
  RefusesAStepOfTheEnd(const std::string& path, Step step) : inode_(InodeOf(path)), step_(step) {}

  os::Status StreamOver(os::File& file, os::Stream& stream, bool reading) override {
    if (step_ == Step::kStreamOver && IsThePart(static_cast<int>(file.native()))) {
      return {os::Failure::kOther, EMFILE};
    }
    return FileFaults::StreamOver(file, stream, reading);
  }
  os::Status Lock(std::FILE* file) override {
    if (step_ == Step::kLock && IsThePart(fileno(file))) return {os::Failure::kOther, ENOLCK};
    return FileFaults::Lock(file);
  }
  os::Status FlushToDisk(std::FILE* file) override {
    flushed_ = true;
    return FileFaults::FlushToDisk(file);
  }
  uint64_t LargestFileAllowed() override {
    return step_ == Step::kLimit && flushed_ ? 1 : FileFaults::LargestFileAllowed();
  }
  os::Status OpenToReadAgain(const os::NativePath& path, const os::Identity& identity,
                             os::File& file) override {
    if (step_ == Step::kReopen && path.ends_with(".tmp")) return {os::Failure::kOther, EMFILE};
    return FileFaults::OpenToReadAgain(path, identity, file);
  }

 private:
  bool IsThePart(int descriptor) const {
    struct stat status = {};
    return fstat(descriptor, &status) == 0 && status.st_ino == inode_;
  }
  ino_t inode_;
  Step step_;
  bool flushed_ = false;
};

// Marks the part's file read-only as it is described, as Windows does for a file with the read-only
// attribute, which lets its owner open it to write all the same where that owner is root under
// Wine; or, `failing`, cannot describe it, as on a failing disk. Made in the saver's process, in
// place of its steps, for the rest of it.
class ReadOnlyAsOnWindows : public FileFaults {
 public:
  explicit ReadOnlyAsOnWindows(const std::string& path, bool failing = false)
      : inode_(InodeOf(path)), failing_(failing) {}

  os::Status Describe(intptr_t file, os::Examined& examined) override {
    const os::Status described = FileFaults::Describe(file, examined);
    struct stat status = {};
    if (described.ok() && fstat(static_cast<int>(file), &status) == 0 && status.st_ino == inode_) {
      if (failing_) return {os::Failure::kOther, EIO};
      examined.readOnly = true;
    }
    return described;
  }

 private:
  ino_t inode_;
  bool failing_;
};

// The part's file renamed away, as its user keeps the old version; `another` then put at its name.
void RenameThePartAway(const Scene& scene, const char* to, bool another) {
  fs::rename(scene.path, scene.folder + "/" + to);
  if (another) std::ofstream(scene.path) << "another program's";
}

const Moment kMoments[] = {
    {"chmod 600 as room is taken before the copy", true, 0644, false, nullptr,
     [](const Scene& scene, FileFaults& faults) {
       faults.atReserve = [&] { chmod(scene.path.c_str(), 0600); };
     },
     TVX_NO_ERROR, [](const Scene& scene) { EXPECT_EQ(ModeOf(scene.path), 0600); }},
    {"chmod u-s as room is taken before the copy, by root", true, 04755, true, nullptr,
     [](const Scene& scene, FileFaults& faults) {
       faults.atReserve = [&] { chmod(scene.path.c_str(), 0755); };
     },
     TVX_NO_ERROR, [](const Scene& scene) { EXPECT_EQ(ModeOf(scene.path), 0755); }},
    {"chmod 600 as the new file is flushed, before the rename", false, 0644, false, nullptr,
     [](const Scene& scene, FileFaults& faults) {
       faults.atFlushOfNewFile = [&] { chmod(scene.path.c_str(), 0600); };
     },
     TVX_NO_ERROR, [](const Scene& scene) { EXPECT_EQ(ModeOf(scene.path), 0600); }},
    // An open file keeps its access: made read-only once the save has opened it to write, it is
    // still written over; before the last look of a save that is to replace it, it is kept.
    {"chmod 444 as room is taken before the copy", true, 0644, false, nullptr,
     [](const Scene& scene, FileFaults& faults) {
       faults.atReserve = [&] { chmod(scene.path.c_str(), 0444); };
     },
     TVX_NO_ERROR,
     [](const Scene& scene) {
       EXPECT_EQ(ModeOf(scene.path), 0444);
       EXPECT_EQ(scene.RecordsAt(scene.path), scene.contents.newRecords);
     }},
    {"chmod 444 as room is taken, written over from memory", false, 0644, false, nullptr,
     [](const Scene& scene, FileFaults& faults) {
       faults.refuseNewFiles = true;
       faults.atReserve = [&] { chmod(scene.path.c_str(), 0444); };
     },
     TVX_NO_ERROR,
     [](const Scene& scene) {
       EXPECT_EQ(ModeOf(scene.path), 0444);
       EXPECT_EQ(scene.RecordsAt(scene.path), scene.contents.newRecords);
     }},
    {"chmod 444 as the new file is flushed, before the rename", false, 0644, false, WrittenLongAgo,
     [](const Scene& scene, FileFaults& faults) {
       faults.atFlushOfNewFile = [&] { chmod(scene.path.c_str(), 0444); };
     },
     TVX_FILE_ERROR,
     [](const Scene& scene) {
       KeepsTheNewPartBesideTheOld(scene);
       EXPECT_EQ(ModeOf(scene.path), 0444);
     }},
    {"a second name added as the new file is made", false, 0644, false, nullptr,
     [](const Scene& scene, FileFaults& faults) {
       faults.afterExamining = [&] { fs::create_hard_link(scene.path, scene.folder + "/b.prt"); };
     },
     TVX_NO_ERROR,
     [](const Scene& scene) {
       EXPECT_EQ(scene.RecordsAt(scene.path), scene.contents.newRecords);
       EXPECT_EQ(BytesOf(scene.folder + "/b.prt"), BytesOf(scene.path));
     }},
    {"the part removed and another file written in its place as the new file is made", false, 0644,
     false, nullptr,
     [](const Scene& scene, FileFaults& faults) {
       faults.afterExamining = [&] {
         fs::remove(scene.path);
         std::ofstream(scene.path) << "another program's";
       };
     },
     TVX_FILE_ERROR,
     [](const Scene& scene) {
       EXPECT_EQ(BytesOf(scene.path), BytesOfText("another program's"));
       EXPECT_EQ(scene.KeptRecords(), scene.contents.newRecords);
     }},
    {"another file put at the new file's name as the new file takes the file's place", false, 0644,
     false, nullptr,
     [](const Scene& scene, FileFaults& faults) {
       faults.atTakingThePlace = [&] { PutAnothersAtTheNewFilesName(scene); };
     },
     TVX_FILE_ERROR,
     [](const Scene& scene) {
       EXPECT_EQ(BytesOf(scene.path), BytesOfText("another program's"));
       EXPECT_EQ(scene.KeptRecords(), scene.contents.newRecords);
       EXPECT_EQ(scene.KeptMode(), 0600);
     }},
    {"another file put at the new file's name as the new file takes the file's place, and no room "
     "left beside it",
     false, 0644, false, nullptr,
     [](const Scene& scene, FileFaults& faults) {
       faults.atTakingThePlace = [&] {
         PutAnothersAtTheNewFilesName(scene);
         faults.refuseNewFilesIn = scene.folder;
         faults.newFileError = ENOSPC;
       };
     },
     TVX_FILE_ERROR,
     [](const Scene& scene) {
       EXPECT_EQ(BytesOf(scene.path), BytesOfText("another program's"));
       KeepsTheNewPartForTemporaryFiles(scene);
     }},
    {"closed to all once the new file has the file's access", false, 0644, false, WrittenLongAgo,
     ClosedToAllOnceTheNewFileHasItsAccess, TVX_FILE_ERROR,
     [](const Scene& scene) {
       KeepsTheNewPartBesideTheOld(scene);
       EXPECT_EQ(ModeOf(scene.path), 0);
     }},
    {"closed to all once the new file has the file's access, an ACL's", false, 0644, false,
     [](const Scene& scene) {
       WrittenLongAgo(scene);
       // A colleague may read and write it, through the ACL's mask.
       const std::string acl = Acl({{kOwner, 6}, {kUser, 6, 65'000}, {kOwningGroup, 4},
                                    {kMask, 6}, {kOthers, 4}});
       if (setxattr(scene.path.c_str(), "system.posix_acl_access", acl.data(), acl.size(), 0) != 0 &&
           errno != ENOTSUP) {
         _exit(117);
       }
     },
     ClosedToAllOnceTheNewFileHasItsAccess, TVX_FILE_ERROR,
     [](const Scene& scene) {
       KeepsTheNewPartBesideTheOld(scene);
       const std::vector<std::string> kept = KeptNewFilesIn(scene.folder, "t.prt");
       ASSERT_EQ(kept.size(), 1U);
       // Where the file system keeps ACLs, the kept part was given the file's, whose named entry
       // its mode 0600 masks: the mask is the mode's group bits, nothing.
       const auto hasAnAcl = [](const std::string& at) {
         return std::ranges::any_of(AttributesOf(at), [](const auto& attribute) {
           return attribute.first == "system.posix_acl_access";
         });
       };
       EXPECT_EQ(hasAnAcl(scene.folder + "/" + kept[0]), hasAnAcl(scene.path));
     }},
    {"another file put at the new file's name just before it takes the file's place", false, 0644,
     false, nullptr,
     [](const Scene& scene, FileFaults& faults) {
       faults.beforeReplace = [&] { PutAnothersAtTheNewFilesName(scene); };
     },
     TVX_FILE_ERROR,
     [](const Scene& scene) {
       EXPECT_EQ(BytesOf(scene.path), scene.contents.old);
       EXPECT_EQ(scene.KeptRecords(), scene.contents.newRecords);
     }},
    {"a pipe at the new file's name, where the rename is refused as over a mount", false, 0644,
     false, nullptr,
     [](const Scene& scene, FileFaults& faults) {
       faults.failReplace = true;
       faults.refusal = os::Status(os::Failure::kNotSupported, EBUSY);
       faults.atRefusedReplace = [&] {
         const std::vector<std::string> made = NewFilesIn(scene.folder, "t.prt");
         if (made.size() != 1) _exit(106);
         fs::remove(scene.folder + "/" + made[0]);
         mkfifo((scene.folder + "/" + made[0]).c_str(), 0600);
       };
     },
     TVX_NO_ERROR,
     [](const Scene& scene) {
       EXPECT_EQ(scene.RecordsAt(scene.path), scene.contents.newRecords);
       EXPECT_EQ(NewFilesIn(scene.folder, "t.prt").size(), 1U) << "the pipe is left";
     }},
    {"the new file on the disk before room is taken on the file", true, 0644, false, nullptr,
     [](const Scene& /*scene*/, FileFaults& faults) {
       faults.atReserve = [&] {
         if (!faults.flushedBeforeReserve) _exit(kNotFlushed);
       };
     },
     TVX_NO_ERROR, nullptr},
    {"the name given to another file as room is taken before the copy", true, 0644, false, nullptr,
     [](const Scene& scene, FileFaults& faults) {
       faults.atReserve = [&] { fs::rename(scene.other, scene.path); };
     },
     TVX_FILE_ERROR,
     [](const Scene& scene) {
       EXPECT_EQ(BytesOf(scene.path), BytesOfText("other"));
       EXPECT_EQ(scene.KeptRecords(), scene.contents.newRecords);
     }},
    {"a signal that cuts the first write over the file short", true, 0644, false, nullptr,
     [](const Scene& /*scene*/, FileFaults& faults) { faults.interruptWriteOver = true; },
     TVX_NO_ERROR,
     [](const Scene& scene) {
       EXPECT_EQ(fs::file_size(scene.path), scene.contents.newSize);
       EXPECT_EQ(scene.RecordsAt(scene.path), scene.contents.newRecords);
     }},
    {"a link to a device swapped for a link to a file once the device is examined", false, 0644,
     false, nullptr,
     [](const Scene& scene, FileFaults& faults) {
       faults.afterDescribing = [&] {
         fs::create_symlink(scene.other, scene.folder + "/swapped");
         fs::rename(scene.folder + "/swapped", scene.saved);
       };
     },
     TVX_NO_ERROR,
     [](const Scene& scene) { EXPECT_EQ(BytesOf(scene.other), BytesOfText("other")); }, true},
    {"a pipe with a reader in the part's place", false, 0644, false,
     [](const Scene& scene) {
       fs::remove(scene.path);
       if (mkfifo(scene.path.c_str(), 0644) != 0 ||
           open(scene.path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC) < 0) {
         _exit(108);
       }
     },
     nullptr, TVX_FILE_ERROR,
     [](const Scene& scene) {
       EXPECT_TRUE(fs::is_fifo(scene.path));
       EXPECT_EQ(scene.KeptRecords(), scene.contents.newRecords);
     }},
    {"a pipe without a reader in the part's place", false, 0644, false,
     [](const Scene& scene) {
       fs::remove(scene.path);
       if (mkfifo(scene.path.c_str(), 0644) != 0) _exit(108);
     },
     nullptr, TVX_FILE_ERROR,
     [](const Scene& scene) {
       EXPECT_TRUE(fs::is_fifo(scene.path));
       EXPECT_EQ(scene.KeptRecords(), scene.contents.newRecords);
     }},
    {"made read-only once its part is created", false, 0644, false,
     [](const Scene& scene) {
       WrittenLongAgo(scene);
       if (chmod(scene.path.c_str(), 0444) != 0) _exit(116);
     },
     nullptr, TVX_FILE_ERROR,
     [](const Scene& scene) {
       KeepsTheNewPartBesideTheOld(scene);
       EXPECT_EQ(ModeOf(scene.path), 0444);
       EXPECT_EQ(scene.KeptMode(), 0600) << "as every kept part";
     }},
    {"closed to all once its part is created", false, 0644, false,
     [](const Scene& scene) {
       WrittenLongAgo(scene);
       if (chmod(scene.path.c_str(), 0) != 0) _exit(116);
     },
     nullptr, TVX_FILE_ERROR,
     [](const Scene& scene) {
       KeepsTheNewPartBesideTheOld(scene);
       EXPECT_EQ(ModeOf(scene.path), 0);
       EXPECT_EQ(scene.KeptMode(), 0600) << "as every kept part";
     }},
    {"marked read-only as Windows marks it, once its part is created", false, 0644, false,
     WrittenLongAgo,
     [](const Scene& scene, FileFaults& /*faults*/) {
       static ReadOnlyAsOnWindows marked(scene.path);
     },
     TVX_FILE_ERROR,
     [](const Scene& scene) {
       KeepsTheNewPartBesideTheOld(scene);
       EXPECT_EQ(ModeOf(scene.path), 0644);
     }},
    {"not described once its part is created", false, 0644, false, WrittenLongAgo,
     [](const Scene& scene, FileFaults& /*faults*/) {
       static ReadOnlyAsOnWindows undescribed(scene.path, true);
     },
     TVX_FILE_ERROR,
     [](const Scene& scene) {
       KeepsTheNewPartBesideTheOld(scene);
       EXPECT_EQ(ModeOf(scene.path), 0644);
     }},
    {"put aside for a folder of its name once its part is created", false, 0644, false,
     [](const Scene& scene) {
       RenameThePartAway(scene, "aside.prt", false);
       if (mkdir(scene.path.c_str(), 0755) != 0) _exit(116);
     },
     nullptr, TVX_FILE_ERROR,
     [](const Scene& scene) {
       EXPECT_TRUE(fs::is_directory(scene.path));
       EXPECT_TRUE(fs::is_empty(scene.path));
       EXPECT_EQ(BytesOf(scene.folder + "/aside.prt"), scene.contents.old);
       EXPECT_EQ(scene.KeptRecords(), scene.contents.newRecords);
     }},
    {"a signal that cuts short the write of the copy's last bytes, and closes that fail once the "
     "file is flushed",
     true, 0644, false, nullptr,
     [](const Scene& scene, FileFaults& faults) {
       faults.interruptWriteOverEndingAt = scene.contents.newSize;
       faults.failClose = true;
     },
     TVX_NO_ERROR,
     [](const Scene& scene) {
       EXPECT_EQ(fs::file_size(scene.path), scene.contents.newSize);
       EXPECT_EQ(scene.RecordsAt(scene.path), scene.contents.newRecords);
       EXPECT_EQ(BytesOf(scene.folder + "/b.prt"), BytesOf(scene.path));
       EXPECT_THAT(KeptNewFilesIn(scene.folder, "t.prt"), IsEmpty());
     }},
    {"a close of the new file that fails once it is on the disk, where no open file is renamed",
     false, 0644, false, nullptr,
     [](const Scene& /*scene*/, FileFaults& faults) {
       faults.closesForRename = true;
       faults.failClose = true;
     },
     TVX_NO_ERROR,
     [](const Scene& scene) {
       EXPECT_EQ(scene.RecordsAt(scene.path), scene.contents.newRecords);
       EXPECT_THAT(NewFilesIn(scene.folder, "t.prt"), IsEmpty());
     }},
    {"another file put at a new part's name where neither a rename that refuses to replace nor a "
     "link is offered",
     false, 0644, false, [](const Scene& scene) { fs::remove(scene.path); },
     [](const Scene& scene, FileFaults& faults) {
       faults.onlyReplacingRenames = true;
       faults.atRefusedLink = [&] { std::ofstream(scene.path) << "another program's"; };
     },
     TVX_FILE_ERROR,
     [](const Scene& scene) {
       EXPECT_EQ(BytesOf(scene.path), BytesOfText("another program's"));
       EXPECT_EQ(scene.KeptRecords(), scene.contents.newRecords);
     }},
    {"the part renamed away and another file put at its name as room is taken, written over from "
     "memory",
     false, 0644, false, nullptr,
     [](const Scene& scene, FileFaults& faults) {
       faults.refuseNewFiles = true;
       faults.atReserve = [&] { RenameThePartAway(scene, "moved.prt", true); };
     },
     TVX_FILE_ERROR,
     [](const Scene& scene) {
       EXPECT_EQ(BytesOf(scene.folder + "/moved.prt"), scene.contents.old);
       EXPECT_EQ(BytesOf(scene.path), BytesOfText("another program's"));
     }},
    {"the part renamed away as room is taken before the copy", true, 0644, false, nullptr,
     [](const Scene& scene, FileFaults& faults) {
       faults.atReserve = [&] { RenameThePartAway(scene, "gone.prt", false); };
     },
     TVX_FILE_ERROR,
     [](const Scene& scene) {
       EXPECT_EQ(BytesOf(scene.folder + "/gone.prt"), scene.contents.old);
       EXPECT_EQ(BytesOf(scene.folder + "/b.prt"), scene.contents.old);
       EXPECT_EQ(scene.KeptRecords(), scene.contents.newRecords);
     }},
    {"memory gone once the new file is flushed, before it takes the file's place", false, 0644,
     false, nullptr,
     [](const Scene& /*scene*/, FileFaults& faults) {
       faults.atFlushOfNewFile = [] { FailingAllocation::FailEveryOne(); };
     },
     TVX_INVALID_DATA, LeavesTheNewFileBesideTheOldPart},
    // A kept part made private by its name, its new file closed for the rename, leaves what another
    // program put at that name as it was.
    {"another file put at the new file's name as a replace is refused, the new file closed for it",
     false, 0644, false, nullptr,
     [](const Scene& scene, FileFaults& faults) {
       faults.closesForRename = true;
       faults.failReplace = true;
       faults.atRefusedReplace = [&] { PutAnothersAtTheNewFilesName(scene); };
     },
     TVX_FILE_ERROR,
     [](const Scene& scene) {
       EXPECT_EQ(BytesOf(scene.path), scene.contents.old);
       const std::vector<std::string> made = NewFilesIn(scene.folder, "t.prt");
       ASSERT_EQ(made.size(), 1U);
       EXPECT_EQ(BytesOf(scene.folder + "/" + made[0]), BytesOfText("another program's"));
       EXPECT_EQ(ModeOf(scene.folder + "/" + made[0]), 0644);
     }},
    // Where the replace is refused as where the file may not be moved, the new part is copied over
    // the file: from the new file that the save still holds open, and where that was closed for the
    // rename, only from what its name leads to where that is the new file, since another program
    // may have put its own file there, or a fifo that would never let an opening to read return.
    {"another file put at the new file's name as a replace is denied", false, 0644, false,
     nullptr,
     [](const Scene& scene, FileFaults& faults) {
       faults.failReplace = true;
       faults.refusal = os::Status(os::Failure::kDenied, EACCES);
       faults.atRefusedReplace = [&] { PutAnothersAtTheNewFilesName(scene); };
     },
     TVX_NO_ERROR,
     [](const Scene& scene) {
       EXPECT_EQ(scene.RecordsAt(scene.path), scene.contents.newRecords);
       const std::vector<std::string> made = NewFilesIn(scene.folder, "t.prt");
       ASSERT_EQ(made.size(), 1U);
       EXPECT_EQ(BytesOf(scene.folder + "/" + made[0]), BytesOfText("another program's"));
       EXPECT_EQ(ModeOf(scene.folder + "/" + made[0]), 0644);
       EXPECT_THAT(KeptNewFilesIn(scene.folder, "t.prt"), IsEmpty());
     }},
    {"another file as long as the new part put at the new file's name as a replace is denied, the "
     "new file closed for it",
     false, 0644, false, nullptr,
     [](const Scene& scene, FileFaults& faults) {
       faults.closesForRename = true;
       faults.failReplace = true;
       faults.refusal = os::Status(os::Failure::kDenied, EACCES);
       faults.atRefusedReplace = [&] {
         PutAnothersAtTheNewFilesName(scene, AnothersAsLongAsTheNewPart(scene));
       };
     },
     TVX_FILE_ERROR,
     [](const Scene& scene) {
       EXPECT_EQ(BytesOf(scene.path), scene.contents.old);
       const std::vector<std::string> made = NewFilesIn(scene.folder, "t.prt");
       ASSERT_EQ(made.size(), 1U);
       EXPECT_EQ(BytesOf(scene.folder + "/" + made[0]),
                 BytesOfText(AnothersAsLongAsTheNewPart(scene)));
       EXPECT_EQ(ModeOf(scene.folder + "/" + made[0]), 0644);
       EXPECT_THAT(KeptNewFilesIn(scene.folder, "t.prt"), IsEmpty());
     }},
    {"a fifo put at the new file's name as a replace is denied, the new file closed for it", false,
     0644, false, nullptr,
     [](const Scene& scene, FileFaults& faults) {
       faults.closesForRename = true;
       faults.failReplace = true;
       faults.refusal = os::Status(os::Failure::kDenied, EACCES);
       faults.atRefusedReplace = [&] { PutAFifoAtTheNewFilesName(scene); };
     },
     TVX_FILE_ERROR,
     [](const Scene& scene) {
       EXPECT_EQ(BytesOf(scene.path), scene.contents.old);
       const std::vector<std::string> made = NewFilesIn(scene.folder, "t.prt");
       ASSERT_EQ(made.size(), 1U);
       const fs::path fifo = scene.folder + "/" + made[0];
       EXPECT_TRUE(fs::is_fifo(fs::symlink_status(fifo)));
       EXPECT_EQ(ModeOf(fifo.string()), 0644);
       EXPECT_THAT(KeptNewFilesIn(scene.folder, "t.prt"), IsEmpty());
     }},
    {"the new file renamed away and a link to it put at its name as a replace is denied, the new "
     "file closed for it",
     false, 0644, false, nullptr,
     [](const Scene& scene, FileFaults& faults) {
       faults.closesForRename = true;
       faults.failReplace = true;
       faults.refusal = os::Status(os::Failure::kDenied, EACCES);
       faults.atRefusedReplace = [&] {
         const std::vector<std::string> made = NewFilesIn(scene.folder, "t.prt");
         if (made.size() != 1) _exit(106);
         fs::rename(scene.folder + "/" + made[0], scene.folder + "/moved");
         fs::create_symlink("moved", scene.folder + "/" + made[0]);
       };
     },
     TVX_FILE_ERROR,
     [](const Scene& scene) {
       EXPECT_EQ(BytesOf(scene.path), scene.contents.old);
       const std::vector<std::string> made = NewFilesIn(scene.folder, "t.prt");
       ASSERT_EQ(made.size(), 1U);
       EXPECT_EQ(fs::read_symlink(scene.folder + "/" + made[0]), "moved");
       EXPECT_EQ(scene.RecordsAt(scene.folder + "/moved"), scene.contents.newRecords);
       EXPECT_EQ(ModeOf(scene.folder + "/moved"), 0644);
       EXPECT_THAT(KeptNewFilesIn(scene.folder, "t.prt"), IsEmpty());
     }},
    {"memory gone once the new file has the file's access", false, 0644, false, nullptr,
     [](const Scene& scene, FileFaults& /*faults*/) {
       static ActAtAStep act(scene.path, nullptr, 2, [] { FailingAllocation::FailEveryOne(); });
     },
     TVX_INVALID_DATA, LeavesTheNewFileBesideTheOldPart},
    {"memory gone as the new file is refused the file's place", false, 0644, false, nullptr,
     [](const Scene& /*scene*/, FileFaults& faults) {
       faults.failReplace = true;
       faults.atRefusedReplace = [] { FailingAllocation::FailEveryOne(); };
     },
     TVX_INVALID_DATA, LeavesTheNewFileBesideTheOldPart},
    {"memory gone once the copy has begun to tear the file", true, 0644, false, nullptr,
     [](const Scene& /*scene*/, FileFaults& faults) {
       faults.copyRoom = 1000;
       faults.afterFirstWriteOver = [] { FailingAllocation::FailEveryOne(); };
     },
     TVX_FILE_ERROR,
     [](const Scene& scene) {
       EXPECT_EQ(BytesOf(scene.folder + "/b.prt"), BytesOf(scene.path));
       EXPECT_EQ(scene.KeptRecords(), scene.contents.newRecords);
     }},
    // A copy of a new file whose name was lost needs memory: without it none is kept, and the
    // save fails as where no folder takes the copy, not as where the file was left as it was.
    {"memory gone and the new file removed once the copy has begun to tear the file", true, 0644,
     false, nullptr,
     [](const Scene& scene, FileFaults& faults) {
       faults.copyRoom = 1000;
       faults.afterFirstWriteOver = [&] {
         RemoveTheNewFile(scene);
         FailingAllocation::FailEveryOne();
       };
     },
     TVX_FILE_ERROR,
     [](const Scene& scene) {
       EXPECT_EQ(BytesOf(scene.folder + "/b.prt"), BytesOf(scene.path));
       EXPECT_THAT(KeptNewFilesIn(scene.folder, "t.prt"), IsEmpty());
       EXPECT_THAT(NewFilesIn(scene.folder, "t.prt"), IsEmpty());
     }},
    {"the file cut to nothing as it is flushed after the copy", true, 0644, false, nullptr,
     [](const Scene& scene, FileFaults& /*faults*/) {
       static CutAtTheFlushOfTheFile cutting(scene.path);
     },
     TVX_FILE_ERROR,
     [](const Scene& scene) {
       EXPECT_EQ(fs::file_size(scene.path), 0U);
       EXPECT_EQ(scene.KeptRecords(), scene.contents.newRecords);
     }},
    {"the file grown as it is flushed after the copy", true, 0644, false, nullptr,
     [](const Scene& scene, FileFaults& /*faults*/) {
       static CutAtTheFlushOfTheFile growing(scene.path, true);
     },
     TVX_FILE_ERROR,
     [](const Scene& scene) {
       const std::vector<uint8_t> bytes = BytesOf(scene.path);
       ASSERT_GE(bytes.size(), 4U);
       EXPECT_EQ(std::vector(bytes.end() - 4, bytes.end()), BytesOfText("more"));
       EXPECT_EQ(scene.KeptRecords(), scene.contents.newRecords);
     }},
    {"the part removed once the first bytes are written over it from memory", false, 0644, false,
     nullptr,
     [](const Scene& scene, FileFaults& faults) {
       faults.refuseNewFiles = true;
       faults.afterFirstWriteOver = [&] { fs::remove(scene.path); };
     },
     TVX_FILE_ERROR, [](const Scene& scene) { EXPECT_FALSE(fs::exists(scene.path)); }},
    {"a close that fails once the file written over from memory is flushed", false, 0644, false,
     nullptr,
     [](const Scene& /*scene*/, FileFaults& faults) {
       faults.refuseNewFiles = true;
       faults.failClose = true;
     },
     TVX_NO_ERROR,
     [](const Scene& scene) {
       EXPECT_EQ(fs::file_size(scene.path), scene.contents.newSize);
       EXPECT_EQ(scene.RecordsAt(scene.path), scene.contents.newRecords);
     }},
    {"memory gone once the copy has begun to tear the file, and the kept part's name taken", true,
     0644, false, nullptr,
     [](const Scene& /*scene*/, FileFaults& /*faults*/) {
       static KeptNamesTaken taken;
       taken.copyRoom = 1000;
       taken.afterFirstWriteOver = [] { FailingAllocation::FailEveryOne(); };
     },
     TVX_FILE_ERROR,
     [](const Scene& scene) {
       const std::vector<std::string> made = NewFilesIn(scene.folder, "t.prt");
       ASSERT_EQ(made.size(), 1U);
       EXPECT_EQ(scene.RecordsAt(scene.folder + "/" + made[0]), scene.contents.newRecords);
     }},
    {"the part, setuid and setgid, renamed away as room is taken before the copy", true, 06755,
     false, nullptr,
     [](const Scene& scene, FileFaults& faults) {
       faults.atReserve = [&] { RenameThePartAway(scene, "gone.prt", false); };
     },
     TVX_FILE_ERROR,
     [](const Scene& scene) { EXPECT_EQ(ModeOf(scene.folder + "/gone.prt"), 06755); }},
    {"the part, setuid and setgid, renamed away as room is taken, written over from memory", false,
     06755, false, nullptr,
     [](const Scene& scene, FileFaults& faults) {
       faults.refuseNewFiles = true;
       faults.atReserve = [&] { RenameThePartAway(scene, "gone.prt", false); };
     },
     TVX_FILE_ERROR,
     [](const Scene& scene) { EXPECT_EQ(ModeOf(scene.folder + "/gone.prt"), 06755); }},
    {"cut to nothing once the copy has begun", true, 0644, false, nullptr,
     [](const Scene& scene, FileFaults& faults) {
       faults.afterFirstWriteOver = [&] { truncate(scene.path.c_str(), 0); };
     },
     TVX_FILE_ERROR,
     [](const Scene& scene) { EXPECT_EQ(scene.KeptRecords(), scene.contents.newRecords); }},
    {"zeros written over its front once the copy has begun", true, 0644, false, nullptr,
     [](const Scene& scene, FileFaults& faults) {
       faults.afterFirstWriteOver = [&] { ZerosOverTheFront(scene.path); };
     },
     TVX_FILE_ERROR,
     [](const Scene& scene) { EXPECT_EQ(scene.KeptRecords(), scene.contents.newRecords); }},
    {"renamed away as it is held", false, 0640, false, nullptr,
     [](const Scene& scene, FileFaults& /*faults*/) {
       acting = &scene;
       static ActAtAStep act(
           scene.path, [] { RenameThePartAway(*acting, "gone.prt", false); }, 0, nullptr);
     },
     TVX_NO_ERROR,
     [](const Scene& scene) {
       ASSERT_TRUE(fs::exists(scene.path));
       EXPECT_EQ(scene.RecordsAt(scene.path), scene.contents.newRecords);
       EXPECT_EQ(ModeOf(scene.path), 0640);
       EXPECT_EQ(BytesOf(scene.folder + "/gone.prt"), scene.contents.old);
     }},
    {"renamed away as it is held, with a second name", true, 0644, false, nullptr,
     [](const Scene& scene, FileFaults& /*faults*/) {
       acting = &scene;
       static ActAtAStep act(
           scene.path, [] { RenameThePartAway(*acting, "gone.prt", false); }, 0, nullptr);
     },
     TVX_NO_ERROR,
     [](const Scene& scene) {
       ASSERT_TRUE(fs::exists(scene.path));
       EXPECT_EQ(scene.RecordsAt(scene.path), scene.contents.newRecords);
       EXPECT_EQ(BytesOf(scene.folder + "/gone.prt"), scene.contents.old);
       EXPECT_EQ(BytesOf(scene.folder + "/b.prt"), scene.contents.old);
     }},
    {"renamed away as it is held, and another's file put at its name", false, 0644, false, nullptr,
     [](const Scene& scene, FileFaults& /*faults*/) {
       acting = &scene;
       static ActAtAStep act(
           scene.path, [] { RenameThePartAway(*acting, "gone.prt", true); }, 0, nullptr);
     },
     TVX_FILE_ERROR,
     [](const Scene& scene) {
       EXPECT_EQ(scene.KeptRecords(), scene.contents.newRecords);
       EXPECT_EQ(BytesOf(scene.path), BytesOfText("another program's"));
       EXPECT_EQ(BytesOf(scene.folder + "/gone.prt"), scene.contents.old);
     }},
    {"chmod 600 as the new file is flushed the second time", false, 0644, false, nullptr,
     [](const Scene& scene, FileFaults& /*faults*/) {
       acting = &scene;
       static ActAtAStep act(scene.path, nullptr, 2, [] { chmod(acting->path.c_str(), 0600); });
     },
     TVX_NO_ERROR, [](const Scene& scene) { EXPECT_EQ(ModeOf(scene.path), 0600); }},
    {"an attribute given as the new file is flushed the second time", false, 0644, false, nullptr,
     [](const Scene& scene, FileFaults& /*faults*/) {
       acting = &scene;
       static ActAtAStep act(scene.path, nullptr, 2, [] {
         if (setxattr(acting->path.c_str(), "user.probe", "1", 1, 0) != 0) _exit(111);
       });
     },
     TVX_NO_ERROR,
     [](const Scene& scene) {
       EXPECT_THAT(AttributesOf(scene.path),
                   testing::Contains(std::pair<std::string, std::string>("user.probe", "1")));
       EXPECT_EQ(scene.RecordsAt(scene.path), scene.contents.newRecords);
     }},
    {"a second name added as the new file is flushed the second time", false, 0644, false, nullptr,
     [](const Scene& scene, FileFaults& /*faults*/) {
       acting = &scene;
       static ActAtAStep act(scene.path, nullptr, 2,
                             [] { fs::create_hard_link(acting->path, acting->folder + "/l.prt"); });
     },
     TVX_NO_ERROR,
     [](const Scene& scene) {
       EXPECT_EQ(scene.RecordsAt(scene.path), scene.contents.newRecords);
       EXPECT_EQ(BytesOf(scene.folder + "/l.prt"), BytesOf(scene.path));
     }},
    {"the copy's first write failing, the file's time set long ago", true, 0644, false,
     WrittenLongAgo, [](const Scene& /*scene*/, FileFaults& faults) { faults.copyRoom = 0; },
     TVX_FILE_ERROR, HoldsTheOldPartAsWrittenLongAgo},
    {"room for the copy refused, as on a full disk", true, 0644, false, WrittenLongAgo,
     [](const Scene& /*scene*/, FileFaults& faults) { faults.failReserve = true; }, TVX_FILE_ERROR,
     KeepsTheNewPartBesideTheOld},
    {"the stream over the file for the copy not made", true, 0644, false, WrittenLongAgo,
     [](const Scene& scene, FileFaults& /*faults*/) {
       static RefusesAStepOfTheEnd refusing(scene.path, RefusesAStepOfTheEnd::Step::kStreamOver);
     },
     TVX_FILE_ERROR, KeepsTheNewPartBesideTheOld},
    {"the lock of the file for the copy refused", true, 0644, false, WrittenLongAgo,
     [](const Scene& scene, FileFaults& /*faults*/) {
       static RefusesAStepOfTheEnd refusing(scene.path, RefusesAStepOfTheEnd::Step::kLock);
     },
     TVX_FILE_ERROR, KeepsTheNewPartBesideTheOld},
    {"the length that the process may write lowered before the copy", true, 0644, false,
     WrittenLongAgo,
     [](const Scene& scene, FileFaults& /*faults*/) {
       static RefusesAStepOfTheEnd refusing(scene.path, RefusesAStepOfTheEnd::Step::kLimit);
     },
     TVX_FILE_ERROR, KeepsTheNewPartBesideTheOld},
    {"the new file, closed before a refused replace, not opened again to be copied", false, 0644,
     false, WrittenLongAgo,
     [](const Scene& scene, FileFaults& /*faults*/) {
       static RefusesAStepOfTheEnd refusing(scene.path, RefusesAStepOfTheEnd::Step::kReopen);
       refusing.closesForRename = true;
       refusing.failReplace = true;
       refusing.refusal = os::Status(os::Failure::kDenied, EACCES);
     },
     TVX_FILE_ERROR, KeepsTheNewPartBesideTheOld},
    {"a part that may be written but not read, with a second name", true, 0222, false,
     WrittenLongAgo, nullptr, TVX_FILE_ERROR,
     [](const Scene& scene) {
       KeepsTheNewPartBesideTheOld(scene);
       EXPECT_EQ(ModeOf(scene.path), 0222);
     }},
    {"a byte added to the end of the file as it is read back after the copy", true, 0644, false,
     nullptr,
     [](const Scene& scene, FileFaults& /*faults*/) {
       static GrowAtTheReadBack growing(scene.path);
     },
     TVX_FILE_ERROR,
     [](const Scene& scene) {
       EXPECT_EQ(fs::file_size(scene.path), scene.contents.newSize + 1);
       EXPECT_EQ(scene.KeptRecords(), scene.contents.newRecords);
     }},
    {"the copy read back under the lock that the save holds, as on Windows", true, 0644, false,
     nullptr,
     [](const Scene& /*scene*/, FileFaults& /*faults*/) { static LocksAsWindowsDoes locks; },
     TVX_NO_ERROR,
     [](const Scene& scene) {
       EXPECT_EQ(scene.RecordsAt(scene.path), scene.contents.newRecords);
       EXPECT_EQ(BytesOf(scene.folder + "/b.prt"), BytesOf(scene.path));
       EXPECT_THAT(KeptNewFilesIn(scene.folder, "t.prt"), IsEmpty());
     }},
    {"the copy's first write failing on a full disk that reserves no room, setuid and setgid", true,
     06755, false, WrittenLongAgo,
     [](const Scene& scene, FileFaults& /*faults*/) {
       static FullWithoutReserving full(scene.path);
     },
     TVX_FILE_ERROR,
     [](const Scene& scene) {
       KeepsTheNewPartBesideTheOld(scene);
       EXPECT_EQ(ModeOf(scene.path), 06755);
     }},
    {"the first write from memory failing on a full disk that reserves no room, setuid and setgid",
     false, 06755, false, WrittenLongAgo,
     [](const Scene& scene, FileFaults& /*faults*/) {
       static FullWithoutReserving full(scene.path);
       full.refuseNewFiles = true;
     },
     TVX_FILE_ERROR,
     [](const Scene& scene) {
       HoldsTheOldPartAsWrittenLongAgo(scene);
       EXPECT_EQ(ModeOf(scene.path), 06755);
     }},
    // The part that the save still holds open is kept whichever step finds its new file's own name
    // lost; what another program moved or put there keeps its name, bytes and access.
    {"the new file removed as it is flushed, and the part made read-only", false, 0644, false,
     WrittenLongAgo,
     [](const Scene& scene, FileFaults& faults) {
       faults.atFlushOfNewFile = [&] {
         RemoveTheNewFile(scene);
         if (chmod(scene.path.c_str(), 0444) != 0) _exit(116);
       };
     },
     TVX_FILE_ERROR,
     [](const Scene& scene) {
       KeepsTheNewPartBesideTheOld(scene);
       EXPECT_THAT(NewFilesIn(scene.folder, "t.prt"), IsEmpty());
     }},
    {"the new file renamed away and replaced once it has the file's access, and the part made "
     "read-only",
     false, 0644, false, WrittenLongAgo,
     [](const Scene& scene, FileFaults& /*faults*/) {
       acting = &scene;
       static ActAtAStep act(scene.path, nullptr, 2, [] {
         RenameTheNewFileAway(*acting, "away");
         if (chmod(acting->path.c_str(), 0444) != 0) _exit(116);
       });
     },
     TVX_FILE_ERROR,
     [](const Scene& scene) {
       KeepsTheNewPartBesideTheOld(scene);
       EXPECT_EQ(scene.RecordsAt(scene.folder + "/away"), scene.contents.newRecords);
       EXPECT_EQ(ModeOf(scene.folder + "/away"), 0644) << "the access that the save gave it";
       ASSERT_FALSE(TheNewFile(scene).empty());
       EXPECT_EQ(BytesOf(TheNewFile(scene)), BytesOfText("another program's"));
       EXPECT_EQ(ModeOf(TheNewFile(scene)), 0644);
     }},
    {"the new file removed just before it takes the file's place", false, 0644, false,
     WrittenLongAgo,
     [](const Scene& scene, FileFaults& faults) {
       faults.atTakingThePlace = [&] { RemoveTheNewFile(scene); };
     },
     TVX_FILE_ERROR,
     [](const Scene& scene) {
       KeepsTheNewPartBesideTheOld(scene);
       EXPECT_THAT(NewFilesIn(scene.folder, "t.prt"), IsEmpty());
     }},
    {"the new file removed as it is moved to a kept part's name", false, 0644, false,
     [](const Scene& scene) {
       WrittenLongAgo(scene);
       if (chmod(scene.path.c_str(), 0444) != 0) _exit(116);
     },
     [](const Scene& scene, FileFaults& faults) {
       faults.atKeeping = [&] { RemoveTheNewFile(scene); };
     },
     TVX_FILE_ERROR,
     [](const Scene& scene) {
       KeepsTheNewPartBesideTheOld(scene);
       EXPECT_THAT(NewFilesIn(scene.folder, "t.prt"), IsEmpty());
     }},
    {"memory gone once the new file, with the file's access, is renamed away", false, 0644, false,
     nullptr,
     [](const Scene& scene, FileFaults& /*faults*/) {
       acting = &scene;
       static ActAtAStep act(scene.path, nullptr, 2, [] {
         RenameTheNewFileAway(*acting, "away");
         FailingAllocation::FailEveryOne();
       });
     },
     TVX_INVALID_DATA,
     [](const Scene& scene) {
       EXPECT_EQ(BytesOf(scene.path), scene.contents.old);
       EXPECT_EQ(scene.RecordsAt(scene.folder + "/away"), scene.contents.newRecords);
       EXPECT_EQ(ModeOf(scene.folder + "/away"), 0644) << "the access that the save gave it";
       ASSERT_FALSE(TheNewFile(scene).empty());
       EXPECT_EQ(ModeOf(TheNewFile(scene)), 0644);
     }},
    // A look at the new file's name that fails is no other program's act: the new file stays under
    // that name, once, its maker's alone, and goes by no name that could not be looked at.
    {"every look at the new file's name failing from its first flush", false, 0644, false,
     WrittenLongAgo,
     [](const Scene& /*scene*/, FileFaults& faults) {
       faults.atFlushOfNewFile = [&] { faults.failLooksAt = ".tvx-"; };
     },
     TVX_FILE_ERROR,
     [](const Scene& scene) {
       HoldsTheOldPartAsWrittenLongAgo(scene);
       EXPECT_THAT(KeptNewFilesIn(scene.folder, "t.prt"), IsEmpty());
       ASSERT_FALSE(TheNewFile(scene).empty());
       EXPECT_EQ(scene.RecordsAt(TheNewFile(scene)), scene.contents.newRecords);
       EXPECT_EQ(ModeOf(TheNewFile(scene)), 0600);
     }},
    {"every look at the new file's name failing once it has the file's access, and the rename "
     "refused",
     false, 0644, false, nullptr,
     [](const Scene& /*scene*/, FileFaults& faults) {
       faults.failReplace = true;
       faults.refusal = os::Status(os::Failure::kDenied, EACCES);
       faults.atRefusedReplace = [&] { faults.failLooksAt = ".tvx-"; };
     },
     TVX_NO_ERROR,
     [](const Scene& scene) {
       EXPECT_EQ(scene.RecordsAt(scene.path), scene.contents.newRecords);
       ASSERT_FALSE(TheNewFile(scene).empty());
       EXPECT_EQ(scene.RecordsAt(TheNewFile(scene)), scene.contents.newRecords);
       EXPECT_EQ(ModeOf(TheNewFile(scene)), 0600) << "not the file's access that it was given";
     }},
    {"every look at the names of the file and the new file failing once the rename is made", false,
     0644, false, nullptr,
     [](const Scene& /*scene*/, FileFaults& faults) {
       faults.atTakingThePlace = [&] { faults.failLooksAt = "t.prt"; };
     },
     TVX_FILE_ERROR,
     [](const Scene& scene) {
       EXPECT_EQ(scene.RecordsAt(scene.path), scene.contents.newRecords);
       EXPECT_EQ(ModeOf(scene.path), 0644) << "which may be the new file, not given its own access";
       EXPECT_EQ(scene.KeptRecords(), scene.contents.newRecords);
     }},
    {"every look at the new file's name failing once the rename is made", false, 0644, false,
     nullptr,
     [](const Scene& /*scene*/, FileFaults& faults) {
       faults.atTakingThePlace = [&] { faults.failLooksAt = ".tvx-"; };
     },
     TVX_NO_ERROR,
     [](const Scene& scene) {
       EXPECT_EQ(scene.RecordsAt(scene.path), scene.contents.newRecords);
       EXPECT_EQ(ModeOf(scene.path), 0644) << "the new file in the file's place keeps its access";
       EXPECT_THAT(NewFilesIn(scene.folder, "t.prt"), IsEmpty());
     }},
    {"every look at the names failing and memory gone once the rename is made", false, 0644, false,
     nullptr,
     [](const Scene& /*scene*/, FileFaults& faults) {
       faults.atTakingThePlace = [&] {
         faults.failLooksAt = "t.prt";
         FailingAllocation::FailEveryOne();
       };
     },
     TVX_FILE_ERROR,
     [](const Scene& scene) {
       EXPECT_EQ(scene.RecordsAt(scene.path), scene.contents.newRecords);
       EXPECT_EQ(ModeOf(scene.path), 0644) << "which may be the new file, not given its own access";
     }},
    // A new file made for temporary files is its maker's alone until it has the part's name, and
    // keeps that once it has it.
    {"renamed away as it is held, the new file made for temporary files", false, 0644, false,
     nullptr,
     [](const Scene& scene, FileFaults& /*faults*/) {
       acting = &scene;
       static ActAtAStep act(
           scene.path, [] { RenameThePartAway(*acting, "gone.prt", false); }, 0, nullptr);
       act.refuseNewFilesIn = scene.folder;
       act.newFileError = EACCES;
     },
     TVX_NO_ERROR,
     [](const Scene& scene) {
       EXPECT_EQ(scene.RecordsAt(scene.path), scene.contents.newRecords);
       EXPECT_EQ(ModeOf(scene.path), 0600);
       EXPECT_EQ(BytesOf(scene.folder + "/gone.prt"), scene.contents.old);
     }},
    {"removed before the save, the new file made for temporary files", false, 0644, false,
     [](const Scene& scene) { fs::remove(scene.path); },
     [](const Scene& scene, FileFaults& faults) {
       faults.refuseNewFilesIn = scene.folder;
       faults.newFileError = EACCES;
     },
     TVX_NO_ERROR,
     [](const Scene& scene) {
       EXPECT_EQ(scene.RecordsAt(scene.path), scene.contents.newRecords);
       EXPECT_EQ(ModeOf(scene.path), 0600) << "not the access of any new file";
     }},
    {"removed before the save, the new file made in the caller's folder for temporary files", false,
     0644, false,
     [](const Scene& scene) {
       fs::remove(scene.path);
       if (TVX_SetTempFolder(const_cast<char*>(scene.temporary.c_str())) != TVX_NO_ERROR) {
         _exit(106);
       }
     },
     [](const Scene& scene, FileFaults& faults) {
       faults.refuseNewFilesIn = scene.folder;
       faults.newFileError = EACCES;
     },
     TVX_NO_ERROR,
     [](const Scene& scene) {
       EXPECT_EQ(scene.RecordsAt(scene.path), scene.contents.newRecords);
       EXPECT_EQ(ModeOf(scene.path), 0600) << "not the access of any new file";
     }},
    // What stays of a new file that cannot be removed is its maker's alone, also one made as any
    // new file where nothing had the name.
    {"removed before the save, the new part not whole, and no new file removable", false, 0644,
     false, [](const Scene& scene) { fs::remove(scene.path); },
     [](const Scene& scene, FileFaults& faults) {
       faults.room = scene.contents.newSize / 2;
       faults.denyRemovals = true;
     },
     TVX_FILE_ERROR,
     [](const Scene& scene) {
       EXPECT_FALSE(fs::exists(scene.path));
       ASSERT_FALSE(TheNewFile(scene).empty());
       EXPECT_EQ(ModeOf(TheNewFile(scene)), 0600) << "not the access of any new file";
     }},
};

// Nothing that a save saw when it began is taken for true at the end without looking again, and
// nothing is found again by its name; as the saver, or as root where the system keeps what root's
// writes would clear.
TEST(Replace, HoldsWhatItExaminedUntilItEnds) {
  if (geteuid() != 0) GTEST_SKIP() << "only root can make other users' files";
  const std::optional<People> strangers = StrangersToThisMachine();
  ASSERT_TRUE(strangers);
  for (const Moment& moment : kMoments) {
    SCOPED_TRACE(moment.what);
    const ScratchFolder scratch;
    Scene scene;
    scene.folder = SharedFolderIn(scratch);
    scene.path = scene.folder + "/t.prt";
    scene.other = scene.folder + "/other";
    scene.saved = scene.path;
    scene.contents = SaveOldOverNew(scene.path, kNx12);
    const People people = moment.asRoot ? People{0, 0, 0, strangers->colleague} : *strangers;
    Share(scene.folder, scene.path,
          {"", 0777, nullptr, &People::saver, &People::saversGroup, moment.mode, false,
           moment.secondName},
          people);
    std::ofstream(scene.other) << "other";
    ASSERT_EQ(chown(scene.other.c_str(), people.saver, people.saversGroup), 0);
    ASSERT_EQ(chmod(scene.other.c_str(), 0600), 0);
    if (moment.throughALinkToADevice) {
      scene.saved = scene.folder + "/d.prt";
      fs::create_symlink("/dev/null", scene.saved);
    }

    scene.temporary = scratch.PathOf("temporary");
    fs::create_directory(scene.temporary);
    ASSERT_EQ(chown(scene.temporary.c_str(), people.saver, people.saversGroup), 0);
    ASSERT_EQ(chmod(scene.temporary.c_str(), 0700), 0);
    EXPECT_EQ(SaveAs(
                  people, scene.saved, kNx12, kNewLines, std::nullopt,
                  [&] {
                    setenv("TMPDIR", scene.temporary.c_str(), 1);
                    if (moment.before != nullptr) moment.before(scene);
                  },
                  [&](FileFaults& faults) {
                    if (moment.arrange != nullptr) moment.arrange(scene, faults);
                  }),
              moment.result);
    if (moment.after != nullptr) moment.after(scene);
    // Every part that a failed save keeps, whichever way it ends, is open to its maker alone.
    for (const std::string& kept : KeptNewFilesIn(scene.folder, "t.prt")) {
      EXPECT_EQ(ModeOf(scene.folder + "/" + kept), 0600) << kept;
    }
    EXPECT_TRUE(fs::is_empty(scene.temporary)) << "nothing else left for temporary files";
  }
}

// A part whose file was removed, from a folder that then takes no new file, is built for temporary
// files, in the caller's folder or else the system's, and kept there open to its maker alone: the
// save fails, and nothing is at the name. As the saver, who owns the folder.
TEST(Replace, KeepsForTemporaryFilesAPartRemovedFromAFolderMadeReadOnly) {
  if (geteuid() != 0) GTEST_SKIP() << "only root can make other users' files";
  const std::optional<People> people = StrangersToThisMachine();
  ASSERT_TRUE(people);
  for (const bool callers : {true, false}) {
    SCOPED_TRACE(callers ? "the caller's folder" : "the system's folder");
    const ScratchFolder scratch;
    const std::string folder = SharedFolderIn(scratch);
    const std::string path = folder + "/t.prt";
    const Contents contents = SaveOldOverNew(path, kNx12);
    const std::string temporary = scratch.PathOf("temporary");
    const std::string refusing = RefusingFolderIn(scratch);
    fs::create_directory(temporary);
    for (const std::string& owned : {folder, path, temporary}) {
      ASSERT_EQ(chown(owned.c_str(), people->saver, people->saversGroup), 0);
    }
    ASSERT_EQ(chmod(temporary.c_str(), 0700), 0);

    EXPECT_EQ(SaveAs(*people, path, kNx12, kNewLines, std::nullopt,
                     [&] {
                       if (callers) TVX_SetTempFolder(const_cast<char*>(temporary.c_str()));
                       setenv("TMPDIR", (callers ? refusing : temporary).c_str(), 1);
                       if (unlink(path.c_str()) != 0 || chmod(folder.c_str(), 0555) != 0) {
                         _exit(116);
                       }
                     }),
              TVX_FILE_ERROR);
    EXPECT_THAT(NamesIn(folder), IsEmpty());
    const std::vector<std::string> kept = KeptNewFilesIn(temporary, "t.prt");
    ASSERT_EQ(kept.size(), 1U) << testing::PrintToString(NamesIn(temporary));
    EXPECT_EQ(ModeOf(temporary + "/" + kept[0]), 0600);
    EXPECT_EQ(ReadPart(temporary + "/" + kept[0]).Main().records.size(), contents.newRecords);
    EXPECT_THAT(NamesIn(temporary), ElementsAre(kept[0]));
  }
}

// Each way in which a folder refuses a new file, as the system reports it, sends the new file, and
// a copy kept after it lost its name, to the folder for temporary files, where an error of another
// kind gives up: the new file made there is copied over the file, and the copy is kept there.
TEST(Replace, MakesForTemporaryFilesWhatTheFoldersRefusalKeepsFromIt) {
  struct Refusal {
    const char* what;
    int error;
    bool refused;  // else the save gives up
  };
  const Refusal refusals[] = {{"no room", ENOSPC, true},
                              {"no quota", EDQUOT, true},
                              {"a read-only file system", EROFS, true},
                              {"no permission", EACCES, true},
                              {"an I/O error", EIO, false}};
  for (const Refusal& refusal : refusals) {
    SCOPED_TRACE(refusal.what);
    const ScratchFolder scratch;
    Scene scene;
    scene.folder = scratch.PathOf("parts");
    scene.path = scene.folder + "/t.prt";
    scene.temporary = scratch.PathOf("temporary");
    fs::create_directory(scene.folder);
    fs::create_directory(scene.temporary);
    scene.contents = SaveOldOverNew(scene.path, kNx12);
    const auto close = [&](const std::function<void(FileFaults&)>& arrange) {
      EXPECT_EQ(TVX_SetTempFolder(scene.temporary.data()), TVX_NO_ERROR);
      EXPECT_EQ(Create(scene.path, kNx12), TVX_NO_ERROR);
      EXPECT_EQ(AddLines(kNewLines), TVX_NO_ERROR);
      FileFaults faults;
      arrange(faults);
      return TVX_CloseAllFiles();
    };

    const ino_t file = InodeOf(scene.path);
    EXPECT_EQ(close([&](FileFaults& faults) {
                faults.refuseNewFilesIn = scene.folder;
                faults.newFileError = refusal.error;
              }),
              refusal.refused ? TVX_NO_ERROR : TVX_FILE_ERROR)
        << "the new file";
    if (refusal.refused) {
      EXPECT_EQ(scene.RecordsAt(scene.path), scene.contents.newRecords);
      EXPECT_EQ(InodeOf(scene.path), file) << "copied over";
    } else {
      EXPECT_EQ(BytesOf(scene.path), scene.contents.old);
    }
    EXPECT_THAT(NamesIn(scene.folder), ElementsAre("t.prt"));
    EXPECT_THAT(NamesIn(scene.temporary), IsEmpty());

    EXPECT_EQ(close([&](FileFaults& faults) {
                faults.atTakingThePlace = [&] {
                  PutAnothersAtTheNewFilesName(scene);
                  faults.refuseNewFilesIn = scene.folder;
                  faults.newFileError = refusal.error;
                };
              }),
              TVX_FILE_ERROR)
        << "the copy";
    EXPECT_EQ(BytesOf(scene.path), BytesOfText("another program's"));
    EXPECT_THAT(NamesIn(scene.folder), ElementsAre("t.prt"));
    if (refusal.refused) {
      EXPECT_EQ(scene.KeptMode(scene.temporary), 0600);
      EXPECT_EQ(TakeKeptRecords(scene.temporary, "t.prt"), scene.contents.newRecords);
    }
    EXPECT_THAT(NamesIn(scene.temporary), IsEmpty());
  }
}

// A file for a part longer than it, renamed away as room is taken on it or refusing the first
// write over it, is given that room and its time of writing back and keeps its bytes, in either way
// that writes over it.
TEST(Replace, GivesBackTheRoomTakenOnAFileNotWritten) {
  for (const bool fromMemory : {false, true}) {
    for (const bool renamed : {true, false}) {
      SCOPED_TRACE(testing::Message()
                   << (fromMemory ? "written over from memory" : "copied over")
                   << (renamed ? ", renamed away" : ", the first write failing"));
      const ScratchFolder folder;
      const std::string path = folder.PathOf("t.prt");
      const std::string gone = folder.PathOf("gone.prt");
      const std::vector<uint8_t> old = SaveEmptyPart(path, kNx12);
      if (!fromMemory) fs::create_hard_link(path, folder.PathOf("b.prt"));
      const std::array<timespec, 2> longAgo = {timespec{.tv_sec = 1'000'000'000, .tv_nsec = 0},
                                               timespec{.tv_sec = 1'000'000'000, .tv_nsec = 0}};
      ASSERT_EQ(utimensat(AT_FDCWD, path.c_str(), longAgo.data(), 0), 0);
      struct stat before = {};
      ASSERT_EQ(stat(path.c_str(), &before), 0);
      ASSERT_EQ(Create(path, kNx12), TVX_NO_ERROR);
      ASSERT_EQ(AddLines(20'000), TVX_NO_ERROR);
      {
        FileFaults faults;
        faults.refuseNewFiles = fromMemory;
        if (renamed) faults.atReserve = [&] { fs::rename(path, gone); };
        if (!renamed) faults.copyRoom = 0;
        EXPECT_EQ(TVX_CloseAllFiles(), TVX_FILE_ERROR);
      }
      const std::string& at = renamed ? gone : path;
      struct stat after = {};
      ASSERT_EQ(stat(at.c_str(), &after), 0);
      EXPECT_EQ(after.st_blocks, before.st_blocks);
      EXPECT_EQ(after.st_mtim.tv_sec, longAgo[1].tv_sec);
      EXPECT_EQ(BytesOf(at), old);
    }
  }
}

// Two saves over one file with a second name at once follow each other, so that the file is one
// whole part: here the longer one is held up once its first bytes are copied over the file, and
// the shorter one begins its save then.
TEST(Replace, SavesOverOneFileAtOnceLeaveOneWholePart) {
  const ScratchFolder folder;
  const std::string path = folder.PathOf("t.prt");
  const std::string second = folder.PathOf("b.prt");
  struct Part {
    int lines;
    uintmax_t size = 0;
    size_t records = 0;
  };
  Part parts[] = {{20'000}, {kNewLines}};
  for (Part& part : parts) {
    ASSERT_EQ(Create(path, kNx12), TVX_NO_ERROR);
    ASSERT_EQ(AddLines(part.lines), TVX_NO_ERROR);
    ASSERT_EQ(TVX_CloseAllFiles(), TVX_NO_ERROR);
    part.size = fs::file_size(path);
    part.records = ReadPart(path).Main().records.size();
  }
  ASSERT_GT(parts[0].size, 2 * (uintmax_t{1} << 18)) << "more than one piece of the copy";
  fs::create_hard_link(path, second);

  for (int attempt = 0; attempt < 3; ++attempt) {
    SCOPED_TRACE(testing::Message() << "attempt " << attempt);
    std::array<int, 2> go = {};
    ASSERT_EQ(pipe(go.data()), 0);
    const auto save = [&](const Part& part, bool longer) {
      const pid_t child = fork();
      if (child != 0) return child;
      alarm(60);
      if (Create(path, kNx12) != TVX_NO_ERROR || AddLines(part.lines) != TVX_NO_ERROR) _exit(100);
      FileFaults faults;
      char sign = 'g';
      if (longer) {
        faults.afterFirstWriteOver = [&] {
          if (write(go[1], &sign, 1) != 1) _exit(101);
          std::this_thread::sleep_for(std::chrono::milliseconds(300));
        };
      } else if (read(go[0], &sign, 1) != 1) {
        _exit(102);
      }
      _exit(static_cast<int>(TVX_CloseAllFiles()));
    };
    const pid_t children[] = {save(parts[0], true), save(parts[1], false)};
    close(go[0]);
    close(go[1]);
    for (const pid_t child : children) {
      int status = 0;
      waitpid(child, &status, 0);
      EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == TVX_NO_ERROR) << status;
    }
    const uintmax_t size = fs::file_size(path);
    const Part& whole = size == parts[0].size ? parts[0] : parts[1];
    EXPECT_EQ(size, whole.size);
    EXPECT_EQ(ReadPart(path).Main().records.size(), whole.records);
    EXPECT_EQ(BytesOf(second), BytesOf(path));
  }
}

// A new part that a failed save keeps is named so that it cannot be taken for what a save cut
// short leaves: the stem of the file's name, ".kept-", the process and a number, then the
// extension; a name that would be too long is cut at a character.
TEST(Replace, NamesAKeptPartApartFromAnUnfinishedOne) {
  const ScratchFolder folder;
  const std::string pid = std::to_string(getpid());
  // Two-byte characters where the name is cut, after an even and an odd count of bytes, so that
  // one of the two is cut within a character whatever the length of the process's number.
  std::string accents;
  for (int character = 0; character < 25; ++character) accents += "\xC3\xA9";
  struct Name {
    std::string file;
    std::string keptStart;
    std::string keptEnd;
  };
  const Name names[] = {
      {"t.prt", "t.kept-" + pid + "-", ".prt"},
      {"t", "t.kept-" + pid + "-", ""},
      {std::string(250, 'n') + ".prt", std::string(255 - 4 - 6 - pid.size() - 9, 'n'), ".prt"},
      {std::string(200, 'n') + accents + ".prt", std::string(200, 'n'), ".prt"},
      {std::string(201, 'n') + accents + ".prt", std::string(201, 'n'), ".prt"},
  };
  // From the folder, so that the longest names fit in a path.
  const fs::path was = fs::current_path();
  fs::current_path(folder.path());
  for (const Name& name : names) {
    SCOPED_TRACE(testing::Message() << name.file.substr(0, 10) << ", " << name.file.size());
    const std::string& path = name.file;
    SaveEmptyPart(path, kNx12);
    fs::create_hard_link(path, folder.PathOf("second"));
    ASSERT_EQ(Create(path, kNx12), TVX_NO_ERROR);
    ASSERT_EQ(AddLines(kNewLines), TVX_NO_ERROR);
    {
      FileFaults faults;
      faults.copyRoom = 100;
      EXPECT_EQ(TVX_CloseAllFiles(), TVX_FILE_ERROR);
    }
    std::vector<std::string> kept;
    for (const std::string& file : NamesIn(folder.path())) {
      if (file != name.file && file != "second") kept.push_back(file);
    }
    ASSERT_EQ(kept.size(), 1U) << testing::PrintToString(NamesIn(folder.path()));
    EXPECT_LE(kept[0].size(), 255U);
    EXPECT_TRUE(kept[0].starts_with(name.keptStart)) << kept[0];
    EXPECT_TRUE(kept[0].ends_with(name.keptEnd)) << kept[0];
    const size_t mark = kept[0].find(".kept-" + pid + "-");
    ASSERT_NE(mark, std::string::npos) << kept[0];
    if (name.file.find('\xC3') != std::string::npos) {
      EXPECT_EQ((mark - name.keptStart.size()) % 2, 0U) << "cut between two characters";
    }
    EXPECT_GT(ReadPart(folder.PathOf(kept[0])).Main().records.size(), 0U);
    for (const std::string& file : NamesIn(folder.path())) fs::remove(folder.PathOf(file));
  }
  fs::current_path(was);
}

// Takes a read lease on the file in a process of its own, and gives it up a second after another
// program's opening has broken it. False where no lease can be taken here.
bool HoldALeaseUntilBroken(const std::string& path) {
  std::array<int, 2> ends = {};
  if (pipe(ends.data()) != 0) return false;
  const pid_t holder = fork();
  if (holder == 0) {
    close(ends[0]);
    std::signal(SIGIO, SIG_IGN);
    const int descriptor = open(path.c_str(), O_RDONLY);
    const char taken = descriptor != -1 && fcntl(descriptor, F_SETLEASE, F_RDLCK) == 0 ? 'y' : 'n';
    if (write(ends[1], &taken, 1) != 1 || taken != 'y') _exit(1);
    // Not for ever, where nothing breaks it.
    for (int waited = 0; fcntl(descriptor, F_GETLEASE) != F_UNLCK && waited < 10'000; ++waited) {
      usleep(1000);
    }
    sleep(1);
    fcntl(descriptor, F_SETLEASE, F_UNLCK);
    _exit(0);
  }
  close(ends[1]);
  char taken = 'n';
  const bool told = read(ends[0], &taken, 1) == 1;
  close(ends[0]);
  return holder > 0 && told && taken == 'y';
}

constexpr int kNoLease = 104;

// A lease that another program holds on the file, as a file server does, is broken and waited for:
// one taken before the part is created, one before the save, and one while the part is built.
TEST(Replace, WaitsForALeaseToBeGivenUp) {
  if (geteuid() != 0) GTEST_SKIP() << "only root can make other users' files";
  const std::optional<People> people = StrangersToThisMachine();
  ASSERT_TRUE(people);
  struct Lease {
    const char* what;
    bool secondName;
    bool beforeTheSave;  // else while the part is built
    bool beforeTheCreation = false;
  };
  const Lease leases[] = {{"before the creation", false, true, true},
                          {"before the save", false, true},
                          {"while the part is built", false, false},
                          {"before the save, on a file with a second name", true, true},
                          {"while the part is built, on a file with a second name", true, false}};
  for (const Lease& lease : leases) {
    SCOPED_TRACE(lease.what);
    const ScratchFolder scratch;
    const std::string folder = SharedFolderIn(scratch);
    const std::string path = folder + "/a.prt";
    const Contents contents = SaveOldOverNew(path, kNx12);
    Share(folder, path,
          {"", 0777, nullptr, &People::saver, &People::saversGroup, 0644, false, lease.secondName},
          *people);
    const auto hold = [&] {
      if (!HoldALeaseUntilBroken(path)) _exit(kNoLease);
    };
    const auto start = std::chrono::steady_clock::now();
    if (lease.beforeTheCreation && !HoldALeaseUntilBroken(path)) {
      GTEST_SKIP() << "no lease can be taken here";
    }
    const bool thenBeforeTheSave = lease.beforeTheSave && !lease.beforeTheCreation;
    const int result =
        SaveAs(*people, path, kNx12, kNewLines, std::nullopt,
               thenBeforeTheSave ? std::function<void()>(hold) : std::function<void()>(),
               [&](FileFaults& faults) {
                 if (!lease.beforeTheSave) faults.afterExamining = hold;
               });
    if (result == kNoLease) GTEST_SKIP() << "no lease can be taken here";
    EXPECT_EQ(result, TVX_NO_ERROR);
    EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(900))
        << "waited for the lease";
    EXPECT_EQ(ReadPart(path).Main().records.size(), contents.newRecords);
  }
}

// A read lease on a file, held in a process of its own, which says whether another program's
// opening broke it, and lets it go a second after that; the process ends with this.
class LeaseHolder {
 public:
  explicit LeaseHolder(const std::string& path) {
    std::array<int, 2> ends = {};
    if (pipe(ends.data()) != 0) return;
    holder_ = fork();
    if (holder_ == 0) {
      close(ends[0]);
      std::signal(SIGIO, SIG_IGN);
      const int descriptor = open(path.c_str(), O_RDONLY);
      const char taken =
          descriptor != -1 && fcntl(descriptor, F_SETLEASE, F_RDLCK) == 0 ? 'y' : 'n';
      if (write(ends[1], &taken, 1) != 1 || taken != 'y') _exit(1);
      while (fcntl(descriptor, F_GETLEASE) != F_UNLCK) usleep(1000);
      const char broken = 'b';
      if (write(ends[1], &broken, 1) != 1) _exit(1);
      sleep(1);
      _exit(0);
    }
    close(ends[1]);
    told_ = ends[0];
    char taken = 'n';
    holds_ = holder_ > 0 && read(told_, &taken, 1) == 1 && taken == 'y';
  }
  LeaseHolder(const LeaseHolder&) = delete;
  LeaseHolder& operator=(const LeaseHolder&) = delete;
  ~LeaseHolder() {
    if (holder_ > 0) {
      kill(holder_, SIGKILL);
      waitpid(holder_, nullptr, 0);
    }
    if (told_ != -1) close(told_);
  }

  bool Holds() const { return holds_; }
  // Whether the lease was broken by now.
  bool Broken() const {
    const int flags = fcntl(told_, F_GETFL);
    fcntl(told_, F_SETFL, flags | O_NONBLOCK);
    char broken = 'n';
    return read(told_, &broken, 1) == 1 && broken == 'b';
  }

 private:
  pid_t holder_ = -1;
  int told_ = -1;
  bool holds_ = false;
};

// Another program's file put at the part's name while the part is built is not opened by the
// looks at the name that follow, which would break that program's lease on it and wait for it to
// be given up: the save finds the name lost at once, and keeps the new part.
TEST(Replace, LeavesTheLeaseOfAFilePutAtThePartsName) {
  const ScratchFolder folder;
  const std::string path = folder.PathOf("a.prt");
  const std::string other = folder.PathOf("other");
  const Contents contents = SaveOldOverNew(path, kNx12);
  std::ofstream(other) << "another program's";
  const LeaseHolder holder(other);
  if (!holder.Holds()) GTEST_SKIP() << "no lease can be taken here";
  ASSERT_EQ(Create(path, kNx12), TVX_NO_ERROR);
  ASSERT_EQ(AddLines(kNewLines), TVX_NO_ERROR);
  {
    FileFaults faults;
    faults.afterExamining = [&] {
      fs::rename(path, folder.PathOf("moved.prt"));
      fs::rename(other, path);
    };
    EXPECT_EQ(TVX_CloseAllFiles(), TVX_FILE_ERROR);
  }
  EXPECT_FALSE(holder.Broken());
  EXPECT_EQ(BytesOf(path), BytesOfText("another program's"));
  EXPECT_EQ(BytesOf(folder.PathOf("moved.prt")), contents.old);
  EXPECT_EQ(TakeKeptRecords(folder.path(), "a.prt"), contents.newRecords);
}

// Where the new name is given by a link, the new file's own name goes once the part has the file's,
// also where a program holds the file for a moment when it is first removed.
TEST(Replace, LeavesNoSecondNameWhereTheNameIsGivenByALink) {
  const ScratchFolder scratch;
  const std::string path = scratch.PathOf("a.prt");
  struct ByLink : FileFaults {
    int removals = 0;
    // As a file system that cannot refuse to replace in a rename, but takes hard links.
    os::Status RenameIfFree(const os::NativePath& /*file*/,
                            const os::NativePath& /*target*/) override {
      return {os::Failure::kNotSupported, 0};
    }
    os::Status Remove(const os::NativePath& path,
                      const std::optional<os::Identity>& identity) override {
      // Held at the removal that follows the link, and at the first that the save tries again.
      if (removals++ < 2) return {os::Failure::kHeld, 0};
      return FileFaults::Remove(path, identity);
    }
  };
  ASSERT_EQ(Create(path, kNx12), TVX_NO_ERROR);
  fs::remove(path);
  ASSERT_EQ(AddLines(1), TVX_NO_ERROR);
  {
    const ByLink byLink;
    EXPECT_EQ(TVX_CloseAllFiles(), TVX_NO_ERROR);
  }
  EXPECT_EQ(ReadPart(path).version, kNx12);
  EXPECT_THAT(NamesIn(scratch.path()), ElementsAre("a.prt"));
  EXPECT_EQ(fs::hard_link_count(path), 1U);
}

// Where the name is given by a link, the new file's first name goes only while it leads to the
// part: a file that another program put there just after the link stays.
TEST(Replace, LeavesAFilePutAtTheFirstNameOfOneGivenItsNameByALink) {
  const ScratchFolder scratch;
  const std::string path = scratch.PathOf("a.prt");
  struct ByLink : FileFaults {
    std::string other;
    os::Status RenameIfFree(const os::NativePath& /*file*/,
                            const os::NativePath& /*target*/) override {
      return {os::Failure::kNotSupported, 0};
    }
    os::Status Link(const os::NativePath& file, const os::NativePath& target) override {
      const os::Status linked = FileFaults::Link(file, target);
      std::ofstream(other) << "another program's";
      fs::rename(other, file);
      other = file;
      return linked;
    }
  };
  ASSERT_EQ(Create(path, kNx12), TVX_NO_ERROR);
  fs::remove(path);
  ASSERT_EQ(AddLines(1), TVX_NO_ERROR);
  std::string firstName;
  {
    ByLink byLink;
    byLink.other = scratch.PathOf("other");
    EXPECT_EQ(TVX_CloseAllFiles(), TVX_NO_ERROR);
    firstName = byLink.other;
  }
  EXPECT_EQ(ReadPart(path).version, kNx12);
  EXPECT_EQ(BytesOf(firstName), BytesOfText("another program's"));
}

// A holder that never gives its lease up is waited for as long as the system's setting says, here
// a second, and not as long as the setting that is usual.
TEST(Replace, WaitsForALeaseAsLongAsTheSystemsSetting) {
  const ScratchFolder scratch;
  const std::string path = scratch.PathOf("a.prt");
  const std::vector<uint8_t> old = SaveEmptyPart(path, kNx12);
  std::ofstream(scratch.PathOf("lease-break-time")) << "1\n";
  struct NeverGivenUp : FileFaults {
    std::string setting;
    os::Status OpenToWrite(const os::NativePath& /*path*/, os::File& /*file*/,
                           bool /*reading*/) override {
      return {os::Failure::kWouldBlock, 0};
    }
    std::optional<os::NativePath> LeaseBreakSetting() override { return setting; }
  };
  ASSERT_EQ(Create(path, kNx12), TVX_NO_ERROR);
  ASSERT_EQ(AddLines(1), TVX_NO_ERROR);
  const auto start = std::chrono::steady_clock::now();
  {
    NeverGivenUp lease;
    lease.setting = scratch.PathOf("lease-break-time");
    EXPECT_EQ(TVX_CloseAllFiles(), TVX_FILE_ERROR);
  }
  const auto waited = std::chrono::steady_clock::now() - start;
  EXPECT_GE(waited, std::chrono::milliseconds(1900));
  EXPECT_LT(waited, std::chrono::seconds(10));
  EXPECT_EQ(BytesOf(path), old);
}

// Gives the file a time of writing long past, so that any change shows, and its status then.
struct stat LongAgo(const std::string& path) {
  const std::array<timespec, 2> times = {timespec{.tv_sec = 1'500'000'000, .tv_nsec = 0},
                                         timespec{.tv_sec = 1'500'000'000, .tv_nsec = 0}};
  EXPECT_EQ(utimensat(AT_FDCWD, path.c_str(), times.data(), 0), 0);
  struct stat status = {};
  EXPECT_EQ(stat(path.c_str(), &status), 0);
  return status;
}

// The file's time of writing and mode, setuid and setgid bits included, are as they were.
void ExpectAsBefore(const std::string& path, const struct stat& before) {
  struct stat after = {};
  ASSERT_EQ(stat(path.c_str(), &after), 0);
  EXPECT_EQ(after.st_mtim.tv_sec, before.st_mtim.tv_sec);
  EXPECT_EQ(after.st_mtim.tv_nsec, before.st_mtim.tv_nsec);
  EXPECT_EQ(after.st_mode & 07777, before.st_mode & 07777);
}

// Before the first byte of the file is written over, room for all of the new part is taken: a disk
// on which the new file fits beside the old one, but not the old one grown to the new length, fails
// the save with the file as it was under both its names, its time and mode included, and the new
// part kept beside it.
TEST(Replace, TakesRoomForTheNewPartBeforeWritingOver) {
  if (geteuid() != 0) GTEST_SKIP() << "only root can mount a file system";
  const std::optional<People> people = StrangersToThisMachine();
  ASSERT_TRUE(people);
  // Lines that make the new part more than half of the disk, and the old one less than the rest.
  struct Sizes {
    int version;
    int oldLines;
    int newLines;
  };
  for (const auto [version, oldLines, newLines] :
       {Sizes{kV15, 3'000, 6'500}, Sizes{kNx5, 2'300, 5'600}, Sizes{kNx12, 2'300, 5'000}}) {
    SCOPED_TRACE(testing::Message() << "version " << version);
    const ScratchFolder scratch;
    const std::string whole = scratch.PathOf("whole.prt");
    ASSERT_EQ(Create(whole, version), TVX_NO_ERROR);
    ASSERT_EQ(AddLines(newLines), TVX_NO_ERROR);
    ASSERT_EQ(TVX_CloseAllFiles(), TVX_NO_ERROR);
    const size_t newRecords = ReadPart(whole).Main().records.size();
    const std::unique_ptr<MountedDisk> mounted = MountedDisk::Of(scratch, "tmpfs", "size=1m");
    if (!mounted) GTEST_SKIP() << "mounting is refused here: " << std::strerror(errno);
    const std::string& small = mounted->path();
    const std::string folder = small + "/parts";
    fs::create_directory(folder);
    const std::string path = folder + "/a.prt";
    ASSERT_EQ(Create(path, version), TVX_NO_ERROR);
    ASSERT_EQ(AddLines(oldLines), TVX_NO_ERROR);
    ASSERT_EQ(TVX_CloseAllFiles(), TVX_NO_ERROR);
    const std::vector<uint8_t> old = BytesOf(path);
    Share(folder, path,
          {"", 0777, nullptr, &People::saver, &People::saversGroup, 04755, false, true}, *people);
    const struct stat before = LongAgo(path);

    EXPECT_EQ(SaveAs(*people, path, version, newLines), TVX_FILE_ERROR);
    ExpectAsBefore(path, before);
    EXPECT_EQ(BytesOf(path), old);
    EXPECT_EQ(BytesOf(folder + "/b.prt"), old);
    EXPECT_EQ(TakeKeptRecords(folder, "a.prt"), newRecords);
    EXPECT_THAT(NamesIn(folder), ElementsAre("a.prt", "b.prt"));
    EXPECT_EQ(ReadPart(path).Main().records.size(),
              ReadPart(folder + "/b.prt").Main().records.size());
  }
}

// A disk on which the room for the new part cannot all be taken keeps none of it: the file that
// the save leaves as it was holds no more of the disk than before, and the new part is kept beside
// it. Some file systems keep what they took of a request that failed.
TEST(Replace, RoomThatCannotAllBeTakenIsGivenBack) {
  if (geteuid() != 0) GTEST_SKIP() << "only root can mount a file system";
  const ScratchFolder scratch;
  const std::unique_ptr<MountedDisk> mounted = MountedDisk::Ext4(scratch);
  if (!mounted) GTEST_SKIP() << "no ext4 file system can be made and mounted here";
  const std::string whole = scratch.PathOf("whole.prt");
  ASSERT_EQ(Create(whole, kNx12), TVX_NO_ERROR);
  ASSERT_EQ(AddLines(35'000), TVX_NO_ERROR);
  ASSERT_EQ(TVX_CloseAllFiles(), TVX_NO_ERROR);
  const size_t newRecords = ReadPart(whole).Main().records.size();
  const std::string& disk = mounted->path();
  const std::string path = disk + "/a.prt";
  ASSERT_EQ(Create(path, kNx12), TVX_NO_ERROR);
  ASSERT_EQ(AddLines(10'000), TVX_NO_ERROR);
  ASSERT_EQ(TVX_CloseAllFiles(), TVX_NO_ERROR);
  fs::create_hard_link(path, disk + "/b.prt");
  const std::vector<uint8_t> old = BytesOf(path);
  const struct stat before = LongAgo(path);

  // A new part that fits beside the old one, but not the old one grown to its length.
  ASSERT_EQ(Create(path, kNx12), TVX_NO_ERROR);
  ASSERT_EQ(AddLines(35'000), TVX_NO_ERROR);
  EXPECT_EQ(TVX_CloseAllFiles(), TVX_FILE_ERROR);
  struct stat after = {};
  ASSERT_EQ(stat(path.c_str(), &after), 0);
  ExpectAsBefore(path, before);
  EXPECT_EQ(BytesOf(path), old);
  // One block of the file system's own, which maps the file's, may stay.
  EXPECT_LE(after.st_blocks * 512, before.st_blocks * 512 + 4096);
  EXPECT_EQ(TakeKeptRecords(disk, "a.prt"), newRecords);
  EXPECT_THAT(NamesIn(disk), ElementsAre("a.prt", "b.prt", "lost+found"));
}

// A file system that keeps no count of its size, as ramfs and a tmpfs without one, says it has no
// block free: the room is taken all the same, and a copy over a hard-linked part saved.
TEST(Replace, CopiesOverOnAFileSystemThatCountsNoRoom) {
  if (geteuid() != 0) GTEST_SKIP() << "only root can mount a file system";
  for (const auto& [type, options] : {std::pair("ramfs", ""), std::pair("tmpfs", "size=0")}) {
    SCOPED_TRACE(type);
    const ScratchFolder scratch;
    const std::unique_ptr<MountedDisk> mounted = MountedDisk::Of(scratch, type, options);
    if (!mounted) GTEST_SKIP() << "mounting is refused here: " << std::strerror(errno);
    const std::string& disk = mounted->path();
    const std::string path = disk + "/a.prt";
    ASSERT_EQ(Create(path, kNx12), TVX_NO_ERROR);
    ASSERT_EQ(TVX_CloseAllFiles(), TVX_NO_ERROR);
    fs::create_hard_link(path, disk + "/b.prt");
    ASSERT_EQ(Create(path, kNx12), TVX_NO_ERROR);
    ASSERT_EQ(AddLines(20'000), TVX_NO_ERROR);
    EXPECT_EQ(TVX_CloseAllFiles(), TVX_NO_ERROR);
    EXPECT_EQ(ReadPart(disk + "/b.prt").Main().records.size(),
              ReadPart(path).Main().records.size());
    EXPECT_THAT(NamesIn(disk), ElementsAre("a.prt", "b.prt"));
  }
}

// A request for room that the file system refuses though it seemed to have it, as ext4 refuses the
// last of its blocks, which it takes part of and then keeps, and changes the file's time and mode
// for: the file is left as it was, by its owner, who may give back its time and bits.
TEST(Replace, ARefusedReservationLeavesTheFileAsItWas) {
  if (geteuid() != 0) GTEST_SKIP() << "only root can mount a file system";
  const std::optional<People> people = StrangersToThisMachine();
  ASSERT_TRUE(people);
  const ScratchFolder scratch;
  const std::unique_ptr<MountedDisk> mounted = MountedDisk::Ext4(scratch);
  if (!mounted) GTEST_SKIP() << "no ext4 file system can be made and mounted here";
  const std::string& disk = mounted->path();
  const std::string path = disk + "/a.prt";
  std::ofstream(path, std::ios::binary) << std::string(3'000'000, 'o');
  ASSERT_EQ(chown(path.c_str(), people->saver, people->saversGroup), 0);
  ASSERT_EQ(chmod(path.c_str(), 04755), 0);
  const struct stat before = LongAgo(path);
  struct statvfs room = {};
  ASSERT_EQ(statvfs(disk.c_str(), &room), 0);
  // All that is free, which leaves none for the file system's own map of the blocks.
  const uint64_t all = static_cast<uint64_t>(before.st_blocks) * 512 + room.f_bfree * room.f_frsize;

  for (const uint64_t size : {all, 2 * all}) {
    SCOPED_TRACE(testing::Message() << size << " bytes");
    const pid_t child = fork();
    if (child == 0) {
      const gid_t groups[] = {people->saversGroup};
      if (setgroups(1, groups) != 0 || setgid(people->saversGroup) != 0 ||
          setuid(people->saver) != 0) {
        _exit(100);
      }
      os::Stream file(std::fopen(path.c_str(), "r+b"));
      if (!file) _exit(101);
      _exit(os::Reserve(file.get(), size).Is(os::Failure::kNoRoom) ? 0 : 102);
    }
    int status = 0;
    waitpid(child, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
    ExpectAsBefore(path, before);
    struct stat after = {};
    ASSERT_EQ(stat(path.c_str(), &after), 0);
    EXPECT_LE(after.st_blocks * 512, before.st_blocks * 512 + 4096);
  }
}

// A part longer than the process may write fails its save in every way, with the old part whole and
// nothing left behind, and without the signal that a write past the limit sends, which would end
// the process.
TEST(Replace, APartLongerThanTheProcessMayWriteFailsItsSave) {
  struct Way {
    const char* what;
    bool secondName;  // written over from a new file
    bool inMemory;    // written over from memory
  };
  for (const Way& way : {Way{"replaced", false, false}, Way{"written over", true, false},
                         Way{"written over from memory", false, true}}) {
    for (const int version : {kV15, kNx5, kNx12}) {
      SCOPED_TRACE(testing::Message() << way.what << ", version " << version);
      const ScratchFolder scratch;
      const std::string folder = scratch.PathOf("parts");
      const std::string temporary = scratch.PathOf("temporary");
      fs::create_directory(folder);
      fs::create_directory(temporary);
      const std::string path = folder + "/a.prt";
      ASSERT_EQ(Create(path, version), TVX_NO_ERROR);
      ASSERT_EQ(AddLines(2000), TVX_NO_ERROR);
      ASSERT_EQ(TVX_CloseAllFiles(), TVX_NO_ERROR);
      const uintmax_t newSize = fs::file_size(path);
      const std::vector<uint8_t> old = SaveEmptyPart(path, version);
      ASSERT_LT(old.size(), newSize / 2);
      std::vector<std::string> names = {"a.prt"};
      if (way.secondName) {
        fs::create_hard_link(path, folder + "/b.prt");
        names.emplace_back("b.prt");
      }
      if (way.inMemory) {
        fs::permissions(folder, fs::perms::owner_read | fs::perms::owner_exec);
        fs::permissions(temporary, fs::perms::owner_read | fs::perms::owner_exec);
      }

      const pid_t child = fork();
      ASSERT_NE(child, -1);
      if (child == 0) {
        setenv("TMPDIR", temporary.c_str(), 1);
        if (Create(path, version) != TVX_NO_ERROR || AddLines(2000) != TVX_NO_ERROR) _exit(100);
        rlimit limit{};
        getrlimit(RLIMIT_FSIZE, &limit);
        limit.rlim_cur = newSize / 2;
        std::signal(SIGXFSZ, SIG_DFL);
        if (setrlimit(RLIMIT_FSIZE, &limit) != 0) _exit(102);
        [[maybe_unused]] const WithoutOverridingModes asAnyUser{};
        _exit(static_cast<int>(TVX_CloseAllFiles()));
      }
      int status = 0;
      waitpid(child, &status, 0);
      EXPECT_TRUE(WIFEXITED(status)) << "ended by signal " << WTERMSIG(status);
      EXPECT_EQ(WIFEXITED(status) ? WEXITSTATUS(status) : -1, TVX_FILE_ERROR);
      fs::permissions(folder, fs::perms::owner_all);
      fs::permissions(temporary, fs::perms::owner_all);
      EXPECT_EQ(BytesOf(path), old);
      EXPECT_EQ(NamesIn(folder), names);
      EXPECT_TRUE(fs::is_empty(temporary));
    }
  }
}

// A file made read-only while the part is built is neither written over nor replaced: the old part
// is all there, and the new one is kept where it was made, beside the file or in the folder for
// temporary files.
TEST(Replace, AFileMadeReadOnlyDuringASaveThatWritesOverKeepsBothParts) {
  struct Way {
    const char* what;
    bool secondName;    // the new file is made beside the file
    bool lockedFolder;  // the new file is made in the folder for temporary files
  };
  for (const Way& way : {Way{"a file with a second name", true, false},
                         Way{"a file in a folder that takes no new file", false, true},
                         Way{"a file whose place the new file would take", false, false}}) {
    SCOPED_TRACE(way.what);
    const ScratchFolder scratch;
    const std::string folder = scratch.PathOf("parts");
    const std::string temporary = scratch.PathOf("temporary");
    fs::create_directory(folder);
    fs::create_directory(temporary);
    const std::string whole = scratch.PathOf("whole.prt");
    ASSERT_EQ(Create(whole, kNx12), TVX_NO_ERROR);
    ASSERT_EQ(AddLines(10), TVX_NO_ERROR);
    ASSERT_EQ(TVX_CloseAllFiles(), TVX_NO_ERROR);
    const size_t newRecords = ReadPart(whole).Main().records.size();
    const std::string path = folder + "/a.prt";
    const std::vector<uint8_t> old = SaveEmptyPart(path, kNx12);
    std::vector<std::string> names = {"a.prt"};
    if (way.secondName) {
      fs::create_hard_link(path, folder + "/b.prt");
      names.emplace_back("b.prt");
    }
    const char* const usual = std::getenv("TMPDIR");
    const std::string usualTemporary = usual != nullptr ? usual : "";
    setenv("TMPDIR", temporary.c_str(), 1);

    ASSERT_EQ(Create(path, kNx12), TVX_NO_ERROR);
    ASSERT_EQ(AddLines(10), TVX_NO_ERROR);
    if (way.lockedFolder) fs::permissions(folder, fs::perms::owner_read | fs::perms::owner_exec);
    {
      [[maybe_unused]] const WithoutOverridingModes asAnyUser{};
      FileFaults faults;
      faults.afterExamining = [&] { MakeReadOnly(path); };
      EXPECT_EQ(TVX_CloseAllFiles(), TVX_FILE_ERROR);
    }
    if (usual != nullptr) {
      setenv("TMPDIR", usualTemporary.c_str(), 1);
    } else {
      unsetenv("TMPDIR");
    }
    fs::permissions(folder, fs::perms::owner_all);
    EXPECT_EQ(BytesOf(path), old);
    EXPECT_EQ(TakeKeptRecords(way.lockedFolder ? temporary : folder, "a.prt"), newRecords);
    EXPECT_EQ(NamesIn(folder), names);
    EXPECT_TRUE(fs::is_empty(temporary)) << testing::PrintToString(NamesIn(temporary));
  }
}
#endif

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

#ifndef _WIN32
// A pipe at the part's name is no file to save a part into: creation refuses it at once, with a
// reader and without, and never waits for one.
TEST(Replace, CreationRefusesAPipeAtOnce) {
  const ScratchFolder folder;
  const std::string path = folder.PathOf("a.prt");
  ASSERT_EQ(mkfifo(path.c_str(), 0600), 0);
  for (const bool reader : {false, true}) {
    for (const int version : {kV15, kNx5, kNx12}) {
      SCOPED_TRACE(testing::Message()
                   << (reader ? "with" : "without") << " a reader, version " << version);
      const pid_t child = fork();
      if (child == 0) {
        alarm(10);
        if (reader && open(path.c_str(), O_RDONLY | O_NONBLOCK) == -1) _exit(100);
        _exit(static_cast<int>(Create(path, version)));
      }
      int status = 0;
      waitpid(child, &status, 0);
      ASSERT_TRUE(WIFEXITED(status)) << "ended by signal " << WTERMSIG(status);
      EXPECT_EQ(WEXITSTATUS(status), TVX_FILE_ERROR);
    }
  }
  EXPECT_EQ(Create("/dev/null", kNx12), TVX_NO_ERROR) << "a device is taken";
  EXPECT_EQ(TVX_CloseAllFiles(), TVX_NO_ERROR);
}

// How many of `count` programs that create the part at the path at once, none of them to
// overwrite a file, made it and saved it; the others must be told that the file exists. `become`
// sets who each program runs as.
int CreatorsThatSaved(const std::string& path, int count,
                      const std::function<bool(int)>& become = {}) {
  std::array<int, 2> go = {};
  EXPECT_EQ(pipe(go.data()), 0);
  std::vector<pid_t> creators;
  for (int creator = 0; creator < count; ++creator) {
    const pid_t child = fork();
    if (child == 0) {
      close(go[1]);
      if (become && !become(creator)) _exit(100);
      char ready = 0;
      if (read(go[0], &ready, 1) != 0) _exit(101);
      const TVX_ERROR created = Create(path, kNx12, false);
      if (created != TVX_NO_ERROR) _exit(static_cast<int>(created));
      if (AddLines(creator + 1) != TVX_NO_ERROR) _exit(102);
      _exit(TVX_CloseAllFiles() == TVX_NO_ERROR ? 0 : 103);
    }
    creators.push_back(child);
  }
  close(go[0]);
  close(go[1]);  // and they all go
  int saved = 0;
  for (const pid_t creator : creators) {
    int status = 0;
    waitpid(creator, &status, 0);
    const int result = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    if (result == 0) {
      ++saved;
    } else {
      EXPECT_EQ(result, TVX_FILE_EXISTS);
    }
  }
  return saved;
}

// Of several programs that create one new name at once, none of them to overwrite a file, one makes
// it and saves its part there; the others are told that the file exists. Also as two users who
// share a folder.
TEST(Replace, OneOfThoseThatCreateANewFileAtOnceMakesIt) {
  const ScratchFolder scratch;
  const std::string folder = scratch.PathOf("parts");
  fs::create_directory(folder);
  const std::string path = folder + "/a.prt";
  for (int attempt = 0; attempt < 20; ++attempt) {
    ASSERT_EQ(CreatorsThatSaved(path, 8), 1) << "attempt " << attempt;
    EXPECT_GT(ReadPart(path).Main().records.size(), 0U);
    EXPECT_THAT(NamesIn(folder), ElementsAre("a.prt"));
    fs::remove(path);
  }

  if (geteuid() != 0) GTEST_SKIP() << "only root can make other users' folders";
  const std::optional<People> people = StrangersToThisMachine();
  ASSERT_TRUE(people);
  const std::string shared = SharedFolderIn(scratch);
  ASSERT_EQ(chown(shared.c_str(), 0, people->project), 0);
  ASSERT_EQ(chmod(shared.c_str(), 02775), 0);
  const std::string sharedPath = shared + "/a.prt";
  const auto asEither = [&](int creator) {
    const gid_t groups[] = {people->project};
    const uid_t user = creator % 2 == 0 ? people->saver : people->colleague;
    const gid_t own = creator % 2 == 0 ? people->saversGroup : people->colleague;
    return setgroups(1, groups) == 0 && setgid(own) == 0 && setuid(user) == 0;
  };
  for (int attempt = 0; attempt < 20; ++attempt) {
    ASSERT_EQ(CreatorsThatSaved(sharedPath, 2, asEither), 1) << "attempt " << attempt;
    EXPECT_GT(ReadPart(sharedPath).Main().records.size(), 0U);
    EXPECT_THAT(NamesIn(shared), ElementsAre("a.prt"));
    fs::remove(sharedPath);
  }
}
#endif

// A part created to overwrite nothing is saved only into the file that its creation made: another
// program's file put in its place is left as it is, and the finished part kept beside it. Where
// the file made is simply gone, the save makes it again.
TEST(Replace, SavesOnlyIntoTheFileThatItsCreationMade) {
  const ScratchFolder folder;
  const std::string path = folder.PathOf("a.prt");
  for (const int version : {kV15, kNx5, kNx12}) {
    SCOPED_TRACE(testing::Message() << "version " << version);
    ASSERT_EQ(Create(path, version, false), TVX_NO_ERROR);
    ASSERT_EQ(AddLines(kNewLines), TVX_NO_ERROR);
    // Made before ours goes, so that it cannot be given our file's number.
    std::ofstream(folder.PathOf("theirs"), std::ios::binary) << "theirs";
    fs::rename(folder.PathOf("theirs"), path);
    EXPECT_EQ(TVX_CloseAllFiles(), TVX_FILE_ERROR);
    EXPECT_EQ(BytesOf(path), std::vector<uint8_t>({'t', 'h', 'e', 'i', 'r', 's'}));
    const std::vector<std::string> kept = KeptNewFilesIn(folder.path(), "a.prt");
    ASSERT_EQ(kept.size(), 1U);
    EXPECT_EQ(ReadPart(folder.PathOf(kept[0])).version, version);
    fs::remove(folder.PathOf(kept[0]));

    // Where theirs is gone again by the end, the part takes the name as any new file of ours
    // would, not as a part kept beside what the save may not write.
    const fs::perms anyNewFile = fs::status(path).permissions();
    ASSERT_EQ(Create(folder.PathOf("b.prt"), version, false), TVX_NO_ERROR);
    ASSERT_EQ(AddLines(kNewLines), TVX_NO_ERROR);
    std::ofstream(folder.PathOf("theirs"), std::ios::binary) << "theirs";
    fs::rename(folder.PathOf("theirs"), folder.PathOf("b.prt"));
    {
      FileFaults faults;
      faults.afterExamining = [&] { fs::remove(folder.PathOf("b.prt")); };
      EXPECT_EQ(TVX_CloseAllFiles(), TVX_NO_ERROR);
    }
    EXPECT_EQ(ReadPart(folder.PathOf("b.prt")).version, version);
    EXPECT_EQ(fs::status(folder.PathOf("b.prt")).permissions(), anyNewFile);
    EXPECT_THAT(NamesIn(folder.path()), ElementsAre("a.prt", "b.prt"));
    fs::remove(folder.PathOf("b.prt"));
    fs::remove(path);

    ASSERT_EQ(Create(path, version, false), TVX_NO_ERROR);
    ASSERT_EQ(AddLines(kNewLines), TVX_NO_ERROR);
    fs::remove(path);
    EXPECT_EQ(TVX_CloseAllFiles(), TVX_NO_ERROR);
    EXPECT_EQ(ReadPart(path).version, version);
    EXPECT_THAT(NamesIn(folder.path()), ElementsAre("a.prt"));
    fs::remove(path);
  }
}

#ifdef __linux__
// On ext4 a file made just after ours is gone is given our file's inode number: it is another's
// all the same, left as it is, with the finished part kept beside it.
TEST(Replace, SavesNotIntoAFileGivenTheNumberOfTheFileMade) {
  if (geteuid() != 0) GTEST_SKIP() << "only root can mount a file system";
  // Inodes of 256 bytes keep a birth time; those of 128 only a generation.
  for (const char* const inodes : {"", " -I 128"}) {
    SCOPED_TRACE(inodes);
    const ScratchFolder scratch;
    const std::unique_ptr<MountedDisk> mounted = MountedDisk::Ext4(scratch, inodes);
    if (!mounted) GTEST_SKIP() << "no ext4 file system can be made and mounted here";
    const std::string& disk = mounted->path();
    const std::string path = disk + "/a.prt";
    int reused = 0;
    for (int attempt = 0; attempt < 3; ++attempt) {
      ASSERT_EQ(Create(path, kNx12, false), TVX_NO_ERROR);
      ASSERT_EQ(AddLines(kNewLines), TVX_NO_ERROR);
      struct stat ours = {};
      ASSERT_EQ(stat(path.c_str(), &ours), 0);
      fs::remove(path);
      std::ofstream(path, std::ios::binary) << "theirs";
      struct stat theirs = {};
      ASSERT_EQ(stat(path.c_str(), &theirs), 0);
      reused += theirs.st_ino == ours.st_ino ? 1 : 0;
      EXPECT_EQ(TVX_CloseAllFiles(), TVX_FILE_ERROR);
      EXPECT_EQ(BytesOf(path), std::vector<uint8_t>({'t', 'h', 'e', 'i', 'r', 's'}));
      const std::vector<std::string> kept = KeptNewFilesIn(disk, "a.prt");
      ASSERT_EQ(kept.size(), 1U);
      EXPECT_EQ(ReadPart(disk + "/" + kept[0]).version, kNx12);
      fs::remove(disk + "/" + kept[0]);
      fs::remove(path);
    }
    EXPECT_GT(reused, 0) << "the file system gave no number out again";
  }
}

// Another's file where the part's own was made, in a folder that takes no new file: the finished
// part is kept in the folder for temporary files.
TEST(Replace, KeepsThePartElsewhereBesideAnothersFileInAFolderThatTakesNoNewFile) {
  if (geteuid() != 0) GTEST_SKIP() << "only root can take away its own rights to folders";
  const ScratchFolder scratch;
  const std::string folder = scratch.PathOf("parts");
  const std::string temporary = scratch.PathOf("temporary");
  fs::create_directory(folder);
  fs::create_directory(temporary);
  const std::string path = folder + "/a.prt";
  ASSERT_EQ(Create(path, kNx12, false), TVX_NO_ERROR);
  ASSERT_EQ(AddLines(kNewLines), TVX_NO_ERROR);
  std::ofstream(folder + "/theirs", std::ios::binary) << "theirs";
  fs::rename(folder + "/theirs", path);
  fs::permissions(folder, fs::perms::owner_read | fs::perms::owner_exec);
  const char* const usual = std::getenv("TMPDIR");
  const std::string usualTemporary = usual != nullptr ? usual : "";
  setenv("TMPDIR", temporary.c_str(), 1);
  TVX_ERROR result = TVX_NO_ERROR;
  {
    [[maybe_unused]] const WithoutOverridingModes asAnyUser{};
    result = TVX_CloseAllFiles();
  }
  if (usual != nullptr) {
    setenv("TMPDIR", usualTemporary.c_str(), 1);
  } else {
    unsetenv("TMPDIR");
  }
  fs::permissions(folder, fs::perms::owner_all);
  EXPECT_EQ(result, TVX_FILE_ERROR);
  EXPECT_EQ(BytesOf(path), std::vector<uint8_t>({'t', 'h', 'e', 'i', 'r', 's'}));
  EXPECT_THAT(NamesIn(folder), ElementsAre("a.prt"));
  const std::vector<std::string> kept = KeptNewFilesIn(temporary, "a.prt");
  ASSERT_EQ(kept.size(), 1U);
  EXPECT_EQ(ReadPart(temporary + "/" + kept[0]).version, kNx12);
}

// As an ordinary user in a folder that others may write: what another puts where the part's own
// file was made is theirs, also a file that the saver may not write, and a link to a file that is
// not there, which the save does not make. The finished part is kept beside it.
TEST(Replace, LeavesWhatAnotherPutsWhereTheFileWasMade) {
  if (geteuid() != 0) GTEST_SKIP() << "only root can make other users' files";
  const std::optional<People> people = StrangersToThisMachine();
  ASSERT_TRUE(people);
  struct Put {
    const char* what;
    bool link;  // else a file of the colleague's, which the saver may read but not write
  };
  for (const Put put : {Put{"a file that may not be written", false}, Put{"a link", true}}) {
    SCOPED_TRACE(put.what);
    const ScratchFolder scratch;
    const std::string folder = SharedFolderIn(scratch);
    ASSERT_EQ(chmod(folder.c_str(), 0777), 0);
    const std::string elsewhere = scratch.PathOf("elsewhere");
    fs::create_directory(elsewhere);
    ASSERT_EQ(chmod(elsewhere.c_str(), 0777), 0);
    const std::string path = folder + "/a.prt";
    const std::string theirs = folder + "/theirs";
    const auto putTheirs = [&] {
      fs::remove(path);
      if (put.link) {
        fs::create_symlink(elsewhere + "/x.prt", path);
      } else {
        fs::rename(theirs, path);
      }
    };
    std::ofstream(theirs, std::ios::binary) << "theirs";
    ASSERT_EQ(chown(theirs.c_str(), people->colleague, people->colleague), 0);
    ASSERT_EQ(chmod(theirs.c_str(), 0644), 0);
    const pid_t child = fork();
    if (child == 0) {
      const gid_t groups[] = {people->project};
      if (setgroups(1, groups) != 0 || setgid(people->saversGroup) != 0 ||
          setuid(people->saver) != 0) {
        _exit(100);
      }
      if (Create(path, kNx12, false) != TVX_NO_ERROR) _exit(101);
      if (AddLines(kNewLines) != TVX_NO_ERROR) _exit(102);
      putTheirs();
      _exit(static_cast<int>(TVX_CloseAllFiles()));
    }
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFEXITED(status)) << status;
    EXPECT_EQ(WEXITSTATUS(status), TVX_FILE_ERROR);
    if (put.link) {
      EXPECT_TRUE(fs::is_symlink(path));
      EXPECT_THAT(NamesIn(elsewhere), ElementsAre());
    } else {
      EXPECT_EQ(BytesOf(path), std::vector<uint8_t>({'t', 'h', 'e', 'i', 'r', 's'}));
    }
    const std::vector<std::string> kept = KeptNewFilesIn(folder, "a.prt");
    ASSERT_EQ(kept.size(), 1U);
    EXPECT_EQ(ReadPart(folder + "/" + kept[0]).version, kNx12);
  }
}
#endif

// Where no new file can be made anywhere, the part is written over the file itself from memory: not
// before another save that writes over the file lets it go, and as a save only where the name still
// leads to the file once it is written.
TEST(Replace, WritesOverFromMemoryAloneAndOnlyIntoTheFileNamed) {
  const ScratchFolder folder;
  const std::string path = folder.PathOf("t.prt");
  const Contents contents = SaveOldOverNew(path, kNx12);
  {
    std::FILE* const other = std::fopen(path.c_str(), "r+b");
    ASSERT_NE(other, nullptr);
    os::Stream another(other);
    ASSERT_TRUE(os::Lock(other).ok());
    std::atomic<bool> letGo = false;
    ASSERT_EQ(Create(path, kNx12), TVX_NO_ERROR);
    ASSERT_EQ(AddLines(kNewLines), TVX_NO_ERROR);
    std::thread release([&] {
      std::this_thread::sleep_for(std::chrono::milliseconds(300));
      letGo = true;
      another.reset();
    });
    bool wroteWhileLocked = false;
    {
      FileFaults faults;
      faults.refuseNewFiles = true;
      faults.afterFirstWriteOver = [&] { wroteWhileLocked = !letGo; };
      EXPECT_EQ(TVX_CloseAllFiles(), TVX_NO_ERROR);
    }
    release.join();
    EXPECT_FALSE(wroteWhileLocked);
    EXPECT_EQ(ReadPart(path).Main().records.size(), contents.newRecords);
  }
#ifndef _WIN32
  // A file that may be written over cannot be renamed over on Windows.
  const std::string other = folder.PathOf("other");
  std::ofstream(other) << "other";
  ASSERT_EQ(Create(path, kNx12), TVX_NO_ERROR);
  ASSERT_EQ(AddLines(kNewLines), TVX_NO_ERROR);
  {
    FileFaults faults;
    faults.refuseNewFiles = true;
    faults.afterFirstWriteOver = [&] { fs::rename(other, path); };
    EXPECT_EQ(TVX_CloseAllFiles(), TVX_FILE_ERROR);
  }
  EXPECT_EQ(BytesOf(path), std::vector<uint8_t>({'o', 't', 'h', 'e', 'r'}));
#endif
}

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
