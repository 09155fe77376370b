// A child on disk that changes, or is something other than a file, while a session reads it.

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <span>
#include <thread>
#include <utility>
#include <vector>

#include "assembly_test_support.h"
#include "part/reader/stored_parts.h"
#include "platform/file_system.h"

#ifndef _WIN32
#include <fcntl.h>
#include <pwd.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#endif
#ifdef __linux__
#include <sys/mount.h>
#endif

namespace Tessra {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

const Placing kFromDisk{.fromDisk = true};

// In place: the file keeps its identity and its size.
void WriteOver(const std::string& path, const Blob& bytes) {
  std::fstream(path, std::ios::in | std::ios::out | std::ios::binary)
      .write(reinterpret_cast<const char*>(bytes.data()), std::ssize(bytes));
}

// Long enough after the last change of a file that the session takes what it reads of it as
// lasting: more than the 2 seconds of the coarsest times that file systems keep.
void WaitUntilSettled() { std::this_thread::sleep_for(2200ms); }

#ifndef _WIN32
// Someone who may not read the files of the test.
std::optional<uid_t> Stranger() {
  for (uid_t id = 61'000; id < 65'000; ++id) {
    if (getpwuid(id) == nullptr) return id;
  }
  return std::nullopt;
}
#endif

// The file is read again once it has changed, though its time of writing was put back, and until
// then an old child is taken from what was read of it: the second add does not open it.
TEST(ChildOnDisk, ReadsAFileAgainWhoseTimeOfWritingWasPutBack) {
  TestPart child(kNx12, "child.prt");
  const Blob bytes = child.Save().bytes;
  const std::string path = child.path();
  // Set once, so that setting it again below gives the time that the file system keeps.
  const fs::file_time_type written = fs::last_write_time(path);
  fs::last_write_time(path, written);
#ifndef _WIN32
  ASSERT_EQ(chmod(path.c_str(), 0600), 0);
#endif
  WaitUntilSettled();
  TestPart parent(kNx12, "parent.prt");
  ASSERT_EQ(TryAdd(parent, path, kFromDisk), TVX_NO_ERROR);

#ifndef _WIN32
  // Someone who cannot open it now, in a process of their own, adds it again.
  if (const std::optional<uid_t> stranger = Stranger(); geteuid() == 0 && stranger) {
    const pid_t process = fork();
    ASSERT_NE(process, -1);
    if (process == 0) {
      _exit(seteuid(*stranger) == 0 ? static_cast<int>(TryAdd(parent, path, kFromDisk)) : 100);
    }
    int status = 0;
    waitpid(process, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == TVX_NO_ERROR)
        << "taken from what was read: " << status;
  }
#endif

  WriteOver(path, Blob(bytes.size(), 'x'));
  fs::last_write_time(path, written);
  ASSERT_EQ(fs::last_write_time(path), written);
  EXPECT_EQ(TryAdd(parent, path, kFromDisk), TVX_UNREADABLE_COMPONENT);
}

#ifndef _WIN32
// What a save drops is what was read of the file under any name of it: relative, with a step that
// goes nowhere or back, or with the other separator. Someone who cannot open the file sees whether
// it would be read again.
TEST(ChildOnDisk, ForgetsAFileUnderAnyNameOfIt) {
  const std::optional<uid_t> stranger = Stranger();
  if (geteuid() != 0 || !stranger) GTEST_SKIP() << "takes root, to be someone else";
  TestPart child(kNx12, "child.prt");
  child.Save();
  const std::string path = child.path();
  const fs::path folder = fs::path(path).parent_path();
  fs::create_directory(folder / "sub");
  ASSERT_EQ(chmod(path.c_str(), 0600), 0);
  WaitUntilSettled();

  std::string backslashes = path;
  std::ranges::replace(backslashes, '/', '\\');
  const std::vector<std::pair<std::string, std::string>> cases = {
      {path, fs::relative(path).string()},
      {(folder / "." / "child.prt").string(), path},
      {path, (folder / "sub" / ".." / "child.prt").string()},
      {folder.string() + "//child.prt", backslashes},
  };
  for (const auto& [read, forgotten] : cases) {
    StoredParts parts;
    ASSERT_EQ(parts.Read(read).status, PartFileReader::Status::kOk) << read;
    const pid_t process = fork();
    ASSERT_NE(process, -1);
    if (process == 0) {
      if (seteuid(*stranger) != 0 || parts.Read(read).status != PartFileReader::Status::kOk) {
        _exit(100);
      }
      parts.Forget(forgotten);
      _exit(parts.Read(read).status == PartFileReader::Status::kOk ? 1 : 0);
    }
    int status = 0;
    waitpid(process, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0)
        << read << " forgotten as " << forgotten << ": " << status;
  }
}
#endif

// A folder or a device is refused as it always was, without anything read from it; and so is a
// pipe, which no program writes.
TEST(ChildOnDisk, RefusesAFolderADeviceOrAPipe) {
  TestPart parent(kNx12, "parent.prt");
  const ScratchFolder& folder = parent.workspace().folder;
#ifdef _WIN32
  const std::vector<std::string> paths = {folder.path(), "NUL"};
#else
  const std::string pipe = folder.PathOf("pipe.prt");
  ASSERT_EQ(mkfifo(pipe.c_str(), 0644), 0);
  const std::vector<std::string> paths = {folder.path(), "/dev/null", pipe};
#endif
  for (const std::string& path : paths) {
    EXPECT_EQ(TryAdd(parent, path, kFromDisk), TVX_UNREADABLE_COMPONENT) << path;
  }
}

#ifndef _WIN32
// Runs `body` in a process of its own while this one calls `meanwhile` over and over. The process's
// exit status, or nothing where it had not ended within `limit`; it is killed then.
std::optional<int> WithinTime(std::chrono::seconds limit, const std::function<int()>& body,
                              const std::function<void()>& meanwhile) {
  const pid_t process = fork();
  if (process == -1) return std::nullopt;
  if (process == 0) _exit(body());
  const auto end = std::chrono::steady_clock::now() + limit;
  int status = 0;
  while (waitpid(process, &status, WNOHANG) == 0) {
    if (std::chrono::steady_clock::now() > end) {
      kill(process, SIGKILL);
      waitpid(process, &status, 0);
      return std::nullopt;
    }
    meanwhile();
  }
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}
#endif

#ifdef __linux__
// Another program swaps the child's name with that of a pipe, over and over, and then stops: an
// add never waits for the pipe, and none takes it for the child.
TEST(ChildOnDisk, NeverWaitsForAPipeThatTakesTheChildsName) {
  TestPart child(kNx12, "child.prt");
  child.Save();
  const ScratchFolder& folder = child.workspace().folder;
  const std::string path = child.path(), pipe = folder.PathOf("pipe"), other = folder.PathOf("b");
  ASSERT_EQ(mkfifo(pipe.c_str(), 0644), 0);
  fs::copy_file(path, other);
  TestPart parent(kNx12, "parent.prt");

  constexpr int kAdds = 3000;
  const auto adds = [&] {
    for (int i = 0; i < kAdds; ++i) {
      const TVX_ERROR error = TryAdd(parent, path, kFromDisk);
      if (error != TVX_NO_ERROR && error != TVX_UNREADABLE_COMPONENT) return 100;
    }
    return 0;
  };
  // The child's name is the first file, the pipe or the second file, in turn.
  const auto swapUntil = std::chrono::steady_clock::now() + 3s;
  int swaps = 0;
  const auto swap = [&] {
    if (std::chrono::steady_clock::now() > swapUntil) {
      std::this_thread::sleep_for(10ms);
      return;
    }
    const std::string& with = swaps++ % 3 == 2 ? other : pipe;
    ASSERT_EQ(renameat2(AT_FDCWD, path.c_str(), AT_FDCWD, with.c_str(), RENAME_EXCHANGE), 0);
  };
  const std::optional<int> status = WithinTime(20s, adds, swap);
  ASSERT_TRUE(status) << "an add waited, after " << swaps << " swaps";
  EXPECT_EQ(*status, 0);
}

// A file that another program holds under a lease, as a file server may, is read once that program
// has given up the lease on being asked: the add waits for it, as it always did.
TEST(ChildOnDisk, ReadsAFileOnceItsLeaseIsGivenUp) {
  TestPart child(kNx12, "child.prt");
  child.Save();
  TestPart parent(kNx12, "parent.prt");
  const std::string path = child.path();
  const int held = open(path.c_str(), O_RDWR | O_CLOEXEC);
  ASSERT_NE(held, -1);
  // What asks for the lease back would end this process.
  const auto asked = signal(SIGIO, SIG_IGN);
  if (fcntl(held, F_SETLEASE, F_WRLCK) != 0) {
    signal(SIGIO, asked);
    close(held);
    GTEST_SKIP() << "this file system gives no leases";
  }
  const auto giveUp = std::chrono::steady_clock::now() + 300ms;
  const std::optional<int> status = WithinTime(
      20s, [&] { return static_cast<int>(TryAdd(parent, path, kFromDisk)); },
      [&] {
        if (std::chrono::steady_clock::now() > giveUp) fcntl(held, F_SETLEASE, F_UNLCK);
        std::this_thread::sleep_for(1ms);
      });
  signal(SIGIO, asked);
  close(held);
  EXPECT_EQ(status, TVX_NO_ERROR);
}

// A part at the path that holds the open part `child`, saved.
TVX_ERROR SaveHolding(const std::string& path, TestPart& child) {
  unsigned int id = 0, tag = 0;
  double origin[3] = {};
  double axes[6] = {1, 0, 0, 0, 1, 0};
  std::string name = path;
  if (const TVX_ERROR error = TVX_CreateFile(name.data(), kNx2412, TVX_MILLIMETERS, id, true)) {
    return error;
  }
  const TVX_ERROR added =
      TVX_ASSEM_AddPartToAssembly(id, child.path(), nullptr, nullptr, origin, axes, 1, tag, false);
  const TVX_ERROR closed = TVX_CloseFile(id);
  return added != TVX_NO_ERROR ? added : closed;
}

// A file system of its own for the test, in an image mounted on a folder, which keeps the times of
// files in whole seconds: ext4 with inodes of 128 bytes. Where it cannot be made or mounted, which
// takes root and a kernel that lets this process mount, `refused` says why.
class WholeSecondsFolder {
 public:
  explicit WholeSecondsFolder(std::string folder)
      : folder_(std::move(folder)), image_(folder_ + ".img") {
    fs::create_directory(folder_);
    std::ofstream(image_).close();
    fs::resize_file(image_, uint64_t{16} << 20);
    if (std::system(("mkfs.ext4 -q -F -I 128 '" + image_ + "' >/dev/null 2>&1").c_str()) != 0) {
      refused = "mkfs.ext4 -I 128 failed, or is not there";
    } else if (std::system(
                   ("mount -o loop '" + image_ + "' '" + folder_ + "' 2>/dev/null").c_str()) != 0) {
      refused = "an image cannot be mounted here";
    } else {
      mounted_ = true;
    }
  }
  WholeSecondsFolder(const WholeSecondsFolder&) = delete;
  WholeSecondsFolder& operator=(const WholeSecondsFolder&) = delete;
  ~WholeSecondsFolder() {
    // The loop device goes with the last unmount.
    if (mounted_ && umount2(folder_.c_str(), 0) != 0) umount2(folder_.c_str(), MNT_DETACH);
    std::error_code ignored;
    fs::remove(image_, ignored);
  }

