// The constants of Microsoft's compound file format ([MS-CFB]), for its writer and its reader.
//
// A compound file is a small file system. After the header come sectors of one size; the FAT gives
// for each sector the next one of its chain, and the DIFAT lists the sectors of the FAT. The
// directory is a chain of 128-byte entries in which the children of each storage form a red-black
// tree. Streams below 4096 bytes live in 64-byte pieces of one "mini stream" with a FAT of its own.
// All numbers are little-endian.

#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace Tessra::cfb {

inline constexpr std::array<uint8_t, 8> kSignature = {0xD0, 0xCF, 0x11, 0xE0,
                                                      0xA1, 0xB1, 0x1A, 0xE1};
inline constexpr uint16_t kByteOrderMark = 0xFFFE;
inline constexpr size_t kHeaderSize = 512;
inline constexpr size_t kHeaderDifatEntries = 109;

inline constexpr uint16_t kSmallSectorShift = 9;   // version 3
inline constexpr uint16_t kLargeSectorShift = 12;  // version 4
inline constexpr uint16_t kMiniSectorShift = 6;
inline constexpr size_t kMiniSectorSize = size_t{1} << kMiniSectorShift;
inline constexpr uint32_t kMiniStreamCutoff = 4096;

// What a FAT holds in place of a next sector.
inline constexpr uint32_t kDifatSector = 0xFFFFFFFC;
inline constexpr uint32_t kFatSector = 0xFFFFFFFD;
inline constexpr uint32_t kEndOfChain = 0xFFFFFFFE;
inline constexpr uint32_t kFreeSector = 0xFFFFFFFF;

inline constexpr size_t kEntrySize = 128;
inline constexpr size_t kEntryNameSize = 64;
inline constexpr uint32_t kNoEntry = 0xFFFFFFFF;

enum class EntryType : uint8_t { kUnused = 0, kStorage = 1, kStream = 2, kRoot = 5 };

constexpr size_t DivideRoundingUp(size_t count, size_t unit) { return (count + unit - 1) / unit; }

}  // namespace Tessra::cfb
