#include "platform/file.h"

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#include <process.h>
#include <share.h>
#include <sys/stat.h>
#include <windows.h>
#else
#include <ctime>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <optional>
#include <thread>
#include <utility>

#include "platform/file_system.h"
#include "util/utf8.h"

namespace Tessra {
namespace {

using NativePath = std::filesystem::path::string_type;

enum class Direction { kRead, kWrite };

#ifdef _WIN32

constexpr char kSystemSeparator = '\\';
constexpr bool kNamesIgnoreCase = true;

std::optional<NativePath> ToNative(std::string_view path) {
  const std::optional<std::u16string> wide = Utf8ToWide(SystemPath(path));
  if (!wide) return std::nullopt;
  return NativePath(wide->begin(), wide->end());
}

bool HasAccess(const NativePath& path, Access access) {
  return _waccess(path.c_str(), static_cast<int>(access)) == 0;
}

std::FILE* Open(const NativePath& path, Direction direction) {
  _doserrno = 0;
  return _wfsopen(path.c_str(), direction == Direction::kRead ? L"rbN" : L"wbN", _SH_DENYNO);
}

CreateStatus LastOpenFailure() {
  if (_doserrno == ERROR_SHARING_VIOLATION) return CreateStatus::kSharingViolation;
  return errno == EACCES ? CreateStatus::kPermissionDenied : CreateStatus::kFailed;
}

// Opens for writing as "wb" does, with the same sharing, but keeps what the file holds. "wb" would
// recreate the file, which Windows refuses for a hidden or system file that is there.
CreateStatus OpenKeepingBytes(const NativePath& path) {
  const DWORD attributes = GetFileAttributesW(path.c_str());
  if (attributes != INVALID_FILE_ATTRIBUTES &&
      (attributes & (FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM)) != 0) {
    return CreateStatus::kPermissionDenied;
  }
  _doserrno = 0;
  int descriptor = -1;
  if (_wsopen_s(&descriptor, path.c_str(), _O_WRONLY | _O_CREAT | _O_BINARY | _O_NOINHERIT,
                _SH_DENYNO, _S_IREAD | _S_IWRITE) != 0) {
    return LastOpenFailure();
  }
  return _close(descriptor) == 0 ? CreateStatus::kOk : CreateStatus::kFailed;
}

// The full path in the form that is not held to MAX_PATH, which the name of a new file beside a
// long one may exceed.
NativePath ExtendedPath(const NativePath& path) {
  constexpr std::wstring_view kExtended = L"\\\\?\\";
  if (path.starts_with(kExtended)) return path;
  std::wstring full(GetFullPathNameW(path.c_str(), 0, nullptr, nullptr), L'\0');
  const DWORD size =
      GetFullPathNameW(path.c_str(), static_cast<DWORD>(full.size()), full.data(), nullptr);
  if (size == 0 || size >= full.size()) return path;
  full.resize(size);
  // A device such as NUL has a name of its own, which is not a share on a server.
  if (full.starts_with(L"\\\\.\\")) return full;
  if (full.starts_with(L"\\\\")) return std::wstring(kExtended) + L"UNC" + full.substr(1);
  return std::wstring(kExtended) + full;
}

uint64_t Join(DWORD high, DWORD low) { return uint64_t{high} << 32 | low; }

// The times of files count 100 ns.
constexpr int64_t kTimeUnitsPerSecond = 10'000'000;

// By the clock that the times of files are taken from.
int64_t Now() {
  FILETIME now = {};
  GetSystemTimeAsFileTime(&now);
  return static_cast<int64_t>(Join(now.dwHighDateTime, now.dwLowDateTime));
}

// The change time is that of the basic information, which GetFileInformationByHandle leaves out.
// Also tells whether the handle is a folder's.
std::optional<FileStamp> StampOfHandle(HANDLE handle, bool& folder) {
  BY_HANDLE_FILE_INFORMATION information;
  FILE_BASIC_INFO basic = {};
  if (GetFileInformationByHandle(handle, &information) == 0 ||
      GetFileInformationByHandleEx(handle, FileBasicInfo, &basic, sizeof basic) == 0) {
    return std::nullopt;
  }
  folder = (information.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
  const FILETIME& modified = information.ftLastWriteTime;
  return FileStamp{
      .size = Join(information.nFileSizeHigh, information.nFileSizeLow),
      .modified = static_cast<int64_t>(Join(modified.dwHighDateTime, modified.dwLowDateTime)),
      .changed = basic.ChangeTime.QuadPart,
      .volume = information.dwVolumeSerialNumber,
      .file = Join(information.nFileIndexHigh, information.nFileIndexLow)};
}

// What a path names may be another program's pipe, whose server is not let act as the caller.
constexpr DWORD kAsNobody = SECURITY_SQOS_PRESENT | SECURITY_ANONYMOUS;

// Asks for the attributes alone, which no sharing forbids, so that a file that another program
// holds locked has a stamp.
std::optional<FileStamp> StampOfNative(const NativePath& path) {
  const HANDLE handle = CreateFileW(path.c_str(), FILE_READ_ATTRIBUTES,
                                    FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                    OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS | kAsNobody, nullptr);
  if (handle == INVALID_HANDLE_VALUE) return std::nullopt;
  bool folder = false;
  const std::optional<FileStamp> stamp = StampOfHandle(handle, folder);
  CloseHandle(handle);
  return stamp;
}

// Windows takes names that differ only in the case of letters for one, as the invariant locale
// maps them to upper case. The key is that name's UTF-16.
std::string NameKey(std::string_view name) {
  const std::optional<std::u16string> wide = Utf8ToWide(name);
  if (!wide || wide->empty() || wide->size() > INT_MAX / 2) return std::string(name);
  const auto size = static_cast<int>(wide->size());
  std::wstring upper(wide->size(), L'\0');
  const int mapped =
      LCMapStringEx(LOCALE_NAME_INVARIANT, LCMAP_UPPERCASE, reinterpret_cast<LPCWSTR>(wide->data()),
                    size, upper.data(), size, nullptr, nullptr, 0);
  if (mapped <= 0) return std::string(name);
  return {reinterpret_cast<const char*>(upper.data()),
          static_cast<size_t>(mapped) * sizeof(wchar_t)};
}

#else

constexpr char kSystemSeparator = '/';
constexpr bool kNamesIgnoreCase = false;

std::optional<NativePath> ToNative(std::string_view path) {
  if (!Utf8ToWide(path)) return std::nullopt;
  return SystemPath(path);
}

bool HasAccess(const NativePath& path, Access access) {
  return ::access(path.c_str(), access == Access::kReadable ? R_OK : F_OK) == 0;
}

std::FILE* Open(const NativePath& path, Direction direction) {
  return std::fopen(path.c_str(), direction == Direction::kRead ? "rbe" : "wbe");
}

CreateStatus LastOpenFailure() {
  const bool denied = errno == EACCES || errno == EPERM;
  return denied ? CreateStatus::kPermissionDenied : CreateStatus::kFailed;
}

// Opens for writing as "wb" does, but keeps what the file holds.
CreateStatus OpenKeepingBytes(const NativePath& path) {
  const int descriptor = ::open(path.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC | O_NOCTTY, 0666);
  if (descriptor == -1) return LastOpenFailure();
  return ::close(descriptor) == 0 ? CreateStatus::kOk : CreateStatus::kFailed;
}

// The times of files count nanoseconds.
constexpr int64_t kTimeUnitsPerSecond = 1'000'000'000;

int64_t TimeOf(const timespec& time) {
  return int64_t{time.tv_sec} * kTimeUnitsPerSecond + time.tv_nsec;
}

// By the clock that the times of files are taken from: on Linux the coarse one, which may lag the
// precise clock by a tick.
int64_t Now() {
  timespec now = {};
#ifdef CLOCK_REALTIME_COARSE
  clock_gettime(CLOCK_REALTIME_COARSE, &now);
#else
  clock_gettime(CLOCK_REALTIME, &now);
#endif
  return TimeOf(now);
}

FileStamp StampOfStatus(const struct stat& status) {
  return {.size = static_cast<uint64_t>(status.st_size),
          .modified = TimeOf(status.st_mtim),
          .changed = TimeOf(status.st_ctim),
          .volume = static_cast<uint64_t>(status.st_dev),
          .file = static_cast<uint64_t>(status.st_ino)};
}

std::optional<FileStamp> StampOfNative(const NativePath& path) {
  struct stat status = {};
  if (::stat(path.c_str(), &status) != 0) return std::nullopt;
  return StampOfStatus(status);
}

std::string NameKey(std::string_view name) { return std::string(name); }

#endif

}  // namespace

bool Utf8Access(std::string_view path, Access access) {
  const std::optional<NativePath> native = ToNative(path);
  return native && HasAccess(*native, access);
}

bool FolderExists(std::string_view folder) {
  return Utf8Access(folder.empty() ? "\\" : folder, Access::kExists);
}

std::string CurrentDirectory() {
  std::error_code error;
  const std::u8string current = std::filesystem::current_path(error).u8string();
  if (error) return ".";
  std::string folder(current.begin(), current.end());
  std::ranges::replace(folder, '/', '\\');
  if (folder.ends_with('\\')) folder.pop_back();
  return folder;
}

std::string SystemPath(std::string_view path) {
  std::string converted(path);
  std::ranges::replace_if(
      converted, [](char c) { return c == '/' || c == '\\'; }, kSystemSeparator);
  return converted;
}

FileContents ReadWholeFile(std::string_view path) {
  InputFile file(path);
  if (!file.IsOpen()) return {ReadStatus::kCannotOpen};
  if (file.size() > kMaxStreamSize) return {ReadStatus::kTooLarge};
  std::vector<uint8_t> bytes(static_cast<size_t>(file.size()));
  if (!file.ReadAt(0, bytes)) return {ReadStatus::kShortRead};
  return {ReadStatus::kOk, std::move(bytes)};
}

std::optional<FileStamp> StampOf(std::string_view path) {
  const std::optional<NativePath> native = ToNative(path);
  return native ? StampOfNative(*native) : std::nullopt;
}

std::string FullPath(std::string_view path) {
  const std::optional<NativePath> native = ToNative(path);
  std::error_code error;
  const std::filesystem::path full =
      native ? std::filesystem::absolute(*native, error) : std::filesystem::path();
  if (!native || error) return std::string(path);
  const std::u8string text = full.lexically_normal().u8string();
  return {text.begin(), text.end()};
}

std::string FileNameKey(std::string_view name) { return NameKey(name); }

bool SameFileName(std::string_view a, std::string_view b) {
  return a == b || (kNamesIgnoreCase && NameKey(a) == NameKey(b));
}

#ifndef _WIN32
// How long the system gives a program that holds a file under a lease to give it up, by default.
constexpr auto kLeaseBreak = std::chrono::seconds(45);

// An opening that would wait for a program that holds the file under a lease (a file server, say)
// fails instead, but asks that program to give it up; it is tried again until the system would have
// taken the lease back itself. A pipe is opened at once.
int OpenWithoutWaiting(const NativePath& path) {
  const auto end = std::chrono::steady_clock::now() + kLeaseBreak;
  for (;;) {
    const int descriptor = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (descriptor != -1 || errno != EWOULDBLOCK || std::chrono::steady_clock::now() > end) {
      return descriptor;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
}
#endif

// The name is asked first, so that a device is not opened where it plainly is one; but another
// program may put a pipe or a device in the file's place at any time, so what counts is what was
// opened, which nothing is read from before it is known to be a file. Opening does not wait for
// the other end of a pipe: that takes O_NONBLOCK on POSIX, and no flag on Windows.
InputFile::InputFile(std::string_view path) {
  const std::optional<NativePath> native = ToNative(path);
  std::error_code error;
  if (!native || !std::filesystem::is_regular_file(*native, error)) return;
  const int64_t openedAt = Now();
#ifdef _WIN32
  const HANDLE handle =
      CreateFileW(native->c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                  OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL | kAsNobody, nullptr);
  if (handle == INVALID_HANDLE_VALUE) return;
  handle_ = handle;
  bool folder = true;
  const std::optional<FileStamp> stamp =
      GetFileType(handle) == FILE_TYPE_DISK ? StampOfHandle(handle, folder) : std::nullopt;
  if (!stamp || folder) return;
  stamp_ = *stamp;
#else
  descriptor_ = OpenWithoutWaiting(*native);
  struct stat status = {};
  if (descriptor_ == -1 || fstat(descriptor_, &status) != 0 || !S_ISREG(status.st_mode)) return;
  // Reads of a file wait for the disk, whatever the flag says.
  const int flags = fcntl(descriptor_, F_GETFL);
  if (flags == -1 || fcntl(descriptor_, F_SETFL, flags & ~O_NONBLOCK) == -1) return;
  stamp_ = StampOfStatus(status);
#endif
  // Any later change gets times of at least one step less than the moment of the change, which
  // lies after the opening.
  settled_ = std::max(stamp_.modified, stamp_.changed) <
             openedAt - int64_t{kCoarsestTimes} * kTimeUnitsPerSecond;
  open_ = true;
}

InputFile::~InputFile() {
#ifdef _WIN32
  if (handle_ != nullptr) CloseHandle(handle_);
#else
  if (descriptor_ != -1) ::close(descriptor_);
#endif
}

bool InputFile::ReadAt(uint64_t offset, std::span<uint8_t> into) {
  if (!open_ || into.empty()) return open_;
  bool read = true;
  while (!into.empty()) {
#ifdef _WIN32
    OVERLAPPED at = {};
    at.Offset = static_cast<DWORD>(offset);
    at.OffsetHigh = static_cast<DWORD>(offset >> 32);
    constexpr size_t kLargestRead = size_t{1} << 30;
    DWORD done = 0;
    if (ReadFile(handle_, into.data(), static_cast<DWORD>(std::min(into.size(), kLargestRead)),
                 &done, &at) == 0 ||
        done == 0) {
      read = false;
      break;
    }
#else
    const ssize_t done = ::pread(descriptor_, into.data(), into.size(), static_cast<off_t>(offset));
    if (done < 0 && errno == EINTR) continue;
    if (done <= 0) {
      read = false;
      break;
    }
#endif
    into = into.subspan(static_cast<size_t>(done));
    offset += static_cast<uint64_t>(done);
  }
  readFailed_ = readFailed_ || !read;
  return read;
}

CreateStatus CreateEmptyFile(std::string_view path) {
  const std::optional<NativePath> native = ToNative(path);
  return native ? OpenKeepingBytes(*native) : CreateStatus::kFailed;
}

namespace os {

std::optional<NativePath> ToNative(std::string_view path) { return Tessra::ToNative(path); }

std::FILE* OpenFromFront(const NativePath& path, CreateStatus& failure) {
  std::FILE* file = Open(path, Direction::kWrite);
  if (file == nullptr) failure = LastOpenFailure();
  return file;
}

std::FILE* OpenToRead(const NativePath& path) { return Open(path, Direction::kRead); }

#ifdef _WIN32
NativePath ExtendedPath(const NativePath& path) { return Tessra::ExtendedPath(path); }
#endif

}  // namespace os
}  // namespace Tessra
