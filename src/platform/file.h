// Files. Paths are UTF-8 and may have '\' or '/' between the folders on every platform; a path
// that is not valid UTF-8 names no file. Other programs may open a file while we have it open.

#pragma once

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/system_file.h"
#include "util/byte_buffer.h"

namespace Tessra {

// The format counts the bytes of a stream in a signed 32-bit number.
inline constexpr size_t kMaxStreamSize = 0x7FFFFFFF;

enum class Access { kExists = 0, kReadable = 4 };

// Whether the file or folder is there, with that access.
bool Utf8Access(std::string_view path, Access access);

// Whether a folder as FolderOfPath gives it is there: the empty text is the root folder.
bool FolderExists(std::string_view folder);

// With '\' separators and, like any folder of FolderOfPath, none at the end. "." when it cannot
// be found out.
std::string CurrentDirectory();

// The path as the operating system spells it, for code outside the library that opens the file.
std::string SystemPath(std::string_view path);

enum class ReadStatus { kOk, kCannotOpen, kShortRead, kTooLarge };

struct FileContents {
  ReadStatus status = ReadStatus::kOk;
  std::vector<uint8_t> bytes;  // empty after a failure
};

// Reads a regular file of at most kMaxStreamSize bytes. Anything else, such as a pipe or a
// device, cannot be opened, and is not waited for.
FileContents ReadWholeFile(std::string_view path);

// What tells whether a file has changed since it was last looked at: its size, the time when its
// bytes were last written and the time when the system last changed anything of it, and which file
// of which volume it is, since a save puts a new file in its place. Programs that copy or restore
// times set the first one back; the second moves on with every change (Windows lets a program set
// it, which such programs do not). Both are only as fine as the file system keeps them, so a change
// within one step of its clock may leave them as they were: see InputFile::Settled.
struct FileStamp {
  uint64_t size = 0;
  int64_t modified = 0;  // in units of the system
  int64_t changed = 0;   // in the same units
  uint64_t volume = 0;
  uint64_t file = 0;

  bool operator==(const FileStamp&) const = default;
};

// Nothing when the file is not there.
std::optional<FileStamp> StampOf(std::string_view path);

// The path from the root folder, for telling apart the files that relative paths name, with its
// steps that go nowhere or back taken out by their names alone: through a link, two files may share
// one, which their stamps tell apart. As it is when the current directory cannot be found out.
std::string FullPath(std::string_view path);

// Of two names of files, or of two paths, the keys are equal when the system takes them for one:
// on Windows, that ignores the case of letters.
std::string FileNameKey(std::string_view name);
bool SameFileName(std::string_view a, std::string_view b);

// A regular file opened for reading at any place, whose bytes are read only as they are asked for.
// What the path names is opened without waiting for the other end of a pipe, and only then asked
// what it is: a pipe, a device or a folder is closed again before anything is read from it, and the
// file is not open. A file that another program holds under a lease is waited for, as long as the
// system gives that program to give it up.
class InputFile {
 public:
  // File systems keep the times of files in steps of up to this many seconds (FAT).
  static constexpr int kCoarsestTimes = 2;

  // How the file is read while a save writes over it, copying a part over it or writing one from
  // memory.
  enum class Saves {
    // As its bytes are then, the old part's and the new part's.
    kReadThrough,
    // Between saves: once open, the file is locked as the saves lock it, shared with other readers,
    // until it is closed, so that a save that holds it is waited for as a lease is, and every byte
    // read, and the stamp, comes from the one part that the file then holds. A file that stays
    // locked past that wait is not open; where the file system keeps no such lock, the file is read
    // without.
    kWaitFor,
  };

  explicit InputFile(std::string_view path, Saves saves = Saves::kReadThrough);
  InputFile(const InputFile&) = delete;
  InputFile& operator=(const InputFile&) = delete;
  ~InputFile();

  bool IsOpen() const { return open_; }
  // As it was when the file was opened.
  const FileStamp& stamp() const { return stamp_; }
  uint64_t size() const { return stamp_.size; }
  // Whether both times of the stamp lie more than kCoarsestTimes before the file was opened. Only
  // then does any later change give the file a stamp of its own: one made within the same step of
  // the file system's clock may leave the times as they were.
  bool Settled() const { return settled_; }

