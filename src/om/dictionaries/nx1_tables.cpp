// The class dictionaries of NX 1.
// Columns: class, module, module version, class number, seed objects.

#include "om/dictionaries/core_classes.h"

namespace Tessra {
namespace {

// clang-format off
constexpr SeedClass kMain[] = {
  kPlainRootObject,
  {"RM_part", "RM", 21, 100, 1},
  kPlainSaveAuditTrail, kPlainSaveAuditTrailEntry,
  {"ES_part_attribute", "ES_base", 10, 701, 1},
  {"RM_entity", "RM", 21, 200, 17},
  {"CSYSTEM", kOwnModule, 4, 100, 1},
  {"RM_displayable_entity", "RM", 21, 300, 3},
  {"SKELETON_grid_drawing", "SKELETON", 2, 2200, 1},
  {"ES_base_parameter", "ES_base", 10, 501, 11},
  {"MATRIX", kOwnModule, 6, 101, 8},
  {"VIEW_base", "VIEW", 39, 1000, 8},
  {"LAYOUT_canned", "LAYOUT", 3, 5000, 5},
  {"ES_base_reference_set", "ES_base", 10, 201, 1},
  {"RM_sketch_color_prefs", "RM", 21, 2600, 1},
  {"RM_creation_display_data", "RM", 21, 2300, 0},
  {"RM_one_complex_record_area", "RM", 21, 1500, 0},
  {"LIGHT", "RM_complex", 1, 771, 0},
  {"NAMREC", "RM_complex", 1, 11, 0},
  {"RM_double_record_area", "RM", 21, 1000, 0},
  {"RM_one_link_record_area", "RM", 21, 1100, 0},
  {"LAYOUT_layout_cache", "LAYOUT", 3, 3000, 1},
  {"OM_2hash_set", "OM", 1, 170, 1},
  {"LAYOUT_view_cache", "LAYOUT", 3, 4000, 1},
  {"LAYOUT_member_view", "LAYOUT", 3, 2000, 0},
  {"LAYOUT_base", "LAYOUT", 3, 1000, 2},
  {"VIEW_canned", "VIEW", 39, 26000, 0},
  {"VIEW_parametric", "VIEW", 39, 7000, 0},
  {"DISPLAY_root", "DISPLAY", 25, 1000, 1},
  {"RM_link_record_area", "RM", 21, 1200, 0},
  {"RM_int_record_area", "RM", 21, 900, 0},
  {"DISPLAY_face_analysis", "DISPLAY", 25, 4000, 0},
  {"DISPLAY_view_expstat", "DISPLAY", 25, 13000, 0},
  {"DISPLAY_background", "DISPLAY", 25, 14000, 0},
  {"DISPLAY_random_color", "DISPLAY", 25, 15000, 0},
  {"DRAWINGS_root", "DRAWINGS", 5, 1000, 1},
  {"RM_one_int_record_area", "RM", 21, 800, 0},
  {"RM_string_record_area", "RM", 21, 1300, 0},
  {"ANNOT_root", "ANNOT", 19, 3000, 1},
  {"MODELING", kOwnModule, 2, 100, 1},
  {"SKELETON_grid_modeling", "SKELETON", 2, 2100, 1},
  {"SKELETON_grid_sketcher", "SKELETON", 2, 2300, 1},
  {"RM_complex_record_area", "RM", 21, 1600, 0},
  {"CLRDEF", "RM_complex", 1, 86, 0},
  {"FTE", "RM_complex", 1, 42, 0},
  kPlainTaggedObject, kPlainStorableObject, kPlainMethodicObject, kPlainObject,
  kPlainVersionedObject, kPlainSubObject,
  {"SO", kOwnModule, 7, 200, 0},
  {"SKELETON_grid", "SKELETON", 2, 2000, 0},
  {"SKELETON_base", "SKELETON", 2, 1000, 0},
  {"RM_record_area", "RM", 21, 400, 0},
  {"RM_complex_record", "RM", 21, 1400, 0},
  {"OM_set", "OM", 1, 160, 0},
  {"VIEW_modeling", "VIEW", 39, 8000, 0},
  {"VIEW_parametric_base", "VIEW", 39, 28000, 0},
  {"VIEW_reference_class", "VIEW", 39, 29000, 0},
};

// Three rows carry the seed objects: one among the shared rows, then CM_part and FEATURE_RECORD.
// RM_entity has 17 in kMain but 0 here, so a count belongs to the dictionary and not to the class.
constexpr SeedClass kCm[] = {
  kPlainRootObject,
  {"CM_part", "CM", 16, 200, 1},
  kPlainSaveAuditTrail, kPlainSaveAuditTrailEntry,
  {"FEATURE_RECORD", "FEATURES", 74, 4600, 1},
  {"CM_STUB_PARMS", "CM_STUB", 2, 200, 0},
  kPlainTaggedObject, kPlainStorableObject, kPlainMethodicObject, kPlainObject,
  kPlainVersionedObject, kPlainSubObject,
  {"RM_entity", "RM", 21, 200, 0},
  {"FEATURE_PARMS", "FEATURES", 74, 200, 0},
};
// One tag for each seed object of kCm. The other NX 1 tables have no such list. The value 2 is
// skipped, so the tags cannot be worked out by counting up from 1.
constexpr uint32_t kCmTags[] = {1, 3, 4};

// OM_2hash_set has two seed objects here and one in kMain. When a row is carried from one table to
// another, its last column has to be set again.
constexpr SeedClass kEss[] = {
  kPlainRootObject,
  {"ESS_part", "ESS", 16, 200, 1},
  kPlainSaveAuditTrail, kPlainSaveAuditTrailEntry,
  {"OM_2hash_set", "OM", 1, 170, 2},
  {"OM_hash_set", "OM_BASIC", 6, 400, 1},
  kPlainTaggedObject, kPlainStorableObject, kPlainMethodicObject, kPlainObject,
  kPlainVersionedObject, kPlainSubObject,
  {"OM_set", "OM", 1, 160, 0},
};

// OCC_part is the one row written out here; the nine others are shared and add a single seed
// object between them.
constexpr SeedClass kOcc[] = {
  kPlainRootObject,
  {"OCC_part", "OCC", 62, 200, 1},
  kPlainSaveAuditTrail, kPlainSaveAuditTrailEntry, kPlainTaggedObject, kPlainStorableObject,
  kPlainMethodicObject, kPlainObject, kPlainVersionedObject, kPlainSubObject,
};

// All four FACET rows have a count of 0, so this dictionary's one seed object comes from the
// shared rows.
constexpr SeedClass kFacet[] = {
  kPlainRootObject,
  {"FACET_float_model_data", "FACET", 15, 2050, 0},
  kPlainSaveAuditTrail, kPlainSaveAuditTrailEntry,
  {"FACET_int_topology_data", "FACET", 15, 2150, 0},
  kPlainTaggedObject, kPlainStorableObject, kPlainMethodicObject, kPlainObject,
  {"FACET_model_data", "FACET", 15, 2000, 0},
  kPlainVersionedObject, kPlainSubObject,
  {"FACET_topology_data", "FACET", 15, 2100, 0},
};
// clang-format on

static_assert(std::size(kMain) == 60 && CountSeedObjects(kMain) == 70);
// The total is compared with the tag list, so a seed object added without its tag stops the build.
static_assert(std::size(kCm) == 14 && CountSeedObjects(kCm) == std::size(kCmTags));
// With no tag list to compare against, the total is a literal: 1 from the shared rows, 1 for
// ESS_part, 2 for OM_2hash_set and 1 for OM_hash_set.
static_assert(std::size(kEss) == 13 && CountSeedObjects(kEss) == 5);
// One seed object from the shared rows and one from OCC_part.
static_assert(std::size(kOcc) == 10 && CountSeedObjects(kOcc) == 2);
static_assert(std::size(kFacet) == 13 && CountSeedObjects(kFacet) == 1);

}  // namespace

// Each member pairs a class table with its tags. Empty braces mean that no tags are given, not
// that there are no seed objects: kMain has 70 of them and an empty list. constinit makes the
// compiler reject any initializer that would have to run at startup.
constinit const GenerationDictionaries kNx1Dictionaries = {
    .main = {kMain, {}},
    .cm = {kCm, kCmTags},
    .ess = {kEss, {}},
    .occ = {kOcc, {}},
    .facet = {kFacet, {}},
};

}  // namespace Tessra
