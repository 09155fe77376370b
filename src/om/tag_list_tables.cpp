#include "om/tag_list_tables.h"

#include "om/versions.h"

namespace Tessra {
namespace {

constexpr TagListClass Exact(std::string_view name, int firstOwnTag = 0) {
  return {name, ClassMatch::kExact, firstOwnTag};
}

constexpr TagListClass Loose(std::string_view text, int firstOwnTag = 0) {
  return {text, ClassMatch::kLoose, firstOwnTag};
}

// View 0 is written last, so every other view stands one place before its number.
constexpr TagListClass kRotatedViews = {"UGS::VIEW_base", ClassMatch::kExact, 8, -1};

// clang-format off
constexpr TagListClass kNx1ClassOrder[] = {
  Loose("POINT"), Loose("LINE"), Loose("ARC"), Loose("ELLIPSE"), Loose("PARABOLA"),
  Loose("HYPERBOLA"), Loose("BCURVE"),

  Loose("SOLID_body"), Loose("SOLID_face"), Loose("SOLID_edge"), Loose("RM_entity", 17),
  Loose("CSYSTEM", 1), Exact("XFORM"), Loose("ES_base_reference_set", 1), Loose("DAXIS"),
  Loose("DPLANE"), Loose("MATRIX", 8), Loose("PLIST"), Loose("CSET"), Loose("FACET_model"),
  Loose("FACET_topology"), Exact("PHYS_material"), Exact("SFMAT_material_iso"),
  Exact("SFMAT_material_formability"), Exact("SFMAT_material_strength"),
  Exact("SFMAT_material_ortho"), Exact("SFMAT_material_aniso"), Loose("ANN_NOTE"),
  Loose("ANN_TEXT_dim_or_main_text"), Loose("ASSOC_annotation_point"), Loose("ANN_LABEL"),
  Loose("ANN_LINE_stub_line"), Loose("ANN_LINE_dimension_line1"), Exact("GROUP"),
  Loose("TOL_FEAT_feature"), Loose("TOL_FEAT_tolerance_instance"), Loose("FACE_SET"),
  Exact("SCALAR"), Loose("PMTEXT"), Exact("ANNOT_symbol_data"),
  Loose("ANNOT_symbol_data_reference"), Exact("ANNOT_text_data"),
  Loose("ANNOT_text_data_reference"), Loose("TOL_FEAT_DIM_hole"), Loose("TOL_FEAT_specification"),
  Loose("ANN_TEXT_tolerance_text"), Loose("ANN_TEXT_dia_rad_text"), Loose("GDT_RULES_table"),
  Loose("TOL_FEAT_subfeature_name"), Loose("TOL_FEAT_subfeature_tol"),
  Loose("GDT_RULES_feature_type"), Loose("GDT_RULES_characteristic"), Exact("KEYWORD"),
  Loose("KEYWORD_table"), Loose("ANNOT_label_table"), Loose("SYMBOL_table"), Loose("SYMBOL_master"),
  Loose("ANN_DRFPT"), Loose("ATTR_password"), Loose("ATTR_int_definition"),
  Loose("ANN_LINE_dimension_line2"), Loose("ANN_LINE_extension_line1"),
  Loose("ANN_LINE_extension_line2"), Loose("ANN_ARC_dimension_arc1"),
  Loose("ANN_ARC_dimension_arc2"), Loose("TOL_FEAT_DIM_ang_minor"), Exact("TOL_FEAT_datum"),
  Loose("ANNOT_label"), Loose("TOL_FEAT_ident_instance"), Loose("ANN_GDT"),
  Loose("ANN_TEXT_other_text"), Loose("FCF"), Loose("LEADER"), Loose("ANNOT_leader_ref"),
  Loose("TOL_FEAT_drf_single"), Loose("OM_2hash_set", 1),
};

constexpr uint32_t kNx1SeedTags[] = {
  1, 3, 5, 48, 44, 46, 59, 60, 61, 62, 63, 64, 65, 66, 67, 68, 69, 70, 71, 72, 43, 54, 52, 53, 49,
  6, 12, 14, 15, 16, 17, 18, 20, 45, 47, 56, 22, 24, 26, 28, 30, 32, 34, 36, 21, 23, 25, 27, 29, 31,
  33, 35, 37, 38, 39, 40, 41, 55, 4, 42, 57, 58, 7, 13, 19, 74, 50, 51,
};

constexpr TagListClass kNx3ClassOrder[] = {
  Loose("POINT"), Loose("LINE"), Loose("ARC"), Loose("ELLIPSE"), Loose("PARABOLA"),
  Loose("HYPERBOLA"), Loose("BCURVE"),

  Loose("SOLID_body"), Loose("SOLID_face"), Loose("SOLID_edge"), Loose("RM_entity", 17),
  Loose("CSYSTEM", 1), Exact("XFORM"), Loose("ASSY_reference_design", 1), Loose("DAXIS"),
  Loose("DPLANE"), Loose("MATRIX", 8), Exact("LAYER_category", 1), Loose("PLIST"), Loose("CSET"),
  Loose("FACET_model"), Loose("FACET_topology"), Exact("PHYS_material"),
  Exact("SFMAT_material_iso"), Exact("SFMAT_material_formability"),
  Exact("SFMAT_material_strength"), Exact("SFMAT_material_fatigue"), Exact("SFMAT_material_ortho"),
  Exact("SFMAT_material_aniso"), Exact("ANN_NOTE"), Exact("ANN_TEXT_dim_or_main_text"),
  Exact("ASSOC_annotation_point"), Exact("ANN_LABEL"), Exact("ANN_LINE_stub_line"),
  Exact("ANN_LINE_dimension_line1"), Exact("GROUP"), Exact("UNIT_root"),
  Exact("UNIT_measures_table"), Exact("UNIT_measure"), Exact("UNIT_type"),
  Exact("TOL_FEAT_feature"), Exact("TOL_FEAT_tolerance"), Exact("TOL_FEAT_tolerance_instance"),
  Exact("FACE_SET"), Exact("SCALAR"), Exact("PMTEXT"), Exact("ANNOT_symbol_data"),
  Exact("ANNOT_symbol_data_reference"), Exact("ANNOT_text_data"),
  Exact("ANNOT_text_data_reference"), Exact("TOL_FEAT_DIM_hole"), Exact("TOL_FEAT_specification"),
  Exact("ANN_TEXT_tolerance_text"), Exact("ANN_TEXT_dia_rad_text"), Exact("GDT_RULES_table"),
  Exact("TOL_FEAT_subfeature_name"), Exact("TOL_FEAT_subfeature_tol"),
  Exact("GDT_RULES_feature_type"), Exact("GDT_RULES_characteristic"), Exact("KEYWORD"),
  Exact("KEYWORD_table"), Exact("ANNOT_label_table"), Exact("SYMBOL_table"), Exact("SYMBOL_master"),
  Exact("ANN_DRFPT"), Exact("ATTR_password"), Exact("ATTR_int_definition"),
  Exact("ANN_LINE_dimension_line2"), Exact("ANN_LINE_extension_line1"),
  Exact("ANN_LINE_extension_line2"), Exact("ANN_ARC_dimension_arc1"),
  Exact("ANN_ARC_dimension_arc2"), Exact("TOL_FEAT_DIM_ang_minor"), Exact("TOL_FEAT_datum"),
  Exact("ANNOT_label"), Exact("TOL_FEAT_ident_instance"), Exact("ANN_GDT"),
  Exact("ANN_TEXT_other_text"), Exact("FCF"), Exact("LEADER"), Exact("ANNOT_leader_ref"),
  Exact("TOL_FEAT_drf_single"), Exact("OM_2hash_set", 1),
};

constexpr uint32_t kNx3SeedTags[] = {
  1, 3, 5, 48, 44, 46, 37, 54, 49, 6, 22, 24, 26, 28, 30, 32, 34, 36, 21, 23, 25, 27, 29, 31, 33,
  35, 38, 39, 40, 41, 42, 55, 59, 60, 61, 62, 63, 64, 65, 66, 67, 68, 69, 70, 71, 72, 4, 43, 57, 58,
  7, 12, 13, 14, 15, 16, 17, 18, 19, 20, 45, 47, 56, 74, 75, 50, 51, 52, 53,
};

constexpr TagListClass kNx5ClassOrder[] = {
  Loose("UGS::POINT", 32), Loose("UGS::WireFrame::Line"), Loose("UGS::ARC"), Loose("UGS::ELLIPSE"),
  Loose("UGS::PARABOLA"), Loose("UGS::HYPERBOLA"), Loose("UGS::BCURVE"),

  Loose("UGS::Solid::Body"), Loose("UGS::Solid::Face"), Loose("UGS::Solid::Edge"),
  Loose("UGS::CSYSTEM", 1), Exact("UGS::XFORM"), Loose("UGS::ASSY_reference_design", 1),
  Loose("UGS::ASSY_reference_design_model"), Loose("UGS::DAXIS"), Loose("UGS::DPLANE"),
  Loose("UGS::MATRIX", 8), Exact("UGS::LAYER_category", 1), kRotatedViews,
  Exact("UGS::Display::Camera", 8), Loose("UGS::CSET"), Loose("UGS::FACET_model"),
  Loose("UGS::FACET_topology"), Loose("UGS::Facet::JT::Body"), Exact("UGS::ANN_NOTE"),
  Exact("UGS::ANN_TEXT_dim_or_main_text"), Exact("UGS::ASSOC_annotation_point"),
  Exact("UGS::ANN_LABEL"), Exact("UGS::ANN_LINE_stub_line"), Exact("UGS::ANN_LINE_dimension_line1"),
  Exact("UGS::GROUP"), Exact("UGS::PHYS_material"), Exact("UGS::SFMAT_material_iso"),
  Exact("UGS::SFMAT_material_formability"), Exact("UGS::SFMAT_material_strength"),
  Exact("UGS::SFMAT_material_fatigue"), Exact("UGS::SFMAT_material_ortho"),
  Exact("UGS::SFMAT_material_aniso"), Exact("UGS::SFMAT_material_fluid"), Exact("UGS::UNIT_root"),
  Exact("UGS::UNIT_measures_table"), Exact("UGS::UNIT_measure"), Exact("UGS::UNIT_type"),
  Exact("UGS::TOL_FEAT_feature"), Exact("UGS::TOL_FEAT_tolerance_instance"),
  Exact("UGS::TOL_FEAT_tolerance"), Exact("UGS::FACE_SET"), Exact("UGS::SCALAR"),
  Exact("UGS::PMTEXT"), Exact("UGS::TOL_FEAT_specification"), Exact("UGS::GDT_RULES_table"),
  Exact("UGS::TOL_FEAT_subfeature_name"), Exact("UGS::TOL_FEAT_subfeature_tol"),
  Exact("UGS::GDT_RULES_feature_type"), Exact("UGS::GDT_RULES_characteristic"),
  Exact("UGS::KEYWORD_table"), Exact("UGS::KEYWORD"), Exact("UGS::ANNOT_label_table"),
  Exact("UGS::SYMBOL_table"), Exact("UGS::SYMBOL_master"), Exact("UGS::OM::OldHashSet", 1),
  Exact("UGS::TOL_FEAT_DIM_hole"), Exact("UGS::ANNOT_symbol_data_reference"),
  Exact("UGS::ANNOT_symbol_data"), Exact("UGS::ANNOT_text_data_reference"),
  Exact("UGS::ANNOT_text_data"), Exact("UGS::ANN_TEXT_tolerance_text"),
  Exact("UGS::ANN_TEXT_dia_rad_text"), Exact("UGS::TOL_FEAT_DIM_perp"),
  Exact("UGS::TOL_FEAT_DIM_ang_minor"), Exact("UGS::ANN_DRFPT"), Exact("UGS::ATTR_password"),
  Exact("UGS::ATTR_int_definition"), Exact("UGS::ANN_LINE_dimension_line2"),
  Exact("UGS::ANN_LINE_extension_line1"), Exact("UGS::ANN_LINE_extension_line2"),
  Exact("UGS::ANN_ARC_dimension_arc1"), Exact("UGS::ANN_ARC_dimension_arc2"),
  Exact("UGS::TOL_FEAT_datum"), Exact("UGS::ANNOT_label"), Exact("UGS::TOL_FEAT_ident_instance"),
  Exact("UGS::ANN_GDT"), Exact("UGS::ANN_TEXT_other_text"), Exact("UGS::FCF"), Exact("UGS::LEADER"),
  Exact("UGS::ANNOT_leader_ref"), Exact("UGS::TOL_FEAT_drf_single"), Exact("UGS::PMILW_NOTE"),
  Exact("UGS::PMILW_LABEL"), Exact("UGS::SMSP_ATT_lw"), Exact("UGS::SMSP_ROOT"),
  Exact("UGS::SMSP_PD"), Exact("UGS::SMSP_GEOM"), Exact("UGS::PMILW_FCF"),
};

constexpr uint32_t kNx5SeedTags[] = {
  1, 3, 23, 24, 25, 26, 30, 31, 32, 33, 37, 38, 39, 40, 44, 45, 46, 47, 51, 52, 53, 54, 58, 59, 60,
  61, 65, 66, 67, 68, 72, 73, 74, 75, 5, 87, 83, 85, 76, 93, 88, 6, 21, 28, 35, 42, 49, 56, 63, 70,
  22, 29, 36, 43, 50, 57, 64, 71, 20, 27, 34, 41, 48, 55, 62, 69, 77, 78, 79, 80, 81, 94, 105, 106,
  107, 108, 109, 110, 111, 112, 113, 114, 115, 116, 117, 118, 4, 82, 97, 98, 7, 11, 12, 13, 14, 15,
  16, 17, 18, 19, 84, 86, 95, 96, 99, 120, 100, 121, 124, 125, 91, 92,
};

constexpr TagListClass kNx7ClassOrder[] = {
  Loose("UGS::POINT", 32), Loose("UGS::WireFrame::Line"), Loose("UGS::ARC"), Loose("UGS::ELLIPSE"),
  Loose("UGS::PARABOLA"), Loose("UGS::HYPERBOLA"), Loose("UGS::BCURVE"),

  Loose("UGS::Solid::Body"), Loose("UGS::Solid::Face"), Loose("UGS::Solid::Edge"),
  Loose("UGS::CSYSTEM", 1), Exact("UGS::XFORM"), Loose("UGS::Assy::ReferenceSet", 1),
  Loose("UGS::DAXIS"), Loose("UGS::DPLANE"), Loose("UGS::MATRIX", 8),
  Exact("UGS::LAYER_category", 1), kRotatedViews, Exact("UGS::Display::Camera", 8),
  Loose("UGS::CSET"), Loose("UGS::FACET_model"), Loose("UGS::FACET_topology"),
  Loose("UGS::Facet::JT::Body"), Loose("UGS::Annot::BasicNote"),
  Exact("UGS::ANN_TEXT_dim_or_main_text"), Exact("UGS::ASSOC_annotation_point"),
  Exact("UGS::Annot::LabelObject"), Exact("UGS::ANN_LINE_stub_line"),
  Exact("UGS::ANN_LINE_dimension_line1"), Exact("UGS::GROUP"), Exact("UGS::PHYS_material"),
  Exact("UGS::SFMAT_material_ortho"), Exact("UGS::SFMAT_material_aniso"),
  Exact("UGS::Part::PhysMat::NXMaterial"), Exact("UGS::Part::PropTable::PropTable"),
  Exact("UGS::Part::PropTable::Property"), Exact("UGS::Part::Field::ScalarBridge"),
  Exact("UGS::UNIT_root"), Exact("UGS::UNIT_measures_table"), Exact("UGS::UNIT_measure"),
  Exact("UGS::UNIT_type"), Exact("UGS::TOL_FEAT_feature"), Exact("UGS::TOL_FEAT_tolerance"),
  Exact("UGS::TOL_FEAT_tolerance_instance"), Exact("UGS::FACE_SET"), Exact("UGS::SCALAR"),
  Exact("UGS::PMTEXT"), Exact("UGS::TOL_FEAT_specification"), Exact("UGS::GDT_RULES_table"),
  Exact("UGS::TOL_FEAT_subfeature_name"), Exact("UGS::TOL_FEAT_subfeature_tol"),
  Exact("UGS::GDT_RULES_feature_type"), Exact("UGS::GDT_RULES_characteristic"),
  Exact("UGS::KEYWORD_table"), Exact("UGS::KEYWORD"), Exact("UGS::ANNOT_label_table"),
  Exact("UGS::SYMBOL_table"), Exact("UGS::SYMBOL_master"), Exact("UGS::OM::OldHashSet", 1),
  Exact("UGS::TOL_FEAT_DIM_hole"), Exact("UGS::ANNOT_symbol_data_reference"),
  Exact("UGS::ANNOT_symbol_data"), Exact("UGS::ANNOT_text_data_reference"),
  Exact("UGS::ANNOT_text_data"), Exact("UGS::ANN_TEXT_tolerance_text"),
  Exact("UGS::ANN_TEXT_dia_rad_text"), Exact("UGS::TOL_FEAT_DIM_perp"),
  Exact("UGS::TOL_FEAT_DIM_ang_minor"), Exact("UGS::Annot::DraftPoint"),
  Exact("UGS::ATTR_password"), Exact("UGS::ATTR_int_definition"),
  Exact("UGS::ANN_LINE_dimension_line2"), Exact("UGS::ANN_LINE_extension_line1"),
  Exact("UGS::ANN_LINE_extension_line2"), Exact("UGS::ANN_ARC_dimension_arc1"),
  Exact("UGS::ANN_ARC_dimension_arc2"), Exact("UGS::TOL_FEAT_datum"), Exact("UGS::ANNOT_label"),
  Exact("UGS::TOL_FEAT_ident_instance"), Exact("UGS::Annot::GdtSymbol"),
  Exact("UGS::ANN_TEXT_other_text"), Exact("UGS::FCF"), Exact("UGS::LEADER"),
  Exact("UGS::ANNOT_leader_ref"), Exact("UGS::TOL_FEAT_drf_single"),
  Loose("UGS::Annot::AnnotationPoint"), Exact("UGS::Annot::Association"),
  Exact("UGS::Annot::LeaderAssociativity"), Exact("UGS::PMI::Note"), Exact("UGS::PMI::Label"),
  Exact("UGS::SMSP_ATT_lw"), Exact("UGS::SMSP_ROOT"), Exact("UGS::SMSP_PD"),
  Exact("UGS::SMSP_GEOM"), Exact("UGS::ANN_ARC_all_around"), Exact("UGS::PMI::FCF"),
  Exact("UGS::Annot::FcfFrame"), Exact("UGS::Annot::Value"), Exact("UGS::Annot::UnitBasis"),
  Exact("UGS::Annot::DatumRefFrame"), Exact("UGS::Annot::DatumReference"),
  Exact("UGS::Annot::SingleDatumReference"),
};

constexpr uint32_t kNx7SeedTags[] = {
  1, 3, 33, 34, 35, 36, 40, 41, 42, 43, 47, 48, 49, 50, 54, 55, 56, 57, 61, 62, 63, 64, 68, 69, 70,
  71, 75, 76, 77, 78, 82, 83, 84, 85, 5, 97, 93, 95, 86, 104, 98, 6, 31, 38, 45, 52, 59, 66, 73, 80,
  32, 39, 46, 53, 60, 67, 74, 81, 30, 37, 44, 51, 58, 65, 72, 79, 87, 88, 89, 90, 91, 105, 14, 25,
  13, 16, 17, 24, 27, 28, 4, 12, 18, 26, 15, 92, 23, 29, 94, 96, 106, 107, 110, 109, 108, 111, 19,
  20, 21, 22, 7, 11, 99, 100, 101, 102, 103, 113, 114, 115, 116, 117, 118,
};

constexpr TagListClass kNx8ClassOrder[] = {
  Loose("UGS::POINT", 32), Loose("UGS::WireFrame::Line"), Loose("UGS::ARC"), Loose("UGS::ELLIPSE"),
  Loose("UGS::PARABOLA"), Loose("UGS::HYPERBOLA"), Loose("UGS::BCURVE"),

  Loose("UGS::Solid::Body"), Loose("UGS::Solid::Face"), Loose("UGS::Solid::Edge"),
  Loose("UGS::CSYSTEM", 1), Exact("UGS::XFORM"), Loose("UGS::Assy::ReferenceSet", 1),
  Loose("UGS::DAXIS"), Loose("UGS::DPLANE"), Loose("UGS::MATRIX", 8),
  Exact("UGS::LAYER_category", 1), kRotatedViews, Exact("UGS::Display::Camera", 8),
  Loose("UGS::CSET"), Loose("UGS::FACET_model"), Loose("UGS::FACET_topology"),
  Loose("UGS::Facet::JT::Body"), Loose("UGS::Annot::BasicNote"),
  Exact("UGS::ANN_TEXT_dim_or_main_text"), Exact("UGS::ASSOC_annotation_point"),
  Exact("UGS::Annot::LabelObject"), Exact("UGS::ANN_LINE_stub_line"),
  Exact("UGS::ANN_LINE_dimension_line1"), Exact("UGS::UNIT_root"),
  Exact("UGS::UNIT_measures_table"), Exact("UGS::UNIT_measure"), Exact("UGS::UNIT_type"),
  Exact("UGS::GROUP"), Exact("UGS::PHYS_material"), Exact("UGS::Part::PhysMat::PropTable"),
  Exact("UGS::Part::PhysMat::Property"), Exact("UGS::Part::Field::ScalarBridge"),
  Exact("UGS::TOL_FEAT_feature"), Exact("UGS::TOL_FEAT_tolerance"),
  Exact("UGS::TOL_FEAT_tolerance_instance"), Exact("UGS::FACE_SET"), Exact("UGS::SCALAR"),
  Exact("UGS::PMTEXT"), Exact("UGS::TOL_FEAT_specification"), Exact("UGS::GDT_RULES_table"),
  Exact("UGS::TOL_FEAT_subfeature_name"), Exact("UGS::TOL_FEAT_subfeature_tol"),
  Exact("UGS::GDT_RULES_feature_type"), Exact("UGS::GDT_RULES_characteristic"),
  Exact("UGS::KEYWORD_table"), Exact("UGS::KEYWORD"), Exact("UGS::ANNOT_label_table"),
  Exact("UGS::SYMBOL_table"), Exact("UGS::SYMBOL_master"), Exact("UGS::OM::OldHashSet", 1),
  Exact("UGS::TOL_FEAT_DIM_hole"), Exact("UGS::ANNOT_symbol_data_reference"),
  Exact("UGS::ANNOT_symbol_data"), Exact("UGS::ANNOT_text_data_reference"),
  Exact("UGS::ANNOT_text_data"), Exact("UGS::ANN_TEXT_tolerance_text"),
  Exact("UGS::ANN_TEXT_dia_rad_text"), Exact("UGS::TOL_FEAT_DIM_perp"),
  Exact("UGS::TOL_FEAT_DIM_ang_minor"), Exact("UGS::Annot::DraftPoint"),
  Exact("UGS::ATTR_password"), Exact("UGS::ATTR_int_definition"),
  Exact("UGS::ANN_LINE_dimension_line2"), Exact("UGS::ANN_LINE_extension_line1"),
  Exact("UGS::ANN_LINE_extension_line2"), Exact("UGS::ANN_ARC_dimension_arc1"),
  Exact("UGS::ANN_ARC_dimension_arc2"), Exact("UGS::TOL_FEAT_datum"), Exact("UGS::ANNOT_label"),
  Exact("UGS::TOL_FEAT_ident_instance"), Exact("UGS::Annot::GdtSymbol"),
  Exact("UGS::ANN_TEXT_other_text"), Exact("UGS::FCF"), Exact("UGS::Leader::Plain"),
  Exact("UGS::ANNOT_leader_ref"), Exact("UGS::TOL_FEAT_drf_single"),
  Loose("UGS::Annot::AnnotationPoint"), Exact("UGS::Annot::Association"),
  Exact("UGS::Annot::LeaderAssociativity"), Exact("UGS::PMI::Note"), Exact("UGS::PMI::Label"),
  Exact("UGS::SMSP_ATT_lw"), Exact("UGS::SMSP_ROOT"), Exact("UGS::SMSP_PD"),
  Exact("UGS::SMSP_GEOM"), Exact("UGS::Annot::ScreenPositionAssociativity"), Exact("UGS::PMI::FCF"),
  Exact("UGS::Annot::FcfFrame"), Exact("UGS::Annot::Value"), Exact("UGS::Annot::UnitBasis"),
  Exact("UGS::Annot::DatumRefFrame"), Exact("UGS::Annot::DatumReference"),
  Exact("UGS::Annot::SingleDatumReference"),
};

constexpr uint32_t kNx8SeedTags[] = {
  1, 3, 33, 34, 35, 36, 40, 41, 42, 43, 47, 48, 49, 50, 54, 55, 56, 57, 61, 62, 63, 64, 68, 69, 70,
  71, 75, 76, 77, 78, 82, 83, 84, 85, 5, 97, 93, 95, 86, 104, 98, 6, 31, 38, 45, 52, 59, 66, 73, 80,
  32, 39, 46, 53, 60, 67, 74, 81, 30, 37, 44, 51, 58, 65, 72, 79, 87, 88, 89, 90, 91, 105, 14, 25,
  13, 16, 17, 24, 27, 28, 4, 12, 18, 26, 15, 92, 23, 96, 21, 20, 103, 113, 29, 94, 133, 99, 100,
  101, 102, 106, 107, 110, 109, 108, 111, 19, 22, 7, 11, 114, 115, 116, 117, 118, 134,
};
// clang-format on

static_assert(std::size(kNx1ClassOrder) == 76 && std::size(kNx1SeedTags) == 68);
static_assert(std::size(kNx3ClassOrder) == 83 && std::size(kNx3SeedTags) == 69);
static_assert(std::size(kNx5ClassOrder) == 94 && std::size(kNx5SeedTags) == 112);
static_assert(std::size(kNx7ClassOrder) == 102 && std::size(kNx7SeedTags) == 113);
static_assert(std::size(kNx8ClassOrder) == 99 && std::size(kNx8SeedTags) == 115);

}  // namespace

MainTagTables FindMainTagTables(int version) {
  switch (version) {
    case kNx1: return {kNx1ClassOrder, kNx1SeedTags};
    case kNx3: return {kNx3ClassOrder, kNx3SeedTags};
    case kNx5: return {kNx5ClassOrder, kNx5SeedTags};
    case kNx7: return {kNx7ClassOrder, kNx7SeedTags};
    case kNx8: return {kNx8ClassOrder, kNx8SeedTags};
    default: return {};
  }
}

}  // namespace Tessra
