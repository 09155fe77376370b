// How a file is written, and a part's file saved, on every system: which steps of file_system.h a
// save takes, and what it does where one fails.

#include <algorithm>
#include <array>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <memory>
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
// what another program has put there since: by a rename that refuses a taken name, else by a
// second name, a link, after which the file's own goes. Where the file system offers neither, the
// name is looked at once more and the file renamed, and only a file put there between the two is
// replaced.
os::Status MoveToAFreeName(os::Steps& steps, const os::NativePath& file,
                           const os::NativePath& target) {
  const os::Status renamed = steps.RenameIfFree(file, target);
  if (!renamed.Is(os::Failure::kNotSupported)) return renamed;
  const os::Status linked = steps.Link(file, target);
  if (linked.ok()) {
    // The part is under its name; a first name that stays is only a name too many, and goes where
    // it still leads to the part: another program that may write the folder can have put its own
    // file there.
    os::Identity first;
    os::Identity given;
    if (steps.IdentityAt(file, first).ok() && steps.IdentityAt(target, given).ok() &&
        first == given) {
      steps.Remove(file);
    }
    return linked;
  }
  if (!linked.Is(os::Failure::kNotSupported)) return linked;
  os::Identity there;
  const os::Status looked = steps.IdentityAt(target, there);
  if (looked.ok()) return {os::Failure::kNameTaken, 0};
  if (!looked.Is(os::Failure::kNotFound)) return looked;
  return steps.Replace(file, target);
}

uint64_t FreshBits() {
  static std::atomic<uint64_t> counter = 0;
  uint64_t bits =
      counter.fetch_add(0x9E3779B97F4A7C15) ^
      static_cast<uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
  bits = (bits ^ (bits >> 31)) * 0xBF58476D1CE4E5B9;
  return bits ^ (bits >> 29);
}

}  // namespace

// The file that a save examined when it began. Once it is known to be a file to save over, it is
// held without asking for any access until the save ends, or where the hold would keep it from
// being replaced, until just before it is, so that its identity is given to no other file
// meanwhile: what the name leads to later is compared against it.
class ExaminedFile {
 public:
  explicit ExaminedFile(os::Steps& steps) : steps_(steps) {}

  // As a writer opens it, so that a file which may not be written is not, waiting for another
  // program that holds it under a lease, and for one that holds it for a moment without letting it
  // be written, as a reader may on Windows.
  os::Status Open(const os::NativePath& path) {
    return os::RetryWhileHeld([&] {
      return os::TakeWaitingForLeaseOrLock([&] { return steps_.OpenToWrite(path, file_, false); });
    });
  }
  os::Status Describe() { return steps_.Describe(file_.native(), what_); }
  os::Status Hold(const os::NativePath& path) { return steps_.Hold(path, file_); }
  // Where the hold would keep the file from being replaced, once nothing but the replacing is left
  // to do; its identity is then no longer held.
  void LetGoToBeReplaced() {
    if (os::HoldKeepsFromReplacing()) file_.Close();
  }

  const os::Examined& what() const { return what_; }
  const os::Identity& identity() const { return what_.identity; }
  // The writer's, until it is held.
  os::File& file() { return file_; }

 private:
  os::Steps& steps_;
  os::File file_;
  os::Examined what_;
};

