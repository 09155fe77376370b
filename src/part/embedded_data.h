// What a part file carries for the caller without looking into it: JT data and a preview image.

#pragma once

#include <cstdint>
#include <vector>

#include "util/byte_buffer.h"

namespace Tessra {

class ug_part;

// One for each part: part.State<EmbeddedData>().
struct EmbeddedData {
  struct JtEntry {
    uint32_t omTag;  // of the JT body
    std::vector<uint8_t> bytes;
  };

  std::vector<JtEntry> jtEntries;  // in the order of the JT bodies
  std::vector<uint8_t> preview;    // empty for none
  // The preview was added before any JT data. A container lists the two in the order of adding.
  bool previewComesFirst = false;
};

// Moves the bytes of the JT entries into their stream, which is empty when there are none.
ByteBuffer BuildJtStream(ug_part& part);

}  // namespace Tessra
