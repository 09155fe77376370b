// The class dictionaries of NX 2412.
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
  {"UGS::POINT", kOwnModule, 64, 900, 16, "UGS::SO", {0x179C7E0E, 0xB5D4B94A}},
  {"UGS::ES_part_attribute", "UGS::ES_base", 17, 701, 1, "UGS::RM_displayable_entity",
   {0x5A5FE6B9, 0x18EFCED8}},
  {"UGS::LAYER_category", "UGS::LAYER", 2, 1000, 1, "UGS::RM_entity", {0xB404ABE7, 0x02CC5D05}},
  {"UGS::UGFONT_table", "UGS::UGFONT", 3, 1000, 1, "UGS::RM_entity", {0x1D4FD345, 0xC4DBF145}},
  {"UGS::COLOR_table", "UGS::COLOR", 1, 1000, 1, "UGS::RM_entity", {0xF3537968, 0x02CC5D05}},
  {"UGS::CSYSTEM", kOwnModule, 11, 100, 1, "UGS::SO", {0xB9E2E786, 0xC8B1C8D6}},
  {"UGS::Cam::CutterDisplay", kOwnModule, 1, 1000, 1, "UGS::RM_displayable_entity",
   {0x02116B2B, 0x02CC5D05}},
  {"UGS::SKELETON_grid_modeling", "UGS::SKELETON", 26, 2100, 1, "UGS::SKELETON_grid",
   {0x50A4506D, 0x02CC5D05}},
  {"UGS::DWG_member_view_parameter", "UGS::DWG", 10, 2000, 1, "UGS::ES_base_parameter",
   {0x185FBCC6, 0x02CC5D05}},
  {"UGS::MATRIX", kOwnModule, 6, 101, 8, "UGS::RM_entity", {0xDB5E56A2, 0x4C96DC56}},
  {"UGS::Display::Camera", kOwnModule, 5, 1000, 8, "UGS::RM_entity", {0xC2EC9F54, 0xF12133BD}},
  {"UGS::VIEW_base", "UGS::VIEW", 105, 1000, 8, "UGS::RM_displayable_entity",
   {0x6C942F20, 0xC5D572BF}},
  {"UGS::LAYOUT_canned", "UGS::LAYOUT", 7, 5000, 5, "UGS::LAYOUT_base", {0x24EF8C5F, 0x02CC5D05}},
  {"UGS::Assy::ReferenceSet", kOwnModule, 5, 1000, 1, "UGS::ES_base_reference_set",
   {0xFDECE613, 0x3A1FD4CD}},
  {"UGS::LIGHT_source", "UGS::LIGHT", 1, 1000, 17, "UGS::RM_entity", {0x823D37C3, 0x02CC5D05}},
  {"UGS::DISPLAY_root", "UGS::DISPLAY", 69, 1000, 1, "UGS::BaseTypes::ExtendedObject",
   {0xC22E49B9, 0xE970A3CB}},
  {"UGS::Part::Unit::Root", kOwnModule, 5, 500, 1, "UGS::BaseTypes::ExtendedObject",
   {0x59CBC5CB, 0xBB5FCAE3}},
  {"UGS::Attr::DAttributeDescriptionDepository", kOwnModule, 4, 10000, 1,
   "UGS::BaseTypes::ExtendedObject", {0x8C093443, 0x4D6CE9EB}},
  {"UGS::LAYER_parameter", "UGS::LAYER", 2, 2000, 1, "UGS::ES_base_parameter",
   {0x7596FB24, 0x32374818}},
  {"UGS::ACOM_parameter", "UGS::ACOM", 7, 1000, 1, "UGS::ES_base_parameter",
   {0xEBBE38C7, 0xB6A8A66F}},
  {"UGS::TOLCOM_parameter", "UGS::TOLCOM", 2, 1000, 1, "UGS::ES_base_parameter",
   {0xBF2DDF87, 0x8927C62F}},
  {"UGS::Solid::Parameter", "UGS::Solid::Topol", 25, 100, 1, "UGS::ES_base_parameter",
   {0xD1BB15D3, 0xD8D003EB}},
  {"UGS::Annot::Root", kOwnModule, 16, 3000, 1, "UGS::BaseTypes::ExtendedObject",
   {0x29534171, 0x1DE68B2A}},
  {"UGS::TABNOT_root", "UGS::TABNOT_ROOT", 1, 9000, 1, "UGS::BaseTypes::ExtendedObject",
   {0xC196082F, 0xC4341C8A}},
  {"UGS::UGFONT_table_parameter", "UGS::UGFONT", 3, 3000, 1, "UGS::ES_base_parameter",
   {0xB2649A46, 0xE3CD2383}},
  {"UGS::Annot::DimensionParameter", "UGS::Annot::Dimension", 43, 6000, 1, "UGS::ES_base_parameter",
   {0xB4B011F1, 0xE58D67E3}},
  {"UGS::PMI::Root", kOwnModule, 11, 1000, 1, "UGS::BaseTypes::ExtendedObject",
   {0xB0C87548, 0x74F51C5B}},
  {"UGS::DRAWINGS_root", "UGS::DRAWINGS", 68, 1000, 1, "UGS::BaseTypes::ExtendedObject",
   {0x296452D6, 0x58141050}},
  {"UGS::ProdInt::RootGroup", kOwnModule, 2, 100, 1, "UGS::Gateway::TaggedObjectRootGroup",
   {0x3D2EC42B, 0x02CC5D05}},
  {"UGS::Drawing::SheetNumberManager", kOwnModule, 2, 1000, 1, "UGS::OM::TaggedObject",
   {0x06CFE1A7, 0xAD33DFAF}},
  {"UGS::Drawing::SingleLineRepresentation", kOwnModule, 1, 100, 0, "UGS::OM::SubObject",
   {0x3351A9B8, 0x138CA37D}},
  {"UGS::Drawing::ShipDrawingObject", kOwnModule, 3, 100, 0, "UGS::OM::SubObject",
   {0x21BD29A7, 0x0865DFEA}},
  {"UGS::Drawing::BorderAndZoneSettings", kOwnModule, 3, 100, 0, "UGS::OM::SubObject",
   {0x66BCA57A, 0xFC9F9392}},
  {"UGS::Drawing::SecondaryComponentsSettings", kOwnModule, 1, 100, 0, "UGS::OM::SubObject",
   {0x4B54E5F1, 0xA961F37C}},
  {"UGS::OM::SafeStringObjectMap", kOwnModule, 1, 1000, 1, "UGS::OM_string_object_map",
   {0x719D5B12, 0xF2E8E915}},
  {"UGS::OM::OptPointerValue", "UGS::OM::Meta", 1, 338, 0, "UGS::OM::OptAttValue",
   {0x7BD9A02B, 0x18658503}},
  {"UGS::PMI::FilterCollection", kOwnModule, 1, 1000, 1, "UGS::OM::TagSet",
   {0x002455A3, 0x02CC5D05}},
  {"UGS::PMI::RenderPreferences", kOwnModule, 1, 1000, 0, "UGS::OM::SubObject",
   {0x08E3433B, 0x1A5195B1}},
  {"UGS::PMI::AnnotationPlaneData", kOwnModule, 1, 1000, 1, "UGS::OM::TaggedObject",
   {0x3CFCF95E, 0x327F5D8D}},
  {"UGS::PMI::ProductGridPreferences", kOwnModule, 1, 1000, 0, "UGS::OM::SubObject",
   {0x1D285E33, 0x411E76BC}},
  {"UGS::PMIAOG_manager", "UGS::PMIAOG", 1, 1000, 1, "UGS::OM::TaggedObject",
   {0xE9391841, 0x132AECF3}},
  {"UGS::Annot::BreakSetting", kOwnModule, 1, 12000, 0, "UGS::OM::SubObject",
   {0x8D353653, 0x82E8BA6B}},
  {"UGS::Annot::ForeshorteningSymbolSetting", kOwnModule, 1, 12000, 0, "UGS::OM::SubObject",
   {0x05166C18, 0x65217566}},
  {"UGS::Annot::DimensionPreferences", kOwnModule, 5, 1000, 1, "UGS::OM::TaggedObject",
   {0x96DDDB46, 0xACDAA21D}},
  {"UGS::Annot::BalloonPrefs", kOwnModule, 2, 1000, 0, "UGS::OM::SubObject",
   {0x8548B3DC, 0x92C52229}},
  {"UGS::Annot::DatumTargetPrefs", kOwnModule, 1, 1000, 0, "UGS::OM::SubObject",
   {0x0A193E9C, 0x755FE274}},
  {"UGS::Annot::JogPreferences", kOwnModule, 1, 1000, 2, "UGS::OM::TaggedObject",
   {0x4E77DFDB, 0x80BAE75F}},
  {"UGS::SKELETON_window_borders", "UGS::SKELETON", 26, 4000, 1, "UGS::SKELETON_base",
   {0x0B904807, 0x02CC5D05}},
  {"UGS::SKELETON_wcs", "UGS::SKELETON", 26, 3000, 1, "UGS::SKELETON_base",
   {0x1294E3C8, 0x02CC5D05}},
  {"UGS::Part::Unit::MeasuresTable", kOwnModule, 1, 1000, 1, "UGS::OM::TaggedObject",
   {0x772507E2, 0xF2E8E915}},
  {"UGS::DISPLAY_face_analysis", "UGS::DISPLAY", 69, 4000, 0, "UGS::OM::SubObject",
   {0x1BEFCAC2, 0xB057EFC7}},
  {"UGS::DISPLAY_view_expstat", "UGS::DISPLAY", 69, 13000, 0, "UGS::OM::SubObject",
   {0x07B2C2AD, 0x8843D650}},
  {"UGS::DISPLAY_background", "UGS::DISPLAY", 69, 14000, 0, "UGS::OM::SubObject",
   {0x681B5875, 0xD8C77561}},
  {"UGS::DISPLAY_random_color", "UGS::DISPLAY", 69, 15000, 0, "UGS::OM::SubObject",
   {0xE0BA9673, 0x7B33238B}},
  {"UGS::Display::LWRTShadows", kOwnModule, 1, 1000, 0, "UGS::OM::SubObject",
   {0x21FADA2C, 0x2B697561}},
  {"UGS::Display::PartEmphasis", kOwnModule, 2, 1000, 0, "UGS::OM::SubObject",
   {0xA591F5DF, 0x1BF448BD}},
  {"UGS::Display::DisplayBodyContainer", kOwnModule, 2, 1000, 0, "UGS::OM::SubObject",
   {0x03DA6F04, 0x18658503}},
  {"UGS::Display::FacetingOptionsShadedViews", "UGS::Display::FacetingOptions", 3, 2000, 0,
   "UGS::Display::FacetingOptions", {0xCACF01AE, 0x02CC5D05}},
  {"UGS::DISPLAY_IrayPlusRayTracedStudioRenderSetting", "UGS::DISPLAY", 69, 17000, 0,
   "UGS::OM::SubObject", {0x40C272A3, 0xB0D7F70C}},
  {"UGS::Display::LightSets", kOwnModule, 1, 2000, 0, "UGS::OM::SubObject",
   {0x1528302F, 0x3220A134}},
  {"UGS::Display::LightSet", "UGS::Display::LightSets", 1, 1000, 0, "UGS::OM::SubObject",
   {0xBB1DCBE9, 0xD1319567}},
  {"UGS::Display::FacetingOptionsAdvVisViews", "UGS::Display::FacetingOptions", 3, 3000, 0,
   "UGS::Display::FacetingOptions", {0x7F17716F, 0x02CC5D05}},
  {"UGS::OM::OptBoolValue", "UGS::OM::Meta", 1, 329, 0, "UGS::OM::OptAttValue",
   {0x601E6209, 0x8843D650}},
  {"UGS::Display::DisplayBodySet", "UGS::Display::DisplayBodyContainer", 2, 200, 1,
   "UGS::OM::HashSet", {0x69808C86, 0x02CC5D05}},
  {"UGS::Display::SoftShadows", "UGS::Display::LWRTShadows", 1, 2000, 0, "UGS::OM::SubObject",
   {0xB7477535, 0x323AF379}},
  {"UGS::Display::AmbientShadows", "UGS::Display::LWRTShadows", 1, 3000, 0, "UGS::OM::SubObject",
   {0xF87089A4, 0x6A384B37}},
  {"UGS::RM_one_complex_record_area", "UGS::RM", 47, 1500, 0, "UGS::RM_record_area",
   {0xE843398E, 0x470557A5}},
  {"UGS::LIGHT", "UGS::RM_complex", 14, 771, 0, "UGS::RM_complex_record", {0x615D5C36, 0x02A0C461}},
  {"UGS::NAMREC", "UGS::RM_complex", 14, 11, 0, "UGS::RM_complex_record", {0x1F668E15, 0xBF44B560}},
  {"UGS::RM_double_record_area", "UGS::RM", 47, 1000, 0, "UGS::RM_record_area",
   {0x3F1719F6, 0xBAA21564}},
  {"UGS::RM_one_link_record_area", "UGS::RM", 47, 1100, 0, "UGS::RM_record_area",
   {0xD6D04075, 0x18658503}},
  {"UGS::VIEW_canned", "UGS::VIEW", 105, 26000, 0, "UGS::VIEW_modeling", {0x2739A78F, 0x02CC5D05}},
  {"UGS::VIEW_parametric", "UGS::VIEW", 105, 7000, 0, "UGS::OM::SubObject",
   {0x2C7C13C9, 0x6818943C}},
  {"UGS::OM::OptDoubleValues", "UGS::OM::Meta", 1, 348, 0, "UGS::OM::OptAttValue",
   {0xA6FB63D8, 0xBAA21564}},
  {"UGS::VIEW_perspective_relative", "UGS::VIEW", 105, 58000, 0, "UGS::VIEW_perspective",
   {0x6B156C06, 0xEF9862E5}},
  {"UGS::OM::OptShortValue", "UGS::OM::Meta", 1, 330, 0, "UGS::OM::OptAttValue",
   {0xAF53BC01, 0xF224B870}},
  {"UGS::LAYOUT_layout_cache", "UGS::LAYOUT", 7, 3000, 1, "UGS::OM::StorableObject",
   {0x0F72E339, 0xD25FE743}},
  {"UGS::OM::OldHashSet", "UGS::OM::Meta", 1, 170, 1, "UGS::OM::Set", {0xEB0C3129, 0x8E21FCD3}},
  {"UGS::LAYOUT_view_cache", "UGS::LAYOUT", 7, 4000, 1, "UGS::OM::StorableObject",
   {0x255A3284, 0x8C4D515A}},
  {"UGS::LAYOUT_member_view", "UGS::LAYOUT", 7, 2000, 0, "UGS::OM::SubObject",
   {0x30DDA679, 0x15BC3884}},
  {"UGS::LAYOUT_base", "UGS::LAYOUT", 7, 1000, 2, "UGS::RM_entity", {0xAF257492, 0xD4A1EC31}},
  {"UGS::Drafting::PartRoot", kOwnModule, 1, 1000, 1, "UGS::ES_base_parameter",
   {0x8926FD88, 0x02CC5D05}},
  {"UGS::RM_one_int_record_area", "UGS::RM", 47, 800, 0, "UGS::RM_record_area",
   {0x6B55B8D4, 0xD802AE01}},
  {"UGS::ANNOT_retain_parameter", "UGS::ANNOT", 95, 19000, 1, "UGS::ES_base_parameter",
   {0x7FFDC39A, 0x02CC5D05}},
  {"UGS::MDL_BND_parameter", "UGS::MDL_BND", 1, 1000, 1, "UGS::ES_base_parameter",
   {0x4F276EA5, 0x02CC5D05}},
  {"UGS::RM_int_record_area", "UGS::RM", 47, 900, 0, "UGS::RM_record_area",
   {0x9083864A, 0x9F9CE3C2}},
  {"UGS::PMI_GLOBALSET", kOwnModule, 2, 1000, 1, "UGS::Annot::BaseGlobalSet",
   {0xB11AF057, 0x02CC5D05}},
  {"UGS::ProdInt::InterfaceSet", "UGS::ProdInt::ProdInt", 13, 2000, 1, "UGS::GLOBALSET_object_set",
   {0x6478F9D6, 0x7B33238B}},
  {"UGS::DWG_control_parameter", "UGS::DWG", 10, 4000, 1, "UGS::ES_base_parameter",
   {0x8B4A6E9A, 0x02CC5D05}},
  {"UGS::MODELING", kOwnModule, 18, 100, 1, "UGS::ES_base_parameter", {0x4C764F36, 0x2CA8DFC4}},
  {"UGS::RM_link_record_area", "UGS::RM", 47, 1200, 0, "UGS::RM_record_area",
   {0xACF4BEA3, 0xF2E8E915}},
  {"UGS::Display::SectionList", kOwnModule, 3, 100, 1, "UGS::ES_base_parameter",
   {0xFBAEA331, 0x9A2567B9}},
  {"UGS::SKELETON_grid_drawing", "UGS::SKELETON", 26, 2200, 1, "UGS::SKELETON_grid",
   {0xEE3CBE35, 0x02CC5D05}},
  {"UGS::SKELETON_grid_sketcher", "UGS::SKELETON", 26, 2300, 1, "UGS::SKELETON_grid",
   {0x1E639254, 0x02CC5D05}},
  {"UGS::SKELETON_grid_shed", "UGS::SKELETON", 26, 2400, 1, "UGS::SKELETON_grid",
   {0x9A4F982C, 0x02CC5D05}},
  {"UGS::SKELETON_grid_drawing_sheetzones", "UGS::SKELETON", 26, 2500, 1, "UGS::SKELETON_grid",
   {0x928A2E34, 0x02CC5D05}},
  {"UGS::SKELETON_DiagrammingGrid", "UGS::SKELETON", 26, 12000, 1, "UGS::SKELETON_grid",
   {0x8E44BEF8, 0x02CC5D05}},
  {"UGS::RM_complex_record_area", "UGS::RM", 47, 1600, 0, "UGS::RM_record_area",
   {0xA8C89768, 0xC4DBF145}},
  {"UGS::CLRDEF", "UGS::RM_complex", 14, 86, 0, "UGS::RM_complex_record", {0xAC9AA8CF, 0xE947C963}},
  {"UGS::UGFONT_entry", "UGS::UGFONT", 3, 2000, 0, "UGS::OM::SubObject", {0x7B345FD1, 0xFAEEE89D}},
  kTaggedObject, kStorableObject, kMethodicObject, kVersionedObject, kSubObject,
  {"UGS::SO", kOwnModule, 18, 200, 0, "UGS::RM_displayable_entity", {0x9E9B51FC, 0x8CE6E2CB}},
  {"UGS::RM_displayable_entity", "UGS::RM", 47, 300, 0, "UGS::RM_entity", {0xCB1052CC, 0xA6D8325F}},
  {"UGS::RM_entity", "UGS::RM", 47, 200, 0, "UGS::OM::VersionedObject", {0x89735F30, 0x82A69B03}},
  {"UGS::SKELETON_grid", "UGS::SKELETON", 26, 2000, 0, "UGS::SKELETON_base",
   {0x1A6F6CAA, 0x1E39E26D}},
  {"UGS::SKELETON_base", "UGS::SKELETON", 26, 1000, 0, "UGS::RM_displayable_entity",
   {0xC06288D5, 0x02CC5D05}},
  {"UGS::ES_base_parameter", "UGS::ES_base", 17, 501, 0, "UGS::RM_entity",
   {0x457ED6B5, 0x02CC5D05}},
  {"UGS::ES_base_reference_set", "UGS::REFSET", 3, 201, 0, "UGS::SO", {0x619A9C66, 0xDCEF1A10}},
  {"UGS::BaseTypes::ExtendedObject", kOwnModule, 1, 100, 0, "UGS::RM_entity",
   {0x3CB1AE07, 0x02CC5D05}},
  {"UGS::Gateway::TaggedObjectRootGroup", kOwnModule, 2, 100, 0, "UGS::Gateway::TaggedObjectGroup",
   {0x9044E69F, 0x02CC5D05}},
  {"UGS::Gateway::TaggedObjectGroup", kOwnModule, 4, 100, 0, "UGS::BaseTypes::ExtendedObject",
   {0x38D238A4, 0x3A4E8CB3}},
  {"UGS::OM_string_object_map", "UGS::OM_maps", 23, 1300, 0, "UGS::OM_index_for_string_map",
   {0x82435C25, 0xF2E8E915}},
  {"UGS::OM_index_for_string_map", "UGS::OM_maps", 23, 1800, 0, "UGS::OM_index_for_map",
   {0xE9D7BF56, 0x0EEF8ACA}},
  {"UGS::OM_index_for_map", "UGS::OM_maps", 23, 100, 0, "UGS::OM::TaggedObject",
   {0x2A71B288, 0x7B33238B}},
  {"UGS::OM::OptAttValue", "UGS::OM::Meta", 1, 289, 0, "UGS::OM::SubObject",
   {0xB94529A1, 0x57F41AFE}},
  {"UGS::OM::TagSet", "UGS::OM::Basic", 10, 300, 0, "UGS::OM::Set", {0xEE333719, 0xCB8F274E}},
  {"UGS::OM::Set", "UGS::OM::Meta", 1, 160, 0, "UGS::OM::TaggedObject", {0x702B746F, 0xD802AE01}},
  {"UGS::Display::FacetingOptions", kOwnModule, 3, 1000, 0, "UGS::OM::SubObject",
   {0x4E3B5705, 0xB32D6614}},
  {"UGS::OM::HashSet", "UGS::OM::Basic", 10, 400, 0, "UGS::OM::Set", {0x82D6CA0D, 0xB0D8B6A9}},
  {"UGS::RM_record_area", "UGS::RM", 47, 400, 0, "UGS::OM::SubObject", {0x1670DD08, 0x96592D29}},
  {"UGS::RM_complex_record", "UGS::RM", 47, 1400, 0, "UGS::OM::SubObject",
   {0x3D14CE58, 0x02CC5D05}},
  {"UGS::VIEW_modeling", "UGS::VIEW", 105, 8000, 0, "UGS::VIEW_parametric_base",
   {0x1D5876C5, 0x0A9C31D4}},
  {"UGS::VIEW_parametric_base", "UGS::VIEW", 105, 28000, 0, "UGS::VIEW_reference_class",
   {0xCDCCD967, 0x470557A5}},
  {"UGS::VIEW_reference_class", "UGS::VIEW", 105, 29000, 0, "UGS::OM::SubObject",
   {0x8DCCD755, 0x02CC5D05}},
  {"UGS::VIEW_perspective", "UGS::VIEW", 105, 57000, 0, "UGS::OM::SubObject",
   {0x32AAF273, 0x82E8BA6B}},
  {"UGS::Annot::BaseGlobalSet", kOwnModule, 1, 1000, 0, "UGS::GLOBALSET_object_set",
   {0xB8733EFB, 0x02CC5D05}},
  {"UGS::GLOBALSET_object_set", "UGS::GLOBALSET", 2, 1000, 0, "UGS::ES_base_parameter",
   {0x30537215, 0x18071BE7}},
};

