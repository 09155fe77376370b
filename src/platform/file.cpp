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
#include <atomic>
#include <cerrno>
#include <chrono>
#include <climits>
#include <cstdlib>
#include <optional>
#include <thread>
#include <type_traits>
#include <utility>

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

unsigned long ProcessId() { return GetCurrentProcessId(); }

// A handle that is closed with its owner.
class Handle {
 public:
  Handle() = default;
  explicit Handle(HANDLE value) : value_(value) {}
  Handle(Handle&& other) noexcept : value_(std::exchange(other.value_, INVALID_HANDLE_VALUE)) {}
  Handle& operator=(Handle&& other) noexcept {
    std::swap(value_, other.value_);
    return *this;
  }
  Handle(const Handle&) = delete;
  Handle& operator=(const Handle&) = delete;
  ~Handle() {
    if (value_ != INVALID_HANDLE_VALUE) CloseHandle(value_);
  }

  bool IsOpen() const { return value_ != INVALID_HANDLE_VALUE; }
  HANDLE Get() const { return value_; }
  HANDLE Release() { return std::exchange(value_, INVALID_HANDLE_VALUE); }

 private:
  HANDLE value_ = INVALID_HANDLE_VALUE;
};

struct Target {
  bool exists = false;
  bool onDisk = true;  // not a device such as NUL or a pipe
  DWORD links = 1;
  bool movable = true;  // may be moved aside, which another program that holds it open may forbid
  Handle writer;        // open for writing, where it exists
};