// The new file of a save, open from its making to the save's end under a name of its own. How the
// save ends decides whether it stays (OutputFile::End); one that goes before that, as where its
// making or the part's failed, is removed where its name still leads to it.
class NewFile {
 public:
  explicit NewFile(os::Steps& steps) : steps_(steps) {}
  NewFile(const NewFile&) = delete;
  NewFile& operator=(const NewFile&) = delete;
  ~NewFile() { Remove(); }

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
      if (made.ok()) {
        identity_ = as.identity;
        made = steps_.StreamOver(file, stream_, true);
      }
      if (!made.ok()) Remove(&file);
      return made;
    }
    return made;
  }

  // Where the file's own folder takes no new file: the caller's folder for temporary files, else,
  // also where that takes none, the system's.
  os::Status MakeElsewhere(std::string_view callers, const os::NativePath& target) {
    os::Status made(os::Failure::kNotFound, 0);
    if (!callers.empty()) {
      if (const std::optional<os::NativePath> native = os::ToNative(callers)) {
        made = MakeIn(*native, target, true);
        if (made.ok()) return made;
      }
    }
    if (const std::optional<os::NativePath> system = steps_.SystemTemporaryFolder()) {
      made = MakeIn(*system, target, true);
    }
    return made;
  }

  // Null once it is closed.
  std::FILE* stream() const { return stream_.get(); }
  const std::filesystem::path& path() const { return path_; }

  // Whether all that was written reached the file.
  bool CloseStream() { return steps_.CloseStream(stream_); }
  // Opened again by its name, to be read, where a system that renames no open file refused to put
  // it in place; only where the name still leads to it. A name that leads elsewhere is left to what
  // it leads to.
  bool Reopen() {
    os::Examined reopened;
    if (!steps_.OpenStreamToRead(path_.native(), stream_).ok()) return false;
    return steps_.Describe(os::NativeOf(stream_.get()), reopened).ok() &&
           reopened.identity == identity_;
  }

  // The name that Keep gives it, made ahead, so that keeping it needs no memory.
  void ReadyToKeep(const os::NativePath& target) {
    kept_ = KeptNameIn(path_.parent_path(), target, FreshBits());
    keptAhead_ = true;
  }

  // Stays, under a name that tells it from what a save cut short leaves (KeptNameIn), beside where
  // it was written; under the name that it was written under where that name cannot be given, or
  // where the name made ahead is taken, since making another would need memory.
  void Keep(const os::NativePath& target) {
    constexpr int kAttempts = 100;
    steps_.CloseStream(stream_);
    for (int attempt = 0; attempt < kAttempts && NamesIt(); ++attempt) {
      if (kept_.empty()) kept_ = KeptNameIn(path_.parent_path(), target, FreshBits());
      if (!MoveToAFreeName(steps_, path_.native(), kept_.native()).Is(os::Failure::kNameTaken) ||
          keptAhead_) {
        break;
      }
      kept_.clear();
    }
    path_.clear();
  }
  // Stays under the name that it was made under.
  void Stay() { path_.clear(); }
  // Where its name still leads to it: through the handle that is open, where the system can, which
  // needs nothing of the access that the file was given meanwhile; else by its name, once it is
  // closed, since a handle that shares nothing would keep it from going. A file given another's
  // access that refuses its maker is given back its maker's first. `file` is the handle that it was
  // made with, where no stream was made over it yet.
  void Remove(os::File* file = nullptr) {
    const bool named = NamesIt();
    intptr_t open = -1;
    if (stream_) {
      open = os::NativeOf(stream_.get());
    } else if (file != nullptr && file->IsOpen()) {
      open = file->native();
    }
    const bool removing = named && open != -1 && steps_.RemoveOnClose(open).ok();
    steps_.CloseStream(stream_);
    if (file != nullptr) file->Close();
    if (named && !removing) {
      const auto remove = [&] { return steps_.Remove(path_.native()); };
      if (os::RetryWhileHeld(remove).Is(os::Failure::kDenied) && identity_ &&
          steps_.MakePrivate(path_.native(), *identity_).ok()) {
        os::RetryWhileHeld(remove);
      }
    }
    path_.clear();
  }
  // Whether the name leads to it: another program that may write the folder can put another file
  // at its own name, and a rename then gives that one the file's name instead.
  bool IsAt(const os::NativePath& path) const {
    os::Identity named;
    return identity_ && steps_.IdentityAt(path, named).ok() && named == *identity_;
  }

 private:
  // Whether its name still leads to it: another program that may write the folder can put another
  // file there.
  bool NamesIt() const { return !path_.empty() && (!identity_ || IsAt(path_.native())); }

  os::Steps& steps_;
  os::Stream stream_;
  std::filesystem::path path_;  // empty where there is nothing to remove
  std::filesystem::path kept_;  // made ahead, where it is
  bool keptAhead_ = false;
  // Unknown only where it could not be learnt when it was made, just after the name was.
  std::optional<os::Identity> identity_;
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

// The way a save goes, from what the file is. A new file takes the file's place only where it can
// do so unseen: where the file has no other name, no other program holds it, and its access could
// all be learnt. Otherwise the new file is copied over the file at the end. Either way the part is
// built into a new file, so that a failure while it is built never touches the file.
OutputFile::Way OutputFile::ChooseWay(const os::Examined& examined, bool unseen) {
  if (examined.kind == os::Examined::Kind::kDevice) return Way::kAsOpened;
  return examined.soleName && unseen ? Way::kReplace : Way::kCopyOver;
}

