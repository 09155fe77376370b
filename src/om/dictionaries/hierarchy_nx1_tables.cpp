// The class hierarchy of NX 1 and NX 3: each parent with its children.

#include "om/dictionaries/class_hierarchy.h"

namespace Tessra {
namespace {

// clang-format off
constexpr ClassFamily kMain[] = {
  {"OM_tagged_object",
   "OM_root_object RM_sketch_color_prefs OM_versioned_object OM_set ANNOT_symbol_data_reference "
   "ANNOT_text_data_reference ANNOT_text_data ANNOT_sumbol_data ANNOT_label ANNOT_leader_ref "
   "SFMAT_material UNIT_measures_table UNIT_measure UNIT_type"},
  {"OM_versioned_object",
   "RM_part RM_entity ASSOC TOL_FEAT_subfeature KEYWORD GDT_RULES_feature_type "
   "GDT_RULES_characteristic GDT_RULES_table KEYWORD_table ANNOT_label_table SYMBOL_table "
   "SYMBOL_master"},
  {"OM_subobject",
   "OM_save_audit_trail OM_save_audit_trail_entry RM_creation_display_data LAYOUT_member_view "
   "VIEW_parametric DISPLAY_face_analysis DISPLAY_view_expstat DISPLAY_background "
   "DISPLAY_random_color RM_record_area RM_complex_record VIEW_reference_class OM_opt_att_value "
   "OM_oset FEAT ANNOT_parent TOL_FEAT TOL ANNOT_base_member_list SO_parms FACE_SET_member "
   "FACE_SET_member_base ANN_BASE_parms FCF_method_base LEADER_segment LEADER_stub "
   "SFMAT_property"},
  {"RM_displayable_entity",
   "ES_part_attribute VIEW_base SO SKELETON_base CUTTER_display SOLID FACET_topology DRAFT_base "
   "LEADER GROUP"},
  {"SO", "CSYSTEM ES_base_reference_set POINT CURVE DAXIS DPLANE SCALAR XFORM"},
  {"RM_entity",
   "RM_displayable_entity ES_base_parameter MATRIX LAYOUT_base LAYER_category UGFONT_table "
   "COLOR_table LIGHT_source REPRT CSET FACET_model ANN_SUBENT PMTEXT COLLECTION "
   "ANNOT_specification SMRT_MODEL SMRT_MODEL_attributes ATTR_password ATTR_definition "
   "PHYS_material"},
  {"SKELETON_grid", "SKELETON_grid_drawing SKELETON_grid_modeling SKELETON_grid_sketcher"},
  {"LAYOUT_base", "LAYOUT_canned"},
  {"RM_record_area",
   "RM_one_complex_record_area RM_double_record_area RM_one_link_record_area RM_link_record_area "
   "RM_int_record_area RM_one_int_record_area RM_string_record_area RM_complex_record_area"},
  {"RM_complex_record",
   "LIGHT NAMREC CLRDEF FTE ATTRBD ATTRBN ATTRBT ATTRBF ATTRBI ATTDIS BBOXVL RPMEMB RPMODS "
   "RPXTRA EDTEXT PBFMDP PBNOT3 TXTBL1 PBLBL4 LINEBK ARWBLK ANASOC PBDIMR MASSPR ARCBK PBFPS4 "
   "DIMFUN"},
  {"OM_storable_object", "LAYOUT_layout_cache LAYOUT_view_cache OM_tagged_object"},
  {"OM_set", "OM_2hash_set"},
  {"VIEW_modeling", "VIEW_canned"},
  {"ES_base_parameter",
   "DISPLAY_root DRAWINGS_root ANNOT_root MODELING ACOM_parameter DWG_member_view_parameter "
   "LAYER_parameter UGFONT_table_parameter CALCULATOR_parameter SOLID_parameter "
   "ANNOT_retain_parameter TABNOT_parameter MDL_BND_parameter DIM_parameter TOLCOM_parameter "
   "DWG_control_parameter TABNOT_root UNIT_root"},
  {"OM_methodic_object", "OM_storable_object OM_subobject"},
  {"OM_object", "OM_methodic_object"},
  {kNoParent, "OM_object"},
  {"SKELETON_base", "SKELETON_grid SKELETON_window_borders SKELETON_wcs"},
  {"VIEW_parametric_base", "VIEW_modeling"},
  {"VIEW_reference_class", "VIEW_parametric_base"},
  {"ASSY_reference_set", "ASSY_reference_design"},
  {"OM_opt_att_value", "OM_opt_pointer_value"},
  {"ES_base_reference_set", "ASSY_reference_set"},
  {"CURVE", "LINE BCURVE CONIC"},
  {"CONIC", "ARC ELLIPSE PARABOLA HYPERBOLA"},
  {"SOLID", "SOLID_body SOLID_subbody"},
  {"SOLID_subbody", "SOLID_face SOLID_edge"},
  {"REPRT", "PLIST"},
  {"ANN_NOTLBL", "ANN_NOTE ANN_LABEL"},
  {"ANN_SUBENT_text",
   "ANN_TEXT_dim_or_main_text ANN_TEXT_tolerance_text ANN_TEXT_dia_rad_text ANN_TEXT_other_text"},
  {"ASSOC", "ASSOC_annotation_point"},
  {"DRF_AID", "ANN_NOTLBL DRF_AID_simple_text ANN_DRFPT ANN_GDT"},
  {"ANN_BASE", "DRF_AID DIM_base"},
  {"ANNOT_annotation", "ANN_BASE ANNOT_container"},
  {"DRAFT_base", "ANNOT_annotation"},
  {"ANN_SUBENT", "ANN_SUBENT_text ANN_SUBENT_geom"},
  {"ANN_LINE", "ANN_LINE_stub_line ANN_LINE_dimension_line ANN_LINE_extension_line"},
  {"ANN_LINE_dimension_line", "ANN_LINE_dimension_line1 ANN_LINE_dimension_line2"},
  {"ANN_SUBENT_geom", "ANN_LINE ANN_SUBENT_geom_params"},
  {"DIM_HOLE", "TOL_FEAT_DIM_hole"},
  {"COLLECTION", "FACE_SET"},
  {"TOL_FEAT_instance", "TOL_FEAT_tolerance_instance TOL_FEAT_datum_instance"},
  {"ANNOT_specification", "TOL_FEAT_specification SMRT_MODEL_specification"},
  {"TOL_FEAT_base", "TOL_FEAT_feature TOL_FEAT_datum TOL_FEAT_drf_base"},
  {"FEAT_face_set", "FEAT_design"},
  {"TOL_FEAT_size_base", "TOL_FEAT_tol_of_size"},
  {"TOL_tolerance_of_size", "TOL_unilateral TOL_bilateral"},
  {"TOL", "TOL_cache TOL_tolerance"},
  {"FEAT_rule", "FEAT_split_rule FEAT_base_face_rule"},
  {"TOL_FEAT_member_list", "TOL_FEAT_callout_members TOL_FEAT_dir_dim_members"},
  {"SCALAR_parms", "SCALAR_exp_parms"},
  {"FACE_SET_member", "FACE_SET_OBJECT"},
  {"DIM_CIRC", "DIM_HOLE"},
  {"DIM_MEASUR", "DIM_CIRC DIM_LINEAR DIM_ANG"},
  {"DIM_base", "DIM_MEASUR"},
  {"ANNOT_gdt", "TOL_FEAT_instance FCF_base"},
  {"ANNOT_container", "ANNOT_gdt"},
  {"SMRT_MODEL", "TOL_FEAT_base"},
  {"FEAT", "FEAT_face_set FEAT_rule FEAT_annotation"},
  {"TOL_FEAT", "TOL_FEAT_size_base TOL_FEAT_datum_ref TOL_FEAT_datum_parms"},
  {"TOL_tolerance", "TOL_tolerance_of_size TOL_zone"},
  {"ANNOT_member_list", "TOL_FEAT_member_list"},
  {"ANNOT_base_member_list", "ANNOT_member_list"},
  {"SO_parms", "SCALAR_parms POINT_parms CSYSTEM_parms"},
  {"TOL_FEAT_subfeature", "TOL_FEAT_subfeature_name TOL_FEAT_subfeature_tol"},
  {"POINT_parms", "POINT_on_curve_parms POINT_on_annotation_parms"},
  {"SMRT_MODEL_attributes", "TOL_FEAT_tolerance"},
  {"ATTR_definition", "ATTR_int_definition"},
  {"DIM_PERP", "TOL_FEAT_DIM_perp"},
  {"DIM_LINEAR", "DIM_PERP"},
  {"TOL_FEAT_directed_dim", "TOL_FEAT_linear_dir_dim TOL_FEAT_angular_dir_dim"},
  {"TOL_FEAT_refined_size", "TOL_FEAT_directed_dim"},
  {"TOL_FEAT_tol_of_size", "TOL_FEAT_refined_size TOL_FEAT_limits_and_fits"},
  {"ANN_LINE_extension_line", "ANN_LINE_extension_line1 ANN_LINE_extension_line2"},
  {"ANN_ARC_dimension_arc", "ANN_ARC_dimension_arc1 ANN_ARC_dimension_arc2"},
  {"ANN_ARC", "ANN_ARC_dimension_arc"},
  {"ANN_SUBENT_geom_params", "ANN_ARC"},
  {"DIM_ANG", "DIM_ANG_minor"},
  {"DIM_ANG_minor", "TOL_FEAT_DIM_ang_minor"},
  {"TOL_FEAT_datum_parms", "TOL_FEAT_datum_ident_parms"},
  {"DRF_AID_parms", "ANN_DATUM"},
  {"ANN_DATUM", "ANN_DATUM_on_feature"},
  {"ANN_BASE_parms", "DRF_AID_parms"},
  {"TOL_FEAT_datum_instance", "TOL_FEAT_ident_instance"},
  {"FCF_base", "FCF"},
  {"FCF_orientation", "FCF_parallel FCF_perpendicular FCF_angular"},
  {"FCF_form", "FCF_flatness FCF_straightness FCF_circular FCF_cylindrical FCF_surface_profile"},
  {"FCF_parms", "FCF_form FCF_orientation FCF_runout"},
  {"FCF_method_base", "FCF_parms FCF_frame_refs"},
  {"TOL_zone", "TOL_implied_planar_zone TOL_cylindrical_zone TOL_general_offset_zone"},
  {"LEADER_terminated", "LEADER_arrowhead"},
  {"LEADER_segment", "LEADER_terminated"},
  {"TOL_FEAT_drf_base", "TOL_FEAT_drf_single"},
  {"FCF_runout", "FCF_circular_runout FCF_total_runout"},
  {"CSYSTEM_parms", "CSYSTEM_xform_parms"},
  {"SFMAT_material",
   "SFMAT_material_iso SFMAT_material_ortho SFMAT_material_aniso SFMAT_material_formability "
   "SFMAT_material_strength SFMAT_material_fatigue"},
  {"SFMAT_property", "SFMAT_property_exp SFMAT_property_table"},
};

// Rows are not sorted from the top down. ForEachChild visits them as written, so OM_root_object
// comes up with its parent OM_tagged_object five rows before that parent is itself named as a
// child. Code that needs a whole chain must collect the pairs first. One such chain is CM_NODE,
// CM_GENERIC_NODE, OM_storable_object, OM_methodic_object, OM_object, which passes by
// OM_tagged_object, while BREF reaches the same top through CM_object, OM_versioned_object and
// OM_tagged_object.
constexpr ClassFamily kCm[] = {
  {"OM_tagged_object", "OM_root_object OM_versioned_object OM_set"},
  {"OM_versioned_object", "CM_part RM_entity CM_object"},
  {"OM_subobject", "OM_save_audit_trail OM_save_audit_trail_entry FEATURE_PARMS"},
  {"RM_entity", "FEATURE_RECORD"},
  {"FEATURE_PARMS", "CM_STUB_PARMS BREP_PARMS DATUM_PARMS"},
  {"OM_storable_object", "OM_tagged_object CM_LIST CM_GENERIC_NODE"},
  {"OM_methodic_object", "OM_storable_object OM_subobject"},
  {"OM_object", "OM_methodic_object"},
  {kNoParent, "OM_object"},
  {"CM_reference", "FACE_REFERENCE EDGE_REFERENCE"},
  {"CM_object", "BREF CM_reference"},
  {"OM_set", "OM_hash_set"},
  {"CM_GENERIC_NODE", "CM_NODE CM_EID_NODE CM_KI_NODE"},
  {"DATUM_PARMS", "ABS_DPLANE_PARMS ABS_DAXIS_PARMS DATUM_CSYS_PARMS"},
};

// The smallest set together with the facet table: the object manager's own classes plus ESS_part
// and EXP_expression, both directly under OM_versioned_object. The core rows are repeated in each
// table because a lookup sees only the families of one segment kind. The children of a shared
// parent may differ too: OM_set has both hash sets here, but only OM_hash_set in the table above.
// A change to a core class therefore has to be made in all five tables.
constexpr ClassFamily kEss[] = {
  {"OM_tagged_object", "OM_root_object OM_versioned_object OM_set"},
  {"OM_versioned_object", "ESS_part EXP_expression"},
  {"OM_subobject", "OM_save_audit_trail OM_save_audit_trail_entry"},
  {"OM_set", "OM_2hash_set OM_hash_set"},
  {"OM_storable_object", "OM_tagged_object"},
  {"OM_methodic_object", "OM_storable_object OM_subobject"},
  {"OM_object", "OM_methodic_object"},
  {kNoParent, "OM_object"},
};

// Where a list runs over several lines, the compiler joins the pieces without adding anything, so
// each piece but the last must end in a space. Without the one after CONFG_position_cache, that
// name and CONFG_position_set would fuse into one unknown class and the count would drop from 48
// to 47. Two spaces in a row would do the opposite and produce an empty name, since the split
// takes each single space as an end.
constexpr ClassFamily kOcc[] = {
  {"OM_tagged_object",
   "OM_root_object OM_versioned_object OM_set CONFG_manager CONFG_position_cache "
   "CONFG_position_set OM_index_for_map CONFG_suppress_state"},
  {"OM_versioned_object", "OCC_part RM_entity CONFG_configuration CONFG_data"},
  {"OM_subobject",
   "OM_save_audit_trail OM_save_audit_trail_entry RM_record_area RM_complex_record "
   "OM_opt_att_value"},
  {"OM_storable_object", "OM_tagged_object"},
  {"OM_methodic_object", "OM_storable_object OM_subobject"},
  {"OM_object", "OM_methodic_object"},
  {kNoParent, "OM_object"},
  {"RM_entity", "OCC_instance RM_displayable_entity"},
  {"RM_displayable_entity", "OCC_part_occurrence ES_part_attribute"},
  {"RM_record_area",
   "RM_link_record_area RM_one_complex_record_area RM_one_link_record_area "
   "RM_one_int_record_area RM_complex_record_area"},
  {"RM_complex_record", "BBOXVL ATTDIS MASSPR ATTRBD ATTRBN ATTRBT ATTRBF ATTRBI"},
  {"OM_set", "OM_2hash_set OM_hash_set"},
  {"ES_part_attribute", "OCC_part_reference"},
  {"CONFG_position_set", "CONFG_instance_position_set"},
  {"OM_index_for_tag_map", "OM_tag_object_map OM_tag_int_map"},
  {"CONFG_data", "CONFG_component_data"},
  {"OM_opt_att_value", "OM_opt_pointer_value"},
  {"OM_index_for_map", "OM_index_for_tag_map"},
};

// The last row connects the two facet families to the rest: FACET_float_model_data leads to
// FACET_model_data, then OM_versioned_object, OM_tagged_object, OM_storable_object,
// OM_methodic_object and OM_object. Without that row the families would have children but no
// parent of their own. FACET_topology_data has a single child here, while FACET_model_data has a
// float and a double one.
constexpr ClassFamily kFacet[] = {
  {"OM_tagged_object", "OM_root_object OM_versioned_object"},
  {"FACET_model_data", "FACET_float_model_data FACET_double_model_data"},
  {"OM_subobject", "OM_save_audit_trail OM_save_audit_trail_entry"},
  {"FACET_topology_data", "FACET_int_topology_data"},
  {"OM_storable_object", "OM_tagged_object"},
  {"OM_methodic_object", "OM_storable_object OM_subobject"},
  {"OM_object", "OM_methodic_object"},
  {kNoParent, "OM_object"},
  {"OM_versioned_object", "FACET_model_data FACET_topology_data"},
};
// clang-format on

static_assert(CountChildren(kMain, kNx1) == 302);
// Counted by the compiler, so a name lost or added by a slip in a list stops the build. In row
// order the sum is 3 + 3 + 3 + 1 + 3 + 3 + 2 + 1 + 1 + 2 + 2 + 1 + 3 + 3 = 31. Adding a class on
// purpose means raising the figure along with it.
static_assert(CountChildren(kCm, kNx1) == 31);
// The sum is 3 + 2 + 2 + 2 + 1 + 2 + 1 + 1 = 14. Children are counted, not rows, and OM_object is
// included through the row whose parent is kNoParent.
static_assert(CountChildren(kEss, kNx1) == 14);
// The largest parts are the eight children of OM_tagged_object and the eight of RM_complex_record.
// Only the number is compared: a misspelt name, or one listed under the wrong parent, leaves it at
// 48, so an edit of that sort has to be checked by eye.
static_assert(CountChildren(kOcc, kNx1) == 48);
// The sum is 2 + 2 + 2 + 1 + 1 + 2 + 1 + 1 + 2 = 14, equal to the count above by chance, since the
// names differ. No row of this file gives a version range, so each keeps kAlways and the counts
// made for NX 1 hold for NX 3 as well.
static_assert(CountChildren(kFacet, kNx1) == 14);

}  // namespace

// The spans point into the constant arrays above, which last as long as the program, so copies of
// a span stay valid. With constinit the build fails if the object would need work at startup, so
// initialisers in other files can read it whatever order they run in. The designators must keep
// the order of the members in BySegmentKind. A kind without a member here gets an empty span, over
// which ForEachChild visits nothing.
constinit const ClassHierarchy kNx1Hierarchy = {
    .main = kMain,
    .cm = kCm,
    .ess = kEss,
    .occ = kOcc,
    .facet = kFacet,
};

}  // namespace Tessra
