//   "EXTREFSTREAM", u32 1, u32 offset of the string table, u8 2
//   u32 count, for each section u32 number and u32 offset of its block, u32 0
//   for each section a block: u32 1, u8 0, u32 count, one record for each file, u32 0
//   the string table: u32 count, and for each string a u16 length and its bytes
//
// From NX 10 the records are the segments' external file tables and the strings are the part's
// string pool. NX 8 has neither, so both are made here from the segments' file ids.

#include "part/ext_ref_stream.h"

#include <span>
#include <string>
#include <vector>

#include "assembly/references/file_ids.h"
#include "geometry/solids/partition.h"
#include "part/part.h"
#include "platform/clock.h"
#include "util/path.h"
#include "util/text.h"

namespace Tessra {
namespace {

using Files = std::vector<ExtFileTableEntry>;

struct Section {
  uint32_t number;
  Files files;
};

void WriteFile(const ExtFileTableEntry& file, int version, ByteBuffer& out) {
  out.AppendU8(1);
  for (const int32_t text : {file.fileName, file.kindLetter, file.folder, file.module}) {
    out.AppendU32(text);
  }
  out.AppendU16(0);
  if (version >= kNx12 && file.flag != 0) {
    for (const uint32_t word : {1u, static_cast<uint32_t>(CurrentTime()), 1u, file.flag}) {
      out.AppendU32(word);
    }
  } else {
    out.AppendZeros(2 * sizeof(uint32_t));
  }
}

ByteBuffer WriteStream(const ug_part& part, std::span<const Section> sections,
                       std::span<const std::string> strings) {
  ByteBuffer out(part.bigEndian);
  const auto reserveOffset = [&out] {
    out.AppendU32(0);
    return out.Size() - sizeof(uint32_t);
  };
  const auto pointHere = [&out](size_t field) {
    out.PatchU32(field, static_cast<uint32_t>(out.Size()));
  };

  out.Append("EXTREFSTREAM");
  out.AppendU32(1);
  const size_t stringsField = reserveOffset();
  out.AppendU8(2);
  out.AppendU32(static_cast<uint32_t>(sections.size()));
  std::vector<size_t> blockFields;
  for (const Section& section : sections) {
    out.AppendU32(section.number);
    blockFields.push_back(reserveOffset());
  }
  out.AppendU32(0);

  for (size_t i = 0; i < sections.size(); ++i) {
    pointHere(blockFields[i]);
    out.AppendU32(1);
    out.AppendU8(0);
    out.AppendU32(static_cast<uint32_t>(sections[i].files.size()));
    for (const ExtFileTableEntry& file : sections[i].files) WriteFile(file, part.version, out);
    out.AppendU32(0);
  }

  pointHere(stringsField);
  out.AppendU32(static_cast<uint32_t>(strings.size()));
  for (const std::string& text : strings) {
    out.AppendU16(static_cast<uint16_t>(text.size()));
    out.Append(text);
  }
  return out;
}

// ---- NX 8

// The strings that every table opens with.
enum FixedString { kOwnName, kOwnFolder, kRm, kLetterR, kLetterO, kLetterE, kEs };

class StringTable {
 public:
  explicit StringTable(const ug_part& part) {
    Add(part.baseName);
    Add(part.folder);
    for (const char* text : {"RM", "R", "O", "E", "ES"}) Add(text);
  }

  int32_t Add(std::string text) {
    const auto index = static_cast<int32_t>(strings_.size());
    firstIndexes_.try_emplace(DuplicateUpper(text), index);
    strings_.push_back(std::move(text));
    return index;
  }

  // Matches in any case.
  int32_t FindOrAdd(std::string text) {
    const auto found = firstIndexes_.find(DuplicateUpper(text));
    return found != firstIndexes_.end() ? found->second : Add(std::move(text));
  }

  const std::vector<std::string>& strings() const { return strings_; }

 private:
  std::vector<std::string> strings_;
  StringMap<int32_t> firstIndexes_;  // by the text in upper case
};

// A segment of the part's own file.
constexpr ExtFileTableEntry OwnFile(int32_t letter, int32_t module = kRm) {
  return {module, kOwnName, letter, kOwnFolder, 0};
}

// The number after that of the last partition; 0 when the part has none.
uint32_t NumberAfterPartitions(ug_part& part) {
  const PartitionList& partitions = PartitionsOf(part);
  return partitions.empty() ? 0 : partitions.front()->id + static_cast<uint32_t>(partitions.size());
}

Files FilesOfMainSegment(ug_part& part, StringTable& strings) {
  Files files;
  uint32_t nextFacetNumber = NumberAfterPartitions(part);
  for (ug_entity* fileId : part.MainSegment().fileIds) {
    const char letter = Require<ug_ExtFileIds>(fileId).letter;
    if (letter == 'F') {
      uint32_t number = nextFacetNumber++;
      if (number == files.size() && !part.facetSegments.empty()) {
        number = part.facetSegments.front()->number;
      }
      files.push_back(OwnFile(strings.Add('F' + FormatDecimal(number))));
    } else {
      files.push_back(letter == 'E' ? OwnFile(kLetterE, kEs) : OwnFile(kLetterO));
    }
  }
  return files;
}

Files FilesOfOccSegment(const ug_part& part, StringTable& strings) {
  Files files;
  if (!part.isAssembly) return files;
  for (ug_entity* fileId : part.OccSegment().fileIds) {
    const auto& id = Require<ug_ExtFileIds>(fileId);
    if (id.path == part.fullPath) {
      files.push_back(OwnFile(kLetterR));
    } else {
      const int32_t name = strings.Add(BaseNameOfPath(id.path));
      const int32_t folder = strings.FindOrAdd(FolderOfPath(id.path));
      files.push_back({kRm, name, id.letter == 'R' ? kLetterR : kLetterO, folder, 0});
    }
  }
  return files;
}

ByteBuffer BuildFromFileIds(ug_part& part) {
  constexpr ExtFileTableEntry kMainSegment = OwnFile(kLetterR);
  StringTable strings(part);
  std::vector<Section> sections = {
      {part.MainSegment().number, FilesOfMainSegment(part, strings)},
      {part.CmSegment().number, Files(part.hasFeatures ? 1 : 0, kMainSegment)},
      {part.EssSegment().number, Files(part.EssSegment().fileIds.size(), kMainSegment)},
      {part.OccSegment().number, FilesOfOccSegment(part, strings)}};

  uint32_t number = NumberAfterPartitions(part);
  for (const auto& segment : part.facetSegments) {
    if (number == 0) number = segment->number;
    sections.push_back({number++, {kMainSegment}});
  }
  return WriteStream(part, sections, strings.strings());
}

// ---- From NX 10

ByteBuffer BuildFromFileTables(const ug_part& part) {
  std::vector<Section> sections;
  for (const auto* segments : {&part.segments, &part.facetSegments}) {
    for (const auto& segment : *segments) {
      if (segment->kind == OmSegmentKind::kFifth) continue;
      sections.push_back({segment->number, segment->extFileTable});
    }
  }
  return WriteStream(part, sections, part.stringPool());
}

}  // namespace

ByteBuffer BuildExtRefStream(ug_part& part) {
  if (part.version < kNx8) return ByteBuffer();
  return part.version == kNx8 ? BuildFromFileIds(part) : BuildFromFileTables(part);
}

}  // namespace Tessra
