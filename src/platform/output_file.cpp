// How a file is written, and a part's file saved, on every system: which steps of file_system.h a
// save takes, and what it does where one fails.

#include <algorithm>
#include <array>
#include <atomic>
#include <chrono>
#include <string>
#include <type_traits>
#include <utility>

#include "platform/file.h"
#include "platform/file_system.h"

namespace Tessra {
namespace {

void CloseUnchecked(std::FILE* file) { std::fclose(file); }

// The longest name of a file that the common file systems take: 255 bytes, or on Windows 255
// UTF-16 units, of which a name has no more than it has bytes of UTF-8.
constexpr size_t kLongestFileName = 255;

// The name of a file in `folder` that shows whose it is: the target's name, the library and the
// process, followed by bits that differ from one call to the next. A long name is cut, at a
// character, to leave room for the rest.
os::NativePath NameIn(const std::filesystem::path& folder, const os::NativePath& target,
                      uint64_t bits) {
  const std::string tail =
      ".tvx-" + std::to_string(os::ProcessId()) + "-" + std::to_string(bits % 100'000'000) + ".tmp";
  os::NativePath name = std::filesystem::path(target).filename().native();
  size_t kept = std::min(name.size(), kLongestFileName - tail.size());
  // Back to the first unit of a character: a UTF-8 continuation byte, or a low surrogate.
  const auto continues = [](auto unit) {
    const auto value = static_cast<std::make_unsigned_t<decltype(unit)>>(unit);
    return sizeof value == 1 ? (value & 0xC0) == 0x80 : value >= 0xDC00 && value <= 0xDFFF;
  };
  while (kept > 0 && kept < name.size() && continues(name[kept])) --kept;
  name.resize(kept);
  name.append(tail.begin(), tail.end());
  return (folder / name).native();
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
os::Made MakeFileIn(const std::filesystem::path& folder, const os::NativePath& target,
                    bool private_, std::filesystem::path& name, std::FILE*& file) {
  constexpr int kAttempts = 100;
  for (int attempt = 0; attempt < kAttempts; ++attempt) {
    std::filesystem::path candidate = NameIn(folder, target, FreshBits());
    const os::Made result = os::MakeFile(candidate.native(), private_, file);
    if (result == os::Made::kMade) name = std::move(candidate);
    if (result != os::Made::kNameTaken) return result;
  }
  return os::Made::kFailed;
}

// The folder for a new file that cannot be made beside the target: the caller's, else the
// system's.
std::optional<std::filesystem::path> TemporaryFolder(std::string_view callers) {
  if (!callers.empty()) {
    if (std::optional<os::NativePath> native = os::ToNative(callers)) return *native;
  }
  std::optional<os::NativePath> system = os::SystemTemporaryFolder();
  if (!system) return std::nullopt;
  return *system;
}

// Copies the first `size` bytes of `from` to the front of `to`, through a small buffer, so that
// the copy holds none of the file in memory. Only `room` bytes fit on the disk.
bool CopyInto(std::FILE* from, std::FILE* to, uint64_t size, uint64_t room) {
  constexpr size_t kPiece = size_t{1} << 18;
  const std::unique_ptr<std::array<uint8_t, kPiece>> buffer(new std::array<uint8_t, kPiece>);
  if (std::fflush(from) != 0 || !os::Seek(from, 0)) return false;
  for (uint64_t copied = 0; copied < size;) {
    const auto piece = static_cast<size_t>(std::min<uint64_t>(kPiece, size - copied));
    if (std::fread(buffer->data(), 1, piece, from) != piece) return false;
    const auto fits = static_cast<size_t>(std::min<uint64_t>(piece, room - std::min(room, copied)));
    if (std::fwrite(buffer->data(), 1, fits, to) != piece) return false;
    copied += piece;
  }
  return true;
}

}  // namespace

// The way a save goes, from what the file is. A new file takes the file's place only where it can
// do so unseen: where the file has no other name, no other program holds it, and its access could
// all be learnt. Otherwise the new file is copied over the file at the end. Either way the part is
// built into a new file, so that a failure while it is built never touches the file.
OutputFile::Way OutputFile::ChooseWay(const os::Target& target) {
  switch (target.kind) {
    case os::Target::Kind::kDevice: return Way::kAsOpened;
    case os::Target::Kind::kMissing: return Way::kReplace;
    case os::Target::Kind::kFile: break;
  }
  const bool unseen = target.soleName && target.movable && target.access != nullptr;
  return unseen ? Way::kReplace : Way::kCopyOver;
}

OutputFile::OutputFile(std::string_view path, Mode mode, std::string_view temporaryFolder)
    : file_(nullptr, CloseUnchecked) {
  const std::optional<os::NativePath> native = os::ToNative(path);
  if (!native) {
    status_ = CreateStatus::kFailed;
    return;
  }
  if (mode == Mode::kTruncate) {
    file_.reset(os::OpenFromFront(*native, status_));
    return;
  }

  const os::NativePath target = os::FollowLinks(*native);
  const std::optional<os::Target> examined = os::Examine(target);
  if (!examined) {
    status_ = CreateStatus::kFailed;
    return;
  }
  way_ = ChooseWay(*examined);
  if (way_ == Way::kAsOpened) {
    file_.reset(os::OpenFromFront(*native, status_));
    return;
  }

  target_ = target;
  targetExists_ = examined->kind != os::Target::Kind::kMissing;
  access_ = examined->access;
  std::filesystem::path temporary;
  std::FILE* file = nullptr;
  os::Made made = MakeFileIn(target_.parent_path(), target, targetExists_, temporary, file);
  // A folder that takes no new file leaves the file to be written over, from a new file in the
  // folder for temporary files.
  if (made == os::Made::kRefused && targetExists_) {
    way_ = Way::kCopyOver;
    const std::optional<std::filesystem::path> folder = TemporaryFolder(temporaryFolder);
    made = folder ? MakeFileIn(*folder, target, true, temporary, file) : os::Made::kFailed;
    // Where no file can be made anywhere, the file itself is written over, once all is made.
    if (made != os::Made::kMade) {
      way_ = Way::kWriteOver;
      file_.reset(os::OpenForWritingOver(target));
      if (!IsOpen()) status_ = CreateStatus::kFailed;
      return;
    }
  }
  if (made != os::Made::kMade) {
    status_ = CreateStatus::kFailed;
    return;
  }
  file_.reset(file);
  temporary_ = std::move(temporary);
}

OutputFile::~OutputFile() {
  file_.reset();
  if (!temporary_.empty()) os::Remove(temporary_.native());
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

  // Pieces large enough that the disk does not see many small requests. A new file that is only
  // copied from need not reach the disk.
  constexpr uint64_t kWriteBackPiece = uint64_t{8} << 20;
  if (!writeFailed_ && way_ == Way::kReplace && written_ - writtenBack_ >= kWriteBackPiece) {
    writeFailed_ = !os::StartWriteBack(file_.get(), writtenBack_, written_);
    writtenBack_ = written_;
  }
}

void OutputFile::Overwrite(uint64_t offset, ByteSpan bytes) {
  if (!IsOpen() || writeFailed_ || bytes.empty()) return;
  writeFailed_ = !CanOverwrite() || offset > written_ || bytes.size() > written_ - offset ||
                 !os::Seek(file_.get(), offset) ||
                 std::fwrite(bytes.data(), 1, bytes.size(), file_.get()) != bytes.size() ||
                 !os::Seek(file_.get(), written_);
}

bool OutputFile::Close() {
  if (!IsOpen()) return false;
  const FileFaults* faults = FileFaults::Active();
  const bool failFlush = faults != nullptr && faults->failFlush;
  switch (way_) {
    case Way::kAsOpened: return std::fclose(file_.release()) == 0 && !writeFailed_;
    case Way::kWriteOver: {
      const bool cut = !writeFailed_ && os::Cut(file_.get(), written_);
      if (cut && access_ != nullptr) os::KeepAccess(file_.get(), *access_);
      const bool flushed = cut && os::FlushToDisk(file_.get()) && !failFlush;
      return std::fclose(file_.release()) == 0 && flushed;
    }
    case Way::kReplace: return Replace();
    case Way::kCopyOver: break;
  }
  return CopyOver();
}

// The new file is given the file's access once all of it is written, then flushed and put in the
// file's place. Where it cannot be given all, or the system refuses the replacing of a file that
// may be written, the new file is copied over the file.
bool OutputFile::Replace() {
  const FileFaults* faults = FileFaults::Active();
  if (writeFailed_ || std::fflush(file_.get()) != 0) return Discard();
  if (targetExists_ && (access_ == nullptr || !os::GiveAccess(file_.get(), *access_))) {
    return CopyOver();
  }
  const bool flushed = os::FlushToDisk(file_.get()) && (faults == nullptr || !faults->failFlush);
  const bool closed = std::fclose(file_.release()) == 0;
  if (!flushed || !closed) return Discard();
  if (faults != nullptr && faults->beforeReplace) faults->beforeReplace();
  const os::Replaced replaced =
      faults != nullptr && faults->failReplace
          ? os::Replaced::kFailed
          : os::Replace(temporary_.native(), target_.native(), targetExists_);
  switch (replaced) {
    case os::Replaced::kDone:
    case os::Replaced::kNotFlushed:
      // The new file has no name of its own left to remove.
      temporary_.clear();
      return replaced == os::Replaced::kDone;
    case os::Replaced::kRefused: return CopyOver();
    case os::Replaced::kFailed: break;
  }
  // Where the old file is gone after all, the new one is what is left of the part, and it stays.
  std::error_code error;
  if (targetExists_ && !std::filesystem::exists(target_, error) && !error) {
    temporary_.clear();
    return false;
  }
  return Discard();
}

// The finished new file is copied over the file, which is then cut to its length and flushed. The
// copy is the only step that can leave the file torn.
bool OutputFile::CopyOver() {
  const FileFaults* faults = FileFaults::Active();
  if (writeFailed_ || (IsOpen() && std::fflush(file_.get()) != 0)) return Discard();
  // A new file that was closed for the replacing is opened again.
  if (!IsOpen()) file_.reset(os::OpenToRead(temporary_.native()));
  if (!IsOpen()) return Discard();
  std::FILE* to = os::OpenForWritingOver(target_.native());
  if (to == nullptr) return Discard();
  const uint64_t room = faults != nullptr ? faults->room : UINT64_MAX;
  const bool cut = CopyInto(file_.get(), to, written_, room) && os::Cut(to, written_);
  if (cut && access_ != nullptr) os::KeepAccess(to, *access_);
  const bool flushed = cut && os::FlushToDisk(to) && (faults == nullptr || !faults->failFlush);
  const bool closed = std::fclose(to) == 0;
  Discard();
  return flushed && closed;
}

// Closes and removes the new file.
bool OutputFile::Discard() {
  file_.reset();
  if (!temporary_.empty()) os::Remove(temporary_.native());
  temporary_.clear();
  return false;
}

}  // namespace Tessra
