// Finds one stream in an OLE structured-storage file. The bytes are not trusted: whatever they
// hold, time and memory stay proportional to their number. Of the file only the header, the
// allocation tables and the directory are read; the stream's own bytes are left where they lie.

#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "util/byte_buffer.h"
#include "util/file_image.h"

namespace Tessra {

// Whether the bytes begin as a compound file does.
bool IsCompoundFile(ByteSpan file);

// Where the bytes of each stream of `names` in the root's storage `storage` lie in the file, in
// their order; the names are ASCII and their letter case does not count. Nothing for a stream that
// is not there or the way to which is damaged, also where it lies beyond the end of the file.
std::vector<std::optional<std::vector<FileExtent>>> FindCompoundStreams(
    FileImage& file, std::string_view storage, std::span<const std::string_view> names);

// The same stream's bytes, read whole.
std::optional<std::vector<uint8_t>> ReadCompoundStream(ByteSpan file, std::string_view storage,
                                                       std::string_view name);

}  // namespace Tessra
