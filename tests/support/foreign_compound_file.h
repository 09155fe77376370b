// Compound files as another implementation writes and reads them: libgsf, or on Windows the
// system's structured storage.

#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace Tessra {

// The stream UG_PART/UG_PART among forty others, small and large, in sectors of 512 or 4096 bytes.
std::vector<uint8_t> WriteForeignCompoundFile(const std::vector<uint8_t>& bytes,
                                              unsigned sectorSize);

// The stream `name` in the storage `storage` below the root; nothing when the file cannot be opened
// or has no such stream.
std::optional<std::vector<uint8_t>> ReadForeignStream(const std::vector<uint8_t>& file,
                                                      std::string_view storage,
                                                      std::string_view name);

}  // namespace Tessra
