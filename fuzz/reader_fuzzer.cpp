// Feeds the part-file reader arbitrary bytes, read as one block and in small blocks, as a file on
// disk is read. The two must give the same answers; otherwise any answer will do. A crash, a
// hang, an exception or a large allocation will not.

#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "part/reader/part_file_reader.h"

namespace {

using Tessra::PartFileReader;
using Tessra::StoredFileReference;

struct Answers {
  PartFileReader::Status status;
  int version = 0;
  std::string identity;
  std::optional<uint32_t> number;
  std::vector<StoredFileReference> files;

  bool operator==(const Answers& other) const {
    if (status != other.status || version != other.version || identity != other.identity ||
        number != other.number || files.size() != other.files.size()) {
      return false;
    }
    for (size_t i = 0; i < files.size(); ++i) {
      if (files[i].baseName != other.files[i].baseName ||
          files[i].folder != other.files[i].folder) {
        return false;
      }
    }
    return true;
  }
};

Answers Read(const uint8_t* data, size_t size, size_t blockSize) {
  PartFileReader reader;
  Answers answers{reader.OpenBytes({data, data + size}, blockSize)};
  if (answers.status == PartFileReader::Status::kOk) {
    answers.version = reader.GetVersion();
    answers.identity = reader.ReadIdentityString();
    answers.number = reader.ReadRootObject();
    answers.files = reader.ReadComponentFiles();
  }
  return answers;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const Answers whole = Read(data, size, size + 1);
  if (!(Read(data, size, 1 + size % 61) == whole)) std::abort();
  return 0;
}
