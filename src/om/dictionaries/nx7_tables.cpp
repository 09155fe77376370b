// The class dictionaries of NX 7.
// Columns: class, module, module version, class number, seed objects.

#include "om/dictionaries/core_classes.h"

namespace Tessra {
namespace {

// clang-format off
constexpr SeedClass kMain[] = {
  kRootObject,
  {"UGS::RM_part", "UGS::RM", 32, 100, 1},
  kSaveAuditTrail, kSaveAuditTrailEntry,
  {"UGS::POINT", kOwnModule, 42, 900, 32},
  {"UGS::ES_part_attribute", "UGS::ES_base", 13, 701, 1},
  {"UGS::LAYER_category", "UGS::LAYER", 1, 1000, 1},
  {"UGS::UGFONT_table", "UGS::UGFONT", 1, 1000, 1},
  {"UGS::COLOR_table", "UGS::COLOR", 1, 1000, 1},
  {"UGS::CSYSTEM", kOwnModule, 10, 100, 1},
  {"UGS::CUTTER_display", "UGS::CUTTER", 9, 1000, 1},
  {"UGS::SKELETON_grid_modeling", "UGS::SKELETON", 13, 2100, 1},
  {"UGS::ACOM_parameter", "UGS::ACOM", 2, 1000, 1},
  {"UGS::MATRIX", kOwnModule, 6, 101, 8},
  {"UGS::Display::Camera", kOwnModule, 4, 1000, 8},
  {"UGS::VIEW_base", "UGS::VIEW", 84, 1000, 8},
  {"UGS::LAYOUT_canned", "UGS::LAYOUT", 6, 5000, 5},
  {"UGS::Assy::ReferenceSet", kOwnModule, 3, 1000, 1},
  {"UGS::LIGHT_source", "UGS::LIGHT", 1, 1000, 14},
  {"UGS::RM_sketch_color_prefs", "UGS::SKETCH", 13, 9000, 1},
  {"UGS::RM_creation_display_data", "UGS::RM", 32, 2300, 0},
  {"UGS::OM::OptPointerValue", "UGS::OM::Meta", 1, 338, 0},
  {"UGS::RM_one_link_record_area", "UGS::RM", 32, 1100, 0},
  {"UGS::DRAWINGS_root", "UGS::DRAWINGS", 27, 1000, 1},
  {"UGS::LAYER_parameter", "UGS::LAYER", 1, 2000, 1},
  {"UGS::RM_complex_record_area", "UGS::RM", 32, 1600, 0},
  {"UGS::OM::OldHashSet", "UGS::OM::Meta", 1, 170, 1},
  {"UGS::ANNOT_root", "UGS::ANNOT", 44, 3000, 1},
  {"UGS::MDL_BND_parameter", "UGS::MDL_BND", 1, 1000, 1},
  {"UGS::Annot::DimensionParameter", "UGS::Annot::Dimension", 27, 6000, 1},
  {"UGS::RM_double_record_area", "UGS::RM", 32, 1000, 0},
  {"UGS::TOLCOM_parameter", "UGS::TOLCOM", 1, 1000, 1},
  {"UGS::RM_string_record_area", "UGS::RM", 32, 1300, 0},
  {"UGS::RM_int_record_area", "UGS::RM", 32, 900, 0},
  {"UGS::RM_link_record_area", "UGS::RM", 32, 1200, 0},
  {"UGS::ProdInt::InterfaceSet", "UGS::ProdInt::ProdInt", 7, 2000, 1},
  {"UGS::DWG_control_parameter", "UGS::DWG", 6, 4000, 1},
  {"UGS::PMI_root", "UGS::PMI", 5, 1000, 1},
  {"UGS::LAYOUT_base", "UGS::LAYOUT", 6, 1000, 2},
  {"UGS::LAYOUT_member_view", "UGS::LAYOUT", 6, 2000, 0},
  {"UGS::RM_one_complex_record_area", "UGS::RM", 32, 1500, 0},
  {"UGS::NAMREC", "UGS::RM_complex", 1, 11, 0},
  {"UGS::MODELING", kOwnModule, 11, 100, 1},
  {"UGS::PMI_filter_collection", "UGS::PMI", 5, 2000, 1},
  {"UGS::TABNOT_root", "UGS::TABNOT", 9, 9000, 1},
  {"UGS::UGFONT_table_parameter", "UGS::UGFONT", 1, 2000, 1},
  {"UGS::CALCULATOR_parameter", "UGS::CALCULATOR", 1, 1000, 1},
  {"UGS::Solid::Parameter", "UGS::Solid::Topol", 8, 100, 1},
  {"UGS::RM_one_int_record_area", "UGS::RM", 32, 800, 0},
  {"UGS::ANNOT_retain_parameter", "UGS::ANNOT", 44, 19000, 1},
  {"UGS::LIGHT", "UGS::RM_complex", 1, 771, 0},
  {"UGS::LAYOUT_layout_cache", "UGS::LAYOUT", 6, 3000, 1},
  {"UGS::LAYOUT_view_cache", "UGS::LAYOUT", 6, 4000, 1},
  {"UGS::VIEW_perspective_relative", "UGS::VIEW", 84, 58000, 0},
  {"UGS::VIEW_canned", "UGS::VIEW", 84, 26000, 0},
  {"UGS::VIEW_parametric", "UGS::VIEW", 84, 7000, 0},
  {"UGS::OM::OptDoubleValues", "UGS::OM::Meta", 1, 348, 0},
  {"UGS::DISPLAY_root", "UGS::DISPLAY", 36, 1000, 1},
  {"UGS::DWG_member_view_parameter", "UGS::DWG", 6, 2000, 1},
  {"UGS::DISPLAY_face_analysis", "UGS::DISPLAY", 36, 4000, 0},
  {"UGS::DISPLAY_view_expstat", "UGS::DISPLAY", 36, 13000, 0},
  {"UGS::DISPLAY_background", "UGS::DISPLAY", 36, 14000, 0},
  {"UGS::DISPLAY_random_color", "UGS::DISPLAY", 36, 15000, 0},
  {"UGS::SKELETON_grid_drawing", "UGS::SKELETON", 13, 2200, 1},
  {"UGS::SKELETON_grid_sketcher", "UGS::SKELETON", 13, 2300, 1},
  {"UGS::SKELETON_grid_shed", "UGS::SKELETON", 13, 2400, 1},
  {"UGS::SKELETON_window_borders", "UGS::SKELETON", 13, 4000, 1},
  {"UGS::SKELETON_wcs", "UGS::SKELETON", 13, 3000, 1},
  {"UGS::CLRDEF", "UGS::RM_complex", 1, 86, 0},
  {"UGS::FTE", "UGS::RM_complex", 1, 42, 0},
  {"UGS::POINT_extract_parms", "UGS::POINT", 42, 700, 0},
  kTaggedObject, kStorableObject, kMethodicObject, kVersionedObject, kSubObject,
  {"UGS::SO", kOwnModule, 11, 200, 0},
  {"UGS::RM_displayable_entity", "UGS::RM", 32, 300, 0},
  {"UGS::RM_entity", "UGS::RM", 32, 200, 0},
  {"UGS::SKELETON_grid", "UGS::SKELETON", 13, 2000, 0},
  {"UGS::SKELETON_base", "UGS::SKELETON", 13, 1000, 0},
  {"UGS::ES_base_parameter", "UGS::ES_base", 13, 501, 0},
  {"UGS::ES_base_reference_set", "UGS::REFSET", 3, 201, 0},
  {"UGS::OM::OptAttValue", "UGS::OM::Meta", 1, 289, 0},
  {"UGS::RM_record_area", "UGS::RM", 32, 400, 0},
  {"UGS::RM_complex_record", "UGS::RM", 32, 1400, 0},
  {"UGS::OM::Set", "UGS::OM::Meta", 1, 160, 0},
  {"UGS::GLOBALSET_object_set", "UGS::GLOBALSET", 2, 1000, 0},
  {"UGS::OM::TagSet", "UGS::OM::Basic", 9, 300, 0},
  {"UGS::VIEW_perspective", "UGS::VIEW", 84, 57000, 0},
  {"UGS::VIEW_modeling", "UGS::VIEW", 84, 8000, 0},
  {"UGS::VIEW_parametric_base", "UGS::VIEW", 84, 28000, 0},
  {"UGS::VIEW_reference_class", "UGS::VIEW", 84, 29000, 0},
  {"UGS::POINT_parms", "UGS::POINT", 42, 100, 0},
  {"UGS::SO_parms", "UGS::SO", 11, 100, 0},
};

// There are thirteen rows against fourteen in the NX 3 table, because no row for the plain object
// class stands among the shared ones. The two CM_FEATURES rows carry the same module version, 21,
// and RM_entity uses the 32 that the RM rows of kMain use; keep such repeated versions equal when
// one is edited.
constexpr SeedClass kCm[] = {
  kRootObject,
  {"UGS::CM_part", "UGS::CM", 20, 200, 1},
  kSaveAuditTrail, kSaveAuditTrailEntry,
  {"UGS::FEATURE_RECORD", "UGS::CM_FEATURES", 21, 4600, 1},
  {"UGS::CM_STUB_PARMS", "UGS::CM_STUB", 2, 200, 0},
  kTaggedObject, kStorableObject, kMethodicObject, kVersionedObject, kSubObject,
  {"UGS::RM_entity", "UGS::RM", 32, 200, 0},
  {"UGS::FEATURE_PARMS", "UGS::CM_FEATURES", 21, 200, 0},
};
// The tags follow the seeded rows in order: the root object takes 1, UGS::CM_part 3 and
// UGS::FEATURE_RECORD 4. The number 2 is not used, so a tag cannot be worked out from the position
// in this list.
constexpr uint32_t kCmTags[] = {1, 3, 4};

// Class numbers 170, 400 and 160 are those of OM_2hash_set, OM_hash_set and OM_set in the NX 3
// table, although the class and module names differ. A name taken from one generation therefore
// does not find its row in the other, while the number still matches.
constexpr SeedClass kEss[] = {
  kRootObject,
  {"UGS::ESS_part", "UGS::ESS", 25, 200, 1},
  kSaveAuditTrail, kSaveAuditTrailEntry,
  {"UGS::OM::OldHashSet", "UGS::OM::Meta", 1, 170, 2},
  {"UGS::OM::HashSet", "UGS::OM::Basic", 9, 400, 1},
  kTaggedObject, kStorableObject, kMethodicObject, kVersionedObject, kSubObject,
  {"UGS::OM::Set", "UGS::OM::Meta", 1, 160, 0},
};

// Apart from UGS::OCC_part this holds only shared rows, in the same order as in kCm and kEss. Its
// module version, 85, appears in no other table of this file, so it can be changed here alone.
constexpr SeedClass kOcc[] = {
  kRootObject,
  {"UGS::OCC_part", "UGS::OCC", 85, 200, 1},
  kSaveAuditTrail, kSaveAuditTrailEntry, kTaggedObject, kStorableObject, kMethodicObject,
  kVersionedObject, kSubObject,
};

// This is the only table here with a row for UGS::OM_object, written out in place between the
// shared rows. UGS::FACET_float_model_data has class number 2050, where the NX 3 table has 2070,
// so the FACET rows cannot be carried over by changing the module version alone.
constexpr SeedClass kFacet[] = {
  kRootObject,
  {"UGS::FACET_float_model_data", "UGS::FACET", 33, 2050, 0},
  kSaveAuditTrail, kSaveAuditTrailEntry,
  {"UGS::FACET_int_topology_data", "UGS::FACET", 33, 2150, 0},
  kTaggedObject, kStorableObject, kMethodicObject,
  {"UGS::OM_object", "UGS::OM::Meta", 1, 2, 0},
  {"UGS::FACET_model_data", "UGS::FACET", 33, 2000, 0},
  kVersionedObject, kSubObject,
  {"UGS::FACET_topology_data", "UGS::FACET", 33, 2100, 0},
};
// clang-format on

static_assert(std::size(kMain) == 95 && CountSeedObjects(kMain) == 115);
// Thirteen rows are four for the root, the part and the audit trail, two for features and stubs,
// five shared base classes and two more at the end. The second half compares totals only: swapping
// two seeded rows still compiles, so the order of kCmTags has to be kept by hand.
static_assert(std::size(kCm) == 13 && CountSeedObjects(kCm) == std::size(kCmTags));
// The seed objects add up as 1 for the root, 1 for UGS::ESS_part, 2 for UGS::OM::OldHashSet and 1
// for UGS::OM::HashSet.
static_assert(std::size(kEss) == 12 && CountSeedObjects(kEss) == 5);
// One row fewer than in NX 3, again for want of the plain object class; the root and UGS::OCC_part
// still give two seed objects.
static_assert(std::size(kOcc) == 9 && CountSeedObjects(kOcc) == 2);
// The eight shared rows that kOcc also has, four FACET rows and UGS::OM_object make thirteen. Only
// the root is seeded.
static_assert(std::size(kFacet) == 13 && CountSeedObjects(kFacet) == 1);

}  // namespace

// A const object at namespace scope is local to its file unless an extern declaration comes first,
// so one has to be visible through the include for other files to link to this. The main
// dictionary has 115 seed objects yet passes no tag list; only cm does.
constinit const GenerationDictionaries kNx7Dictionaries = {
    .main = {kMain, {}},
    .cm = {kCm, kCmTags},
    .ess = {kEss, {}},
    .occ = {kOcc, {}},
    .facet = {kFacet, {}},
};

}  // namespace Tessra
