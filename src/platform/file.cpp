#include "platform/file.h"

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#include <process.h>
#include <share.h>
#include <sys/stat.h>
#include <windows.h>
#else
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <optional>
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

std::optional<FileStamp> StampOfHandle(HANDLE handle) {
  BY_HANDLE_FILE_INFORMATION information;
  if (GetFileInformationByHandle(handle, &information) == 0) return std::nullopt;
  const auto join = [](DWORD high, DWORD low) { return uint64_t{high} << 32 | low; };
  const FILETIME& modified = information.ftLastWriteTime;
  return FileStamp{
      .size = join(information.nFileSizeHigh, information.nFileSizeLow),
      .modified = static_cast<int64_t>(join(modified.dwHighDateTime, modified.dwLowDateTime)),
      .volume = information.dwVolumeSerialNumber,
      .file = join(information.nFileIndexHigh, information.nFileIndexLow)};
}

// Asks for no access to the bytes, so that a file that another program holds locked has a stamp.
std::optional<FileStamp> StampOfNative(const NativePath& path) {
  const HANDLE handle =
      CreateFileW(path.c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                  OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
  if (handle == INVALID_HANDLE_VALUE) return std::nullopt;
  const std::optional<FileStamp> stamp = StampOfHandle(handle);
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

FileStamp StampOfStatus(const struct stat& status) {
  return {.size = static_cast<uint64_t>(status.st_size),
          .modified = int64_t{status.st_mtim.tv_sec} * 1'000'000'000 + status.st_mtim.tv_nsec,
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

void CloseUnchecked(std::FILE* file) { std::fclose(file); }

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
  const std::optional<NativePath> native = ToNative(path);
  // Asked before opening, which for a pipe would wait for a writer.
  std::error_code error;
  if (!native || !std::filesystem::is_regular_file(*native, error)) {
    return {ReadStatus::kCannotOpen};
  }
  const uintmax_t size = std::filesystem::file_size(*native, error);
  const std::unique_ptr<std::FILE, void (*)(std::FILE*)> file(Open(*native, Direction::kRead),
                                                              CloseUnchecked);
  if (error || file == nullptr) return {ReadStatus::kCannotOpen};
  if (size > kMaxStreamSize) return {ReadStatus::kTooLarge};

  std::vector<uint8_t> bytes(static_cast<size_t>(size));
  if (size > 0 && std::fread(bytes.data(), 1, bytes.size(), file.get()) != size) {
    return {ReadStatus::kShortRead};
  }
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
  const std::u8string text = full.u8string();
  return {text.begin(), text.end()};
}

std::string FileNameKey(std::string_view name) { return NameKey(name); }

bool SameFileName(std::string_view a, std::string_view b) {
  return a == b || (kNamesIgnoreCase && NameKey(a) == NameKey(b));
}

// Asked before opening, which for a pipe would wait for a writer.
InputFile::InputFile(std::string_view path) {
  const std::optional<NativePath> native = ToNative(path);
  std::error_code error;
  if (!native || !std::filesystem::is_regular_file(*native, error)) return;
#ifdef _WIN32
  file_ = Open(*native, Direction::kRead);
  if (file_ == nullptr) return;
  const std::optional<FileStamp> stamp =
      StampOfHandle(reinterpret_cast<HANDLE>(_get_osfhandle(_fileno(file_))));
  if (!stamp) return;
  stamp_ = *stamp;
#else
  descriptor_ = ::open(native->c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY);
  struct stat status = {};
  if (descriptor_ == -1 || fstat(descriptor_, &status) != 0 || !S_ISREG(status.st_mode)) return;
  stamp_ = StampOfStatus(status);
#endif
  open_ = true;
}

InputFile::~InputFile() {
#ifdef _WIN32
  if (file_ != nullptr) std::fclose(file_);
#else
  if (descriptor_ != -1) ::close(descriptor_);
#endif
}

bool InputFile::ReadAt(uint64_t offset, std::span<uint8_t> into) {
  if (!open_ || into.empty()) return open_;
#ifdef _WIN32
  const bool read = _fseeki64(file_, static_cast<int64_t>(offset), SEEK_SET) == 0 &&
                    std::fread(into.data(), 1, into.size(), file_) == into.size();
#else
  bool read = true;
  while (!into.empty()) {
    const ssize_t done = ::pread(descriptor_, into.data(), into.size(), static_cast<off_t>(offset));
    if (done < 0 && errno == EINTR) continue;
    if (done <= 0) {
      read = false;
      break;
    }
    into = into.subspan(static_cast<size_t>(done));
    offset += static_cast<uint64_t>(done);
  }
#endif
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