// Nothing but position ties an entry to its object. The entries follow the seeded rows of kMain:
// POINT has a count of 16 and takes 16 entries, while RM_creation_display_data just before it has
// 0 and takes none. Moving a seeded row therefore means moving its tags as well. The nonzero
// values are unique: 1, 3 to 114, 191, 310 and 311. The value 0 stands twice, for the two layout
// caches whose parent is StorableObject, so it cannot identify one object. Row order is not
// numeric order: 30 is a VIEW_base, 31 a MATRIX, 32 a Camera, 33 and 34 are POINTs.
constexpr uint32_t kMainTags[] = {
  1,                                        // OM::RootObject
  3,                                        // RM_part
  4,                                        // Sketch::Colors
  26, 63, 64, 33, 34, 38, 39, 43, 44, 48, 49, 53, 54, 58, 59, 28,  // POINT
  84,                                       // ES_part_attribute
  74,                                       // LAYER_category
  13,                                       // UGFONT_table
  72,                                       // COLOR_table
  65,                                       // CSYSTEM
  83,                                       // Cam::CutterDisplay
  75,                                       // SKELETON_grid_modeling
  9,                                        // DWG_member_view_parameter
  24, 61, 41, 46, 51, 56, 31, 36,           // MATRIX
  25, 62, 32, 37, 42, 47, 52, 57,           // Display::Camera
  23, 60, 30, 35, 40, 45, 50, 55,           // VIEW_base
  66, 67, 68, 69, 70,                       // LAYOUT_canned
  85,                                       // Assy::ReferenceSet
  93, 94, 95, 96, 97, 98, 99, 100, 101, 102, 103, 104, 105, 106, 107, 108, 109,  // LIGHT_source
  8,                                        // DISPLAY_root
  6,                                        // Part::Unit::Root
  111,                                      // Attr::DAttributeDescriptionDepository
  27,                                       // LAYER_parameter
  5,                                        // ACOM_parameter
  73,                                       // TOLCOM_parameter
  114,                                      // Solid::Parameter
  16,                                       // Annot::Root
  113,                                      // TABNOT_root
  17,                                       // UGFONT_table_parameter
  18,                                       // Annot::DimensionParameter
  90,                                       // PMI::Root
  10,                                       // DRAWINGS_root
  310,                                      // ProdInt::RootGroup
  12,                                       // Drawing::SheetNumberManager
  14,                                       // OM::SafeStringObjectMap
  92,                                       // PMI::FilterCollection
  91,                                       // PMI::AnnotationPlaneData
  311,                                      // PMIAOG_manager
  19,                                       // Annot::DimensionPreferences
  20, 21,                                   // Annot::JogPreferences
  81,                                       // SKELETON_window_borders
  82,                                       // SKELETON_wcs
  7,                                        // Part::Unit::MeasuresTable
  191,                                      // Display::DisplayBodySet
  0,                                        // LAYOUT_layout_cache
  71,                                       // OM::OldHashSet
  0,                                        // LAYOUT_view_cache
  88, 89,                                   // LAYOUT_base
  11,                                       // Drafting::PartRoot
  15,                                       // ANNOT_retain_parameter
  22,                                       // MDL_BND_parameter
  29,                                       // PMI_GLOBALSET
  86,                                       // ProdInt::InterfaceSet
  87,                                       // DWG_control_parameter
  110,                                      // MODELING
  112,                                      // Display::SectionList
  76,                                       // SKELETON_grid_drawing
  77,                                       // SKELETON_grid_sketcher
  78,                                       // SKELETON_grid_shed
  79,                                       // SKELETON_grid_drawing_sheetzones
  80,                                       // SKELETON_DiagrammingGrid
};

