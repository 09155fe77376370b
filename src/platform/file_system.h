// The steps of which reading and writing files are made, as each system takes them. A step does one
// thing, which may take the system several calls (all of a file's access is read in many), and
// answers with what the system said. Within a step, a call is taken again only where a signal
// interrupted it before it did anything (EINTR, on POSIX systems), or where what it reads grew
// while it was read; and only the steps that say so do more where a call fails: Reserve, which
// gives back what a refused request took, MakeNew, which removes the file that it made where it
// cannot learn what it made, and on Windows GiveProtection, which gives a new file that did not end
// with the access wanted its own back, and Replace, which finishes or undoes a replace that the
// system left half done, or answers kHalfDone where it can do neither. Which steps are taken, and
// every other wait, retry and fall-back, is decided once for every system, above them (file.cpp,
// waits.cpp, output_file.cpp). Each system's steps are in a file of their own
// (file_system_posix.cpp, file_system_windows.cpp), with all of the code of files that differs
// between the systems; clock.cpp and identity.cpp hold their own.
//
// A save takes its calls to the system through the steps in use (Steps below), so that a test can
// fail or act at each. Outside them it takes only what no test needs to stand in for: the process's
// id and the clock, for the names of its files; ToNative and NativeOf, which convert a name and a
// stream; ReplaceTakesAFreeName, which says what the system does; the clock and the pauses of its
// waits (clock.cpp); and the closing of handles and streams that it no longer needs (File::Close,
// Stream's closer), whose answer does not count, unlike CloseStream's. Whether the system renames
// an open file (HoldKeepsFromReplacing) is a step, so that a test can have a save let go of its
// files for the rename, and open the new file again, as on Windows.
// The streams that it writes are those of StreamOver, which hold no buffer: a save gathers what it
// writes in a buffer of its own, since the C library throws away what it holds where a write that a
// signal cut short fails. What a write reports written has then reached the system, and no step
// flushes the C library.

#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "platform/file.h"
#include "platform/system_file.h"

