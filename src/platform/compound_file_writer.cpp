// The file is version 3, with sectors of 512 bytes. Every chain is one run of sectors, so all
// positions are known beforehand and the file is written front to back:
//
//   header | FAT | DIFAT | directory | mini FAT | mini stream | large stream | large stream ...

#include "platform/compound_file_writer.h"

#include <algorithm>
#include <bit>
#include <string>
#include <utility>
#include <vector>

#include "platform/compound_file_format.h"
#include "platform/file.h"
#include "util/text.h"

namespace Tessra {
namespace {

using namespace cfb;

constexpr size_t kSectorSize = size_t{1} << kSmallSectorShift;
constexpr size_t kLinksPerSector = kSectorSize / sizeof(uint32_t);

constexpr size_t SectorsFor(size_t bytes) { return DivideRoundingUp(bytes, kSectorSize); }

struct Entry {
  std::string_view name;
  EntryType type = EntryType::kUnused;
  ByteSpan bytes;
  uint32_t firstSector = 0;
  uint32_t parent = kNoEntry;
  uint32_t left = kNoEntry;
  uint32_t right = kNoEntry;
  uint32_t child = kNoEntry;
  bool black = false;

  bool IsMini() const { return type == EntryType::kStream && bytes.size() < kMiniStreamCutoff; }
  bool IsLarge() const { return type == EntryType::kStream && !IsMini(); }
};

// Links `sorted` into a balanced tree and returns its top. Only the lowest level can have gaps:
// with that level red, every path has the same number of black entries.
uint32_t LinkTree(std::vector<Entry>& entries, std::span<const uint32_t> sorted, int fullLevels) {
  if (sorted.empty()) return kNoEntry;
  const size_t middle = sorted.size() / 2;
  Entry& top = entries[sorted[middle]];
  top.black = fullLevels > 0;
  top.left = LinkTree(entries, sorted.first(middle), fullLevels - 1);
  top.right = LinkTree(entries, sorted.subspan(middle + 1), fullLevels - 1);
  return sorted[middle];
}

void LinkChildren(std::vector<Entry>& entries, uint32_t parent) {
  std::vector<uint32_t> children;
  for (uint32_t i = 0; i < entries.size(); ++i) {
    if (entries[i].parent == parent) children.push_back(i);
  }
  // Readers search the tree: shorter names come first, and letter case does not count.
  std::ranges::sort(children, {}, [&](uint32_t i) {
    return std::pair(entries[i].name.size(), DuplicateUpper(entries[i].name));
  });
  const int fullLevels = static_cast<int>(std::bit_width(children.size() + 1)) - 1;
  entries[parent].child = LinkTree(entries, children, fullLevels);
}

std::vector<Entry> MakeDirectory(std::span<const CompoundStream> streams) {
  std::vector<Entry> entries = {{.name = "Root Entry", .type = EntryType::kRoot, .black = true}};
  for (const CompoundStream& stream : streams) {
    const auto storage = std::ranges::find_if(entries, [&](const Entry& entry) {
      return entry.type == EntryType::kStorage && entry.name == stream.storage;
    });
    const auto parent = static_cast<uint32_t>(storage - entries.begin());
    if (storage == entries.end()) {
      entries.push_back({.name = stream.storage, .type = EntryType::kStorage, .parent = 0});
    }
    entries.push_back(
        {.name = stream.name, .type = EntryType::kStream, .bytes = stream.bytes, .parent = parent});
  }
  for (uint32_t i = 0; i < entries.size(); ++i) LinkChildren(entries, i);
  entries.resize(SectorsFor(entries.size() * kEntrySize) * (kSectorSize / kEntrySize));
  return entries;
}

void AppendEntry(ByteBuffer& out, const Entry& entry) {
  for (const char letter : entry.name) out.AppendU16(static_cast<uint8_t>(letter));
  out.AppendZeros(kEntryNameSize - 2 * entry.name.size());
  out.AppendU16(static_cast<uint16_t>(entry.name.empty() ? 0 : 2 * (entry.name.size() + 1)));
  out.AppendU8(static_cast<uint8_t>(entry.type));
  out.AppendU8(entry.black);
  for (const uint32_t link : {entry.left, entry.right, entry.child}) out.AppendU32(link);
  out.AppendZeros(16 + 4 + 8 + 8);  // class id, state bits, times of creation and change
  out.AppendU32(entry.firstSector);
  out.AppendU64(entry.bytes.size());
}

// A FAT or a mini FAT that hands out its sectors in order.
class AllocationTable {
 public:
  // Returns the first sector of the new chain.
  uint32_t AddChain(size_t sectors) {
    if (sectors == 0) return kEndOfChain;
    const auto first = static_cast<uint32_t>(links_.Size() / sizeof(uint32_t));
    for (uint32_t i = 1; i < sectors; ++i) links_.AppendU32(first + i);
    links_.AppendU32(kEndOfChain);
    return first;
  }

  void Reserve(size_t sectors, uint32_t mark) {
    for (size_t i = 0; i < sectors; ++i) links_.AppendU32(mark);
  }

  void FillLastSector() {
    while (links_.Size() % kSectorSize != 0) links_.AppendU32(kFreeSector);
  }

  ByteSpan Bytes() const { return links_.Bytes(); }

 private:
  ByteBuffer links_;
};

void WriteSectors(OutputFile& file, ByteSpan bytes) {
  static constexpr std::array<uint8_t, kSectorSize> kZeros{};
  file.Write(bytes);
  file.Write(ByteSpan(kZeros).first(SectorsFor(bytes.size()) * kSectorSize - bytes.size()));
}

class Layout {
 public:
  explicit Layout(std::span<const CompoundStream> streams) : entries_(MakeDirectory(streams)) {
    PackMiniStream();
    AllocateSectors();
  }