// A parent is given by name, and its row may come after the child's. CM_STUB_PARMS names
// FEATURE_PARMS, which stands near the end and in turn names SubObject, so parents can be resolved
// only with the whole table at hand, not in one pass over the rows read so far. RM_entity and
// OptAttValue have no seed objects but are needed as the parents of FEATURE_RECORD and
// OptIntValue. Both rows repeat those in kMain column for column, ids included, so a correction to
// one copy has to be made in the other too.
constexpr SeedClass kCm[] = {
  kRootObject,
  {"UGS::CM_part", "UGS::CM", 29, 200, 1, "UGS::OM::VersionedObject", {0xE7969D55, 0xF3F46631}},
  kSaveAuditTrail, kSaveAuditTrailEntry,
  {"UGS::FEATURE_RECORD", "UGS::CM_FEATURES", 49, 4600, 1, "UGS::RM_entity",
   {0x7B4E6C6B, 0x34905A45}},
  {"UGS::OM::OptIntValue", "UGS::OM::Meta", 1, 331, 0, "UGS::OM::OptAttValue",
   {0x756A9E68, 0xD802AE01}},
  {"UGS::CM_STUB_PARMS", "UGS::CM_STUB", 3, 200, 0, "UGS::FEATURE_PARMS", {0x0E7EE49A, 0x08EF035F}},
  {"UGS::Modl::NXParasolidVersioningService", kOwnModule, 3, 100, 0,
   "UGS::System::NativeVersioningService", {0xCE1B7D71, 0xE666A02F}},
  kTaggedObject, kStorableObject, kMethodicObject, kVersionedObject, kSubObject,
  {"UGS::RM_entity", "UGS::RM", 47, 200, 0, "UGS::OM::VersionedObject", {0x89735F30, 0x82A69B03}},
  {"UGS::OM::OptAttValue", "UGS::OM::Meta", 1, 289, 0, "UGS::OM::SubObject",
   {0xB94529A1, 0x57F41AFE}},
  {"UGS::FEATURE_PARMS", kOwnModule, 1, 200, 0, "UGS::OM::SubObject", {0xDC2A6902, 0x5D3C8256}},
  {"UGS::System::NativeVersioningService", kOwnModule, 3, 100, 0, "UGS::OM::SubObject",
   {0x1075350B, 0x8497C885}},
};
// In row order these are 1 for the root object, 3 for CM_part and 4 for FEATURE_RECORD. The two
// audit trail rows between CM_part and FEATURE_RECORD take no entry, because they have no seed
// objects. The value 2 is absent here, as it is from the other tag lists of this generation, so
// the gap is not a lost entry. The NX 1 list of the same name holds the same three values but is a
// separate array, and a change here does not reach it.
constexpr uint32_t kCmTags[] = {1, 3, 4};

