// Writes OLE structured-storage files, the same bytes on every platform.

#pragma once

#include <span>
#include <string_view>

#include "util/byte_buffer.h"

namespace Tessra {

class OutputFile;

// A stream in one of the root's storages. Names are ASCII and at most 31 characters long.
struct CompoundStream {
  std::string_view storage;
  std::string_view name;
  ByteSpan bytes;
};

// Writes a whole compound file with these streams and the storages that they name; the caller
// closes `file` and learns then whether it was written. Returns false, and writes nothing, when a
// stream is longer than kMaxStreamSize.
[[nodiscard]] bool WriteCompoundFile(OutputFile& file, std::span<const CompoundStream> streams);

}  // namespace Tessra
