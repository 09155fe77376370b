// The steps of which a save is made, as each system takes them. Which steps a save takes, and what
// it does where one fails, is decided once for every system, in output_file.cpp; each system's
// steps are in a file of their own (file_system_posix.cpp, file_system_windows.cpp).

#pragma once

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <optional>
#include <string_view>

#include "platform/file.h"

namespace Tessra::os {

using NativePath = std::filesystem::path::string_type;

// Nothing for a path that is not valid UTF-8.
std::optional<NativePath> ToNative(std::string_view path);

// Opened for writing from the front, cut to no bytes; null with the reason in `failure`.
std::FILE* OpenFromFront(const NativePath& path, CreateStatus& failure);
// Opened for reading from the front; null where it cannot be.
std::FILE* OpenToRead(const NativePath& path);

#ifdef _WIN32
// The full path in the form that is not held to MAX_PATH, which the name of a new file beside a
// long one may exceed.
NativePath ExtendedPath(const NativePath& path);
#endif

// Who may do what with a file, as the system keeps it: on POSIX systems its owner, group, mode,
// access ACL and extended attributes, security labels among them, and on Linux its inode flags.
// Each system defines its own.
struct Access;

struct Target {
  enum class Kind {
    kMissing,  // no file by that name
    kFile,     // a file on a disk
    kDevice,   // a device or a pipe, written from front to back where it is
  };
  Kind kind = Kind::kMissing;
  bool soleName = true;  // no other name (hard link) would keep the old bytes
  bool movable = true;   // no other program holds it open without letting it be moved
  // Null where it could not all be learnt, so that a new file could not be given the same.
  std::shared_ptr<const Access> access;
};

// The file that a path names, once every link on the way is followed, also where that file is not
// there: a new file then takes the name that the last link gives, as opening the path would.
NativePath FollowLinks(const NativePath& path);

// Asked as a writer asks, so that a file which may not be written is not. Nothing where it may not
// be written or cannot be asked about.
std::optional<Target> Examine(const NativePath& path);

enum class Made {
  kMade,
  kNameTaken,  // by another file
  kRefused,    // the folder takes no new file
  kFailed,     // for any other reason, such as a disk without room
};

// A new file, empty, open for reading and writing. One that is to replace a file, or to be copied
// over it, is made `private`: only its maker can reach it until it is given the file's access.
// Otherwise it has the access that any new file in its folder gets.
Made MakeFile(const NativePath& path, bool private_, std::FILE*& stream);

// The system's folder for temporary files; nothing where it has none.
std::optional<NativePath> SystemTemporaryFolder();

// Gives the new file all of `wanted` and confirms that it has it, security labels that the system
// gave it included. Only where it has all can it take the old file's place unseen. Called once the
// last byte is written, since a write may clear some of it, such as a setgid bit.
bool GiveAccess(std::FILE* file, const Access& wanted);

// After the file itself was written over and cut, gives back what that cleared where it can be
// given, as the setgid bit of the saver's own file.
void KeepAccess(std::FILE* file, const Access& wanted);

enum class Replaced {
  kDone,
  kNotFlushed,  // in place, but the folder failed to flush: the old file may be back after a crash
  kRefused,     // by a file that may be written: a mount point, another program that holds it
  kFailed,      // the file is as it was
};

// Puts the new file in the target's place in one step, and flushes that to the disk.
Replaced Replace(const NativePath& file, const NativePath& target, bool targetExists);

// The file itself, opened for writing over its bytes, with nothing cut; null where it cannot be.
std::FILE* OpenForWritingOver(const NativePath& path);

// Flushes what was written to the disk, from the C library's buffer and the system's.
bool FlushToDisk(std::FILE* file);
// Cuts the file to `size` bytes, once what the C library holds has reached it.
bool Cut(std::FILE* file, uint64_t size);
bool Seek(std::FILE* file, uint64_t offset);
// Starts the bytes from `from` to `to` on their way to the disk, where the system can.
bool StartWriteBack(std::FILE* file, uint64_t from, uint64_t to);

void Remove(const NativePath& path);
unsigned long ProcessId();

}  // namespace Tessra::os
