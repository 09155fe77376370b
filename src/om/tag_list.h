// The tag list, which stands between a segment's object offsets and its records.

#pragma once

namespace Tessra {

class RecordWriter;

// The segment's objects must have their numbers. From NX 1 to NX 8 the main segment may draw new
// tags from its sequence counter.
void WriteTagList(RecordWriter& out);

}  // namespace Tessra
