// The class dictionaries of V15.
// Columns: class, module, module version, class number, seed objects.

#include "om/dictionaries/core_classes.h"

namespace Tessra {
namespace {

// clang-format off
constexpr SeedClass kMain[] = {
  kPlainRootObject,
  {"RM_part", "RM", 12, 100, 1},
  kPlainSaveAuditTrail, kPlainSaveAuditTrailEntry,
  {"ES_part_attribute", "ES_base", 10, 701, 1},
  {"RM_entity", "RM", 12, 200, 3},
  {"CSYSTEM", kOwnModule, 3, 100, 1},
  {"RM_displayable_entity", "RM", 12, 300, 4},
  {"ES_base_parameter", "ES_base", 10, 501, 12},
  {"MATRIX", kOwnModule, 6, 101, 8},
  {"VIEW_base", "VIEW", 17, 1000, 8},
  {"LAYOUT_canned", "LAYOUT", 3, 5000, 5},
  {"ES_base_reference_set", "ES_base", 10, 201, 1},
  {"RM_creation_display_data", "RM", 12, 2300, 0},
  {"RM_one_complex_record_area", "RM", 12, 1500, 0},
  {"NAMREC", "RM_complex", 1, 11, 0},
  {"RM_complex_record_area", "RM", 12, 1600, 0},
  {"RM_double_record_area", "RM", 12, 1000, 0},
  {"RM_one_link_record_area", "RM", 12, 1100, 0},
  {"LAYOUT_layout_cache", "LAYOUT", 3, 3000, 1},
  {"OM_2hash_set", "OM", 1, 170, 1},
  {"LAYOUT_view_cache", "LAYOUT", 3, 4000, 1},
  {"LAYOUT_member_view", "LAYOUT", 3, 2000, 0},
  {"LAYOUT_base", "LAYOUT", 3, 1000, 2},
  {"VIEW_canned", "VIEW", 17, 26000, 0},
  {"VIEW_parametric", "VIEW", 17, 7000, 0},
  {"DISPLAY_root", "DISPLAY", 10, 1000, 1},
  {"RM_link_record_area", "RM", 12, 1200, 0},
  {"RM_int_record_area", "RM", 12, 900, 0},
  {"DISPLAY_face_analysis", "DISPLAY", 10, 4000, 0},
  {"RM_string_record_area", "RM", 12, 1300, 0},
  {"RM_one_int_record_area", "RM", 12, 800, 0},
  {"ANNOT_root", "ANNOT", 4, 3000, 1},
  {"CLRDEF", "RM_complex", 1, 86, 0},
  {"FTE", "RM_complex", 1, 42, 0},
  kPlainTaggedObject, kPlainStorableObject, kPlainMethodicObject, kPlainObject,
  kPlainVersionedObject, kPlainSubObject,
  {"SO", kOwnModule, 4, 200, 0},
  {"RM_record_area", "RM", 12, 400, 0},
  {"RM_complex_record", "RM", 12, 1400, 0},
  {"OM_set", "OM", 1, 160, 0},
  {"VIEW_modeling", "VIEW", 17, 8000, 0},
  {"VIEW_parametric_base", "VIEW", 17, 28000, 0},
  {"VIEW_reference_class", "VIEW", 17, 29000, 0},
};

// The 52 entries are used up row by row, as many as the row has seed objects: the root, RM_part
// and ES_part_attribute take the first three, then RM_entity takes the next three, 48, 44 and 46.
// Numbers other than 0 do not repeat. The views and matrices interleave, 21 with 22 up to 35 with
// 36. The zeros of the two caches hold their places; without them the tags of later rows would
// shift.
constexpr uint32_t kMainTags[] = {
  1,                                        // OM_root_object
  3,                                        // RM_part
  4,                                        // ES_part_attribute
  48, 44, 46,                               // RM_entity
  43,                                       // CSYSTEM
  52, 49, 50, 51,                           // RM_displayable_entity
  5, 12, 13, 14, 15, 16, 17, 19, 20, 45, 47, 54,  // ES_base_parameter
  22, 24, 26, 28, 30, 32, 34, 36,           // MATRIX
  21, 23, 25, 27, 29, 31, 33, 35,           // VIEW_base
  37, 38, 39, 40, 41,                       // LAYOUT_canned
  53,                                       // ES_base_reference_set
  0,                                        // LAYOUT_layout_cache
  42,                                       // OM_2hash_set
  0,                                        // LAYOUT_view_cache
  55, 56,                                   // LAYOUT_base
  6,                                        // DISPLAY_root
  18,                                       // ANNOT_root
};

// Unlike the later generations, this table has no feature or stub rows, so CM_part is the only row
// that is not shared.
constexpr SeedClass kCm[] = {
  kPlainRootObject,
  {"CM_part", "CM", 13, 200, 1},
  kPlainSaveAuditTrail, kPlainSaveAuditTrailEntry, kPlainTaggedObject, kPlainStorableObject,
  kPlainMethodicObject, kPlainObject, kPlainVersionedObject, kPlainSubObject,
};
// The root object takes 1 and CM_part 3, the same two numbers that begin the list in NX 3 and NX
// 7.
constexpr uint32_t kCmTags[] = {1, 3};

// OM_2hash_set has three seed objects here. NX 3 splits them into two of OM_2hash_set and one of
// OM_hash_set, so the total stays the same.
constexpr SeedClass kEss[] = {
  kPlainRootObject,
  {"ESS_part", "ESS", 11, 200, 1},
  kPlainSaveAuditTrail, kPlainSaveAuditTrailEntry,
  {"OM_2hash_set", "OM", 1, 170, 3},
  kPlainTaggedObject, kPlainStorableObject, kPlainMethodicObject, kPlainObject,
  kPlainVersionedObject, kPlainSubObject,
  {"OM_set", "OM", 1, 160, 0},
};

// The rows match kCm but for the part class, which is why one list of positional parents can serve
// both segments.
constexpr SeedClass kOcc[] = {
  kPlainRootObject,
  {"OCC_part", "OCC", 33, 200, 1},
  kPlainSaveAuditTrail, kPlainSaveAuditTrailEntry, kPlainTaggedObject, kPlainStorableObject,
  kPlainMethodicObject, kPlainObject, kPlainVersionedObject, kPlainSubObject,
};
// clang-format on

static_assert(std::size(kMain) == 48 && CountSeedObjects(kMain) == std::size(kMainTags));
// Two seed objects, the root and CM_part, need two tags. A new seeded row must come with its tag
// in the same edit.
static_assert(std::size(kCm) == 10 && CountSeedObjects(kCm) == std::size(kCmTags));
// The sum is 1 for the root, 1 for ESS_part and 3 for OM_2hash_set.
static_assert(std::size(kEss) == 12 && CountSeedObjects(kEss) == 5);
// Only the root and OCC_part are seeded.
static_assert(std::size(kOcc) == 10 && CountSeedObjects(kOcc) == 2);

}  // namespace

// No facet member is named, so it keeps its default; the other generations fill it in. This is
// also the one generation whose main dictionary passes explicit tags.
constinit const GenerationDictionaries kV15Dictionaries = {
    .main = {kMain, kMainTags},
    .cm = {kCm, kCmTags},
    .ess = {kEss, {}},
    .occ = {kOcc, {}},
};

}  // namespace Tessra
