// Which entity class each NX class name stands for. The only place in this folder that knows the
// entity classes of the others.

#include "om/factory_tables.h"

#include "annotation/common/annotation_arc.h"
#include "annotation/common/annotation_line.h"
#include "annotation/common/annotation_origin.h"
#include "annotation/common/annotation_text.h"
#include "annotation/common/associativity.h"
#include "annotation/common/draft_point.h"
#include "annotation/common/face_set.h"
#include "annotation/common/leaders/plain_leader.h"
#include "annotation/common/pm_text.h"
#include "annotation/common/scalar.h"
#include "annotation/drafting/label.h"
#include "annotation/drafting/note.h"
#include "annotation/gdt/datum.h"
#include "annotation/gdt/dimension.h"
#include "annotation/gdt/fcf.h"
#include "annotation/gdt/gdt_symbol.h"
#include "annotation/gdt/leader.h"
#include "annotation/gdt/lettering_data.h"
#include "annotation/gdt/setup.h"
#include "annotation/gdt/subfeature.h"
#include "annotation/gdt/tables/keywords.h"
#include "annotation/gdt/tables/labels.h"
#include "annotation/gdt/tables/rules.h"
#include "annotation/gdt/tables/symbols.h"
#include "annotation/gdt/tolerance.h"
#include "annotation/gdt/tolerance_feature.h"
#include "annotation/gdt/tolerance_instance.h"
#include "annotation/pmi/annotation_object.h"
#include "annotation/pmi/associativity_records.h"
#include "annotation/pmi/dimensions/dimension_entity.h"
#include "annotation/pmi/dimensions/edge_associativity.h"
#include "annotation/pmi/fcf_frame.h"
#include "annotation/pmi/smart_model.h"
#include "annotation/pmi/suppression_status.h"
#include "assembly/components/component_sets.h"
#include "assembly/configuration/component_order.h"
#include "assembly/configuration/configuration.h"
#include "assembly/configuration/tag_maps.h"
#include "assembly/occurrences/entity_occurrence.h"
#include "assembly/occurrences/instance.h"
#include "assembly/occurrences/occ_part.h"
#include "assembly/occurrences/part_occurrence.h"
#include "assembly/occurrences/part_reference.h"
#include "assembly/references/ext_reference.h"
#include "assembly/references/reference_set.h"
#include "geometry/arc.h"
#include "geometry/bcurve.h"
#include "geometry/conic.h"
#include "geometry/coordinate_system.h"
#include "geometry/datum_axis.h"
#include "geometry/datum_plane.h"
#include "geometry/facets/facet_data.h"
#include "geometry/facets/faceted_model.h"
#include "geometry/facets/jt_body.h"
#include "geometry/features/cm_list.h"
#include "geometry/features/feature_record.h"
#include "geometry/features/references.h"
#include "geometry/line.h"
#include "geometry/matrix.h"
#include "geometry/point.h"
#include "geometry/solids/solid_body.h"
#include "geometry/xform.h"
#include "materials/material.h"
#include "materials/property.h"
#include "materials/property_table.h"
#include "materials/sfmat/records.h"
#include "om/empty_entities.h"
#include "om/hash_sets.h"
#include "structure/attributes/expression.h"
#include "structure/attributes/part_attribute.h"
#include "structure/display/color_table.h"
#include "structure/display/fonts.h"
#include "structure/display/group.h"
#include "structure/display/layer_category.h"
#include "structure/roots/annotation_root.h"
#include "structure/roots/application_roots.h"
#include "structure/roots/display_root.h"
#include "structure/roots/drawings_root.h"
#include "structure/roots/parameters.h"
#include "structure/roots/rm_entity.h"
#include "structure/roots/rm_part.h"
#include "structure/roots/segment_roots.h"
#include "structure/roots/skeleton.h"
#include "structure/roots/tabnot_root.h"
#include "structure/views/camera.h"
#include "structure/views/layout.h"
#include "structure/views/layout_cache.h"
#include "structure/views/light.h"
#include "structure/views/view.h"
#include "units/measure.h"
#include "units/unit_root.h"
#include "units/unit_type.h"

