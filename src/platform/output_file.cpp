// How a file is written, and a part's file saved, on every system, from the steps of
// file_system.h. OutputFile::Mode::kSave (file.h) says how a save is built, of a beginning that
// chooses the way, phases that each find what the next may do, and one ending; what a caller then
// finds, case by case, is in "Creating and saving a part" of docs/guide.md.

#include <algorithm>
#include <array>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <memory>
#include <new>
#include <span>
#include <string>
#include <type_traits>
#include <utility>

#include "platform/file.h"
#include "platform/file_system.h"
#include "platform/waits.h"
#include "xxhash.h"

namespace Tessra {
namespace {

// The longest name of a file that the common file systems take: 255 bytes, or on Windows 255
// UTF-16 units, of which a name has no more than it has bytes of UTF-8.
constexpr size_t kLongestFileName = 255;

// Back to the first unit of a character, from a UTF-8 continuation byte or a low surrogate, so
// that a name cut at `kept` units ends with whole characters.
size_t CutAtACharacter(const os::NativePath& name, size_t kept) {
  const auto continues = [](auto unit) {
    const auto value = static_cast<std::make_unsigned_t<decltype(unit)>>(unit);
    return sizeof value == 1 ? (value & 0xC0) == 0x80 : value >= 0xDC00 && value <= 0xDFFF;
  };
  while (kept > 0 && kept < name.size() && continues(name[kept])) --kept;
  return kept;
}

// `name` cut at a character where `tail` would make it too long, and `tail` after it.
os::NativePath WithTail(os::NativePath name, const os::NativePath& tail) {
  name.resize(CutAtACharacter(name, std::min(name.size(), kLongestFileName - tail.size())));
  return name + tail;
}

// `what`, the process and a number.
os::NativePath Mark(std::string_view what, uint64_t bits) {
  const std::string mark = std::string(what) + std::to_string(os::ProcessId()) + "-" +
                           std::to_string(bits % 100'000'000);
  return {mark.begin(), mark.end()};
}

// The name of a new file in `folder` while the part is written into it, which shows whose it is:
// the target's name, the library and the process, followed by bits that differ from one call to
// the next, and ".tmp". A long name is cut, at a character, to leave room for the rest.
os::NativePath NameIn(const std::filesystem::path& folder, const os::NativePath& target,
                      uint64_t bits) {
  const os::NativePath tail = Mark(".tvx-", bits) + std::filesystem::path(".tmp").native();
  return (folder / WithTail(std::filesystem::path(target).filename().native(), tail)).native();
}

// The name that a failed save keeps its finished new part under, which nothing that a save cut
// short leaves has: the stem of the target's name, ".kept-", the process and a number, then the
// target's extension (t.prt: t.kept-4242-17.prt), cut as NameIn cuts.
os::NativePath KeptNameIn(const std::filesystem::path& folder, const os::NativePath& target,
                          uint64_t bits) {
  const std::filesystem::path name = std::filesystem::path(target).filename();
  const os::NativePath extension = name.extension().native();
  const os::NativePath mark = Mark(".kept-", bits);
  if (mark.size() + extension.size() > kLongestFileName) {
    return (folder / WithTail(name.native(), mark)).native();
  }
  return (folder / WithTail(name.stem().native(), mark + extension)).native();
}

// What the name leads to, against the file that the part's creation made.
enum class AtTheName {
  kTheMade,  // the file made, or nothing where it was made: the save makes it again
  // Another file, also one given the identity of the file made once it was gone, which its birth
  // tells apart.
  kAnothers,
  kNothingElsewhere,  // nothing, along links, at another path than the file made
};

// What it leads to is not opened to write.
AtTheName LookForTheMade(os::Steps& steps, const std::filesystem::path& target,
                         const os::Made& made) {
  os::Identity named;
  const os::Status found = steps.IdentityAt(target, named);
  if (found.Is(os::Failure::kNotFound)) {
    return steps.FromHere(target) == made.path ? AtTheName::kTheMade : AtTheName::kNothingElsewhere;
  }
  if (!found.ok()) return AtTheName::kTheMade;
  if (named != made.identity) return AtTheName::kAnothers;
  os::Birth birth;
  const bool reborn = made.birth.kind != os::Birth::Kind::kUnknown &&
                      (!steps.BirthAt(target, birth).ok() || birth != made.birth);
  return reborn ? AtTheName::kAnothers : AtTheName::kTheMade;
}

// Gives `file` the name `target`, which nothing had when it was last looked at, never replacing
// what another program has put there since: by a rename that refuses a taken name, else by a second
// name, a link, after which the file's own goes. Where the file system offers neither, the name is
// looked at once more and the file renamed, and only a file put there between the two is replaced:
// on a system whose replace also gives a free name, as POSIX systems' do. On Windows, whose rename
// refuses a taken name itself, a rename that cannot refuse one cannot be made either.
os::Status MoveToAFreeName(os::Steps& steps, const os::NativePath& file,
                           const os::NativePath& target) {
  const os::Status renamed = steps.RenameIfFree(file, target);
  if (!renamed.Is(os::Failure::kNotSupported)) return renamed;
  const os::Status linked = steps.Link(file, target);
  if (linked.ok()) {
    // A first name that stays is only a name too many, and goes where it still leads to the part:
    // another program that may write the folder can have put its own file there.
    os::Identity first;
    os::Identity given;
    if (steps.IdentityAt(file, first).ok() && steps.IdentityAt(target, given).ok() &&
        first == given) {
      steps.Remove(file, first);
    }
    return linked;
  }
  if (!linked.Is(os::Failure::kNotSupported) || !os::ReplaceTakesAFreeName()) return linked;
  os::Identity there;
  const os::Status looked = steps.IdentityAt(target, there);
  if (looked.ok()) return {os::Failure::kNameTaken, 0};
  if (!looked.Is(os::Failure::kNotFound)) return looked;
  return steps.Replace(file, target);
}

// The C library's making of a stream, which allocates, fails the save for want of memory as every
// allocation that fails does; the steps that allocate nothing of ours take a refusal as any other.
os::Status UnlessOutOfMemory(const os::Status& status) {
  if (status.Is(os::Failure::kNoMemory)) throw std::bad_alloc();
  return status;
}

// Where a folder takes no new file: no permission, no room or quota left, a read-only file system.
bool RefusedByTheFolder(const os::Status& made) {
  return made.Is(os::Failure::kDenied) || made.Is(os::Failure::kNoRoom) ||
         made.Is(os::Failure::kNotSupported);
}

uint64_t FreshBits() {
  static std::atomic<uint64_t> counter = 0;
  uint64_t bits =
      counter.fetch_add(0x9E3779B97F4A7C15) ^
      static_cast<uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
  bits = (bits ^ (bits >> 31)) * 0xBF58476D1CE4E5B9;
  return bits ^ (bits >> 29);
}

// `reached` counts the bytes that went. A write that a signal cut short goes on where it stopped;
// only a signal that comes again and again, with nothing written between, ends it.
bool WriteAll(os::Steps& steps, std::FILE* to, ByteSpan bytes, uint64_t& reached) {
  constexpr int kAttempts = 100;
  for (int attempt = 0; !bytes.empty();) {
    size_t done = 0;
    const os::Status written = steps.WriteTo(to, bytes, done);
    done = std::min(done, bytes.size());
    reached += done;
    bytes = bytes.subspan(done);
    if (bytes.empty()) break;
    attempt = done > 0 ? 0 : attempt + 1;
    if (!written.Is(os::Failure::kInterrupted) || attempt == kAttempts) return false;
    std::clearerr(to);
  }
  return true;
}

// Saves that write over one file follow each other, so that the file ends as one whole part: the
// lock is held until the file written over is closed, and another save's is waited for as a lease
// is. A file system that keeps no such lock goes on without.
bool WriteOverAlone(os::Steps& steps, std::FILE* file) {
  const os::Status locked = os::TakeWaitingForLeaseOrLock(steps, [&] { return steps.Lock(file); });
  return locked.ok() || locked.Is(os::Failure::kNotSupported);
}

// What a copy takes from the new file at a time.
using Piece = std::array<uint8_t, size_t{1} << 18>;

// Room taken that is not to be written is given back as after a refused request (Unreserve), with
// the time of writing, and so are the setuid and setgid bits that the request cleared, where the
// rest of the mode is as in `before`; so are the time and the bits where no room was taken, which a
// write that wrote nothing may have changed. A file that no room was asked for is left.
void GiveBackRoom(os::Steps& steps, std::FILE* file, Room& room, const os::Protection* before) {
  if (!room.taken && room.modified == 0) return;
  const Room asked = std::exchange(room, {});
  const os::Status given = steps.Unreserve(file, asked.taken, asked.modified);
  if ((given.ok() || given.Is(os::Failure::kNotSupported)) && before != nullptr) {
    steps.GiveBackClearedBits(file, *before);
  }
}

// The file written over, once all has gone to it (`whole`), is cut to its new length, `size`, given
// back what the writes cleared and flushed. Where not a byte reached it, it is as it was but for
// the room taken, which is given back. Another's file keeps the bits that the writes cleared, which
// only its owner can give back.
bool Settled(os::Steps& steps, std::FILE* file, uint64_t size, bool whole, uint64_t reached,
             Room& room, const os::Protection* before) {
  if (!whole && reached == 0) GiveBackRoom(steps, file, room, before);
  const bool cut = whole && steps.Cut(file, size).ok();
  if (cut && before != nullptr) steps.GiveBackClearedBits(file, *before);
  return cut && steps.FlushToDisk(file).ok();
}

// Whether the file, flushed, reads back through `reader` as the `size` bytes written, of which
// `digest` is CopyInto's, and nothing after them: another program that cut it, grew it or wrote
// into it meanwhile tore it.
bool HoldsWhatWasWritten(os::Steps& steps, uint64_t size, const os::File& reader, Piece& buffer,
                         uint64_t digest) {
  uint64_t read = 0;
  for (uint64_t offset = 0; offset < size;) {
    const auto piece = static_cast<size_t>(std::min<uint64_t>(buffer.size(), size - offset));
    for (size_t filled = 0, done = 0; filled < piece; filled += done) {
      const std::span<uint8_t> rest(buffer.data() + filled, piece - filled);
      if (!steps.ReadAt(reader, offset + filled, rest, done).ok() || done == 0) return false;
    }
    read = XXH3_64bits_withSeed(buffer.data(), piece, read);
    offset += piece;
  }
  size_t past = 0;
  return read == digest && steps.ReadAt(reader, size, std::span(buffer.data(), 1), past).ok() &&
         past == 0;
}

// Copies the `size` bytes of `from` to the front of `to`, a piece at a time through `buffer`;
// `reached` counts the bytes that went, and `digest` is that of all that was copied, each piece's
// seeded with the one before. Both streams are unbuffered, so that no flush is left, which a signal
// could cut short.
bool CopyInto(os::Steps& steps, std::FILE* from, uint64_t size, std::FILE* to, Piece& buffer,
              uint64_t& reached, uint64_t& digest) {
  if (!steps.Seek(from, 0).ok()) return false;
  for (uint64_t copied = 0; copied < size;) {
    const auto piece = static_cast<size_t>(std::min<uint64_t>(buffer.size(), size - copied));
    size_t done = 0;
    steps.ReadFrom(from, std::span(buffer.data(), piece), done);
    if (done != piece || !WriteAll(steps, to, std::span(buffer.data(), piece), reached)) {
      return false;
    }
    digest = XXH3_64bits_withSeed(buffer.data(), piece, digest);
    copied += piece;
  }
  return true;
}

// Opened as a writer opens it, so that a file which may not be written is not, and `toRead` to be
// read as well, waiting for another program that holds it under a lease, and for one that holds it
// for a moment without letting it be written, as a reader may on Windows.
os::Status OpenWaiting(os::Steps& steps, const os::NativePath& path, os::File& file,
                       bool toRead = false) {
  const auto open = [&] { return steps.OpenToWrite(path, file, toRead); };
  return os::RetryWhileHeld([&] { return os::TakeWaitingForLeaseOrLock(steps, open); });
}

// The rename is on the disk only once its folder is. A folder that may be written but not read
// cannot be opened to flush it; then the whole file system is flushed through the new file, which
// stays open through the rename where the system can rename it so (null where it was closed). A
// rename that its system puts on the disk itself, as Windows' writes through, and one on a file
// system that cannot flush a folder at all are left to it.
bool FlushTheRename(os::Steps& steps, const os::NativePath& folder, std::FILE* newFile) {
  const os::Status flushed = steps.FlushFolder(folder);
  if (flushed.ok() || flushed.Is(os::Failure::kNotSupported)) return true;
  return flushed.Is(os::Failure::kDenied) && newFile != nullptr &&
         steps.FlushFileSystemOf(newFile).ok();
}

}  // namespace

// The file that a save examined when it began. A file to save over is held, without any access,
// until the save ends, or just before it is replaced where the hold would keep it from that, so
// that its identity is given to no other file meanwhile: what the name leads to is compared to it.
struct ExaminedFile {
  os::File file;  // the writer's, until it is held
  os::Examined what;
};

// The new file of a save, under a name of its own. It is open from its making to the save's end,
// but where the system renames no open file it is closed just before the rename
// (OutputFile::Rename), and opened again by its name only to be copied from (Reopen). How the save
// ends decides whether it stays (OutputFile::End); one that goes before that, as where its making
// or the part's failed, is removed where its name still leads to it.
class NewFile {
 public:
  explicit NewFile(os::Steps& steps) : steps_(steps) {}
  NewFile(const NewFile&) = delete;
  NewFile& operator=(const NewFile&) = delete;
  ~NewFile() { Remove(); }

