// What a save promises rests on steps that leave no trace in the bytes of a part: its flushes to
// the disk, what it reports where a step meets two faults at once, and which steps it takes. On
// Linux the test binary stands in for a few of the system's calls, passing each on to the system's
// own unless a test asks otherwise, so that a step that says it flushed without asking the system,
// or that reports the wrong one of two failures, shows.

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstdarg>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include <gmock/gmock.h>

#include "platform/file_system.h"
#include "support/file_faults.h"
#include "support/test_part.h"

#ifdef __linux__
#include <dlfcn.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

template <class Call>
Call SystemCall(const char* name) {
  return reinterpret_cast<Call>(dlsym(RTLD_NEXT, name));
}

// What fsync last flushed, while a test watches: the device and inode, and how many it flushed.
std::atomic<bool> watchingFlushes = false;
std::atomic<uint64_t> flushedDevice = 0;
std::atomic<uint64_t> flushedInode = 0;
std::atomic<int> flushes = 0;

// The next fallocate is refused as by a file system that cannot reserve room, and the next fstat
// of that file then fails as on a failing disk.
std::atomic<bool> refuseNextReservation = false;
std::atomic<int> failNextStatusOf = -1;

// The n-th stream over an open file from now on, counted from 1, is not made, as where the C
// library has no memory for it; none where 0.
std::atomic<int> streamsBeforeTheFailing = 0;

// The next fsync, or the next rename, fails as where a signal interrupted it before it did
// anything.
std::atomic<bool> interruptNextFsync = false;
std::atomic<bool> interruptNextRename = false;

// The next opening of a folder, or the next flush of one, fails with this error; none where 0.
std::atomic<int> failNextFolderOpen = 0;
std::atomic<int> failNextFolderFsync = 0;

bool IsFolder(int descriptor) {
  struct stat status = {};
  return fstat(descriptor, &status) == 0 && S_ISDIR(status.st_mode);
}

}  // namespace

extern "C" FILE* fdopen(int descriptor, const char* mode) noexcept {
  static const auto system = SystemCall<FILE* (*)(int, const char*)>("fdopen");
  if (streamsBeforeTheFailing > 0 && --streamsBeforeTheFailing == 0) {
    errno = ENOMEM;
    return nullptr;
  }
  return system(descriptor, mode);
}

extern "C" int open(const char* path, int flags, ...) {
  static const auto system = SystemCall<int (*)(const char*, int, ...)>("open");
  if ((flags & O_DIRECTORY) != 0 && failNextFolderOpen != 0) {
    errno = failNextFolderOpen.exchange(0);
    return -1;
  }
  va_list rest;
  va_start(rest, flags);
  const mode_t mode = (flags & (O_CREAT | O_TMPFILE)) != 0 ? va_arg(rest, mode_t) : 0;
  va_end(rest);
  return system(path, flags, mode);
}

extern "C" int fsync(int descriptor) {
  static const auto system = SystemCall<int (*)(int)>("fsync");
  if (interruptNextFsync.exchange(false)) {
    errno = EINTR;
    return -1;
  }
  if (failNextFolderFsync != 0 && IsFolder(descriptor)) {
    errno = failNextFolderFsync.exchange(0);
    return -1;
  }
  const int result = system(descriptor);
  struct stat status = {};
  if (result == 0 && watchingFlushes && fstat(descriptor, &status) == 0) {
    flushedDevice = status.st_dev;
    flushedInode = status.st_ino;
    ++flushes;
  }
  return result;
}

extern "C" int rename(const char* from, const char* to) noexcept {
  static const auto system = SystemCall<int (*)(const char*, const char*)>("rename");
  if (interruptNextRename.exchange(false)) {
    errno = EINTR;
    return -1;
  }
  return system(from, to);
}

extern "C" int fallocate(int descriptor, int mode, off_t offset, off_t length) {
  static const auto system = SystemCall<int (*)(int, int, off_t, off_t)>("fallocate");
  if (!refuseNextReservation.exchange(false)) return system(descriptor, mode, offset, length);
  failNextStatusOf = descriptor;
  errno = EOPNOTSUPP;
  return -1;
}