OutputFile::OutputFile(std::string_view path, Mode mode, std::string_view temporaryFolder,
                       const os::Made* created)
    : steps_(os::Steps::InUse()) {
  const std::optional<os::NativePath> native = os::ToNative(path);
  if (!native) {
    status_ = CreateStatus::kFailed;
  } else if (mode == Mode::kTruncate) {
    status_ = ToCreateStatus(steps_.OpenFromFront(*native, file_));
    stream_ = file_.get();
  } else {
    status_ = Begin(*native, temporaryFolder, created);
  }
}

// A device keeps what was written to it.
OutputFile::~OutputFile() {
  if (way_ == Way::kAsOpened) WriteOut();
}

// The file is examined as a writer asks, so that a file which may not be written is not, though a
// rename needs only the folder's permission; whether another program lets it be moved is asked
// before our own handle, which does not, is open. A device is written through what was examined,
// and a pipe not at all. The part is then built into a new file, or where none can be made
// anywhere, into the file itself once all is made.
CreateStatus OutputFile::Begin(const os::NativePath& path, std::string_view temporaryFolder,
                               const os::Made* created) {
  target_ = steps_.FollowLinks(path);
  const bool movable = steps_.MayBeMoved(target_.native()).ok();
  auto examined = std::make_unique<ExaminedFile>(steps_);
  // Another's file, put where the part's own was made, is not opened to write, nor written once
  // opened: the new file is to stay beside it, and where the name leads to nothing elsewhere, in
  // the folder where the part's own was made.
  const AtTheName atTheName =
      created != nullptr ? LookForTheMade(steps_, target_, *created) : AtTheName::kTheMade;
  if (atTheName == AtTheName::kNothingElsewhere) target_ = created->path;
  const bool anothers = atTheName != AtTheName::kTheMade;
  const os::Status opened =
      anothers ? os::Status(os::Failure::kOther, 0) : examined->Open(target_.native());
  const bool describes = opened.ok() && examined->Describe().ok();
  const bool foreign =
      anothers || (created != nullptr && describes && examined->identity() != created->identity);
  if (foreign) {
    examined.reset();
    way_ = Way::kReplace;
  } else if (opened.ok()) {
    if (!describes || examined->what().readOnly ||
        examined->what().kind == os::Examined::Kind::kPipe) {
      return CreateStatus::kFailed;
    }
    if (examined->what().kind == os::Examined::Kind::kDevice) {
      os::Status streamed = steps_.StreamOver(examined->file(), file_, false);
      if (!streamed.ok()) file_.reset();
      stream_ = file_.get();
      if (streamed.ok()) buffer_ = std::make_unique_for_overwrite<uint8_t[]>(kBlock);
      return ToCreateStatus(streamed);
    }
    if (!steps_.ProtectionOf(examined->file().native(), protection_).ok()) protection_ = nullptr;
    if (examined->Hold(target_.native()).ok()) {
      way_ = ChooseWay(examined->what(), movable && protection_ != nullptr);
      examined_ = std::move(examined);
    } else {
      // The name moved since the file was opened: the part is built all the same, to take the name
      // where it is then free, with the access that the file had, and to be kept otherwise.
      way_ = Way::kReplace;
      movedEarly_ = true;
    }
  } else if (opened.Is(os::Failure::kNotFound)) {
    way_ = Way::kReplace;
  } else {
    return CreateStatus::kFailed;
  }

  longest_ = steps_.LargestFileAllowed();
  new_ = std::make_unique<NewFile>(steps_);
  os::Status made =
      new_->MakeIn(target_.parent_path(), target_.native(), examined_ != nullptr || movedEarly_);
  // A folder that takes no new file leaves the file to be written over, from a new file made
  // elsewhere.
  const bool refused = made.Is(os::Failure::kDenied) || made.Is(os::Failure::kNotSupported);
  if (refused && (foreign || movedEarly_))
    made = new_->MakeElsewhere(temporaryFolder, target_.native());
  if (refused && examined_ != nullptr) {
    way_ = Way::kCopyOver;
    made = new_->MakeElsewhere(temporaryFolder, target_.native());
    // Where no file can be made anywhere, the file itself is written over, once all is made.
    if (!made.ok()) {
      way_ = Way::kWriteOver;
      new_.reset();
      os::File over;
      os::Examined now;
      if (!OpenTheExamined(over, now) || !steps_.StreamOver(over, file_, false).ok()) {
        file_.reset();
        return CreateStatus::kFailed;
      }
      stream_ = file_.get();
      buffer_ = std::make_unique_for_overwrite<uint8_t[]>(kBlock);
      return CreateStatus::kOk;
    }
  }
  if (!made.ok()) {
    new_.reset();
    return CreateStatus::kFailed;
  }
  stream_ = new_->stream();
  buffer_ = std::make_unique_for_overwrite<uint8_t[]>(kBlock);
  return CreateStatus::kOk;
}

