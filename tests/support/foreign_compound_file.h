// Compound files as another writer, libgsf, lays them out.

#pragma once

#include <cstdint>
#include <vector>

namespace Tessra {

// The stream UG_PART/UG_PART among forty others, small and large.
std::vector<uint8_t> WriteWithGsf(const std::vector<uint8_t>& bytes, unsigned sectorSize);

}  // namespace Tessra