  std::string refused;

 private:
  std::string folder_;
  std::string image_;
  bool mounted_ = false;
};

struct Stamp {
  ino_t file;
  off_t size;
  time_t modified;
  time_t changed;
  bool operator==(const Stamp&) const = default;
};

Stamp StampOf(const std::string& path) {
  struct stat status = {};
  stat(path.c_str(), &status);
  return {status.st_ino, status.st_size, status.st_mtim.tv_sec, status.st_ctim.tv_sec};
}

// So that what follows lies within one second.
void WaitForTheNextSecond() {
  const auto now = std::chrono::system_clock::now();
  std::this_thread::sleep_until(std::chrono::ceil<std::chrono::seconds>(now) + 20ms);
}

// Where the file system keeps whole seconds, C holds X and Q takes C from disk; then C is saved
// again holding P, at the same size and within the same second, and its stamp is the one that Q
// read. P takes C from disk and would contain itself. A save that replaces a file hands the new
// file the inode freed by the save before; one that writes over, as for a file with a second name,
// keeps it. Either the session saves C, or another program does, which the session does not see.
TEST(ChildOnDisk, RefusesASelfContainingAssemblyWhereTimesAreWholeSeconds) {
  const std::shared_ptr<Workspace> workspace = Workspace::Get();
  const WholeSecondsFolder whole(workspace->folder.PathOf("whole"));
  if (!whole.refused.empty()) GTEST_SKIP() << whole.refused;

  for (const bool bySession : {true, false}) {
    SCOPED_TRACE(bySession ? "saved by the session" : "saved by another program");
    const std::string prefix = bySession ? "whole/a_" : "whole/b_";
    TestPart x(kNx2412, prefix + "x.prt"), p(kNx2412, prefix + "p.prt");
    TestPart q(kNx2412, prefix + "q.prt");
    const std::string c = workspace->folder.PathOf(prefix + "c.prt");
    WaitForTheNextSecond();
    ASSERT_EQ(SaveHolding(c, x), TVX_NO_ERROR);
    if (!bySession) fs::create_hard_link(c, c + ".link");
    const Stamp read = StampOf(c);
    ASSERT_EQ(TryAdd(q, c, kFromDisk), TVX_NO_ERROR);

    if (bySession) {
      ASSERT_EQ(SaveHolding(c, x), TVX_NO_ERROR);
      ASSERT_EQ(SaveHolding(c, p), TVX_NO_ERROR);
    } else {
      const std::optional<int> saved = WithinTime(
          10s, [&] { return static_cast<int>(SaveHolding(c, p)); },
          [] { std::this_thread::sleep_for(1ms); });
      ASSERT_EQ(saved, TVX_NO_ERROR);
    }
    ASSERT_EQ(StampOf(c), read) << "the file got a stamp of its own, which shows nothing";
    EXPECT_EQ(TryAdd(p, c, kFromDisk), TVX_INVALID_DATA);
  }
}
#endif

// Another program's save that writes over the child, from the moment that it locks the file as
// every save does until it lets go; in the meantime the file may hold only the first half of the
// part, as a copy over a shorter part does half way.
class SaveOverTheChild {
 public:
  SaveOverTheChild(const std::string& path, const Blob& part, bool torn) : part_(part) {
    stream_.reset(std::fopen(path.c_str(), "r+b"));
    locked = stream_ && os::Lock(stream_.get()).ok() &&
             (!torn || os::Cut(stream_.get(), part_.size() / 2).ok());
  }

