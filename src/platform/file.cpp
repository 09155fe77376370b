#include "platform/file.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "platform/file_system.h"
#include "platform/waits.h"

namespace Tessra {

bool Utf8Access(std::string_view path, Access access) {
  const std::optional<os::NativePath> native = os::ToNative(path);
  return native && os::Probe(*native, access == Access::kReadable).ok();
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
      converted, [](char c) { return c == '/' || c == '\\'; }, os::SystemSeparator());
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
  const std::optional<os::NativePath> native = os::ToNative(path);
  FileStamp stamp;
  if (!native || !os::StampAt(*native, stamp).ok()) return std::nullopt;
  return stamp;
}

std::string FullPath(std::string_view path) {
  const std::optional<os::NativePath> native = os::ToNative(path);
  std::error_code error;
  const std::filesystem::path full =
      native ? std::filesystem::absolute(*native, error) : std::filesystem::path();
  if (!native || error) return std::string(path);
  const std::u8string text = full.lexically_normal().u8string();
  return {text.begin(), text.end()};
}

std::string FileNameKey(std::string_view name) { return os::NameKey(name); }

bool SameFileName(std::string_view a, std::string_view b) {
  return a == b || os::NameKey(a) == os::NameKey(b);
}

// The name is asked first, so that a device is not opened where it plainly is one; but another
// program may put a pipe or a device in the file's place at any time, so what counts is what was
// opened, which nothing is read from before it is known to be a file.
InputFile::InputFile(std::string_view path, Saves saves) {
  const std::optional<os::NativePath> native = os::ToNative(path);
  if (!native || !os::IsRegularFile(*native)) return;
  const int64_t openedAt = os::Now();
  const auto open = [&] { return os::OpenToRead(*native, file_, stamp_); };
  if (!os::TakeWaitingForLeaseOrLock(os::Steps::InUse(), open).ok() ||
      (saves == Saves::kWaitFor && !WaitForSaves())) {
    file_.Close();
    stamp_ = {};
    return;
  }
  // Any later change gets times of at least one step less than the moment of the change, which
  // lies after the opening.
  settled_ = std::max(stamp_.modified, stamp_.changed) <
             openedAt - int64_t{kCoarsestTimes} * os::TimeUnitsPerSecond();
  open_ = true;
}

InputFile::~InputFile() = default;

// A save may have changed the file while its lock was waited for, so the stamp is taken again under
// the lock.
bool InputFile::WaitForSaves() {
  os::Steps& steps = os::Steps::InUse();
  const os::Status locked =
      os::TakeWaitingForLeaseOrLock(steps, [&] { return steps.LockToRead(file_); });
  if (locked.Is(os::Failure::kNotSupported)) return true;
  return locked.ok() && os::StampOfOpen(file_, stamp_).ok();
}

bool InputFile::ReadAt(uint64_t offset, std::span<uint8_t> into) {
  if (!open_) return false;
  for (size_t done = 0; !into.empty(); into = into.subspan(done), offset += done) {
    if (!os::ReadAt(file_, offset, into, done).ok() || done == 0) {
      readFailed_ = true;
      return false;
    }
  }
  return true;
}

CreateStatus CreateEmptyFile(std::string_view path) {
  const std::optional<os::NativePath> native = os::ToNative(path);
  if (!native) return CreateStatus::kFailed;
  return ToCreateStatus(
      os::TakeWaitingForLeaseOrLock(os::Steps::InUse(), [&] { return os::TryWriting(*native); }));
}

namespace os {

std::optional<NativePath> FromHere(const std::filesystem::path& path) {
  if (path.has_root_directory()) return path.native();
  std::error_code failed;
  std::filesystem::path here = std::filesystem::current_path(failed);
  if (failed) return std::nullopt;
  return (here / path).native();
}

}  // namespace os

CreateStatus CreateNewFile(std::string_view path, os::Made& made) {
  const std::optional<os::NativePath> native = os::ToNative(path);
  if (!native) return CreateStatus::kFailed;
  const os::NativePath followed = os::FollowLinks(*native);
  const std::optional<os::NativePath> lasting = os::FromHere(followed);
  if (!lasting) return CreateStatus::kFailed;
  made.path = *lasting;
  return ToCreateStatus(os::MakeNew(followed, made));
}

CreateStatus ToCreateStatus(const os::Status& status) {
  switch (status.failure()) {
    case os::Failure::kNone: return CreateStatus::kOk;
    case os::Failure::kDenied: return CreateStatus::kPermissionDenied;
    case os::Failure::kHeld: return CreateStatus::kSharingViolation;
    case os::Failure::kNameTaken: return CreateStatus::kExists;
    default: return CreateStatus::kFailed;
  }
}

}  // namespace Tessra
