// The class dictionaries of NX 3.
// Columns: class, module, module version, class number, seed objects.

#include "om/dictionaries/core_classes.h"

namespace Tessra {
namespace {

// clang-format off
constexpr SeedClass kMain[] = {
  kPlainRootObject,
  {"RM_part", "RM", 26, 100, 1},
  kPlainSaveAuditTrail, kPlainSaveAuditTrailEntry,
  {"ES_part_attribute", "ES_base", 13, 701, 1},
  {"LAYER_category", "LAYER", 1, 1000, 1},
  {"UGFONT_table", "UGFONT", 1, 1000, 1},
  {"COLOR_table", "COLOR", 1, 1000, 1},
  {"CSYSTEM", kOwnModule, 4, 100, 1},
  {"CUTTER_display", "CUTTER", 5, 1000, 1},
  {"SKELETON_grid_modeling", "SKELETON", 3, 2100, 1},
  {"ACOM_parameter", "ACOM", 2, 1000, 1},
  {"MATRIX", kOwnModule, 6, 101, 8},
  {"VIEW_base", "VIEW", 55, 1000, 8},
  {"LAYOUT_canned", "LAYOUT", 4, 5000, 5},
  {"ASSY_reference_design", "ASSY", 1, 2000, 1},
  {"LIGHT_source", "LIGHT", 1, 1000, 14},
  {"RM_sketch_color_prefs", "SKETCH", 6, 9000, 1},
  {"RM_creation_display_data", "RM", 26, 2300, 0},
  {"OM_opt_pointer_value", "OM", 1, 338, 0},
  {"RM_one_complex_record_area", "RM", 26, 1500, 0},
  {"LIGHT", "RM_complex", 1, 771, 0},
  {"NAMREC", "RM_complex", 1, 11, 0},
  {"RM_double_record_area", "RM", 26, 1000, 0},
  {"RM_one_link_record_area", "RM", 26, 1100, 0},
  {"LAYOUT_layout_cache", "LAYOUT", 4, 3000, 1},
  {"OM_2hash_set", "OM", 1, 170, 1},
  {"LAYOUT_view_cache", "LAYOUT", 4, 4000, 1},
  {"LAYOUT_member_view", "LAYOUT", 4, 2000, 0},
  {"LAYOUT_base", "LAYOUT", 4, 1000, 2},
  {"VIEW_canned", "VIEW", 55, 26000, 0},
  {"VIEW_parametric", "VIEW", 55, 7000, 0},
  {"DISPLAY_root", "DISPLAY", 29, 1000, 1},
  {"RM_link_record_area", "RM", 26, 1200, 0},
  {"RM_int_record_area", "RM", 26, 900, 0},
  {"DWG_member_view_parameter", "DWG", 4, 2000, 1},
  {"DISPLAY_face_analysis", "DISPLAY", 29, 4000, 0},
  {"DISPLAY_view_expstat", "DISPLAY", 29, 13000, 0},
  {"DISPLAY_background", "DISPLAY", 29, 14000, 0},
  {"DISPLAY_random_color", "DISPLAY", 29, 15000, 0},
  {"DRAWINGS_root", "DRAWINGS", 11, 1000, 1},
  {"RM_one_int_record_area", "RM", 26, 800, 0},
  {"LAYER_parameter", "LAYER", 1, 2000, 1},
  {"UGFONT_table_parameter", "UGFONT", 1, 2000, 1},
  {"CALCULATOR_parameter", "CALCULATOR", 1, 1000, 1},
  {"RM_string_record_area", "RM", 26, 1300, 0},
  {"SOLID_parameter", "SOLID", 4, 100, 1},
  {"ANNOT_retain_parameter", "ANNOT", 25, 19000, 1},
  {"ANNOT_root", "ANNOT", 25, 3000, 1},
  {"MDL_BND_parameter", "MDL_BND", 1, 1000, 1},
  {"DIM_parameter", "DIM", 19, 6000, 1},
  {"TOLCOM_parameter", "TOLCOM", 1, 1000, 1},
  {"DWG_control_parameter", "DWG", 4, 4000, 1},
  {"MODELING", kOwnModule, 6, 100, 1},
  {"TABNOT_root", "TABNOT", 8, 9000, 1},
  {"SKELETON_grid_drawing", "SKELETON", 3, 2200, 1},
  {"SKELETON_grid_sketcher", "SKELETON", 3, 2300, 1},
  {"SKELETON_window_borders", "SKELETON", 3, 4000, 1},
  {"SKELETON_wcs", "SKELETON", 3, 3000, 1},
  {"RM_complex_record_area", "RM", 26, 1600, 0},
  {"CLRDEF", "RM_complex", 1, 86, 0},
  {"FTE", "RM_complex", 1, 42, 0},
  kPlainTaggedObject, kPlainStorableObject, kPlainMethodicObject, kPlainObject,
  kPlainVersionedObject, kPlainSubObject,
  {"RM_displayable_entity", "RM", 26, 300, 0},
  {"RM_entity", "RM", 26, 200, 0},
  {"SO", kOwnModule, 8, 200, 0},
  {"SKELETON_grid", "SKELETON", 3, 2000, 0},
  {"SKELETON_base", "SKELETON", 3, 1000, 0},
  {"ES_base_parameter", "ES_base", 13, 501, 0},
  {"ASSY_reference_set", "ASSY", 1, 1000, 0},
  {"ES_base_reference_set", "REFSET", 2, 201, 0},
  {"OM_opt_att_value", "OM", 1, 289, 0},
  {"RM_record_area", "RM", 26, 400, 0},
  {"RM_complex_record", "RM", 26, 1400, 0},
  {"OM_set", "OM", 1, 160, 0},
  {"VIEW_modeling", "VIEW", 55, 8000, 0},
  {"VIEW_parametric_base", "VIEW", 55, 28000, 0},
  {"VIEW_reference_class", "VIEW", 55, 29000, 0},
};

// FEATURE_RECORD brings one seed object, while CM_STUB_PARMS and FEATURE_PARMS are listed with
// none. RM_entity repeats module version 26 and class number 200 from kMain, so a change to the RM
// version touches both tables.
constexpr SeedClass kCm[] = {
  kPlainRootObject,
  {"CM_part", "CM", 18, 200, 1},
  kPlainSaveAuditTrail, kPlainSaveAuditTrailEntry,
  {"FEATURE_RECORD", "CM_FEATURES", 2, 4600, 1},
  {"CM_STUB_PARMS", "CM_STUB", 2, 200, 0},
  kPlainTaggedObject, kPlainStorableObject, kPlainMethodicObject, kPlainObject,
  kPlainVersionedObject, kPlainSubObject,
  {"RM_entity", "RM", 26, 200, 0},
  {"FEATURE_PARMS", "CM_FEATURES", 2, 200, 0},
};
// One tag per seed object, in row order: 1 for the root object, 3 for CM_part, 4 for
// FEATURE_RECORD. Rows with a count of 0 take no entry, so a seeded row that moves must take its
// tag along.
constexpr uint32_t kCmTags[] = {1, 3, 4};

// The seed count belongs to the segment and not to the class: OM_2hash_set has two seed objects
// here but one in kMain, under the same class number 170.
constexpr SeedClass kEss[] = {
  kPlainRootObject,
  {"ESS_part", "ESS", 18, 200, 1},
  kPlainSaveAuditTrail, kPlainSaveAuditTrailEntry,
  {"OM_2hash_set", "OM", 1, 170, 2},
  {"OM_hash_set", "OM_BASIC", 6, 400, 1},
  kPlainTaggedObject, kPlainStorableObject, kPlainMethodicObject, kPlainObject,
  kPlainVersionedObject, kPlainSubObject,
  {"OM_set", "OM", 1, 160, 0},
};

// OCC_part is the only row of its own. The other nine are shared constants, so editing one of
// those changes the other tables that use it too.
constexpr SeedClass kOcc[] = {
  kPlainRootObject,
  {"OCC_part", "OCC", 71, 200, 1},
  kPlainSaveAuditTrail, kPlainSaveAuditTrailEntry, kPlainTaggedObject, kPlainStorableObject,
  kPlainMethodicObject, kPlainObject, kPlainVersionedObject, kPlainSubObject,
};

// The four FACET rows have no seed objects, and there is no part row as in the other tables. The
// single seed object comes from the root row.
constexpr SeedClass kFacet[] = {
  kPlainRootObject,
  {"FACET_float_model_data", "FACET", 21, 2070, 0},
  kPlainSaveAuditTrail, kPlainSaveAuditTrailEntry,
  {"FACET_int_topology_data", "FACET", 21, 2150, 0},
  kPlainTaggedObject, kPlainStorableObject, kPlainMethodicObject, kPlainObject,
  {"FACET_model_data", "FACET", 21, 2000, 0},
  kPlainVersionedObject, kPlainSubObject,
  {"FACET_topology_data", "FACET", 21, 2100, 0},
};
// clang-format on

static_assert(std::size(kMain) == 83 && CountSeedObjects(kMain) == 71);
// The sum is 1 for the root, 1 for CM_part and 1 for FEATURE_RECORD, which has to equal the length
// of the tag list. Raising a seed count without adding a tag stops the build.
static_assert(std::size(kCm) == 14 && CountSeedObjects(kCm) == std::size(kCmTags));
// Five is the root, ESS_part, two of OM_2hash_set and one of OM_hash_set.
static_assert(std::size(kEss) == 13 && CountSeedObjects(kEss) == 5);
// The two seed objects are the root and OCC_part; the remaining eight rows count 0.
static_assert(std::size(kOcc) == 10 && CountSeedObjects(kOcc) == 2);
// Thirteen rows are four of FACET and nine shared ones.
static_assert(std::size(kFacet) == 13 && CountSeedObjects(kFacet) == 1);

}  // namespace

// Constant initialization means that the tables are ready before dynamic initializers run, so code
// that runs at start-up may read them. The designators must keep the order in which the struct
// declares its members. Only cm passes explicit tags; the other four pass an empty list.
constinit const GenerationDictionaries kNx3Dictionaries = {
    .main = {kMain, {}},
    .cm = {kCm, kCmTags},
    .ess = {kEss, {}},
    .occ = {kOcc, {}},
    .facet = {kFacet, {}},
};

}  // namespace Tessra