// Opens the file that was examined, by its name, as a writer, `toRead` also, and confirms that the
// name still leads to it; `now` is what it is now. A program that holds the file for a moment
// without letting it be written, as a reader may on Windows, is waited for as the replacing waits.
bool OutputFile::OpenTheExamined(os::File& file, os::Examined& now, bool toRead) const {
  const auto open = [&] { return steps_.OpenToWrite(target_.native(), file, toRead); };
  return examined_ != nullptr &&
         os::RetryWhileHeld([&] { return os::TakeWaitingForLeaseOrLock(open); }).ok() &&
         steps_.Describe(file.native(), now).ok() && now.kind == os::Examined::Kind::kFile &&
         now.identity == examined_->identity();
}

// With `orNothing`, also where nothing has the name: a file removed meanwhile, or none there when
// the save began, leaves the name to the new file.
bool OutputFile::NamesTheExamined(bool orNothing) const {
  os::Identity now;
  const os::Status found = steps_.IdentityAt(target_.native(), now);
  if (orNothing && found.Is(os::Failure::kNotFound)) return true;
  return found.ok() && examined_ != nullptr && now == examined_->identity();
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
  if (found.ok() && named == examined_->identity()) {
    now.name = Reexamined::Name::kTheFile;
  } else if (found.Is(os::Failure::kNotFound)) {
    now.name = Reexamined::Name::kNothing;
  }
  return now;
}

// Room on the disk for the file to grow to `size`, taken before its first byte is written over,
// within the process's limit, with the time of writing that the request may move. A file system
// that cannot reserve room goes on without.
bool OutputFile::TakeRoomFor(std::FILE* file, uint64_t size, Room& room) const {
  room = {};
  if (size > steps_.LargestFileAllowed()) return false;
  os::File open(os::NativeOf(file));
  FileStamp stamp;
  if (os::StampOfOpen(open, stamp).ok()) room.modified = stamp.modified;
  open.Release();
  const os::Status reserved = steps_.Reserve(file, size);
  room.taken = reserved.ok() && size > 0;
  return reserved.ok() || reserved.Is(os::Failure::kNotSupported);
}

// Room taken that is not to be written, as where the name no longer leads to the file or the first
// write fails, is given back as after a refused request (Unreserve), with the time of writing, and
// the setuid and setgid bits that the request cleared are given back where the rest of the mode is
// as in `before`; so are the time and the bits where no room was taken, which a write that wrote
// nothing may have changed all the same. A file that no room was asked for is left as it is.
void OutputFile::GiveBackRoom(std::FILE* file, const Room& room,
                              const os::Protection* before) const {
  if (!room.taken && room.modified == 0) return;
  const os::Status given = steps_.Unreserve(file, room.taken, room.modified);
  if ((given.ok() || given.Is(os::Failure::kNotSupported)) && before != nullptr) {
    steps_.GiveBackClearedBits(file, *before);
  }
}

