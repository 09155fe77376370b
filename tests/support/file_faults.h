// Stands in for the steps of a save while it lives: passes each on to the system, failing it or
// acting at it where a test says, as a full disk, a failing device or another program would.

#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <set>
#include <span>

#include "platform/file_system.h"

namespace Tessra {

class FileFaults : public os::Steps {
 public:
  // Saves begun while this lives take these steps; the innermost of nested objects counts.
  FileFaults();
  FileFaults(const FileFaults&) = delete;
  FileFaults& operator=(const FileFaults&) = delete;
  ~FileFaults() override;

  uint64_t room = UINT64_MAX;    // the bytes of a file that fit on the disk
  bool failFlush = false;        // of a file to the disk, in every way
  bool failStream = false;       // the stream over the new file of a save, once it is made
  bool failReplace = false;      // the step that puts the new file in place
  bool failFolderFlush = false;  // once that step is done, where the system flushes the folder
  bool folderFlushUnsupported = false;  // as on a file system that cannot flush a folder
  bool failFileSystemFlush = false;     // where the folder cannot be flushed and its file system is
  uint64_t copyRoom = UINT64_MAX;       // the bytes that reach the file itself, in a copy over it
  bool failReserve = false;             // the room taken before the file is written over
  bool interruptWriteOver = false;      // the first write over the file, cut short by a signal
  bool refuseNewFiles = false;          // as a folder that takes no new file, in every folder
  // New files in this folder alone are refused with this error of the system (errno, or on
  // Windows a system error code), as where it has no room, no quota left, is on a read-only file
  // system or may not be written; none where it is 0.
  os::NativePath refuseNewFilesIn;
  long newFileError = 0;
  // The first write of a new file that goes past this many bytes stops there, cut short by
  // a signal.
  uint64_t interruptNewFileAt = UINT64_MAX;
  // A signal cuts short the system's write that takes the file written over up to this many bytes,
  // once, before that write takes any of them. Where the C library holds them, to be written by a
  // flush, that flush is what the signal cuts short, and the C library throws them away.
  uint64_t interruptWriteOverEndingAt = UINT64_MAX;
  bool failClose = false;  // of every stream, which is closed all the same
  // As on a system that renames no open file: the new file, and the hold on the file, are closed
  // just before the rename, and the new file opened again by its name where it is then copied.
  bool closesForRename = false;
  bool failDescribingNewFile = false;  // the new file, just after it is made
  // As a file system that takes no hard links and cannot refuse to replace in a rename.
  bool onlyReplacingRenames = false;
  // The first removal of a new file by its name, as where the access that the file was given does
  // not let its maker remove it.
  bool denyFirstRemoval = false;
  // Every removal of a new file by its name, as in a folder made read-only meanwhile.
  bool denyRemovals = false;
  // Every look at what a name holding this leads to fails, as on a failing disk; none where it is
  // empty.
  os::NativePath failLooksAt;
  // Runs once, when the stream that the part is written into is made, while the part is built, as
  // another program might.
  std::function<void()> afterExamining;
  // Runs once, just before the new file takes the file's place, once it has the file's access and
  // is on the disk, as another program might.
  std::function<void()> beforeReplace;
  // Each runs once, at its moment, as another program might.
  std::function<void()> atFlushOfNewFile;  // as the new file is flushed to the disk, the first time
  std::function<void()> atReserve;         // as room is taken on the file that is written over
  std::function<void()> atRefusedReplace;  // where failReplace refuses to put the new file in place
  std::function<void()> atRefusedLink;     // where onlyReplacingRenames refuses a second name
  std::function<void()> atTakingThePlace;  // just before the new file is put in the file's place
  std::function<void()> afterDescribing;   // once the file at the part's name is described
  std::function<void()> afterFirstWriteOver;  // once the first bytes are copied over the file
  std::function<void()> atKeeping;  // just before a new part is moved to a kept part's name
  std::function<void()> atRemoval;  // just before a new file is first removed by its name
  // The answer of a refused Replace or RenameIfFree.
  os::Status refusal = os::Status(os::Failure::kOther, 0);
  // Whether the new file was flushed to the disk before room was taken on the file written over.
  bool flushedBeforeReserve = false;

  os::Status IdentityAt(const os::NativePath& path, os::Identity& identity) override;
  os::Status Describe(intptr_t file, os::Examined& examined) override;
  os::Status Reserve(std::FILE* file, uint64_t size) override;
  os::Status MakeFile(const os::NativePath& path, bool private_, os::File& file) override;
  os::Status StreamOver(os::File& file, os::Stream& stream, bool reading) override;
  os::Status Replace(const os::NativePath& file, const os::NativePath& target) override;
  os::Status RenameIfFree(const os::NativePath& file, const os::NativePath& target) override;
  os::Status Link(const os::NativePath& file, const os::NativePath& target) override;
  os::Status FlushFolder(const os::NativePath& folder) override;
  os::Status FlushFileSystemOf(std::FILE* file) override;
  os::Status FlushToDisk(std::FILE* file) override;
  bool HoldKeepsFromReplacing() override;
  os::Status WriteTo(std::FILE* file, std::span<const uint8_t> bytes, size_t& done) override;
  bool CloseStream(os::Stream& stream) override;
  os::Status Remove(const os::NativePath& path,
                    const std::optional<os::Identity>& identity) override;

 private:
  os::Steps& outer_;
  std::set<std::FILE*> newFiles_;  // the streams over new files, which are read as well
  std::set<intptr_t> madeFiles_;   // the new files as they were made
  bool examined_ = false;          // whether afterExamining has run
  bool replacing_ = false;         // whether beforeReplace has run
  bool flushedNew_ = false;        // whether a new file was flushed to the disk
  bool ranFlush_ = false;
  bool ranReserve_ = false;
  bool ranRefusal_ = false;
  bool tookThePlace_ = false;
  bool described_ = false;
  bool wroteOver_ = false;
  bool interrupted_ = false;
  bool interruptedNew_ = false;
  bool interruptedEnding_ = false;
  bool ranRefusedLink_ = false;
  bool deniedRemoval_ = false;
  bool ranKeeping_ = false;
  bool ranRemoval_ = false;
};

}  // namespace Tessra
