// The three kinds of file that hold a part's streams.

#pragma once

#include "util/byte_buffer.h"

namespace Tessra {

class OutputFile;
class ug_part;

// An empty stream is left out of the file.
struct PartStreams {
  ByteSpan main;
  ByteSpan extReferences;
  ByteSpan jt;
  ByteSpan preview;
  bool previewComesFirst = false;
};

// Writes a plain file for V15, a compound file up to NX 10, and an "SPLMSSTR" container from NX 12.
// Returns false, and writes nothing, when the streams are too long for the format. Whether the
// bytes reached the file shows when it is closed.
[[nodiscard]] bool WriteContainer(const ug_part& part, const PartStreams& streams,
                                  OutputFile& file);

}  // namespace Tessra
