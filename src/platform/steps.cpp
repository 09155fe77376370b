// The system's own steps, as a save takes them.

#include <atomic>
#include <cerrno>

#include "platform/file_system.h"

namespace Tessra::os {
namespace {

// Null stands for the system's own steps. The pointer is borrowed, and nothing here deletes what
// it points to. It is atomic because one thread may call Use while another asks InUse.
std::atomic<Steps*> inUse = nullptr;

}  // namespace

// Success means that the C library took the bytes, not that they are on the disk: it may still
// buffer them, so a full disk can show as late as a flush or CloseStream. After a short write
// `done` tells how many were taken.
Status WriteTo(std::FILE* file, std::span<const uint8_t> bytes, size_t& done) {
  // An empty span may have a null pointer, so fwrite is passed over; 0 of 0 bytes then counts as
  // success.
  done = bytes.empty() ? 0 : std::fwrite(bytes.data(), 1, bytes.size(), file);
  return done == bytes.size() ? Status() : LastFailure();
}

// A read that a signal cut short goes on where it stopped: what it read is kept, and nothing that
// the C library holds is lost.
Status ReadFrom(std::FILE* file, std::span<uint8_t> into, size_t& done) {
  done = 0;
  while (done < into.size()) {
    // Asks only for what is missing: of 100 bytes wanted, a read cut short after 40 leaves `done`
    // at 40, and the next asks for 60 behind them.
    done += std::fread(into.data() + done, 1, into.size() - done, file);
    // The end of the file is success with `done` below the size asked for, so a caller who needs
    // the full count must compare. LeaseBreakTime relies on this when it asks for 31 bytes of a
    // setting that may hold just two digits.
    if (done == into.size() || std::feof(file) != 0) break;
    if (errno != EINTR) return LastFailure();
    // The stream's error mark stays until it is cleared, and a later ferror would report this
    // interruption as a failure.
    std::clearerr(file);
  }
  return {};
}

Steps& Steps::InUse() {
  static Steps system;
  // Loaded once, so that a Use(nullptr) on another thread cannot fall between the test and the
  // dereference.
  Steps* const steps = inUse.load();
  return steps != nullptr ? *steps : system;
}

// Null brings the system's steps back. Any other object must outlive the calls made on the
// reference that InUse gave out for it.
void Steps::Use(Steps* steps) { inUse.store(steps); }

// From here on each member hands its arguments to the function of the same name in os and returns
// the answer unchanged. The os:: is needed: inside a member the bare name finds the member itself,
// which would then call itself without end.
Status Steps::IdentityAt(const NativePath& path, Identity& identity) {
  return os::IdentityAt(path, identity);
}
Status Steps::BirthAt(const NativePath& path, Birth& birth) { return os::BirthAt(path, birth); }
std::optional<NativePath> Steps::LeaseBreakSetting() { return os::LeaseBreakSetting(); }
std::optional<NativePath> Steps::SystemTemporaryFolder() { return os::SystemTemporaryFolder(); }
NativePath Steps::FollowLinks(const NativePath& path) { return os::FollowLinks(path); }
std::optional<NativePath> Steps::FromHere(const std::filesystem::path& path) {
  return os::FromHere(path);
}
Status Steps::OpenFromFront(const NativePath& path, Stream& stream) {
  return os::OpenFromFront(path, stream);
}
Status Steps::OpenStreamToRead(const NativePath& path, Stream& stream) {
  return os::OpenStreamToRead(path, stream);
}
Status Steps::OpenToReadAgain(const NativePath& path, const Identity& identity, File& file) {
  return os::OpenToReadAgain(path, identity, file);
}
Status Steps::StreamToRead(File& file, Stream& stream) { return os::StreamToRead(file, stream); }
Status Steps::ReadAt(const File& file, uint64_t offset, std::span<uint8_t> into, size_t& done) {
  return os::ReadAt(file, offset, into, done);
}
Status Steps::OpenToWrite(const NativePath& path, File& file, bool reading) {
  return os::OpenToWrite(path, file, reading);
}
Status Steps::Hold(const NativePath& path, File& file) { return os::Hold(path, file); }
Status Steps::Describe(intptr_t file, Examined& examined) { return os::Describe(file, examined); }
Status Steps::ProtectionOf(intptr_t file, std::shared_ptr<const Protection>& protection) {
  return os::ProtectionOf(file, protection);
}
Status Steps::MayBeMoved(const NativePath& path) { return os::MayBeMoved(path); }
bool Steps::HoldKeepsFromReplacing() { return os::HoldKeepsFromReplacing(); }
Status Steps::MakeFile(const NativePath& path, bool private_, File& file) {
  return os::MakeFile(path, private_, file);
}
Status Steps::StreamOver(File& file, Stream& stream, bool reading) {
  return os::StreamOver(file, stream, reading);
}
Status Steps::GiveProtection(std::FILE* file, const Protection& wanted) {
  return os::GiveProtection(file, wanted);
}
Status Steps::GiveBackClearedBits(std::FILE* file, const Protection& before) {
  return os::GiveBackClearedBits(file, before);
}
Status Steps::Lock(std::FILE* file) { return os::Lock(file); }
Status Steps::LockToRead(const File& file) { return os::LockToRead(file); }
Status Steps::StampOfOpen(const File& file, FileStamp& stamp) {
  return os::StampOfOpen(file, stamp);
}
Status Steps::Reserve(std::FILE* file, uint64_t size) { return os::Reserve(file, size); }
uint64_t Steps::LargestFileAllowed() { return os::LargestFileAllowed(); }
Status Steps::Replace(const NativePath& file, const NativePath& target) {
  return os::Replace(file, target);
}
Status Steps::RenameIfFree(const NativePath& file, const NativePath& target) {
  return os::RenameIfFree(file, target);
}
Status Steps::Link(const NativePath& file, const NativePath& target) {
  return os::Link(file, target);
}
Status Steps::FlushFolder(const NativePath& folder) { return os::FlushFolder(folder); }
Status Steps::FlushFileSystemOf(std::FILE* file) { return os::FlushFileSystemOf(file); }
Status Steps::FlushToDisk(std::FILE* file) { return os::FlushToDisk(file); }
Status Steps::Cut(std::FILE* file, uint64_t size) { return os::Cut(file, size); }
Status Steps::Unreserve(std::FILE* file, bool took, int64_t modified) {
  return os::Unreserve(file, took, modified);
}
Status Steps::Seek(std::FILE* file, uint64_t offset) { return os::Seek(file, offset); }
Status Steps::StartWriteBack(std::FILE* file, uint64_t from, uint64_t to) {
  return os::StartWriteBack(file, from, to);
}
Status Steps::WriteTo(std::FILE* file, std::span<const uint8_t> bytes, size_t& done) {
  return os::WriteTo(file, bytes, done);
}
Status Steps::ReadFrom(std::FILE* file, std::span<uint8_t> into, size_t& done) {
  return os::ReadFrom(file, into, done);
}
// Ends in the inline CloseStream of system_file.h, which releases the stream before fclose, so
// that its owner does not close it again. An empty stream answers false, as a failed close does.
bool Steps::CloseStream(Stream& stream) { return os::CloseStream(stream); }
Status Steps::Remove(const NativePath& path, const std::optional<Identity>& identity) {
  return os::Remove(path, identity);
}
Status Steps::RemoveOnClose(intptr_t file) { return os::RemoveOnClose(file); }
Status Steps::MakePrivate(const NativePath& path, const Identity& identity) {
  return os::MakePrivate(path, identity);
}
Status Steps::KeepPrivate(intptr_t file, const NativePath& path, const Identity& identity) {
  return os::KeepPrivate(file, path, identity);
}

}  // namespace Tessra::os
