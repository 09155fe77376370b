#include "support/file_faults.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <utility>

#ifdef __GLIBC__
#include <stdio_ext.h>
#endif
#ifdef _WIN32
#include <windows.h>
#endif

namespace Tessra {
namespace {

const os::Status kFailed(os::Failure::kOther, 0);

uint64_t PositionIn(std::FILE* file) {
#ifdef _WIN32
  const int64_t position = _ftelli64(file);
#else
  const off_t position = ftello(file);
#endif
  return position < 0 ? 0 : static_cast<uint64_t>(position);
}

// The name of a new file of a save, which the save writes the part into.
bool IsANewFilesName(const os::NativePath& path) {
  return path.find(os::NativePath(std::filesystem::path(".tvx-").native())) != os::NativePath::npos;
}

void RunOnce(const std::function<void()>& hook, bool& ran) {
  if (hook && !std::exchange(ran, true)) hook();
}

// A signal that cuts short the system's write of `bytes` before it takes any. An unbuffered stream
// says that none went. One that holds them for a flush has already said that all went, and is
// written by that flush, which the signal then cuts short: the C library throws away what it held.
os::Status InterruptEnding(std::FILE* file, std::span<const uint8_t> bytes, size_t& done) {
  done = 0;
#ifdef __GLIBC__
  // The C library gives an unbuffered stream a buffer of one byte.
  if (__fbufsize(file) != 1) {
    done = std::fwrite(bytes.data(), 1, bytes.size(), file);
    __fpurge(file);
    return {};
  }
#else
  (void)file;
  (void)bytes;
#endif
  return {os::Failure::kInterrupted, EINTR};
}

}  // namespace

FileFaults::FileFaults() : outer_(os::Steps::InUse()) { os::Steps::Use(this); }

FileFaults::~FileFaults() { os::Steps::Use(&outer_); }

os::Status FileFaults::IdentityAt(const os::NativePath& path, os::Identity& identity) {
  if (!failLooksAt.empty() && path.find(failLooksAt) != os::NativePath::npos) {
    return {os::Failure::kOther, EIO};
  }
  return os::Steps::IdentityAt(path, identity);
}

os::Status FileFaults::Describe(intptr_t file, os::Examined& examined) {
  if (failDescribingNewFile && madeFiles_.contains(file)) return kFailed;
  const os::Status described = os::Steps::Describe(file, examined);
  if (described.ok()) RunOnce(afterDescribing, described_);
  return described;
}

os::Status FileFaults::Reserve(std::FILE* file, uint64_t size) {
  if (!newFiles_.contains(file) && !std::exchange(ranReserve_, true)) {
    flushedBeforeReserve = flushedNew_;
    if (atReserve) atReserve();
  }
  if (failReserve) return {os::Failure::kNoRoom, 0};
  return os::Steps::Reserve(file, size);
}

os::Status FileFaults::MakeFile(const os::NativePath& path, bool private_, os::File& file) {
  if (refuseNewFiles) return {os::Failure::kDenied, 0};
  if (newFileError != 0 && std::filesystem::path(path).parent_path() == refuseNewFilesIn) {
#ifdef _WIN32
    SetLastError(static_cast<DWORD>(newFileError));
#else
    errno = static_cast<int>(newFileError);
#endif
    return os::LastFailure();
  }
  const os::Status made = os::Steps::MakeFile(path, private_, file);
  if (made.ok()) madeFiles_.insert(file.native());
  return made;
}

// As where the C library cannot make the stream, which closes the file.
os::Status FileFaults::StreamOver(os::File& file, os::Stream& stream, bool reading) {
  if (reading && failStream) {
    file.Close();
    return kFailed;
  }
  const os::Status made = os::Steps::StreamOver(file, stream, reading);
  if (made.ok() && reading) newFiles_.insert(stream.get());
  if (made.ok()) RunOnce(afterExamining, examined_);
  return made;
}

os::Status FileFaults::Replace(const os::NativePath& file, const os::NativePath& target) {
  if (!failReplace) {
    RunOnce(atTakingThePlace, tookThePlace_);
    return os::Steps::Replace(file, target);
  }
  RunOnce(atRefusedReplace, ranRefusal_);
  return refusal;
}

// Also the rename that keeps a new part, which failReplace does not refuse.
os::Status FileFaults::RenameIfFree(const os::NativePath& file, const os::NativePath& target) {
  if (onlyReplacingRenames) return {os::Failure::kNotSupported, 0};
  const bool keeps =
      target.find(os::NativePath(std::filesystem::path(".kept-").native())) != os::NativePath::npos;
  if (keeps) RunOnce(atKeeping, ranKeeping_);
  if (!failReplace || keeps) {
    if (!keeps) RunOnce(atTakingThePlace, tookThePlace_);
    return os::Steps::RenameIfFree(file, target);
  }
  RunOnce(atRefusedReplace, ranRefusal_);
  return refusal;
}

os::Status FileFaults::Link(const os::NativePath& file, const os::NativePath& target) {
  if (!onlyReplacingRenames) return os::Steps::Link(file, target);
  RunOnce(atRefusedLink, ranRefusedLink_);
  return {os::Failure::kNotSupported, 0};
}

os::Status FileFaults::FlushFolder(const os::NativePath& folder) {
  if (folderFlushUnsupported) return {os::Failure::kNotSupported, 0};
  return failFolderFlush ? kFailed : os::Steps::FlushFolder(folder);
}

os::Status FileFaults::FlushFileSystemOf(std::FILE* file) {
  return failFileSystemFlush ? kFailed : os::Steps::FlushFileSystemOf(file);
}

os::Status FileFaults::FlushToDisk(std::FILE* file) {
  if (newFiles_.contains(file)) RunOnce(atFlushOfNewFile, ranFlush_);
  const os::Status flushed = os::Steps::FlushToDisk(file);
  if (newFiles_.contains(file) && flushed.ok() && !failFlush) flushedNew_ = true;
  return failFlush ? kFailed : flushed;
}

// Asked just before the rename: where the new file stays open through it, beforeReplace runs now,
// and otherwise once the new file is closed for it.
bool FileFaults::HoldKeepsFromReplacing() {
  const bool letsGo = closesForRename || os::Steps::HoldKeepsFromReplacing();
  if (!letsGo) RunOnce(beforeReplace, replacing_);
  return letsGo;
}

// Only the bytes that fit reach the file; the rest fail as on a full disk.
os::Status FileFaults::WriteTo(std::FILE* file, std::span<const uint8_t> bytes, size_t& done) {
  const uint64_t fits = newFiles_.contains(file) ? room : std::min(room, copyRoom);
  const uint64_t at = PositionIn(file);
  const auto size =
      static_cast<size_t>(std::min<uint64_t>(bytes.size(), fits - std::min(fits, at)));
  const bool overTheFile = !newFiles_.contains(file);
  if (!overTheFile && at + size > interruptNewFileAt && !std::exchange(interruptedNew_, true)) {
    const uint64_t before = interruptNewFileAt - std::min(interruptNewFileAt, at);
    os::Steps::WriteTo(file, bytes.first(static_cast<size_t>(before)), done);
    return {os::Failure::kInterrupted, 0};
  }
  if (overTheFile && at + bytes.size() >= interruptWriteOverEndingAt &&
      !std::exchange(interruptedEnding_, true)) {
    return InterruptEnding(file, bytes, done);
  }
  if (overTheFile && interruptWriteOver && !std::exchange(interrupted_, true)) {
    os::Steps::WriteTo(file, bytes.first(std::min(size, bytes.size() / 2)), done);
    return {os::Failure::kInterrupted, 0};
  }
  const os::Status written = os::Steps::WriteTo(file, bytes.first(size), done);
  if (overTheFile && done > 0) RunOnce(afterFirstWriteOver, wroteOver_);
  return written.ok() && done < bytes.size() ? os::Status(os::Failure::kNoRoom, 0) : written;
}

bool FileFaults::CloseStream(os::Stream& stream) {
  std::FILE* const file = stream.get();
  const bool closed = os::Steps::CloseStream(stream);
  if (newFiles_.erase(file) != 0) RunOnce(beforeReplace, replacing_);
  return closed && !failClose;
}

os::Status FileFaults::Remove(const os::NativePath& path,
                              const std::optional<os::Identity>& identity) {
  if (IsANewFilesName(path)) RunOnce(atRemoval, ranRemoval_);
  if (denyRemovals && IsANewFilesName(path)) return {os::Failure::kDenied, 0};
  if (denyFirstRemoval && IsANewFilesName(path) && !std::exchange(deniedRemoval_, true)) {
    return {os::Failure::kDenied, 0};
  }
  return os::Steps::Remove(path, identity);
}

}  // namespace Tessra
