#include "platform/file.h"

#ifdef _WIN32
#include <io.h>
#include <share.h>
#include <winerror.h>
#else
#include <unistd.h>
#endif

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <optional>

#include "util/utf8.h"

namespace Tessra {
namespace {

using NativePath = std::filesystem::path::string_type;

enum class Direction { kRead, kWrite };

#ifdef _WIN32

constexpr char kSystemSeparator = '\\';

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

#else

constexpr char kSystemSeparator = '/';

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

CreateStatus CreateEmptyFile(std::string_view path) {
  OutputFile file(path);
  if (!file.IsOpen()) return file.status();
  return file.Close() ? CreateStatus::kOk : CreateStatus::kFailed;
}

OutputFile::OutputFile(std::string_view path) : file_(nullptr, CloseUnchecked) {
  const std::optional<NativePath> native = ToNative(path);
  if (native) file_.reset(Open(*native, Direction::kWrite));
  if (!IsOpen()) status_ = native ? LastOpenFailure() : CreateStatus::kFailed;
}

void OutputFile::Write(ByteSpan bytes) {
  if (!IsOpen() || writeFailed_ || bytes.empty()) return;
  writeFailed_ = std::fwrite(bytes.data(), 1, bytes.size(), file_.get()) != bytes.size();
}

bool OutputFile::Close() { return IsOpen() && std::fclose(file_.release()) == 0 && !writeFailed_; }

}  // namespace Tessra
