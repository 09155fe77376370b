// The class hierarchy of NX 5 to NX 8: each parent with its children.

#include "om/dictionaries/class_hierarchy.h"

namespace Tessra {
namespace {

// clang-format off
constexpr ClassFamily kMain[] = {
  {"UGS::OM::TaggedObject",
   "UGS::OM::RootObject UGS::RM_sketch_color_prefs UGS::OM::VersionedObject UGS::OM::Set "
   "UGS::ANNOT_symbol_data_reference UGS::ANNOT_text_data_reference UGS::ANNOT_text_data "
   "UGS::ANNOT_symbol_data UGS::ANNOT_label UGS::ANNOT_leader_ref UGS::Annot::BaseAssociativity "
   "UGS::Annot::BaseAssociation UGS::Drawing::SheetNumberManager UGS::UNIT_measures_table "
   "UGS::UNIT_measure UGS::UNIT_type UGS::SFMAT_material UGS::Part::PhysMat::NXMaterial "
   "UGS::Part::PropTable::PropTable UGS::Part::PropTable::Property UGS::Part::PhysMat::PropTable "
   "UGS::Part::PhysMat::Property"},
  {"UGS::OM::VersionedObject",
   "UGS::RM_part UGS::RM_entity UGS::ASSOC UGS::ANNOT_label_table UGS::KEYWORD_table "
   "UGS::GDT_RULES_table UGS::GDT_RULES_feature_type UGS::GDT_RULES_characteristic UGS::KEYWORD "
   "UGS::SYMBOL_table UGS::SYMBOL_master UGS::TOL_FEAT_subfeature UGS::Part::Field::IField"},
  {"UGS::OM::SubObject",
   "UGS::OM::SaveAuditTrail UGS::OM::SaveAuditTrailEntry UGS::RM_creation_display_data "
   "UGS::LAYOUT_member_view UGS::VIEW_parametric UGS::DISPLAY_face_analysis "
   "UGS::DISPLAY_view_expstat UGS::DISPLAY_background UGS::DISPLAY_random_color "
   "UGS::OM::OptAttValue UGS::RM_record_area UGS::RM_complex_record UGS::VIEW_perspective "
   "UGS::VIEW_reference_class UGS::SO_parms UGS::OM::Oset UGS::FEAT UGS::FACE_SET_member_base "
   "UGS::TOL_FEAT UGS::TOL UGS::ANNOT_parent UGS::ANNOT_base_member_list UGS::ANN_BASE_parms "
   "UGS::FCF_method_base UGS::Facet::JT::BodyLOD UGS::Drawing::SingleLineRepresentation "
   "UGS::UGFONT_entry UGS::Attr::Attribute UGS::Leader::ElementBase UGS::SFMAT_property "
   "UGS::SFEM_value UGS::SFEM_value_definition UGS::Part::PropTable::Value "
   "UGS::Part::PropTable::ValueDefinition"},
  {"UGS::OM::SubObject", "UGS::LEADER_segment UGS::LEADER_stub", UpTo(kNx7)},
  {"UGS::SO",
   "UGS::POINT UGS::CSYSTEM UGS::ES_base_reference_set UGS::WireFrame::Curve UGS::DAXIS "
   "UGS::DPLANE UGS::SCALAR UGS::XFORM"},
  {"UGS::RM_displayable_entity",
   "UGS::ES_part_attribute UGS::CUTTER_display UGS::VIEW_base UGS::SO UGS::SKELETON_base "
   "UGS::Solid::Topol UGS::DRAFT_base UGS::FACET_body UGS::Annot::VersionedObject UGS::LEADER "
   "UGS::GROUP"},
  {"UGS::RM_entity",
   "UGS::LAYER_category UGS::UGFONT_table UGS::COLOR_table UGS::MATRIX UGS::Display::Camera "
   "UGS::LIGHT_source UGS::LAYOUT_base UGS::RM_displayable_entity UGS::ES_base_parameter "
   "UGS::ANN_SUBENT UGS::FACET_model UGS::CSET UGS::SMRT_MODEL_attributes UGS::COLLECTION "
   "UGS::ANNOT_specification UGS::SMRT_MODEL UGS::ATTR_password UGS::ATTR_definition "
   "UGS::PHYS_material"},
  {"UGS::SKELETON_grid",
   "UGS::SKELETON_grid_modeling UGS::SKELETON_grid_drawing UGS::SKELETON_grid_sketcher "
   "UGS::SKELETON_grid_shed UGS::SKELETON_grid_drawing_sheetzones"},
  {"UGS::ES_base_parameter",
   "UGS::ACOM_parameter UGS::DISPLAY_root UGS::DWG_member_view_parameter UGS::DRAWINGS_root "
   "UGS::LAYER_parameter UGS::UGFONT_table_parameter UGS::CALCULATOR_parameter "
   "UGS::Solid::Parameter UGS::ANNOT_retain_parameter UGS::ANNOT_root UGS::MDL_BND_parameter "
   "UGS::DIM_parameter UGS::TOLCOM_parameter UGS::DWG_control_parameter UGS::PMI_root "
   "UGS::MODELING UGS::TABNOT_root UGS::GLOBALSET_object_set UGS::Annot::DimensionParameter "
   "UGS::Display::SectionList UGS::MNT_navigation_data UGS::UNIT_root"},
  {"UGS::LAYOUT_base", "UGS::LAYOUT_canned"},
  {"UGS::ASSY_reference_set", "UGS::ASSY_reference_design"},
  {"UGS::OM::OptAttValue",
   "UGS::OM::OptPointerValue UGS::OM::OptDoubleValues UGS::OM::OptByteValue"},
  {"UGS::RM_record_area",
   "UGS::RM_one_complex_record_area UGS::RM_double_record_area UGS::RM_one_link_record_area "
   "UGS::RM_link_record_area UGS::RM_int_record_area UGS::RM_one_int_record_area "
   "UGS::RM_string_record_area UGS::RM_complex_record_area"},
  {"UGS::RM_complex_record",
   "UGS::NAMREC UGS::LIGHT UGS::CLRDEF UGS::FTE UGS::BBOXVL UGS::MASSPR UGS::EDTEXT UGS::PBFMDP "
   "UGS::PBNOT3 UGS::TXTBL1 UGS::PBLBL4 UGS::LINEBK UGS::ARWBLK UGS::ANASOC UGS::PBDIMR "
   "UGS::ARCBK UGS::PBFPS4 UGS::ATTRBD UGS::ATTRBN UGS::ATTRBT UGS::ATTRBF UGS::ATTRBI "
   "UGS::ATTDIS UGS::DIMFUN"},
  {"UGS::OM::StorableObject",
   "UGS::LAYOUT_layout_cache UGS::LAYOUT_view_cache UGS::OM::TaggedObject"},
  {"UGS::OM::Set", "UGS::OM::OldHashSet UGS::OM::TagSet"},
  {"UGS::VIEW_perspective", "UGS::VIEW_perspective_relative"},
  {"UGS::VIEW_modeling", "UGS::VIEW_canned"},
  {"UGS::GLOBALSET_object_set", "UGS::ProdInt::InterfaceSet UGS::PMI_GLOBALSET"},
  {"UGS::OM::TagSet", "UGS::PMI_filter_collection"},
  {"UGS::SKELETON_base", "UGS::SKELETON_window_borders UGS::SKELETON_wcs UGS::SKELETON_grid"},
  {"UGS::POINT_parms",
   "UGS::POINT_extract_parms UGS::POINT_on_curve_parms UGS::POINT_on_annotation_parms "
   "UGS::Annot::LeaderOriginParms"},
  {"UGS::OM::MethodicObject", "UGS::OM::StorableObject UGS::OM::SubObject"},
  {kNoParent, "UGS::OM::MethodicObject"},
  {"UGS::ES_base_reference_set", "UGS::ASSY_reference_set UGS::Assy::ReferenceSet"},
  {"UGS::VIEW_parametric_base", "UGS::VIEW_modeling"},
  {"UGS::VIEW_reference_class", "UGS::VIEW_parametric_base"},
  {"UGS::SO_parms", "UGS::POINT_parms UGS::SCALAR_parms UGS::CSYSTEM_parms"},
  {"UGS::WireFrame::Curve", "UGS::WireFrame::Line UGS::BCURVE UGS::CONIC"},
  {"UGS::CONIC", "UGS::ARC UGS::ELLIPSE UGS::PARABOLA UGS::HYPERBOLA"},
  {"UGS::Solid::Topol", "UGS::Solid::Body UGS::Solid::SubBody"},
  {"UGS::Solid::SubBody", "UGS::Solid::Face UGS::Solid::Edge"},
  {"UGS::ANN_NOTLBL", "UGS::ANN_NOTE UGS::ANN_LABEL"},
  {"UGS::Annot::BasicBaseNote", "UGS::Annot::BasicNote UGS::PMI::Note"},
  {"UGS::ANN_SUBENT_text",
   "UGS::ANN_TEXT_dim_or_main_text UGS::ANN_TEXT_tolerance_text UGS::ANN_TEXT_dia_rad_text "
   "UGS::ANN_TEXT_other_text"},
  {"UGS::ASSOC", "UGS::ASSOC_annotation_point"},
  {"UGS::DRF_AID_simple_text", "UGS::ANN_NOTLBL UGS::ANN_GDT"},
  {"UGS::DRF_AID", "UGS::DRF_AID_simple_text UGS::ANN_DRFPT"},
  {"UGS::ANN_BASE",
   "UGS::DRF_AID UGS::Annot::AnnotationObject UGS::DIM_base UGS::Annot::BaseDimension"},
  {"UGS::Annot::BaseNote", "UGS::Annot::BasicBaseNote UGS::Annot::LabelObject"},
  {"UGS::Annot::AnnotationObjectWithText", "UGS::Annot::BaseNote UGS::Annot::GdtSymbol"},
  {"UGS::Annot::AnnotationObject", "UGS::Annot::AnnotationObjectWithText UGS::Annot::DraftPoint"},
  {"UGS::ANNOT_annotation", "UGS::ANN_BASE UGS::ANNOT_container"},
  {"UGS::DRAFT_base", "UGS::ANNOT_annotation"},
  {"UGS::ANN_SUBENT", "UGS::ANN_SUBENT_text UGS::ANN_SUBENT_geom"},
  {"UGS::ANN_LINE",
   "UGS::ANN_LINE_stub_line UGS::ANN_LINE_dimension_line UGS::ANN_LINE_extension_line"},
  {"UGS::ANN_LINE_dimension_line", "UGS::ANN_LINE_dimension_line1 UGS::ANN_LINE_dimension_line2"},
  {"UGS::ANN_SUBENT_geom", "UGS::ANN_LINE UGS::ANN_SUBENT_geom_params"},
  {"UGS::FACET_body", "UGS::FACET_topology UGS::Facet::JT::Body"},
  {"UGS::SMRT_MODEL_attributes", "UGS::TOL_FEAT_tolerance UGS::SMSP_ATT"},
  {"UGS::COLLECTION", "UGS::FACE_SET UGS::SMSP_GEOM"},
  {"UGS::Annot::VersionedObject", "UGS::PMTEXT"},
  {"UGS::SMRT_MODEL_specification", "UGS::TOL_FEAT_specification"},
  {"UGS::TOL_FEAT_base", "UGS::TOL_FEAT_feature UGS::TOL_FEAT_datum UGS::TOL_FEAT_drf_base"},
  {"UGS::TOL_FEAT_subfeature", "UGS::TOL_FEAT_subfeature_tol UGS::TOL_FEAT_subfeature_name"},
  {"UGS::FEAT_face_set", "UGS::FEAT_design"},
  {"UGS::FEAT_base_face_rule", "UGS::FEAT_split_rule"},
  {"UGS::SCALAR_parms", "UGS::SCALAR_exp_parms"},
  {"UGS::FACE_SET_member", "UGS::FACE_SET_OBJECT"},
  {"UGS::TOL_FEAT_size_base", "UGS::TOL_FEAT_tol_of_size"},
  {"UGS::TOL_tolerance_of_size", "UGS::TOL_unilateral UGS::TOL_bilateral"},
  {"UGS::TOL", "UGS::TOL_cache UGS::TOL_tolerance"},
  {"UGS::ANNOT_specification", "UGS::SMRT_MODEL_specification"},
  {"UGS::SMRT_MODEL", "UGS::TOL_FEAT_base UGS::SMSP_ROOT UGS::SMSP_PD_base"},
  {"UGS::FEAT", "UGS::FEAT_face_set UGS::FEAT_rule UGS::FEAT_annotation"},
  {"UGS::FEAT_rule", "UGS::FEAT_base_face_rule"},
  {"UGS::FACE_SET_member_base", "UGS::FACE_SET_member"},
  {"UGS::TOL_FEAT", "UGS::TOL_FEAT_size_base UGS::TOL_FEAT_datum_ref UGS::TOL_FEAT_datum_parms"},
  {"UGS::TOL_tolerance", "UGS::TOL_tolerance_of_size UGS::TOL_zone"},
  {"UGS::DIM_HOLE", "UGS::TOL_FEAT_DIM_hole", Only(kNx5)},
  {"UGS::Annot::BaseHoleDimension", "UGS::TOL_FEAT_DIM_hole", From(kNx7)},
  {"UGS::TOL_FEAT_instance", "UGS::TOL_FEAT_tolerance_instance UGS::TOL_FEAT_datum_instance"},
  {"UGS::TOL_FEAT_member_list", "UGS::TOL_FEAT_callout_members UGS::TOL_FEAT_dir_dim_members"},
  {"UGS::DIM_CIRC", "UGS::DIM_HOLE"},
  {"UGS::DIM_MEASUR", "UGS::DIM_CIRC UGS::DIM_LINEAR UGS::DIM_ANG"},
  {"UGS::DIM_base", "UGS::DIM_MEASUR"},
  {"UGS::Annot::CircleDimension", "UGS::Annot::BaseHoleDimension"},
  {"UGS::Annot::MeasurementDimension",
   "UGS::Annot::CircleDimension UGS::Annot::LineDimension UGS::Annot::AngleDimension"},
  {"UGS::Annot::BaseDimension", "UGS::Annot::MeasurementDimension"},
  {"UGS::ANNOT_gdt", "UGS::TOL_FEAT_instance UGS::FCF_base"},
  {"UGS::ANNOT_container", "UGS::ANNOT_gdt"},
  {"UGS::ANNOT_member_list", "UGS::TOL_FEAT_member_list"},
  {"UGS::ANNOT_base_member_list", "UGS::ANNOT_member_list"},
  {"UGS::TOL_FEAT_directed_dim", "UGS::TOL_FEAT_linear_dir_dim UGS::TOL_FEAT_angular_dir_dim"},
  {"UGS::TOL_FEAT_refined_size", "UGS::TOL_FEAT_directed_dim"},
  {"UGS::TOL_FEAT_tol_of_size", "UGS::TOL_FEAT_refined_size UGS::TOL_FEAT_limits_and_fits"},
  {"UGS::ATTR_definition", "UGS::ATTR_int_definition"},
  {"UGS::DIM_PERP", "UGS::TOL_FEAT_DIM_perp", Only(kNx5)},
  {"UGS::Annot::BasePerpendicularDimension", "UGS::TOL_FEAT_DIM_perp", From(kNx7)},
  {"UGS::DIM_LINEAR", "UGS::DIM_PERP"},
  {"UGS::ANN_LINE_extension_line", "UGS::ANN_LINE_extension_line1 UGS::ANN_LINE_extension_line2"},
  {"UGS::ANN_ARC_dimension_arc", "UGS::ANN_ARC_dimension_arc1 UGS::ANN_ARC_dimension_arc2"},
  {"UGS::ANN_ARC", "UGS::ANN_ARC_dimension_arc UGS::ANN_ARC_all_around"},
  {"UGS::ANN_SUBENT_geom_params", "UGS::ANN_ARC"},
  {"UGS::DIM_ANG", "UGS::DIM_ANG_minor"},
  {"UGS::DIM_ANG_minor", "UGS::TOL_FEAT_DIM_ang_minor", Only(kNx5)},
  {"UGS::Annot::BaseMinorAngleDimension", "UGS::TOL_FEAT_DIM_ang_minor", From(kNx7)},
  {"UGS::Annot::LineDimension", "UGS::Annot::BasePerpendicularDimension"},
  {"UGS::Annot::AngleDimension", "UGS::Annot::BaseMinorAngleDimension"},
  {"UGS::TOL_FEAT_datum_parms", "UGS::TOL_FEAT_datum_ident_parms"},
  {"UGS::TOL_FEAT_datum_instance", "UGS::TOL_FEAT_ident_instance"},
  {"UGS::ANN_DATUM", "UGS::ANN_DATUM_on_feature"},
  {"UGS::DRF_AID_parms", "UGS::ANN_DATUM"},
  {"UGS::ANN_BASE_parms", "UGS::DRF_AID_parms UGS::Annot::AnnotationObjectParms"},
  {"UGS::Annot::DatumParms", "UGS::Annot::DatumOnFeatureParms"},
  {"UGS::Annot::AnnotationObjectParms", "UGS::Annot::DatumParms"},
  {"UGS::FCF_base", "UGS::FCF"},
  {"UGS::FCF_orientation", "UGS::FCF_parallel UGS::FCF_perpendicular UGS::FCF_angular"},
  {"UGS::FCF_form",
   "UGS::FCF_flatness UGS::FCF_straightness UGS::FCF_circular UGS::FCF_cylindrical "
   "UGS::FCF_surface_profile"},
  {"UGS::FCF_parms", "UGS::FCF_form UGS::FCF_orientation UGS::FCF_runout"},
  {"UGS::FCF_method_base", "UGS::FCF_parms UGS::FCF_frame_refs"},
  {"UGS::TOL_zone",
   "UGS::TOL_implied_planar_zone UGS::TOL_cylindrical_zone UGS::TOL_general_offset_zone"},
  {"UGS::LEADER_terminated",
   "UGS::LEADER_arrowhead UGS::LEADER_origin UGS::LEADER_crossed "
   "UGS::Annot::Leader::IntegralArrowhead UGS::LEADER_dot UGS::Annot::Leader::BoxArrowhead"},
  {"UGS::LEADER_segment", "UGS::LEADER_terminated UGS::LEADER_non_terminated"},
  {"UGS::Leader::ElementBase", "UGS::LEADER_segment UGS::LEADER_stub", Only(kNx8)},
  {"UGS::TOL_FEAT_drf_base", "UGS::TOL_FEAT_drf_single"},
  {"UGS::FCF_runout", "UGS::FCF_circular_runout UGS::FCF_total_runout"},
  {"UGS::Annot::BaseAssociativity",
   "UGS::Annot::AnnotationPoint UGS::Annot::LeaderAssociativity UGS::Annot::ObjectAssociativity"},
  {"UGS::Annot::BaseAssociation", "UGS::Annot::Association"},
  {"UGS::Attr::DoubleTAttribute", "UGS::Attr::LWDoubleTAttribute"},
  {"UGS::Attr::TAttribute",
   "UGS::Attr::DoubleTAttribute UGS::Attr::BoolTAttribute UGS::Attr::DateTAttribute "
   "UGS::Attr::IntTAttribute UGS::Attr::StringTAttribute UGS::Attr::NullTAttribute"},
  {"UGS::Attr::Attribute", "UGS::Attr::TAttribute"},
  {"UGS::Attr::BoolTAttribute", "UGS::Attr::LWBoolTAttribute"},
  {"UGS::Attr::DateTAttribute", "UGS::Attr::LWDateTAttribute"},
  {"UGS::Attr::IntTAttribute", "UGS::Attr::LWIntTAttribute"},
  {"UGS::Attr::StringTAttribute", "UGS::Attr::LWStringTAttribute"},
  {"UGS::Attr::NullTAttribute", "UGS::Attr::LWNullTAttribute"},
  {"UGS::SMSP_ATT", "UGS::SMSP_ATT_lw"},
  {"UGS::SMSP_PD_base", "UGS::SMSP_PD"},
  {"UGS::Annot::LabelObject", "UGS::PMI::Label"},
  {"UGS::Leader::PlainBase", "UGS::Leader::Plain"},
  {"UGS::LEADER", "UGS::Leader::PlainBase"},
  {"UGS::Annot::ObjectAssociativity", "UGS::Annot::ScreenPositionAssociativity"},
  {"UGS::ANN_NOTE", "UGS::PMILW_NOTE"},
  {"UGS::CSYSTEM_parms", "UGS::CSYSTEM_xform_parms"},
  {"UGS::SFMAT_material",
   "UGS::SFMAT_material_iso UGS::SFMAT_material_ortho UGS::SFMAT_material_aniso "
   "UGS::SFMAT_material_formability UGS::SFMAT_material_strength UGS::SFMAT_material_fatigue "
   "UGS::SFMAT_material_fluid"},
  {"UGS::SFMAT_property", "UGS::SFMAT_property_exp UGS::SFMAT_property_table"},
  {"UGS::SFEM_value",
   "UGS::SFEM_text_value UGS::CaeFem::ScalarFieldValue UGS::SFEM_scalar_value "
   "UGS::SFEM_int_value"},
  {"UGS::SFEM_value_definition", "UGS::SFEM_expression_def"},
  {"UGS::Part::Field::GeneralBridge", "UGS::Part::Field::ScalarBridge"},
  {"UGS::Part::Field::IField", "UGS::Part::Field::GeneralBridge"},
  {"UGS::Part::PropTable::ScalarValue", "UGS::Part::PropTable::ScalarValueWithExp"},
  {"UGS::Part::PropTable::ValueDefinition", "UGS::Part::PropTable::ExpressionDef"},
  {"UGS::Part::PropTable::Value",
   "UGS::Part::PropTable::IntValue UGS::Part::PropTable::ScalarFieldValue "
   "UGS::Part::PropTable::TextValue UGS::Part::PropTable::ScalarValue"},
  {"UGS::ANN_LABEL", "UGS::PMILW_LABEL"},
};

// Differs from the NX 1 table in more than the prefixes: UGS::OM::MethodicObject is now the top,
// with no object class above it, and UGS::CM_BREF_DATA is new under the subobject. The feature
// parameters stay on the subobject side: UGS::ABS_DPLANE_PARMS leads to UGS::DATUM_PARMS,
// UGS::FEATURE_PARMS, UGS::OM::SubObject and UGS::OM::MethodicObject. UGS::FEATURE_RECORD goes the
// other way, through UGS::RM_entity and the versioned object to the tagged one. The rows carry no
// version range and so apply alike to NX 5, NX 7 and NX 8; a class of just one of them would need
// a row of its own with a range.
constexpr ClassFamily kCm[] = {
  {"UGS::OM::TaggedObject", "UGS::OM::RootObject UGS::OM::VersionedObject UGS::OM::Set"},
  {"UGS::OM::VersionedObject", "UGS::CM_part UGS::RM_entity UGS::CM_object"},
  {"UGS::OM::SubObject",
   "UGS::OM::SaveAuditTrail UGS::OM::SaveAuditTrailEntry UGS::FEATURE_PARMS UGS::CM_BREF_DATA"},
  {"UGS::RM_entity", "UGS::FEATURE_RECORD"},
  {"UGS::FEATURE_PARMS", "UGS::CM_STUB_PARMS UGS::BREP_PARMS UGS::DATUM_PARMS"},
  {"UGS::OM::StorableObject", "UGS::OM::TaggedObject UGS::CM_LIST UGS::CM_GENERIC_NODE"},
  {"UGS::OM::MethodicObject", "UGS::OM::StorableObject UGS::OM::SubObject"},
  {kNoParent, "UGS::OM::MethodicObject"},
  {"UGS::CM_reference", "UGS::FACE_REFERENCE UGS::EDGE_REFERENCE"},
  {"UGS::CM_object", "UGS::BREF UGS::CM_reference"},
  {"UGS::OM::Set", "UGS::OM::HashSet"},
  {"UGS::CM_GENERIC_NODE", "UGS::CM_NODE UGS::CM_EID_NODE UGS::CM_KI_NODE"},
  {"UGS::DATUM_PARMS", "UGS::ABS_DPLANE_PARMS UGS::ABS_DAXIS_PARMS UGS::DATUM_CSYS_PARMS"},
};

// Expressions have a step more than in NX 1: UGS::EXP_expression derives from UGS::EXP_generic,
// and only that one from the versioned object. The row of the versioned object shows how a list is
// split. In "UGS::ESS_part UGS::EXP_generic" the space is at 13, so the first name is the 13
// characters from 0 and the next search starts at 14. No space follows, so the end is taken as the
// length, 30, and the start moves to 31, past the text, which ends the loop.
constexpr ClassFamily kEss[] = {
  {"UGS::OM::TaggedObject", "UGS::OM::RootObject UGS::OM::VersionedObject UGS::OM::Set"},
  {"UGS::OM::VersionedObject", "UGS::ESS_part UGS::EXP_generic"},
  {"UGS::OM::SubObject", "UGS::OM::SaveAuditTrail UGS::OM::SaveAuditTrailEntry"},
  {"UGS::OM::Set", "UGS::OM::OldHashSet UGS::OM::HashSet"},
  {"UGS::OM::StorableObject", "UGS::OM::TaggedObject"},
  {"UGS::OM::MethodicObject", "UGS::OM::StorableObject UGS::OM::SubObject"},
  {kNoParent, "UGS::OM::MethodicObject"},
  {"UGS::EXP_generic", "UGS::EXP_expression"},
};

// The attribute classes form a ladder under the subobject. UGS::Attr::LWIntTAttribute leads to
// UGS::Attr::IntTAttribute, UGS::Attr::TAttribute and UGS::Attr::Attribute, and the other five
// value types are built the same way. The main table holds the same rows for them, so a change to
// one belongs in both. The older records, UGS::ATTRBD to UGS::ATTRBI, remain beside them under
// UGS::RM_complex_record. Mind the spelling of the index maps: UGS::OM_index_for_map has an
// underscore after OM, unlike the UGS::OM:: classes, and a name written the other way would be a
// different class.
constexpr ClassFamily kOcc[] = {
  {"UGS::OM::TaggedObject",
   "UGS::OM::RootObject UGS::OM::VersionedObject UGS::OM::Set UGS::CONFG_manager "
   "UGS::CONFG_position_cache UGS::CONFG_position_set UGS::OM_index_for_map "
   "UGS::CONFG_suppress_state"},
  {"UGS::OM::VersionedObject",
   "UGS::OCC_part UGS::RM_entity UGS::CONFG_configuration UGS::CONFG_data"},
  {"UGS::OM::SubObject",
   "UGS::OM::SaveAuditTrail UGS::OM::SaveAuditTrailEntry UGS::RM_record_area "
   "UGS::RM_complex_record UGS::OM::OptAttValue UGS::Attr::Attribute"},
  {"UGS::OM::StorableObject", "UGS::OM::TaggedObject"},
  {"UGS::OM::MethodicObject", "UGS::OM::StorableObject UGS::OM::SubObject"},
  {kNoParent, "UGS::OM::MethodicObject"},
  {"UGS::RM_entity", "UGS::OCC_instance UGS::RM_displayable_entity"},
  {"UGS::OCC_instance", "UGS::OCC::BasicInstance"},
  {"UGS::RM_displayable_entity", "UGS::OCC_part_occurrence UGS::ES_part_attribute"},
  {"UGS::RM_record_area",
   "UGS::RM_link_record_area UGS::RM_one_complex_record_area UGS::RM_one_link_record_area "
   "UGS::RM_one_int_record_area UGS::RM_complex_record_area"},
  {"UGS::RM_complex_record",
   "UGS::BBOXVL UGS::ATTDIS UGS::MASSPR UGS::ATTRBD UGS::ATTRBN UGS::ATTRBT UGS::ATTRBF "
   "UGS::ATTRBI"},
  {"UGS::OM::Set", "UGS::OM::OldHashSet UGS::OM::HashSet"},
  {"UGS::ES_part_attribute", "UGS::OCC_part_reference"},
  {"UGS::CONFG_position_set", "UGS::CONFG_instance_position_set"},
  {"UGS::OM_index_for_tag_map", "UGS::OM_tag_object_map UGS::OM_tag_int_map"},
  {"UGS::CONFG_data", "UGS::CONFG_component_data"},
  {"UGS::OM::OptAttValue", "UGS::OM::OptPointerValue"},
  {"UGS::OM_index_for_map", "UGS::OM_index_for_tag_map"},
  {"UGS::Attr::DoubleTAttribute", "UGS::Attr::LWDoubleTAttribute"},
  {"UGS::Attr::TAttribute",
   "UGS::Attr::DoubleTAttribute UGS::Attr::BoolTAttribute UGS::Attr::DateTAttribute "
   "UGS::Attr::IntTAttribute UGS::Attr::StringTAttribute UGS::Attr::NullTAttribute"},
  {"UGS::Attr::Attribute", "UGS::Attr::TAttribute"},
  {"UGS::Attr::BoolTAttribute", "UGS::Attr::LWBoolTAttribute"},
  {"UGS::Attr::DateTAttribute", "UGS::Attr::LWDateTAttribute"},
  {"UGS::Attr::IntTAttribute", "UGS::Attr::LWIntTAttribute"},
  {"UGS::Attr::StringTAttribute", "UGS::Attr::LWStringTAttribute"},
  {"UGS::Attr::NullTAttribute", "UGS::Attr::LWNullTAttribute"},
};

// The only table of this file with two classes at the top. UGS::OM_object stands beside
// UGS::OM::MethodicObject and has neither a parent nor children here, whereas in NX 1 the methodic
// object derived from OM_object. Code that walks the hierarchy must therefore not assume a single
// top class. Both names reach the visitor with kNoParent as their parent. The facet data hang from
// the versioned object as before: UGS::FACET_int_topology_data leads to UGS::FACET_topology_data,
// then to UGS::OM::VersionedObject and UGS::OM::TaggedObject.
constexpr ClassFamily kFacet[] = {
  {"UGS::OM::TaggedObject", "UGS::OM::RootObject UGS::OM::VersionedObject"},
  {"UGS::FACET_model_data", "UGS::FACET_float_model_data UGS::FACET_double_model_data"},
  {"UGS::OM::SubObject", "UGS::OM::SaveAuditTrail UGS::OM::SaveAuditTrailEntry"},
  {"UGS::FACET_topology_data", "UGS::FACET_int_topology_data"},
  {"UGS::OM::StorableObject", "UGS::OM::TaggedObject"},
  {"UGS::OM::MethodicObject", "UGS::OM::StorableObject UGS::OM::SubObject"},
  {kNoParent, "UGS::OM::MethodicObject UGS::OM_object"},
  {"UGS::OM::VersionedObject", "UGS::FACET_model_data UGS::FACET_topology_data"},
};
// clang-format on

static_assert(CountChildren(kMain, kNx5) == 405);
// The total equals that of NX 1 although the names do not: one class went, the old top object, and
// one came, UGS::CM_BREF_DATA, so 31 - 1 + 1 = 31. An equal count is thus no sign that two tables
// agree. The version passed here matters only for rows with a range, and this table has none, so
// the figure holds for NX 7 and NX 8 too.
static_assert(CountChildren(kCm, kNx5) == 31);
// Again one class out and one in: the old top object is gone and UGS::EXP_generic is new, which
// keeps the total at 3 + 2 + 2 + 2 + 1 + 2 + 1 + 1 = 14. A parent counts only where another row
// names it as a child, so UGS::EXP_generic adds one through the row of the versioned object and
// its own row adds one more for UGS::EXP_expression.
static_assert(CountChildren(kEss, kNx5) == 14);
// From the 48 of NX 1 the old top object falls away, leaving 47. UGS::OCC::BasicInstance adds 1
// and the attribute classes add 14: the base, its template class, six value types and six LW forms
// of them. That makes 62. A further value type would raise the figure by two, one for the type and
// one for its LW form, and the count of the main table likewise.
static_assert(CountChildren(kOcc, kNx5) == 62);
// The sum is 2 + 2 + 2 + 1 + 1 + 2 + 2 + 2 = 14. The second 2 from the end is the row of kNoParent
// with its two top classes; taking UGS::OM_object for a leftover and dropping it would give 13 and
// stop the build.
static_assert(CountChildren(kFacet, kNx5) == 14);

}  // namespace

// One object serves three generations, so choosing a span by segment kind is only half of a
// lookup: the version must also go to ForEachChild, which skips the rows of other generations.
// Only the main table depends on this. UGS::TOL_FEAT_DIM_hole is under UGS::DIM_HOLE in NX 5 and
// under UGS::Annot::BaseHoleDimension from NX 7, and UGS::LEADER_stub moves from the subobject to
// UGS::Leader::ElementBase in NX 8. Such rows must come in pairs whose ranges neither overlap nor
// leave a gap, or a class would get two parents or none.
constinit const ClassHierarchy kNx5Hierarchy = {
    .main = kMain,
    .cm = kCm,
    .ess = kEss,
    .occ = kOcc,
    .facet = kFacet,
};

}  // namespace Tessra