extern "C" int fstat(int descriptor, struct stat* status) noexcept {
  static const auto system = SystemCall<int (*)(int, struct stat*)>("fstat");
  int failing = descriptor;
  if (descriptor < 0 || !failNextStatusOf.compare_exchange_strong(failing, -1)) {
    return system(descriptor, status);
  }
  errno = EIO;
  return -1;
}
#endif

namespace Tessra {
namespace {

namespace fs = std::filesystem;

std::vector<uint8_t> BytesOf(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// A part of `lines` lines made at the path, to be saved over what is there when it is closed.
void Begin(std::string path, int lines) {
  unsigned int id = 0;
  ASSERT_EQ(TVX_CreateFile(path.data(), kNx12, TVX_MILLIMETERS, id, true), TVX_NO_ERROR);
  unsigned int tag = 0;
  for (int i = 0; i < lines; ++i) {
    ASSERT_EQ(TVX_CreateLine({{static_cast<double>(i), 0, 0}, {0, 1, 1}}, &tag), TVX_NO_ERROR);
  }
}

// A part of three lines saved whole, to compare the saved part with, and the part of one line at
// `path` that the test saves three lines over.
void SaveThePartsToCompare(const ScratchFolder& folder, const std::string& path) {
  Begin(folder.PathOf("whole.prt"), 3);
  ASSERT_EQ(TVX_CloseAllFiles(), TVX_NO_ERROR);
  Begin(path, 1);
  ASSERT_EQ(TVX_CloseAllFiles(), TVX_NO_ERROR);
}

// Where the system was asked to flush `path` (a file, or NativeOf a stream) since `before`, as far
// as this test can tell: on Linux by the last fsync, elsewhere by the step's answer alone.
bool FlushedSince(int before, const std::string& path, std::FILE* stream = nullptr) {
#ifdef __linux__
  struct stat status = {};
  const int found =
      stream != nullptr ? fstat(fileno(stream), &status) : stat(path.c_str(), &status);
  return found == 0 && flushes > before && flushedDevice == status.st_dev &&
         flushedInode == status.st_ino;
#else
  (void)before, (void)path, (void)stream;
  return true;
#endif
}

// Stands in for the steps of saves while it lives, and writes down, in order, each moment that
// what a save promises rests on: the writes of the new file and over the file itself, the access
// given to the new file, each flush that reached the system, and the rename that puts the new file
// in place. A moment that comes again at once is written down once.
class Moments : public os::Steps {
 public:
  Moments() { os::Steps::Use(this); }
  Moments(const Moments&) = delete;
  Moments& operator=(const Moments&) = delete;
  ~Moments() override { os::Steps::Use(&outer_); }

  std::vector<std::string> seen;

  os::Status StreamOver(os::File& file, os::Stream& stream, bool reading) override {
    const os::Status made = outer_.StreamOver(file, stream, reading);
    if (made.ok()) (reading ? newFiles_ : writtenOver_).insert(stream.get());
    return made;
  }
  os::Status WriteTo(std::FILE* file, std::span<const uint8_t> bytes, size_t& done) override {
    const os::Status written = outer_.WriteTo(file, bytes, done);
    if (done > 0) Note(newFiles_.contains(file) ? "new file written" : "file written over");
    return written;
  }
  os::Status FlushToDisk(std::FILE* file) override {
    const int before = Flushes();
    const os::Status flushed = outer_.FlushToDisk(file);
    if (flushed.ok() && FlushedSince(before, {}, file)) {
      Note(newFiles_.contains(file) ? "new file flushed" : "file flushed");
    }
    return flushed;
  }
  os::Status GiveProtection(std::FILE* file, const os::Protection& wanted) override {
    const os::Status given = outer_.GiveProtection(file, wanted);
    if (given.ok()) Note("access given");
    return given;
  }
  os::Status FlushFolder(const os::NativePath& folder) override {
    const int before = Flushes();
    const os::Status flushed = outer_.FlushFolder(folder);
    if (flushed.ok() && FlushedSince(before, fs::path(folder).string())) Note("folder flushed");
    return flushed;
  }
  os::Status Replace(const os::NativePath& file, const os::NativePath& target) override {
    return Renamed(outer_.Replace(file, target));
  }
  os::Status RenameIfFree(const os::NativePath& file, const os::NativePath& target) override {
    return Renamed(outer_.RenameIfFree(file, target));
  }
  bool CloseStream(os::Stream& stream) override {
    newFiles_.erase(stream.get());
    writtenOver_.erase(stream.get());
    return outer_.CloseStream(stream);
  }

 private:
  static int Flushes() {
#ifdef __linux__
    watchingFlushes = true;
    return flushes;
#else
    return 0;
#endif
  }
  void Note(const char* moment) {
    if (seen.empty() || seen.back() != moment) seen.emplace_back(moment);
  }
  os::Status Renamed(const os::Status& renamed) {
    if (renamed.ok()) Note("renamed");
    return renamed;
  }

  os::Steps& outer_ = os::Steps::InUse();
  std::set<std::FILE*> newFiles_;
  std::set<std::FILE*> writtenOver_;
};

// The new file reaches the disk whole before it takes the file's place, and again once given the
// access of a file that it replaces, and the folder that names it after, so that a crash leaves the
// old part or the new one; a file with a second name is written over only from a new file on the
// disk, and flushed itself once written.
TEST(SaveSteps, FlushTheNewFileBeforeTheRenameAndWhatChangedAfter) {
#ifdef _WIN32
  // Windows keeps the names of a folder in its own journal, which no call flushes.
  const std::vector<std::string> renamed = {"renamed"};
#else
  const std::vector<std::string> renamed = {"renamed", "folder flushed"};
#endif
  const auto thenRenamed = [&](std::vector<std::string> moments) {
    moments.insert(moments.end(), renamed.begin(), renamed.end());
    return moments;
  };
  struct Way {
    const char* what;
    bool secondName;  // which keeps the new file from taking the file's place
    bool removed;     // the file, just before the save, which leaves the name free
    std::vector<std::string> moments;
  };
  for (const Way& way :
       {Way{"replacing the file", false, false,
            thenRenamed(
                {"new file written", "new file flushed", "access given", "new file flushed"})},
        Way{"at a name left free", false, true,
            thenRenamed({"new file written", "new file flushed"})},
        Way{"copying over a file with a second name",
            true,
            false,
            {"new file written", "new file flushed", "file written over", "file flushed"}}}) {
    SCOPED_TRACE(way.what);
    const ScratchFolder folder;
    const std::string path = folder.PathOf("a.prt");
    SaveThePartsToCompare(folder, path);
    if (way.secondName) fs::create_hard_link(path, folder.PathOf("b.prt"));
    Begin(path, 3);
    if (way.removed) fs::remove(path);
    Moments moments;
    ASSERT_EQ(TVX_CloseAllFiles(), TVX_NO_ERROR);
    EXPECT_EQ(moments.seen, way.moments);
    EXPECT_EQ(ReadPart(path).Main().records.size(),
              ReadPart(folder.PathOf("whole.prt")).Main().records.size());
  }
}

// The steps of a save are those in use when it began, until it ends: so is the setting of how long
// it waits for another save's lock, here a second, where other steps come into use meanwhile.
TEST(SaveSteps, WaitByTheSettingOfTheStepsThatTheSaveBeganWith) {
  const ScratchFolder folder;
  const std::string path = folder.PathOf("a.prt");
  Begin(path, 1);
  ASSERT_EQ(TVX_CloseAllFiles(), TVX_NO_ERROR);
  const std::vector<uint8_t> old = BytesOf(path);
  fs::create_hard_link(path, folder.PathOf("b.prt"));
  std::ofstream(folder.PathOf("one second")) << "1\n";
  std::ofstream(folder.PathOf("twenty seconds")) << "20\n";
  struct Setting : os::Steps {
    std::string path;
    std::optional<os::NativePath> LeaseBreakSetting() override { return fs::path(path).native(); }
  } later;
  later.path = folder.PathOf("twenty seconds");
  // Another save holds the file's lock, and never lets go.
  struct Held : Setting {
    Held() { os::Steps::Use(this); }
    Held(const Held&) = delete;
    Held& operator=(const Held&) = delete;
    ~Held() override { os::Steps::Use(&outer); }
    os::Steps& outer = os::Steps::InUse();
    Setting* next = nullptr;
    os::Status Lock(std::FILE* /*file*/) override { return {os::Failure::kWouldBlock, 0}; }
    os::Status StreamOver(os::File& file, os::Stream& stream, bool reading) override {
      if (next != nullptr) os::Steps::Use(std::exchange(next, nullptr));
      return outer.StreamOver(file, stream, reading);
    }
  } held;
  held.path = folder.PathOf("one second");
  held.next = &later;
  Begin(path, 3);
  const auto start = std::chrono::steady_clock::now();
  EXPECT_EQ(TVX_CloseAllFiles(), TVX_FILE_ERROR);
  const auto waited = std::chrono::steady_clock::now() - start;
  EXPECT_GE(waited, std::chrono::milliseconds(1900));
  EXPECT_LT(waited, std::chrono::seconds(10));
  EXPECT_EQ(BytesOf(path), old);
}

// Where a copy over the file writes nothing, the file is given back the time of writing that the
// steps answered for it just before, here one a thousand seconds before its own.
TEST(SaveSteps, GivesBackTheTimeOfWritingThatTheStepsAnswered) {
  const ScratchFolder folder;
  const std::string path = folder.PathOf("a.prt");
  Begin(path, 1);
  ASSERT_EQ(TVX_CloseAllFiles(), TVX_NO_ERROR);
  const std::vector<uint8_t> old = BytesOf(path);
  fs::create_hard_link(path, folder.PathOf("b.prt"));
  FileStamp before;
  ASSERT_TRUE(os::StampAt(fs::path(path).native(), before).ok());
  Begin(path, 40);
  struct Stamping : FileFaults {
    int64_t answered = 0;
    int asked = 0;
    os::Status StampOfOpen(const os::File& file, FileStamp& stamp) override {
      const os::Status found = FileFaults::StampOfOpen(file, stamp);
      stamp.modified = answered;
      ++asked;
      return found;
    }
  } faults;
  faults.answered = before.modified - 1000 * os::TimeUnitsPerSecond();
  faults.copyRoom = 0;
  EXPECT_EQ(TVX_CloseAllFiles(), TVX_FILE_ERROR);
  EXPECT_GT(faults.asked, 0);
  EXPECT_EQ(BytesOf(path), old);
  FileStamp after;
  ASSERT_TRUE(os::StampAt(fs::path(path).native(), after).ok());
  EXPECT_EQ(after.modified, faults.answered);
}

#ifdef __linux__
// A call that a signal interrupts before it does anything is taken again, and the save goes on:
// here the first flush of the new file, and the rename that puts it in the file's place.
TEST(SaveSteps, TakesAgainACallThatASignalInterruptedBeforeItDidAnything) {
  for (std::atomic<bool>* interrupting : {&interruptNextFsync, &interruptNextRename}) {
    SCOPED_TRACE(interrupting == &interruptNextFsync ? "fsync" : "rename");
    const ScratchFolder folder;
    const std::string path = folder.PathOf("a.prt");
    SaveThePartsToCompare(folder, path);
    Begin(path, 3);
    *interrupting = true;
    EXPECT_EQ(TVX_CloseAllFiles(), TVX_NO_ERROR);
    EXPECT_FALSE(interrupting->exchange(false)) << "the save made no such call";
    EXPECT_EQ(ReadPart(path).Main().records.size(),
              ReadPart(folder.PathOf("whole.prt")).Main().records.size());
  }
}

// A copy over the file closes the descriptor that it wrote through once: the number, given to the
// next file opened once the copy's stream is closed, still leads to that file after the save.
TEST(SaveSteps, ACopyOverClosesNoDescriptorTwice) {
  struct Reopening : os::Steps {
    Reopening() { os::Steps::Use(this); }
    Reopening(const Reopening&) = delete;
    Reopening& operator=(const Reopening&) = delete;
    ~Reopening() override { os::Steps::Use(&outer); }
    os::Steps& outer = os::Steps::InUse();
    std::set<std::FILE*> over;  // the streams over the file itself
    int taken = -1;             // the number of the copy's stream, given to another file
    os::Status StreamOver(os::File& file, os::Stream& stream, bool reading) override {
      const os::Status made = outer.StreamOver(file, stream, reading);
      if (made.ok() && !reading) over.insert(stream.get());
      return made;
    }
    bool CloseStream(os::Stream& stream) override {
      const int number = over.erase(stream.get()) != 0 ? fileno(stream.get()) : -1;
      const bool closed = outer.CloseStream(stream);
      if (number != -1 && taken == -1) {
        const int opened = open("/dev/null", O_RDONLY | O_CLOEXEC);
        taken = opened == number ? opened : dup3(opened, number, O_CLOEXEC);
        if (opened != number) close(opened);
      }
      return closed;
    }
  };
  const ScratchFolder folder;
  const std::string path = folder.PathOf("a.prt");
  SaveThePartsToCompare(folder, path);
  fs::create_hard_link(path, folder.PathOf("b.prt"));
  Begin(path, 3);
  int taken = -1;
  {
    Reopening reopening;
    EXPECT_EQ(TVX_CloseAllFiles(), TVX_NO_ERROR);
    taken = reopening.taken;
  }
  ASSERT_NE(taken, -1) << "no copy over the file was closed";
  EXPECT_NE(fcntl(taken, F_GETFD), -1) << "closed again by the save";
  close(taken);
  EXPECT_EQ(ReadPart(path).Main().records.size(),
            ReadPart(folder.PathOf("whole.prt")).Main().records.size());
  EXPECT_EQ(BytesOf(folder.PathOf("b.prt")), BytesOf(path));
}

// A file system that cannot reserve room refuses the request (EOPNOTSUPP), and the copy over the
// file goes on without it. Where what the step then does to undo the refusal fails as well, here
// to read the file, the step still reports the refusal, and the save succeeds.
TEST(SaveSteps, ARefusedReservationReportsTheRefusalThoughItsUndoFails) {
  const ScratchFolder folder;
  const std::string path = folder.PathOf("a.prt");
  {
    os::Stream stream(std::fopen(path.c_str(), "w+b"));
    ASSERT_TRUE(stream);
    refuseNextReservation = true;
    const os::Status reserved = os::Reserve(stream.get(), 4096);
    EXPECT_TRUE(reserved.Is(os::Failure::kNotSupported)) << reserved.code();
    EXPECT_EQ(reserved.code(), EOPNOTSUPP);
    EXPECT_EQ(failNextStatusOf, -1) << "the undo read the file";
  }

  Begin(folder.PathOf("whole.prt"), 40);
  ASSERT_EQ(TVX_CloseAllFiles(), TVX_NO_ERROR);
  Begin(path, 1);
  ASSERT_EQ(TVX_CloseAllFiles(), TVX_NO_ERROR);
  fs::create_hard_link(path, folder.PathOf("b.prt"));
  Begin(path, 40);
  refuseNextReservation = true;
  EXPECT_EQ(TVX_CloseAllFiles(), TVX_NO_ERROR);
  EXPECT_FALSE(refuseNextReservation.exchange(false)) << "the save asked for no room";
  EXPECT_EQ(failNextStatusOf.exchange(-1), -1);
  EXPECT_EQ(ReadPart(path).Main().records.size(),
            ReadPart(folder.PathOf("whole.prt")).Main().records.size());
  EXPECT_EQ(BytesOf(folder.PathOf("b.prt")), BytesOf(path));
}

std::vector<std::string> NamesIn(const std::string& folder) {
  std::vector<std::string> names;
  for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
    names.push_back(entry.path().filename().string());
  }
  std::ranges::sort(names);
  return names;
}

// Once the new file has the part's name, a folder that cannot be flushed leaves the rename off the
// disk, and the save gives 8 with the new part in place: also where the file system was made
// read-only meanwhile, or the folder's path is too long to open. A folder that may not be opened
// has its file system flushed instead, and a file system that cannot flush a folder at all keeps
// the rename itself: both 0.
TEST(SaveSteps, AFolderNotFlushedFailsTheSaveUnlessItsFileSystemCannotFlushOne) {
  struct Way {
    std::atomic<int>* failing;
    int error;
    TVX_ERROR result;
  };
  for (const Way& way : {Way{&failNextFolderFsync, EROFS, TVX_FILE_ERROR},
                         Way{&failNextFolderFsync, EIO, TVX_FILE_ERROR},
                         Way{&failNextFolderOpen, ENAMETOOLONG, TVX_FILE_ERROR},
                         Way{&failNextFolderOpen, EACCES, TVX_NO_ERROR},
                         Way{&failNextFolderFsync, EINVAL, TVX_NO_ERROR}}) {
    SCOPED_TRACE(testing::Message() << (way.failing == &failNextFolderOpen ? "open" : "fsync")
                                    << " failing with " << std::strerror(way.error));
    const ScratchFolder folder;
    const std::string path = folder.PathOf("a.prt");
    SaveThePartsToCompare(folder, path);
    Begin(path, 3);
    struct AtTheFolderFlush : FileFaults {
      const Way* way = nullptr;
      os::Status FlushFolder(const os::NativePath& folder) override {
        *way->failing = way->error;
        return FileFaults::FlushFolder(folder);
      }
    } faults;
    faults.way = &way;
    EXPECT_EQ(TVX_CloseAllFiles(), way.result);
    EXPECT_EQ(way.failing->exchange(0), 0) << "the folder was not opened and flushed";
    EXPECT_EQ(ReadPart(path).Main().records.size(),
              ReadPart(folder.PathOf("whole.prt")).Main().records.size());
    EXPECT_THAT(NamesIn(folder.path()), testing::ElementsAre("a.prt", "whole.prt"));
  }
}

// A stream over a file that the C library cannot make for want of memory fails the save as every
// allocation that fails does, with the file as it was: the new file's, which then goes; the one
// over a file with a second name that the new part is to be copied over, which leaves the whole
// new part under the name that it was written under, and so does the new file's opened again to
// be copied, where it was closed for a rename that was refused; the one over the file itself,
// where no new file can be made and the part is written over it from memory; and the one over a
// device that a link at the name leads to.
TEST(SaveSteps, AStreamNotMadeForWantOfMemoryFailsTheSaveAsMemoryDoes) {
  struct Way {
    const char* what;
    bool secondName;
    bool noNewFile;
    int failing;  // of the streams that the save makes over open files
    bool leavesTheNewPart;
    bool reopened = false;  // the new file closed for its rename, which is refused
    bool device = false;
  };
  for (const Way& way :
       {Way{"the new file's", false, false, 1, false},
        Way{"over a file with a second name, to copy", true, false, 2, true},
        Way{"the new file's, opened again to be copied", false, false, 2, true, true},
        Way{"over the file, to write it from memory", true, true, 1, false},
        Way{"over a device", false, false, 1, false, false, true}}) {
    SCOPED_TRACE(way.what);
    const ScratchFolder folder;
    const std::string path = folder.PathOf("a.prt");
    if (way.device) fs::create_symlink("/dev/null", path);
    Begin(folder.PathOf("whole.prt"), 40);
    ASSERT_EQ(TVX_CloseAllFiles(), TVX_NO_ERROR);
    const size_t newRecords = ReadPart(folder.PathOf("whole.prt")).Main().records.size();
    fs::remove(folder.PathOf("whole.prt"));
    Begin(path, 1);
    ASSERT_EQ(TVX_CloseAllFiles(), TVX_NO_ERROR);
    const std::vector<uint8_t> old = BytesOf(path);
    std::vector<std::string> names = {"a.prt"};
    if (way.secondName) {
      fs::create_hard_link(path, folder.PathOf("b.prt"));
      names.emplace_back("b.prt");
    }
    Begin(path, 40);
    FileFaults faults;
    faults.refuseNewFiles = way.noNewFile;
    faults.closesForRename = way.reopened;
    faults.failReplace = way.reopened;
    faults.refusal = os::Status(os::Failure::kDenied, EACCES);
    streamsBeforeTheFailing = way.failing;
    EXPECT_EQ(TVX_CloseAllFiles(), TVX_INVALID_DATA);
    EXPECT_EQ(streamsBeforeTheFailing.exchange(0), 0) << "fewer streams were made";
    EXPECT_EQ(BytesOf(path), old);
    std::vector<std::string> left = NamesIn(folder.path());
    const auto made = std::ranges::find_if(
        left, [](const std::string& name) { return name.starts_with("a.prt.tvx-"); });
    EXPECT_EQ(made != left.end(), way.leavesTheNewPart);
    if (made != left.end()) {
      EXPECT_TRUE(made->ends_with(".tmp")) << *made;
      EXPECT_EQ(ReadPart(folder.PathOf(*made)).Main().records.size(), newRecords);
      left.erase(made);
    }
    EXPECT_EQ(left, names);
  }
}
#endif

}  // namespace
}  // namespace Tessra
