// The JT stream:
//
//   u32 format, u32 count, and from NX 7 u32 0
//   for each body: u32 object-manager tag, u32 offset of its data in the stream
//   the data of all bodies

#include "part/embedded_data.h"

#include "part/part.h"

namespace Tessra {

ByteBuffer BuildJtStream(ug_part& part) {
  ByteBuffer stream(part.bigEndian);
  auto& entries = part.State<EmbeddedData>().jtEntries;
  if (entries.empty()) return stream;

  stream.AppendU32(part.version < kNx7 ? 7 : 8);
  stream.AppendU32(static_cast<uint32_t>(entries.size()));
  if (part.version >= kNx7) stream.AppendU32(0);

  size_t offset = stream.Size() + entries.size() * 2 * sizeof(uint32_t);
  for (const EmbeddedData::JtEntry& entry : entries) {
    stream.AppendU32(entry.omTag);
    stream.AppendU32(static_cast<uint32_t>(offset));
    offset += entry.bytes.size();
  }
  for (EmbeddedData::JtEntry& entry : entries) {
    stream.Append(entry.bytes);
    entry.bytes = std::vector<uint8_t>();
  }
  return stream;
}

}  // namespace Tessra