  // Fills all of `into`, or fails: also when the file has become shorter since.
  bool ReadAt(uint64_t offset, std::span<uint8_t> into);
  // Whether a read has failed, which says nothing of the file's bytes.
  bool ReadFailed() const { return readFailed_; }

 private:
  // Locks the open file against saves, waiting for one that holds it; true where it is locked, or
  // where the file system keeps no such lock.
  bool WaitForSaves();

  os::File file_;
  bool open_ = false;
  bool readFailed_ = false;
  bool settled_ = false;
  FileStamp stamp_;
};

enum class CreateStatus { kOk, kPermissionDenied, kSharingViolation, kExists, kFailed };

// The reasons that the creation of a part tells apart.
CreateStatus ToCreateStatus(const os::Status& status);

// Creates the file when it is not there, empty. A file that is there keeps its bytes: it is only
// opened for writing, which tells whether a later save may write it, in either way. A pipe is
// refused at once.
CreateStatus CreateEmptyFile(std::string_view path);
// Creates the file, empty, only where nothing has its name (kExists otherwise), so that of several
// programs that create one name at once, one does; a link to a file that is gone makes that file.
// `made` is the file made, for the save to know it by.
CreateStatus CreateNewFile(std::string_view path, os::Made& made);

namespace os {
struct Protection;
struct Examined;
class Steps;
using NativePath = std::filesystem::path::string_type;
}  // namespace os

// The owners of what a save holds open, in output_file.cpp; and the room that it takes on a file
// that it writes over, with the file's time of writing just before (0 where that is not known).
struct ExaminedFile;
class NewFile;
struct Room {
  bool taken = false;
  int64_t modified = 0;
};

// A file that is written from front to back, but for Overwrite, which writes again over bytes
// already written where CanOverwrite allows it. The first failure sticks and Close reports it, so a
// writer need not check each block.
class OutputFile {
 public:
  enum class Mode {
    // Cut to no bytes when it is opened, and written from front to back where it is.
    kTruncate,
    // As a part's file is saved: the bytes go to a new file, and the file is left as it was until
    // Close. The save goes one of the ways of Way: the new file, flushed and given the file's
    // access, takes the file's place in one step (kReplace); where it cannot do so unseen, it is
    // copied over the file, which is then cut and flushed (kCopyOver); and only where no new file
    // can be made anywhere is the file itself written over, once all is made (kWriteOver,
    // KeepsTheFileUntilClose). The new file is made in the file's folder, else in
    // `temporaryFolder`, else in the system's (NewFile::Make). Begin chooses the way (Examine,
    // MakeTheNewFile); Close finishes it in phases (Finish), of which Settle and Rename may turn it
    // to the copy, and ends it (End), which alone decides, from the Ending that the phases found,
    // what stays of the new file and under which name and access. What a caller then finds, for
    // each result, is said once, in "Creating and saving a part" of docs/guide.md, and what a save
    // cannot guard against under "What it does not do" there; output_file.cpp says where each is
    // done.
    kSave,
  };

  // `created`, where given, is the file that the part's creation made at the path: another file
  // found there instead is left as it is, and the save fails, unless nothing has the name at the
  // end.
  explicit OutputFile(std::string_view path, Mode mode = Mode::kTruncate,
                      std::string_view temporaryFolder = {}, const os::Made* created = nullptr);
  OutputFile(const OutputFile&) = delete;
  OutputFile& operator=(const OutputFile&) = delete;
  // Without a successful Close, a file being saved stays as it was, but where the save had begun
  // to change it: a copy over it, or a writing over it from memory, that failed once its first
  // byte was written, or a writing over it from memory left without Close once written to, has
  // changed it and may have torn it; and where the rename put the new file, or what another
  // program put at the new file's name, in its place before a later step of Close failed (the
  // flush of its folder, or the look that must find the name leading to the new file), it is
  // replaced.
  ~OutputFile();

  // How the creation went.
  CreateStatus status() const { return status_; }
  bool IsOpen() const { return stream_ != nullptr; }

  // Says, before the first byte, how many bytes the file will hold, and does nothing else. A file
  // that is written over where it is takes room for them on the disk just before its first byte,
  // and fails without a byte written where it cannot, or where the process may not write a file so
  // long.
  void Expect(uint64_t size);

