#include "units/unit_library.h"

#include <numeric>

#include "om/segment.h"
#include "units/measure.h"
#include "units/measure_tables.h"
#include "units/unit_root.h"

namespace Tessra {
namespace {

constexpr std::string_view kTagged = "UGS::OM::TaggedObject";
constexpr std::string_view kTable = "UGS::Part::Unit::MeasuresTable";
constexpr std::string_view kMeasure = "UGS::Part::Unit::Measure";
constexpr std::string_view kType = "UGS::Part::Unit::Type";
constexpr std::string_view kProxy = "UGS::Part::Unit::ProxySystemMeasure";
constexpr std::string_view kOldTable = "UGS::UNIT_measures_table";

constexpr VersionRange kOldUgs = Between(kNx5, kNx8);
constexpr ByVersion kOldModuleVersion = {{kNx3, 6}, {kNx5, 7}, {kNx7, 8}, {kNx8, 9}};

// clang-format off
constexpr ClassDeclaration kRootClass[] = {
  {Only(kNx3),  "UNIT_root",      "UNIT",      kOldModuleVersion, 500, "NAMREC"},
  {kOldUgs,     "UGS::UNIT_root", "UGS::UNIT", kOldModuleVersion, 500, "UGS::NAMREC"},
  {Only(kNx10), kUnitRootClass,   kOwnModule,  1,                 500, "UGS::MODELING", "UGS::ES_base_parameter"},
};

constexpr ClassDeclaration kTableClass[] = {
  {Only(kNx3),  "UNIT_measures_table", "UNIT",      kOldModuleVersion, 1000, "UNIT_root"},
  {kOldUgs,     kOldTable,             "UGS::UNIT", kOldModuleVersion, 1000, "UGS::UNIT_root"},
  {Only(kNx10), kTable,                kOwnModule,  1,                 1000, kUnitRootClass, kTagged},
};

constexpr ClassDeclaration kUnitClasses[] = {
  {Only(kNx3),  "UNIT_type",      "UNIT",      kOldModuleVersion, 3000, "UNIT_measures_table"},
  {kOldUgs,     "UGS::UNIT_type", "UGS::UNIT", kOldModuleVersion, 3000, kOldTable},
  {Only(kNx10), kType,            kOwnModule,  1,                 3000, kTable, kTagged},

  {From(kNx12), "UGS::Part::Unit::SystemType", kOwnModule, 1, 10000, kProxy,   kType,   {0x0A68489C, 0x37213A4A}},
  {From(kNx12), kType,                         kOwnModule, 3, 3000,  kMeasure, kTagged, {0xF69D6CFE, 0x02CC5D05}},
};

constexpr ClassDeclaration kMeasureClasses[] = {
  {Only(kNx3),  "UNIT_measure",      "UNIT",      kOldModuleVersion, 2000, "UNIT_measures_table"},
  {kOldUgs,     "UGS::UNIT_measure", "UGS::UNIT", kOldModuleVersion, 2000, kOldTable},
  {Only(kNx10), kMeasure,            kOwnModule,  2,                 2000, kTable, kTagged},

  {From(kNx12), kProxy,   kOwnModule, 2, 10000, kTable,                kMeasure, {0x77E47221, 0x4A33B7B6}},
  {From(kNx12), kMeasure, kOwnModule, 4, 2000,  "UGS::RM_record_area", kTagged,  {0xDD9E65EC, 0x02CC5D05}},
};
// clang-format on

constexpr ByVersion kMeasuresByVersion = {
    {kNx3, 29}, {kNx5, 65}, {kNx7, 67}, {kNx8, 76}, {kNx10, kMeasureCount}};
constexpr ByVersion kUnitCountColumn = {{kNx3, 0}, {kNx5, 1}, {kNx7, 2}, {kNx8, 3}, {kNx10, 4}};
constexpr int kLastUnitIndex = 0xFFFF;  // the record has 16 bits for it

int MeasureCount(int version) { return static_cast<int>(kMeasuresByVersion(version)); }
bool HasMeasure(int version, int measure) {
  return measure >= 0 && measure < MeasureCount(version);
}

std::vector<int> UnitIndexes(int version, int measure) {
  // NX 3 has no tonnes.
  if (version == kNx3 && measure == TVX_MEASURE_MASS) return {1, 2, 4, 5, 6};
  if (version == kNx3 && measure == TVX_MEASURE_MASS_DENSITY) return {1, 2, 5, 6, 7};

  std::vector<int> indexes(UnitMeasureTable()[measure].unitCounts[kUnitCountColumn(version)]);
  std::iota(indexes.begin(), indexes.end(), 1);
  if (version == kNx10) indexes.back() = UnitIndexFromNx10(measure, indexes.back());
  return indexes;
}

ug_UnitMeasure& AddMeasure(OmSegment& segment, int index) {
  auto& measure =
      segment.FindOrDeclare(kMeasureClasses).CreateInstance<ug_UnitMeasure>(Tagging::kUntagged);
  measure.measureIndex = index;
  Require<ug_UnitMeasuresTable>(FindMeasuresTable(segment)).measures.push_back(&measure);
  return measure;
}

ug_UnitType* NewUnit(OmSegment& segment, int measure, int index) {
  auto& unit = segment.FindOrDeclare(kUnitClasses).CreateInstance<ug_UnitType>(Tagging::kUntagged);
  unit.measureIndex = measure;
  unit.unitIndex = index;
  return &unit;
}

std::vector<ug_UnitType*> NewUnits(OmSegment& segment, int measure) {
  std::vector<ug_UnitType*> units;
  for (const int index : UnitIndexes(segment.version, measure)) {
    units.push_back(NewUnit(segment, measure, index));
  }
  return units;
}

}  // namespace

void CreateUnitLibrary(OmSegment& segment) {
  if (segment.version < kNx3 || FindMeasuresTable(segment) != nullptr) return;
  segment.FindOrDeclare(kRootClass).CreateInstance(Tagging::kUntagged);
  segment.FindOrDeclare(kTableClass).CreateInstance(Tagging::kUntagged);
  segment.Declare(kUnitClasses);

  // The order decides the tags: all units before the first measure, but in NX 10 each measure
  // before its own units.
  const int count = MeasureCount(segment.version);
  std::vector<std::vector<ug_UnitType*>> earlyUnits;
  if (segment.version < kNx10) {
    for (int i = 0; i < count; ++i) earlyUnits.push_back(NewUnits(segment, i));
  }
  for (int i = 0; i < count; ++i) {
    ug_UnitMeasure& measure = AddMeasure(segment, i);
    measure.units = segment.version < kNx10 ? std::move(earlyUnits[i]) : NewUnits(segment, i);
  }
}

const ug_UnitType* AddSystemUnit(OmSegment& segment, int measure, int unit) {
  if (segment.version < kNx12 || !HasMeasure(segment.version, measure)) return nullptr;
  if (unit < 1 || unit > kLastUnitIndex) return nullptr;

  ug_UnitMeasure* proxy = FindMeasure(segment, measure);
  if (proxy == nullptr) proxy = &AddMeasure(segment, measure);
  if (const ug_UnitType* known = proxy->FindUnitByIndex(unit)) return known;
  return proxy->units.emplace_back(NewUnit(segment, measure, unit));
}

const ug_UnitType* FindOrCreateUnit(OmSegment& segment, int measure, int unit) {
  if (segment.version < kNx8 || !HasMeasure(segment.version, measure)) return nullptr;
  if (segment.version >= kNx12) return AddSystemUnit(segment, measure, unit);
  CreateUnitLibrary(segment);
  return FindUnit(segment, measure, unit);
}

ug_UnitMeasuresTable* FindMeasuresTable(const OmSegment& segment) {
  return segment.FindInstance<ug_UnitMeasuresTable>(
      segment.version < kNx10 ? segment.ClassName(kOldTable) : kTable);
}

ug_UnitMeasure* FindMeasure(const OmSegment& segment, int measure) {
  const ug_UnitMeasuresTable* table = FindMeasuresTable(segment);
  return table != nullptr ? table->FindMeasure(measure) : nullptr;
}

const ug_UnitType* FindUnit(const OmSegment& segment, int measure, int unit) {
  const ug_UnitMeasure* found = FindMeasure(segment, measure);
  return found != nullptr ? found->FindUnitByIndex(unit) : nullptr;
}

const ug_UnitType* FindUnitInLibrary(const OmSegment& segment, int measure, int unit) {
  return segment.version < kNx10 ? FindUnit(segment, measure, unit) : nullptr;
}

}  // namespace Tessra
