// Reads what an assembly must know of a component that is not open: its version code, its identity,
// the number in its save audit trail and the files that its own components lie in. The file may
// come from anywhere: whatever it holds, time and memory stay proportional to its size. Of a sound
// file only the headers and tables that lead to those are read, where they lie.

#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "part/reader/stored_segment.h"
#include "platform/file.h"
#include "util/file_image.h"

namespace Tessra {

// A file that a part's components lie in, as the part names it.
struct StoredFileReference {
  std::string baseName;
  std::string folder;  // as FolderOfPath gives it
};

class PartFileReader {
 public:
  enum class Status {
    kOk,
    kUnreadable,  // missing, not a part file, damaged, or older than version code 13
    kTooNew,      // above version code 47
  };

  PartFileReader() = default;
  PartFileReader(const PartFileReader&) = delete;
  PartFileReader& operator=(const PartFileReader&) = delete;

  // Checks the file's headers. The other operations are for after a kOk, and read the file
  // further: it stays open until the reader goes, and no save writes over it meanwhile (see
  // InputFile::Saves::kWaitFor).
  Status Open(std::string_view path);
  // The same for a file in memory, read in blocks of the size given as a file would be.
  Status OpenBytes(std::vector<uint8_t> file, size_t blockSize = FileImage::kBlockSize);

  // As it was when the file was opened; nothing for one that could not be, or one in memory.
  const std::optional<FileStamp>& stamp() const { return stamp_; }
  // Whether any later change of the file gives it another stamp: see InputFile::Settled. Never
  // for a file in memory.
  bool Settled() const { return file_ && file_->Settled(); }
  // So far.
  uint64_t bytesRead() const;
  // Whether reading the file failed, so that its answers tell nothing of the file: a disk that
  // failed, or a file that became shorter. Never for a file in memory.
  bool ReadFailed() const { return file_ && file_->ReadFailed(); }

  // Also one of the codes between those that we write.
  int GetVersion() const { return version_; }
  // At most 96 characters. An empty one is an identity like any other.
  const std::string& ReadIdentityString() const { return identity_; }
  // The number of the first audit trail entry, or 0 when there is none. Nothing when the root
  // object is missing or malformed.
  std::optional<uint32_t> ReadRootObject() const;
  // The other files that the part's components name, in the order of the file, with repeats. The
  // list ends before the first entry that is malformed.
  std::vector<StoredFileReference> ReadComponentFiles() const;

 private:
  void Close();
  Status OpenImage(FileImage::ReadFunction read, uint64_t size, size_t blockSize);
  ByteReader OpenContainer(const ByteReader& file);
  ByteReader OpenOldFormat(const ByteReader& file);
  FileImage& StreamImage(const std::vector<FileExtent>& extents);
  bool ReadUgiiHeader(const ByteReader& header, bool inContainer);
  void ReadSections(const ByteReader& mainStream);

  std::unique_ptr<InputFile> file_;
  std::vector<uint8_t> memory_;
  std::optional<FileStamp> stamp_;
  FileImage::ReadFunction read_;
  size_t blockSize_ = FileImage::kBlockSize;
  // The file, and a compound file's streams. What the readers below refer to lies in them.
  std::vector<std::unique_ptr<FileImage>> images_;
  std::optional<ByteReader> extReferences_;  // from NX 8
  bool bigEndian_ = false;
  int version_ = 0;
  std::string identity_;
  std::optional<StoredSegment> occSegment_;
};

}  // namespace Tessra