namespace Tessra::os {

using NativePath = std::filesystem::path::string_type;

// The failure that the system reported last, in this thread.
Status LastFailure();

// Names.

// Nothing for a path that is not valid UTF-8.
std::optional<NativePath> ToNative(std::string_view path);
// What stands between the folders of a path, as the system writes it.
char SystemSeparator();
// Of two names that differ only in the case of letters, the keys are equal where the system takes
// them for one name.
std::string NameKey(std::string_view name);
// Whether the path names a file or folder; with `readable`, one that may be read.
Status Probe(const NativePath& path, bool readable);
// Whether the path names a regular file, once links are followed.
bool IsRegularFile(const NativePath& path);
// The system's folder for temporary files; nothing where it has none.
std::optional<NativePath> SystemTemporaryFolder();
unsigned long ProcessId();

// The file that a path names, once every link on the way is followed, also where that file is not
// there: a new file then takes the name that the last link gives, as opening the path would.
NativePath FollowLinks(const NativePath& path);

// The path as a later change of the current folder leaves it: from the current folder, where it is
// relative. Nothing where the current folder cannot be learnt.
std::optional<NativePath> FromHere(const std::filesystem::path& path);

// Times. A file's times count units of the system, from an epoch of its own.

int64_t TimeUnitsPerSecond();
// By the clock that the times of files are taken from.
int64_t Now();
// Nothing when the file is not there. Asks for no access that another program may deny.
Status StampAt(const NativePath& path, FileStamp& stamp);
// What the name leads to now, without following a link that it is: the link's own identity where
// it is one.
Status IdentityAt(const NativePath& path, Identity& identity);
// The birth of what the name leads to now, without following a link that it is. Where only the
// generation tells it, a regular file is opened to read it, without waiting for a pipe's reader.
Status BirthAt(const NativePath& path, Birth& birth);

// Reading.

// A regular file, opened for reading without waiting for the other end of a pipe; other programs
// may still write, move and remove it. Anything else is closed again (kNotSupported) before a byte
// is read. Answers kWouldBlock, having asked the holder to give it up, where another program holds
// the file under a lease; the caller decides whether to wait.
Status OpenToRead(const NativePath& path, File& file, FileStamp& stamp);
// Reads at most `into.size()` bytes at `offset`; `done` is 0 at the end of the file.
Status ReadAt(const File& file, uint64_t offset, std::span<uint8_t> into, size_t& done);
// Keeps every save from writing over the file opened by OpenToRead until it is closed, while other
// readers may take the same: kWouldBlock where a save holds the file, and kNotSupported where the
// file system keeps no such lock.
Status LockToRead(const File& file);
// As the file is now.
Status StampOfOpen(const File& file, FileStamp& stamp);

// Writing from the front.

// Opened for writing from the front, cut to no bytes.
Status OpenFromFront(const NativePath& path, Stream& stream);
// Opened for reading from the front.
Status OpenStreamToRead(const NativePath& path, Stream& stream);
// The file that this process made, `identity`, opened again by its name to be read, only where the
// name still leads to it: a link in its place is not followed, and the opening of a pipe or a
// device does not wait. Anything else that is opened at the name is closed again untouched as soon
// as its identity is known (kNameTaken).
Status OpenToReadAgain(const NativePath& path, const Identity& identity, File& file);
// An unbuffered stream for reading over a file that this process opened for reading, which it
// takes, also where that fails.
Status StreamToRead(File& file, Stream& stream);
// Opened for writing as OpenFromFront, and closed again: made where it is not there, but keeping
// what it holds. A pipe is refused (kNotSupported), without waiting for a reader, and with one.
// Answers kWouldBlock as OpenToRead does.
Status TryWriting(const NativePath& path);
// Made where nothing has the name, empty, and closed again; kNameTaken where anything has it, a
// link included. `made` is given the identity and birth of the file made, which is removed again
// where they cannot be learnt.
Status MakeNew(const NativePath& path, Made& made);

// Who may do what with a file, as the system keeps it: on POSIX systems its owner, group, mode,
// access ACL and extended attributes, security labels among them, and on Linux its inode flags; on
// Windows its owner, DACL and attributes. Each system defines its own, Windows in
// protection_windows.h.
struct Protection;

// What a file to be saved over is.
struct Examined {
  enum class Kind {
    kFile,    // a file on a disk
    kDevice,  // a device, written from front to back through what was opened
    kPipe,    // a pipe or a socket, which a save does not write
  };
  Kind kind = Kind::kFile;
  Identity identity;
  bool soleName = true;  // no other name (hard link) would keep the old bytes
  // Marked read-only, where the system lets its owner write it anyway: set on Windows alone, by the
  // read-only attribute. POSIX systems keep no such mark: the mode is what opening the file to
  // write checks, and a process that may write any file (root's) writes it as any other.
  bool readOnly = false;
};

// The file itself, opened as a writer opens it, with nothing cut, so that a file which may not be
// written is not: with the sharing that writers give, and without following a link that the last
// name of the path is (on POSIX systems O_NOFOLLOW), since links were followed before. A pipe
// without a reader is not waited for: refused, or with `reading`, opened at once, as its own
// reader. Answers kWouldBlock as OpenToRead does. With `reading`, it is opened to be read as well,
// which a file that may only be written refuses.
Status OpenToWrite(const NativePath& path, File& file, bool reading = false);
// Of an open file: a File's native(), or NativeOf a stream. A folder is refused (kNotSupported).
Status Describe(intptr_t file, Examined& examined);
// Null where it cannot all be learnt, so that a new file could not be given the same.
Status ProtectionOf(intptr_t file, std::shared_ptr<const Protection>& protection);
bool operator==(const Protection& a, const Protection& b);
intptr_t NativeOf(std::FILE* stream);
// Whether another program holds the file open without letting it be moved (kHeld). Asked before
// the file is opened here, since a writer's handle does not let it.
Status MayBeMoved(const NativePath& path);

// A new file, empty, open for reading and writing, made only where the name is free. One that is
// to replace a file, or to be copied over it, is made `private_`: only its maker can reach it, and
// no other program may open it, until it is given the file's access. Otherwise it has the access
// that any new file in its folder gets.
Status MakeFile(const NativePath& path, bool private_, File& file);
// An unbuffered stream over a file that this process opened for writing, which it takes, also where
// that fails; with `reading`, over one that it opened for reading too, which it may also read.
Status StreamOver(File& file, Stream& stream, bool reading = false);
// Trades the file opened at the path, where the path still leads to it (else kOther), for a hold
// asking for no access (without O_PATH, the writer's descriptor): its identity goes to no other
// file until the hold is closed, while every other program may open, move and remove it as before.
Status Hold(const NativePath& path, File& file);
// Whether a file that is open here keeps a rename from replacing it, as on Windows, where a save's
// new file, which shares no deleting, cannot be renamed while open either: the save then lets go of
// both just before the rename. Elsewhere the new file stays open through it.
bool HoldKeepsFromReplacing();

// Gives the new file all of `wanted` and confirms that it has it, security labels that the system
// gave it included (kNotSupported where it cannot have all). Called once the last byte is written,
// since a write may clear some of it, such as a setgid bit.
Status GiveProtection(std::FILE* file, const Protection& wanted);
// After the file itself was written over and cut, gives back the setuid and setgid bits that the
// system cleared as it was written, where `before`, its access just before the writes, had them and
// the rest of its mode is as it was then. Nothing is given back where the system clears nothing for
// this process, or where another program changed the mode meanwhile. Only the owner of a file can
// give them back (kDenied for a file of another's).
Status GiveBackClearedBits(std::FILE* file, const Protection& before);
// Keeps every other save from writing over the file, until the stream is closed; kWouldBlock where
// another holds it, and kNotSupported where the file system keeps no such lock.
Status Lock(std::FILE* file);

// Reserves room on the disk for the file to grow to `size` bytes, without changing its length
// (kNotSupported where the file system cannot). A refusal leaves no room reserved, and gives back
// the time and the setuid and setgid bits that the request took (it cuts the file to its own
// length, and sets the time and the mode again), and no change that another program made meanwhile
// but one made at the same moment, which cannot be told apart.
Status Reserve(std::FILE* file, uint64_t size);
// The longest file that this process may write; UINT64_MAX where there is no limit.
uint64_t LargestFileAllowed();

// Puts the new file in the target's place in one step, replacing whatever has the name. POSIX
// systems take a plain rename, which also gives a name that nothing has. Windows takes only a
// target that is there (else kNotFound); where it moves the target aside and then fails to put the
// new file in its place, the target is found again and either the new file or the target given
// the name; where neither can be, kHalfDone.
Status Replace(const NativePath& file, const NativePath& target);
// Whether Replace also gives a name that nothing has: on POSIX systems, not on Windows.
bool ReplaceTakesAFreeName();
// Renames the new file to a name that nothing has; kNameTaken where anything has it, and
// kNotSupported where the system or its file system cannot refuse to replace in a rename (nor
// rename there at all).
Status RenameIfFree(const NativePath& file, const NativePath& target);
// Gives the new file a second name that nothing has, beside its own; kNameTaken where anything has
// it, and kNotSupported where the file system takes no hard links (nor any name there), as on
// Windows, whose rename refuses a taken name itself.
Status Link(const NativePath& file, const NativePath& target);
// Flushes a rename in the folder to the disk; kNotSupported where the file system does that
// itself, or cannot flush a folder at all, and kDenied where the folder may not be opened to flush
// it. Any other failure leaves the rename unflushed.
Status FlushFolder(const NativePath& folder);
// Flushes all that was written on the file system that holds the stream's file (kNotSupported where
// there is no such call).
Status FlushFileSystemOf(std::FILE* file);

// Flushes what was written to the disk.
Status FlushToDisk(std::FILE* file);
Status Cut(std::FILE* file, uint64_t size);
// Gives back the room that Reserve took past the file's end, where it `took` any, by cutting it to
// its own length, and on Windows by asking for the allocation of that length (kNotSupported where
// the system has no such request); then, also where there is none, the time of writing, `modified`
// (a FileStamp's; 0 where it is not known, which leaves it), where this process may set it.
Status Unreserve(std::FILE* file, bool took, int64_t modified);
Status Seek(std::FILE* file, uint64_t offset);
// Starts the bytes from `from` to `to` on their way to the disk (kNotSupported where the system has
// no such call).
Status StartWriteBack(std::FILE* file, uint64_t from, uint64_t to);

// The name of a file that this process made, `identity` (nothing where that could not be learnt),
// goes, and with it the file, where it has no other and nothing holds it open. On Windows the name
// itself is opened, without following a link in its place, and the file goes through that handle
// only where it is the one made: anything else at the name, or where the identity of what was
// opened is not known, is closed again untouched, and nothing is opened where `identity` is nothing
// (kNameTaken either way). POSIX systems remove no file by its identity: the name is unlinked as
// it is, after the caller's own look at what it leads to, and a file that another program puts
// there in between goes instead.
Status Remove(const NativePath& path, const std::optional<Identity>& identity);
// The open file (a File's native(), or NativeOf a stream) goes once it is closed, through its own
// handle, whatever its access says by then: on Windows, for a file opened to be removed so
// (MakeFile's). kNotSupported on POSIX systems, which remove a file by its name.
Status RemoveOnClose(intptr_t file);
// Gives a file that this process made the access that a private new file is made with, its
// owner's alone, where the name still leads to it (`identity`): a new file given another file's
// access, which may not let its maker remove it, can then be removed. kNotSupported on POSIX
// systems, where removing a file asks for nothing of its own access.
Status MakePrivate(const NativePath& path, const Identity& identity);
// Gives a part that a failed save keeps its maker's access alone, whatever it was given before:
// through `file`, where it is open (a File's native(), or NativeOf a stream; else -1), or else by
// its name, only where that still leads to it (`identity`). On POSIX systems mode 0600, which also
// masks the named entries of an access ACL; on Windows a DACL of its owner alone, as a private new
// file is made with.
Status KeepPrivate(intptr_t file, const NativePath& path, const Identity& identity);

// Writes all of `bytes` to the stream; `done` says how many went, which is fewer only where the
// write failed. Over the unbuffered streams of a save, those are the bytes that reached the file.
Status WriteTo(std::FILE* file, std::span<const uint8_t> bytes, size_t& done);
// Reads all of `into`, or as many as there are; fewer only at the end or where the read failed.
Status ReadFrom(std::FILE* file, std::span<uint8_t> into, size_t& done);

// The steps that a save takes, as one object, so that a program can stand in for some of them and
// pass the rest on: a test that fails a step as a full disk would, or acts at it as another program
// might. The system's own steps by default; a save asks which to take once, when it begins, and
// takes those until it ends.
class Steps {
 public:
  Steps() = default;
  Steps(const Steps&) = delete;
  Steps& operator=(const Steps&) = delete;
  virtual ~Steps() = default;

