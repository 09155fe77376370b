// Reads one stream out of an OLE structured-storage file. The bytes are not trusted: whatever they
// hold, time and memory stay proportional to their number.

#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "util/byte_buffer.h"

namespace Tessra {

// Whether the bytes begin as a compound file does.
bool IsCompoundFile(ByteSpan file);

// The stream `name` in the root's storage `storage`; both are ASCII and their letter case does not
// count. Nothing when there is no such stream or the way to it is damaged.
std::optional<std::vector<uint8_t>> ReadCompoundStream(ByteSpan file, std::string_view storage,
                                                       std::string_view name);

}  // namespace Tessra