  // Writes the rest of the part and lets go, after `pause`.
  void LetGoAfter(std::chrono::milliseconds pause) {
    finisher_ = std::thread([this, pause] {
      std::this_thread::sleep_for(pause);
      const size_t half = part_.size() / 2;
      size_t done = 0;
      if (os::Seek(stream_.get(), half).ok()) {
        os::WriteTo(stream_.get(), std::span(part_).subspan(half), done);
      }
      stream_.reset();
    });
  }

  SaveOverTheChild(const SaveOverTheChild&) = delete;
  SaveOverTheChild& operator=(const SaveOverTheChild&) = delete;
  ~SaveOverTheChild() {
    if (finisher_.joinable()) finisher_.join();
  }

  bool locked = false;

 private:
  const Blob& part_;
  os::Stream stream_;
  std::thread finisher_;
};

// The system's steps, but for the lock that reads take, and the setting of how long a lease is
// waited for.
class ReadLockSteps : public os::Steps {
 public:
  ReadLockSteps() { os::Steps::Use(this); }
  ReadLockSteps(const ReadLockSteps&) = delete;
  ReadLockSteps& operator=(const ReadLockSteps&) = delete;
  ~ReadLockSteps() override { os::Steps::Use(&outer_); }

  std::optional<os::Status> lockAnswer;  // in place of the system's
  std::optional<os::NativePath> setting;