// Once the file written over is flushed, it must read back as what was written, of which `digest`
// is the digest, each piece's seeded with the one before (CopyInto's): another program that cut it,
// grew it or wrote into it meanwhile has torn it. `reader` is the file opened to be read, through
// `buffer`.
bool OutputFile::HoldsWhatWasWritten(std::FILE* file, const os::File& reader, Piece& buffer,
                                     uint64_t digest) const {
  uint64_t size = 0;
  if (!steps_.SizeOf(file, size).ok() || size != written_) return false;
  uint64_t read = 0;
  for (uint64_t offset = 0; offset < written_;) {
    const auto piece = static_cast<size_t>(std::min<uint64_t>(buffer.size(), written_ - offset));
    for (size_t filled = 0, done = 0; filled < piece; filled += done) {
      const std::span<uint8_t> rest(buffer.data() + filled, piece - filled);
      if (!steps_.ReadAt(reader, offset + filled, rest, done).ok() || done == 0) return false;
    }
    read = XXH3_64bits_withSeed(buffer.data(), piece, read);
    offset += piece;
  }
  // Nor may it hold more, as where it grew as it was read.
  size_t past = 0;
  return read == digest &&
         steps_.ReadAt(reader, written_, std::span(buffer.data(), 1), past).ok() && past == 0;
}

// Just before the first byte is written over the file, from memory: the lock, the access to give
// back, the room, and a last look at the name, which must still lead to the file examined. A file
// renamed away meanwhile, as a user keeps an old version, is left as it was, and given back the
// room taken.
bool OutputFile::BeginWritingOver() {
  begun_ = true;
  if (!WriteOverAlone(stream_)) return false;
  // The access to give back is the file's just before the writes clear some of it.
  if (!steps_.ProtectionOf(os::NativeOf(stream_), protection_).ok()) protection_ = nullptr;
  if (!TakeRoomFor(stream_, expected_, room_)) return false;
  if (NamesTheExamined()) return true;
  GiveBackRoom(stream_, room_, protection_.get());
  room_ = {};
  return false;
}

