// Reads what an assembly must know of a component that is not open: its version code, its identity,
// the number in its save audit trail and the files that its own components lie in. The file may
// come from anywhere: whatever it holds, time and memory stay proportional to its size.

#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "part/reader/stored_segment.h"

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

  // Reads the file and checks its headers. The other operations are for after a kOk.
  Status Open(std::string_view path);
  Status OpenBytes(std::vector<uint8_t> file);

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
  ByteReader OpenContainer();
  ByteReader OpenOldFormat();
  bool ReadUgiiHeader(ByteSpan header, bool inContainer);
  void ReadSections(const ByteReader& mainStream);

  std::vector<uint8_t> bytes_;          // the file, or a compound file's main stream
  std::vector<uint8_t> extReferences_;  // from NX 8
  bool bigEndian_ = false;
  int version_ = 0;
  std::string identity_;
  std::optional<StoredSegment> occSegment_;
};

}  // namespace Tessra