  os::Status LockToRead(const os::File& file) override {
    return lockAnswer ? *lockAnswer : outer_.LockToRead(file);
  }
  std::optional<os::NativePath> LeaseBreakSetting() override {
    return setting ? setting : outer_.LeaseBreakSetting();
  }

 private:
  os::Steps& outer_ = os::Steps::InUse();
};

// An add reads the child only between saves that write over it, so that all it reads comes from
// one whole part: a save's lock is waited for as a lease is (here for a second), and the file read
// once it is let go. A lock that stays is the file held: the child is unreadable, as a file held
// open without sharing is. Where the file system keeps no such lock, the add goes on without.
TEST(ChildOnDisk, ReadsAChildOnlyBetweenSavesOverIt) {
  struct Case {
    const char* what;
    bool held;                                            // by a save when the add begins
    bool torn;                                            // while the save holds the file
    std::optional<std::chrono::milliseconds> letGoAfter;  // else held until the add ends
    std::optional<os::Status> lockAnswer;
    TVX_ERROR result;
    std::chrono::milliseconds atLeast;  // that the add takes
  };
  const Case cases[] = {
      {"a save's lock let go once the part is whole", true, true, 300ms, std::nullopt, TVX_NO_ERROR,
       250ms},
      {"a save's lock never let go", true, false, std::nullopt, std::nullopt,
       TVX_UNREADABLE_COMPONENT, 1900ms},
      {"a file system without such locks", false, false, std::nullopt,
       os::Status(os::Failure::kNotSupported, 0), TVX_NO_ERROR, 0ms},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TestPart child(kNx12, "child.prt");
    const Blob part = child.Save().bytes;
    const std::string path = child.path();
    const std::string setting = child.workspace().folder.PathOf("lease-break-time");
    std::ofstream(setting) << "1\n";
    TestPart parent(kNx12, "parent.prt");

    ReadLockSteps steps;
    steps.lockAnswer = c.lockAnswer;
    steps.setting = fs::path(setting).native();
    std::optional<SaveOverTheChild> save;
    if (c.held) {
      save.emplace(path, part, c.torn);
      ASSERT_TRUE(save->locked);
      if (c.letGoAfter) save->LetGoAfter(*c.letGoAfter);
    }
    const auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(TryAdd(parent, path, kFromDisk), c.result);
    const auto took = std::chrono::steady_clock::now() - start;
    EXPECT_GE(took, c.atLeast);
    EXPECT_LT(took, 10s);
  }
}

}  // namespace
}  // namespace Tessra
