// Files. Paths are UTF-8 and may have '\' or '/' between the folders on every platform; a path
// that is not valid UTF-8 names no file. Other programs may open a file while we have it open.

#pragma once

#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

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

// Reads a regular file of at most kMaxStreamSize bytes.
FileContents ReadWholeFile(std::string_view path);

enum class CreateStatus { kOk, kPermissionDenied, kSharingViolation, kFailed };

// Creates the file, or cuts the one that is there to no bytes.
CreateStatus CreateEmptyFile(std::string_view path);

// A file that is written from front to back. The first failure sticks and Close reports it, so a
// writer need not check each block.
class OutputFile {
 public:
  explicit OutputFile(std::string_view path);

  // How the creation went.
  CreateStatus status() const { return status_; }
  bool IsOpen() const { return file_ != nullptr; }

  void Write(ByteSpan bytes);

  // True when the file was created and every byte has reached it.
  [[nodiscard]] bool Close();

 private:
  std::unique_ptr<std::FILE, void (*)(std::FILE*)> file_;
  CreateStatus status_ = CreateStatus::kOk;
  bool writeFailed_ = false;
};

}  // namespace Tessra
