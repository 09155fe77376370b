/*
 * Creates the symbol table and as many symbols as the version of the part knows, and finds a
 * symbol by its name. An object carries no name or code; its position in the class is its row in
 * kSymbols, both for writing and for finding. Rows that came with later versions therefore stand
 * at the end.
 */
#include "annotation/gdt/tables/symbols.h"

#include <algorithm>

#include "annotation/gdt/shared_classes.h"
#include "om/hash_sets.h"
#include "om/record_writer.h"

namespace Tessra {
namespace {

constexpr std::string_view kSetName = "SYMBOL_master";
constexpr std::string_view kMaster = "UGS::SYMBOL_master";

struct Symbol {
  std::string_view name;
  uint16_t code;
};

// clang-format off
constexpr Symbol kSymbols[] = {
  {"Positional",           11},
  {"Diametral",            23},
  {"Total Runout",         15},
  {"Profile of a Surface", 7},
  {"Straightness",         2},
  {"Circularity",          5},
  {"Parallel",             10},
  {"RFS",                  18},
  {"Angularity",           8},
  {"Projected Zone",       19},
  {"LMC",                  17},
  {"Tangential",           22},
  {"Concentricity",        12},
  {"Cylindricity",         4},
  {"MMC",                  16},
  {"Free State",           21},
  {"Statistical",          20},
  {"Flatness",             3},
  {"Profile of a Line",    6},
  {"Perpendicularity",     9},
  {"Symmetric",            13},
  {"Spherical Diameter",   24},
  {"Circular Runout",      14},
  {"LMC Free State",       29},
  {"MMC Free State",       28},
  {"Square",               30},
  {"RFS Free State",       31},
  {"Axis Intersection",    32},
};

// Each count holds until the next version listed. The first 25 rows go into all parts; Square
// joins from NX 7, RFS Free State from NX 8 and Axis Intersection from NX 10. A new symbol goes at
// the end with a new count, since a row put in between would change what older parts get.
constexpr ByVersion kSymbolCount = {{kNx5, 25}, {kNx7, 26}, {kNx8, 27}, {kNx10, 28}};
// The newest version must use the whole array, so a row added without a count does not compile.
static_assert(std::size(kSymbols) == kSymbolCount(kVersions.back()));

constexpr ClassDeclaration kTableClass =
  {kAlways, "UGS::SYMBOL_table", "UGS::SYMBOL", 3, 8000, "UGS::ANNOT_label_table", kVersionedObject, {0xFE534DE8, 0x18658503}};
constexpr ClassDeclaration kMasterClass =
  {kAlways, kMaster,             "UGS::SYMBOL", 3, 1000, kTableClass.name,         kVersionedObject, {0x63799C3C, 0xDDFA954E}};
// clang-format on

}  // namespace

void ug_SymbolMaster::Write(ug_part& part, OmSegment& segment, int ordinal) {
  // The ordinal starts at 1 and the array at 0.
  const Symbol& symbol = kSymbols[ordinal - 1];
  RecordWriter(part, segment).Opening().Text3(symbol.name).U16(symbol.code).NoClass();
}

void ug_SymbolTable::Write(ug_part& part, OmSegment& segment, int /*ordinal*/) {
  // The set is made after the symbols, so it is looked up by name when the table is written.
  RecordWriter(part, segment).Opening().Object(FindOldHashSet(segment, kSetName));
}

void CreateSymbolTable(OmSegment& segment) {
  CreateUntagged<ug_SymbolTable>(segment, kTableClass);
  for (uint32_t i = 0; i < kSymbolCount(segment.version); ++i) {
    CreateUntagged<ug_SymbolMaster>(segment, kMasterClass);
  }
  FindOrCreateOldHashSet(segment, kSetName);
}

const ug_entity* FindSymbolMaster(const OmSegment& segment, std::string_view name) {
  // The name must match in full, including case and spaces.
  const Symbol* symbol = std::ranges::find(kSymbols, name, &Symbol::name);
  // Here the position counts from 0, unlike an ordinal: MMC is at 14 and is written with ordinal
  // 15. A name that is not in the array gives 28, and Square gives 25 even in an NX 5 part, whose
  // last symbol is at 24.
  return segment.FindInstance(kMaster, symbol - kSymbols);
}

}  // namespace Tessra