// Saves that write over one file follow each other, so that the file ends as one whole part: the
// lock is held until the file written over is closed, and another save's is waited for as a lease
// is. A file system that keeps no such lock goes on without.
bool OutputFile::WriteOverAlone(std::FILE* file) const {
  const os::Status locked = os::TakeWaitingForLeaseOrLock([&] { return steps_.Lock(file); });
  return locked.ok() || locked.Is(os::Failure::kNotSupported);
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

// What is buffered reaches the file, which every step that needs the bytes in the file takes
// first. A write that a signal cut short goes on where it stopped.
bool OutputFile::WriteOut() {
  if (writeFailed_ || buffer_ == nullptr) return !writeFailed_;
  if (way_ == Way::kWriteOver && !begun_) writeFailed_ = !BeginWritingOver();
  writeFailed_ = writeFailed_ || !WriteAll(stream_, std::span(buffer_.get(), buffered_), reached_);
  buffered_ = 0;
  return !writeFailed_;
}

// `reached` counts the bytes that went. A write that a signal cut short goes on where it stopped.
bool OutputFile::WriteAll(std::FILE* to, ByteSpan bytes, uint64_t& reached) const {
  constexpr int kAttempts = 100;
  for (int attempt = 0; !bytes.empty();) {
    size_t done = 0;
    const os::Status written = steps_.WriteTo(to, bytes, done);
    done = std::min(done, bytes.size());
    reached += done;
    bytes = bytes.subspan(done);
    if (bytes.empty()) break;
    // Only a signal that comes again and again, with nothing written between, ends it.
    attempt = done > 0 ? 0 : attempt + 1;
    if (!written.Is(os::Failure::kInterrupted) || attempt == kAttempts) return false;
    std::clearerr(to);
  }
  return true;
}

void OutputFile::Overwrite(uint64_t offset, ByteSpan bytes) {
  if (!IsOpen() || writeFailed_ || bytes.empty()) return;
  uint64_t reached = 0;
  writeFailed_ = !CanOverwrite() || offset > written_ || bytes.size() > written_ - offset ||
                 !WriteOut() || !steps_.Seek(stream_, offset).ok() ||
                 !WriteAll(stream_, bytes, reached) || !steps_.Seek(stream_, written_).ok();
}

bool OutputFile::Close() {
  if (!IsOpen()) return false;
  WriteOut();
  buffer_.reset();
  const bool closed = way_ == Way::kAsOpened
                          ? steps_.CloseStream(file_) && !writeFailed_
                          : End(way_ == Way::kWriteOver ? FinishWritingOver() : Finish());
  stream_ = nullptr;
  return closed;
}

// The phases of a save through a new file, in their order; each ends the save where it fails, or
// finds that the part is not to be saved so, and End does what that ending leaves. The new file,
// whole, reaches the disk. Where it is to take the file's place, it is given the file's access
// until that holds still (Settle), and takes the place (Rename). Otherwise, or where either finds
// that it cannot, it is copied over the file (CopyOver).
OutputFile::Ending OutputFile::Finish() {
  if (writeFailed_ || !steps_.FlushToDisk(new_->stream()).ok()) return Ending::kFailed;
  Reexamined now;
  std::optional<Ending> ended;
  if (way_ == Way::kReplace) ended = Settle(now);
  if (!ended && way_ == Way::kReplace) ended = Rename();
  return ended ? *ended : CopyOver(now);
}

// The file written over from memory, which Close has begun writing over where it was not yet, is
// cut to its new length, given back what the writes cleared, and flushed; the save holds only where
// the name still leads to the file written.
OutputFile::Ending OutputFile::FinishWritingOver() {
  // Where not a byte reached it, the file is as it was but for the room taken, its time and bits.
  if (writeFailed_ && reached_ == 0) GiveBackRoom(stream_, room_, protection_.get());
  const bool cut = !writeFailed_ && steps_.Cut(stream_, written_).ok();
  // Another's file keeps the bits that the writes cleared, which only its owner can give back.
  if (cut && protection_ != nullptr) steps_.GiveBackClearedBits(stream_, *protection_);
  const bool flushed = cut && steps_.FlushToDisk(stream_).ok();
  // Once all is on the disk, a close that fails loses nothing.
  steps_.CloseStream(file_);
  return flushed && NamesTheExamined() ? Ending::kSaved : Ending::kFailed;
}

// The file is looked at again, and the new file given its access as it is now and flushed, and the
// file looked at once more: where any of that changed meanwhile, it is given again, a few times at
// most. Where the file has another name now, its access cannot all be given, or it keeps changing,
// the way turns to copying over the file, from `now`. Where the name no longer leads to the file
// examined, the new file is kept and nothing is replaced. A name that moved before the file was
// held leaves only the access that it had then to be given.
std::optional<OutputFile::Ending> OutputFile::Settle(Reexamined& now) {
  constexpr int kLooks = 3;
  if (examined_ == nullptr) {
    const bool ready = !movedEarly_ || (protection_ != nullptr &&
                                        ReadyToTakeThePlace({.name = Reexamined::Name::kNothing}));
    return ready ? std::nullopt : std::optional(Ending::kKeptTheNewPart);
  }
  now = Reexamine();
  for (int look = 0;; ++look) {
    if (now.name == Reexamined::Name::kElsewhere) return Ending::kKeptTheNewPart;
    // The file, which may no longer be written, keeps the old part.
    if (now.name == Reexamined::Name::kTheFile && !now.writer.IsOpen()) return Ending::kFailed;
    if (look == kLooks || !ReadyToTakeThePlace(now)) {
      way_ = Way::kCopyOver;
      return std::nullopt;
    }
    Reexamined again = Reexamine();
    const bool same =
        again.name == now.name && again.soleName == now.soleName &&
        (again.protection == nullptr) == (now.protection == nullptr) &&
        (again.protection == nullptr || os::SameProtection(*again.protection, *now.protection));
    now = std::move(again);
    if (same) break;
  }
  // Open, it would keep the file from being replaced on some systems.
  now.writer.Close();
  return std::nullopt;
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
// none; where that is refused, see AfterARefusedRename.
std::optional<OutputFile::Ending> OutputFile::Rename() {
  // Kept open, where the system renames a file that is open, so that it is never found again by
  // its name; and to flush its file system if its folder cannot be.
  os::File forFlush;
  // The new file is on the disk, so a close that fails loses nothing.
  if (!steps_.Duplicate(new_->stream(), forFlush).ok()) new_->CloseStream();

  // Nor is a file that another program made where there was none meanwhile.
  if (!NamesTheExamined(true)) return Ending::kKeptTheNewPart;
  // Found first, so that nothing can fail between the rename and its flush.
  const os::NativePath folder = target_.parent_path().native();
  // The new file is renamed by its own name, which another program that may write the folder can
  // give its own file: the name must lead to the new file just before, and the file's name to it
  // just after.
  if (!new_->IsAt(new_->path().native())) return KeepACopy();
  if (examined_ != nullptr) examined_->LetGoToBeReplaced();
  const os::Status replaced = os::RetryWhileHeld([&] { return TakeThePlace(); });
  if (!replaced.ok()) {
    forFlush.Close();
    return AfterARefusedRename(replaced);
  }
  if (!new_->IsAt(target_.native())) return KeepACopy();
  // The part is in place under its name; a name of its own that stays, as where a second name of it
  // could not be removed, goes as the save ends.
  return FlushTheRename(folder, forFlush) ? Ending::kSaved : Ending::kFailed;
}

// A system that refuses to replace a file that may be written, or another program that holds it for
// longer than is waited, leaves the file to be written over. Where the old file is gone after all,
// the new one is what is left of the part, and it stays; so it does beside a file that another
// program made where there was none, and where the name moved before the file was held.
std::optional<OutputFile::Ending> OutputFile::AfterARefusedRename(const os::Status& replaced) {
  if (examined_ == nullptr) {
    const bool kept = replaced.Is(os::Failure::kNameTaken) || movedEarly_;
    return kept ? Ending::kKeptTheNewPart : Ending::kFailed;
  }
  if (!NamesTheExamined()) return Ending::kKeptTheNewPart;
  const bool refused = replaced.Is(os::Failure::kHeld) || replaced.Is(os::Failure::kDenied) ||
                       replaced.Is(os::Failure::kNotSupported);
  if (refused) return std::nullopt;
  return Ending::kFailed;
}

// Where the new file lost its own name, the part that the save still holds open in it is copied
// into a file of its own, beside where the new file was, under the name that a kept part has; a
// new file that is closed, as on a system that renames no open file, keeps nothing.
OutputFile::Ending OutputFile::KeepACopy() const {
  if (new_->stream() == nullptr) return Ending::kFailed;
  const std::filesystem::path folder = new_->path().parent_path();
  NewFile copy(steps_);
  const auto piece = std::make_unique<Piece>();
  uint64_t reached = 0;
  uint64_t digest = 0;
  if (!copy.MakeIn(folder, target_.native(), true, true).ok() ||
      !CopyInto(copy.stream(), *piece, reached, digest) ||
      !steps_.FlushToDisk(copy.stream()).ok()) {
    return Ending::kFailed;
  }
  steps_.FlushFolder(folder.native());
  copy.Stay();
  return Ending::kKeptACopy;
}

// One attempt to put the new file in the target's place, or to give it the name where there was
// no file.
os::Status OutputFile::TakeThePlace() const {
  const os::NativePath& made = new_->path().native();
  if (examined_ == nullptr) return MoveToAFreeName(steps_, made, target_.native());
  // Asked first, since a replace that fails may leave a file of its own behind.
  const os::Status movable = steps_.MayBeMoved(target_.native());
  if (movable.Is(os::Failure::kHeld)) return movable;
  const os::Status replaced = steps_.Replace(made, target_.native());
  // A file removed meanwhile leaves the name to the new file, where a system replaces only a file
  // that is there.
  if (replaced.Is(os::Failure::kNotFound)) return MoveToAFreeName(steps_, made, target_.native());
  return replaced;
}

// The rename is on the disk only once its folder is. A folder that may be written but not read
// cannot be opened to flush it; then the whole file system is flushed, where the system can.
bool OutputFile::FlushTheRename(const os::NativePath& folder, const os::File& newFile) const {
  const os::Status flushed = steps_.FlushFolder(folder);
  if (flushed.ok() || flushed.Is(os::Failure::kNotSupported)) return true;
  return flushed.Is(os::Failure::kDenied) && newFile.IsOpen() &&
         steps_.FlushFileSystemOf(newFile).ok();
}

// The finished new file reaches the disk first, so that a copy cut short leaves it whole where it
// is kept. It is then copied over the file examined, alone of the saves, once the file is opened to
// be read back, room for the copy is taken and the name is seen to lead to the file still; the file
// is then cut to its length, given back what the writes cleared and flushed, and must then read
// back as just what was written. Only the copy can leave the file torn, and the new file is then
// kept; so it is where the name leads to another file once the copy is done. Where the copy ends
// before the file's first byte changes, the room taken is given back. From the first byte written
// over, nothing allocates. What the name leads to is looked at again unless `now` holds the file
// open.
OutputFile::Ending OutputFile::CopyOver(Reexamined& now) {
  // Only a system that renames no open file closed it, once it was on the disk, and it is opened
  // again where its name still leads to it: another file in its place is neither copied nor
  // removed.
  if (new_->stream() == nullptr && !new_->Reopen()) return Ending::kFailed;
  if (!now.writer.IsOpen()) now = Reexamine();
  // The file, which may no longer be written, keeps the old part; a name that leads elsewhere, or
  // nowhere, leaves the new part only in the new file.
  if (!now.writer.IsOpen()) {
    return now.name == Reexamined::Name::kTheFile ? Ending::kFailed : Ending::kKeptTheNewPart;
  }
  // Made ahead, so that nothing allocates from the first byte written over.
  new_->ReadyToKeep(target_.native());
  const auto piece = std::make_unique<Piece>();
  // Written and read back through one handle, the only one that the copy's lock lets in on Windows:
  // a file that cannot be read back cannot be confirmed to hold the copy, and is not written.
  os::File over;
  os::Examined opened;
  if (!OpenTheExamined(over, opened, true)) return Ending::kKeptTheNewPart;
  os::Stream to;
  if (!steps_.StreamOver(over, to, false).ok() || !WriteOverAlone(to.get())) {
    return Ending::kFailed;
  }
  // The access to give back is the file's just before the writes clear some of it.
  std::shared_ptr<const os::Protection> before;
  if (!steps_.ProtectionOf(os::NativeOf(to.get()), before).ok()) before = nullptr;
  Room room;
  if (!TakeRoomFor(to.get(), written_, room)) return Ending::kFailed;
  // A file renamed away meanwhile, as a user keeps an old version, keeps its bytes.
  if (!NamesTheExamined()) {
    GiveBackRoom(to.get(), room, before.get());
    return Ending::kKeptTheNewPart;
  }
  uint64_t reached = 0;
  uint64_t digest = 0;
  const bool copied = CopyInto(to.get(), *piece, reached, digest);
  if (!copied && reached == 0) GiveBackRoom(to.get(), room, before.get());
  const bool cut = copied && steps_.Cut(to.get(), written_).ok();
  if (cut && before != nullptr) steps_.GiveBackClearedBits(to.get(), *before);
  os::File reader(os::NativeOf(to.get()));  // the stream's own, which it closes
  const bool flushed = cut && steps_.FlushToDisk(to.get()).ok() &&
                       HoldsWhatWasWritten(to.get(), reader, *piece, digest);
  reader.Release();
  // Once all is on the disk, a close that fails loses nothing.
  steps_.CloseStream(to);
  return flushed && NamesTheExamined() ? Ending::kSaved : Ending::kKeptTheNewPart;
}

// Copies the new file's bytes to the front of `to`, through `buffer`, a piece at a time, so that
// the copy holds none of the file in memory; `reached` counts the bytes that went, and `digest` is
// that of all that was copied, each piece's seeded with the one before. Both streams are
// unbuffered: what a write reports written is in the file, and nothing is left for a flush, which a
// signal could cut short.
bool OutputFile::CopyInto(std::FILE* to, Piece& buffer, uint64_t& reached, uint64_t& digest) const {
  std::FILE* const from = new_->stream();
  if (!steps_.Seek(from, 0).ok()) return false;
  for (uint64_t copied = 0; copied < written_;) {
    const auto piece = static_cast<size_t>(std::min<uint64_t>(buffer.size(), written_ - copied));
    size_t done = 0;
    steps_.ReadFrom(from, std::span(buffer.data(), piece), done);
    if (done != piece || !WriteAll(to, std::span(buffer.data(), piece), reached)) return false;
    digest = XXH3_64bits_withSeed(buffer.data(), piece, digest);
    copied += piece;
  }
  return true;
}

// What each ending leaves of the way's new file, if it made one: the part saved, or the save failed
// before the file was touched, leaves none; a save whose new part may be all that is left of it
// keeps the new file beside the file; and one that kept a copy of it leaves the new file, which
// lost its name, to what has the name now.
bool OutputFile::End(Ending ending) {
  if (new_ != nullptr && (ending == Ending::kSaved || ending == Ending::kFailed)) new_->Remove();
  if (new_ != nullptr && ending == Ending::kKeptTheNewPart) new_->Keep(target_.native());
  if (new_ != nullptr && ending == Ending::kKeptACopy) new_->Stay();
  new_.reset();
  return ending == Ending::kSaved;
}

}  // namespace Tessra