// Asked the way a writer asks: with the same sharing, so that a file that another program holds
// locked, or one made read-only, is not written. Whether it may be moved aside is asked first,
// before our own handle, which does not let it, is open.
std::optional<Target> ExamineTarget(const NativePath& path) {
  Target target{.exists = true};
  target.movable = Handle(CreateFileW(path.c_str(), DELETE,
                                      FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                      nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr))
                       .IsOpen();
  target.writer =
      Handle(CreateFileW(path.c_str(), GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                         OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
  if (!target.writer.IsOpen()) {
    if (GetLastError() == ERROR_FILE_NOT_FOUND) return Target{};
    return std::nullopt;
  }
  target.onDisk = GetFileType(target.writer.Get()) == FILE_TYPE_DISK;
  // A file system that cannot count the names has none but this one.
  FILE_STANDARD_INFO standard = {};
  if (target.onDisk && GetFileInformationByHandleEx(target.writer.Get(), FileStandardInfo,
                                                    &standard, sizeof standard) != 0) {
    target.links = standard.NumberOfLinks;
  }
  return target;
}

// A file with other names would keep the old bytes under them, and one that another program holds
// open without letting it be moved cannot be replaced while it does.
bool MayBeReplaced(const Target& target) { return target.links == 1 && target.movable; }

enum class NewFile { kCreated, kNameTaken, kRefused, kFailed };

// Windows gives a replaced file's attributes and permissions to its replacement itself. A folder
// that takes no new files refuses it.
NewFile CreateNewFile(const NativePath& path, const Target& /*target*/, std::FILE*& file) {
  const HANDLE handle = CreateFileW(path.c_str(), GENERIC_WRITE, FILE_SHARE_READ, nullptr,
                                    CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (handle == INVALID_HANDLE_VALUE) {
    const DWORD error = GetLastError();
    if (error == ERROR_FILE_EXISTS || error == ERROR_ALREADY_EXISTS) return NewFile::kNameTaken;
    return error == ERROR_ACCESS_DENIED ? NewFile::kRefused : NewFile::kFailed;
  }
  const int descriptor = _open_osfhandle(reinterpret_cast<intptr_t>(handle), _O_WRONLY | _O_BINARY);
  if (descriptor == -1) {
    CloseHandle(handle);
  } else {
    const FileFaults* faults = FileFaults::Active();
    file = faults != nullptr && faults->failStream ? nullptr : _fdopen(descriptor, "wb");
    if (file == nullptr) _close(descriptor);
  }
  if (file == nullptr) DeleteFileW(path.c_str());
  return file != nullptr ? NewFile::kCreated : NewFile::kFailed;
}

// Nothing is cut or flushed until the stream is done.
std::FILE* StreamOver(Target& target) {
  const HANDLE handle = target.writer.Release();
  const int descriptor = _open_osfhandle(reinterpret_cast<intptr_t>(handle), _O_WRONLY | _O_BINARY);
  if (descriptor == -1) {
    CloseHandle(handle);
    return nullptr;
  }
  std::FILE* file = _fdopen(descriptor, "wb");
  if (file == nullptr) _close(descriptor);
  return file;
}

bool FlushToDisk(std::FILE* file) {
  const auto handle = reinterpret_cast<HANDLE>(_get_osfhandle(_fileno(file)));
  return std::fflush(file) == 0 && FlushFileBuffers(handle) != 0;
}

bool CutAndFlush(std::FILE* file, uint64_t size) {
  return std::fflush(file) == 0 && _chsize_s(_fileno(file), static_cast<int64_t>(size)) == 0 &&
         FlushToDisk(file);
}

bool Seek(std::FILE* file, uint64_t offset) {
  return _fseeki64(file, static_cast<int64_t>(offset), SEEK_SET) == 0;
}

// Windows has no call that starts the write of a range early; Close flushes all of it.
bool StartWriteBack(std::FILE* /*file*/, uint64_t /*from*/, uint64_t /*to*/) { return true; }

void RemoveFile(const NativePath& path) { DeleteFileW(path.c_str()); }

// The replaced file keeps its attributes and permissions. A target that is gone takes the new file
// under its name, and so does one that ReplaceFileW failed to replace after it had moved it away,
// which without a backup it may have deleted.
bool PutInPlace(const NativePath& file, const NativePath& target, bool targetExists) {
  if (targetExists) {
    if (ReplaceFileW(target.c_str(), file.c_str(), nullptr, REPLACEFILE_IGNORE_MERGE_ERRORS,
                     nullptr, nullptr) != 0) {
      return true;
    }
    const DWORD error = GetLastError();
    if (error != ERROR_UNABLE_TO_MOVE_REPLACEMENT && error != ERROR_UNABLE_TO_MOVE_REPLACEMENT_2) {
      return false;
    }
  }
  return MoveFileExW(file.c_str(), target.c_str(),
                     MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH) != 0;
}

NativePath ReplaceableTarget(const NativePath& path) { return ExtendedPath(path); }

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

unsigned long ProcessId() { return static_cast<unsigned long>(getpid()); }

// A descriptor that is closed with its owner.
class Descriptor {
 public:
  Descriptor() = default;
  explicit Descriptor(int value) : value_(value) {}
  Descriptor(Descriptor&& other) noexcept : value_(std::exchange(other.value_, -1)) {}
  Descriptor& operator=(Descriptor&& other) noexcept {
    std::swap(value_, other.value_);
    return *this;
  }
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  ~Descriptor() {
    if (value_ != -1) ::close(value_);
  }

  int Get() const { return value_; }
  int Release() { return std::exchange(value_, -1); }

 private:
  int value_ = -1;
};

struct Target {
  bool exists = false;
  bool onDisk = true;  // a regular file, not a device or a pipe
  struct stat status = {};
  Descriptor writer;  // open for writing, where it exists
};

// Asked the way a writer asks, since a rename needs only the folder's permission: a file made
// read-only is not written. A pipe without a reader is refused rather than waited for.
std::optional<Target> ExamineTarget(const NativePath& path) {
  Target target{.exists = true};
  target.writer = Descriptor(::open(path.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY));
  if (target.writer.Get() == -1) {
    if (errno == ENOENT) return Target{};
    return std::nullopt;
  }
  if (fstat(target.writer.Get(), &target.status) != 0) return std::nullopt;
  target.onDisk = S_ISREG(target.status.st_mode);
  return target;
}

// A file with other names would keep the old bytes under them.
bool MayBeReplaced(const Target& target) { return target.status.st_nlink == 1; }

enum class NewFile { kCreated, kNameTaken, kRefused, kFailed };

// Only a privileged process may give a file away, and others may give a file of their own only a
// group of their own; a new file that cannot have the old one's owner, group and mode cannot take
// its place unseen. Some file systems take an owner or mode and keep something else, and the
// setgid bit goes where the group is not the caller's: what the file has is what counts.
NewFile GiveOwnerAndMode(int descriptor, const struct stat& wanted) {
  struct stat made = {};
  if (fstat(descriptor, &made) != 0) return NewFile::kFailed;
  constexpr auto kSameOwner = static_cast<uid_t>(-1);
  constexpr auto kSameGroup = static_cast<gid_t>(-1);
  const uid_t owner = made.st_uid == wanted.st_uid ? kSameOwner : wanted.st_uid;
  const gid_t group = made.st_gid == wanted.st_gid ? kSameGroup : wanted.st_gid;
  if ((owner != kSameOwner || group != kSameGroup) && fchown(descriptor, owner, group) != 0) {
    return errno == EPERM || errno == EINVAL ? NewFile::kRefused : NewFile::kFailed;
  }
  constexpr mode_t kPermissions = 07777;
  if (fchmod(descriptor, wanted.st_mode & kPermissions) != 0) {
    return errno == EPERM ? NewFile::kRefused : NewFile::kFailed;
  }
  if (fstat(descriptor, &made) != 0) return NewFile::kFailed;
  const bool same = made.st_uid == wanted.st_uid && made.st_gid == wanted.st_gid &&
                    (made.st_mode & kPermissions) == (wanted.st_mode & kPermissions);
  return same ? NewFile::kCreated : NewFile::kRefused;
}

// With the owner, group and permissions of the file that it is to replace, where there is one. A
// folder that takes no new files refuses it.
NewFile CreateNewFile(const NativePath& path, const Target& target, std::FILE*& file) {
  const int descriptor = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOCTTY,
                                target.exists ? 0600 : 0666);
  if (descriptor == -1) {
    if (errno == EEXIST) return NewFile::kNameTaken;
    return errno == EACCES || errno == EPERM ? NewFile::kRefused : NewFile::kFailed;
  }
  NewFile result = target.exists ? GiveOwnerAndMode(descriptor, target.status) : NewFile::kCreated;
  if (result == NewFile::kCreated) {
    const FileFaults* faults = FileFaults::Active();
    file = faults != nullptr && faults->failStream ? nullptr : fdopen(descriptor, "wb");
    if (file == nullptr) result = NewFile::kFailed;
  }
  if (file == nullptr) {
    ::close(descriptor);
    ::unlink(path.c_str());
  }
  return result;
}

// The descriptor was opened without waiting, which changes nothing for a file on the disk. Nothing
// is cut until the stream is done.
std::FILE* StreamOver(Target& target) {
  std::FILE* file = fdopen(target.writer.Get(), "wb");
  if (file != nullptr) target.writer.Release();
  return file;
}

bool FlushToDisk(std::FILE* file) { return std::fflush(file) == 0 && fsync(fileno(file)) == 0; }

bool CutAndFlush(std::FILE* file, uint64_t size) {
  return std::fflush(file) == 0 && ftruncate(fileno(file), static_cast<off_t>(size)) == 0 &&
         fsync(fileno(file)) == 0;
}

bool Seek(std::FILE* file, uint64_t offset) {
  return fseeko(file, static_cast<off_t>(offset), SEEK_SET) == 0;
}

// Asks the kernel to begin writing the range to the disk, without waiting for it. Where it cannot,
// the flush at the end does all the work, so that is no failure of the write; but the bytes that
// the C library held must reach the file first, and those that it could not write are lost.
bool StartWriteBack(std::FILE* file, uint64_t from, uint64_t to) {
#ifdef __linux__
  if (std::fflush(file) != 0) return false;
  sync_file_range(fileno(file), static_cast<off_t>(from), static_cast<off_t>(to - from),
                  SYNC_FILE_RANGE_WRITE);
#else
  (void)file, (void)from, (void)to;
#endif
  return true;
}

void RemoveFile(const NativePath& path) { ::unlink(path.c_str()); }

// Some file systems cannot flush a folder, and say so with EINVAL. A folder that may be written but
// not read cannot be opened to flush it; by then the new file stands in place, as it does without
// the flush on most file systems.
bool FlushFolder(const NativePath& folder) {
  const int descriptor =
      ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (descriptor == -1) return errno == EACCES;
  const bool flushed = fsync(descriptor) == 0 || errno == EINVAL;
  ::close(descriptor);
  return flushed;
}

// The rename is on the disk only once its folder is. The folder's name is found first: a failure
// after the rename would report a save that had taken place.
bool PutInPlace(const NativePath& file, const NativePath& target, bool /*targetExists*/) {
  const NativePath folder = std::filesystem::path(target).parent_path().native();
  return std::rename(file.c_str(), target.c_str()) == 0 && FlushFolder(folder);
}

// A link is followed, as writing in place would follow it: the file it names is replaced, and the
// link stays.
NativePath ReplaceableTarget(const NativePath& path) {
  std::error_code error;
  if (!std::filesystem::is_symlink(path, error)) return path;
  const std::filesystem::path resolved = std::filesystem::canonical(path, error);
  return error ? path : resolved.native();
}

#endif

void CloseUnchecked(std::FILE* file) { std::fclose(file); }

// The longest name of a file that the common file systems take: 255 bytes, or on Windows 255
// UTF-16 units, of which a name has no more than it has bytes of UTF-8.
constexpr size_t kLongestFileName = 255;

// The name of a file beside `target` that shows whose it is: the target's name, the library and
// the process, followed by bits that differ from one call to the next. A long name is cut, at a
// character, to leave room for the rest.
NativePath NameBeside(const NativePath& target, uint64_t bits) {
  const std::string tail =
      ".tvx-" + std::to_string(ProcessId()) + "-" + std::to_string(bits % 100'000'000) + ".tmp";
  const std::filesystem::path path(target);
  NativePath name = path.filename().native();
  size_t kept = std::min(name.size(), kLongestFileName - tail.size());
  // Back to the first unit of a character: a UTF-8 continuation byte, or a low surrogate.
  const auto continues = [](auto unit) {
    const auto value = static_cast<std::make_unsigned_t<decltype(unit)>>(unit);
    return sizeof value == 1 ? (value & 0xC0) == 0x80 : value >= 0xDC00 && value <= 0xDFFF;
  };
  while (kept > 0 && kept < name.size() && continues(name[kept])) --kept;
  name.resize(kept);
  name.append(tail.begin(), tail.end());
  return (path.parent_path() / name).native();
}

uint64_t FreshBits() {
  static std::atomic<uint64_t> counter = 0;
  uint64_t bits =
      counter.fetch_add(0x9E3779B97F4A7C15) ^
      static_cast<uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
  bits = (bits ^ (bits >> 31)) * 0xBF58476D1CE4E5B9;
  return bits ^ (bits >> 29);
}

// A name that no other process or part uses, since the creation fails for a name that is taken.
// Nothing is allocated once the file is there, so that no failure leaves it behind.
NewFile CreateFileBeside(const NativePath& target, const Target& existing,
                         std::filesystem::path& name, std::FILE*& file) {
  constexpr int kAttempts = 100;
  for (int attempt = 0; attempt < kAttempts; ++attempt) {
    std::filesystem::path candidate = NameBeside(target, FreshBits());
    const NewFile result = CreateNewFile(candidate.native(), existing, file);
    if (result == NewFile::kCreated) name = std::move(candidate);
    if (result != NewFile::kNameTaken) return result;
  }
  return NewFile::kFailed;
}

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

OutputFile::OutputFile(std::string_view path, Mode mode) : file_(nullptr, CloseUnchecked) {
  const std::optional<NativePath> native = ToNative(path);
  if (!native) {
    status_ = CreateStatus::kFailed;
    return;
  }
  const NativePath target = mode == Mode::kSave ? ReplaceableTarget(*native) : *native;
  std::optional<Target> existing =
      mode == Mode::kSave ? ExamineTarget(target) : std::optional<Target>();
  if (mode == Mode::kSave && !existing) {
    status_ = CreateStatus::kFailed;
    return;
  }
  if (!existing || !existing->onDisk) {
    file_.reset(Open(*native, Direction::kWrite));
    if (!IsOpen()) status_ = LastOpenFailure();
    return;
  }

  if (!existing->exists || MayBeReplaced(*existing)) {
    std::filesystem::path replaced = target;
    std::filesystem::path temporary;
    std::FILE* file = nullptr;
    const NewFile made = CreateFileBeside(target, *existing, temporary, file);
    file_.reset(file);
    if (made == NewFile::kCreated) {
      way_ = Way::kReplace;
      target_ = std::move(replaced);
      temporary_ = std::move(temporary);
      targetExists_ = existing->exists;
      return;
    }
    if (made != NewFile::kRefused || !existing->exists) {
      status_ = CreateStatus::kFailed;
      return;
    }
  }
  // Where a new file would not take the file's place unseen, the file itself is written over.
  file_.reset(StreamOver(*existing));
  if (!IsOpen()) {
    status_ = CreateStatus::kFailed;
    return;
  }
  way_ = Way::kWriteOver;
}

OutputFile::~OutputFile() {
  file_.reset();
  if (!temporary_.empty()) RemoveFile(temporary_.native());
}

void OutputFile::Write(ByteSpan bytes) {
  if (!IsOpen() || writeFailed_ || bytes.empty()) return;
  const FileFaults* faults = FileFaults::Active();
  const uint64_t room =
      faults != nullptr ? faults->room - std::min(faults->room, written_) : UINT64_MAX;
  const size_t size = static_cast<size_t>(std::min<uint64_t>(bytes.size(), room));
  const size_t done = size > 0 ? std::fwrite(bytes.data(), 1, size, file_.get()) : 0;
  written_ += done;
  writeFailed_ = done != bytes.size();

  // Pieces large enough that the disk does not see many small requests.
  constexpr uint64_t kWriteBackPiece = uint64_t{8} << 20;
  if (!writeFailed_ && CanOverwrite() && written_ - writtenBack_ >= kWriteBackPiece) {
    writeFailed_ = !StartWriteBack(file_.get(), writtenBack_, written_);
    writtenBack_ = written_;
  }
}

void OutputFile::Overwrite(uint64_t offset, ByteSpan bytes) {
  if (!IsOpen() || writeFailed_ || bytes.empty()) return;
  writeFailed_ = !CanOverwrite() || offset > written_ || bytes.size() > written_ - offset ||
                 !Seek(file_.get(), offset) ||
                 std::fwrite(bytes.data(), 1, bytes.size(), file_.get()) != bytes.size() ||
                 !Seek(file_.get(), written_);
}

bool OutputFile::Close() {
  if (!IsOpen()) return false;
  const FileFaults* faults = FileFaults::Active();
  const bool failFlush = faults != nullptr && faults->failFlush;
  if (way_ == Way::kAsOpened) return std::fclose(file_.release()) == 0 && !writeFailed_;
  if (way_ == Way::kWriteOver) {
    const bool flushed = !writeFailed_ && CutAndFlush(file_.get(), written_) && !failFlush;
    return std::fclose(file_.release()) == 0 && flushed;
  }

  const bool flushed = !writeFailed_ && FlushToDisk(file_.get()) && !failFlush;
  const bool closed = std::fclose(file_.release()) == 0;
  const bool replaced = flushed && closed && (faults == nullptr || !faults->failReplace) &&
                        PutInPlace(temporary_.native(), target_.native(), targetExists_);
  // Once renamed, the new file has no name of its own left to remove. Where the old file is gone
  // after all, the new one is what is left of the part, and it stays.
  std::error_code error;
  if (!replaced && (!targetExists_ || std::filesystem::exists(target_, error))) {
    RemoveFile(temporary_.native());
  }
  temporary_.clear();
  return replaced;
}

}  // namespace Tessra
