// The "SPLMSSTR" container, which is written from front to back:
//
//   "SPLMSSTR", u8 6, u32 offset of the main stream, u32 0, u32 -1, u32 -1
//   the directory:
//     "HEADER", u32 count
//     for each entry u32 length and its path, then u32 offset, 0, u32 size, 0
//     u16 270, the UGII header
//   u32 XXH32 of the directory
//   the streams, in the order of the directory
//
// The directory's length does not depend on the streams' lengths, so the main stream may be written
// first, after room for what comes before it, and the directory once the other streams are known.

#include "part/container.h"

#include <algorithm>
#include <limits>
#include <string>
#include <vector>

#include <xxhash.h>

#include "om/entity.h"
#include "part/part.h"
#include "part/ugii_header.h"
#include "platform/clock.h"
#include "platform/compound_file_writer.h"
#include "platform/file.h"
#include "util/text.h"

namespace Tessra {
namespace {

constexpr size_t kPrefixSize = 25;
constexpr std::string_view kRootPath = "/Root/";
// What the root has in place of an offset and a size: {B3C91E61-60FA-11D1-8AD9-0800362FB302}.
constexpr uint32_t kRootClassId[] = {0xB3C91E61, 0x11D160FA, 0x0008D98A, 0x02B32F36};

struct ContainerEntry {
  std::string_view path;
  ByteSpan bytes;          // none for a folder, or for a main stream that is in the file already
  uint64_t size = 0;       // of the stream
  size_t offsetField = 0;  // its position in the directory
};

ContainerEntry StreamEntry(std::string_view path, ByteSpan bytes) {
  return {path, bytes, bytes.size()};
}

std::string PreviewMetadata() {
  const CalendarTime now = LocalTime(CurrentTime());
  const std::string time = FormatDecimal(now.year, 4) + '-' + FormatDecimal(now.month, 2) + '-' +
                           FormatDecimal(now.day, 2) + 'T' + FormatDecimal(now.hour, 2) + ':' +
                           FormatDecimal(now.minute, 2) + ':' + FormatDecimal(now.second, 2);
  std::string xml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n\n<folderContents>";
  xml += "<folderProperties location=\"images/preview\" unmappedLocation=\"images/preview\">";
  xml += "<createTime>" + time + "</createTime><modifyTime>" + time + "</modifyTime>";
  xml += "</folderProperties></folderContents>\n";
  return xml;
}

// The metadata belongs to the preview.
std::vector<ContainerEntry> ListEntries(const PartStreams& streams, uint64_t mainSize,
                                        std::string_view metadata) {
  std::vector<ContainerEntry> entries = {
      {kRootPath},
      {"/Root/FastLoad/"},
      {"/Root/UG_PART/"},
      {"/Root/UG_PART/UG_PART", streams.main, mainSize},
      StreamEntry("/Root/UG_PART/ExternalReferences", streams.extReferences)};
  const auto addJt = [&] {
    if (!streams.jt.empty()) entries.push_back(StreamEntry("/Root/FastLoad/JT", streams.jt));
  };
  if (streams.preview.empty()) {
    addJt();
    return entries;
  }

  if (!streams.previewComesFirst) addJt();
  entries.push_back({"/Root/images/"});
  entries.push_back(StreamEntry("/Root/images/preview", streams.preview));
  if (streams.previewComesFirst) addJt();
  entries.push_back(StreamEntry("/Root/qafmetadata", AsBytes(metadata)));
  return entries;
}

// The offsets, which depend on the directory's own size, are left 0.
ByteBuffer BuildDirectory(const ug_part& part, std::vector<ContainerEntry>& entries) {
  ByteBuffer out(part.bigEndian);
  out.Append("HEADER");
  out.AppendU32(static_cast<uint32_t>(entries.size()));
  for (ContainerEntry& entry : entries) {
    out.AppendU32(static_cast<uint32_t>(entry.path.size()));
    out.Append(entry.path);
    entry.offsetField = out.Size();
    const uint32_t location[] = {0, 0, static_cast<uint32_t>(entry.size), 0};
    for (const uint32_t word : entry.path == kRootPath ? kRootClassId : location) {
      out.AppendU32(word);
    }
  }
  out.AppendU16(270);  // the 16-bit words that follow
  WriteUgiiHeader(part, out);
  return out;
}

// With the hash that ends it.
size_t SplmDirectorySize(const ug_part& part, const PartStreams& streams) {
  std::vector<ContainerEntry> entries = ListEntries(streams, 0, {});
  return BuildDirectory(part, entries).Size() + sizeof(uint32_t);
}

// The main stream is in the file already from `mainInFile`, after room for the prefix and the
// directory.
bool WriteSplmContainer(const ug_part& part, const PartStreams& streams, uint64_t mainSize,
                        std::optional<uint64_t> mainInFile, OutputFile& file) {
  const std::string metadata = PreviewMetadata();
  std::vector<ContainerEntry> entries = ListEntries(streams, mainSize, metadata);
  ByteBuffer directory = BuildDirectory(part, entries);

  const auto mainOffset = static_cast<uint32_t>(kPrefixSize + directory.Size() + sizeof(uint32_t));
  if (mainInFile && *mainInFile != mainOffset) {
    ThrowBrokenInvariant("the directory does not fill the room left for it");
  }
  uint64_t offset = mainOffset;
  for (const ContainerEntry& entry : entries) {
    if (entry.size == 0) continue;
    if (offset > std::numeric_limits<uint32_t>::max()) return false;
    directory.PatchU32(entry.offsetField, static_cast<uint32_t>(offset));
    offset += entry.size;
  }
  directory.AppendU32(XXH32(directory.Data(), directory.Size(), 0));

  ByteBuffer prefix(part.bigEndian);
  prefix.Append("SPLMSSTR");
  prefix.AppendU8(6);
  for (const uint32_t word : {mainOffset, 0u, 0xFFFFFFFFu, 0xFFFFFFFFu}) prefix.AppendU32(word);

  if (!mainInFile) {
    file.Expect(offset);
    file.Write(prefix.Bytes());
    file.Write(directory.Bytes());
  }
  for (const ContainerEntry& entry : entries) file.Write(entry.bytes);
  if (mainInFile) {
    file.Overwrite(0, prefix.Bytes());
    file.Overwrite(prefix.Size(), directory.Bytes());
  }
  return true;
}

bool WriteOleStorage(const PartStreams& streams, OutputFile& file) {
  std::vector<CompoundStream> elements = {{"UG_PART", "UG_PART", streams.main},
                                          {"UG_PART", "ExternalReferences", streams.extReferences},
                                          {"UG_PART", "JT", streams.jt},
                                          {"images", "preview", streams.preview}};
  std::erase_if(elements, [](const CompoundStream& element) { return element.bytes.empty(); });
  return WriteCompoundFile(file, elements);
}

}  // namespace

bool WriteContainer(const ug_part& part, const PartStreams& streams, OutputFile& file) {
  const size_t longest = std::max({streams.main.size(), streams.extReferences.size(),
                                   streams.jt.size(), streams.preview.size()});
  if (longest > kMaxStreamSize) return false;

  if (part.version >= kNx12) {
    return WriteSplmContainer(part, streams, streams.main.size(), std::nullopt, file);
  }
  if (part.version >= kNx1) return WriteOleStorage(streams, file);
  file.Expect(streams.main.size());
  file.Write(streams.main);
  return true;
}

std::optional<uint64_t> MainStreamStart(const ug_part& part, const PartStreams& streams) {
  if (part.version >= kNx12) return SplmDirectorySize(part, streams) + kPrefixSize;
  if (part.version >= kNx1) return std::nullopt;
  return 0;
}

bool CompleteContainer(const ug_part& part, const PartStreams& streams, uint64_t mainStart,
                       uint64_t mainSize, OutputFile& file) {
  const size_t longest =
      std::max({streams.extReferences.size(), streams.jt.size(), streams.preview.size()});
  if (mainSize > kMaxStreamSize || longest > kMaxStreamSize) return false;
  if (part.version < kNx12) return true;
  return WriteSplmContainer(part, streams, mainSize, mainStart, file);
}

}  // namespace Tessra