// HashSet has one seed object here and none in kMain, though its module, version, class number,
// parent and ids are the same in both. Set has a count of 0 and is listed as the parent of both
// hash set classes. The module version is written out on each row, so ExpGroupManager and
// ExpGroup, which share the module ExpGroups, must both be edited if its version 3 changes; their
// class numbers, 100 and 200, tell them apart within it.
constexpr SeedClass kEss[] = {
  kRootObject,
  {"UGS::ESS_part", "UGS::ESS", 41, 200, 1, "UGS::OM::VersionedObject", {0x3F72F54B, 0xCC03E436}},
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

// The values are deliberately out of numeric order: the OldHashSet row comes before the HashSet
// row in kEss, and their tags are 5 and 4. Sorting this list would give each of the two objects
// the other's tag, and the build would still succeed, since the number of entries stays at six.
// The trailing comments name the row behind each entry and should be kept in step with kEss.
constexpr uint32_t kEssTags[] = {
  1,                                        // OM::RootObject
  3,                                        // ESS_part
  5,                                        // OM::OldHashSet
  4,                                        // OM::HashSet
  6,                                        // ExpKf::ExpGroupManager
  7,                                        // ExpKf::ExpGroup
};

// OCC_part is the one class particular to this dictionary, and its parent is VersionedObject. The
// other eight rows are shared constants, so an edit to one of those changes every table that lists
// it. The NX 1 table has ten rows because it also lists kPlainObject, which has no counterpart
// among the rows here; the difference of one is expected. OCC_part keeps class number 200 in both
// generations, while its module version is 62 there and 114 here.
constexpr SeedClass kOcc[] = {
  kRootObject,
  {"UGS::OCC_part", "UGS::OCC", 114, 200, 1, "UGS::OM::VersionedObject", {0xAA23556A, 0x49F1756A}},
  kSaveAuditTrail, kSaveAuditTrailEntry, kTaggedObject, kStorableObject, kMethodicObject,
  kVersionedObject, kSubObject,
};
// The root object has tag 1 and OCC_part has tag 3. These are the two seeded rows of kOcc, since
// the audit trail rows and the shared base rows have no seed objects. Tags are given per
// dictionary: 3 also belongs to RM_part in kMain and to CM_part in kCm, so a tag means something
// only together with the dictionary it was read from.
constexpr uint32_t kOccTags[] = {1, 3};

// The four FACET rows all carry kUnknownIds, so their ids cannot tell them apart. What does
// distinguish them is the name, or the module together with the class number: 2000 and 2050 for
// the model data, 2100 and 2150 for the topology data. A search by class ids has to allow for this
// shared value. FACET_float_model_data and FACET_int_topology_data each have one seed object here,
// where the NX 1 table gives them none. Their parents, FACET_model_data and FACET_topology_data,
// come later in the table with a count of 0.
constexpr SeedClass kFacet[] = {
  kRootObject,
  {"UGS::FACET_float_model_data", "UGS::FACET", 41, 2050, 1, "UGS::FACET_model_data", kUnknownIds},
  kSaveAuditTrail, kSaveAuditTrailEntry,
  {"UGS::FACET_int_topology_data", "UGS::FACET", 41, 2150, 1, "UGS::FACET_topology_data",
   kUnknownIds},
  kTaggedObject, kStorableObject, kMethodicObject,
  {"UGS::FACET_model_data", "UGS::FACET", 41, 2000, 0, "UGS::OM::VersionedObject", kUnknownIds},
  kVersionedObject, kSubObject,
  {"UGS::FACET_topology_data", "UGS::FACET", 41, 2100, 0, "UGS::OM::VersionedObject", kUnknownIds},
};
// Tag 1 is the root object, 3 is FACET_float_model_data and 4 is FACET_int_topology_data, in the
// order of their rows. The contents equal those of kCmTags, but there 4 stands for a
// FEATURE_RECORD, so the two lists are not interchangeable in meaning and should stay separate
// arrays.
constexpr uint32_t kFacetTags[] = {1, 3, 4};
// clang-format on

static_assert(std::size(kMain) == 137 && CountSeedObjects(kMain) == std::size(kMainTags));
// The two halves catch different slips. The literal 17 notices a row dropped or added even when
// its count is 0, which the tag comparison cannot see. The second half notices a count changed
// without its tag: raising FEATURE_RECORD from 1 to 2 would make the total 4 against three tags
// and stop the build. A row added on purpose needs the literal raised by hand.
static_assert(std::size(kCm) == 17 && CountSeedObjects(kCm) == std::size(kCmTags));
// Six seed objects: the root object, ESS_part, OldHashSet, HashSet, ExpGroupManager and ExpGroup,
// with one each. Only the lengths are compared, so two tags in the wrong order, or a mistyped
// value, pass unnoticed and have to be checked by eye. The 14 rows are the eight shared ones and
// the six written out in kEss.
static_assert(std::size(kEss) == 14 && CountSeedObjects(kEss) == std::size(kEssTags));
// Nine rows are the eight shared constants and OCC_part; the two seed objects are the root object
// and OCC_part. As nearly everything here is shared, this check also reacts to edits made
// elsewhere: giving one of those constants another seed object would raise the total to 3 and fail
// against the two tags, as it would for the other tables that list that constant.
static_assert(std::size(kOcc) == 9 && CountSeedObjects(kOcc) == std::size(kOccTags));
// Twelve rows are the eight shared ones and four FACET rows. The total of 3 is the root object
// plus one object for each of the two FACET classes that have a parent in the same module. Setting
// either count to the 0 used in NX 1 would leave two seed objects against three tags, and
// compilation would fail.
static_assert(std::size(kFacet) == 12 && CountSeedObjects(kFacet) == std::size(kFacetTags));

}  // namespace

// Every table is given together with its own tag list. The assertions above compare the arrays by
// name and do not look at the pairing made here, so putting kFacetTags beside kCm would still
// compile: both lists have three entries. Designated initializers must follow the order in which
// the struct declares its members. The arrays have static storage duration, so a view of them
// stays valid for the whole run. A const object at namespace scope has internal linkage unless an
// earlier extern declaration is in view, so other files can use this name only if the included
// header declares it that way.
constinit const GenerationDictionaries kNx2412Dictionaries = {
    .main = {kMain, kMainTags},
    .cm = {kCm, kCmTags},
    .ess = {kEss, kEssTags},
    .occ = {kOcc, kOccTags},
    .facet = {kFacet, kFacetTags},
};

}  // namespace Tessra
