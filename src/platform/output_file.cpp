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
#include "platform/waits.h"

namespace Tessra {
namespace {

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

bool Faulty(bool FileFaults::*fault) {
  const FileFaults* faults = FileFaults::Active();
  return faults != nullptr && faults->*fault;
}

// A name that no other process or part uses, since the creation fails for a name that is taken.
// The name is made before the file, so that no failure to allocate leaves the file behind.
os::Status MakeFileIn(const std::filesystem::path& folder, const os::NativePath& target,
                      bool private_, std::filesystem::path& name, os::Stream& file) {
  constexpr int kAttempts = 100;
  os::Status made;
  for (int attempt = 0; attempt < kAttempts; ++attempt) {
    std::filesystem::path candidate = NameIn(folder, target, FreshBits());
    made = os::MakeFile(candidate.native(), private_, file);
    if (made.ok() && Faulty(&FileFaults::failStream)) {
      // As where the C library cannot make the stream over the new file, which then goes again.
      file.reset();
      os::Remove(candidate.native());
      made = os::Status(os::Failure::kOther, 0);
    }
    if (made.ok()) name = std::move(candidate);
    if (!made.Is(os::Failure::kNameTaken)) return made;
  }
  return made;
}

// Where the file's own folder takes no new file: the caller's folder for temporary files, else,
// also where that takes none, the system's.
os::Status MakeFileElsewhere(std::string_view callers, const os::NativePath& target,
                             std::filesystem::path& name, os::Stream& file) {
  os::Status made(os::Failure::kNotFound, 0);
  if (!callers.empty()) {
    if (const std::optional<os::NativePath> native = os::ToNative(callers)) {
      made = MakeFileIn(*native, target, true, name, file);
      if (made.ok()) return made;
    }
  }
  if (const std::optional<os::NativePath> system = os::SystemTemporaryFolder()) {
    made = MakeFileIn(*system, target, true, name, file);
  }
  return made;
}

// Copies the first `size` bytes of `from` to the front of `to`, through a small buffer, so that
// the copy holds none of the file in memory. Only `room` bytes reach the file.
bool CopyInto(std::FILE* from, std::FILE* to, uint64_t size, uint64_t room) {
  constexpr size_t kPiece = size_t{1} << 18;
  const std::unique_ptr<std::array<uint8_t, kPiece>> buffer(new std::array<uint8_t, kPiece>);
  if (std::fflush(from) != 0 || !os::Seek(from, 0).ok()) return false;
  for (uint64_t copied = 0; copied < size;) {
    const auto piece = static_cast<size_t>(std::min<uint64_t>(kPiece, size - copied));
    if (std::fread(buffer->data(), 1, piece, from) != piece) return false;
    const auto fits = static_cast<size_t>(std::min<uint64_t>(piece, room - std::min(room, copied)));
    if (std::fwrite(buffer->data(), 1, fits, to) != piece) return false;
    copied += piece;
  }
  return true;
}

void RunHook(std::function<void()> FileFaults::*hook) {
  const FileFaults* faults = FileFaults::Active();
  if (faults != nullptr && faults->*hook) (faults->*hook)();
}

}  // namespace

// The way a save goes, from what the file is. A new file takes the file's place only where it can
// do so unseen: where the file has no other name, no other program holds it, and its access could
// all be learnt. Otherwise the new file is copied over the file at the end. Either way the part is
// built into a new file, so that a failure while it is built never touches the file.
OutputFile::Way OutputFile::ChooseWay(const os::Examined& examined, bool unseen) {
  if (examined.kind == os::Examined::Kind::kDevice) return Way::kAsOpened;
  return examined.soleName && unseen ? Way::kReplace : Way::kCopyOver;
}

OutputFile::OutputFile(std::string_view path, Mode mode, std::string_view temporaryFolder,
                       const os::Identity* created) {
  const std::optional<os::NativePath> native = os::ToNative(path);
  if (!native) {
    status_ = CreateStatus::kFailed;
    return;
  }
  if (mode == Mode::kTruncate) {
    status_ = ToCreateStatus(os::OpenFromFront(*native, file_));
    return;
  }

  // Asked as a writer asks, so that a file which may not be written is not, though a rename needs
  // only the folder's permission. Whether another program lets it be moved is asked before our own
  // handle, which does not, is open.
  target_ = os::FollowLinks(*native);
  const bool movable = os::MayBeMoved(target_.native()).ok();
  os::File examined;
  const os::Status opened =
      os::OpenWaitingForLease([&] { return os::OpenToWrite(target_.native(), examined); });
  os::Examined what;
  const bool describes = opened.ok() && os::Describe(examined.native(), what).ok();
  // Another program's file, put where the part's own was made, also one that may not be written:
  // the new file is to stay beside it.
  os::Identity named;
  const bool foreign =
      created != nullptr &&
      (describes ? what.identity != *created
                 : !opened.Is(os::Failure::kNotFound) &&
                       os::IdentityAt(target_.native(), named).ok() && named != *created);
  if (foreign) {
    examined.Close();
    way_ = Way::kReplace;
  } else if (opened.ok()) {
    if (!describes || what.readOnly) {
      status_ = CreateStatus::kFailed;
      return;
    }
    if (what.kind == os::Examined::Kind::kDevice) {
      examined.Close();
      target_.clear();
      status_ = ToCreateStatus(os::OpenFromFront(*native, file_));
      return;
    }
    examined_ = std::make_unique<os::Identity>(what.identity);
    if (!os::ProtectionOf(examined.native(), protection_).ok()) protection_ = nullptr;
    examined.Close();
    way_ = ChooseWay(what, movable && protection_ != nullptr);
  } else if (opened.Is(os::Failure::kNotFound)) {
    way_ = Way::kReplace;
  } else {
    status_ = CreateStatus::kFailed;
    return;
  }

  longest_ = os::LargestFileAllowed();
  std::filesystem::path temporary;
  os::Status made =
      MakeFileIn(target_.parent_path(), target_.native(), examined_ != nullptr, temporary, file_);
  // A folder that takes no new file leaves the file to be written over, from a new file made
  // elsewhere.
  const bool refused = made.Is(os::Failure::kDenied) || made.Is(os::Failure::kNotSupported);
  if (refused && examined_ != nullptr) {
    way_ = Way::kCopyOver;
    made = MakeFileElsewhere(temporaryFolder, target_.native(), temporary, file_);
    // Where no file can be made anywhere, the file itself is written over, once all is made.
    if (!made.ok()) {
      way_ = Way::kWriteOver;
      os::File over;
      if (!OpenTheExamined(over) || !os::StreamOver(over, file_).ok()) {
        file_.reset();
        status_ = CreateStatus::kFailed;
        return;
      }
      RunHook(&FileFaults::afterExamining);
      return;
    }
  }
  os::Examined madeAs;
  if (!made.ok() || !os::Describe(os::NativeOf(file_.get()), madeAs).ok()) {
    file_.reset();
    if (made.ok()) os::Remove(temporary.native());
    status_ = CreateStatus::kFailed;
    return;
  }
  temporary_ = std::move(temporary);
  made_ = madeAs.identity;
  RunHook(&FileFaults::afterExamining);
}

OutputFile::~OutputFile() {
  file_.reset();
  if (!temporary_.empty()) os::RetryWhileHeld([&] { return os::Remove(temporary_.native()); });
}

// Opens the file that was examined, by its name, as a writer, and confirms that the name still
// leads to it. A program that holds the file for a moment without letting it be written, as a
// reader may on Windows, is waited for as the replacing waits.
bool OutputFile::OpenTheExamined(os::File& file) const {
  os::Examined now;
  return examined_ != nullptr &&
         os::RetryWhileHeld([&] {
           return os::OpenWaitingForLease([&] { return os::OpenToWrite(target_.native(), file); });
         }).ok() &&
         os::Describe(file.native(), now).ok() && now.kind == os::Examined::Kind::kFile &&
         now.identity == *examined_;
}

// Whether the name leads to the file examined, or to nothing where there was none; with
// `orNothing`, also to nothing: a file removed meanwhile leaves the name to the new file.
bool OutputFile::StillNamesTheExamined(bool orNothing) const {
  os::Identity now;
  const os::Status found = os::IdentityAt(target_.native(), now);
  if (found.Is(os::Failure::kNotFound)) return orNothing || examined_ == nullptr;
  return found.ok() && examined_ != nullptr && now == *examined_;
}

// Room on the disk for the file to grow to `size`, taken before its first byte is written over,
// within the process's limit. A file system that cannot reserve room goes on without.
bool OutputFile::TakeRoomFor(std::FILE* file, uint64_t size) const {
  if (size > os::LargestFileAllowed() || Faulty(&FileFaults::failReserve)) return false;
  const os::Status reserved = os::Reserve(file, size);
  return reserved.ok() || reserved.Is(os::Failure::kNotSupported);
}

void OutputFile::Expect(uint64_t size) {
  if (way_ != Way::kWriteOver || begun_ || !IsOpen() || writeFailed_) return;
  begun_ = true;
  // The access to give back is the file's just before the writes clear some of it.
  if (!os::ProtectionOf(os::NativeOf(file_.get()), protection_).ok()) protection_ = nullptr;
  writeFailed_ = !TakeRoomFor(file_.get(), size);
}

void OutputFile::Write(ByteSpan bytes) {
  if (!IsOpen() || writeFailed_ || bytes.empty()) return;
  if (way_ == Way::kWriteOver && !begun_) Expect(0);
  // A write past the process's limit would send it a signal that ends it.
  if (way_ != Way::kAsOpened && bytes.size() > longest_ - std::min(longest_, written_)) {
    writeFailed_ = true;
  }
  if (writeFailed_) return;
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
    // What the C library holds reaches the file first, and a failure there loses bytes. Where the
    // system cannot start them on their way, the flush at the end does all the work.
    writeFailed_ = std::fflush(file_.get()) != 0;
    if (!writeFailed_) os::StartWriteBack(file_.get(), writtenBack_, written_);
    writtenBack_ = written_;
  }
}

