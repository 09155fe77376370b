#include "platform/file.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <new>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include <gmock/gmock.h>

#include "platform/file_system.h"
#include "platform/waits.h"
#include "robustness/failing_allocation.h"
#include "support/scratch_folder.h"
#include "util/path.h"

#ifdef _WIN32
#include <windows.h>
#else
#include <fcntl.h>
#endif
#ifdef __linux__
#include <sys/resource.h>
#endif
#ifndef _WIN32
#include <unistd.h>
#endif

#ifdef _WIN32
namespace {

template <class Call>
Call SystemCall(const char* name) {
  // Through a pointer to a function that takes nothing, which any function's may be cast to.
  const auto found =
      reinterpret_cast<void (*)()>(GetProcAddress(GetModuleHandleW(L"kernel32.dll"), name));
  return reinterpret_cast<Call>(found);
}

// While a test asks, the next ReplaceFileW moves the file replaced aside to the backup's name and
// then fails as where it could not put the replacement in its place, and the next moves fail as
// where another program held the file.
std::atomic<bool> replaceHalfWay = false;
std::atomic<int> movesToRefuse = 0;

BOOL WINAPI ReplacingHalfWay(LPCWSTR replaced, LPCWSTR replacement, LPCWSTR backup, DWORD flags,
                             LPVOID exclude, LPVOID reserved) {
  static const auto system = SystemCall<decltype(&ReplaceFileW)>("ReplaceFileW");
  static const auto move = SystemCall<decltype(&MoveFileExW)>("MoveFileExW");
  if (!replaceHalfWay.exchange(false)) {
    return system(replaced, replacement, backup, flags, exclude, reserved);
  }
  if (move(replaced, backup, 0) != 0) SetLastError(ERROR_UNABLE_TO_MOVE_REPLACEMENT_2);
  return FALSE;
}

BOOL WINAPI RefusingMoves(LPCWSTR from, LPCWSTR to, DWORD flags) {
  static const auto system = SystemCall<decltype(&MoveFileExW)>("MoveFileExW");
  for (int left = movesToRefuse; left > 0;) {
    if (movesToRefuse.compare_exchange_weak(left, left - 1)) {
      SetLastError(ERROR_SHARING_VIOLATION);
      return FALSE;
    }
  }
  return system(from, to, flags);
}

}  // namespace

// What the library calls through, in place of the system's own.
extern "C" {
decltype(&ReplaceFileW) __imp_ReplaceFileW = ReplacingHalfWay;
decltype(&MoveFileExW) __imp_MoveFileExW = RefusingMoves;
}
#endif