  // A new file that is to take the file's place also starts on its way to the disk as it grows,
  // so that little is left for Close to wait for.
  void Write(ByteSpan bytes);

  // Whether bytes already written may be written over: true for a file that is saved, unless it
  // is a device or a pipe, false for one that is cut when it is opened, which may be either.
  bool CanOverwrite() const { return IsOpen() && way_ != Way::kAsOpened; }
  // Writes over bytes already written, where CanOverwrite allows it; the end of the file stays
  // where it is. Anything else is a failure.
  void Overwrite(uint64_t offset, ByteSpan bytes);
  // Whether the file stays as it was until Close: true where a new file is written, false where
  // the file itself is, which is then best begun only once all is made.
  bool KeepsTheFileUntilClose() const {
    return IsOpen() && (way_ == Way::kReplace || way_ == Way::kCopyOver);
  }

  // True when the file was created and every byte has reached it; when it is saved, once every byte
  // is on the disk, in the new file that stands in the old one's place or in the file written over.
  [[nodiscard]] bool Close();

 private:
  enum class Way {
    kAsOpened,   // written from front to back
    kReplace,    // a new file, which takes the file's place at the end
    kCopyOver,   // a new file, copied over the file at the end
    kWriteOver,  // the file itself, which is cut and flushed at the end
  };
  // The endings of a save, and what its phases find, in output_file.cpp.
  enum class Ending;
  enum class Start;
  enum class Found;
  struct Reexamined;

  CreateStatus Begin(const os::NativePath& path, std::string_view temporaryFolder,
                     const os::Made* created);
  Start Examine(const os::NativePath& path, const os::Made* created);
  os::Status MakeTheNewFile(std::string_view temporaryFolder, Start start);
  bool OpenTheExamined(os::File& file, os::Examined& now, bool toRead = false) const;
  // Whether the name leads to the file examined.
  bool NamesTheExamined(bool orNothing = false) const;
  Reexamined Reexamine() const;
  Found ReadyToWriteOver(std::FILE* file, uint64_t size, Room& room,
                         std::shared_ptr<const os::Protection>& before) const;
  bool BeginWritingOver();
  Ending Finish();
  bool WriteOver();
  Found Settle(Reexamined& now);
  bool ReadyToTakeThePlace(const Reexamined& now);
  Found Rename();
  Found CopyOver(Reexamined& now);
  void KeepACopy(const NewFile& file) const;
  void KeepTheNewPart(NewFile& file) const;
  bool End(Ending ending);
  bool WriteOut();

  // What a save writes is gathered in blocks of this many bytes.
  static constexpr size_t kBlock = size_t{1} << 20;

  // Taken once, when the file is opened.
  os::Steps& steps_;
  // What is written: the file as it was opened, the new file of a save, or the file written over.
  std::FILE* stream_ = nullptr;
  // Of a save, what is written before it reaches the stream, which is unbuffered.
  std::unique_ptr<uint8_t[]> buffer_;
  size_t buffered_ = 0;
  os::Stream file_;  // where the file itself is written
  Way way_ = Way::kAsOpened;
  // Set while a save is under way.
  std::filesystem::path target_;
  std::string temporaryFolder_;             // the caller's, empty where none was given
  std::unique_ptr<ExaminedFile> examined_;  // null where there was no file
  std::unique_ptr<NewFile> new_;            // null where the file itself is written
  // Learnt from the file when the save began; where it is written over from memory, learnt again
  // just before its first byte.
  std::shared_ptr<const os::Protection> protection_;
  CreateStatus status_ = CreateStatus::kOk;
  uint64_t written_ = 0;           // buffered or not
  uint64_t writtenBack_ = 0;       // the bytes already sent on their way to the disk
  uint64_t longest_ = UINT64_MAX;  // that the process may write, learnt when a save begins
  uint64_t expected_ = 0;          // announced by Expect
  uint64_t reached_ = 0;           // of the bytes written out, those that reached the stream
  Room room_;                      // asked for on the file written over from memory
  bool writeFailed_ = false;
  bool begun_ = false;       // whether the file written over from memory has had its first byte
  bool movedEarly_ = false;  // the name led elsewhere once the file examined was to be held
};

}  // namespace Tessra
