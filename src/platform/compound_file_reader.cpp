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

// Sectors and the table that chains them: those of the file, or those of the mini stream. Offsets
// count from the first sector.
struct Sectors {
  uint64_t dataSize = 0;
  size_t sectorSize = 0;
  Bytes table;

  // The last sector of a file need not be complete.
  size_t Count() const { return static_cast<size_t>(DivideRoundingUp(dataSize, sectorSize)); }

  FileExtent Front(uint32_t sector, size_t size) const {
    const uint64_t offset = uint64_t{sector} * sectorSize;
    Require(offset <= dataSize && size <= dataSize - offset);
    return {offset, size};
  }

  // Where the first `size` bytes of a chain, or without a size all of it, lie.
  std::vector<FileExtent> Chain(uint32_t sector, std::optional<size_t> size = std::nullopt) const {
    Require(size.value_or(0) <= dataSize);
    std::vector<FileExtent> extents;
    size_t done = 0;
    std::vector<bool> visited(Count());
    while (size ? done < *size : sector != kEndOfChain) {
      Require(sector < visited.size() && !visited[sector]);
      visited[sector] = true;
      const FileExtent piece =
          Front(sector, size ? std::min(sectorSize, *size - done) : sectorSize);
      AppendExtent(extents, piece);
      done += piece.size;
      sector = U32(table, uint64_t{sector} * sizeof sector);
    }
    return extents;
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
  explicit Reader(FileImage& file) : file_(file), header_(Read(0, kHeaderSize)) {
    const uint16_t shift = U16(header_, kSectorShiftAt);
    Require(IsCompoundFile(header_) && U16(header_, kByteOrderAt) == kByteOrderMark);
    Require(shift == kSmallSectorShift || shift == kLargeSectorShift);
    Require(U16(header_, kMiniSectorShiftAt) == kMiniSectorShift);

    // The header takes up a whole sector.
    sectors_.sectorSize = size_t{1} << shift;
    Require(file.size() >= sectors_.sectorSize);
    sectors_.dataSize = file.size() - sectors_.sectorSize;
    ReadFat();
    directory_ = ReadAll(InFile(sectors_.Chain(U32(header_, kFirstDirectorySectorAt))));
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

  // Where in the file the stream's bytes lie. A stream below the cutoff lies in pieces of the
  // mini stream, which lies in pieces of the file.
  std::vector<FileExtent> FindStream(ByteSpan entry) {
    const uint32_t first = U32(entry, kFirstSectorAt);
    const size_t size = StreamSize(entry);
    if (size == 0) return {};
    if (size >= kMiniStreamCutoff) return InFile(sectors_.Chain(first, size));

    const ExtentMap miniStream(
        InFile(sectors_.Chain(U32(Root(), kFirstSectorAt), StreamSize(Root()))));
    const Sectors miniSectors = {
        miniStream.size(), kMiniSectorSize,
        ReadAll(InFile(sectors_.Chain(U32(header_, kFirstMiniFatSectorAt))))};
    std::vector<FileExtent> extents;
    for (const FileExtent& piece : miniSectors.Chain(first, size)) {
      for (const FileExtent& extent : miniStream.Within(piece.offset, piece.size)) {
        AppendExtent(extents, extent);
      }
    }
    return extents;
  }

 private:
  ByteSpan Read(uint64_t offset, size_t size) const {
    const std::optional<ByteSpan> bytes = file_.Read(offset, size);
    Require(bytes.has_value());
    return *bytes;
  }

  Bytes ReadAll(const std::vector<FileExtent>& extents) const {
    Bytes bytes;
    for (const FileExtent& extent : extents) {
      const ByteSpan piece = Read(extent.offset, static_cast<size_t>(extent.size));
      bytes.insert(bytes.end(), piece.begin(), piece.end());
    }
    return bytes;
  }

  // The sectors begin after the header.
  std::vector<FileExtent> InFile(std::vector<FileExtent> extents) const {
    for (FileExtent& extent : extents) extent.offset += sectors_.sectorSize;
    return extents;
  }

  ByteSpan Sector(uint32_t sector) const {
    const FileExtent extent = sectors_.Front(sector, sectors_.sectorSize);
    return Read(sectors_.sectorSize + extent.offset, sectors_.sectorSize);
  }

  // Reads no more of the FAT than covers the file. That bounds the walk along the DIFAT, and
  // forgives libgsf, which with large sectors lists FAT sectors that it never wrote.
  void ReadFat() {
    const uint32_t count = U32(header_, kFatSectorCountAt);
    const size_t needed = sectors_.Count() * sizeof(uint32_t);
    ByteSpan listed = header_.subspan(kHeaderDifatAt);
    uint32_t nextDifatSector = U32(header_, kFirstDifatSectorAt);
    sectors_.table.reserve(
        std::min(needed + sectors_.sectorSize, size_t{count} * sectors_.sectorSize));
    for (uint32_t i = 0; i < count && sectors_.table.size() < needed; ++i) {
      if (listed.empty()) {
        const ByteSpan difat = Sector(nextDifatSector);
        listed = difat.first(difat.size() - sizeof(uint32_t));
        nextDifatSector = U32(difat, listed.size());
      }
      // Read past the blocks: the FAT of a large file is large, and read only once.
      const FileExtent links = sectors_.Front(U32(listed, 0), sectors_.sectorSize);
      const size_t end = sectors_.table.size();
      sectors_.table.resize(end + sectors_.sectorSize);
      Require(
          file_.Copy(sectors_.sectorSize + links.offset, std::span(sectors_.table).subspan(end)));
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

  FileImage& file_;
  ByteSpan header_;  // in the image, which keeps it
  Sectors sectors_;
  Bytes directory_;
};

}  // namespace

bool IsCompoundFile(ByteSpan file) {
  return file.size() >= kSignature.size() &&
         std::ranges::equal(file.first(kSignature.size()), kSignature);
}

std::vector<std::optional<std::vector<FileExtent>>> FindCompoundStreams(
    FileImage& file, std::string_view storage, std::span<const std::string_view> names) {
  std::vector<std::optional<std::vector<FileExtent>>> streams(names.size());
  try {
    Reader reader(file);
    const ByteSpan parent = reader.FindChild(reader.Root(), EntryType::kStorage, storage);
    for (size_t i = 0; i < names.size(); ++i) {
      try {
        streams[i] = reader.FindStream(reader.FindChild(parent, EntryType::kStream, names[i]));
      } catch (const Unreadable&) {
        // The others may still be there.
      }
    }
  } catch (const Unreadable&) {
    // None is.
  }
  return streams;
}

std::optional<Bytes> ReadCompoundStream(ByteSpan file, std::string_view storage,
                                        std::string_view name) {
  FileImage image(
      [file](uint64_t offset, std::span<uint8_t> into) {
        std::ranges::copy(file.subspan(static_cast<size_t>(offset), into.size()), into.begin());
        return true;
      },
      {{0, file.size()}});
  const std::optional<std::vector<FileExtent>> extents =
      FindCompoundStreams(image, storage, std::span(&name, 1)).front();
  if (!extents) return std::nullopt;
  Bytes bytes;
  for (const FileExtent& extent : *extents) {
    const ByteSpan piece =
        file.subspan(static_cast<size_t>(extent.offset), static_cast<size_t>(extent.size));
    bytes.insert(bytes.end(), piece.begin(), piece.end());
  }
  return bytes;
}

}  // namespace Tessra
