// The superclass table, which ends a segment's header before NX 12.

#pragma once

namespace Tessra {

class RecordWriter;

// Writes one u16 for each class of the segment: the index of its parent, or kNoClass.
void WriteSuperclassTable(RecordWriter& out);

}  // namespace Tessra