  // What a name leads to, against this file: the file (kIt); nothing, another file or a link
  // (kNotIt); or what cannot be told, where the system could not look (kUntold), which is never
  // taken for another program's act.
  enum class Named { kIt, kNotIt, kUntold };
  Named At(const os::NativePath& path) const {
    os::Identity named;
    const os::Status found = identity_ ? steps_.IdentityAt(path, named) : os::Status();
    if (!found.ok()) return found.Is(os::Failure::kNotFound) ? Named::kNotIt : Named::kUntold;
    return identity_ && named == *identity_ ? Named::kIt : Named::kNotIt;
  }
  // Of its own name. Where its identity could not be learnt, just after the name was made, the name
  // is taken to lead to it.
  Named OwnName() const {
    if (path_.empty()) return Named::kNotIt;
    return identity_ ? At(path_.native()) : Named::kIt;
  }

  // Under a name that no other process or part uses, since the making fails for a name that is
  // taken: a new file's (NameIn), or `asKept`, a kept part's (KeptNameIn). The name is made before
  // the file, so that no failure to allocate leaves the file behind.
  os::Status MakeIn(const std::filesystem::path& folder, const os::NativePath& target,
                    bool private_, bool asKept = false) {
    constexpr int kAttempts = 100;
    os::Status made;
    for (int attempt = 0; attempt < kAttempts; ++attempt) {
      std::filesystem::path candidate =
          asKept ? KeptNameIn(folder, target, FreshBits()) : NameIn(folder, target, FreshBits());
      os::File file;
      made = steps_.MakeFile(candidate.native(), private_, file);
      if (made.Is(os::Failure::kNameTaken)) continue;
      if (!made.ok()) return made;
      path_ = std::move(candidate);
      os::Examined as;
      made = steps_.Describe(file.native(), as);
      if (made.ok()) identity_ = as.identity;
      if (made.ok()) made = steps_.StreamOver(file, stream_, true);
      if (!made.ok()) Remove(&file);
      return UnlessOutOfMemory(made);
    }
    return made;
  }