namespace Tessra {
namespace {

using enum NameTest;

// Apply comes here for names that begin with "RM_" or "UGS::RM_" and passes on the whole name,
// prefix included. The substring test lets one row serve both spellings: "UGS::RM_int_record_area"
// fails the first eight rows, passes the ninth and becomes a ug_RmCreateDispData. Eight of the
// rows make that class. "RM_complex_record" also fits inside "RM_complex_record_area", so the
// longer text stands first; keep that order if the two should ever make different classes.
constexpr FactoryRule kRmRules[] = {
    {kContains, "RM_part", Make<ug_RmPart>},
    {kContains, "RM_entity", Make<ug_RmEntity>},
    {kContains, "RM_displayable_entity", Make<ug_RmDisplayEntity>},
    {kContains, "RM_creation_display_data", Make<ug_RmCreateDispData>},
    {kContains, "RM_double_record_area", Make<ug_RmDoubleRecordArea>},
    {kContains, "RM_one_complex_record_area", Make<ug_RmOneCompRecordArea>},
    {kContains, "RM_one_link_record_area", Make<ug_RmOneLinkRecordArea>},
    {kContains, "RM_link_record_area", Make<ug_RmCreateDispData>},
    {kContains, "RM_int_record_area", Make<ug_RmCreateDispData>},
    {kContains, "RM_string_record_area", Make<ug_RmCreateDispData>},
    {kContains, "RM_one_int_record_area", Make<ug_RmCreateDispData>},
    {kContains, "RM_complex_record_area", Make<ug_RmCreateDispData>},
    {kContains, "RM_record_area", Make<ug_RmCreateDispData>},
    {kContains, "RM_complex_record", Make<ug_RmCreateDispData>},
    {kContains, "RM_sketch_color_prefs", Make<ug_RmSkectchColorPrefs>},
};
// The count is checked by the compiler, so a row lost or doubled in an edit stops the build.
// Whoever adds or removes a row must change the number too. Order, spelling and the chosen class
// are not checked here, so compare those by hand: swapping two rows leaves the count at 15 and
// still compiles.
static_assert(std::size(kRmRules) == 15);
// Two rows of kRulesByName hold the address of this function in place of a maker, and Apply calls
// it only after one of them has passed. It has to be declared above that table for the rows to
// name it. The span points into an array with static storage duration, so it stays valid for the
// whole run and the caller has nothing to free.
std::span<const FactoryRule> RmRules() { return kRmRules; }

// Older names and their "UGS::OM::" forms differ in more than the prefix, as "OM_2hash_set" and
// "UGS::OM::OldHashSet" do, so most classes need two whole-name rows. The two map rows at the end
// test for a substring instead, and so take "OM_tag_int_map" and "UGS::OM_tag_int_map" alike.
// Thirteen rows make ug_RmCreateDispData, although their names share nothing with that class. No
// text here occurs inside another, so the order of these rows does not change a result.
constexpr FactoryRule kOmRules[] = {
    {kIs, "OM_root_object", Make<ug_OmRootObject>},
    {kIs, "UGS::OM::RootObject", Make<ug_OmRootObject>},
    {kIs, "OM_tagged_object", Make<ug_RmCreateDispData>},
    {kIs, "UGS::OM::TaggedObject", Make<ug_RmCreateDispData>},
    {kIs, "OM_storable_object", Make<ug_RmCreateDispData>},
    {kIs, "UGS::OM::StorableObject", Make<ug_RmCreateDispData>},
    {kIs, "OM_methodic_object", Make<ug_RmCreateDispData>},
    {kIs, "UGS::OM::MethodicObject", Make<ug_RmCreateDispData>},
    {kIs, "OM_object", Make<ug_RmCreateDispData>},
    {kIs, "OM_versioned_object", Make<ug_RmCreateDispData>},
    {kIs, "UGS::OM::VersionedObject", Make<ug_RmCreateDispData>},
    {kIs, "OM_subobject", Make<ug_RmCreateDispData>},
    {kIs, "UGS::OM::SubObject", Make<ug_RmCreateDispData>},
    {kIs, "OM_set", Make<ug_RmCreateDispData>},
    {kIs, "UGS::OM::Set", Make<ug_RmCreateDispData>},
    {kIs, "OM_hash_set", Make<ug_OmHashSet>},
    {kIs, "UGS::OM::HashSet", Make<ug_OmHashSet>},
    {kIs, "OM_2hash_set", Make<ug_Om2HashSet>},
    {kIs, "UGS::OM::OldHashSet", Make<ug_Om2HashSet>},
    {kContains, "OM_tag_object_map", Make<ug_OmTagObjMap>},
    {kContains, "OM_tag_int_map", Make<ug_OmTagIntMap>},
};
// A name that reaches this list and passes none of the 21 rows becomes a plain ug_entity, because
// Apply returns the nested result as it is. "UGS::OM::SafeStringObjectMap" is such a name: the
// search by name gives ug_entity, while the list for main segments has a row for it and gives
// ug_OmSafeStringObjectMap. A row for an OM name therefore belongs in this list; put in
// kRulesByName below the prefix rows, it would not be reached.
static_assert(std::size(kOmRules) == 21);
// The prefix rows that lead here are "OM_" and "UGS::OM". The second stops right after the M, with
// neither a colon nor an underscore, so that both "UGS::OM::HashSet" and "UGS::OM_tag_object_map"
// arrive. The first of these then matches the seventeenth row as a whole name, the second the
// twentieth as a substring. A longer prefix would send one of the two forms past this list.
std::span<const FactoryRule> OmRules() { return kOmRules; }

// Whole-name and substring rows are mixed for a reason. "TOL_FEAT_tolerance" is also the start of
// "TOL_FEAT_tolerance_instance", so it is tested as a whole name, once bare and once with "UGS::",
// and the instance goes to ug_TolInstance. As a substring rule placed above the instance row it
// would take both. Names such as "TOL_FEAT_subfeature_name" and "TOL_FEAT_subfeature_tol" differ
// in their last word, so one substring row each is enough for both spellings.
constexpr FactoryRule kToleranceRules[] = {
    {kIs, "TOL_FEAT_feature", Make<ug_TolFeature>},
    {kIs, "UGS::TOL_FEAT_feature", Make<ug_TolFeature>},
    {kContains, "TOL_FEAT_tolerance_instance", Make<ug_TolInstance>},
    {kContains, "TOL_FEAT_ident_instance", Make<ug_TolInstance>},
    {kContains, "TOL_FEAT_DIM_hole", Make<ug_TolFeatDim>},
    {kContains, "TOL_FEAT_DIM_perp", Make<ug_TolFeatDim>},
    {kContains, "TOL_FEAT_DIM_ang_minor", Make<ug_TolFeatDim>},
    {kContains, "TOL_FEAT_DIM_ang_major", Make<ug_TolFeatDim>},
    {kContains, "TOL_FEAT_specification", Make<ug_TolFeatSpecifc>},
    {kContains, "TOL_FEAT_subfeature_name", Make<ug_TolFeatSubfeatName>},
    {kContains, "TOL_FEAT_subfeature_tol", Make<ug_TolFeatSubfeat>},
    {kIs, "TOL_FEAT_tolerance", Make<ug_TolFeatTolerance>},
    {kIs, "UGS::TOL_FEAT_tolerance", Make<ug_TolFeatTolerance>},
    {kIs, "TOL_FEAT_datum", Make<ug_TolDatum>},
    {kIs, "UGS::TOL_FEAT_datum", Make<ug_TolDatum>},
    {kIs, "TOL_FEAT_drf_single", Make<ug_TolDrf>},
    {kIs, "UGS::TOL_FEAT_drf_single", Make<ug_TolDrf>},
};
// Several rows share a class, so 17 rows make fewer kinds of object: the four "TOL_FEAT_DIM_"
// names all give ug_TolFeatDim, and the tolerance and ident instances both give ug_TolInstance.
// These makers carry no extra code that tells the names apart. A change to one of the shared
// classes therefore touches each name that leads to it.
static_assert(std::size(kToleranceRules) == 17);
// The rows "TOL_FEAT_" and "UGS::TOL_FEAT_" that lead here stand far down in kRulesByName, so a
// tolerance name first has to pass by the substring rules above them. A new short text there, for
// example one that occurs in "TOL_FEAT_datum", would take the name before this list is asked. The
// RM and OM lists are reached much earlier, from the eighth to the eleventh row.
std::span<const FactoryRule> ToleranceRules() { return kToleranceRules; }

// The order matters: a substring rule takes every name that the rules before it have left.
constexpr FactoryRule kRulesByName[] = {
    {kContains, "ES_part_attribute", Make<ug_EsPartAttrib>},
    {kContains, "CSYSTEM", Make<ug_CSystem>},
    {kContains, "ES_base_parameter", Make<ug_EsBaseParam>},
    {kContains, "MATRIX", Make<ug_Matrix>},
    {kContains, "VIEW_base", Make<ug_ViewBase>},
    {kContains, "LAYOUT_canned", Make<ug_LayoutCan>},
    {kContains, "ES_base_reference_set", Make<ug_EsBaseRefSet>},
    {kBeginsWith, "RM_", nullptr, RmRules},
    {kBeginsWith, "UGS::RM_", nullptr, RmRules},
    {kBeginsWith, "OM_", nullptr, OmRules},
    {kBeginsWith, "UGS::OM", nullptr, OmRules},
    {kContains, "NAMREC", Make<ug_NamRec>},
    {kContains, "LAYOUT_layout_cache", Make<ug_LayoutCache>},
    {kContains, "LAYOUT_view_cache", Make<ug_LayoutViewCache>},
    {kContains, "LAYOUT_member_view", Make<ug_LayoutMemView>},
    {kContains, "LAYOUT_base", Make<ug_LayoutBase>},
    {kContains, "VIEW_canned", Make<ug_ViewCanned>},
    {kContains, "VIEW_parametric", Make<ug_ViewParametric>},
    {kContains, "DISPLAY_root", Make<ug_DisplayRoot>},
    {kContains, "DISPLAY_face_analysis", Make<ug_RmCreateDispData>},
    {kContains, "ANNOT_root", Make<ug_AnnotRoot>},
    {kContains, "ANN_NOTE", Make<ug_Annotation, uint32_t{KindCode::kDraftingNote}>},
    {kIs, "UGS::Annot::BasicNote", Make<ug_Annotation, uint32_t{KindCode::kDraftingNote}>},
    {kIs, "UGS::PMI::Note", Make<ug_PmiNote>},
    {kIs, "UGS::PMILW_NOTE", Make<ug_PmiNote>},
    {kIs, "ANN_TEXT_dim_or_main_text", Make<ug_AnnotationText>},
    {kIs, "ANN_TEXT_other_text", Make<ug_AnnotationText>},
    {kIs, "UGS::ANN_TEXT_dim_or_main_text", Make<ug_AnnotationText>},
    {kIs, "UGS::ANN_TEXT_other_text", Make<ug_AnnotationText>},
    {kIs, "UGS::ANN_TEXT_dia_rad_text", Make<ug_AnnotationText>},
    {kIs, "ANN_TEXT_dia_rad_text", Make<ug_AnnotationText>},
    {kIs, "UGS::ANN_TEXT_tolerance_text", Make<ug_AnnotationText>},
    {kIs, "ANN_TEXT_tolerance_text", Make<ug_AnnotationText>},
    {kContains, "ASSOC_annotation_point", Make<ug_AnnotationOrigin>},
    {kContains, "ANN_LABEL", Make<ug_AnnotationLabel>},
    {kIs, "UGS::Annot::LabelObject", Make<ug_AnnotationLabel>},
    {kIs, "UGS::PMI::Label", Make<ug_PmiLabel>},
    {kIs, "UGS::PMILW_LABEL", Make<ug_PmiLabel>},
    {kIs, "UGS::PMI::Datum", Make<ug_PmiDatum>},
    {kIs, "UGS::PMILW_DATUM", Make<ug_PmiDatum>},
    {kIs, "UGS::PMI::FCF", Make<ug_PmiFcf>},
    {kIs, "UGS::PMILW_FCF", Make<ug_PmiFcf>},
    {kIs, "ANN_LINE_stub_line", Make<ug_AnnotationLine>},
    {kIs, "UGS::ANN_LINE_stub_line", Make<ug_AnnotationLine>},
    {kBeginsWith, "ANN_LINE_dimension_line1", Make<ug_AnnotationLine>},
    {kBeginsWith, "ANN_LINE_dimension_line2", Make<ug_AnnotationLine>},
    {kBeginsWith, "ANN_LINE_extension_line", Make<ug_AnnotationLine>},
    {kBeginsWith, "UGS::ANN_LINE_dimension_line1", Make<ug_AnnotationLine>},
    {kBeginsWith, "UGS::ANN_LINE_dimension_line2", Make<ug_AnnotationLine>},
    {kBeginsWith, "UGS::ANN_LINE_extension_line", Make<ug_AnnotationLine>},
    {kBeginsWith, "ANN_ARC_dimension_arc", Make<ug_AnnotationArc>},
    {kBeginsWith, "ANN_ARC_dimension_arc1", Make<ug_AnnotationArc>},
    {kBeginsWith, "ANN_ARC_dimension_arc2", Make<ug_AnnotationArc>},
    {kBeginsWith, "UGS::ANN_ARC_dimension_arc1", Make<ug_AnnotationArc>},
    {kBeginsWith, "UGS::ANN_ARC_dimension_arc2", Make<ug_AnnotationArc>},
    {kIs, "UGS::ANN_ARC_all_around", Make<ug_AnnotationArc>},
    {kContains, "CLRDEF", Make<ug_RmCreateDispData>},
    {kContains, "FTE", Make<ug_RmCreateDispData>},
    {kIs, "SO", Make<ug_RmCreateDispData>},
    {kIs, "UGS::SO", Make<ug_RmCreateDispData>},
    {kContains, "VIEW_modeling", Make<ug_RmCreateDispData>},
    {kContains, "VIEW_parametric_base", Make<ug_RmCreateDispData>},
    {kContains, "VIEW_reference_class", Make<ug_entity>},
    {kContains, "POINT", Make<ug_Point>},
    {kIs, "LINE", Make<ug_Line>},
    {kIs, "UGS::WireFrame::Line", Make<ug_Line>},
    {kIs, "CURVE", Make<ug_entity>},
    {kIs, "UGS::WireFrame::Curve", Make<ug_entity>},
    {kIs, "ARC", Make<ug_Arc>},
    {kIs, "UGS::ARC", Make<ug_Arc>},
    {kIs, "ELLIPSE", Make<ug_ellipse>},
    {kIs, "UGS::ELLIPSE", Make<ug_ellipse>},
    {kIs, "PARABOLA", Make<ug_parabola>},
    {kIs, "UGS::PARABOLA", Make<ug_parabola>},
    {kIs, "HYPERBOLA", Make<ug_hyperbola>},
    {kIs, "UGS::HYPERBOLA", Make<ug_hyperbola>},
    {kIs, "BCURVE", Make<ug_BCurve>},
    {kIs, "UGS::BCURVE", Make<ug_BCurve>},
    {kIs, "SOLID_body", Make<ug_SolidBody>},
    {kIs, "UGS::Solid::Body", Make<ug_SolidBody>},
    {kIs, "SOLID_face", Make<ug_SolidFace>},
    {kIs, "UGS::Solid::Face", Make<ug_SolidFace>},
    {kIs, "SOLID_edge", Make<ug_SolidEdge>},
    {kIs, "UGS::Solid::Edge", Make<ug_SolidEdge>},
    {kIs, "DAXIS", Make<ug_DatumAxis>},
    {kIs, "UGS::DAXIS", Make<ug_DatumAxis>},
    {kIs, "DPLANE", Make<ug_DatumPlane>},
    {kIs, "UGS::DPLANE", Make<ug_DatumPlane>},
    {kContains, "CM_part", Make<ug_CmPart>},
    {kIs, "CM_LIST", Make<ug_CmList>},
    {kIs, "UGS::CM_LIST", Make<ug_CmList>},
    {kIs, "FACE_REFERENCE", Make<ug_FaceRef>},
    {kIs, "UGS::FACE_REFERENCE", Make<ug_FaceRef>},
    {kIs, "EDGE_REFERENCE", Make<ug_EdgeRef>},
    {kIs, "UGS::EDGE_REFERENCE", Make<ug_EdgeRef>},
    {kContains, "FEATURE_RECORD", Make<ug_FeatureRec>},
    {kIs, "BREF", Make<ug_BRef>},
    {kIs, "UGS::BREF", Make<ug_BRef>},
    {kIs, "CM_NODE", Make<ug_CmNode>},
    {kIs, "UGS::CM_NODE", Make<ug_CmNode>},
    {kIs, "CM_EID_NODE", Make<ug_CmEidNode>},
    {kIs, "UGS::CM_EID_NODE", Make<ug_CmEidNode>},
    {kIs, "CM_KI_NODE", Make<ug_CmKiNode>},
    {kIs, "UGS::CM_KI_NODE", Make<ug_CmKiNode>},
    {kContains, "ESS_part", Make<ug_EssPart>},
    {kIs, "OCC_part", Make<ug_OccPart>},
    {kIs, "UGS::OCC_part", Make<ug_OccPart>},
    {kIsAnyCase, "OCC_instance", Make<ug_OccInstance>},
    {kIsAnyCase, "UGS::OCC_instance", Make<ug_OccInstance>},
    {kIsAnyCase, "UGS::OCC::BasicInstance", Make<ug_OccInstance>},
    {kContains, "OCC_part_occurrence", Make<ug_OccPartOccurance>},
    {kIs, "Ext_Reference", Make<ug_ExtReference>},
    {kContains, "OCC_part_reference", Make<ug_OccPartReference>},
    {kIsAnyCase, "SKELETON_grid_drawing", Make<ug_SkeletonGridDrawing>},
    {kIsAnyCase, "UGS::SKELETON_grid_drawing", Make<ug_SkeletonGridDrawing>},
    {kContains, "MODELING", Make<ug_Modeling>},
    {kContains, "DRAWINGS_root", Make<ug_DrawingsRoot>},
    {kContains, "SKELETON_grid_modeling", Make<ug_SkeletonGridModeling>},
    {kContains, "SKELETON_grid_sketcher", Make<ug_SkeletonGridSketcher>},
    {kIs, "PLIST", Make<ug_Plist>},
    {kContains, "CSET", Make<ug_Cset>},
    {kIs, "FACET_model", Make<ug_FacetModel>},
    {kIs, "UGS::FACET_model", Make<ug_FacetModel>},
    {kIs, "FACET_topology", Make<ug_FacetTopology>},
    {kIs, "UGS::FACET_topology", Make<ug_FacetTopology>},
    {kContains, "FACET_double_model_data", Make<ug_FacetModelData>},
    {kContains, "FACET_float_model_data", Make<ug_FacetModelData>},
    {kContains, "FACET_int_topology_data", Make<ug_FacetTopologyData>},
    {kContains, "LAYER_category", Make<ug_LayerCategory>},
    {kIs, "UGFONT_table", Make<ug_FontTable>},
    {kIs, "UGS::UGFONT_table", Make<ug_FontTable>},
    {kContains, "COLOR_table", Make<ug_ColorTable>},
    {kContains, "CUTTER_display", Make<ug_CutterDisplay>},
    {kIs, "UGS::Cam::CutterDisplay", Make<ug_CutterDisplay>},
    {kContains, "ACOM_parameter", Make<ug_AcomParameter>},
    {kContains, "ASSY_reference_design", Make<ug_AssyRefDesign>},
    {kIs, "UGS::Assy::ReferenceSet", Make<ug_AssyRefDesign>},
    {kIs, "UGS::ASSY_reference_design_model", Make<ug_AssyRefDesign>},
    {kContains, "LIGHT_source", Make<ug_LightSource>},
    {kContains, "DWG_member_view_parameter", Make<ug_DwgMemViewParm>},
    {kContains, "LAYER_parameter", Make<ug_LayerParameter>},
    {kContains, "UGFONT_table_parameter", Make<ug_FontTableParm>},
    {kContains, "CALCULATOR_parameter", Make<ug_CalculatorParm>},
    {kIs, "SOLID_parameter", Make<ug_SolidParm>},
    {kIs, "UGS::Solid::Parameter", Make<ug_SolidParm>},
    {kContains, "ANNOT_retain_parameter", Make<ug_AnnotRetainParm>},
    {kContains, "MDL_BND_parameter", Make<ug_MdlBndParm>},
    {kContains, "DIM_parameter", Make<ug_DimParameter>},
    {kIs, "UGS::Annot::DimensionParameter", Make<ug_DimParameter>},
    {kContains, "TOLCOM_parameter", Make<ug_TolcomParm>},
    {kContains, "DWG_control_parameter", Make<ug_DwgCtrlParm>},
    {kContains, "TABNOT_root", Make<ug_TabnotRoot>},
    {kContains, "SKELETON_window_borders", Make<ug_SkeletonWndBorders>},
    {kContains, "SKELETON_wcs", Make<ug_SkeletonWcs>},
    {kContains, "CONFG_manager", Make<ug_ConfgManager>},
    {kContains, "CONFG_position_cache", Make<ug_ConfgPosCache>},
    {kContains, "CONFG_configuration", Make<ug_ConfgConfiguration>},
    {kContains, "CONFG_instance_position_set", Make<ug_ConfgInstPosSet>},
    {kContains, "CONFG_component_data", Make<ug_ConfgCompData>},
    {kBeginsWith, "TOL_FEAT_", nullptr, ToleranceRules},
    {kBeginsWith, "UGS::TOL_FEAT_", nullptr, ToleranceRules},
    {kIs, "FACE_SET", Make<ug_FaceSet>},
    {kIs, "UGS::FACE_SET", Make<ug_FaceSet>},
    {kIs, "SCALAR", Make<ug_Scalar>},
    {kIs, "UGS::SCALAR", Make<ug_Scalar>},
    {kIs, "PMTEXT", Make<ug_Pmtext>},
    {kIs, "UGS::PMTEXT", Make<ug_Pmtext>},
    {kIs, "ANNOT_symbol_data", Make<ug_AnnotSymbolData>},
    {kIs, "UGS::ANNOT_symbol_data", Make<ug_AnnotSymbolData>},
    {kContains, "ANNOT_symbol_data_reference", Make<ug_AnnotSymbolDataRef>},
    {kIs, "ANNOT_text_data", Make<ug_AnnotTextData>},
    {kIs, "UGS::ANNOT_text_data", Make<ug_AnnotTextData>},
    {kContains, "ANNOT_text_data_reference", Make<ug_AnnotTextDataRef>},
    {kIs, "EXP_expression", Make<ug_Expression>},
    {kIs, "UGS::EXP_expression", Make<ug_Expression>},
    {kContains, "GDT_RULES_table", Make<ug_GdtRulesTable>},
    {kContains, "GDT_RULES_feature_type", Make<ug_GdtRulesFeatType>},
    {kIs, "KEYWORD", Make<ug_Keyword>},
    {kIs, "UGS::KEYWORD", Make<ug_Keyword>},
    {kContains, "GDT_RULES_characteristic", Make<ug_GdtRulesChar>},
    {kContains, "KEYWORD_table", Make<ug_KeywordTable>},
    {kContains, "ANNOT_label_table", Make<ug_LabelTable>},
    {kIs, "SYMBOL_table", Make<ug_SymbolTable>},
    {kIs, "UGS::SYMBOL_table", Make<ug_SymbolTable>},
    {kIs, "SYMBOL_master", Make<ug_SymbolMaster>},
    {kIs, "UGS::SYMBOL_master", Make<ug_SymbolMaster>},
    {kIs, "ANN_DRFPT", Make<ug_AnnotDraftPoint>},
    {kIs, "UGS::ANN_DRFPT", Make<ug_AnnotDraftPoint>},
    {kIs, "UGS::Annot::DraftPoint", Make<ug_AnnotDraftPoint>},
    // No dictionary or builder declares these two, so no part holds their records.
    {kContains, "ATTR_password", Make<ug_entity>},
    {kContains, "ATTR_int_definition", Make<ug_entity>},
    {kIs, "ANNOT_label", Make<ug_AnnotLabel>},
    {kIs, "UGS::ANNOT_label", Make<ug_AnnotLabel>},
    {kContains, "ANNOT_leader_ref", Make<ug_LeaderRef>},
    {kIs, "ANN_GDT", Make<ug_AnnotGdtSymbol>},
    {kIs, "UGS::ANN_GDT", Make<ug_AnnotGdtSymbol>},
    {kIs, "UGS::Annot::GdtSymbol", Make<ug_AnnotGdtSymbol>},
    {kIs, "UGS::ANN_SYMS", Make<ug_AnnotGdtSymbol>},
    {kIs, "FCF", Make<ug_TolFCF>},
    {kIs, "UGS::FCF", Make<ug_TolFCF>},
    {kIs, "LEADER", Make<ug_Leader>},
    {kIs, "UGS::LEADER", Make<ug_Leader>},
    {kIs, "UGS::Display::Camera", Make<ug_DisplayCamera>},
    {kIs, "UGS::ProdInt::InterfaceSet", Make<ug_ProdIntInterSet>},
    {kIs, "UGS::PMI_root", Make<ug_PMIRoot>},
    {kIs, "UGS::PMI_filter_collection", Make<ug_PMIFilterCollec>},
    {kIs, "UGS::SKELETON_grid_shed", Make<ug_SkeletonGridShed>},
    {kContains, "CONFG_suppress_state", Make<ug_ConfgSuppressState>},
    {kIs, "UGS::Annot::AnnotationPoint", Make<ug_AnnotationPoint>},
    {kIs, "UGS::Annot::Association", Make<ug_AnnotAssociation>},
    {kIs, "UGS::Annot::LeaderAssociativity", Make<ug_AnnotLeaderAssociativity>},
    {kIs, "UGS::Facet::JT::Body", Make<ug_FacetJTBody>},
    {kIs, "UGS::Drawing::SheetNumberManager", Make<ug_DrawingSheetNumberManager>},
    {kIsAnyCase, "UGS::SKELETON_grid_drawing_sheetzones", Make<ug_SkeletonGridDrawingSheetzones>},
    {kIsAnyCase, "UGS::UNIT_root", Make<ug_UnitRoot>},
    {kIsAnyCase, "UNIT_root", Make<ug_UnitRoot>},
    {kIsAnyCase, "UGS::UNIT_measures_table", Make<ug_UnitMeasuresTable>},
    {kIsAnyCase, "UNIT_measures_table", Make<ug_UnitMeasuresTable>},
    {kIsAnyCase, "UGS::UNIT_measure", Make<ug_UnitMeasure>},
    {kIsAnyCase, "UNIT_measure", Make<ug_UnitMeasure>},
    {kIsAnyCase, "UGS::UNIT_type", Make<ug_UnitType>},
    {kIsAnyCase, "UNIT_type", Make<ug_UnitType>},
    {kIsAnyCase, "UGS::GROUP", Make<ug_Group>},
    {kIsAnyCase, "GROUP", Make<ug_Group>},
    {kIsAnyCase, "UGS::SMSP_ROOT", Make<ug_smsp_root>},
    {kIsAnyCase, "UGS::SMSP_PD", Make<ug_smsp_pd>},
    {kIsAnyCase, "UGS::SMSP_GEOM", Make<ug_smsp_geom>},
    {kIsAnyCase, "UGS::SMSP_ATT_lw", Make<ug_smsp_att_lw>},
    {kIsAnyCase, "UGS::Annot::ScreenPositionAssociativity", Make<ug_annot_screen_pos_assoc>},
    {kIsAnyCase, "UGS::XFORM", Make<ug_Xform>},
    {kIsAnyCase, "XFORM", Make<ug_Xform>},
    {kIsAnyCase, "UGS::PHYS_material", Make<ug_phys_material>},
    {kIsAnyCase, "PHYS_material", Make<ug_phys_material>},
    {kIsAnyCase, "UGS::SFMAT_material_iso", Make<ug_sfmat_material_iso>},
    {kIsAnyCase, "SFMAT_material_iso", Make<ug_sfmat_material_iso>},
    {kIsAnyCase, "UGS::SFMAT_material_formability", Make<ug_sfmat_material_formability>},
    {kIsAnyCase, "SFMAT_material_formability", Make<ug_sfmat_material_formability>},
    {kIsAnyCase, "UGS::SFMAT_material_strength", Make<ug_sfmat_material_strength>},
    {kIsAnyCase, "SFMAT_material_strength", Make<ug_sfmat_material_strength>},
    {kIsAnyCase, "UGS::SFMAT_material_ortho", Make<ug_sfmat_material_ortho>},
    {kIsAnyCase, "SFMAT_material_ortho", Make<ug_sfmat_material_ortho>},
    {kIsAnyCase, "UGS::SFMAT_material_aniso", Make<ug_sfmat_material_aniso>},
    {kIsAnyCase, "SFMAT_material_aniso", Make<ug_sfmat_material_aniso>},
    {kIsAnyCase, "UGS::SFMAT_material_fatigue", Make<ug_sfmat_material_fatigue>},
    {kIsAnyCase, "SFMAT_material_fatigue", Make<ug_sfmat_material_fatigue>},
    {kIsAnyCase, "UGS::SFMAT_material_fluid", Make<ug_sfmat_material_fluid>},
    {kIsAnyCase, "UGS::Part::PhysMat::NXMaterial", Make<ug_phymat_nxmaterial>},
    {kIsAnyCase, "UGS::Part::PropTable::PropTable", Make<ug_proptable_proptable>},
    {kIsAnyCase, "UGS::Part::PhysMat::PropTable", Make<ug_proptable_proptable>},
    {kIsAnyCase, "UGS::Part::PropTable::Property", Make<ug_proptable_property>},
    {kIsAnyCase, "UGS::Part::PhysMat::Property", Make<ug_proptable_property>},
    {kIsAnyCase, "UGS::Part::Field::ScalarBridge", Make<ug_FieldScalarBridge>},
    {kIs, "UGS::Leader::Plain", Make<ug_LeaderPlain>},
    {kIs, "UGS::Leader::Extension", Make<ug_LeaderPlain>},
    {kIsAnyCase, "UGS::ExpKf::ExpGroupManager", Make<ug_ExpKf_ExpGroupManager>},
    {kIsAnyCase, "UGS::ExpKf::ExpGroup", Make<ug_ExpKf_ExpGroup>},
    {kIs, "UGS::OCC_entity_occurrence", Make<ug_occ_entity_occurrence>},
    {kIs, "OCC_entity_occurrence", Make<ug_occ_entity_occurrence>},
    {kIsAnyCase, "UGS::AXIS", Make<ug_Axis>},
    {kIs, "UGS::Leader::ExtensionData", Make<ug_LeaderExtensionData>},
    {kIs, "UGS::PMI::PerpendicularDimension",
     Make<ug_pmiLinearDimension, uint32_t{KindCode::kPerpendicularDimension}>},
    {kIs, "UGS::PMILW_DIM_perpendicular",
     Make<ug_pmiLinearDimension, uint32_t{KindCode::kPerpendicularDimension}>},
    {kIs, "UGS::PMI::ParallelDimension",
     Make<ug_pmiLinearDimension, uint32_t{KindCode::kParallelDimension}>},
    {kIs, "UGS::PMILW_DIM_parallel",
     Make<ug_pmiLinearDimension, uint32_t{KindCode::kParallelDimension}>},
    {kIs, "UGS::PMI::MajorAngleDimension",
     Make<ug_pmiAngularDimension, uint32_t{KindCode::kMajorAngleDimension}>},
    {kIs, "UGS::PMILW_DIM_angular_major",
     Make<ug_pmiAngularDimension, uint32_t{KindCode::kMajorAngleDimension}>},
    {kIs, "UGS::PMI::MinorAngleDimension",
     Make<ug_pmiAngularDimension, uint32_t{KindCode::kMinorAngleDimension}>},
    {kIs, "UGS::PMILW_DIM_angular_minor",
     Make<ug_pmiAngularDimension, uint32_t{KindCode::kMinorAngleDimension}>},
    {kIs, "UGS::PMI::RadiusDimension",
     Make<ug_pmiRadialDimension, uint32_t{KindCode::kRadiusDimension}>},
    {kIs, "UGS::PMILW_DIM_radius",
     Make<ug_pmiRadialDimension, uint32_t{KindCode::kRadiusDimension}>},
    {kIs, "UGS::PMI::DiameterDimension",
     Make<ug_pmiRadialDimension, uint32_t{KindCode::kDiameterDimension}>},
    {kIs, "UGS::PMILW_DIM_diameter",
     Make<ug_pmiRadialDimension, uint32_t{KindCode::kDiameterDimension}>},
    {kIs, "UGS::Annot::LineWithParmAssociativity", Make<ug_annotLineWithParmAssociativity>},
    // The strategy of a dimension on a face; dimensions take only edges, so none is made.
    {kIs, "UGS::Annot::ExtractLineDimOnFaceStrategy", Make<ug_entity>},
    {kIs, "UGS::Annot::PointAssociativity", Make<ug_annot_point_associativity>},
    {kIs, "UGS::Annot::DraftPointAssociativity", Make<ug_annot_point_associativity>},
    {kIs, "UGS::Annot::LineAssociativity", Make<ug_annot_point_associativity>},
    {kIs, "UGS::Annot::CurveAssociativity", Make<ug_annot_point_associativity>},
    {kIs, "UGS::Annot::ArcAssociativity", Make<ug_annot_point_associativity>},
    {kIs, "UGS::Annot::FcfFrame", Make<ug_annotFcfFrame>},
    {kIs, "UGS::Annot::Value", Make<ug_annotValue>},
    {kIs, "UGS::Annot::UnitBasis", Make<ug_annotUnitBasis>},
    {kIs, "UGS::Annot::DatumRefFrame", Make<ug_annotDatumRefFrame>},
    {kIs, "UGS::Annot::DatumReference", Make<ug_annotDatumRef>},
    {kIs, "UGS::Annot::SingleDatumReference", Make<ug_annotSingleDatumRef>},
};
// Whole-name rows keep short names from taking longer ones. "OCC_part" is tested with kIs, so
// "OCC_part_occurrence" passes it by and reaches its own substring row; "UGFONT_table" and
// "UGFONT_table_parameter", or "KEYWORD" and "KEYWORD_table", work the same way. Turning such a
// kIs into kContains would give the longer names the wrong class without any error. Before adding
// a substring row, check its text against the names below it; before adding a whole name, check
// that no substring row above already takes it.
static_assert(std::size(kRulesByName) == 285);

// From NX 10 each kind of segment has a list of whole names.
constexpr FactoryRule kMainSegmentRules[] = {
    {kIs, "UGS::MATRIX", Make<ug_Matrix>},
    {kIs, "UGS::POINT", Make<ug_Point>},
    {kIs, "UGS::WireFrame::Line", Make<ug_Line>},
    {kIs, "UGS::ARC", Make<ug_Arc>},
    {kIs, "UGS::ELLIPSE", Make<ug_ellipse>},
    {kIs, "UGS::PARABOLA", Make<ug_parabola>},
    {kIs, "UGS::HYPERBOLA", Make<ug_hyperbola>},
    {kIs, "UGS::BCURVE", Make<ug_BCurve>},
    {kIs, "UGS::DAXIS", Make<ug_DatumAxis>},
    {kIs, "UGS::DPLANE", Make<ug_DatumPlane>},
    {kIs, "UGS::CSYSTEM", Make<ug_CSystem>},
    {kIs, "UGS::XFORM", Make<ug_Xform>},
    {kIs, "Ext_Reference", Make<ug_ExtReference>},
    {kIs, "UGS::Solid::Face", Make<ug_SolidFace>},
    {kIs, "UGS::Solid::Edge", Make<ug_SolidEdge>},
    {kIs, "UGS::Solid::Body", Make<ug_SolidBody>},
    {kIs, "UGS::FACET_model", Make<ug_FacetModel>},
    {kIs, "UGS::FACET_topology", Make<ug_FacetTopology>},
    {kIs, "UGS::Facet::JT::Body", Make<ug_FacetJTBody>},
    {kIs, "UGS::Part::Unit::Type", Make<ug_UnitType>},
    {kIs, "UGS::Part::Unit::SystemType", Make<ug_UnitType>},
    {kIs, "UGS::Part::Unit::Measure", Make<ug_UnitMeasure>},
    {kIs, "UGS::Part::Unit::ProxySystemMeasure", Make<ug_UnitMeasure>},
    {kIs, "UGS::Part::Unit::MeasuresTable", Make<ug_UnitMeasuresTable>},
    {kIs, "UGS::VIEW_base", Make<ug_ViewBase>},
    {kIs, "UGS::Display::Camera", Make<ug_DisplayCamera>},
    {kIs, "UGS::GROUP", Make<ug_Group>},
    {kIs, "UGS::CSET", Make<ug_Cset>},
    {kIs, "UGS::Assy::ReferenceSet", Make<ug_AssyRefDesign>},
    {kIs, "UGS::LIGHT_source", Make<ug_LightSource>},
    {kIs, "UGS::LAYER_category", Make<ug_LayerCategory>},
    {kIsAnyCase, "UGS::Part::PhysMat::Property", Make<ug_proptable_property>},
    {kIsAnyCase, "UGS::Part::PropTableEntity::Property", Make<ug_proptable_property>},
    {kIs, "UGS::PHYS_material", Make<ug_phys_material>},
    {kIsAnyCase, "UGS::Part::PhysMat::PropTable", Make<ug_proptable_proptable>},
    {kIsAnyCase, "UGS::Part::PropTableEntity::PropTable", Make<ug_proptable_proptable>},
    {kIsAnyCase, "UGS::Part::Field::ScalarBridge", Make<ug_FieldScalarBridge>},
    {kIs, "UGS::OM::RootObject", Make<ug_OmRootObject>},
    {kIs, "UGS::ES_part_attribute", Make<ug_EsPartAttrib>},
    {kIs, "UGS::RM_part", Make<ug_RmPart>},
    {kIs, "UGS::RM_sketch_color_prefs", Make<ug_RmSkectchColorPrefs>},
    {kIs, "UGS::Sketch::Colors", Make<ug_RmSkectchColorPrefs>},
    {kIs, "UGS::OM::HashSet", Make<ug_OmHashSet>},
    {kIs, "UGS::OM::OldHashSet", Make<ug_Om2HashSet>},
    {kIs, "UGS::LAYOUT_layout_cache", Make<ug_LayoutCache>},
    {kIs, "UGS::LAYOUT_view_cache", Make<ug_LayoutViewCache>},
    {kIs, "UGS::LAYOUT_canned", Make<ug_LayoutCan>},
    {kIs, "UGS::LAYOUT_base", Make<ug_LayoutBase>},
    {kIs, "UGS::DISPLAY_root", Make<ug_DisplayRoot>},
    {kIs, "UGS::ANNOT_root", Make<ug_AnnotRoot>},
    {kIs, "UGS::Annot::Root", Make<ug_AnnotRoot>},
    {kIs, "UGS::MODELING", Make<ug_Modeling>},
    {kIs, "UGS::DRAWINGS_root", Make<ug_DrawingsRoot>},
    {kIs, "UGS::SKELETON_grid_modeling", Make<ug_SkeletonGridModeling>},
    {kIs, "UGS::SKELETON_grid_sketcher", Make<ug_SkeletonGridSketcher>},
    {kIs, "UGS::SKELETON_grid_drawing", Make<ug_SkeletonGridDrawing>},
    {kIs, "UGS::SKELETON_grid_shed", Make<ug_SkeletonGridShed>},
    {kIs, "UGS::SKELETON_window_borders", Make<ug_SkeletonWndBorders>},
    {kIs, "UGS::SKELETON_wcs", Make<ug_SkeletonWcs>},
    {kIs, "UGS::UGFONT_table", Make<ug_FontTable>},
    {kIs, "UGS::COLOR_table", Make<ug_ColorTable>},
    {kIs, "UGS::Cam::CutterDisplay", Make<ug_CutterDisplay>},
    {kIs, "UGS::ACOM_parameter", Make<ug_AcomParameter>},
    {kIs, "UGS::DWG_member_view_parameter", Make<ug_DwgMemViewParm>},
    {kIs, "UGS::LAYER_parameter", Make<ug_LayerParameter>},
    {kIs, "UGS::UGFONT_table_parameter", Make<ug_FontTableParm>},
    {kIs, "UGS::Solid::Parameter", Make<ug_SolidParm>},
    {kIs, "UGS::ANNOT_retain_parameter", Make<ug_AnnotRetainParm>},
    {kIs, "UGS::MDL_BND_parameter", Make<ug_MdlBndParm>},
    {kIs, "UGS::DIM_parameter", Make<ug_DimParameter>},
    {kIs, "UGS::Annot::DimensionParameter", Make<ug_DimParameter>},
    {kIs, "UGS::TOLCOM_parameter", Make<ug_TolcomParm>},
    {kIs, "UGS::DWG_control_parameter", Make<ug_DwgCtrlParm>},
    {kIs, "UGS::TABNOT_root", Make<ug_TabnotRoot>},
    {kIs, "UGS::ProdInt::InterfaceSet", Make<ug_ProdIntInterSet>},
    {kIs, "UGS::PMI_root", Make<ug_PMIRoot>},
    {kIs, "UGS::PMI::Root", Make<ug_PMIRoot>},
    {kIs, "UGS::PMI_filter_collection", Make<ug_PMIFilterCollec>},
    {kIs, "UGS::PMI::FilterCollection", Make<ug_PMIFilterCollec>},
    {kIs, "UGS::Drawing::SheetNumberManager", Make<ug_DrawingSheetNumberManager>},
    {kIs, "UGS::SKELETON_grid_drawing_sheetzones", Make<ug_SkeletonGridDrawingSheetzones>},
    {kIs, "UGS::SKELETON_DiagrammingGrid", Make<ug_SkeletonDiagrammingGrid>},
    {kIs, "UGS::Part::Unit::Root", Make<ug_UnitRoot>},
    {kIs, "UGS::Annot::BasicNote", Make<ug_Annotation, uint32_t{KindCode::kDraftingNote}>},
    {kIs, "UGS::PMI::Note", Make<ug_PmiNote>},
    {kIs, "UGS::ANN_TEXT_dim_or_main_text", Make<ug_AnnotationText>},
    {kIs, "UGS::ANN_TEXT_other_text", Make<ug_AnnotationText>},
    {kIs, "UGS::ANN_TEXT_dia_rad_text", Make<ug_AnnotationText>},
    {kIs, "UGS::ANN_TEXT_tolerance_text", Make<ug_AnnotationText>},
    {kIs, "UGS::ASSOC_annotation_point", Make<ug_AnnotationOrigin>},
    {kIs, "UGS::Annot::LabelObject", Make<ug_AnnotationLabel>},
    {kIs, "UGS::PMI::Label", Make<ug_PmiLabel>},
    {kIs, "UGS::PMI::Datum", Make<ug_PmiDatum>},
    {kIs, "UGS::PMI::FCF", Make<ug_PmiFcf>},
    {kIs, "UGS::ANN_LINE_stub_line", Make<ug_AnnotationLine>},
    {kIs, "UGS::ANN_LINE_dimension_line1", Make<ug_AnnotationLine>},
    {kIs, "UGS::ANN_LINE_dimension_line2", Make<ug_AnnotationLine>},
    {kIs, "UGS::ANN_LINE_extension_line1", Make<ug_AnnotationLine>},
    {kIs, "UGS::ANN_LINE_extension_line2", Make<ug_AnnotationLine>},
    {kIs, "UGS::ANN_ARC_dimension_arc1", Make<ug_AnnotationArc>},
    {kIs, "UGS::ANN_ARC_dimension_arc2", Make<ug_AnnotationArc>},
    {kIs, "UGS::ANN_ARC_all_around", Make<ug_AnnotationArc>},
    {kIs, "UGS::SMSP_ATT_lw", Make<ug_smsp_att_lw>},
    {kIs, "UGS::Annot::ScreenPositionAssociativity", Make<ug_annot_screen_pos_assoc>},
    {kIs, "UGS::Leader::Plain", Make<ug_LeaderPlain>},
    {kIs, "UGS::Leader::DatumOnExtension", Make<ug_LeaderPlain>},
    {kIs, "UGS::Leader::DatumOnPlain", Make<ug_LeaderPlain>},
    {kIs, "UGS::Leader::Extension", Make<ug_LeaderPlain>},
    {kIs, "UGS::Leader::PlainComponent", Make<ug_LeaderPlainComponent>},
    {kIs, "UGS::Leader::DatumComponent", Make<ug_LeaderPlainComponent>},
    {kIs, "UGS::Leader::ExtensionData", Make<ug_LeaderExtensionData>},
    {kIs, "UGS::Annot::Association", Make<ug_AnnotAssociation>},
    {kIs, "UGS::Annot::LeaderAssociativity", Make<ug_AnnotLeaderAssociativity>},
    {kIs, "UGS::ANNOT_leader_ref", Make<ug_LeaderRef>},
    {kIs, "UGS::SMSP_PD", Make<ug_smsp_pd>},
    {kIs, "UGS::SMSP_GEOM", Make<ug_smsp_geom>},
    {kIs, "UGS::TOL_FEAT_subfeature_tol", Make<ug_TolFeatSubfeat>},
    {kIs, "UGS::TOL_FEAT_specification", Make<ug_TolFeatSpecifc>},
    {kIs, "UGS::SMSP_ROOT", Make<ug_smsp_root>},
    {kIs, "UGS::TOL_FEAT_tolerance", Make<ug_TolFeatTolerance>},
    {kIs, "UGS::FACE_SET", Make<ug_FaceSet>},
    {kIs, "UGS::SCALAR", Make<ug_Scalar>},
    {kIs, "UGS::PMTEXT", Make<ug_Pmtext>},
    {kIs, "UGS::TOL_FEAT_feature", Make<ug_TolFeature>},
    {kIs, "UGS::TOL_FEAT_subfeature_name", Make<ug_TolFeatSubfeatName>},
    {kIs, "UGS::ANNOT_label", Make<ug_AnnotLabel>},
    {kIs, "UGS::TOL_FEAT_datum", Make<ug_TolDatum>},
    {kIs, "UGS::FCF", Make<ug_TolFCF>},
    {kIs, "UGS::ANNOT_symbol_data_reference", Make<ug_AnnotSymbolDataRef>},
    {kIs, "UGS::ANNOT_text_data_reference", Make<ug_AnnotTextDataRef>},
    {kIs, "UGS::ANNOT_text_data", Make<ug_AnnotTextData>},
    {kIs, "UGS::ANNOT_symbol_data", Make<ug_AnnotSymbolData>},
    {kIs, "UGS::ANNOT_label_table", Make<ug_LabelTable>},
    {kIs, "UGS::SYMBOL_table", Make<ug_SymbolTable>},
    {kIs, "UGS::SYMBOL_master", Make<ug_SymbolMaster>},
    {kIs, "UGS::KEYWORD_table", Make<ug_KeywordTable>},
    {kIs, "UGS::KEYWORD", Make<ug_Keyword>},
    {kIs, "UGS::GDT_RULES_table", Make<ug_GdtRulesTable>},
    {kIs, "UGS::GDT_RULES_feature_type", Make<ug_GdtRulesFeatType>},
    {kIs, "UGS::GDT_RULES_characteristic", Make<ug_GdtRulesChar>},
    {kIs, "UGS::TOL_FEAT_drf_single", Make<ug_TolDrf>},
    {kIs, "UGS::TOL_FEAT_ident_instance", Make<ug_TolInstance>},
    {kIs, "UGS::TOL_FEAT_tolerance_instance", Make<ug_TolInstance>},
    {kIs, "UGS::AXIS", Make<ug_Axis>},
    {kIs, "UGS::Annot::GdtSymbol", Make<ug_AnnotGdtSymbol>},
    {kIs, "UGS::TOL_FEAT_DIM_hole", Make<ug_TolFeatDim>},
    {kIs, "UGS::TOL_FEAT_DIM_perp", Make<ug_TolFeatDim>},
    {kIs, "UGS::TOL_FEAT_DIM_ang_minor", Make<ug_TolFeatDim>},
    {kIs, "UGS::TOL_FEAT_DIM_ang_major", Make<ug_TolFeatDim>},
    {kIs, "UGS::Annot::DraftPoint", Make<ug_AnnotDraftPoint>},
    {kIs, "UGS::Annot::AnnotationPoint", Make<ug_AnnotationPoint>},
    {kIs, "UGS::PMI::PerpendicularDimension",
     Make<ug_pmiLinearDimension, uint32_t{KindCode::kPerpendicularDimension}>},
    {kIs, "UGS::PMI::ParallelDimension",
     Make<ug_pmiLinearDimension, uint32_t{KindCode::kParallelDimension}>},
    {kIs, "UGS::Annot::LineWithParmAssociativity", Make<ug_annotLineWithParmAssociativity>},
    // The strategy of a dimension on a face; dimensions take only edges, so none is made.
    {kIs, "UGS::Annot::ExtractLineDimOnFaceStrategy", Make<ug_entity>},
    {kIs, "UGS::Annot::PointAssociativity", Make<ug_annot_point_associativity>},
    {kIs, "UGS::Annot::DraftPointAssociativity", Make<ug_annot_point_associativity>},
    {kIs, "UGS::Annot::LineAssociativity", Make<ug_annot_point_associativity>},
    {kIs, "UGS::Annot::CurveAssociativity", Make<ug_annot_point_associativity>},
    {kIs, "UGS::Annot::ArcAssociativity", Make<ug_annot_point_associativity>},
    {kIs, "UGS::PMI::MajorAngleDimension",
     Make<ug_pmiAngularDimension, uint32_t{KindCode::kMajorAngleDimension}>},
    {kIs, "UGS::PMI::MinorAngleDimension",
     Make<ug_pmiAngularDimension, uint32_t{KindCode::kMinorAngleDimension}>},
    {kIs, "UGS::PMI::RadiusDimension",
     Make<ug_pmiRadialDimension, uint32_t{KindCode::kRadiusDimension}>},
    {kIs, "UGS::PMI::DiameterDimension",
     Make<ug_pmiRadialDimension, uint32_t{KindCode::kDiameterDimension}>},
    {kIs, "UGS::Attr::DAttributeDescriptionDepository",
     Make<ug_AttrDAttributeDescriptionDepositary>},
    {kIs, "UGS::Annot::JogPreferences", Make<ug_AnnotJogPreferences>},
    {kIs, "UGS::Annot::DimensionPreferences", Make<ug_AnnotDimensionPreferences>},
    {kIs, "UGS::Assy::ReferenceSetContents", Make<ug_assyReferencesetContents>},
    {kIs, "UGS::Annot::FcfFrame", Make<ug_annotFcfFrame>},
    {kIs, "UGS::Annot::Value", Make<ug_annotValue>},
    {kIs, "UGS::Annot::UnitBasis", Make<ug_annotUnitBasis>},
    {kIs, "UGS::Annot::DatumRefFrame", Make<ug_annotDatumRefFrame>},
    {kIs, "UGS::Annot::DatumReference", Make<ug_annotDatumRef>},
    {kIs, "UGS::Annot::SingleDatumReference", Make<ug_annotSingleDatumRef>},
    {kIs, "UGS::OM::SafeStringObjectMap", Make<ug_OmSafeStringObjectMap>},
    {kIs, "UGS::PMI::AnnotationPlaneData", Make<ug_PmiAnnotationPlaneData>},
    {kIs, "UGS::Display::DisplayBodySet", Make<ug_DisplayDisplayBodySet>},
    {kIs, "UGS::Drafting::PartRoot", Make<ug_DraftingPartRoot>},
    {kIs, "UGS::MBD::Root", Make<ug_MbdRoot>},
    {kIs, "UGS::Display::SectionList", Make<ug_DisplaySectionList>},
    {kIs, "UGS::PMI::CircleIdSymbol", Make<ug_PmiIdSymbol>},
    {kIs, "UGS::PMI::DividedCircleIdSymbol", Make<ug_PmiIdSymbol>},
    {kIs, "UGS::PMI::TriangleDownIdSymbol", Make<ug_PmiIdSymbol>},
    {kIs, "UGS::PMI::TriangleUpIdSymbol", Make<ug_PmiIdSymbol>},
    {kIs, "UGS::PMI::SquareIdSymbol", Make<ug_PmiIdSymbol>},
    {kIs, "UGS::PMI::DividedSquareIdSymbol", Make<ug_PmiIdSymbol>},
    {kIs, "UGS::PMI::HexagonIdSymbol", Make<ug_PmiIdSymbol>},
    {kIs, "UGS::PMI::DividedHexagonIdSymbol", Make<ug_PmiIdSymbol>},
    {kIs, "UGS::PMI::QuadrantCircleIdSymbol", Make<ug_PmiIdSymbol>},
    {kIs, "UGS::PMI::RoundedBoxIdSymbol", Make<ug_PmiIdSymbol>},
    {kIs, "UGS::PMI::UnderlineIdSymbol", Make<ug_PmiIdSymbol>},
    {kIs, "UGS::PMI::NoSymbolIdSymbol", Make<ug_PmiIdSymbol>},
    {kIs, "UGS::Annot::SuppressionStatus", Make<ug_Annot_SuppressionStatus>},
    {kIs, "UGS::PMIAOG_manager", Make<ug_PmiAogManager>},
    {kIs, "UGS::PMI_GLOBALSET", Make<ug_PmiGlobalset>},
    {kIs, "UGS::ProdInt::RootGroup", Make<ug_ProdIntRootGroup>},
};
// Nearly all rows compare the whole name, and five ignore case, so where two texts differ by more
// than case their order has no effect. The price is that each name must be written out:
// "UGS::ANN_LINE_extension_line1" and "UGS::ANN_LINE_extension_line2" have a row each, where the
// search by name has one prefix rule. Names that look alike can mean different classes: "UGS::FCF"
// makes a ug_TolFCF, "UGS::PMI::FCF" a ug_PmiFcf. The twelve names that end in "IdSymbol" share
// ug_PmiIdSymbol, and their maker is not told which shape was named.
static_assert(std::size(kMainSegmentRules) == 196);

// Each list by kind has to be complete, since Apply gets only one of them and does not look in the
// others or in kRulesByName. That is why "Ext_Reference" and "UGS::OM::RootObject" stand in all
// five lists and the two hash sets in four. A class that can occur in several kinds of segment
// needs a row in each list concerned, and a change to its maker has to be made in all of them.
constexpr FactoryRule kCmSegmentRules[] = {
    {kIs, "Ext_Reference", Make<ug_ExtReference>},
    {kIs, "UGS::CM_LIST", Make<ug_CmList>},
    {kIs, "UGS::FACE_REFERENCE", Make<ug_FaceRef>},
    {kIs, "UGS::EDGE_REFERENCE", Make<ug_EdgeRef>},
    {kIs, "UGS::FEATURE_RECORD", Make<ug_FeatureRec>},
    {kIs, "UGS::BREF", Make<ug_BRef>},
    {kIs, "UGS::CM_NODE", Make<ug_CmNode>},
    {kIs, "UGS::OM::RootObject", Make<ug_OmRootObject>},
    {kIs, "UGS::CM_part", Make<ug_CmPart>},
    {kIs, "UGS::OM::HashSet", Make<ug_OmHashSet>},
    {kIs, "UGS::OM::OldHashSet", Make<ug_Om2HashSet>},
};
// These 11 rows are narrower than their counterparts in the search by name. There "FEATURE_RECORD"
// and "CM_part" are substring rules and "CM_LIST" is accepted with or without "UGS::"; here only
// the full spelling with "UGS::" passes. A bare "CM_LIST" in this kind of segment thus becomes a
// plain ug_entity, and so does "UGS::CM_EID_NODE", which has a row only in kRulesByName.
static_assert(std::size(kCmSegmentRules) == 11);

// "UGS::ExpKf::ExpGroup" is the beginning of "UGS::ExpKf::ExpGroupManager", yet each gets its own
// class in whatever order the rows stand, because kIs compares the full length. With kBeginsWith
// the manager would have to stay first. Case counts here as well, while kRulesByName accepts these
// two names in any case, so a row copied from one table to the other may need its test changed.
constexpr FactoryRule kEssSegmentRules[] = {
    {kIs, "UGS::EXP_expression", Make<ug_Expression>},
    {kIs, "Ext_Reference", Make<ug_ExtReference>},
    {kIs, "UGS::OM::RootObject", Make<ug_OmRootObject>},
    {kIs, "UGS::ESS_part", Make<ug_EssPart>},
    {kIs, "UGS::OM::HashSet", Make<ug_OmHashSet>},
    {kIs, "UGS::OM::OldHashSet", Make<ug_Om2HashSet>},
    {kIs, "UGS::ExpKf::ExpGroupManager", Make<ug_ExpKf_ExpGroupManager>},
    {kIs, "UGS::ExpKf::ExpGroup", Make<ug_ExpKf_ExpGroup>},
};
// Expressions are the one class here that the main list does not know in any form:
// "UGS::EXP_expression" passes the first row of this list, but with the kind kMain it would fall
// through 196 rows to ug_entity. The same holds for "UGS::ESS_part" and the two group names. The
// kind handed to FindEntityMaker therefore decides the class as much as the name does.
static_assert(std::size(kEssSegmentRules) == 8);

// "UGS::OM_tag_object_map" and "UGS::OM_tag_int_map" are listed here directly, since the lists by
// kind have no prefix rows and never lead to kOmRules. All rows of this list have a maker, so
// Apply ends in it without a nested search. The three component orders have a class each and not
// one class with a code, unlike the dimensions of the main list, where Make gets a KindCode as its
// second argument.
constexpr FactoryRule kOccSegmentRules[] = {
    {kIs, "Ext_Reference", Make<ug_ExtReference>},
    {kIs, "UGS::OCC_part_occurrence", Make<ug_OccPartOccurance>},
    {kIs, "UGS::OCC_part_reference", Make<ug_OccPartReference>},
    {kIs, "UGS::OCC::BasicInstance", Make<ug_OccInstance>},
    {kIs, "UGS::CONFG_component_data", Make<ug_ConfgCompData>},
    {kIs, "UGS::OM::RootObject", Make<ug_OmRootObject>},
    {kIs, "UGS::OCC_part", Make<ug_OccPart>},
    {kIs, "UGS::OM::OldHashSet", Make<ug_Om2HashSet>},
    {kIs, "UGS::CONFG_manager", Make<ug_ConfgManager>},
    {kIs, "UGS::OM::HashSet", Make<ug_OmHashSet>},
    {kIs, "UGS::CONFG_position_cache", Make<ug_ConfgPosCache>},
    {kIs, "UGS::CONFG_configuration", Make<ug_ConfgConfiguration>},
    {kIs, "UGS::CONFG_instance_position_set", Make<ug_ConfgInstPosSet>},
    {kIs, "UGS::OM_tag_object_map", Make<ug_OmTagObjMap>},
    {kIs, "UGS::OM_tag_int_map", Make<ug_OmTagIntMap>},
    {kIs, "UGS::Assy::Core::OrderManager", Make<ug_AssyCoreOrderManager>},
    {kIs, "UGS::Assy::Core::ChronologicalComponentOrder",
     Make<ug_AssyCoreChronologicalComponentOrder>},
    {kIs, "UGS::Assy::Core::AlphanumericComponentOrder",
     Make<ug_AssyCoreAlphanumericComponentOrder>},
    {kIs, "UGS::Assy::Core::AlphabeticComponentOrder", Make<ug_AssyCoreAlphabeticComponentOrder>},
    {kIs, "UGS::CONFG_suppress_state", Make<ug_ConfgSuppressState>},
    {kIs, "UGS::OCC_entity_occurrence", Make<ug_occ_entity_occurrence>},
    {kIs, "UGS::COMPOS_real_positioner", Make<ug_ComposRealPositioner>},
};
// Some of these 22 names are known only here. "UGS::COMPOS_real_positioner",
// "UGS::Assy::Core::OrderManager" and the three component orders have no row in kRulesByName, so
// the search by name alone would give a plain ug_entity for them. In the other direction,
// "UGS::OCC_instance" is known by name but not here, where an instance is called
// "UGS::OCC::BasicInstance". Do not assume that one table contains the other.
static_assert(std::size(kOccSegmentRules) == 22);

// The float and the double data both become ug_FacetModelData, and their maker is the same
// function, so the choice of class does not keep which of the two names was found. This is also
// the list for each kind that RulesByKind does not name, so a row added here takes effect for
// those kinds too.
constexpr FactoryRule kFacetSegmentRules[] = {
    {kIs, "Ext_Reference", Make<ug_ExtReference>},
    {kIs, "UGS::FACET_float_model_data", Make<ug_FacetModelData>},
    {kIs, "UGS::FACET_double_model_data", Make<ug_FacetModelData>},
    {kIs, "UGS::FACET_int_topology_data", Make<ug_FacetTopologyData>},
    {kIs, "UGS::OM::RootObject", Make<ug_OmRootObject>},
};
// Only the data classes are listed. "UGS::FACET_model" and "UGS::FACET_topology" belong to the
// main list, and with this one they would end as plain ug_entity objects. The hash sets that the
// other four lists accept have no row here either, so "UGS::OM::HashSet" gives ug_entity as well.
// Five rows make this the shortest list.
static_assert(std::size(kFacetSegmentRules) == 5);

}  // namespace

// Hands out the table in its written order, which Apply relies on. A lookup is a plain scan: a
// name found in the last row costs 285 tests, an unknown one just as many unless a prefix row
// sends it to a shorter list. Nothing is built or remembered between calls, so concurrent calls
// only read constant data. The table holds two spellings of many names as separate rows, because
// no step strips "UGS::" before the comparison.
std::span<const FactoryRule> RulesByName() { return kRulesByName; }

// Chooses one complete table and leaves the matching to Apply. The same name can give different
// objects for different kinds: "UGS::CM_LIST" makes a ug_CmList for kCm and a plain ug_entity for
// kMain. The caller must know the kind of the segment before it asks for a maker, since a wrong
// kind is not reported as an error but shows up as a plain object.
std::span<const FactoryRule> RulesByKind(OmSegmentKind kind) {
  // Each return turns an array into a span that takes its length from the array's type: 196, 11,
  // 8, 22 or 5 rows. The tables can differ in length without an end marker, and a row added to one
  // of them is scanned without a change here. No rows are copied.
  switch (kind) {
    // The main list is by far the longest of the five. "UGS::POINT" is settled by its second row,
    // while an unknown name is compared with all 196. It is also the only list by kind that gives
    // some makers a KindCode: "UGS::PMI::RadiusDimension" and "UGS::PMI::DiameterDimension" both
    // make a ug_pmiRadialDimension, and only that code keeps them apart. Mixing up the two codes
    // would still compile.
    case OmSegmentKind::kMain: return kMainSegmentRules;
    // "UGS::CM_NODE" passes the seventh row of this list and becomes a ug_CmNode. The main list
    // has no such row, so this case cannot be merged with the one above.
    case OmSegmentKind::kCm: return kCmSegmentRules;
    // The names here start with several different prefixes, among them "UGS::EXP_", "UGS::ESS_"
    // and "UGS::ExpKf::", so the kind cannot be worked out from a prefix and has to be passed in.
    case OmSegmentKind::kEss: return kEssSegmentRules;
    // "UGS::CONFG_manager" passes the ninth row and makes a ug_ConfgManager. The configuration
    // names are listed for this kind only, although the search by name knows most of them through
    // substring rules.
    case OmSegmentKind::kOcc: return kOccSegmentRules;
    // Facet segments have no case of their own: they share this branch with each value not named
    // above, so the function returns a usable table for whatever it is given. An enumerator added
    // to OmSegmentKind also lands here until it gets a case, and the default label keeps compilers
    // from warning about it. Its objects would then be matched against the five facet rows, and
    // nearly all would become plain ug_entity objects.
    default: return kFacetSegmentRules;
  }
}

}  // namespace Tessra
