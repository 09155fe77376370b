#include "units/unit_type.h"

#include "om/record_writer.h"
#include "units/measure.h"
#include "units/unit_library.h"
#include "units/unit_type_tables.h"

namespace Tessra {
namespace {

void WriteUnitTypes(RecordWriter& out, const ug_UnitType& unit) {
  if (const UnitDefinition* row = FindUnitDefinition(unit.measureIndex, unit.unitIndex)) {
    out.F64(row->metric.factor, row->metric.offset, row->english.factor, row->english.offset);
    for (const std::string_view name : {row->pluralName, row->singularName, row->abbreviation}) {
      WriteUnitLibraryName(out, name).Text4(name);
    }
  }
  out.U32(unit.measureIndex).U8(0);
}

void WriteUnitTypeRefs(RecordWriter& out, const ug_UnitType& unit) {
  out.NoClass().U32(unit.measureIndex);
  out.U16(UnitIndexFromNx10(unit.measureIndex, unit.unitIndex)).U8(0);
}

}  // namespace

void ug_UnitType::Write(ug_part& part, OmSegment& segment, int /*ordinal*/) {
  RecordWriter out(part, segment);
  if (out.version() < kNx7) {
    WriteUnitTypes(out, *this);
  } else if (out.version() < kNx12) {
    if (out.version() == kNx10) out.Instance(kUnitRootClass);
    WriteUnitTypeRefs(out, *this);
  } else {
    out.Object(FindMeasure(segment, measureIndex)).U16(unitIndex);
  }
}

RecordWriter& WriteUnitLibraryName(RecordWriter& out, std::string_view name) {
  return out.version() == kNx3 ? out.U8(1).U32(name.size() + 1).Raw(name).U8(0) : out.Text3(name);
}

}  // namespace Tessra