  // In `folder`, else, where that refuses it (no permission, no room, a read-only file system), in
  // the caller's folder for temporary files, `callers`, then, also where that takes none, in the
  // system's: there, where others may look, it is made private. Where none takes it, the failure
  // is the one in `folder`.
  os::Status Make(const std::filesystem::path& folder, const os::NativePath& target, bool private_,
                  std::string_view callers, bool asKept = false) {
    const os::Status beside = MakeIn(folder, target, private_, asKept);
    if (!RefusedByTheFolder(beside)) return beside;
    const std::optional<os::NativePath> native =
        callers.empty() ? std::nullopt : os::ToNative(callers);
    elsewhere_ = native && MakeIn(*native, target, true, asKept).ok();
    if (!elsewhere_) {
      const std::optional<os::NativePath> system = steps_.SystemTemporaryFolder();
      elsewhere_ = system && MakeIn(*system, target, true, asKept).ok();
    }
    return elsewhere_ ? os::Status() : beside;
  }
  // Whether the folder that Make was asked for refused it, and it was made for temporary files.
  bool Elsewhere() const { return elsewhere_; }

  // Null once it is closed.
  std::FILE* stream() const { return stream_.get(); }
  const std::filesystem::path& path() const { return path_; }

  bool CloseStream() { return steps_.CloseStream(stream_); }
  // Opened again by its name, to be read, where it was closed for a rename that then did not put
  // it in place; only where the name still leads to it, which is known before anything is done
  // with what was opened: another file there is left as it is.
  os::Status Reopen() {
    if (!identity_) return {os::Failure::kOther, 0};
    os::File file;
    const os::Status opened = steps_.OpenToReadAgain(path_.native(), *identity_, file);
    if (!opened.ok()) return opened;
    return UnlessOutOfMemory(steps_.StreamToRead(file, stream_));
  }

  // The name that Keep gives it, made ahead, so that keeping it needs no memory.
  void ReadyToKeep(const os::NativePath& target) {
    kept_ = KeptNameIn(path_.parent_path(), target, FreshBits());
  }

