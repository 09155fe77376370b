#include "om/factory.h"

#include <typeindex>

#include <gtest/gtest.h>

#include "annotation/common/annotation_arc.h"
#include "annotation/common/annotation_line.h"
#include "annotation/drafting/note.h"
#include "annotation/gdt/dimension.h"
#include "annotation/pmi/dimensions/dimension_entity.h"
#include "assembly/components/component_sets.h"
#include "assembly/configuration/tag_maps.h"
#include "assembly/occurrences/instance.h"
#include "assembly/references/ext_reference.h"
#include "geometry/coordinate_system.h"
#include "geometry/facets/facet_data.h"
#include "geometry/matrix.h"
#include "geometry/point.h"
#include "lone_segment.h"
#include "materials/property.h"
#include "om/empty_entities.h"
#include "units/unit_root.h"

namespace Tessra {
namespace {

using enum OmSegmentKind;

std::type_index TypeOf(const ug_entity& entity) { return typeid(entity); }

struct Expected {
  std::string_view name;
  std::type_index type;
  int kindCode = KindCode::kNone;
};

TEST(EntityFactory, ByNameTakesTheFirstRuleThatHolds) {
  const std::type_index plain = typeid(ug_entity);
  const Expected kCases[] = {
      {"ZZZ", plain},
      {"CSYSTEM", typeid(ug_CSystem)},
      {"UGS::CSYSTEM", typeid(ug_CSystem)},
      {"MY_CSYSTEM_POINT", typeid(ug_CSystem)},
      {"UGS::MATRIX", typeid(ug_Matrix)},
      {"VIEW_parametric_base", typeid(ug_ViewParametric)},
      {"UGS::VIEW_parametric_base", typeid(ug_ViewParametric)},
      {"VIEW_reference_class_POINT", plain},
      {"RM_one_int_record_area", typeid(ug_RmCreateDispData)},
      // A name that goes to a sub-list never comes back to the main list.
      {"RM_XYZ", plain},
      {"RM_POINT", plain},
      {"UGS::OM_tag_int_map", typeid(ug_OmTagIntMap)},
      {"OM_POINT", plain},
      {"TOL_FEAT_XYZ", plain},
      {"TOL_FEAT_POINT", typeid(ug_Point)},
      {"UGS::TOL_FEAT_DIM_hole", typeid(ug_TolFeatDim)},
      {"occ_instance", typeid(ug_OccInstance)},
      {"SOLID_body2", plain},
      {"CURVE", plain},
      {"UGS::ANN_LINE_extension_line1", typeid(ug_AnnotationLine)},
      {"ANN_ARC_dimension_arc9", typeid(ug_AnnotationArc)},
      {"UGS::ANN_ARC_dimension_arc", plain},
      {"UGS::Part::Unit::Root", plain},
      {"UNIT_ROOT", typeid(ug_UnitRoot)},
      {"PLIST", typeid(ug_Plist)},
      {"UGS::PLIST", plain},
      {"UGS::POINT_center_of_conic_parms", typeid(ug_Point)},
      {"Ext_Reference", typeid(ug_ExtReference)},
      {"UGS::ANN_NOTE", typeid(ug_Annotation), 250004},
      {"UGS::Annot::BasicNote", typeid(ug_Annotation), 250004},
      {"UGS::PMILW_DIM_perpendicular", typeid(ug_pmiLinearDimension), 260001},
      {"UGS::PMI::ParallelDimension", typeid(ug_pmiLinearDimension), 260002},
      {"UGS::PMILW_DIM_angular_major", typeid(ug_pmiAngularDimension), 260003},
      {"UGS::PMI::MinorAngleDimension", typeid(ug_pmiAngularDimension), 260004},
      {"UGS::PMI::RadiusDimension", typeid(ug_pmiRadialDimension), 260005},
      {"UGS::PMILW_DIM_diameter", typeid(ug_pmiRadialDimension), 260006},
  };
  EntityStorage storage;
  for (const Expected& expected : kCases) {
    SCOPED_TRACE(expected.name);
    const auto entity = FindEntityMaker(expected.name)(storage);
    EXPECT_EQ(TypeOf(*entity), expected.type);
    if (expected.kindCode != KindCode::kNone) {
      EXPECT_EQ(entity->kindCode, expected.kindCode);
    }
  }
}

TEST(EntityFactory, ByKindKnowsOnlyTheWholeNamesOfItsList) {
  const std::type_index plain = typeid(ug_entity);
  const struct {
    OmSegmentKind kind;
    Expected expected;
  } kCases[] = {
      {kMain, {"UGS::POINT", typeid(ug_Point)}},
      {kCm, {"UGS::POINT", plain}},
      {kMain, {"UGS::CSYSTEM2", plain}},
      {kMain, {"CSYSTEM", plain}},
      {kMain, {"UGS::Part::Unit::Root", typeid(ug_UnitRoot)}},
      {kMain, {"ugs::part::physmat::PROPERTY", typeid(ug_proptable_property)}},
      {kMain, {"UGS::ANN_LINE_extension_line1", typeid(ug_AnnotationLine)}},
      {kMain, {"UGS::PMI::DiameterDimension", typeid(ug_pmiRadialDimension), 260006}},
      {kOcc, {"UGS::OM_tag_int_map", typeid(ug_OmTagIntMap)}},
      {kMain, {"UGS::OM_tag_int_map", plain}},
      {kFacet, {"UGS::FACET_float_model_data", typeid(ug_FacetModelData)}},
      {kFifth, {"UGS::FACET_float_model_data", typeid(ug_FacetModelData)}},
      {kFifth, {"UGS::OM::HashSet", plain}},
  };
  EntityStorage storage;
  for (const auto& [kind, expected] : kCases) {
    SCOPED_TRACE(expected.name);
    const auto entity = FindEntityMaker(expected.name, kind)(storage);
    EXPECT_EQ(TypeOf(*entity), expected.type);
    if (expected.kindCode != KindCode::kNone) {
      EXPECT_EQ(entity->kindCode, expected.kindCode);
    }
  }
  for (OmSegmentKind kind : {kMain, kCm, kEss, kOcc, kFifth, kFacet}) {
    EXPECT_EQ(TypeOf(*FindEntityMaker("Ext_Reference", kind)(storage)), typeid(ug_ExtReference));
    EXPECT_EQ(TypeOf(*FindEntityMaker("ZZZ", kind)(storage)), plain);
  }
}

TEST(EntityFactory, ClassRecordsAskByKindFromNx10) {
  for (const auto& [version, type] :
       {std::pair<int, std::type_index>{kNx8, typeid(ug_Point)}, {kNx10, typeid(ug_entity)}}) {
    LoneSegment cm(version, kCm);
    const ug_entity& point = *cm.Add({.name = "UGS::POINT"}, 1).GetInstance(0);
    EXPECT_EQ(TypeOf(point), type);
  }
}

}  // namespace
}  // namespace Tessra
