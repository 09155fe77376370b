// What the longer preference records share with their forms of V15 and NX 1: all from the list of
// areas to the type descriptor.

#pragma once

namespace Tessra {

class RecordWriter;

void WriteAcomAreas(RecordWriter& out);
void WriteDimensionAreas(RecordWriter& out);
void WriteTolcomAreas(RecordWriter& out);

// The first and the second mask of the layers, as the records hold them. `mark` is added to the
// last word of each, which has only the bit of layer 256.
void WriteLayerMasks(RecordWriter& out, int zerosBetween, int mark);

}  // namespace Tessra
