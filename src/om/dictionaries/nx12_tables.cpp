// The class dictionaries of NX 12.
// Columns: class, module, module version, class number, seed objects, parent, class ids.

#include "om/dictionaries/core_classes.h"

namespace Tessra {
namespace {

// clang-format off
constexpr SeedClass kMain[] = {
  kRootObject,
  {"UGS::RM_part", "UGS::RM", 44, 100, 1, "UGS::OM::VersionedObject", {0xD9634A13, 0xC8705A25}},
  kSaveAuditTrail, kSaveAuditTrailEntry,
  {"UGS::Sketch::Colors", kOwnModule, 1, 1000, 1, "UGS::OM::TaggedObject",
   {0x35658576, 0xADA64A4A}},
  {"UGS::OM::OptPointerValue", "UGS::OM::Meta", 1, 338, 0, "UGS::OM::OptAttValue",
   {0x7BD9A02B, 0x18658503}},
  {"UGS::OM::OldHashSet", "UGS::OM::Meta", 1, 170, 1, "UGS::OM::Set", {0xEB0C3129, 0x8E21FCD3}},
  {"UGS::RM_creation_display_data", "UGS::RM", 44, 2300, 0, "UGS::OM::SubObject",
   {0x703B773C, 0xABD548A4}},
  {"UGS::POINT", kOwnModule, 60, 900, 16, "UGS::SO", {0xDEFE238E, 0xCE45DE4A}},
  {"UGS::ES_part_attribute", "UGS::ES_base", 17, 701, 1, "UGS::RM_displayable_entity",
   {0xB7A0F417, 0x18EFCED8}},
  {"UGS::LAYER_category", "UGS::LAYER", 1, 1000, 1, "UGS::RM_entity", {0x384FE936, 0x02CC5D05}},
  {"UGS::UGFONT_table", "UGS::UGFONT", 2, 1000, 1, "UGS::RM_entity", {0x59B2341A, 0xC4DBF145}},
  {"UGS::COLOR_table", "UGS::COLOR", 1, 1000, 1, "UGS::RM_entity", {0x5C1EDB41, 0x02CC5D05}},
  {"UGS::CSYSTEM", kOwnModule, 10, 100, 1, "UGS::SO", {0x8B566168, 0x36C8AF7C}},
  {"UGS::Cam::CutterDisplay", kOwnModule, 1, 1000, 1, "UGS::RM_displayable_entity",
   {0xC527BE27, 0x02CC5D05}},
  {"UGS::SKELETON_grid_modeling", "UGS::SKELETON", 23, 2100, 1, "UGS::SKELETON_grid",
   {0xD5F18A03, 0x02CC5D05}},
  {"UGS::ACOM_parameter", "UGS::ACOM", 4, 1000, 1, "UGS::ES_base_parameter",
   {0x5906D527, 0x7726B88A}},
  {"UGS::MATRIX", kOwnModule, 6, 101, 8, "UGS::RM_entity", {0xB2FDB730, 0x4C96DC56}},
  {"UGS::Display::Camera", kOwnModule, 4, 1000, 8, "UGS::RM_entity", {0x5DB17171, 0xA52AA704}},
  {"UGS::VIEW_base", "UGS::VIEW", 98, 1000, 8, "UGS::RM_displayable_entity",
   {0x80AB3C2A, 0xC5D572BF}},
  {"UGS::LAYOUT_canned", "UGS::LAYOUT", 6, 5000, 5, "UGS::LAYOUT_base", {0xDA17A3D1, 0x02CC5D05}},
  {"UGS::Assy::ReferenceSet", kOwnModule, 4, 1000, 1, "UGS::ES_base_reference_set",
   {0xB0560348, 0xE129FAFE}},
  {"UGS::LIGHT_source", "UGS::LIGHT", 1, 1000, 14, "UGS::RM_entity", {0x062ED627, 0x02CC5D05}},
  {"UGS::SCALAR", kOwnModule, 40, 200, 1, "UGS::SCALAR_generic", {0xD845E997, 0xCB68C318}},
  {"UGS::DISPLAY_root", "UGS::DISPLAY", 55, 1000, 1, "UGS::BaseTypes::ExtendedObject",
   {0x4F497C82, 0x6B7640AA}},
  {"UGS::Part::Unit::Root", kOwnModule, 3, 500, 1, "UGS::BaseTypes::ExtendedObject",
   {0x007EC9EE, 0x375E5039}},
  {"UGS::Attr::DAttributeDescriptionDepository", kOwnModule, 4, 10000, 1,
   "UGS::BaseTypes::ExtendedObject", {0x04022F1B, 0x4D6CE9EB}},
  {"UGS::ANNOT_root", "UGS::ANNOT", 91, 3000, 1, "UGS::BaseTypes::ExtendedObject",
   {0x021E5CCF, 0x78942AE4}},
  {"UGS::TABNOT_root", "UGS::TABNOT", 22, 9000, 1, "UGS::BaseTypes::ExtendedObject",
   {0xE295BFE5, 0x03D919E7}},
  {"UGS::PMI_root", "UGS::PMI", 14, 1000, 1, "UGS::BaseTypes::ExtendedObject",
   {0xC4504829, 0x0B0B14D7}},
  {"UGS::DRAWINGS_root", "UGS::DRAWINGS", 65, 1000, 1, "UGS::BaseTypes::ExtendedObject",
   {0xCACB7DD2, 0x0EAEBFA8}},
  {"UGS::Drawing::SheetNumberManager", kOwnModule, 2, 1000, 1, "UGS::OM::TaggedObject",
   {0x06CFE1A7, 0xAD33DFAF}},
  {"UGS::Drawing::SingleLineRepresentation", kOwnModule, 1, 100, 0, "UGS::OM::SubObject",
   {0x3351A9B8, 0x138CA37D}},
  {"UGS::Drawing::ShipDrawingObject", kOwnModule, 2, 100, 0, "UGS::OM::SubObject",
   {0xEA7A9048, 0x325EA8AA}},
  {"UGS::Drawing::BorderAndZoneSettings", kOwnModule, 3, 100, 0, "UGS::OM::SubObject",
   {0x66BCA57A, 0xFC9F9392}},
  {"UGS::Drawing::SecondaryComponentsSettings", kOwnModule, 1, 100, 0, "UGS::OM::SubObject",
   {0x4B54E5F1, 0xA961F37C}},
  {"UGS::PMI_filter_collection", "UGS::PMI", 14, 2000, 1, "UGS::OM::TagSet",
   {0x3954263E, 0x02CC5D05}},
  {"UGS::PMI::RenderPreferences", kOwnModule, 1, 1000, 0, "UGS::OM::SubObject",
   {0x08E3433B, 0x1A5195B1}},
  {"UGS::Annot::BreakSetting", kOwnModule, 1, 12000, 0, "UGS::OM::SubObject",
   {0x8D353653, 0x82E8BA6B}},
  {"UGS::Annot::ForeshorteningSymbolSetting", kOwnModule, 1, 12000, 0, "UGS::OM::SubObject",
   {0x05166C18, 0x65217566}},
  {"UGS::Annot::DimensionPreferences", kOwnModule, 5, 1000, 1, "UGS::OM::TaggedObject",
   {0x96DDDB46, 0xACDAA21D}},
  {"UGS::Annot::JogPreferences", kOwnModule, 1, 1000, 2, "UGS::OM::TaggedObject",
   {0x4E77DFDB, 0x80BAE75F}},
  {"UGS::Part::Unit::MeasuresTable", kOwnModule, 1, 1000, 1, "UGS::OM::TaggedObject",
   {0x772507E2, 0xF2E8E915}},
  {"UGS::DISPLAY_face_analysis", "UGS::DISPLAY", 55, 4000, 0, "UGS::OM::SubObject",
   {0xE9C0C4CE, 0x3D2484F7}},
  {"UGS::DISPLAY_view_expstat", "UGS::DISPLAY", 55, 13000, 0, "UGS::OM::SubObject",
   {0x14240C3B, 0x8843D650}},
  {"UGS::DISPLAY_background", "UGS::DISPLAY", 55, 14000, 0, "UGS::OM::SubObject",
   {0xFA44B13E, 0xA027CFC9}},
  {"UGS::DISPLAY_random_color", "UGS::DISPLAY", 55, 15000, 0, "UGS::OM::SubObject",
   {0xD346B1A2, 0x7B33238B}},
  {"UGS::Display::LWRTShadows", kOwnModule, 1, 1000, 0, "UGS::OM::SubObject",
   {0x21FADA2C, 0x2B697561}},
  {"UGS::Display::PartEmphasis", kOwnModule, 2, 1000, 0, "UGS::OM::SubObject",
   {0xA591F5DF, 0x1BF448BD}},
  {"UGS::Display::DisplayBodyContainer", kOwnModule, 2, 1000, 0, "UGS::OM::SubObject",
   {0x03DA6F04, 0x18658503}},
  {"UGS::Display::FacetingOptionsShadedViews", "UGS::Display::FacetingOptions", 3, 2000, 0,
   "UGS::Display::FacetingOptions", {0xCACF01AE, 0x02CC5D05}},
  {"UGS::DISPLAY_IrayPlusRayTracedStudioRenderSetting", "UGS::DISPLAY", 55, 17000, 0,
   "UGS::OM::SubObject", {0xB5B6FE31, 0xF004E3AA}},
  {"UGS::Display::FacetingOptionsAdvVisViews", "UGS::Display::FacetingOptions", 3, 3000, 0,
   "UGS::Display::FacetingOptions", {0x7F17716F, 0x02CC5D05}},
  {"UGS::OM::OptBoolValue", "UGS::OM::Meta", 1, 329, 0, "UGS::OM::OptAttValue",
   {0x601E6209, 0x8843D650}},
  {"UGS::Display::FacetingTolerancesAdvVisViews", "UGS::Display::FacetingTolerances", 2, 3000, 0,
   "UGS::Display::FacetingTolerances", {0x8027AC87, 0x02CC5D05}},
  {"UGS::Display::SoftShadows", "UGS::Display::LWRTShadows", 1, 2000, 0, "UGS::OM::SubObject",
   {0xB7477535, 0x323AF379}},
  {"UGS::Display::AmbientShadows", "UGS::Display::LWRTShadows", 1, 3000, 0, "UGS::OM::SubObject",
   {0xF87089A4, 0x6A384B37}},
  {"UGS::RM_one_complex_record_area", "UGS::RM", 44, 1500, 0, "UGS::RM_record_area",
   {0xB908EB83, 0x470557A5}},
  {"UGS::LIGHT", "UGS::RM_complex", 2, 771, 0, "UGS::RM_complex_record", {0xEA220B8A, 0x02A0C461}},
  {"UGS::NAMREC", "UGS::RM_complex", 2, 11, 0, "UGS::RM_complex_record", {0xC8D2674D, 0xBF44B560}},
  {"UGS::RM_double_record_area", "UGS::RM", 44, 1000, 0, "UGS::RM_record_area",
   {0xA759E1F0, 0xBAA21564}},
  {"UGS::RM_one_link_record_area", "UGS::RM", 44, 1100, 0, "UGS::RM_record_area",
   {0x9F94DFEC, 0x18658503}},
  {"UGS::LAYOUT_layout_cache", "UGS::LAYOUT", 6, 3000, 1, "UGS::OM::StorableObject",
   {0x5D5CBE97, 0xD25FE743}},
  {"UGS::LAYOUT_view_cache", "UGS::LAYOUT", 6, 4000, 1, "UGS::OM::StorableObject",
   {0xCE06AACE, 0x1E24472D}},
  {"UGS::VIEW_perspective_relative", "UGS::VIEW", 98, 58000, 0, "UGS::VIEW_perspective",
   {0x573350DA, 0xEF9862E5}},
  {"UGS::LAYOUT_member_view", "UGS::LAYOUT", 6, 2000, 0, "UGS::OM::SubObject",
   {0x5AC08F59, 0x15BC3884}},
  {"UGS::LAYOUT_base", "UGS::LAYOUT", 6, 1000, 2, "UGS::RM_entity", {0x639BFBE0, 0xD4A1EC31}},
  {"UGS::VIEW_canned", "UGS::VIEW", 98, 26000, 0, "UGS::VIEW_modeling", {0x5E7C1257, 0x02CC5D05}},
  {"UGS::VIEW_parametric", "UGS::VIEW", 98, 7000, 0, "UGS::OM::SubObject",
   {0xCC79EB41, 0xEA623445}},
  {"UGS::OM::OptDoubleValues", "UGS::OM::Meta", 1, 348, 0, "UGS::OM::OptAttValue",
   {0xA6FB63D8, 0xBAA21564}},
  {"UGS::DWG_member_view_parameter", "UGS::DWG", 10, 2000, 1, "UGS::ES_base_parameter",
   {0xEB881DD9, 0x02CC5D05}},
  {"UGS::RM_link_record_area", "UGS::RM", 44, 1200, 0, "UGS::RM_record_area",
   {0x87ABD29B, 0xF2E8E915}},
  {"UGS::RM_int_record_area", "UGS::RM", 44, 900, 0, "UGS::RM_record_area",
   {0xA4A79BAA, 0x9F9CE3C2}},
  {"UGS::RM_one_int_record_area", "UGS::RM", 44, 800, 0, "UGS::RM_record_area",
   {0x18F3B95E, 0xD802AE01}},
  {"UGS::LAYER_parameter", "UGS::LAYER", 1, 2000, 1, "UGS::ES_base_parameter",
   {0x48D33B17, 0x02CC5D05}},
  {"UGS::UGFONT_table_parameter", "UGS::UGFONT", 2, 3000, 1, "UGS::ES_base_parameter",
   {0xB003A492, 0x02CC5D05}},
  {"UGS::Solid::Parameter", "UGS::Solid::Topol", 19, 100, 1, "UGS::ES_base_parameter",
   {0x9E12C364, 0xEB57BD5E}},
  {"UGS::RM_string_record_area", "UGS::RM", 44, 1300, 0, "UGS::RM_record_area",
   {0xE39D7B77, 0xC31B44A0}},
  {"UGS::ANNOT_retain_parameter", "UGS::ANNOT", 91, 19000, 1, "UGS::ES_base_parameter",
   {0x1AD2F4A5, 0x02CC5D05}},
  {"UGS::MDL_BND_parameter", "UGS::MDL_BND", 1, 1000, 1, "UGS::ES_base_parameter",
   {0xC1E15768, 0x02CC5D05}},
  {"UGS::Annot::DimensionParameter", "UGS::Annot::Dimension", 42, 6000, 1, "UGS::ES_base_parameter",
   {0x8179D0BA, 0x02CC5D05}},
  {"UGS::TOLCOM_parameter", "UGS::TOLCOM", 1, 1000, 1, "UGS::ES_base_parameter",
   {0x19CAC307, 0x02CC5D05}},
  {"UGS::ProdInt::InterfaceSet", "UGS::ProdInt::ProdInt", 10, 2000, 1, "UGS::GLOBALSET_object_set",
   {0x441C4D18, 0x7B33238B}},
  {"UGS::DWG_control_parameter", "UGS::DWG", 10, 4000, 1, "UGS::ES_base_parameter",
   {0x07D3618E, 0x02CC5D05}},
  {"UGS::MODELING", kOwnModule, 18, 100, 1, "UGS::ES_base_parameter", {0x5945A0DF, 0x2CA8DFC4}},
  {"UGS::SKELETON_grid_drawing", "UGS::SKELETON", 23, 2200, 1, "UGS::SKELETON_grid",
   {0x6C66123E, 0x02CC5D05}},
  {"UGS::SKELETON_grid_sketcher", "UGS::SKELETON", 23, 2300, 1, "UGS::SKELETON_grid",
   {0x4B766FAD, 0x02CC5D05}},
  {"UGS::SKELETON_grid_shed", "UGS::SKELETON", 23, 2400, 1, "UGS::SKELETON_grid",
   {0x59FAB995, 0x02CC5D05}},
  {"UGS::SKELETON_grid_drawing_sheetzones", "UGS::SKELETON", 23, 2500, 1, "UGS::SKELETON_grid",
   {0x2BE34B36, 0x02CC5D05}},
  {"UGS::SKELETON_window_borders", "UGS::SKELETON", 23, 4000, 1, "UGS::SKELETON_base",
   {0x4E9F7213, 0x02CC5D05}},
  {"UGS::SKELETON_wcs", "UGS::SKELETON", 23, 3000, 1, "UGS::SKELETON_base",
   {0x8532FEF3, 0x02CC5D05}},
  {"UGS::RM_complex_record_area", "UGS::RM", 44, 1600, 0, "UGS::RM_record_area",
   {0xD293F270, 0xC4DBF145}},
  {"UGS::CLRDEF", "UGS::RM_complex", 2, 86, 0, "UGS::RM_complex_record", {0x24B11B0B, 0xE947C963}},
  {"UGS::UGFONT_entry", "UGS::UGFONT", 2, 2000, 0, "UGS::OM::SubObject", {0x900F47A1, 0xFAEEE89D}},
  {"UGS::Attr::LWStringCAttribute", kOwnModule, 1, 10000, 0, "UGS::Attr::LWStringTAttribute",
   {0x03EBCD36, 0xEFA4CAC9}},
  kTaggedObject, kStorableObject, kMethodicObject, kVersionedObject, kSubObject,
  {"UGS::OM::OptAttValue", "UGS::OM::Meta", 1, 289, 0, "UGS::OM::SubObject",
   {0xB94529A1, 0x57F41AFE}},
  {"UGS::OM::Set", "UGS::OM::Meta", 1, 160, 0, "UGS::OM::TaggedObject", {0x702B746F, 0xD802AE01}},
  {"UGS::SO", kOwnModule, 16, 200, 0, "UGS::RM_displayable_entity", {0xFE54CAB7, 0x942A3E8D}},
  {"UGS::RM_displayable_entity", "UGS::RM", 44, 300, 0, "UGS::RM_entity", {0x79E80F20, 0xA6D8325F}},
  {"UGS::RM_entity", "UGS::RM", 44, 200, 0, "UGS::OM::VersionedObject", {0xAFE48828, 0x7FA4E228}},
  {"UGS::SKELETON_grid", "UGS::SKELETON", 23, 2000, 0, "UGS::SKELETON_base",
   {0x2E7D1705, 0x1E39E26D}},
  {"UGS::SKELETON_base", "UGS::SKELETON", 23, 1000, 0, "UGS::RM_displayable_entity",
   {0x2B4708D1, 0x02CC5D05}},
  {"UGS::ES_base_parameter", "UGS::ES_base", 17, 501, 0, "UGS::RM_entity",
   {0x36628A59, 0x02CC5D05}},
  {"UGS::ES_base_reference_set", "UGS::REFSET", 3, 201, 0, "UGS::SO", {0x87738A46, 0xDCEF1A10}},
  {"UGS::SCALAR_generic", "UGS::SCALAR", 40, 4200, 0, "UGS::SO", {0x55481B0C, 0xE69FA780}},
  {"UGS::BaseTypes::ExtendedObject", kOwnModule, 1, 100, 0, "UGS::RM_entity",
   {0x9A49F102, 0x02CC5D05}},
  {"UGS::OM::TagSet", "UGS::OM::Basic", 10, 300, 0, "UGS::OM::Set", {0xEE333719, 0xCB8F274E}},
  {"UGS::Display::FacetingOptions", kOwnModule, 3, 1000, 0, "UGS::OM::SubObject",
   {0x4E3B5705, 0xB32D6614}},
  {"UGS::Display::FacetingTolerances", kOwnModule, 2, 1000, 0, "UGS::OM::SubObject",
   {0x28F66A73, 0xC585B9F3}},
  {"UGS::OM::HashSet", "UGS::OM::Basic", 10, 400, 0, "UGS::OM::Set", {0x82D6CA0D, 0xB0D8B6A9}},
  {"UGS::RM_record_area", "UGS::RM", 44, 400, 0, "UGS::OM::SubObject", {0xED67A724, 0x96592D29}},
  {"UGS::RM_complex_record", "UGS::RM", 44, 1400, 0, "UGS::OM::SubObject",
   {0xB8521C37, 0x02CC5D05}},
  {"UGS::VIEW_perspective", "UGS::VIEW", 98, 57000, 0, "UGS::OM::SubObject",
   {0x6D10D301, 0x82E8BA6B}},
  {"UGS::VIEW_modeling", "UGS::VIEW", 98, 8000, 0, "UGS::VIEW_parametric_base",
   {0xE750605B, 0xE0F2B8F2}},
  {"UGS::VIEW_parametric_base", "UGS::VIEW", 98, 28000, 0, "UGS::VIEW_reference_class",
   {0xFF29DA0D, 0x470557A5}},
  {"UGS::VIEW_reference_class", "UGS::VIEW", 98, 29000, 0, "UGS::OM::SubObject",
   {0x25FF0612, 0x02CC5D05}},
  {"UGS::GLOBALSET_object_set", "UGS::GLOBALSET", 2, 1000, 0, "UGS::ES_base_parameter",
   {0xF77E7541, 0x18071BE7}},
  {"UGS::Attr::LWStringTAttribute", kOwnModule, 1, 10000, 0, "UGS::Attr::StringTAttribute",
   {0x7AD23B66, 0x02CC5D05}},
  {"UGS::Attr::StringTAttribute", kOwnModule, 1, 10000, 0, "UGS::Attr::TAttribute",
   {0x0C23803F, 0xEFA4CAC9}},
  {"UGS::Attr::TAttribute", kOwnModule, 1, 10000, 0, "UGS::Attr::Attribute",
   {0x73F400AD, 0xEFA4CAC9}},
  {"UGS::Attr::Attribute", kOwnModule, 4, 10000, 0, "UGS::OM::SubObject", {0x50099270, 0x96592D29}},
};

constexpr uint32_t kMainTags[] = {
  1,                                        // OM::RootObject
  3,                                        // RM_part
  4,                                        // Sketch::Colors
  69,                                       // OM::OldHashSet
  26, 27, 31, 32, 36, 37, 41, 42, 46, 47, 51, 52, 56, 57, 61, 62,  // POINT
  5,                                        // ES_part_attribute
  73,                                       // LAYER_category
  12,                                       // UGFONT_table
  71,                                       // COLOR_table
  63,                                       // CSYSTEM
  81,                                       // Cam::CutterDisplay
  74,                                       // SKELETON_grid_modeling
  6,                                        // ACOM_parameter
  24, 29, 34, 39, 44, 49, 54, 59,           // MATRIX
  25, 30, 35, 40, 45, 50, 55, 60,           // Display::Camera
  23, 28, 33, 38, 43, 48, 53, 58,           // VIEW_base
  64, 65, 66, 67, 68,                       // LAYOUT_canned
  82,                                       // Assy::ReferenceSet
  88, 89, 90, 91, 92, 93, 94, 95, 96, 97, 98, 99, 100, 101,  // LIGHT_source
  120,                                      // SCALAR
  7,                                        // DISPLAY_root
  109,                                      // Part::Unit::Root
  83,                                       // Attr::DAttributeDescriptionDepository
  18,                                       // ANNOT_root
  205,                                      // TABNOT_root
  107,                                      // PMI_root
  9,                                        // DRAWINGS_root
  11,                                       // Drawing::SheetNumberManager
  218,                                      // PMI_filter_collection
  19,                                       // Annot::DimensionPreferences
  20, 21,                                   // Annot::JogPreferences
  110,                                      // Part::Unit::MeasuresTable
  0,                                        // LAYOUT_layout_cache
  0,                                        // LAYOUT_view_cache
  86, 87,                                   // LAYOUT_base
  8,                                        // DWG_member_view_parameter
  14,                                       // LAYER_parameter
  15,                                       // UGFONT_table_parameter
  16,                                       // Solid::Parameter
  17,                                       // ANNOT_retain_parameter
  22,                                       // MDL_BND_parameter
  70,                                       // Annot::DimensionParameter
  72,                                       // TOLCOM_parameter
  84,                                       // ProdInt::InterfaceSet
  85,                                       // DWG_control_parameter
  106,                                      // MODELING
  75,                                       // SKELETON_grid_drawing
  76,                                       // SKELETON_grid_sketcher
  77,                                       // SKELETON_grid_shed
  78,                                       // SKELETON_grid_drawing_sheetzones
  79,                                       // SKELETON_window_borders
  80,                                       // SKELETON_wcs
};

constexpr SeedClass kCm[] = {
  kRootObject,
  {"UGS::CM_part", "UGS::CM", 26, 200, 1, "UGS::OM::VersionedObject", {0x9D5932D2, 0x390ED146}},
  kSaveAuditTrail, kSaveAuditTrailEntry,
  {"UGS::FEATURE_RECORD", "UGS::CM_FEATURES", 45, 4600, 1, "UGS::RM_entity",
   {0x3B80585B, 0x114165F1}},
  {"UGS::OM::OptIntValue", "UGS::OM::Meta", 1, 331, 0, "UGS::OM::OptAttValue",
   {0x756A9E68, 0xD802AE01}},
  {"UGS::CM_STUB_PARMS", "UGS::CM_STUB", 2, 200, 0, "UGS::FEATURE_PARMS", {0x1B77DC1E, 0x8285CE89}},
  {"UGS::Modl::NXParasolidVersioningService", kOwnModule, 3, 100, 0,
   "UGS::System::NativeVersioningService", {0x8B0E239A, 0xE666A02F}},
  kTaggedObject, kStorableObject, kMethodicObject, kVersionedObject, kSubObject,
  {"UGS::RM_entity", "UGS::RM", 44, 200, 0, "UGS::OM::VersionedObject", {0xAFE48828, 0x7FA4E228}},
  {"UGS::OM::OptAttValue", "UGS::OM::Meta", 1, 289, 0, "UGS::OM::SubObject",
   {0xB94529A1, 0x57F41AFE}},
  {"UGS::FEATURE_PARMS", "UGS::CM_FEATURES", 45, 200, 0, "UGS::OM::SubObject",
   {0xB5E3593C, 0x5D3C8256}},
  {"UGS::System::NativeVersioningService", kOwnModule, 2, 100, 0, "UGS::OM::SubObject",
   {0x15B66716, 0xE1426ECD}},
};
constexpr uint32_t kCmTags[] = {1, 3, 4};

constexpr SeedClass kEss[] = {
  kRootObject,
  {"UGS::ESS_part", "UGS::ESS", 34, 200, 1, "UGS::OM::VersionedObject", {0xA68AAE9B, 0xD5F34E66}},
  kSaveAuditTrail, kSaveAuditTrailEntry,
  {"UGS::OM::OldHashSet", "UGS::OM::Meta", 1, 170, 1, "UGS::OM::Set", {0xEB0C3129, 0x8E21FCD3}},
  {"UGS::OM::HashSet", "UGS::OM::Basic", 10, 400, 1, "UGS::OM::Set", {0x82D6CA0D, 0xB0D8B6A9}},
  {"UGS::ExpKf::ExpGroupManager", "UGS::ExpKf::ExpGroups", 3, 100, 1, "UGS::OM::VersionedObject",
   {0x68DDA613, 0x954F4C7A}},
  {"UGS::ExpKf::ExpGroup", "UGS::ExpKf::ExpGroups", 3, 200, 1, "UGS::OM::VersionedObject",
   {0x928CCB3C, 0x8E968005}},
  kTaggedObject, kStorableObject, kMethodicObject, kVersionedObject, kSubObject,
  {"UGS::OM::Set", "UGS::OM::Meta", 1, 160, 0, "UGS::OM::TaggedObject", {0x702B746F, 0xD802AE01}},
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
  {"UGS::OCC_part", "UGS::OCC", 109, 200, 1, "UGS::OM::VersionedObject", {0xFD930528, 0x49F1756A}},
  kSaveAuditTrail, kSaveAuditTrailEntry, kTaggedObject, kStorableObject, kMethodicObject,
  kVersionedObject, kSubObject,
};
constexpr uint32_t kOccTags[] = {1, 3};

constexpr SeedClass kFacet[] = {
  kRootObject,
  {"UGS::FACET_float_model_data", "UGS::FACET", 40, 2050, 1, "UGS::FACET_model_data", kUnknownIds},
  kSaveAuditTrail, kSaveAuditTrailEntry,
  {"UGS::FACET_int_topology_data", "UGS::FACET", 40, 2150, 1, "UGS::FACET_topology_data",
   kUnknownIds},
  kTaggedObject, kStorableObject, kMethodicObject,
  {"UGS::FACET_model_data", "UGS::FACET", 40, 2000, 0, "UGS::OM::VersionedObject", kUnknownIds},
  kVersionedObject, kSubObject,
  {"UGS::FACET_topology_data", "UGS::FACET", 40, 2100, 0, "UGS::OM::VersionedObject", kUnknownIds},
};
constexpr uint32_t kFacetTags[] = {1, 3, 4};
// clang-format on

static_assert(std::size(kMain) == 126 && CountSeedObjects(kMain) == std::size(kMainTags));
static_assert(std::size(kCm) == 17 && CountSeedObjects(kCm) == std::size(kCmTags));
static_assert(std::size(kEss) == 14 && CountSeedObjects(kEss) == std::size(kEssTags));
static_assert(std::size(kOcc) == 9 && CountSeedObjects(kOcc) == std::size(kOccTags));
static_assert(std::size(kFacet) == 12 && CountSeedObjects(kFacet) == std::size(kFacetTags));

}  // namespace

constinit const GenerationDictionaries kNx12Dictionaries = {
    .main = {kMain, kMainTags},
    .cm = {kCm, kCmTags},
    .ess = {kEss, kEssTags},
    .occ = {kOcc, kOccTags},
    .facet = {kFacet, kFacetTags},
};

}  // namespace Tessra
