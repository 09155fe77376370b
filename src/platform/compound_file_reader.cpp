#include "platform/compound_file_reader.h"

#include <algorithm>
#include <string>

#include "platform/compound_file_format.h"
#include "util/text.h"

namespace Tessra {
namespace {

using namespace cfb;
using Bytes = std::vector<uint8_t>;

// Offsets in the header.
constexpr size_t kByteOrderAt = 28;
constexpr size_t kSectorShiftAt = 30;
constexpr size_t kMiniSectorShiftAt = 32;
constexpr size_t kFatSectorCountAt = 44;
constexpr size_t kFirstDirectorySectorAt = 48;
constexpr size_t kFirstMiniFatSectorAt = 60;
constexpr size_t kFirstDifatSectorAt = 68;
constexpr size_t kHeaderDifatAt = 76;

// Offsets in a directory entry.
constexpr size_t kNameSizeAt = 64;
constexpr size_t kTypeAt = 66;
constexpr size_t kLeftAt = 68;
constexpr size_t kRightAt = 72;
constexpr size_t kChildAt = 76;
constexpr size_t kFirstSectorAt = 116;
constexpr size_t kStreamSizeAt = 120;

// Thrown wherever the file does not hold what it should.
struct Unreadable {};

void Require(bool condition) {
  if (!condition) throw Unreadable();
}

ByteSpan Slice(ByteSpan bytes, uint64_t offset, size_t size) {
  Require(offset <= bytes.size() && size <= bytes.size() - offset);
  return bytes.subspan(static_cast<size_t>(offset), size);
}

uint16_t U16(ByteSpan bytes, uint64_t offset) {
  const ByteSpan word = Slice(bytes, offset, 2);
  return static_cast<uint16_t>(word[0] | word[1] << 8);
}

uint32_t U32(ByteSpan bytes, uint64_t offset) {
  return U16(bytes, offset) | uint32_t{U16(bytes, offset + 2)} << 16;
}

// Sectors and the table that chains them: those of the file, or those of the mini stream.
struct Sectors {
  ByteSpan data;
  size_t sectorSize = 0;
  Bytes table;

  // The last sector of a file need not be complete.
  size_t Count() const { return DivideRoundingUp(data.size(), sectorSize); }

  ByteSpan Front(uint32_t sector, size_t size) const {
    return Slice(data, uint64_t{sector} * sectorSize, size);
  }

  // The first `size` bytes of a chain, or without a size all of it.
  Bytes ReadChain(uint32_t sector, std::optional<size_t> size = std::nullopt) const {
    Require(size.value_or(0) <= data.size());
    Bytes bytes;
    bytes.reserve(size.value_or(0));
    std::vector<bool> visited(Count());
    while (size ? bytes.size() < *size : sector != kEndOfChain) {
      Require(sector < visited.size() && !visited[sector]);
      visited[sector] = true;
      const ByteSpan piece =
          Front(sector, size ? std::min(sectorSize, *size - bytes.size()) : sectorSize);
      bytes.insert(bytes.end(), piece.begin(), piece.end());
      sector = U32(table, uint64_t{sector} * sizeof sector);
    }
    return bytes;
  }
};

bool HasName(ByteSpan entry, std::string_view name) {
  if (U16(entry, kNameSizeAt) != 2 * (name.size() + 1)) return false;
  std::string stored;
  for (size_t i = 0; i < name.size(); ++i) {
    const uint16_t unit = U16(entry, 2 * i);
    if (unit > 0x7F) return false;
    stored += static_cast<char>(unit);
  }
  return EqualsIgnoreCase(stored, name);
}

class Reader {
 public:
  explicit Reader(ByteSpan file) : header_(Slice(file, 0, kHeaderSize)) {
    const uint16_t shift = U16(header_, kSectorShiftAt);
    Require(IsCompoundFile(file) && U16(header_, kByteOrderAt) == kByteOrderMark);
    Require(shift == kSmallSectorShift || shift == kLargeSectorShift);
    Require(U16(header_, kMiniSectorShiftAt) == kMiniSectorShift);

    // The header takes up a whole sector.
    sectors_.sectorSize = size_t{1} << shift;
    Require(file.size() >= sectors_.sectorSize);
    sectors_.data = file.subspan(sectors_.sectorSize);
    ReadFat();
    directory_ = sectors_.ReadChain(U32(header_, kFirstDirectorySectorAt));
  }

