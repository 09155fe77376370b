/*
 * Writes a measure's record and finds its units by index. The measure's number selects the table
 * row that supplies name and exponents. The name is written before NX 10; the exponents go ahead
 * of the number before NX 8, behind it in NX 8 and not at all later.
 */
#include "units/measure.h"

#include <algorithm>

#include "om/record_writer.h"
#include "units/measure_tables.h"
#include "units/unit_library.h"

namespace Tessra {
namespace {

std::string_view NameOf(int measure, int version) {
  if (version == kNx5 && measure == TVX_MEASURE_VOLTAGE_PER_TEMPERATURE) {
    return "Votage per Temperature";
  }
  return UnitMeasureTable()[measure].name;
}

// With the slips of NX 3 to NX 7.
void WriteExponents(RecordWriter& out, int measure) {
  // A copy, so the changes below leave the table as it is.
  auto [mass, length, time, temperature, charge, angle] = UnitMeasureTable()[measure].exponents;
  if (out.version() == kNx3) {
    if (measure == TVX_MEASURE_FATIGUE_STRENGTH) time = -3;
    // Time's 0, 0, 1 becomes 0, 1, 0.
    if (measure == TVX_MEASURE_TIME) std::swap(length, time);
  } else if (out.version() < kNx8 && measure != TVX_MEASURE_ELECTRIC_CURRENT) {
    // Voltage's 0, -1 goes out as -1, 0.
    std::swap(temperature, charge);
  }
  out.U32(mass, length, time, temperature, charge, angle);
}

}  // namespace

void ug_UnitMeasure::Write(ug_part& part, OmSegment& segment, int /*ordinal*/) {
  RecordWriter out(part, segment);
  if (out.version() < kNx10) WriteUnitLibraryName(out, NameOf(measureIndex, out.version()));
  if (out.version() >= kNx12) out.NoObject().Instance(kUnitRootClass);
  out.ItemCount(units.size()).Objects(units);

  if (out.version() < kNx8) WriteExponents(out, measureIndex);
  if (out.version() >= kNx8) out.NoObject();
  out.U32(measureIndex);
  if (out.version() == kNx8) WriteExponents(out, measureIndex);
}

ug_UnitType* ug_UnitMeasure::FindUnitByIndex(int unitIndex) const {
  const auto found = std::ranges::find(units, unitIndex, &ug_UnitType::unitIndex);
  return found != units.end() ? *found : nullptr;
}

}  // namespace Tessra