  // Where its own name leads to it: made its maker's alone, through its stream while that is open,
  // and moved to a name that tells it from what a save cut short leaves (KeptNameIn), beside where
  // it was written, never replacing a file, once a program holding it lets go; else it stays under
  // the name that it was written under, also where the name made ahead is taken, since making
  // another would need memory. Where the system renames an open file, the stream stays open through
  // the move: where the name is found lost just then, so that neither name leads to it afterwards,
  // the answer is false and the part is still held, to be copied (OutputFile::KeepTheNewPart). A
  // name that memory cannot hold leaves it as it is, and is thrown on, as every failed allocation
  // is.
  bool Keep(const os::NativePath& target) {
    constexpr int kAttempts = 100;
    const bool keptAhead = !kept_.empty();
    const bool given =
        !steps_.HoldKeepsFromReplacing() && stream_ && identity_ &&
        steps_.KeepPrivate(os::NativeOf(stream_.get()), path_.native(), *identity_).ok();
    if (!given) CloseAsPrivate();
    const auto move = [this] { return MoveToAFreeName(steps_, path_.native(), kept_.native()); };
    bool moved = false;
    bool outOfMemory = false;
    try {
      for (int attempt = 0; attempt < kAttempts && OwnName() == Named::kIt; ++attempt) {
        if (kept_.empty()) kept_ = KeptNameIn(path_.parent_path(), target, FreshBits());
        const os::Status status = os::RetryWhileHeld(move);
        moved = status.ok();
        if (!status.Is(os::Failure::kNameTaken) || keptAhead) break;
        kept_.clear();
      }
    } catch (const std::bad_alloc&) {
      outOfMemory = true;
    }
    if (outOfMemory) {
      path_.clear();
      throw std::bad_alloc();
    }
    const bool lost = (!moved || At(kept_.native()) == Named::kNotIt) && OwnName() == Named::kNotIt;
    if (lost) return false;
    steps_.CloseStream(stream_);
    path_.clear();
    return true;
  }
  // Stays under the name that it was made under, or is left to what has that name; its stream,
  // where it is open, is closed with it.
  void Stay() { path_.clear(); }
  // Once a rename has given its name away, to the file's place: whatever has the file's name may be
  // this file, which is then neither renamed nor given any access of its own again.
  void Renamed() { renamed_ = true; }
  bool WasRenamed() const { return renamed_; }
  // Closed, and its maker's alone, as every kept part, whatever access it was given: through its
  // stream, where that is open and lets it, else by its name, where that still leads to it, once
  // the stream is closed. Nothing here allocates.
  void CloseAsPrivate() {
    const bool given =
        stream_ && identity_ &&
        steps_.KeepPrivate(os::NativeOf(stream_.get()), path_.native(), *identity_).ok();
    steps_.CloseStream(stream_);
    if (!given && !path_.empty() && identity_) {
      steps_.KeepPrivate(-1, path_.native(), *identity_);
    }
  }
  // Once it has the file's name: its own, where that still leads to it, as a second name left over
  // where the file's was given by a link. Nothing is given through the stream, which may be the
  // file's own by now.
  void DropTheNameLeftOver() { Drop(nullptr, false); }
  // Where its name still leads to it: through the handle that is open, where the system can, which
  // needs nothing of the access that the file was given meanwhile; else by its name, once it is
  // closed, since a handle that shares nothing would keep it from going. A file given another's
  // access that refuses its maker is given back its maker's first. Where it cannot be told whether
  // the name leads to it, nothing goes by that name, and the file is made its maker's alone before
  // it is closed, so that nothing that a save leaves is open to others. `file` is the handle that
  // it was made with, where no stream was made over it yet.
  void Remove(os::File* file = nullptr) { Drop(file, true); }
  // Where it is left, another program may have renamed it or put its own file at its name: where
  // its own name leads to it, or where that cannot be told, it is made its maker's alone and stays
  // under that name; otherwise it is left to what has it, as it is. Nothing here allocates.
  void LeaveUnderItsName() {
    if (OwnName() != Named::kNotIt) CloseAsPrivate();
    Stay();
  }
  // Whether the name leads to it: another program that may write the folder can put another file
  // at its own name, and a rename then gives that one the file's name instead.
  bool IsAt(const os::NativePath& path) const { return At(path) == Named::kIt; }

 private:
  // Where the system removes a file through its open handle, it goes so also where the look at its
  // name failed: that handle lets no other program move it meanwhile.
  void Drop(os::File* file, bool privately) {
    // Once renamed, its stream and any name of its own that stays reach the file's place, whose
    // access is not the new file's to change.
    privately = privately && !renamed_;
    const Named own = OwnName();
    intptr_t open = stream_ ? os::NativeOf(stream_.get()) : -1;
    if (!stream_ && file != nullptr && file->IsOpen()) open = file->native();
    const bool removing = own != Named::kNotIt && open != -1 && steps_.RemoveOnClose(open).ok();
    const bool untold = !removing && own == Named::kUntold && privately;
    const bool given =
        untold && open != -1 && steps_.KeepPrivate(open, path_.native(), *identity_).ok();
    steps_.CloseStream(stream_);
    if (file != nullptr) file->Close();
    if (untold && !given) steps_.KeepPrivate(-1, path_.native(), *identity_);
    if (own == Named::kIt && !removing) {
      const auto remove = [&] { return steps_.Remove(path_.native(), identity_); };
      os::Status removed = os::RetryWhileHeld(remove);
      if (removed.Is(os::Failure::kDenied) && identity_ &&
          steps_.MakePrivate(path_.native(), *identity_).ok()) {
        removed = os::RetryWhileHeld(remove);
      }
      // One that stays, as in a folder made read-only meanwhile, is its maker's alone, as every
      // part that a failed save leaves.
      if (!removed.ok() && privately && identity_) {
        steps_.KeepPrivate(-1, path_.native(), *identity_);
      }
    }
    path_.clear();
  }

