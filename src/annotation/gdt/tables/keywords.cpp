/*
 * Creates the keyword table, one object for each row of kKeywords, and the hash set that the table
 * refers to. The objects carry no data: Write takes the ordinal of a keyword as its row, so the
 * order and number of objects must match the array. Nothing else may create a ug_Keyword in the
 * segment.
 */
#include "annotation/gdt/tables/keywords.h"

#include "annotation/gdt/shared_classes.h"
#include "om/hash_sets.h"
#include "om/record_writer.h"

namespace Tessra {
namespace {

constexpr std::string_view kSetName = "KEYWORD";

struct Keyword {
  // Not the position of the row: the first row has code 7. The codes 0 to 20 each occur once, in
  // an order that has to stay as it is because position decides which object gets which row.
  uint16_t code;
  std::string_view name;
  std::string_view displayText;  // NX puts a number in place of "<*>"
};

// clang-format off
constexpr Keyword kKeywords[] = {
  {7,  "UG_PATTERN_COUNT",                          "<*>X"},
  {14, "UG_THRU",                                   "THRU"},
  {0,  "UG_ALL_OVER",                               "ALL OVER"},
  {3,  "UG_COAXIAL_HOLE_COUNT",                     "<*> COAXIAL HOLES"},
  {10, "UG_PERFECT_MMC_SYM_FEAT_LOCATION_REQUIRED", "PERFECT LOCATION OF SYMMETRICAL FEATURES AT MMC REQUIRED"},
  {17, "UG_THREAD_MAJOR_DIA",                       "MAJOR DIA"},
  {6,  "UG_NON_MANDATORY_MFG_DATA",                 "NON-MANDATORY (MFG DATA)"},
  {13, "UG_SURFACE_COUNT",                          "<*> SURFACES"},
  {20, "UG_INTERRUPTED",                            "INTERRUPTED"},
  {2,  "UG_BOUNDARY",                               "BOUNDARY"},
  {9,  "UG_PERFECT_MMC_ORIENTATION_REQUIRED",       "PERFECT ORIENTATION AT MMC REQUIRED"},
  {16, "UG_SIM_REQT_N",                             "SIM REQT <*>"},
  {5,  "UG_PERFECT_MMC_FORM_NOT_REQUIRED",          "PERFECT FORM AT MMC NOT REQUIRED"},
  {12, "UG_SIM_REQT",                               "SIM REQT"},
  {19, "UG_THREAD_PITCH_DIA",                       ""},
  {1,  "UG_AVG_DIAMETER",                           "AVG"},
  {8,  "UG_PERFECT_MMC_COAXIALITY_REQUIRED",        "PERFECT COAXIALITY AT MMC REQUIRED"},
  {15, "UG_THRU_HOLE",                              "THRU HOLE"},
  {4,  "UG_INDIVIDUAL_COUNT",                       "<*>X INDIVIDUALLY"},
  {11, "UG_SEP_REQT",                               "SEP REQT"},
  {18, "UG_THREAD_MINOR_DIA",                       "MINOR DIA"},
};
// Guards against a lost or doubled row, which would shift the keywords after it.
static_assert(std::size(kKeywords) == 21);

// Names the label table as its neighbour, so InitGdtTables makes that one first.
constexpr ClassDeclaration kTableClass =
  {kAlways, "UGS::KEYWORD_table", "UGS::KEYWORD", 1, 2000, "UGS::ANNOT_label_table", kVersionedObject, {0x697F92CF, 0xD32290E8}};
// Takes its place from the table's class, which is why CreateKeywordTable makes the table before
// the keywords.
constexpr ClassDeclaration kKeywordClass =
  {kAlways, "UGS::KEYWORD",       kOwnModule,     1, 1000, kTableClass.name,         kVersionedObject, {0x6936654B, 0x26E45558}};
// clang-format on

}  // namespace

void ug_Keyword::Write(ug_part& part, OmSegment& segment, int ordinal) {
  // Ordinals start at 1. The first keyword reads row 0, UG_PATTERN_COUNT, and the twenty-first
  // reads row 20, UG_THREAD_MINOR_DIA; a twenty-second would read past the end.
  const Keyword& keyword = kKeywords[ordinal - 1];
  RecordWriter out(part, segment);
  out.Opening().Text4(keyword.name).Text4(keyword.displayText).U16(keyword.code);
}

void ug_KeywordTable::Write(ug_part& part, OmSegment& segment, int /*ordinal*/) {
  // Looked up here and not stored, because the set is made only after the table and its keywords.
  RecordWriter(part, segment).Opening().Object(FindOldHashSet(segment, kSetName)).U8(0);
}

void CreateKeywordTable(OmSegment& segment) {
  CreateUntagged<ug_KeywordTable>(segment, kTableClass);
  for (size_t i = 0; i < std::size(kKeywords); ++i) {
    // The index is not handed over: creating the objects in sequence is what ties them to their
    // rows.
    CreateUntagged<ug_Keyword>(segment, kKeywordClass);
  }
  FindOrCreateOldHashSet(segment, kSetName);
}

}  // namespace Tessra