void OutputFile::Overwrite(uint64_t offset, ByteSpan bytes) {
  if (!IsOpen() || writeFailed_ || bytes.empty()) return;
  writeFailed_ = !CanOverwrite() || offset > written_ || bytes.size() > written_ - offset ||
                 !os::Seek(file_.get(), offset).ok() ||
                 std::fwrite(bytes.data(), 1, bytes.size(), file_.get()) != bytes.size() ||
                 !os::Seek(file_.get(), written_).ok();
}

bool OutputFile::Close() {
  if (!IsOpen()) return false;
  switch (way_) {
    case Way::kAsOpened: return os::CloseStream(file_) && !writeFailed_;
    case Way::kWriteOver: return FinishWritingOver();
    case Way::kReplace: return PutInPlace();
    case Way::kCopyOver: break;
  }
  return CopyOver();
}

// The file written over from memory is cut to its new length, given back what the writes cleared,
// and flushed.
bool OutputFile::FinishWritingOver() {
  if (!begun_) Expect(0);
  const bool cut = !writeFailed_ && os::Cut(file_.get(), written_).ok();
  // Another's file keeps the bits that the writes cleared, which only its owner can give back.
  if (cut && protection_ != nullptr) os::GiveBackClearedBits(file_.get(), *protection_);
  const bool flushed = cut && os::FlushToDisk(file_.get()).ok() && !Faulty(&FileFaults::failFlush);
  return os::CloseStream(file_) && flushed;
}

