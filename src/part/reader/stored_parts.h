// What the session has learnt of part files on disk, so that each is read once however often it
// is added, and however many assemblies hold it.

#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "part/reader/part_file_reader.h"
#include "platform/file.h"
#include "util/string_map.h"

namespace Tessra {

// As PartFileReader gives them; the rest only after a kOk.
struct StoredPart {
  PartFileReader::Status status = PartFileReader::Status::kUnreadable;
  int version = 0;
  std::string identity;
  std::optional<uint32_t> number;  // of the root object, as ReadRootObject gives it
  std::vector<StoredFileReference> componentFiles;
};

// Kept by the file's full path, and read again once the file's stamp on the disk differs from when
// it was read. A file that had changed shortly before it was read may have changed again without
// a new stamp, and is read again each time until it has stood still long enough. A file that cannot
// be opened is not kept.
class StoredParts {
 public:
  // What stays valid until the next call.
  const StoredPart& Read(std::string_view path);
  // For a file that is about to be written, or has been.
  void Forget(std::string_view path);

 private:
  struct Entry {
    FileStamp stamp;
    bool settled = false;
    StoredPart part;
  };

  StringMap<Entry> entries_;
  StoredPart unopened_;
};

}  // namespace Tessra
