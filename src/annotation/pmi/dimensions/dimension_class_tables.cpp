// These tables are for NX 5 to NX 10. They look like those of the GD&T dimensions, but differ in
// their anchors and their order.

#include "annotation/pmi/dimensions/dimension_class_tables.h"

#include "annotation/common/annotation_classes.h"
#include "om/segment.h"

namespace Tessra {
namespace {

using namespace KindCode;

// These names recur as class, parent or anchor, and a parent must be spelled as in its own row.
constexpr std::string_view kLayers = "UGS::LAYER_category";
constexpr std::string_view kEntity = "UGS::RM_entity";
constexpr std::string_view kCurve = "UGS::WireFrame::Curve";
constexpr std::string_view kAnnBase = "UGS::ANN_BASE";
constexpr std::string_view kAnnotation = "UGS::ANNOT_annotation";
constexpr std::string_view kDraftBase = "UGS::DRAFT_base";

// NX 5
constexpr std::string_view kPmiLw = "UGS::PMILW";
constexpr std::string_view kDimLinear = "UGS::DIM_LINEAR";
constexpr std::string_view kDimAng = "UGS::DIM_ANG";
constexpr std::string_view kDimCirc = "UGS::DIM_CIRC";
constexpr std::string_view kDimMeasur = "UGS::DIM_MEASUR";
constexpr std::string_view kDimBase = "UGS::DIM_base";

// From NX 7
constexpr std::string_view kPmi = "UGS::PMI::Annotation";
constexpr std::string_view kParallel = "UGS::Annot::BaseParallelDimension";
constexpr std::string_view kLine = "UGS::Annot::LineDimension";
constexpr std::string_view kMinorAngle = "UGS::Annot::BaseMinorAngleDimension";
constexpr std::string_view kMajorAngle = "UGS::Annot::BaseMajorAngleDimension";
constexpr std::string_view kAngle = "UGS::Annot::AngleDimension";
constexpr std::string_view kBasicRadius = "UGS::Annot::BasicRadiusDimension";
constexpr std::string_view kBaseRadius = "UGS::Annot::BaseRadiusDimension";
constexpr std::string_view kDiameter = "UGS::Annot::BaseDiameterDimension";
constexpr std::string_view kCircle = "UGS::Annot::CircleDimension";
constexpr std::string_view kDimension = "UGS::Annot::Dimension";
constexpr std::string_view kMeasurement = "UGS::Annot::MeasurementDimension";
constexpr std::string_view kBase = "UGS::Annot::BaseDimension";
// An entry holds until the next one, so NX 10 takes 7 here. There is none for NX 5, as only rows
// from NX 7 on use it.
constexpr ByVersion kPmiVersion = {{kNx7, 5}, {kNx8, 7}};
constexpr ByVersion kLineVersion = {{kNx7, 4}, {kNx8, 7}};
constexpr ByVersion kAngleVersion = {{kNx7, 4}, {kNx8, 5}};
constexpr ByVersion kDimensionVersion = {{kNx7, 27}, {kNx8, 31}, {kNx10, 39}};

// clang-format off
constexpr ClassDeclaration kParallelClasses[] = {
  {Only(kNx5), "UGS::PMILW_DIM_parallel",     kPmiLw, 3,           18000, kLayers, "UGS::DIM_PARA"},
  {From(kNx7), "UGS::PMI::ParallelDimension", kPmi,   kPmiVersion, 18000, kLayers, kParallel},
};
// Rows go from the dimension's own class towards its parents, and those of one version form a
// chain. For NX 5 it is PMILW_DIM_angular_minor, DIM_ANG_minor, then DIM_ANG, which has no row
// here because the major angle shares it; kAngularParent declares it.
constexpr ClassDeclaration kMinorAngleClasses[] = {
  {Only(kNx5), "UGS::PMILW_DIM_angular_minor",  kPmiLw,  3,             7000, kLayers, "UGS::DIM_ANG_minor"},
  {Only(kNx5), "UGS::DIM_ANG_minor",            kDimAng, 3,             3000, kEntity, kDimAng},
  {From(kNx7), "UGS::PMI::MinorAngleDimension", kPmi,    kPmiVersion,   7000, kLayers, kMinorAngle},
  {From(kNx7), kMinorAngle,                     kAngle,  kAngleVersion, 5000, kCurve,  kAngle},
};
constexpr ClassDeclaration kMajorAngleClasses[] = {
  {Only(kNx5), "UGS::PMILW_DIM_angular_major",  kPmiLw,  3,             8000, kLayers, "UGS::DIM_ANG_major"},
  {Only(kNx5), "UGS::DIM_ANG_major",            kDimAng, 3,             4000, kEntity, kDimAng},
  {From(kNx7), "UGS::PMI::MajorAngleDimension", kPmi,    kPmiVersion,   8000, kLayers, kMajorAngle},
  {From(kNx7), kMajorAngle,                     kAngle,  kAngleVersion, 6000, kCurve,  kAngle},
};
// A radius has one class more between itself and the circular parent than a diameter: from NX 7,
// BasicRadiusDimension and then BaseRadiusDimension lead to CircleDimension.
constexpr ClassDeclaration kRadiusClasses[] = {
  {Only(kNx5), "UGS::PMILW_DIM_radius",     kPmiLw,   3,           14000, kLayers,      "UGS::DIM_RAD"},
  {Only(kNx5), "UGS::DIM_RAD",              kDimCirc, 2,           3000,  kEntity,      "UGS::DIM_RADIAL"},
  {Only(kNx5), "UGS::DIM_RADIAL",           kDimCirc, 2,           2000,  kEntity,      kDimCirc},
  {From(kNx7), "UGS::PMI::RadiusDimension", kPmi,     kPmiVersion, 14000, kLayers,      kBasicRadius},
  {From(kNx7), kBasicRadius,                kCircle,  3,           8000,  kCurve,       kBaseRadius},
  {From(kNx7), kBaseRadius,                 kCircle,  3,           2000,  kBasicRadius, kCircle},
};
// A single middle class leads to the parent shared with the radius. That class is anchored to
// RM_entity in both forms, while the radius's BasicRadiusDimension is anchored to Curve.
constexpr ClassDeclaration kDiameterClasses[] = {
  {Only(kNx5), "UGS::PMILW_DIM_diameter",     kPmiLw,   3,           12000, kLayers, "UGS::DIM_DIAM"},
  {Only(kNx5), "UGS::DIM_DIAM",               kDimCirc, 2,           5000,  kEntity, kDimCirc},
  {From(kNx7), "UGS::PMI::DiameterDimension", kPmi,     kPmiVersion, 12000, kLayers, kDiameter},
  {From(kNx7), kDiameter,                     kCircle,  3,           10000, kEntity, kCircle},
};

// The middle class stands here and not beside the dimension's own class as for the other kinds, so
// it is declared after the blocks. The linear parent is anchored to that middle class, not to
// RM_entity.
constexpr ClassDeclaration kParallelParents[] = {
  {Only(kNx5), "UGS::DIM_PARA", kDimLinear, 2,            4000,  kEntity,         kDimLinear},
  {Only(kNx5), kDimLinear,      kOwnModule, 2,            1000,  "UGS::DIM_PARA", kDimMeasur},
  {From(kNx7), kParallel,       kLine,      kLineVersion, 10000, kCurve,          kLine},
  {From(kNx7), kLine,           kOwnModule, kLineVersion, 1000,  kParallel,       kMeasurement},
};
// Shared by the minor and the major angle.
constexpr ClassDeclaration kAngularParent[] = {
  {Only(kNx5), kDimAng,  kOwnModule, 3,             2000, kEntity, kDimMeasur},
  {From(kNx7), kAngle,   kOwnModule, kAngleVersion, 2000, kEntity, kMeasurement},
};
constexpr ClassDeclaration kRadialParent[] = {
  {Only(kNx5), kDimCirc, kOwnModule, 2,             1000, kEntity, kDimMeasur},
  {From(kNx7), kCircle,  kOwnModule, 3,             1000, kEntity, kMeasurement},
};

void DeclareCommonParents(OmSegment& segment, bool parallel) {
  // In NX 7 the anchor is LineDimension for every kind. From NX 8 a radial dimension takes
  // AngleDimension as well, since only the parallel case is told apart. The NX 5 rows do not use
  // it.
  const std::string_view measurementAnchor = parallel || segment.version < kNx8 ? kLine : kAngle;
  // Within one version the parent of each row is the class of the next, so for NX 5 the chain runs
  // DIM_MEASUR, DIM_base, ANN_BASE, ANNOT_annotation, DRAFT_base. ANN_BASE has two rows because
  // its anchor changes with NX 7. The table is local because one anchor is chosen at run time.
  const ClassDeclaration parents[] = {
    {Only(kNx5), kDimMeasur,   "UGS::DIM",   25,                     4000, kDimLinear,        kDimBase},
    {Only(kNx5), kDimBase,     "UGS::DIM",   25,                     1000, kDimMeasur,        kAnnBase},
    {Only(kNx5), kAnnBase,     kOwnModule,   4,                      1000, kDimBase,          kAnnotation},
    {From(kNx7), kMeasurement, kDimension,   kDimensionVersion,      4000, measurementAnchor, kBase},
    {From(kNx7), kBase,        kDimension,   kDimensionVersion,      1000, kMeasurement,      kAnnBase},
    {From(kNx7), kAnnBase,     kOwnModule,   {{kNx7, 4}, {kNx8, 5}}, 1000, kBase,             kAnnotation},
    {kAlways,    kAnnotation,  "UGS::ANNOT", kAnnotModuleVersion,    1000, kAnnBase,          kDraftBase},
    {kAlways,    kDraftBase,   "UGS::DRAFT", 3,                      1000, kAnnotation,       "UGS::RM_displayable_entity"},
  };
  segment.Declare(parents);
}
// clang-format on

void DeclareBlocks(OmSegment& segment, bool angular) {
  const auto declare = [&](std::string_view name, uint32_t number,
                           std::string_view anchor = "UGS::TXTBL1") {
    constexpr ByVersion kVersion = {{kNx5, 1}, {kNx8, 2}};
    segment.GetOrCreateClassRecord(
        {kAlways, name, "UGS::RM_complex", kVersion, number, anchor, "UGS::RM_complex_record"});
  };
  const bool beforeNx8 = segment.version < kNx8;
  // First, since the blocks below are anchored to it.
  declare("UGS::TXTBL1", 601, "UGS::UGFONT_entry");
  declare("UGS::PBFMDP", 535);
  declare("UGS::PBDIMR", 788);
  declare("UGS::LINEBK", 22);
  // The arc block changes its place: between LINEBK and ARWBLK from NX 8 on, last of all before
  // that.
  if (angular && !beforeNx8) declare("UGS::ARCBK", 17);
  declare("UGS::ARWBLK", 558);
  // The builders fill an entity's attachments in the same versions only.
  if (beforeNx8) declare("UGS::ANASOC", 863);
  if (angular && beforeNx8) declare("UGS::ARCBK", 17);
}

}  // namespace

// Returns the record in which the builder then creates its entity. From NX 12 the registration
// common to annotations takes over, and the tables above are not used.
OmClassRecord& DeclarePmiDimensionClass(OmSegment& segment, int kindCode) {
  if (segment.version >= kNx12) return *RegisterAnnotationClasses(segment, kindCode);
  switch (kindCode) {
    case kMinorAngleDimension: return segment.FindOrDeclare(kMinorAngleClasses);
    case kMajorAngleDimension: return segment.FindOrDeclare(kMajorAngleClasses);
    case kRadiusDimension: return segment.FindOrDeclare(kRadiusClasses);
    case kDiameterDimension: return segment.FindOrDeclare(kDiameterClasses);
    default: return segment.FindOrDeclare(kParallelClasses);
  }
}

void DeclareSharedDimensionClasses(OmSegment& segment, int kindCode) {
  if (segment.version >= kNx12) return;
  const bool parallel = kindCode == kParallelDimension;
  const bool angular = kindCode == kMinorAngleDimension || kindCode == kMajorAngleDimension;

  // The order of declaration is part of the result: the blocks, then the parents of this kind,
  // then those common to all.
  DeclareBlocks(segment, angular);
  if (parallel) {
    segment.Declare(kParallelParents);
  } else {
    // A kind that is neither parallel nor angular counts as radial here, whereas the switch above
    // treats an unlisted one as parallel, so a new kind needs a place in both.
    segment.Declare(angular ? kAngularParent : kRadialParent);
  }
  DeclareCommonParents(segment, parallel);
}

}  // namespace Tessra