// The new file is given the file's access as it is now, once all of it is written, then flushed
// and put in the file's place. Where it cannot be given all, or the system refuses the replacing
// of a file that may be written, the new file is copied over the file. Where the name no longer
// leads to the file examined, the new file is kept and nothing is replaced.
bool OutputFile::PutInPlace() {
  if (writeFailed_ || std::fflush(file_.get()) != 0) return Discard();
  if (examined_ != nullptr) {
    os::File now;
    if (OpenTheExamined(now)) {
      if (!os::ProtectionOf(now.native(), protection_).ok()) protection_ = nullptr;
    } else {
      os::Identity named;
      const os::Status found = os::IdentityAt(target_.native(), named);
      // The file, which may no longer be written.
      if (found.ok() && named == *examined_) return Discard();
      // Another file or a link, or what cannot be told. A file removed meanwhile leaves the name
      // to the new file, which is given the access that the file had when the save began.
      if (!found.Is(os::Failure::kNotFound)) return KeepTheNewFile();
    }
    now.Close();
    if (protection_ == nullptr || !os::GiveProtection(file_.get(), *protection_).ok()) {
      return CopyOver();
    }
  }
  const bool flushed = os::FlushToDisk(file_.get()).ok() && !Faulty(&FileFaults::failFlush);
  // Kept open, where the system lets it, to flush its file system if its folder cannot be.
  os::File forFlush;
  os::Duplicate(file_.get(), forFlush);
  const bool closed = os::CloseStream(file_);
  if (!flushed || !closed) return Discard();

  RunHook(&FileFaults::beforeReplace);
  // Nor is a file that another program made where there was none meanwhile.
  if (!StillNamesTheExamined(true)) return KeepTheNewFile();
  // Found first, so that nothing can fail between the rename and its flush.
  const os::NativePath folder = target_.parent_path().native();
  const os::Status replaced = Faulty(&FileFaults::failReplace)
                                  ? os::Status(os::Failure::kOther, 0)
                                  : os::RetryWhileHeld([&] { return TakeThePlace(); });
  if (replaced.ok()) {
    // The new file has no name of its own left to remove.
    temporary_.clear();
    return FlushTheRename(folder, forFlush);
  }
  forFlush.Close();
  // A system that refuses to replace a file that may be written, or another program that holds
  // it for longer than is waited, leaves the file to be written over.
  const bool stillThere = examined_ != nullptr && os::Probe(target_.native(), false).ok();
  const bool refused = replaced.Is(os::Failure::kHeld) || replaced.Is(os::Failure::kDenied) ||
                       replaced.Is(os::Failure::kNotSupported);
  if (stillThere && refused) return CopyOver();
  // Where the old file is gone after all, the new one is what is left of the part, and it stays;
  // so it does beside a file that another program made where there was none.
  if (examined_ != nullptr && !stillThere) return KeepTheNewFile();
  if (replaced.Is(os::Failure::kNameTaken)) return KeepTheNewFile();
  return Discard();
}

