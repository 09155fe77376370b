// What the steps of file_system.h answer with, and the open files that they hand out, each closed
// with its owner.

#pragma once

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <utility>

namespace Tessra::os {

// What kind of failure the system reported, as the policy above the steps tells them apart.
enum class Failure {
  kNone,
  kNotFound,      // no file or folder by that name
  kNameTaken,     // by another file
  kDenied,        // by permissions
  kNoRoom,        // a full disk, a quota or the process's file size limit
  kWouldBlock,    // another program holds the file under a lease, which it is asked to give up
  kHeld,          // another program holds the file open without sharing it
  kInterrupted,   // by a signal, part way
  kNotSupported,  // by this file system or in this place: a file system that may not be written,
                  // a name too long for it, a rename across file systems or over a mount point
  kNoMemory,      // the system's or the C library's, as where a stream cannot be made
  kHalfDone,      // a replace neither finished nor undone: neither file has the name
  kOther,
};

// A step's answer: success, or the kind of failure with the system's own number for it (errno, or
// GetLastError on Windows).
class Status {
 public:
  Status() = default;
  Status(Failure failure, long code) : failure_(failure), code_(code) {}

  bool ok() const { return failure_ == Failure::kNone; }
  Failure failure() const { return failure_; }
  bool Is(Failure failure) const { return failure_ == failure; }
  long code() const { return code_; }

 private:
  Failure failure_ = Failure::kNone;
  long code_ = 0;
};

// A file open at the system, closed with its owner: a descriptor, or on Windows a HANDLE. -1 is
// no descriptor, and is INVALID_HANDLE_VALUE too.
class File {
 public:
  File() = default;
  explicit File(intptr_t native) : native_(native) {}
  File(File&& other) noexcept : native_(other.Release()) {}
  File& operator=(File&& other) noexcept {
    if (this != &other) {
      Close();
      native_ = other.Release();
    }
    return *this;
  }
  File(const File&) = delete;
  File& operator=(const File&) = delete;
  ~File() { Close(); }

  bool IsOpen() const { return native_ != kNone; }
  intptr_t native() const { return native_; }
  intptr_t Release() { return std::exchange(native_, kNone); }
  // Defined by each system.
  void Close();

 private:
  static constexpr intptr_t kNone = -1;
  intptr_t native_ = kNone;
};

// A C library stream over an open file, closed with its owner without asking how that went; a
// close whose failure counts is asked for with CloseStream.
struct StreamCloser {
  void operator()(std::FILE* stream) const { std::fclose(stream); }
};
using Stream = std::unique_ptr<std::FILE, StreamCloser>;

inline bool CloseStream(Stream& stream) { return stream && std::fclose(stream.release()) == 0; }

// Which file of which volume a file is: on POSIX systems its device and inode, on Windows the
// volume's serial number and the file's ID, which on ReFS takes 128 bits.
struct Identity {
  uint64_t volume = 0;
  uint64_t file = 0;
  uint64_t fileHigh = 0;  // the upper half of a file ID of 128 bits

  bool operator==(const Identity&) const = default;
};

// What tells a file from a later one that the file system gives the same identity once the first
// is gone: on Linux its birth time where the file system keeps one, else its inode generation; on
// Windows its creation time. Unknown where the file system keeps neither.
struct Birth {
  enum class Kind { kUnknown, kTime, kGeneration };
  Kind kind = Kind::kUnknown;
  int64_t seconds = 0;   // or the generation
  int64_t fraction = 0;  // nanoseconds, or on Windows the units of 100 ns

  bool operator==(const Birth&) const = default;
};

// The file that a part's creation made: which it is, its birth, and the path that links led to
// when it was made, made absolute.
struct Made {
  Identity identity;
  Birth birth;
  std::filesystem::path::string_type path;
};

}  // namespace Tessra::os
