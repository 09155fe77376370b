// The class hierarchy of V15: each parent with its children.

#include "om/dictionaries/class_hierarchy.h"

namespace Tessra {
namespace {

// clang-format off
constexpr ClassFamily kMain[] = {
  {"OM_tagged_object", "OM_root_object OM_versioned_object OM_set"},
  {"OM_versioned_object", "RM_part RM_entity"},
  {"OM_subobject",
   "OM_save_audit_trail OM_save_audit_trail_entry RM_creation_display_data LAYOUT_member_view "
   "VIEW_parametric DISPLAY_face_analysis RM_record_area RM_complex_record VIEW_reference_class "
   "OM_oset"},
  {"RM_displayable_entity", "ES_part_attribute VIEW_base SO SOLID"},
  {"SO", "CSYSTEM ES_base_reference_set POINT CURVE DAXIS DPLANE"},
  {"RM_entity", "RM_displayable_entity ES_base_parameter MATRIX LAYOUT_base"},
  {"LAYOUT_base", "LAYOUT_canned"},
  {"RM_record_area",
   "RM_one_complex_record_area RM_complex_record_area RM_double_record_area "
   "RM_one_link_record_area RM_link_record_area RM_int_record_area RM_string_record_area "
   "RM_one_int_record_area"},
  {"RM_complex_record",
   "NAMREC CLRDEF FTE ATTRBD ATTRBN ATTRBT ATTRBF ATTRBI ATTDIS BBOXVL CSMEM RPMEMB RPMODS "
   "RPXTRA"},
  {"OM_storable_object", "LAYOUT_layout_cache LAYOUT_view_cache OM_tagged_object"},
  {"OM_set", "OM_2hash_set"},
  {"VIEW_modeling", "VIEW_canned"},
  {"ES_base_parameter", "DISPLAY_root ANNOT_root"},
  {"OM_methodic_object", "OM_storable_object OM_subobject"},
  {"OM_object", "OM_methodic_object"},
  {kNoParent, "OM_object"},
  {"VIEW_parametric_base", "VIEW_modeling"},
  {"VIEW_reference_class", "VIEW_parametric_base"},
  {"CURVE", "LINE BCURVE CONIC"},
  {"CONIC", "ARC ELLIPSE PARABOLA HYPERBOLA"},
  {"SOLID", "SOLID_body SOLID_subbody"},
  {"SOLID_subbody", "SOLID_face SOLID_edge"},
};

constexpr ClassFamily kCm[] = {
  {"OM_tagged_object", "OM_root_object OM_versioned_object OM_set"},
  {"OM_versioned_object", "CM_part CM_object RM_entity"},
  {"OM_subobject", "OM_save_audit_trail OM_save_audit_trail_entry FEATURE_PARMS"},
  {"OM_storable_object", "OM_tagged_object CM_LIST CM_GENERIC_NODE"},
  {"OM_methodic_object", "OM_storable_object OM_subobject"},
  {"OM_object", "OM_methodic_object"},
  {kNoParent, "OM_object"},
  {"CM_reference", "FACE_REFERENCE EDGE_REFERENCE"},
  {"RM_entity", "FEATURE_RECORD"},
  {"CM_object", "BREF CM_reference"},
  {"OM_set", "OM_2hash_set"},
  {"FEATURE_PARMS", "BREP_PARMS"},
  {"CM_GENERIC_NODE", "CM_NODE CM_EID_NODE CM_KI_NODE"},
};

constexpr ClassFamily kEss[] = {
  {"OM_tagged_object", "OM_root_object OM_versioned_object OM_set"},
  {"OM_versioned_object", "ESS_part"},
  {"OM_subobject", "OM_save_audit_trail OM_save_audit_trail_entry"},
  {"OM_set", "OM_2hash_set"},
  {"OM_storable_object", "OM_tagged_object"},
  {"OM_methodic_object", "OM_storable_object OM_subobject"},
  {"OM_object", "OM_methodic_object"},
  {kNoParent, "OM_object"},
};

constexpr ClassFamily kOcc[] = {
  {"OM_tagged_object", "OM_root_object OM_versioned_object"},
  {"OM_versioned_object", "OCC_part RM_entity"},
  {"OM_subobject",
   "OM_save_audit_trail OM_save_audit_trail_entry RM_record_area RM_complex_record"},
  {"OM_storable_object", "OM_tagged_object"},
  {"OM_methodic_object", "OM_storable_object OM_subobject"},
  {"OM_object", "OM_methodic_object"},
  {kNoParent, "OM_object"},
  {"RM_entity", "OCC_instance RM_displayable_entity"},
  {"RM_displayable_entity", "OCC_part_occurrence"},
  {"RM_record_area",
   "RM_link_record_area RM_one_complex_record_area RM_one_link_record_area "
   "RM_one_int_record_area"},
  {"RM_complex_record", "BBOXVL ATTDIS"},
};
// clang-format on

static_assert(CountChildren(kMain, kV15) == 76);
static_assert(CountChildren(kCm, kV15) == 26);
static_assert(CountChildren(kEss, kV15) == 12);
static_assert(CountChildren(kOcc, kV15) == 22);

}  // namespace

constinit const ClassHierarchy kV15Hierarchy = {
    .main = kMain,
    .cm = kCm,
    .ess = kEss,
    .occ = kOcc,
};

}  // namespace Tessra