// One attempt to put the new file in the target's place, or to give it the name where there was
// no file.
os::Status OutputFile::TakeThePlace() const {
  if (examined_ == nullptr) return os::Move(temporary_.native(), target_.native());
  // Asked first, since a replace that fails may leave a file of its own behind.
  const os::Status movable = os::MayBeMoved(target_.native());
  if (movable.Is(os::Failure::kHeld)) return movable;
  const os::Status replaced = os::Replace(temporary_.native(), target_.native());
  // The system moved the file aside and could not put the new one in its place.
  if (replaced.Is(os::Failure::kNotFound)) return os::Move(temporary_.native(), target_.native());
  return replaced;
}

// The rename is on the disk only once its folder is. A folder that may be written but not read
// cannot be opened to flush it; then the whole file system is flushed, where the system can.
bool OutputFile::FlushTheRename(const os::NativePath& folder, const os::File& newFile) {
  if (Faulty(&FileFaults::failFolderFlush)) return false;
  const os::Status flushed = os::FlushFolder(folder);
  if (flushed.ok() || flushed.Is(os::Failure::kNotSupported)) return true;
  return flushed.Is(os::Failure::kDenied) && newFile.IsOpen() &&
         !Faulty(&FileFaults::failFileSystemFlush) && os::FlushFileSystemOf(newFile).ok();
}

// The finished new file is copied over the file examined, once room for it is taken, and the file
// is then cut to its length, given back what the writes cleared and flushed. Only the copy can
// leave the file torn, and the new file is then kept.
bool OutputFile::CopyOver() {
  if (writeFailed_ || (IsOpen() && std::fflush(file_.get()) != 0)) return Discard();
  // A new file that was closed for the replacing is opened again, where its name still leads to
  // it: another file in its place is neither copied nor removed.
  if (!IsOpen()) {
    os::Examined reopened;
    if (!os::OpenStreamToRead(temporary_.native(), file_).ok()) return Discard();
    if (!os::Describe(os::NativeOf(file_.get()), reopened).ok() || reopened.identity != made_) {
      file_.reset();
      temporary_.clear();
      return false;
    }
  }
  os::File over;
  // The file, which may no longer be written, keeps the old part; a name that leads elsewhere, or
  // nowhere, leaves the new part only in the new file.
  if (!OpenTheExamined(over)) return StillNamesTheExamined(false) ? Discard() : KeepTheNewFile();
  std::shared_ptr<const os::Protection> protection;
  if (!os::ProtectionOf(over.native(), protection).ok()) protection = nullptr;
  os::Stream to;
  if (!os::StreamOver(over, to).ok() || !TakeRoomFor(to.get(), written_)) return Discard();
  const FileFaults* faults = FileFaults::Active();
  const uint64_t room = faults != nullptr ? std::min(faults->room, faults->copyRoom) : UINT64_MAX;
  const bool cut =
      CopyInto(file_.get(), to.get(), written_, room) && os::Cut(to.get(), written_).ok();
  if (cut && protection != nullptr) os::GiveBackClearedBits(to.get(), *protection);
  const bool flushed = cut && os::FlushToDisk(to.get()).ok() && !Faulty(&FileFaults::failFlush);
  const bool closed = os::CloseStream(to);
  if (!flushed || !closed) return KeepTheNewFile();
  Discard();
  return true;
}

// Closes and removes the new file.
bool OutputFile::Discard() {
  file_.reset();
  if (!temporary_.empty()) os::RetryWhileHeld([&] { return os::Remove(temporary_.native()); });
  temporary_.clear();
  return false;
}

// Fails the save, keeping the finished new file, which may be all that is left of the part.
bool OutputFile::KeepTheNewFile() {
  file_.reset();
  temporary_.clear();
  return false;
}

}  // namespace Tessra
