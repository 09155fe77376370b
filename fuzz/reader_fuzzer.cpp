// Feeds the part-file reader arbitrary bytes. Any answer will do; a crash, a hang, an exception or
// a large allocation will not.

#include "part/reader/part_file_reader.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using Tessra::PartFileReader;
  PartFileReader reader;
  if (reader.OpenBytes({data, data + size}) == PartFileReader::Status::kOk) {
    reader.ReadRootObject();
    reader.ReadComponentFiles();
  }
  return 0;
}
