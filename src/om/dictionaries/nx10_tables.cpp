// The class dictionaries of NX 10.
// Columns: class, module, module version, class number, seed objects, parent.

#include "om/dictionaries/core_classes.h"

namespace Tessra {
namespace {

// clang-format off
constexpr SeedClass kMain[] = {
  kRootObject,
  {"UGS::RM_part", "UGS::RM", 40, 100, 1, "UGS::OM::VersionedObject"},
  kSaveAuditTrail, kSaveAuditTrailEntry,
  {"UGS::RM_sketch_color_prefs", "UGS::SKETCH", 21, 9000, 1, "UGS::OM::TaggedObject"},
  {"UGS::OM::OptPointerValue", "UGS::OM::Meta", 1, 338, 0, "UGS::OM::OptAttValue"},
  {"UGS::OM::OldHashSet", "UGS::OM::Meta", 1, 170, 1, "UGS::OM::Set"},
  {"UGS::RM_creation_display_data", "UGS::RM", 40, 2300, 0, "UGS::OM::SubObject"},
  {"UGS::POINT", kOwnModule, 56, 900, 16, "UGS::SO"},
  {"UGS::ES_part_attribute", "UGS::ES_base", 16, 701, 1, "UGS::RM_displayable_entity"},
  {"UGS::LAYER_category", "UGS::LAYER", 1, 1000, 1, "UGS::RM_entity"},
  {"UGS::UGFONT_table", "UGS::UGFONT", 2, 1000, 1, "UGS::RM_entity"},
  {"UGS::COLOR_table", "UGS::COLOR", 1, 1000, 1, "UGS::RM_entity"},
  {"UGS::CSYSTEM", kOwnModule, 10, 100, 1, "UGS::SO"},
  {"UGS::Cam::CutterDisplay", kOwnModule, 1, 1000, 1, "UGS::RM_displayable_entity"},
  {"UGS::SKELETON_grid_modeling", "UGS::SKELETON", 23, 2100, 1, "UGS::SKELETON_grid"},
  {"UGS::ACOM_parameter", "UGS::ACOM", 3, 1000, 1, "UGS::ES_base_parameter"},
  {"UGS::MATRIX", kOwnModule, 6, 101, 8, "UGS::RM_entity"},
  {"UGS::Display::Camera", kOwnModule, 4, 1000, 8, "UGS::RM_entity"},
  {"UGS::VIEW_base", "UGS::VIEW", 94, 1000, 8, "UGS::RM_displayable_entity"},
  {"UGS::LAYOUT_canned", "UGS::LAYOUT", 6, 5000, 5, "UGS::LAYOUT_base"},
  {"UGS::Assy::ReferenceSet", kOwnModule, 4, 1000, 1, "UGS::ES_base_reference_set"},
  {"UGS::LIGHT_source", "UGS::LIGHT", 1, 1000, 14, "UGS::RM_entity"},
  {"UGS::RM_one_complex_record_area", "UGS::RM", 40, 1500, 0, "UGS::RM_record_area"},
  {"UGS::LIGHT", "UGS::RM_complex", 2, 771, 0, "UGS::RM_complex_record"},
  {"UGS::NAMREC", "UGS::RM_complex", 2, 11, 0, "UGS::RM_complex_record"},
  {"UGS::RM_double_record_area", "UGS::RM", 40, 1000, 0, "UGS::RM_record_area"},
  {"UGS::RM_one_link_record_area", "UGS::RM", 40, 1100, 0, "UGS::RM_record_area"},
  {"UGS::LAYOUT_layout_cache", "UGS::LAYOUT", 6, 3000, 1, "UGS::OM::StorableObject"},
  {"UGS::LAYOUT_view_cache", "UGS::LAYOUT", 6, 4000, 1, "UGS::OM::StorableObject"},
  {"UGS::VIEW_perspective_relative", "UGS::VIEW", 94, 58000, 0, "UGS::VIEW_perspective"},
  {"UGS::LAYOUT_member_view", "UGS::LAYOUT", 6, 2000, 0, "UGS::OM::SubObject"},
  {"UGS::LAYOUT_base", "UGS::LAYOUT", 6, 1000, 2, "UGS::RM_entity"},
  {"UGS::VIEW_canned", "UGS::VIEW", 94, 26000, 0, "UGS::VIEW_modeling"},
  {"UGS::VIEW_parametric", "UGS::VIEW", 94, 7000, 0, "UGS::OM::SubObject"},
  {"UGS::OM::OptDoubleValues", "UGS::OM::Meta", 1, 348, 0, "UGS::OM::OptAttValue"},
  {"UGS::DISPLAY_root", "UGS::DISPLAY", 51, 1000, 1, "UGS::ES_base_parameter"},
  {"UGS::RM_link_record_area", "UGS::RM", 40, 1200, 0, "UGS::RM_record_area"},
  {"UGS::RM_int_record_area", "UGS::RM", 40, 900, 0, "UGS::RM_record_area"},
  {"UGS::DWG_member_view_parameter", "UGS::DWG", 9, 2000, 1, "UGS::ES_base_parameter"},
  {"UGS::DISPLAY_face_analysis", "UGS::DISPLAY", 51, 4000, 0, "UGS::OM::SubObject"},
  {"UGS::DISPLAY_view_expstat", "UGS::DISPLAY", 51, 13000, 0, "UGS::OM::SubObject"},
  {"UGS::DISPLAY_background", "UGS::DISPLAY", 51, 14000, 0, "UGS::OM::SubObject"},
  {"UGS::DISPLAY_random_color", "UGS::DISPLAY", 51, 15000, 0, "UGS::OM::SubObject"},
  {"UGS::Display::PartEmphasis", kOwnModule, 2, 1000, 0, "UGS::OM::SubObject"},
  {"UGS::Display::DisplayBodyContainer", kOwnModule, 2, 1000, 0, "UGS::OM::SubObject"},
  {"UGS::Display::FacetingOptionsShadedViews", "UGS::Display::FacetingOptions", 3, 2000, 0,
   "UGS::Display::FacetingOptions"},
  {"UGS::OM::OptDoubleValue", "UGS::OM::Meta", 1, 333, 0, "UGS::OM::OptAttValue"},
  {"UGS::OM::OptBoolValue", "UGS::OM::Meta", 1, 329, 0, "UGS::OM::OptAttValue"},
  {"UGS::Display::FacetingOptionsAdvVisViews", "UGS::Display::FacetingOptions", 3, 3000, 0,
   "UGS::Display::FacetingOptions"},
  {"UGS::Display::FacetingTolerancesAdvVisViews", "UGS::Display::FacetingTolerances", 2, 3000, 0,
   "UGS::Display::FacetingTolerances"},
  {"UGS::DRAWINGS_root", "UGS::DRAWINGS", 58, 1000, 1, "UGS::ES_base_parameter"},
  {"UGS::RM_one_int_record_area", "UGS::RM", 40, 800, 0, "UGS::RM_record_area"},
  {"UGS::LAYER_parameter", "UGS::LAYER", 1, 2000, 1, "UGS::ES_base_parameter"},
  {"UGS::Drawing::SheetNumberManager", kOwnModule, 2, 1000, 1, "UGS::OM::TaggedObject"},
  {"UGS::Drawing::SingleLineRepresentation", kOwnModule, 1, 100, 0, "UGS::OM::SubObject"},
  {"UGS::Drawing::ShipDrawingObject", kOwnModule, 1, 100, 0, "UGS::OM::SubObject"},
  {"UGS::Drawing::BorderAndZoneSettings", kOwnModule, 3, 100, 0, "UGS::OM::SubObject"},
  {"UGS::UGFONT_table_parameter", "UGS::UGFONT", 2, 3000, 1, "UGS::ES_base_parameter"},
  {"UGS::Solid::Parameter", "UGS::Solid::Topol", 14, 100, 1, "UGS::ES_base_parameter"},
  {"UGS::RM_string_record_area", "UGS::RM", 40, 1300, 0, "UGS::RM_record_area"},
  {"UGS::ANNOT_retain_parameter", "UGS::ANNOT", 75, 19000, 1, "UGS::ES_base_parameter"},
  {"UGS::ANNOT_root", "UGS::ANNOT", 75, 3000, 1, "UGS::ES_base_parameter"},
  {"UGS::MDL_BND_parameter", "UGS::MDL_BND", 1, 1000, 1, "UGS::ES_base_parameter"},
  {"UGS::Annot::BreakSetting", kOwnModule, 1, 12000, 0, "UGS::OM::SubObject"},
  {"UGS::Annot::ForeshorteningSymbolSetting", kOwnModule, 1, 12000, 0, "UGS::OM::SubObject"},
  {"UGS::Annot::DimensionParameter", "UGS::Annot::Dimension", 39, 6000, 1,
   "UGS::ES_base_parameter"},
  {"UGS::TOLCOM_parameter", "UGS::TOLCOM", 1, 1000, 1, "UGS::ES_base_parameter"},
  {"UGS::ProdInt::InterfaceSet", "UGS::ProdInt::ProdInt", 9, 2000, 1, "UGS::GLOBALSET_object_set"},
  {"UGS::DWG_control_parameter", "UGS::DWG", 9, 4000, 1, "UGS::ES_base_parameter"},
  {"UGS::MODELING", kOwnModule, 17, 100, 1, "UGS::ES_base_parameter"},
  {"UGS::PMI_root", "UGS::PMI", 8, 1000, 1, "UGS::ES_base_parameter"},
  {"UGS::TABNOT_root", "UGS::TABNOT", 19, 9000, 1, "UGS::ES_base_parameter"},
  {"UGS::PMI_filter_collection", "UGS::PMI", 8, 2000, 1, "UGS::OM::TagSet"},
  {"UGS::SKELETON_grid_drawing", "UGS::SKELETON", 23, 2200, 1, "UGS::SKELETON_grid"},
  {"UGS::SKELETON_grid_sketcher", "UGS::SKELETON", 23, 2300, 1, "UGS::SKELETON_grid"},
  {"UGS::SKELETON_grid_shed", "UGS::SKELETON", 23, 2400, 1, "UGS::SKELETON_grid"},
  {"UGS::SKELETON_grid_drawing_sheetzones", "UGS::SKELETON", 23, 2500, 1, "UGS::SKELETON_grid"},
  {"UGS::SKELETON_window_borders", "UGS::SKELETON", 23, 4000, 1, "UGS::SKELETON_base"},
  {"UGS::SKELETON_wcs", "UGS::SKELETON", 23, 3000, 1, "UGS::SKELETON_base"},
  {"UGS::RM_complex_record_area", "UGS::RM", 40, 1600, 0, "UGS::RM_record_area"},
  {"UGS::CLRDEF", "UGS::RM_complex", 2, 86, 0, "UGS::RM_complex_record"},
  {"UGS::UGFONT_entry", "UGS::UGFONT", 2, 2000, 0, "UGS::OM::SubObject"},
  {"UGS::Attr::LWStringCAttribute", kOwnModule, 1, 10000, 0, "UGS::Attr::LWStringTAttribute"},
  kTaggedObject, kStorableObject, kMethodicObject, kVersionedObject, kSubObject,
  {"UGS::OM::OptAttValue", "UGS::OM::Meta", 1, 289, 0, "UGS::OM::SubObject"},
  {"UGS::OM::Set", "UGS::OM::Meta", 1, 160, 0, "UGS::OM::TaggedObject"},
  {"UGS::SO", kOwnModule, 14, 200, 0, "UGS::RM_displayable_entity"},
  {"UGS::RM_displayable_entity", "UGS::RM", 40, 300, 0, "UGS::RM_entity"},
  {"UGS::RM_entity", "UGS::RM", 40, 200, 0, "UGS::OM::VersionedObject"},
  {"UGS::SKELETON_grid", "UGS::SKELETON", 23, 2000, 0, "UGS::SKELETON_base"},
  {"UGS::SKELETON_base", "UGS::SKELETON", 23, 1000, 0, "UGS::RM_displayable_entity"},
  {"UGS::ES_base_parameter", "UGS::ES_base", 16, 501, 0, "UGS::RM_entity"},
  {"UGS::ES_base_reference_set", "UGS::REFSET", 3, 201, 0, "UGS::SO"},
  {"UGS::RM_record_area", "UGS::RM", 40, 400, 0, "UGS::OM::SubObject"},
  {"UGS::RM_complex_record", "UGS::RM", 40, 1400, 0, "UGS::OM::SubObject"},
  {"UGS::VIEW_perspective", "UGS::VIEW", 94, 57000, 0, "UGS::OM::SubObject"},
  {"UGS::VIEW_modeling", "UGS::VIEW", 94, 8000, 0, "UGS::VIEW_parametric_base"},
  {"UGS::VIEW_parametric_base", "UGS::VIEW", 94, 28000, 0, "UGS::VIEW_reference_class"},
  {"UGS::VIEW_reference_class", "UGS::VIEW", 94, 29000, 0, "UGS::OM::SubObject"},
  {"UGS::Display::FacetingOptions", kOwnModule, 3, 1000, 0, "UGS::OM::SubObject"},
  {"UGS::Display::FacetingTolerances", kOwnModule, 2, 1000, 0, "UGS::OM::SubObject"},
  {"UGS::OM::HashSet", "UGS::OM::Basic", 10, 400, 0, "UGS::OM::Set"},
  {"UGS::GLOBALSET_object_set", "UGS::GLOBALSET", 2, 1000, 0, "UGS::ES_base_parameter"},
  {"UGS::OM::TagSet", "UGS::OM::Basic", 10, 300, 0, "UGS::OM::Set"},
  {"UGS::Attr::LWStringTAttribute", kOwnModule, 1, 10000, 0, "UGS::Attr::StringTAttribute"},
  {"UGS::Attr::StringTAttribute", kOwnModule, 1, 10000, 0, "UGS::Attr::TAttribute"},
  {"UGS::Attr::TAttribute", kOwnModule, 1, 10000, 0, "UGS::Attr::Attribute"},
  {"UGS::Attr::Attribute", kOwnModule, 4, 10000, 0, "UGS::OM::SubObject"},
};

constexpr uint32_t kMainTags[] = {
  1,                                        // OM::RootObject
  3,                                        // RM_part
  4,                                        // RM_sketch_color_prefs
  67,                                       // OM::OldHashSet
  24, 25, 29, 30, 34, 35, 39, 40, 44, 45, 49, 50, 54, 55, 59, 60,  // POINT
  5,                                        // ES_part_attribute
  72,                                       // LAYER_category
  14,                                       // UGFONT_table
  70,                                       // COLOR_table
  61,                                       // CSYSTEM
  80,                                       // Cam::CutterDisplay
  73,                                       // SKELETON_grid_modeling
  6,                                        // ACOM_parameter
  22, 27, 32, 37, 42, 47, 52, 57,           // MATRIX
  23, 28, 33, 38, 43, 48, 53, 58,           // Display::Camera
  21, 26, 31, 36, 41, 46, 51, 56,           // VIEW_base
  62, 63, 64, 65, 66,                       // LAYOUT_canned
  81,                                       // Assy::ReferenceSet
  87, 88, 89, 90, 91, 92, 93, 94, 95, 96, 97, 98, 99, 100,  // LIGHT_source
  0,                                        // LAYOUT_layout_cache
  0,                                        // LAYOUT_view_cache
  85, 86,                                   // LAYOUT_base
  7,                                        // DISPLAY_root
  11,                                       // DWG_member_view_parameter
  12,                                       // DRAWINGS_root
  15,                                       // LAYER_parameter
  13,                                       // Drawing::SheetNumberManager
  16,                                       // UGFONT_table_parameter
  17,                                       // Solid::Parameter
  18,                                       // ANNOT_retain_parameter
  19,                                       // ANNOT_root
  20,                                       // MDL_BND_parameter
  69,                                       // Annot::DimensionParameter
  71,                                       // TOLCOM_parameter
  83,                                       // ProdInt::InterfaceSet
  84,                                       // DWG_control_parameter
  102,                                      // MODELING
  104,                                      // PMI_root
  105,                                      // TABNOT_root
  106,                                      // PMI_filter_collection
  74,                                       // SKELETON_grid_drawing
  75,                                       // SKELETON_grid_sketcher
  76,                                       // SKELETON_grid_shed
  77,                                       // SKELETON_grid_drawing_sheetzones
  78,                                       // SKELETON_window_borders
  79,                                       // SKELETON_wcs
};

constexpr SeedClass kCm[] = {
  kRootObject,
  {"UGS::CM_part", "UGS::CM", 24, 200, 1, "UGS::OM::VersionedObject"},
  kSaveAuditTrail, kSaveAuditTrailEntry,
  {"UGS::FEATURE_RECORD", "UGS::CM_FEATURES", 38, 4600, 1, "UGS::RM_entity"},
  {"UGS::OM::OptIntValue", "UGS::OM::Meta", 1, 331, 0, "UGS::OM::OptAttValue"},
  {"UGS::CM_STUB_PARMS", "UGS::CM_STUB", 2, 200, 0, "UGS::FEATURE_PARMS"},
  kTaggedObject, kStorableObject, kMethodicObject, kVersionedObject, kSubObject,
  {"UGS::RM_entity", "UGS::RM", 40, 200, 0, "UGS::OM::VersionedObject"},
  {"UGS::OM::OptAttValue", "UGS::OM::Meta", 1, 289, 0, "UGS::OM::SubObject"},
  {"UGS::FEATURE_PARMS", "UGS::CM_FEATURES", 38, 200, 0, "UGS::OM::SubObject"},
};
constexpr uint32_t kCmTags[] = {1, 3, 4};

constexpr SeedClass kEss[] = {
  kRootObject,
  {"UGS::ESS_part", "UGS::ESS", 32, 200, 1, "UGS::OM::VersionedObject"},
  kSaveAuditTrail, kSaveAuditTrailEntry,
  {"UGS::OM::OldHashSet", "UGS::OM::Meta", 1, 170, 1, "UGS::OM::Set"},
  {"UGS::OM::HashSet", "UGS::OM::Basic", 10, 400, 1, "UGS::OM::Set"},
  {"UGS::ExpKf::ExpGroupManager", "UGS::ExpKf::ExpGroups", 1, 100, 1, "UGS::OM::VersionedObject"},
  {"UGS::ExpKf::ExpGroup", "UGS::ExpKf::ExpGroups", 1, 200, 1, "UGS::OM::VersionedObject"},
  kTaggedObject, kStorableObject, kMethodicObject, kVersionedObject, kSubObject,
  {"UGS::OM::Set", "UGS::OM::Meta", 1, 160, 0, "UGS::OM::TaggedObject"},
};

constexpr uint32_t kEssTags[] = {
  1,                                        // OM::RootObject
  3,                                        // ESS_part
  5,                                        // OM::OldHashSet
  4,                                        // OM::HashSet
  10,                                       // ExpKf::ExpGroupManager
  12,                                       // ExpKf::ExpGroup
};

constexpr SeedClass kOcc[] = {
  kRootObject,
  {"UGS::OCC_part", "UGS::OCC", 100, 200, 1, "UGS::OM::VersionedObject"},
  kSaveAuditTrail, kSaveAuditTrailEntry, kTaggedObject, kStorableObject, kMethodicObject,
  kVersionedObject, kSubObject,
};
constexpr uint32_t kOccTags[] = {1, 3};

constexpr SeedClass kFacet[] = {
  kRootObject,
  {"UGS::FACET_float_model_data", "UGS::FACET", 38, 2050, 1, "UGS::FACET_model_data"},
  kSaveAuditTrail, kSaveAuditTrailEntry,
  {"UGS::FACET_int_topology_data", "UGS::FACET", 38, 2150, 1, "UGS::FACET_topology_data"},
  kTaggedObject, kStorableObject, kMethodicObject,
  {"UGS::FACET_model_data", "UGS::FACET", 38, 2000, 0, "UGS::OM::VersionedObject"},
  kVersionedObject, kSubObject,
  {"UGS::FACET_topology_data", "UGS::FACET", 38, 2100, 0, "UGS::OM::VersionedObject"},
};
constexpr uint32_t kFacetTags[] = {1, 3, 4};
// clang-format on

static_assert(std::size(kMain) == 113 && CountSeedObjects(kMain) == std::size(kMainTags));
static_assert(std::size(kCm) == 15 && CountSeedObjects(kCm) == std::size(kCmTags));
static_assert(std::size(kEss) == 14 && CountSeedObjects(kEss) == std::size(kEssTags));
static_assert(std::size(kOcc) == 9 && CountSeedObjects(kOcc) == std::size(kOccTags));
static_assert(std::size(kFacet) == 12 && CountSeedObjects(kFacet) == std::size(kFacetTags));

}  // namespace

constinit const GenerationDictionaries kNx10Dictionaries = {
    .main = {kMain, kMainTags},
    .cm = {kCm, kCmTags},
    .ess = {kEss, kEssTags},
    .occ = {kOcc, kOccTags},
    .facet = {kFacet, kFacetTags},
};

}  // namespace Tessra
