// The three kinds of file that hold a part's streams.

#pragma once

#include <cstdint>
#include <optional>

#include "util/byte_buffer.h"

namespace Tessra {

class OutputFile;
class ug_part;

// An empty stream is left out of the file.
struct PartStreams {
  ByteSpan main;  // none where it is written to the file by itself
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

// A main stream too large to hold may go to the file as it is made, where the container lets it
// come before the other streams are known: from this offset, after room that the file must already
// have, in a plain file or an "SPLMSSTR" container. A compound file has tables first that depend on
// its length, so none there. `streams` need only tell which streams there will be.
std::optional<uint64_t> MainStreamStart(const ug_part& part, const PartStreams& streams);

// Writes the rest of the container around a main stream of `mainSize` bytes that was written from
// `mainStart`, which MainStreamStart gave. Returns false when a stream is too long for the format.
[[nodiscard]] bool CompleteContainer(const ug_part& part, const PartStreams& streams,
                                     uint64_t mainStart, uint64_t mainSize, OutputFile& file);

}  // namespace Tessra