namespace Tessra {
namespace {

TEST(File, TakesEitherSeparatorAndNamesOutsideAscii) {
  const ScratchFolder folder;
  const std::string path = folder.PathOf("caf\xC3\xA9.prt");
  EXPECT_FALSE(Utf8Access(path, Access::kExists));

  OutputFile file(WithBackslashes(path));
  file.Write(AsBytes("ab"));
  ASSERT_TRUE(file.Close());
  EXPECT_TRUE(std::filesystem::exists(std::filesystem::path(folder.path()) / u8"caf\u00E9.prt"));
  EXPECT_TRUE(Utf8Access(WithBackslashes(path), Access::kReadable));
  EXPECT_THAT(ReadWholeFile(path).bytes, testing::ElementsAre('a', 'b'));

  EXPECT_EQ(CreateEmptyFile(path), CreateStatus::kOk);
  EXPECT_THAT(ReadWholeFile(path).bytes, testing::ElementsAre('a', 'b')) << "kept";
  const std::string fresh = folder.PathOf("\xE2\x82\xAC.prt");
  EXPECT_EQ(CreateEmptyFile(fresh), CreateStatus::kOk);
  EXPECT_EQ(ReadWholeFile(fresh).status, ReadStatus::kOk);
  EXPECT_THAT(ReadWholeFile(fresh).bytes, testing::IsEmpty());
}

TEST(File, TellsFailuresApart) {
  const ScratchFolder folder;
  EXPECT_EQ(CreateEmptyFile(folder.PathOf("missing/a")), CreateStatus::kFailed);
  EXPECT_EQ(CreateEmptyFile(folder.PathOf("not UTF-8 \xE9")), CreateStatus::kFailed);
  EXPECT_EQ(ReadWholeFile(folder.PathOf("missing")).status, ReadStatus::kCannotOpen);
  EXPECT_EQ(ReadWholeFile(folder.path()).status, ReadStatus::kCannotOpen);
#ifdef _WIN32
  EXPECT_EQ(ReadWholeFile("NUL").status, ReadStatus::kCannotOpen);
#else
  EXPECT_EQ(ReadWholeFile("/dev/null").status, ReadStatus::kCannotOpen);
#endif

  const std::string sparse = folder.PathOf("sparse");
  ASSERT_EQ(CreateEmptyFile(sparse), CreateStatus::kOk);
  std::filesystem::resize_file(sparse, uint64_t{1} << 31);
  EXPECT_EQ(ReadWholeFile(sparse).status, ReadStatus::kTooLarge);
}

// A new file renamed to the name of a file that was not there leaves one that another program made
// there just before: a save that finds the name taken keeps its part beside it.
TEST(File, ARenameToAFreeNameLeavesAFileThatTookTheNameMeanwhile) {
  const ScratchFolder folder;
  const std::string made = folder.PathOf("new");
  const std::string target = folder.PathOf("target");
  for (const auto& [name, bytes] : {std::pair(made, "new"), std::pair(target, "theirs")}) {
    OutputFile file(name);
    file.Write(AsBytes(bytes));
    ASSERT_TRUE(file.Close());
  }
  const os::Status moved = os::RenameIfFree(*os::ToNative(made), *os::ToNative(target));
  EXPECT_TRUE(moved.Is(os::Failure::kNameTaken)) << static_cast<int>(moved.failure());
  EXPECT_THAT(ReadWholeFile(target).bytes, testing::ElementsAre('t', 'h', 'e', 'i', 'r', 's'));
  EXPECT_THAT(ReadWholeFile(made).bytes, testing::ElementsAre('n', 'e', 'w'));

  ASSERT_TRUE(std::filesystem::remove(target));
  EXPECT_TRUE(os::RenameIfFree(*os::ToNative(made), *os::ToNative(target)).ok());
  EXPECT_THAT(ReadWholeFile(target).bytes, testing::ElementsAre('n', 'e', 'w'));
}

#ifndef _WIN32
// A flush to the disk asks the system for it, which a pipe refuses.
TEST(File, AFlushToTheDiskAsksTheSystem) {
  std::array<int, 2> ends = {};
  ASSERT_EQ(pipe(ends.data()), 0);
  os::File reader(ends[0]);
  os::File writer(ends[1]);
  os::Stream stream;
  ASSERT_TRUE(os::StreamOver(writer, stream).ok());
  ASSERT_EQ(std::fputc('a', stream.get()), 'a');
  EXPECT_FALSE(os::FlushToDisk(stream.get()).ok());
}
#endif

// A read that fails is remembered, so that what was learnt from the file is not kept for it.
TEST(File, RemembersThatAReadFailed) {
  const ScratchFolder folder;
  const std::string path = folder.PathOf("a.prt");
  OutputFile out(path);
  out.Write(AsBytes("0123456789"));
  ASSERT_TRUE(out.Close());

  InputFile in(path);
  ASSERT_TRUE(in.IsOpen());
  std::array<uint8_t, 4> bytes{};
  EXPECT_TRUE(in.ReadAt(6, bytes));
  EXPECT_FALSE(in.ReadFailed());
  EXPECT_FALSE(in.ReadAt(7, bytes)) << "past the end";
  EXPECT_TRUE(in.ReadFailed());
  EXPECT_TRUE(in.ReadAt(0, bytes));
  EXPECT_TRUE(in.ReadFailed()) << "for good";
}

// Another program may move a file away and remove it while it is read, on every system, and what
// is read is still the file's.
TEST(File, AFileReadMayBeMovedAndRemovedMeanwhile) {
  const ScratchFolder folder;
  const std::string path = folder.PathOf("a.prt");
  std::ofstream(path, std::ios::binary) << "0123456789";
  InputFile in(path);
  ASSERT_TRUE(in.IsOpen());
  std::error_code error;
  std::filesystem::rename(path, folder.PathOf("b.prt"), error);
  EXPECT_FALSE(error) << error.message();
  EXPECT_TRUE(std::filesystem::remove(folder.PathOf("b.prt"), error)) << error.message();
  std::array<uint8_t, 4> bytes{};
  EXPECT_TRUE(in.ReadAt(6, bytes));
  EXPECT_THAT(bytes, testing::ElementsAre('6', '7', '8', '9'));
}

#ifndef _WIN32
// A hold is taken only of the file that the name still leads to, not of another file put at the
// name meanwhile, nor through a link to it there; the file opened is then kept as it was.
TEST(File, HoldsOnlyTheFileThatTheNameStillLeadsTo) {
  const ScratchFolder folder;
  const std::string path = folder.PathOf("a.prt");
  const os::NativePath native = std::filesystem::path(path).native();
  for (const bool link : {false, true}) {
    SCOPED_TRACE(link ? "a link to it" : "another file");
    std::ofstream(path) << "a";
    os::File file;
    ASSERT_TRUE(os::OpenToWrite(native, file).ok());
    const intptr_t opened = file.native();
    if (link) {
      std::filesystem::rename(path, folder.PathOf("b.prt"));
      std::filesystem::create_symlink(folder.PathOf("b.prt"), path);
    } else {
      std::ofstream(folder.PathOf("b.prt")) << "b";
      std::filesystem::rename(folder.PathOf("b.prt"), path);
    }
    EXPECT_TRUE(os::Hold(native, file).Is(os::Failure::kOther));
    EXPECT_EQ(file.native(), opened);
    std::filesystem::remove(path);
    std::filesystem::remove(folder.PathOf("b.prt"));
  }
  std::ofstream(path) << "a";
  os::File file;
  ASSERT_TRUE(os::OpenToWrite(native, file).ok());
  EXPECT_TRUE(os::Hold(native, file).ok());
  EXPECT_TRUE(file.IsOpen());
}
#endif

// A folder is no file to write, on every system.
TEST(File, DescribesNoFolder) {
  const ScratchFolder folder;
  const os::NativePath native = std::filesystem::path(folder.path()).native();
#ifdef _WIN32
  os::File opened(reinterpret_cast<intptr_t>(
      CreateFileW(native.c_str(), FILE_READ_ATTRIBUTES, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                  OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr)));
#else
  os::File opened(open(native.c_str(), O_RDONLY | O_DIRECTORY));
#endif
  ASSERT_TRUE(opened.IsOpen());
  os::Examined examined;
  EXPECT_TRUE(os::Describe(opened.native(), examined).Is(os::Failure::kNotSupported));
}

// A file is settled once both its times lie more than 2 seconds back: its time of writing, which
// a program may put back, and its change time, which moves on with every change.
TEST(File, TakesAFileForSettledOnceBothItsTimesLieBack) {
  const ScratchFolder folder;
  const std::string path = folder.PathOf("a");
  OutputFile out(path);
  out.Write(AsBytes("0123"));
  ASSERT_TRUE(out.Close());
  EXPECT_FALSE(InputFile(path).Settled()) << "just written";
  const auto old = std::filesystem::last_write_time(path) - std::chrono::hours(1);
  std::filesystem::last_write_time(path, old);
  EXPECT_FALSE(InputFile(path).Settled()) << "only its time of writing put back";

  std::this_thread::sleep_for(std::chrono::milliseconds(2200));
  const InputFile settled(path);
  EXPECT_TRUE(settled.Settled());
  EXPECT_EQ(settled.stamp(), StampOf(path));
  {
    OutputFile over(path);
    over.Write(AsBytes("3210"));
    ASSERT_TRUE(over.Close());
  }
  std::filesystem::last_write_time(path, old);
  const InputFile rewritten(path);
  ASSERT_TRUE(rewritten.IsOpen());
  EXPECT_EQ(rewritten.stamp().modified, settled.stamp().modified);
  EXPECT_NE(rewritten.stamp(), settled.stamp()) << "the change time moved on";
  EXPECT_FALSE(rewritten.Settled());
}

// Readers that wait for saves share the lock among themselves, and keep a save from taking its own
// until the last of them closes the file.
TEST(File, ReadersThatWaitForSavesShareTheLock) {
  const ScratchFolder folder;
  const std::string path = folder.PathOf("a.prt");
  std::ofstream(path) << "0123456789";
  const os::Stream save(std::fopen(path.c_str(), "r+b"));
  ASSERT_TRUE(save);
  {
    const InputFile first(path, InputFile::Saves::kWaitFor);
    const auto start = std::chrono::steady_clock::now();
    const InputFile second(path, InputFile::Saves::kWaitFor);
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(1));
    EXPECT_TRUE(first.IsOpen());
    EXPECT_TRUE(second.IsOpen());
    EXPECT_TRUE(os::Lock(save.get()).Is(os::Failure::kWouldBlock));
  }
  EXPECT_TRUE(os::Lock(save.get()).ok());
}

// Room given back sets the file's time of writing back where that time is known, also where no
// room was taken, and where it is not known leaves it as it is, not at the start of the clock.
TEST(File, GivesBackRoomWithATimeOnlyWhereItIsKnown) {
  const ScratchFolder folder;
  const std::string path = folder.PathOf("a");
  std::ofstream(path) << "0123456789";
  std::filesystem::last_write_time(
      path, std::filesystem::file_time_type::clock::now() - std::chrono::hours(24 * 365));
  FileStamp before;
  ASSERT_TRUE(os::StampAt(*os::ToNative(path), before).ok());
  for (const bool took : {true, false}) {
    for (const bool known : {true, false}) {
      SCOPED_TRACE(testing::Message() << (took ? "room taken" : "no room taken")
                                      << (known ? ", the time known" : ", the time unknown"));
      {
        const os::Stream file(std::fopen(path.c_str(), "r+b"));
        ASSERT_TRUE(file);
        const os::Status given = os::Unreserve(file.get(), took, known ? before.modified : 0);
        EXPECT_TRUE(given.ok() || given.Is(os::Failure::kNotSupported));
      }
      FileStamp after;
      ASSERT_TRUE(os::StampAt(*os::ToNative(path), after).ok());
      if (known) {
        EXPECT_EQ(after.modified, before.modified);
      } else {
        EXPECT_GE(after.modified, before.modified);
      }
    }
  }
}

// A replacement's new file may be written over where it has bytes; a file written in place, which
// may be a pipe, may not, and neither may a replacement beyond its end.
TEST(File, WritesOverOnlyTheBytesOfANewFile) {
  const ScratchFolder folder;
  const std::string path = folder.PathOf("a");
  {
    OutputFile file(path, OutputFile::Mode::kSave);
    ASSERT_TRUE(file.CanOverwrite());
    file.Write(AsBytes("abcdef"));
    file.Overwrite(1, AsBytes("XY"));
    file.Overwrite(4, AsBytes("Z"));
    file.Write(AsBytes("gh"));
    file.Overwrite(6, AsBytes("W"));
    ASSERT_TRUE(file.Close());
    const ByteSpan expected = AsBytes("aXYdZfWh");
    EXPECT_EQ(ReadWholeFile(path).bytes, std::vector<uint8_t>(expected.begin(), expected.end()));
  }
  for (const auto mode : {OutputFile::Mode::kTruncate, OutputFile::Mode::kSave}) {
    OutputFile file(path, mode);
    EXPECT_EQ(file.CanOverwrite(), mode == OutputFile::Mode::kSave);
    file.Write(AsBytes("abc"));
    file.Overwrite(mode == OutputFile::Mode::kTruncate ? 0 : 2, AsBytes("XY"));
    EXPECT_FALSE(file.Close());
  }
}

// A lease is waited for as long as the system's setting says, read when the wait begins; where
// there is none, or it cannot be read, as long as Linux gives by default.
TEST(File, WaitsForALeaseAsLongAsTheSystemSays) {
  const ScratchFolder folder;
  struct Setting : os::Steps {
    std::optional<os::NativePath> path;
    std::optional<os::NativePath> LeaseBreakSetting() override { return path; }
  } steps;
  struct Case {
    const char* holds;  // null for no file
    int seconds;
  };
  for (const auto& [holds, seconds] :
       {Case{"60\n", 60}, Case{"0\n", 0}, Case{"7", 7}, Case{" 12\n", 12}, Case{"", 45},
        Case{"-1\n", 45}, Case{"soon\n", 45}, Case{"99999999999\n", 24 * 60 * 60},
        Case{nullptr, 45}}) {
    SCOPED_TRACE(holds != nullptr ? holds : "no file");
    const std::string setting = folder.PathOf("lease-break-time");
    std::filesystem::remove(setting);
    if (holds != nullptr) std::ofstream(setting) << holds;
    steps.path = std::filesystem::path(setting).native();
    EXPECT_EQ(os::LeaseBreakTime(steps), std::chrono::seconds(seconds));
  }
  steps.path = std::nullopt;
  EXPECT_EQ(os::LeaseBreakTime(steps), std::chrono::seconds(45));
#ifdef __linux__
  EXPECT_EQ(os::LeaseBreakSetting(), "/proc/sys/fs/lease-break-time");
#endif
}

#ifdef _WIN32
// A pipe is no file to save a part into: creating a part's file there is refused at once.
TEST(File, CreationRefusesAPipe) {
  const std::string name = "\\\\.\\pipe\\tessra-" + std::to_string(GetCurrentProcessId());
  const HANDLE server = CreateNamedPipeW(std::filesystem::path(name).c_str(), PIPE_ACCESS_INBOUND,
                                         PIPE_TYPE_BYTE, 1, 4096, 4096, 0, nullptr);
  ASSERT_NE(server, INVALID_HANDLE_VALUE);
  EXPECT_EQ(CreateEmptyFile(name), CreateStatus::kFailed);
  CloseHandle(server);
}

// Where the system moves the file replaced aside and then cannot put the new file in its place,
// the new file is given the name after all, or else the old file its own back; where neither can
// be, the step says so, and nothing has the name: the old file is under the new file's name with
// .old for .tmp, and the new one under its own.
TEST(File, AReplaceLeftHalfDoneIsFinishedOrUndoneOrSaysSo) {
  struct Way {
    const char* what;
    int refused;     // of the moves that follow
    bool halfDone;   // nothing has the name
    const char* at;  // what has it
  };
  for (const Way& way : {Way{"finished", 0, false, "new"}, Way{"undone", 1, false, "old"},
                         Way{"neither", 2, true, nullptr}}) {
    SCOPED_TRACE(way.what);
    const ScratchFolder folder;
    const std::string target = folder.PathOf("t.prt");
    const std::string made = folder.PathOf("t.prt.tvx-1-2.tmp");
    std::ofstream(target) << "old";
    std::ofstream(made) << "new";
    replaceHalfWay = true;
    movesToRefuse = way.refused;
    const os::Status replaced =
        os::Replace(std::filesystem::path(made).native(), std::filesystem::path(target).native());
    EXPECT_FALSE(replaceHalfWay.exchange(false));
    EXPECT_EQ(movesToRefuse.exchange(0), 0);
    EXPECT_EQ(replaced.ok(), way.refused == 0) << replaced.code();
    EXPECT_EQ(replaced.Is(os::Failure::kHalfDone), way.halfDone) << replaced.code();
    const auto holds = [](const std::string& path) {
      const std::vector<uint8_t> bytes = ReadWholeFile(path).bytes;
      return std::string(bytes.begin(), bytes.end());
    };
    const std::string old = folder.PathOf("t.prt.tvx-1-2.old");
    if (way.at != nullptr) {
      EXPECT_EQ(holds(target), way.at);
      EXPECT_FALSE(std::filesystem::exists(old));
    } else {
      EXPECT_FALSE(std::filesystem::exists(target));
      EXPECT_EQ(holds(old), "old");
    }
    EXPECT_EQ(std::filesystem::exists(made), way.refused > 0);
    if (way.refused > 0) {
      EXPECT_EQ(holds(made), "new");
    }
  }
}

// A save whose replace is left half done fails: nothing has the name, the old part stays under the
// new file's name with .old for .tmp, and the new part is kept under a kept part's name.
TEST(File, ASaveWhoseReplaceIsLeftHalfDoneFailsAndLeavesBothParts) {
  const ScratchFolder folder;
  const std::string path = folder.PathOf("t.prt");
  std::ofstream(path) << "old";
  OutputFile file(path, OutputFile::Mode::kSave);
  file.Write(AsBytes("new"));
  replaceHalfWay = true;
  movesToRefuse = 2;
  EXPECT_FALSE(file.Close());
  EXPECT_FALSE(replaceHalfWay.exchange(false));
  EXPECT_EQ(movesToRefuse.exchange(0), 0);
  std::vector<std::string> left;
  for (const auto& entry : std::filesystem::directory_iterator(folder.path())) {
    const std::string name = entry.path().filename().string();
    const std::vector<uint8_t> bytes = ReadWholeFile(entry.path().string()).bytes;
    left.push_back((name.starts_with("t.prt.tvx-") && name.ends_with(".old") ? "old: "
                    : name.starts_with("t.kept-") && name.ends_with(".prt")  ? "kept: "
                                                                             : name + ": ") +
                   std::string(bytes.begin(), bytes.end()));
  }
  std::ranges::sort(left);
  EXPECT_THAT(left, testing::ElementsAre("kept: new", "old: old"));
}

// What a share or the system's privileges refuse is a refusal, after which a save takes another
// way, as after any denied access.
TEST(File, TakesRefusalsOfSharesAndOfPrivilegesForDenied) {
  for (const DWORD error : {DWORD{ERROR_ACCESS_DENIED}, DWORD{ERROR_NETWORK_ACCESS_DENIED},
                            DWORD{ERROR_PRIVILEGE_NOT_HELD}}) {
    SetLastError(error);
    EXPECT_TRUE(os::LastFailure().Is(os::Failure::kDenied)) << error;
  }
}
#else
// The file that is written over is written as any file, once it is known to be one: opened
// without waiting for a pipe's reader, it does not stay so.
TEST(File, WritesOverAFileWithoutTheFlagThatOpenedItWithoutWaiting) {
  const ScratchFolder folder;
  const std::string path = folder.PathOf("a");
  std::ofstream(path) << "old";
  os::File file;
  ASSERT_TRUE(os::OpenToWrite(*os::ToNative(path), file).ok());
  const int flags = fcntl(static_cast<int>(file.native()), F_GETFL);
  ASSERT_NE(flags, -1);
  EXPECT_EQ(flags & O_NONBLOCK, 0);
}

// A call that a signal cut short is told from a failure, and a read that one cut short goes on
// where it stopped, here from a stream whose second read is cut short once.
TEST(File, GoesOnWithAReadThatASignalCutShort) {
  errno = EINTR;
  EXPECT_TRUE(os::LastFailure().Is(os::Failure::kInterrupted));
#ifdef __GLIBC__
  struct Source {
    std::string bytes = "abcdef";
    size_t at = 0;
    bool cut = false;
  } source;
  cookie_io_functions_t reads = {};
  reads.read = [](void* cookie, char* into, size_t size) -> ssize_t {
    Source& from = *static_cast<Source*>(cookie);
    if (from.at > 0 && !std::exchange(from.cut, true)) {
      errno = EINTR;
      return -1;
    }
    const size_t count = std::min({size, size_t{3}, from.bytes.size() - from.at});
    std::copy_n(from.bytes.data() + from.at, count, into);
    from.at += count;
    return static_cast<ssize_t>(count);
  };
  const os::Stream stream(fopencookie(&source, "rb", reads));
  ASSERT_NE(stream, nullptr);
  std::array<uint8_t, 6> read = {};
  size_t done = 0;
  EXPECT_TRUE(os::ReadFrom(stream.get(), read, done).ok());
  EXPECT_EQ(done, read.size());
  EXPECT_EQ(std::string(read.begin(), read.end()), "abcdef");
  EXPECT_TRUE(source.cut);
#endif
}
#endif

#ifdef __linux__
// A few bytes fail only when they are flushed; a large block fails at once and leaves nothing to
// flush.
TEST(File, CloseReportsAFullDisk) {
  for (const size_t size : {10, 1 << 20}) {
    OutputFile file("/dev/full");
    ASSERT_TRUE(file.IsOpen());
    file.Write(std::vector<uint8_t>(size));
    EXPECT_FALSE(file.Close()) << size;
  }
}

// A save whose memory runs out at its end has let go of its new file, which it leaves whole: it is
// no longer open, and closing it again does nothing.
TEST(File, ASaveOutOfMemoryAtItsEndIsClosed) {
  const ScratchFolder folder;
  const std::string path = folder.PathOf("a");
  std::ofstream(path) << "old";
  bool thrown = false;
  for (uint64_t n = 1; !thrown; ++n) {
    OutputFile file(path, OutputFile::Mode::kSave);
    file.Write(AsBytes("new"));
    const FailingAllocation failure(n);
    FailingAllocation::Watch(true);
    bool closed = false;
    try {
      closed = file.Close();
    } catch (const std::bad_alloc&) {
      thrown = true;
    }
    FailingAllocation::Watch(false);
    ASSERT_TRUE(thrown || !closed) << "saved before any allocation failed";
    EXPECT_FALSE(file.IsOpen());
    EXPECT_FALSE(file.Close());
  }
  EXPECT_EQ(ReadWholeFile(path).bytes, std::vector<uint8_t>({'o', 'l', 'd'}));
}

// A new file is sent on towards the disk every 8 MB, and the bytes that wait in the C library's
// buffer go first. When the disk is full just then, they are lost, even if it has room again for
// the rest: the replacement fails.
TEST(File, ReportsBytesLostOnTheWayToTheDisk) {
  const ScratchFolder folder;
  OutputFile file(folder.PathOf("a"), OutputFile::Mode::kSave);
  constexpr size_t kPiece = size_t{8} << 20;
  file.Write(std::vector<uint8_t>(kPiece - 10, 'a'));  // all but the buffer's last bytes
  const std::filesystem::directory_entry written =
      *std::filesystem::directory_iterator(folder.path());

  rlimit usual{};
  getrlimit(RLIMIT_FSIZE, &usual);
  const rlimit full = {written.file_size(), usual.rlim_max};
  const auto handler = std::signal(SIGXFSZ, SIG_IGN);
  setrlimit(RLIMIT_FSIZE, &full);
  file.Write(std::vector<uint8_t>(10, 'b'));
  setrlimit(RLIMIT_FSIZE, &usual);
  std::signal(SIGXFSZ, handler);

  file.Write(AsBytes("c"));
  EXPECT_FALSE(file.Close());
  EXPECT_TRUE(std::filesystem::is_empty(folder.path()));
}
#endif

}  // namespace
}  // namespace Tessra