  ByteSpan Root() const { return Entry(0); }

  // Visits the whole tree, because not every writer keeps it in order.
  ByteSpan FindChild(ByteSpan parent, EntryType type, std::string_view name) const {
    std::vector<bool> visited(directory_.size() / kEntrySize);
    std::vector<uint32_t> pending = {U32(parent, kChildAt)};
    while (!pending.empty()) {
      const uint32_t index = pending.back();
      pending.pop_back();
      if (index == kNoEntry) continue;
      const ByteSpan entry = Entry(index);
      Require(!visited[index]);
      visited[index] = true;
      if (EntryType{entry[kTypeAt]} == type && HasName(entry, name)) return entry;
      pending.push_back(U32(entry, kLeftAt));
      pending.push_back(U32(entry, kRightAt));
    }
    throw Unreadable();
  }

  Bytes ReadStream(ByteSpan entry) const {
    const uint32_t first = U32(entry, kFirstSectorAt);
    const size_t size = StreamSize(entry);
    if (size == 0) return {};
    if (size >= kMiniStreamCutoff) return sectors_.ReadChain(first, size);

    const Bytes miniStream = sectors_.ReadChain(U32(Root(), kFirstSectorAt), StreamSize(Root()));
    const Sectors miniSectors = {miniStream, kMiniSectorSize,
                                 sectors_.ReadChain(U32(header_, kFirstMiniFatSectorAt))};
    return miniSectors.ReadChain(first, size);
  }

 private:
  // Reads no more of the FAT than covers the file. That bounds the walk along the DIFAT, and
  // forgives libgsf, which with large sectors lists FAT sectors that it never wrote.
  void ReadFat() {
    const uint32_t count = U32(header_, kFatSectorCountAt);
    const size_t needed = sectors_.Count() * sizeof(uint32_t);
    ByteSpan listed = header_.subspan(kHeaderDifatAt);
    uint32_t nextDifatSector = U32(header_, kFirstDifatSectorAt);
    for (uint32_t i = 0; i < count && sectors_.table.size() < needed; ++i) {
      if (listed.empty()) {
        const ByteSpan difat = sectors_.Front(nextDifatSector, sectors_.sectorSize);
        listed = difat.first(difat.size() - sizeof(uint32_t));
        nextDifatSector = U32(difat, listed.size());
      }
      const ByteSpan links = sectors_.Front(U32(listed, 0), sectors_.sectorSize);
      sectors_.table.insert(sectors_.table.end(), links.begin(), links.end());
      listed = listed.subspan(sizeof(uint32_t));
    }
  }

  ByteSpan Entry(uint32_t index) const {
    return Slice(directory_, uint64_t{index} * kEntrySize, kEntrySize);
  }

  // Old writers of version 3 files leave garbage in the upper half of the size.
  size_t StreamSize(ByteSpan entry) const {
    Require(U16(header_, kSectorShiftAt) == kSmallSectorShift ||
            U32(entry, kStreamSizeAt + sizeof(uint32_t)) == 0);
    return U32(entry, kStreamSizeAt);
  }

  ByteSpan header_;
  Sectors sectors_;
  Bytes directory_;
};

}  // namespace

bool IsCompoundFile(ByteSpan file) {
  return file.size() >= kSignature.size() &&
         std::ranges::equal(file.first(kSignature.size()), kSignature);
}

std::optional<Bytes> ReadCompoundStream(ByteSpan file, std::string_view storage,
                                        std::string_view name) {
  try {
    const Reader reader(file);
    const ByteSpan parent = reader.FindChild(reader.Root(), EntryType::kStorage, storage);
    return reader.ReadStream(reader.FindChild(parent, EntryType::kStream, name));
  } catch (const Unreadable&) {
    return std::nullopt;
  }
}

}  // namespace Tessra
