// The class dictionaries of NX 1980.
// Columns: class, module, module version, class number, seed objects, parent, class ids.

#include "om/dictionaries/core_classes.h"

namespace Tessra {
namespace {

// clang-format off
constexpr SeedClass kMain[] = {
  kRootObject,
  {"UGS::RM_part", "UGS::RM", 47, 100, 1, "UGS::OM::VersionedObject", {0xE4F7C08F, 0xC8705A25}},
  kSaveAuditTrail, kSaveAuditTrailEntry,
  {"UGS::Sketch::Colors", kOwnModule, 4, 1000, 1, "UGS::OM::TaggedObject",
   {0x7C060A9C, 0x1C87C753}},
  {"UGS::RM_creation_display_data", "UGS::RM", 47, 2300, 0, "UGS::OM::SubObject",
   {0x9A942E08, 0xABD548A4}},
  {"UGS::POINT", kOwnModule, 63, 900, 16, "UGS::SO", {0x9162573B, 0xB5D4B94A}},
  {"UGS::ES_part_attribute", "UGS::ES_base", 17, 701, 1, "UGS::RM_displayable_entity",
   {0x5A5FE6B9, 0x18EFCED8}},
  {"UGS::LAYER_category", "UGS::LAYER", 2, 1000, 1, "UGS::RM_entity", {0xB404ABE7, 0x02CC5D05}},
  {"UGS::UGFONT_table", "UGS::UGFONT", 3, 1000, 1, "UGS::RM_entity", {0x1D4FD345, 0xC4DBF145}},
  {"UGS::COLOR_table", "UGS::COLOR", 1, 1000, 1, "UGS::RM_entity", {0xF3537968, 0x02CC5D05}},
  {"UGS::CSYSTEM", kOwnModule, 10, 100, 1, "UGS::SO", {0x5914D18B, 0x36C8AF7C}},
  {"UGS::Cam::CutterDisplay", kOwnModule, 1, 1000, 1, "UGS::RM_displayable_entity",
   {0x02116B2B, 0x02CC5D05}},
  {"UGS::SKELETON_grid_modeling", "UGS::SKELETON", 24, 2100, 1, "UGS::SKELETON_grid",
   {0x640FDDAD, 0x02CC5D05}},
  {"UGS::ACOM_parameter", "UGS::ACOM", 4, 1000, 1, "UGS::ES_base_parameter",
   {0xFD6E486F, 0x7726B88A}},
  {"UGS::MATRIX", kOwnModule, 6, 101, 8, "UGS::RM_entity", {0xDB5E56A2, 0x4C96DC56}},
  {"UGS::Display::Camera", kOwnModule, 5, 1000, 8, "UGS::RM_entity", {0xC2EC9F54, 0xF12133BD}},
  {"UGS::VIEW_base", "UGS::VIEW", 101, 1000, 8, "UGS::RM_displayable_entity",
   {0x0DFC6D99, 0xC5D572BF}},
  {"UGS::LAYOUT_canned", "UGS::LAYOUT", 6, 5000, 5, "UGS::LAYOUT_base", {0xC67E5AC9, 0x02CC5D05}},
  {"UGS::Assy::ReferenceSet", kOwnModule, 4, 1000, 1, "UGS::ES_base_reference_set",
   {0xF02FC74F, 0xE129FAFE}},
  {"UGS::LIGHT_source", "UGS::LIGHT", 1, 1000, 14, "UGS::RM_entity", {0x823D37C3, 0x02CC5D05}},
  {"UGS::DISPLAY_root", "UGS::DISPLAY", 63, 1000, 1, "UGS::BaseTypes::ExtendedObject",
   {0x9B565BEC, 0xBB7DBA57}},
  {"UGS::Part::Unit::Root", kOwnModule, 4, 500, 1, "UGS::BaseTypes::ExtendedObject",
   {0xAE34868B, 0xC03685E3}},
  {"UGS::Attr::DAttributeDescriptionDepository", kOwnModule, 4, 10000, 1,
   "UGS::BaseTypes::ExtendedObject", {0x8C093443, 0x4D6CE9EB}},
  {"UGS::LAYER_parameter", "UGS::LAYER", 2, 2000, 1, "UGS::ES_base_parameter",
   {0x7596FB24, 0x32374818}},
  {"UGS::TOLCOM_parameter", "UGS::TOLCOM", 2, 1000, 1, "UGS::ES_base_parameter",
   {0xBF2DDF87, 0x8927C62F}},
  {"UGS::Solid::Parameter", "UGS::Solid::Topol", 23, 100, 1, "UGS::ES_base_parameter",
   {0xE3327527, 0xD8D003EB}},
  {"UGS::Annot::Root", kOwnModule, 4, 3000, 1, "UGS::BaseTypes::ExtendedObject",
   {0x40F583D9, 0x6B2507F2}},
  {"UGS::TABNOT_root", "UGS::TABNOT", 24, 9000, 1, "UGS::BaseTypes::ExtendedObject",
   {0xD58A4742, 0xC4341C8A}},
  {"UGS::UGFONT_table_parameter", "UGS::UGFONT", 3, 3000, 1, "UGS::ES_base_parameter",
   {0xB2649A46, 0xE3CD2383}},
  {"UGS::Annot::DimensionParameter", "UGS::Annot::Dimension", 43, 6000, 1, "UGS::ES_base_parameter",
   {0xB4B011F1, 0xE58D67E3}},
  {"UGS::PMI::Root", kOwnModule, 7, 1000, 1, "UGS::BaseTypes::ExtendedObject",
   {0x401E255C, 0xD2D65A08}},
  {"UGS::DRAWINGS_root", "UGS::DRAWINGS", 66, 1000, 1, "UGS::BaseTypes::ExtendedObject",
   {0x29038043, 0x58141050}},
  {"UGS::Drawing::SheetNumberManager", kOwnModule, 2, 1000, 1, "UGS::OM::TaggedObject",
   {0x06CFE1A7, 0xAD33DFAF}},
  {"UGS::Drawing::SingleLineRepresentation", kOwnModule, 1, 100, 0, "UGS::OM::SubObject",
   {0x3351A9B8, 0x138CA37D}},
  {"UGS::OM::SafeStringObjectMap", kOwnModule, 1, 1000, 1, "UGS::OM_string_object_map",
   {0xFF4E0B6B, 0xF2E8E915}},
  {"UGS::PMI::FilterCollection", kOwnModule, 1, 1000, 1, "UGS::OM::TagSet",
   {0x002455A3, 0x02CC5D05}},
  {"UGS::PMI::RenderPreferences", kOwnModule, 1, 1000, 0, "UGS::OM::SubObject",
   {0x08E3433B, 0x1A5195B1}},
  {"UGS::PMI::AnnotationPlaneData", kOwnModule, 1, 1000, 1, "UGS::OM::TaggedObject",
   {0x3CFCF95E, 0x327F5D8D}},
  {"UGS::PMI::ProductGridPreferences", kOwnModule, 1, 1000, 0, "UGS::OM::SubObject",
   {0x1D285E33, 0x411E76BC}},
  {"UGS::Annot::BreakSetting", kOwnModule, 1, 12000, 0, "UGS::OM::SubObject",
   {0x8D353653, 0x82E8BA6B}},
  {"UGS::Annot::ForeshorteningSymbolSetting", kOwnModule, 1, 12000, 0, "UGS::OM::SubObject",
   {0x05166C18, 0x65217566}},
  {"UGS::Annot::DimensionPreferences", kOwnModule, 5, 1000, 1, "UGS::OM::TaggedObject",
   {0x96DDDB46, 0xACDAA21D}},
  {"UGS::Annot::BalloonPrefs", kOwnModule, 1, 1000, 0, "UGS::OM::SubObject",
   {0xCF8CA1CA, 0xA7BFD783}},
  {"UGS::Annot::JogPreferences", kOwnModule, 1, 1000, 2, "UGS::OM::TaggedObject",
   {0x4E77DFDB, 0x80BAE75F}},
  {"UGS::Part::Unit::MeasuresTable", kOwnModule, 1, 1000, 1, "UGS::OM::TaggedObject",
   {0x772507E2, 0xF2E8E915}},
  {"UGS::DISPLAY_face_analysis", "UGS::DISPLAY", 63, 4000, 0, "UGS::OM::SubObject",
   {0x1A836A21, 0x3D2484F7}},
  {"UGS::DISPLAY_view_expstat", "UGS::DISPLAY", 63, 13000, 0, "UGS::OM::SubObject",
   {0xC1FAD0ED, 0x8843D650}},
  {"UGS::DISPLAY_background", "UGS::DISPLAY", 63, 14000, 0, "UGS::OM::SubObject",
   {0x69215B42, 0xD8C77561}},
  {"UGS::DISPLAY_random_color", "UGS::DISPLAY", 63, 15000, 0, "UGS::OM::SubObject",
   {0xDD29A1DC, 0x7B33238B}},
  {"UGS::Display::LWRTShadows", kOwnModule, 1, 1000, 0, "UGS::OM::SubObject",
   {0x21FADA2C, 0x2B697561}},
  {"UGS::Display::PartEmphasis", kOwnModule, 2, 1000, 0, "UGS::OM::SubObject",
   {0xA591F5DF, 0x1BF448BD}},
  {"UGS::Display::DisplayBodyContainer", kOwnModule, 2, 1000, 0, "UGS::OM::SubObject",
   {0x03DA6F04, 0x18658503}},
  {"UGS::Display::FacetingOptionsShadedViews", "UGS::Display::FacetingOptions", 3, 2000, 0,
   "UGS::Display::FacetingOptions", {0xCACF01AE, 0x02CC5D05}},
  {"UGS::DISPLAY_IrayPlusRayTracedStudioRenderSetting", "UGS::DISPLAY", 63, 17000, 0,
   "UGS::OM::SubObject", {0x13456183, 0xB0D7F70C}},
  {"UGS::DISPLAY_IrayPlusAnimationSetting", "UGS::DISPLAY", 63, 19000, 0, "UGS::OM::SubObject",
   {0xDDF3EB59, 0x60ED70A1}},
  {"UGS::OM::OptPointerValue", "UGS::OM::Meta", 1, 338, 0, "UGS::OM::OptAttValue",
   {0x7BD9A02B, 0x18658503}},
  {"UGS::Display::FacetingOptionsAdvVisViews", "UGS::Display::FacetingOptions", 3, 3000, 0,
   "UGS::Display::FacetingOptions", {0x7F17716F, 0x02CC5D05}},
  {"UGS::OM::OptBoolValue", "UGS::OM::Meta", 1, 329, 0, "UGS::OM::OptAttValue",
   {0x601E6209, 0x8843D650}},
  {"UGS::Display::FacetingTolerancesAdvVisViews", "UGS::Display::FacetingTolerances", 3, 3000, 0,
   "UGS::Display::FacetingTolerances", {0x5E0BA635, 0x02CC5D05}},
  {"UGS::Display::DisplayBodySet", "UGS::Display::DisplayBodyContainer", 2, 200, 1,
   "UGS::OM::HashSet", {0x69808C86, 0x02CC5D05}},
  {"UGS::Display::SoftShadows", "UGS::Display::LWRTShadows", 1, 2000, 0, "UGS::OM::SubObject",
   {0xB7477535, 0x323AF379}},
  {"UGS::Display::AmbientShadows", "UGS::Display::LWRTShadows", 1, 3000, 0, "UGS::OM::SubObject",
   {0xF87089A4, 0x6A384B37}},
  {"UGS::RM_one_complex_record_area", "UGS::RM", 47, 1500, 0, "UGS::RM_record_area",
   {0xE843398E, 0x470557A5}},
  {"UGS::LIGHT", "UGS::RM_complex", 9, 771, 0, "UGS::RM_complex_record", {0x43BBDC0C, 0x02A0C461}},
  {"UGS::NAMREC", "UGS::RM_complex", 9, 11, 0, "UGS::RM_complex_record", {0x1011AF5D, 0xBF44B560}},
  {"UGS::RM_double_record_area", "UGS::RM", 47, 1000, 0, "UGS::RM_record_area",
   {0x3F1719F6, 0xBAA21564}},
  {"UGS::RM_one_link_record_area", "UGS::RM", 47, 1100, 0, "UGS::RM_record_area",
   {0xD6D04075, 0x18658503}},
  {"UGS::VIEW_canned", "UGS::VIEW", 101, 26000, 0, "UGS::VIEW_modeling", {0xBF0DC672, 0x02CC5D05}},
  {"UGS::VIEW_parametric", "UGS::VIEW", 101, 7000, 0, "UGS::OM::SubObject",
   {0x53BD9C09, 0x258AE35F}},
  {"UGS::OM::OptDoubleValues", "UGS::OM::Meta", 1, 348, 0, "UGS::OM::OptAttValue",
   {0xA6FB63D8, 0xBAA21564}},
  {"UGS::VIEW_perspective_relative", "UGS::VIEW", 101, 58000, 0, "UGS::VIEW_perspective",
   {0xB3A18EAB, 0xEF9862E5}},
  {"UGS::LAYOUT_layout_cache", "UGS::LAYOUT", 6, 3000, 1, "UGS::OM::StorableObject",
   {0x5D5CBE97, 0xD25FE743}},
  {"UGS::OM::OldHashSet", "UGS::OM::Meta", 1, 170, 1, "UGS::OM::Set", {0xEB0C3129, 0x8E21FCD3}},
  {"UGS::LAYOUT_view_cache", "UGS::LAYOUT", 6, 4000, 1, "UGS::OM::StorableObject",
   {0xCE06AACE, 0x1E24472D}},
  {"UGS::LAYOUT_member_view", "UGS::LAYOUT", 6, 2000, 0, "UGS::OM::SubObject",
   {0x5AC08F59, 0x15BC3884}},
  {"UGS::LAYOUT_base", "UGS::LAYOUT", 6, 1000, 2, "UGS::RM_entity", {0xBA7A216B, 0xD4A1EC31}},
  {"UGS::DWG_member_view_parameter", "UGS::DWG", 10, 2000, 1, "UGS::ES_base_parameter",
   {0x185FBCC6, 0x02CC5D05}},
  {"UGS::RM_link_record_area", "UGS::RM", 47, 1200, 0, "UGS::RM_record_area",
   {0xACF4BEA3, 0xF2E8E915}},
  {"UGS::RM_int_record_area", "UGS::RM", 47, 900, 0, "UGS::RM_record_area",
   {0x9083864A, 0x9F9CE3C2}},
  {"UGS::ANNOT_retain_parameter", "UGS::ANNOT", 95, 19000, 1, "UGS::ES_base_parameter",
   {0x7FFDC39A, 0x02CC5D05}},
  {"UGS::RM_one_int_record_area", "UGS::RM", 47, 800, 0, "UGS::RM_record_area",
   {0x6B55B8D4, 0xD802AE01}},
  {"UGS::MDL_BND_parameter", "UGS::MDL_BND", 1, 1000, 1, "UGS::ES_base_parameter",
   {0x4F276EA5, 0x02CC5D05}},
  {"UGS::ProdInt::InterfaceSet", "UGS::ProdInt::ProdInt", 10, 2000, 1, "UGS::GLOBALSET_object_set",
   {0xC04E02FA, 0x7B33238B}},
  {"UGS::DWG_control_parameter", "UGS::DWG", 10, 4000, 1, "UGS::ES_base_parameter",
   {0x8B4A6E9A, 0x02CC5D05}},
  {"UGS::MODELING", kOwnModule, 18, 100, 1, "UGS::ES_base_parameter", {0x4C764F36, 0x2CA8DFC4}},
  {"UGS::Drafting::PartRoot", kOwnModule, 1, 1000, 1, "UGS::ES_base_parameter",
   {0x8926FD88, 0x02CC5D05}},
  {"UGS::SKELETON_grid_drawing", "UGS::SKELETON", 24, 2200, 1, "UGS::SKELETON_grid",
   {0x5D8C42B2, 0x02CC5D05}},
  {"UGS::SKELETON_grid_sketcher", "UGS::SKELETON", 24, 2300, 1, "UGS::SKELETON_grid",
   {0xE5E24645, 0x02CC5D05}},
  {"UGS::SKELETON_grid_shed", "UGS::SKELETON", 24, 2400, 1, "UGS::SKELETON_grid",
   {0x536BB5F9, 0x02CC5D05}},
  {"UGS::SKELETON_window_borders", "UGS::SKELETON", 24, 4000, 1, "UGS::SKELETON_base",
   {0xDAF04913, 0x02CC5D05}},
  {"UGS::SKELETON_wcs", "UGS::SKELETON", 24, 3000, 1, "UGS::SKELETON_base",
   {0xBD5CA887, 0x02CC5D05}},
  {"UGS::SKELETON_grid_drawing_sheetzones", "UGS::SKELETON", 24, 2500, 1, "UGS::SKELETON_grid",
   {0x4C0B6704, 0x02CC5D05}},
  {"UGS::RM_complex_record_area", "UGS::RM", 47, 1600, 0, "UGS::RM_record_area",
   {0xA8C89768, 0xC4DBF145}},
  {"UGS::CLRDEF", "UGS::RM_complex", 9, 86, 0, "UGS::RM_complex_record", {0x668210CB, 0xE947C963}},
  {"UGS::UGFONT_entry", "UGS::UGFONT", 3, 2000, 0, "UGS::OM::SubObject", {0x7B345FD1, 0xFAEEE89D}},
  {"UGS::Attr::LWStringCAttribute", kOwnModule, 1, 10000, 0, "UGS::Attr::LWStringTAttribute",
   {0x03EBCD36, 0xEFA4CAC9}},
  kTaggedObject, kStorableObject, kMethodicObject, kVersionedObject, kSubObject,
  {"UGS::SO", kOwnModule, 18, 200, 0, "UGS::RM_displayable_entity", {0x9E9B51FC, 0x8CE6E2CB}},
  {"UGS::RM_displayable_entity", "UGS::RM", 47, 300, 0, "UGS::RM_entity", {0xCB1052CC, 0xA6D8325F}},
  {"UGS::RM_entity", "UGS::RM", 47, 200, 0, "UGS::OM::VersionedObject", {0x89735F30, 0x82A69B03}},
  {"UGS::SKELETON_grid", "UGS::SKELETON", 24, 2000, 0, "UGS::SKELETON_base",
   {0xB7095F8B, 0x1E39E26D}},
  {"UGS::SKELETON_base", "UGS::SKELETON", 24, 1000, 0, "UGS::RM_displayable_entity",
   {0xF35284E2, 0x02CC5D05}},
  {"UGS::ES_base_parameter", "UGS::ES_base", 17, 501, 0, "UGS::RM_entity",
   {0x457ED6B5, 0x02CC5D05}},
  {"UGS::ES_base_reference_set", "UGS::REFSET", 3, 201, 0, "UGS::SO", {0x619A9C66, 0xDCEF1A10}},
  {"UGS::BaseTypes::ExtendedObject", kOwnModule, 1, 100, 0, "UGS::RM_entity",
   {0x3CB1AE07, 0x02CC5D05}},
  {"UGS::OM_string_object_map", "UGS::OM_maps", 22, 1300, 0, "UGS::OM_index_for_string_map",
   {0xC4A69931, 0xF2E8E915}},
  {"UGS::OM_index_for_string_map", "UGS::OM_maps", 22, 1800, 0, "UGS::OM_index_for_map",
   {0x2ED8EFAF, 0x0EEF8ACA}},
  {"UGS::OM_index_for_map", "UGS::OM_maps", 22, 100, 0, "UGS::OM::TaggedObject",
   {0x8F5A8563, 0x7B33238B}},
  {"UGS::OM::TagSet", "UGS::OM::Basic", 10, 300, 0, "UGS::OM::Set", {0xEE333719, 0xCB8F274E}},
  {"UGS::OM::Set", "UGS::OM::Meta", 1, 160, 0, "UGS::OM::TaggedObject", {0x702B746F, 0xD802AE01}},
  {"UGS::Display::FacetingOptions", kOwnModule, 3, 1000, 0, "UGS::OM::SubObject",
   {0x4E3B5705, 0xB32D6614}},
  {"UGS::OM::OptAttValue", "UGS::OM::Meta", 1, 289, 0, "UGS::OM::SubObject",
   {0xB94529A1, 0x57F41AFE}},
  {"UGS::Display::FacetingTolerances", kOwnModule, 3, 1000, 0, "UGS::OM::SubObject",
   {0xAA822E5E, 0xCDA593F7}},
  {"UGS::OM::HashSet", "UGS::OM::Basic", 10, 400, 0, "UGS::OM::Set", {0x82D6CA0D, 0xB0D8B6A9}},
  {"UGS::RM_record_area", "UGS::RM", 47, 400, 0, "UGS::OM::SubObject", {0x1670DD08, 0x96592D29}},
  {"UGS::RM_complex_record", "UGS::RM", 47, 1400, 0, "UGS::OM::SubObject",
   {0x3D14CE58, 0x02CC5D05}},
  {"UGS::VIEW_modeling", "UGS::VIEW", 101, 8000, 0, "UGS::VIEW_parametric_base",
   {0x39657378, 0x2D309FB9}},
  {"UGS::VIEW_parametric_base", "UGS::VIEW", 101, 28000, 0, "UGS::VIEW_reference_class",
   {0x45FA7623, 0x470557A5}},
  {"UGS::VIEW_reference_class", "UGS::VIEW", 101, 29000, 0, "UGS::OM::SubObject",
   {0x58B5FD4C, 0x02CC5D05}},
  {"UGS::VIEW_perspective", "UGS::VIEW", 101, 57000, 0, "UGS::OM::SubObject",
   {0x90A57BF4, 0x82E8BA6B}},
  {"UGS::GLOBALSET_object_set", "UGS::GLOBALSET", 2, 1000, 0, "UGS::ES_base_parameter",
   {0x30537215, 0x18071BE7}},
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
  26, 61, 62, 31, 32, 36, 37, 41, 42, 46, 47, 51, 52, 56, 57, 27,  // POINT
  5,                                        // ES_part_attribute
  73,                                       // LAYER_category
  12,                                       // UGFONT_table
  71,                                       // COLOR_table
  63,                                       // CSYSTEM
  81,                                       // Cam::CutterDisplay
  74,                                       // SKELETON_grid_modeling
  6,                                        // ACOM_parameter
  24, 59, 39, 44, 49, 54, 29, 34,           // MATRIX
  25, 60, 30, 35, 40, 45, 50, 55,           // Display::Camera
  23, 58, 28, 33, 38, 43, 48, 53,           // VIEW_base
  64, 65, 66, 67, 68,                       // LAYOUT_canned
  82,                                       // Assy::ReferenceSet
  88, 89, 90, 91, 92, 93, 94, 95, 96, 97, 98, 99, 100, 101,  // LIGHT_source
  7,                                        // DISPLAY_root
  109,                                      // Part::Unit::Root
  83,                                       // Attr::DAttributeDescriptionDepository
  14,                                       // LAYER_parameter
  72,                                       // TOLCOM_parameter
  16,                                       // Solid::Parameter
  18,                                       // Annot::Root
  205,                                      // TABNOT_root
  15,                                       // UGFONT_table_parameter
  70,                                       // Annot::DimensionParameter
  107,                                      // PMI::Root
  9,                                        // DRAWINGS_root
  11,                                       // Drawing::SheetNumberManager
  222,                                      // OM::SafeStringObjectMap
  218,                                      // PMI::FilterCollection
  221,                                      // PMI::AnnotationPlaneData
  19,                                       // Annot::DimensionPreferences
  20, 21,                                   // Annot::JogPreferences
  110,                                      // Part::Unit::MeasuresTable
  223,                                      // Display::DisplayBodySet
  0,                                        // LAYOUT_layout_cache
  69,                                       // OM::OldHashSet
  0,                                        // LAYOUT_view_cache
  86, 87,                                   // LAYOUT_base
  8,                                        // DWG_member_view_parameter
  17,                                       // ANNOT_retain_parameter
  22,                                       // MDL_BND_parameter
  84,                                       // ProdInt::InterfaceSet
  85,                                       // DWG_control_parameter
  106,                                      // MODELING
  219,                                      // Drafting::PartRoot
  75,                                       // SKELETON_grid_drawing
  76,                                       // SKELETON_grid_sketcher
  77,                                       // SKELETON_grid_shed
  79,                                       // SKELETON_window_borders
  80,                                       // SKELETON_wcs
  78,                                       // SKELETON_grid_drawing_sheetzones
};

constexpr SeedClass kCm[] = {
  kRootObject,
  {"UGS::CM_part", "UGS::CM", 28, 200, 1, "UGS::OM::VersionedObject", {0x553D1E90, 0x02CB45A4}},
  kSaveAuditTrail, kSaveAuditTrailEntry,
  {"UGS::FEATURE_RECORD", "UGS::CM_FEATURES", 47, 4600, 1, "UGS::RM_entity",
   {0xAC580C6C, 0xF7CCC2DB}},
  {"UGS::CM_STUB_PARMS", "UGS::CM_STUB", 3, 200, 0, "UGS::FEATURE_PARMS", {0x0E7EE49A, 0x08EF035F}},
  {"UGS::Modl::NXParasolidVersioningService", kOwnModule, 3, 100, 0,
   "UGS::System::NativeVersioningService", {0xCE1B7D71, 0xE666A02F}},
  kTaggedObject, kStorableObject, kMethodicObject, kVersionedObject, kSubObject,
  {"UGS::RM_entity", "UGS::RM", 47, 200, 0, "UGS::OM::VersionedObject", {0x89735F30, 0x82A69B03}},
  {"UGS::FEATURE_PARMS", kOwnModule, 1, 200, 0, "UGS::OM::SubObject", {0xDC2A6902, 0x5D3C8256}},
  {"UGS::System::NativeVersioningService", kOwnModule, 3, 100, 0, "UGS::OM::SubObject",
   {0x1075350B, 0x8497C885}},
};
constexpr uint32_t kCmTags[] = {1, 3, 4};

constexpr SeedClass kEss[] = {
  kRootObject,
  {"UGS::ESS_part", "UGS::ESS", 40, 200, 1, "UGS::OM::VersionedObject", {0x53A51E6B, 0xCC03E436}},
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
  {"UGS::OCC_part", "UGS::OCC", 113, 200, 1, "UGS::OM::VersionedObject", {0x99189968, 0x49F1756A}},
  kSaveAuditTrail, kSaveAuditTrailEntry, kTaggedObject, kStorableObject, kMethodicObject,
  kVersionedObject, kSubObject,
};
constexpr uint32_t kOccTags[] = {1, 3};

constexpr SeedClass kFacet[] = {
  kRootObject,
  {"UGS::FACET_float_model_data", "UGS::FACET", 40, 2050, 1, "UGS::FACET_model_data",
   {0x15E1D0C1, 0x70A013E6}},
  kSaveAuditTrail, kSaveAuditTrailEntry,
  {"UGS::FACET_int_topology_data", "UGS::FACET", 40, 2150, 1, "UGS::FACET_topology_data",
   {0x9129D0AE, 0xA4C20CF0}},
  kTaggedObject, kStorableObject, kMethodicObject,
  {"UGS::FACET_model_data", "UGS::FACET", 40, 2000, 0, "UGS::OM::VersionedObject",
   {0x615D9E43, 0xF3A7A764}},
  kVersionedObject, kSubObject,
  {"UGS::FACET_topology_data", "UGS::FACET", 40, 2100, 0, "UGS::OM::VersionedObject",
   {0x73035499, 0x8FF26FF0}},
};
constexpr uint32_t kFacetTags[] = {1, 3, 4};
// clang-format on

static_assert(std::size(kMain) == 130 && CountSeedObjects(kMain) == std::size(kMainTags));
static_assert(std::size(kCm) == 15 && CountSeedObjects(kCm) == std::size(kCmTags));
static_assert(std::size(kEss) == 14 && CountSeedObjects(kEss) == std::size(kEssTags));
static_assert(std::size(kOcc) == 9 && CountSeedObjects(kOcc) == std::size(kOccTags));
static_assert(std::size(kFacet) == 12 && CountSeedObjects(kFacet) == std::size(kFacetTags));

}  // namespace

constinit const GenerationDictionaries kNx1980Dictionaries = {
    .main = {kMain, kMainTags},
    .cm = {kCm, kCmTags},
    .ess = {kEss, kEssTags},
    .occ = {kOcc, kOccTags},
    .facet = {kFacet, kFacetTags},
};

}  // namespace Tessra