  // Those that saves begun from now on take.
  static Steps& InUse();
  // Null for the system's own. The steps must outlive every save that takes them.
  static void Use(Steps* steps);

  virtual Status IdentityAt(const NativePath& path, Identity& identity);
  virtual Status BirthAt(const NativePath& path, Birth& birth);
  // The file that holds the system's setting of how long a lease is waited for.
  virtual std::optional<NativePath> LeaseBreakSetting();
  virtual std::optional<NativePath> SystemTemporaryFolder();
  virtual NativePath FollowLinks(const NativePath& path);
  virtual std::optional<NativePath> FromHere(const std::filesystem::path& path);
  virtual Status OpenFromFront(const NativePath& path, Stream& stream);
  virtual Status OpenStreamToRead(const NativePath& path, Stream& stream);
  virtual Status OpenToReadAgain(const NativePath& path, const Identity& identity, File& file);
  virtual Status StreamToRead(File& file, Stream& stream);
  virtual Status ReadAt(const File& file, uint64_t offset, std::span<uint8_t> into, size_t& done);
  virtual Status OpenToWrite(const NativePath& path, File& file, bool reading);
  virtual Status Hold(const NativePath& path, File& file);
  virtual Status Describe(intptr_t file, Examined& examined);
  virtual Status ProtectionOf(intptr_t file, std::shared_ptr<const Protection>& protection);
  virtual Status MayBeMoved(const NativePath& path);
  virtual bool HoldKeepsFromReplacing();
  virtual Status MakeFile(const NativePath& path, bool private_, File& file);
  virtual Status StreamOver(File& file, Stream& stream, bool reading);
  virtual Status GiveProtection(std::FILE* file, const Protection& wanted);
  virtual Status GiveBackClearedBits(std::FILE* file, const Protection& before);
  virtual Status Lock(std::FILE* file);
  // Taken also by a read that waits for saves.
  virtual Status LockToRead(const File& file);
  virtual Status StampOfOpen(const File& file, FileStamp& stamp);
  virtual Status Reserve(std::FILE* file, uint64_t size);
  virtual uint64_t LargestFileAllowed();
  virtual Status Replace(const NativePath& file, const NativePath& target);
  virtual Status RenameIfFree(const NativePath& file, const NativePath& target);
  virtual Status Link(const NativePath& file, const NativePath& target);
  virtual Status FlushFolder(const NativePath& folder);
  virtual Status FlushFileSystemOf(std::FILE* file);
  virtual Status FlushToDisk(std::FILE* file);
  virtual Status Cut(std::FILE* file, uint64_t size);
  virtual Status Unreserve(std::FILE* file, bool took, int64_t modified);
  virtual Status Seek(std::FILE* file, uint64_t offset);
  virtual Status StartWriteBack(std::FILE* file, uint64_t from, uint64_t to);
  virtual Status WriteTo(std::FILE* file, std::span<const uint8_t> bytes, size_t& done);
  virtual Status ReadFrom(std::FILE* file, std::span<uint8_t> into, size_t& done);
  // Whether all that was written reached the file; the stream is closed either way.
  virtual bool CloseStream(Stream& stream);
  virtual Status Remove(const NativePath& path, const std::optional<Identity>& identity);
  virtual Status RemoveOnClose(intptr_t file);
  virtual Status MakePrivate(const NativePath& path, const Identity& identity);
  virtual Status KeepPrivate(intptr_t file, const NativePath& path, const Identity& identity);
};

// The file in which the system keeps how many seconds it gives a program that holds a file under a
// lease to give it up; nothing where it keeps none.
std::optional<NativePath> LeaseBreakSetting();

}  // namespace Tessra::os