  // Everything but the streams is made before the first byte is written, so that running out of
  // memory cannot leave a file written in part.
  void Write(OutputFile& file) const {
    ByteBuffer directory;
    for (const Entry& entry : entries_) AppendEntry(directory, entry);
    const ByteBuffer header = Header();
    const ByteBuffer difat = Difat();

    uint64_t size = header.Size() + fat_.Bytes().size() + difat.Size() + directory.Size() +
                    miniFat_.Bytes().size() + SectorsFor(miniStream_.Size()) * kSectorSize;
    for (const Entry& entry : entries_) {
      if (entry.IsLarge()) size += SectorsFor(entry.bytes.size()) * kSectorSize;
    }
    file.Expect(size);
    file.Write(header.Bytes());
    file.Write(fat_.Bytes());
    file.Write(difat.Bytes());
    file.Write(directory.Bytes());
    file.Write(miniFat_.Bytes());
    WriteSectors(file, miniStream_.Bytes());
    for (const Entry& entry : entries_) {
      if (entry.IsLarge()) WriteSectors(file, entry.bytes);
    }
  }

 private:
  void PackMiniStream() {
    for (Entry& entry : entries_) {
      if (!entry.IsMini()) continue;
      const size_t pieces = DivideRoundingUp(entry.bytes.size(), kMiniSectorSize);
      entry.firstSector = miniFat_.AddChain(pieces);
      miniStream_.Append(entry.bytes);
      miniStream_.AppendZeros(pieces * kMiniSectorSize - entry.bytes.size());
    }
    miniFat_.FillLastSector();
    entries_.front().bytes = miniStream_.Bytes();
  }

  void AllocateSectors() {
    const size_t directorySectors = SectorsFor(entries_.size() * kEntrySize);
    size_t dataSectors = directorySectors + MiniFatSectors();
    for (const Entry& entry : entries_) {
      if (!entry.IsMini()) dataSectors += SectorsFor(entry.bytes.size());
    }
    // The FAT also covers its own sectors and those of the DIFAT.
    while (fatSectors_ * kLinksPerSector < dataSectors + fatSectors_ + difatSectors_) {
      ++fatSectors_;
      if (fatSectors_ > kHeaderDifatEntries + difatSectors_ * (kLinksPerSector - 1)) {
        ++difatSectors_;
      }
    }

    fat_.Reserve(fatSectors_, kFatSector);
    fat_.Reserve(difatSectors_, kDifatSector);
    firstDirectorySector_ = fat_.AddChain(directorySectors);
    firstMiniFatSector_ = fat_.AddChain(MiniFatSectors());
    entries_.front().firstSector = fat_.AddChain(SectorsFor(miniStream_.Size()));
    for (Entry& entry : entries_) {
      if (entry.IsLarge()) entry.firstSector = fat_.AddChain(SectorsFor(entry.bytes.size()));
    }
    fat_.FillLastSector();
  }

  uint32_t MiniFatSectors() const {
    return static_cast<uint32_t>(SectorsFor(miniFat_.Bytes().size()));
  }

  // The FAT opens the file, so its n-th sector is sector n.
  uint32_t FatSector(uint32_t n) const { return n < fatSectors_ ? n : kFreeSector; }
  uint32_t DifatSector(uint32_t n) const {
    return n < difatSectors_ ? fatSectors_ + n : kEndOfChain;
  }

  ByteBuffer Header() const {
    ByteBuffer out;
    out.Append(kSignature);
    out.AppendZeros(16);  // class id
    out.AppendU16(0x3E);  // minor version
    out.AppendU16(3);     // major version
    out.AppendU16(kByteOrderMark);
    out.AppendU16(kSmallSectorShift);
    out.AppendU16(kMiniSectorShift);
    out.AppendZeros(6 + 4);  // reserved; version 3 does not count its directory sectors
    out.AppendU32(fatSectors_);
    out.AppendU32(firstDirectorySector_);
    out.AppendU32(0);  // transaction number
    out.AppendU32(kMiniStreamCutoff);
    out.AppendU32(firstMiniFatSector_);
    out.AppendU32(MiniFatSectors());
    out.AppendU32(DifatSector(0));
    out.AppendU32(difatSectors_);
    for (uint32_t n = 0; n < kHeaderDifatEntries; ++n) out.AppendU32(FatSector(n));
    return out;
  }

  // The FAT sectors that the header has no room for. Each DIFAT sector ends by naming the next.
  ByteBuffer Difat() const {
    ByteBuffer out;
    uint32_t n = kHeaderDifatEntries;
    for (uint32_t sector = 0; sector < difatSectors_; ++sector) {
      for (size_t i = 0; i < kLinksPerSector - 1; ++i) out.AppendU32(FatSector(n++));
      out.AppendU32(DifatSector(sector + 1));
    }
    return out;
  }

  std::vector<Entry> entries_;
  ByteBuffer miniStream_;
  AllocationTable miniFat_;
  AllocationTable fat_;
  uint32_t fatSectors_ = 0;
  uint32_t difatSectors_ = 0;
  uint32_t firstDirectorySector_ = 0;
  uint32_t firstMiniFatSector_ = 0;
};

}  // namespace

bool WriteCompoundFile(OutputFile& file, std::span<const CompoundStream> streams) {
  for (const CompoundStream& stream : streams) {
    if (stream.bytes.size() > kMaxStreamSize) return false;
  }
  Layout(streams).Write(file);
  return true;
}

}  // namespace Tessra
