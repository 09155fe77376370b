#include "units/unit_root.h"

#include "structure/roots/fixed_data.h"
#include "structure/roots/parameter_chain.h"

namespace Tessra {

void ug_UnitRoot::Write(ug_part& part, OmSegment& segment, int /*ordinal*/) {
  RecordWriter out(part, segment);
  WriteRootFrame(out, ChainLink(segment, *this), 48);
  out.Instance(out.version() < kNx10 ? segment.ClassName("UGS::UNIT_measures_table")
                                     : "UGS::Part::Unit::MeasuresTable");
  if (out.version() >= kNx1980) out.NoObject();
  if (out.version() >= kNx12) out.U32(out.version() < kNx2412 ? out.inch() : 1000, 1000);
  if (out.version() >= kNx2412) out.U8(0, 0);
}

void ug_UnitMeasuresTable::Write(ug_part& part, OmSegment& segment, int /*ordinal*/) {
  RecordWriter out(part, segment);
  const OmClassRecord* measures =
      segment.FindClassRecord(out.version() < kNx10    ? segment.ClassName("UGS::UNIT_measure")
                              : out.version() == kNx10 ? "UGS::Part::Unit::Measure"
                                                       : "UGS::Part::Unit::ProxySystemMeasure");
  if (measures == nullptr || measures->GetInstanceCount() == 0) {
    out.U8(0);
    return;
  }
  out.ItemCount(measures->GetInstanceCount());
  for (const auto& measure : measures->instances()) out.Object(measure.get());
}

}  // namespace Tessra
