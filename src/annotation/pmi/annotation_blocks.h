// The blocks in which a PMI annotation's record holds its display instance: how its leaders end,
// and its settings. See common/record_blocks.h for what a block is.

#pragma once

#include <cstddef>
#include <cstdint>

namespace Tessra {

class IPmiDisplayInstance;
class RecordWriter;
class ug_entity;

// For an annotation whose leaders are drawn with lines, of which it has at least one.
size_t CountArrowBlocks(const IPmiDisplayInstance& display);
void WriteArrowBlocks(RecordWriter& out, const IPmiDisplayInstance& display);
void WriteAllAroundBlock(RecordWriter& out, const IPmiDisplayInstance& display,
                         const ug_entity* arc);
// Whether the points in the plane from which these blocks take their positions and directions are
// finite.
bool ArrowBlocksAreFinite(const IPmiDisplayInstance& display);

// Each with the header of its area.
void WriteNoteBlock(RecordWriter& out, const IPmiDisplayInstance& display, uint16_t color);
void WriteLabelBlock(RecordWriter& out, const IPmiDisplayInstance& display, uint16_t color);
void WriteIdSymbolBlock(RecordWriter& out, const IPmiDisplayInstance& display, uint16_t color);
void WriteFrameBlock(RecordWriter& out, const IPmiDisplayInstance& display, uint16_t color);

}  // namespace Tessra
