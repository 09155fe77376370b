#include "units/unit_root.h"

#include <algorithm>

#include "structure/roots/fixed_data.h"
#include "structure/roots/parameter_chain.h"
#include "units/measure.h"
#include "units/unit_library.h"

namespace Tessra {

void ug_UnitRoot::Write(ug_part& part, OmSegment& segment, int /*ordinal*/) {
  RecordWriter out(part, segment);
  WriteRootFrame(out, ChainLink(segment, *this), 48);
  out.Object(FindMeasuresTable(segment));
  if (out.version() >= kNx1980) out.NoObject();
  if (out.version() >= kNx12) out.U32(out.inch(), 1000);
  if (out.version() >= kNx2412) out.U8(0, 0);
}

void ug_UnitMeasuresTable::Write(ug_part& part, OmSegment& segment, int /*ordinal*/) {
  RecordWriter out(part, segment);
  measures.empty() ? out.U8(0) : out.ItemCount(measures.size()).Objects(measures);
}

ug_UnitMeasure* ug_UnitMeasuresTable::FindMeasure(int measureIndex) const {
  const auto found = std::ranges::find(measures, measureIndex, &ug_UnitMeasure::measureIndex);
  return found != measures.end() ? *found : nullptr;
}

}  // namespace Tessra