  os::Steps& steps_;
  os::Stream stream_;
  std::filesystem::path path_;  // empty where there is nothing to remove
  std::filesystem::path kept_;  // made ahead, where it is
  bool elsewhere_ = false;
  bool renamed_ = false;
  // Unknown only where it could not be learnt when it was made, just after the name was.
  std::optional<os::Identity> identity_;
};

// How a save ends, which End carries out on the new file. Only the first two are saves.
enum class OutputFile::Ending {
  kInPlace,      // the new file took the file's place
  kWrittenOver,  // the file holds the new part, copied over it from the new file or from memory
  // The new file took the file's place, but the rename could not be flushed: the save fails.
  kInPlaceUnflushed,
  // The save fails, and what is left of the new file under its own name goes: the new part was
  // not whole on the disk (kNotWhole); the writing over the file from memory failed, with no new
  // file (kNotWrittenOver).
  kNotWhole,
  kNotWrittenOver,
  // The save fails with the whole new part on the disk, which is kept as what is true then decides
  // (OutputFile::KeepTheNewPart).
  kKeptTheNewPart,
  // Memory ran out once the new part was whole: it stays as written, private, where its own name
  // still leads to it (NewFile::LeaveUnderItsName).
  kLeftUnderItsName,
};
// What a save finds at the name as it begins: a device; the file to save over, or nothing; what the
// save may not write, which the new part is to be kept beside; or, where the part's own file was
// made, another's file in its place, or nothing elsewhere.
enum class OutputFile::Start { kDevice, kToSave, kNotToWrite, kAnothers };
// What a phase of a save's end finds, which Finish maps to the ending.
enum class OutputFile::Found {
  kNext,              // nothing against the phase that follows
  kToCopy,            // the new file cannot take the file's place, and is copied over it instead
  kInPlace,           // the new file took the file's place, and the rename is on the disk
  kInPlaceUnflushed,  // it took the file's place, but the rename could not be flushed
  kWrittenOver,       // the new part was copied over the file and read back from it
  kToKeep,  // the new part, whole, cannot be saved, and is to be kept (OutputFile::KeepTheNewPart)
};

// What the name of the file leads to at the end of a save, against what the save examined.
struct OutputFile::Reexamined {
  enum class Name {
    kTheFile,    // the file examined
    kNothing,    // nothing: the file was removed
    kElsewhere,  // another file or a link, or what cannot be told
  };
  Name name = Name::kElsewhere;
  // Open where the name leads to the file and it may still be written.
  os::File writer;
  // Of the file, where the writer is open: whether it still has no other name, and its access, null
  // where that cannot all be learnt.
  bool soleName = false;
  std::shared_ptr<const os::Protection> protection;
};

OutputFile::OutputFile(std::string_view path, Mode mode, std::string_view temporaryFolder,
                       const os::Made* created)
    : steps_(os::Steps::InUse()) {
  const std::optional<os::NativePath> native = os::ToNative(path);
  if (!native) {
    status_ = CreateStatus::kFailed;
  } else if (mode == Mode::kTruncate) {
    status_ = ToCreateStatus(UnlessOutOfMemory(steps_.OpenFromFront(*native, file_)));
    stream_ = file_.get();
  } else {
    status_ = Begin(*native, temporaryFolder, created);
  }
}

// A device keeps what was written to it.
OutputFile::~OutputFile() {
  if (way_ == Way::kAsOpened) WriteOut();
}

// The phases of a save's beginning: the file is examined, and the part built into a new file, or
// into the file itself where none can be made; a device is written through what was examined.
CreateStatus OutputFile::Begin(const os::NativePath& path, std::string_view temporaryFolder,
                               const os::Made* created) {
  temporaryFolder_ = temporaryFolder;
  const Start start = Examine(path, created);
  const os::Status opened =
      start == Start::kDevice ? UnlessOutOfMemory(steps_.StreamOver(examined_->file, file_, false))
                              : MakeTheNewFile(temporaryFolder, start);
  if (start == Start::kDevice) examined_.reset();
  if (!opened.ok()) {
    file_.reset();
    new_.reset();
    return start == Start::kDevice ? ToCreateStatus(opened) : CreateStatus::kFailed;
  }
  stream_ = new_ != nullptr ? new_->stream() : file_.get();
  buffer_ = std::make_unique_for_overwrite<uint8_t[]>(kBlock);
  return CreateStatus::kOk;
}

// The file is examined as a writer asks, so that a file which may not be written is not, though a
// rename needs only the folder's permission; whether another program lets it be moved is asked
// before our own handle, which does not, is open. What the save may not write (kNotToWrite), a
// file that cannot be opened to write or described, a read-only one, a folder or a pipe, is neither
// written nor opened again to write, and nor is another's file put where the part's own was made
// (kAnothers). The new file is to stay beside it, and where the name leads to nothing elsewhere, in
// the folder where the part's own was made. A new file takes the file's place only where it can do
// so unseen: where the file has no other name, no other program holds it, and its access could all
// be learnt; otherwise it is copied over the file at the end.
OutputFile::Start OutputFile::Examine(const os::NativePath& path, const os::Made* created) {
  target_ = steps_.FollowLinks(path);
  const bool movable = steps_.MayBeMoved(target_.native()).ok();
  auto examined = std::make_unique<ExaminedFile>();
  const AtTheName atTheName =
      created != nullptr ? LookForTheMade(steps_, target_, *created) : AtTheName::kTheMade;
  if (atTheName == AtTheName::kNothingElsewhere) target_ = created->path;
  way_ = Way::kReplace;
  if (atTheName != AtTheName::kTheMade) return Start::kAnothers;
  const os::Status opened = OpenWaiting(steps_, target_.native(), examined->file);
  if (opened.Is(os::Failure::kNotFound)) return Start::kToSave;
  if (!opened.ok()) return Start::kNotToWrite;
  const os::Examined& what = examined->what;
  const bool describes = steps_.Describe(examined->file.native(), examined->what).ok();
  if (describes && created != nullptr && what.identity != created->identity) {
    return Start::kAnothers;
  }
  if (!describes || what.readOnly || what.kind == os::Examined::Kind::kPipe) {
    return Start::kNotToWrite;
  }
  if (what.kind == os::Examined::Kind::kDevice) {
    way_ = Way::kAsOpened;
    examined_ = std::move(examined);
    return Start::kDevice;
  }
  if (!steps_.ProtectionOf(examined->file.native(), protection_).ok()) protection_ = nullptr;
  if (steps_.Hold(target_.native(), examined->file).ok()) {
    if (!what.soleName || !movable || protection_ == nullptr) way_ = Way::kCopyOver;
    examined_ = std::move(examined);
  } else {
    // The name moved since the file was opened: the part is built all the same, to take the name
    // where it is then free, with the access that the file had, and to be kept otherwise.
    movedEarly_ = true;
  }
  return Start::kToSave;
}

// In the file's own folder, else for temporary files (NewFile::Make), where a file to save over
// is then copied over; where no file can be made anywhere, the file itself is written over, once
// all is made. It is private where it is to be given the file's access, and where it is to be kept
// beside what the save may not write, as a kept part is; beside another's file, or where there was
// no file, it is made as any new file.
os::Status OutputFile::MakeTheNewFile(std::string_view temporaryFolder, Start start) {
  longest_ = steps_.LargestFileAllowed();
  new_ = std::make_unique<NewFile>(steps_);
  const os::Status made = new_->Make(
      target_.parent_path(), target_.native(),
      examined_ != nullptr || movedEarly_ || start == Start::kNotToWrite, temporaryFolder);
  if (made.ok() && examined_ != nullptr && new_->Elsewhere()) way_ = Way::kCopyOver;
  if (made.ok() || examined_ == nullptr || !RefusedByTheFolder(made)) return made;
  way_ = Way::kWriteOver;
  new_.reset();
  os::File over;
  os::Examined now;
  if (!OpenTheExamined(over, now)) return {os::Failure::kOther, 0};
  return UnlessOutOfMemory(steps_.StreamOver(over, file_, false));
}

// Opens the file that was examined, by its name, as a writer or `toRead` (OpenWaiting), and
// confirms that the name still leads to it; `now` is what it is now. The name is looked at first,
// so that what another program put there is not opened at all, which would break its lease and
// wait for it, or open a pipe or a device; what was opened is compared too, since the name may
// change in between.
bool OutputFile::OpenTheExamined(os::File& file, os::Examined& now, bool toRead) const {
  return NamesTheExamined() && OpenWaiting(steps_, target_.native(), file, toRead).ok() &&
         steps_.Describe(file.native(), now).ok() && now.kind == os::Examined::Kind::kFile &&
         now.identity == examined_->what.identity;
}

// With `orNothing`, also where nothing has the name: a file removed meanwhile, or none there when
// the save began, leaves the name to the new file.
bool OutputFile::NamesTheExamined(bool orNothing) const {
  os::Identity now;
  const os::Status found = steps_.IdentityAt(target_.native(), now);
  if (orNothing && found.Is(os::Failure::kNotFound)) return true;
  return found.ok() && examined_ != nullptr && now == examined_->what.identity;
}

// Once, at the end, all that the way was chosen from: what the name leads to, whether the file may
// still be written, whether it has other names now, and its access as it is now.
OutputFile::Reexamined OutputFile::Reexamine() const {
  Reexamined now;
  if (examined_ == nullptr) {
    now.name = NamesTheExamined(true) ? Reexamined::Name::kNothing : Reexamined::Name::kElsewhere;
    return now;
  }
  os::Examined what;
  if (OpenTheExamined(now.writer, what)) {
    now.name = Reexamined::Name::kTheFile;
    now.soleName = what.soleName;
    if (!steps_.ProtectionOf(now.writer.native(), now.protection).ok()) now.protection = nullptr;
    return now;
  }
  now.writer.Close();
  os::Identity named;
  const os::Status found = steps_.IdentityAt(target_.native(), named);
  if (found.ok() && named == examined_->what.identity) {
    now.name = Reexamined::Name::kTheFile;
  } else if (found.Is(os::Failure::kNotFound)) {
    now.name = Reexamined::Name::kNothing;
  }
  return now;
}

// Just before the first byte is written over the file: the access to give back, the file's before
// the writes clear some of it; room for `size` bytes within the process's limit (a file system
// that reserves none goes on without), with the time of writing, which the request may move; and a
// last look at the name. A file renamed away meanwhile, as a user keeps an old version, keeps its
// bytes and is given back the room.
OutputFile::Found OutputFile::ReadyToWriteOver(
    std::FILE* file, uint64_t size, Room& room,
    std::shared_ptr<const os::Protection>& before) const {
  if (!steps_.ProtectionOf(os::NativeOf(file), before).ok()) before = nullptr;
  room = {};
  if (size > steps_.LargestFileAllowed()) return Found::kToKeep;
  os::File open(os::NativeOf(file));
  FileStamp stamp;
  const int64_t modified = steps_.StampOfOpen(open, stamp).ok() ? stamp.modified : 0;
  open.Release();
  const os::Status reserved = steps_.Reserve(file, size);
  room = {.taken = reserved.ok() && size > 0, .modified = modified};
  if (!reserved.ok() && !reserved.Is(os::Failure::kNotSupported)) return Found::kToKeep;
  if (NamesTheExamined()) return Found::kNext;
  GiveBackRoom(steps_, file, room, before.get());
  return Found::kToKeep;
}

// Just before the first byte is written over the file from memory.
bool OutputFile::BeginWritingOver() {
  begun_ = true;
  return WriteOverAlone(steps_, stream_) &&
         ReadyToWriteOver(stream_, expected_, room_, protection_) == Found::kNext;
}

void OutputFile::Expect(uint64_t size) {
  if (!begun_) expected_ = size;
}

void OutputFile::Write(ByteSpan bytes) {
  if (!IsOpen() || writeFailed_ || bytes.empty()) return;
  // A write past the process's limit would send it a signal that ends it.
  if (way_ != Way::kAsOpened && bytes.size() > longest_ - std::min(longest_, written_)) {
    writeFailed_ = true;
  }
  if (writeFailed_) return;
  if (buffer_ == nullptr) {
    size_t done = 0;
    steps_.WriteTo(stream_, bytes, done);
    written_ += done;
    writeFailed_ = done != bytes.size();
    return;
  }
  while (!bytes.empty() && !writeFailed_) {
    const size_t taken = std::min(kBlock - buffered_, bytes.size());
    std::copy_n(bytes.begin(), taken, buffer_.get() + buffered_);
    buffered_ += taken;
    written_ += taken;
    bytes = bytes.subspan(taken);
    if (buffered_ == kBlock) WriteOut();
  }

  // Pieces large enough that the disk does not see many small requests. A new file that is only
  // copied from need not reach the disk.
  constexpr uint64_t kWriteBackPiece = uint64_t{8} << 20;
  if (!writeFailed_ && way_ == Way::kReplace && written_ - writtenBack_ >= kWriteBackPiece) {
    // What is buffered reaches the file first. Where the system cannot start the bytes on their
    // way, the flush at the end does all the work.
    if (WriteOut()) steps_.StartWriteBack(stream_, writtenBack_, written_);
    writtenBack_ = written_;
  }
}

// What is buffered reaches the file, which every step that needs the bytes in the file takes first.
bool OutputFile::WriteOut() {
  if (writeFailed_ || buffer_ == nullptr) return !writeFailed_;
  if (way_ == Way::kWriteOver && !begun_) writeFailed_ = !BeginWritingOver();
  writeFailed_ = writeFailed_ || !WriteAll(steps_, stream_, {buffer_.get(), buffered_}, reached_);
  buffered_ = 0;
  return !writeFailed_;
}

void OutputFile::Overwrite(uint64_t offset, ByteSpan bytes) {
  if (!IsOpen() || writeFailed_ || bytes.empty()) return;
  uint64_t reached = 0;
  writeFailed_ = !CanOverwrite() || offset > written_ || bytes.size() > written_ - offset ||
                 !WriteOut() || !steps_.Seek(stream_, offset).ok() ||
                 !WriteAll(steps_, stream_, bytes, reached) || !steps_.Seek(stream_, written_).ok();
}

bool OutputFile::Close() {
  if (!IsOpen()) return false;
  WriteOut();
  buffer_.reset();
  if (way_ != Way::kAsOpened) return End(Finish());
  stream_ = nullptr;
  return steps_.CloseStream(file_) && !writeFailed_;
}

// The phases of a save's end, in their order, and the ending that each one's finding leads to;
// End does what that ending leaves. The file written over from memory is settled (WriteOver).
// Otherwise the new file, whole, reaches the disk; where it is to take the file's place, it is
// given the file's access until that holds still (Settle), and takes the place (Rename). Otherwise,
// or where either finds that it cannot, it is copied over the file (CopyOver).
OutputFile::Ending OutputFile::Finish() {
  if (way_ == Way::kWriteOver) return WriteOver() ? Ending::kWrittenOver : Ending::kNotWrittenOver;
  if (writeFailed_ || !steps_.FlushToDisk(new_->stream()).ok()) return Ending::kNotWhole;
  Reexamined now;
  Found found = way_ == Way::kCopyOver ? Found::kToCopy : Found::kNext;
  try {
    if (found == Found::kNext) found = Settle(now);
    if (found == Found::kNext) found = Rename();
    if (found == Found::kToCopy) found = CopyOver(now);
  } catch (const std::bad_alloc&) {
    // Whole, and left so without memory; a new file that lost its name is left to what has it.
    End(Ending::kLeftUnderItsName);
    throw;
  }

  if (found == Found::kInPlace) return Ending::kInPlace;
  if (found == Found::kInPlaceUnflushed) return Ending::kInPlaceUnflushed;
  if (found == Found::kWrittenOver) return Ending::kWrittenOver;
  return Ending::kKeptTheNewPart;  // kToKeep, which the phases leave where they fail
}

// Where the file written over from memory has had its first byte (Close begins it where not), it
// is settled; the save holds only where the name still leads to the file written.
bool OutputFile::WriteOver() {
  const bool settled =
      Settled(steps_, stream_, written_, !writeFailed_, reached_, room_, protection_.get());
  // Once all is on the disk, a close that fails loses nothing.
  steps_.CloseStream(file_);
  return settled && NamesTheExamined();
}

// The new file is given the file's access as it is now and flushed, and the file looked at again:
// where anything changed meanwhile, it is given again, a few times at most. Where the file has
// another name now, its access cannot all be given, or it keeps changing, the new file is copied
// over the file, from `now`. A name that moved before the hold leaves the access that it had then,
// but to a new file made for temporary files, which is its maker's alone until it has the part's
// name, and keeps that once it has it.
OutputFile::Found OutputFile::Settle(Reexamined& now) {
  constexpr int kLooks = 3;
  if (examined_ == nullptr) {
    const bool ready =
        !movedEarly_ || new_->Elsewhere() ||
        (protection_ != nullptr && ReadyToTakeThePlace({.name = Reexamined::Name::kNothing}));
    return ready ? Found::kNext : Found::kToKeep;
  }
  now = Reexamine();
  for (int look = 0;; ++look) {
    // Another file at the name, or the file where it may no longer be written, keeps its bytes.
    if (now.name == Reexamined::Name::kElsewhere ||
        (now.name == Reexamined::Name::kTheFile && !now.writer.IsOpen())) {
      return Found::kToKeep;
    }
    if (look == kLooks || !ReadyToTakeThePlace(now)) return Found::kToCopy;
    Reexamined again = Reexamine();
    const bool same = again.name == now.name && again.soleName == now.soleName &&
                      (again.protection == nullptr) == (now.protection == nullptr) &&
                      (again.protection == nullptr || *again.protection == *now.protection);
    now = std::move(again);
    if (same) break;
  }
  // Open, it would keep the file from being replaced on some systems.
  now.writer.Close();
  return Found::kNext;
}

// Whether the new file can take the place of the file as it is `now` unseen: it is then given the
// file's access and flushed again. A file removed meanwhile leaves the name to the new file, which
// is given the access that the file had when the save began.
bool OutputFile::ReadyToTakeThePlace(const Reexamined& now) {
  if (now.name == Reexamined::Name::kTheFile) protection_ = now.protection;
  const bool unseen = now.name == Reexamined::Name::kNothing || now.soleName;
  std::FILE* const stream = new_->stream();
  return unseen && protection_ != nullptr && steps_.GiveProtection(stream, *protection_).ok() &&
         steps_.FlushToDisk(stream).ok();
}

// The new file, on the disk with its access, takes the file's place, or the name where there was
// none. A system that refuses to replace a file that may be written, or another program that holds
// it for longer than is waited, leaves the file to be copied over; any other failure keeps the new
// file beside the file, or the name.
OutputFile::Found OutputFile::Rename() {
  // Kept open, where the system renames an open file, so that it is never found again by its name,
  // and to flush its file system if its folder cannot be; else closed, where a close that fails
  // loses nothing now.
  const bool letGo = steps_.HoldKeepsFromReplacing();
  if (letGo) new_->CloseStream();
  if (!NamesTheExamined(true)) return Found::kToKeep;
  // Found first, so that nothing can fail between the rename and its flush.
  const os::NativePath folder = target_.parent_path().native();
  // The new file is renamed by its own name, which another program that may write the folder can
  // give its own file: the name must lead to the new file just before, and the file's name to it
  // just after. A name that cannot be told is not renamed.
  if (!new_->IsAt(new_->path().native())) return Found::kToKeep;
  // Where the hold would keep the file from being replaced, its identity is no longer held.
  if (examined_ != nullptr && letGo) examined_->file.Close();
  const os::NativePath& made = new_->path().native();
  const os::NativePath& target = target_.native();
  // Whether the file may be moved is asked first, since a replace that fails may leave a file of
  // its own behind. A file removed meanwhile leaves the name to the new file, where a system
  // replaces only a file that is there.
  const os::Status replaced = os::RetryWhileHeld([&] {
    if (examined_ == nullptr) return MoveToAFreeName(steps_, made, target);
    const os::Status movable = steps_.MayBeMoved(target);
    if (movable.Is(os::Failure::kHeld)) return movable;
    const os::Status put = steps_.Replace(made, target);
    return put.Is(os::Failure::kNotFound) ? MoveToAFreeName(steps_, made, target) : put;
  });
  if (replaced.ok()) {
    new_->Renamed();
    if (!new_->IsAt(target)) return Found::kToKeep;
    // A name of its own that stays, as where a second name of it could not be removed, goes as the
    // save ends.
    return FlushTheRename(steps_, folder, new_->stream()) ? Found::kInPlace
                                                          : Found::kInPlaceUnflushed;
  }
  if (examined_ == nullptr || !NamesTheExamined()) return Found::kToKeep;
  const bool refused = replaced.Is(os::Failure::kHeld) || replaced.Is(os::Failure::kDenied) ||
                       replaced.Is(os::Failure::kNotSupported);
  return refused ? Found::kToCopy : Found::kToKeep;
}

// The part that the save holds open in `file` is copied into a file of its own beside it, or for
// temporary files where its folder takes none (NewFile::Make), under a kept part's name, private as
// every kept part. The copy needs memory: where that runs out, nothing of it stays.
void OutputFile::KeepACopy(const NewFile& file) const {
  NewFile copy(steps_);
  const auto piece = std::make_unique<Piece>();
  uint64_t reached = 0;
  uint64_t digest = 0;
  if (!copy.Make(file.path().parent_path(), target_.native(), true, temporaryFolder_, true).ok() ||
      !CopyInto(steps_, file.stream(), written_, copy.stream(), *piece, reached, digest) ||
      !steps_.FlushToDisk(copy.stream()).ok()) {
    return;
  }
  steps_.FlushFolder(copy.path().parent_path().native());
  copy.Stay();
}

// The whole new part of a failed save is kept once, as what is true at the end decides, whichever
// phase found that it could not be saved. Where its own name leads to it, it is kept under a kept
// part's name (NewFile::Keep); where that name no longer leads to it, as where another program
// removed it or renamed it away, a copy is kept of what the save still holds open, and the file is
// left to what has it, with its access and name; one closed already keeps nothing. A status call
// that fails is no other program's act: the new file then stays under its own name, its maker's
// alone, neither renamed nor copied by a name that cannot be checked. A new file that a rename gave
// the file's name, where that name was then not found to lead to it, may be the file itself: only
// a copy is kept. Nothing allocates but for a name that was not made ahead, and the copy.
void OutputFile::KeepTheNewPart(NewFile& file) const {
  switch (file.WasRenamed() ? NewFile::Named::kNotIt : file.OwnName()) {
    case NewFile::Named::kUntold:
      file.CloseAsPrivate();
      file.Stay();
      return;
    case NewFile::Named::kIt:
      if (file.Keep(target_.native())) return;
      break;
    case NewFile::Named::kNotIt: break;
  }
  // A copy that memory cannot be found for is not kept: the save fails as where no folder takes
  // it, since by then the file may be torn, which running out of memory would not say.
  if (file.stream() != nullptr) {
    try {
      KeepACopy(file);
    } catch (const std::bad_alloc&) {
    }
  }
  file.Stay();
}

// The new file, on the disk so that a copy cut short leaves it whole, is copied over the file
// examined, alone of the saves, once the file is opened to be read back and ready; the file is
// then settled and must read back as what was written. Where the copy may have torn it, or the name
// leads elsewhere after it, the new file is kept. From the first byte written over, nothing
// allocates. The file is looked at again unless `now` holds it open.
OutputFile::Found OutputFile::CopyOver(Reexamined& now) {
  // Closed for the rename, it is opened again where its name still leads to it, so that another
  // file in its place is neither copied nor changed. One that cannot be opened is kept, where its
  // name leads to it again by then.
  if (new_->stream() == nullptr && !new_->Reopen().ok()) return Found::kToKeep;
  if (!now.writer.IsOpen()) now = Reexamine();
  // The file, which may no longer be written, keeps the old part; a name that leads elsewhere, or
  // nowhere, leaves the new part only in the new file.
  if (!now.writer.IsOpen()) return Found::kToKeep;
  // Made ahead, so that nothing allocates from the first byte written over.
  new_->ReadyToKeep(target_.native());
  const auto piece = std::make_unique<Piece>();
  // Written and read back through one handle, the only one that the copy's lock lets in on Windows:
  // a file that cannot be read back cannot be confirmed to hold the copy, and is not written.
  os::File over;
  os::Examined opened;
  if (!OpenTheExamined(over, opened, true)) return Found::kToKeep;
  os::Stream to;
  if (!UnlessOutOfMemory(steps_.StreamOver(over, to, false)).ok() ||
      !WriteOverAlone(steps_, to.get())) {
    return Found::kToKeep;
  }
  std::shared_ptr<const os::Protection> before;
  Room room;
  const Found ready = ReadyToWriteOver(to.get(), written_, room, before);
  if (ready != Found::kNext) return ready;
  uint64_t reached = 0;
  uint64_t digest = 0;
  const bool copied = CopyInto(steps_, new_->stream(), written_, to.get(), *piece, reached, digest);
  os::File reader(os::NativeOf(to.get()));  // the stream's own, which it closes
  const bool confirmed = Settled(steps_, to.get(), written_, copied, reached, room, before.get()) &&
                         HoldsWhatWasWritten(steps_, written_, reader, *piece, digest);
  reader.Release();
  // Once all is on the disk, a close that fails loses nothing.
  steps_.CloseStream(to);
  return confirmed && NamesTheExamined() ? Found::kWrittenOver : Found::kToKeep;
}

// What each ending leaves of the new file, where there is one. What the save wrote through is
// closed by then, or is closed with the new file, also where keeping it runs out of memory.
bool OutputFile::End(Ending ending) {
  stream_ = nullptr;
  const std::unique_ptr<NewFile> file = std::move(new_);
  if (file != nullptr) {
    switch (ending) {
      case Ending::kInPlace:
      case Ending::kInPlaceUnflushed: file->DropTheNameLeftOver(); break;
      case Ending::kWrittenOver:
      case Ending::kNotWhole:
      case Ending::kNotWrittenOver: file->Remove(); break;
      case Ending::kKeptTheNewPart: KeepTheNewPart(*file); break;
      case Ending::kLeftUnderItsName: file->LeaveUnderItsName(); break;
    }
  }
  return ending == Ending::kInPlace || ending == Ending::kWrittenOver;
}

}  // namespace Tessra
