// These tables are for NX 5 to NX 10; NX 12 has RegisterAnnotationClasses. The chains of parents
// end at ANN_BASE, since the dimension's tolerance instance has declared those above it.

#include "annotation/gdt/dimension_classes.h"

#include <utility>

#include "annotation/common/annotation_classes.h"
#include "om/segment.h"

namespace Tessra {
namespace {

constexpr std::string_view kModule = "UGS::TOL_FEAT_DIM";
constexpr std::string_view kLayers = "UGS::LAYER_category";
constexpr std::string_view kEntity = "UGS::RM_entity";
constexpr std::string_view kAnnBase = "UGS::ANN_BASE";
constexpr std::string_view kAnnotation = "UGS::ANNOT_annotation";
// Each pair gives the first version to which its number applies: NX 7 has no pair of its own here
// and takes the 4 listed for NX 5.
constexpr ByVersion kAnnBaseVersion = {{kNx5, 4}, {kNx8, 5}};

// NX 5
constexpr std::string_view kDimAng = "UGS::DIM_ANG";
constexpr std::string_view kDimCirc = "UGS::DIM_CIRC";
constexpr std::string_view kDimLinear = "UGS::DIM_LINEAR";
constexpr std::string_view kDimMeasur = "UGS::DIM_MEASUR";
constexpr std::string_view kDimBase = "UGS::DIM_base";

// From NX 7
constexpr std::string_view kAngle = "UGS::Annot::AngleDimension";
constexpr std::string_view kMinorAngle = "UGS::Annot::BaseMinorAngleDimension";
constexpr std::string_view kMajorAngle = "UGS::Annot::BaseMajorAngleDimension";
constexpr std::string_view kCircle = "UGS::Annot::CircleDimension";
constexpr std::string_view kHole = "UGS::Annot::BaseHoleDimension";
constexpr std::string_view kLine = "UGS::Annot::LineDimension";
constexpr std::string_view kPerpendicular = "UGS::Annot::BasePerpendicularDimension";
constexpr std::string_view kDimension = "UGS::Annot::Dimension";
constexpr std::string_view kMeasurement = "UGS::Annot::MeasurementDimension";
constexpr std::string_view kBase = "UGS::Annot::BaseDimension";
// This table and the two below begin at NX 7 because the rows that use them are limited to NX 7
// and later. An NX 5 row could not take its number from them.
constexpr ByVersion kAngleVersion = {{kNx7, 4}, {kNx8, 5}};
constexpr ByVersion kLineVersion = {{kNx7, 4}, {kNx8, 7}};
// Shared by the measurement and the base class, which name the same module and so must carry the
// same module version: 27 for NX 7, 31 for NX 8, 39 from NX 10.
constexpr ByVersion kDimensionVersion = {{kNx7, 27}, {kNx8, 31}, {kNx10, 39}};

// The block classes differ in name, number and anchor alone; the module, its version and the
// parent are common to them.
constexpr ClassDeclaration Block(std::string_view name, uint32_t number, std::string_view anchor) {
  return {kAlways, name,   "UGS::RM_complex",       {{kNx5, 1}, {kNx8, 2}},
          number,  anchor, "UGS::RM_complex_record"};
}

// clang-format off
constexpr ClassDeclaration kMinorAngleParent[] = {
  {Only(kNx5), "UGS::DIM_ANG_minor", kDimAng, 3,             3000, kEntity, kDimAng},
  {From(kNx7), kMinorAngle,          kAngle,  kAngleVersion, 5000, kEntity, kAngle},
};
// The last field names the common angle class, which kAngleChain declares later. The link is by
// name, so the two spellings must agree for each version.
constexpr ClassDeclaration kMajorAngleParent[] = {
  {Only(kNx5), "UGS::DIM_ANG_major", kDimAng, 3,             4000, kEntity, kDimAng},
  {From(kNx7), kMajorAngle,          kAngle,  kAngleVersion, 6000, kEntity, kAngle},
};

// One row serves NX 5 and the other NX 7 and later. Its last field must be the name that
// kMinorAngleParent declares for the same version, since that class is made just before this one.
constexpr ClassDeclaration kMinorAngleClass[] = {
  {Only(kNx5), "UGS::TOL_FEAT_DIM_ang_minor", kModule, 2, 10000, kLayers, "UGS::DIM_ANG_minor"},
  {From(kNx7), "UGS::TOL_FEAT_DIM_ang_minor", kModule, 3, 10000, kLayers, kMinorAngle},
};
constexpr ClassDeclaration kMajorAngleClass[] = {
  {Only(kNx5), "UGS::TOL_FEAT_DIM_ang_major", kModule, 2, 11000, kLayers, "UGS::DIM_ANG_major"},
  {From(kNx7), "UGS::TOL_FEAT_DIM_ang_major", kModule, 3, 11000, kLayers, kMajorAngle},
};
// Here the parent is the first row of kHoleChain, so it is declared with the supporting classes
// and not ahead of this class as for the angular kinds. The perpendicular kind works the same way.
constexpr ClassDeclaration kHoleClass[] = {
  {Only(kNx5), "UGS::TOL_FEAT_DIM_hole",      kModule, 2, 4000,  kLayers, "UGS::DIM_HOLE"},
  {From(kNx7), "UGS::TOL_FEAT_DIM_hole",      kModule, 3, 4000,  kLayers, kHole},
};
constexpr ClassDeclaration kPerpendicularClass[] = {
  {Only(kNx5), "UGS::TOL_FEAT_DIM_perp",      kModule, 2, 8000,  kLayers, "UGS::DIM_PERP"},
  {From(kNx7), "UGS::TOL_FEAT_DIM_perp",      kModule, 3, 8000,  kLayers, kPerpendicular},
};

// Serves both angular kinds, as it starts at the parent they have in common. Within one version,
// the last field of a row is the name of the next: for NX 8 that leads from AngleDimension through
// MeasurementDimension and BaseDimension to ANN_BASE.
constexpr ClassDeclaration kAngleChain[] = {
  {Only(kNx5), kDimAng,          kOwnModule, 3,                 2000,  kEntity,          kDimMeasur},
  {Only(kNx5), kDimMeasur,       "UGS::DIM", 25,                4000,  kDimLinear,       kDimBase},
  {Only(kNx5), kDimBase,         "UGS::DIM", 25,                1000,  kDimMeasur,       kAnnBase},
  {Only(kNx5), kAnnBase,         kOwnModule, kAnnBaseVersion,   1000,  kDimBase,         kAnnotation},

  {From(kNx7), kAngle,           kOwnModule, kAngleVersion,     2000,  kEntity,          kMeasurement},
  {From(kNx7), kMeasurement,     kDimension, kDimensionVersion, 4000,  kLine,            kBase},
  {From(kNx7), kBase,            kDimension, kDimensionVersion, 1000,  kMeasurement,     kAnnBase},
  {From(kNx7), kAnnBase,         kOwnModule, kAnnBaseVersion,   1000,  kBase,            kAnnotation},
};

// For NX 7 and later the hole class names the circle class as its module, so both rows carry the
// same module version, 3. Raising one means raising the other.
constexpr ClassDeclaration kHoleChain[] = {
  {Only(kNx5), "UGS::DIM_HOLE",  kDimCirc,   2,                 6000,  kEntity,          kDimCirc},
  {Only(kNx5), kDimCirc,         kOwnModule, 2,                 1000,  "UGS::DIM_HOLE",  kDimMeasur},
  {Only(kNx5), kDimMeasur,       "UGS::DIM", 25,                4000,  kDimCirc,         kDimBase},
  {Only(kNx5), kDimBase,         "UGS::DIM", 25,                1000,  kDimMeasur,       kAnnBase},

  {From(kNx7), kHole,            kCircle,    3,                 11000, kEntity,          kCircle},
  {From(kNx7), kCircle,          kOwnModule, 3,                 1000,  kHole,            kMeasurement},
  {From(kNx7), kMeasurement,     kDimension, kDimensionVersion, 4000,  kCircle,          kBase},
  {From(kNx7), kBase,            kDimension, kDimensionVersion, 1000,  kMeasurement,     kAnnBase},

  {kAlways,    kAnnBase,         kOwnModule, kAnnBaseVersion,   1000,  kBase,            kAnnotation},
};

// The perpendicular class belongs to the line class's module, which is why both take kLineVersion:
// 4 for NX 7 and 7 from NX 8. The NX 5 rows pair up in the same way, with 2 for both.
constexpr ClassDeclaration kPerpendicularChain[] = {
  {Only(kNx5), "UGS::DIM_PERP",  kDimLinear, 2,                 6000,  kEntity,          kDimLinear},
  {Only(kNx5), kDimLinear,       kOwnModule, 2,                 1000,  "UGS::DIM_PERP",  kDimMeasur},
  {Only(kNx5), kDimMeasur,       "UGS::DIM", 25,                4000,  kDimLinear,       kDimBase},
  {Only(kNx5), kDimBase,         "UGS::DIM", 25,                1000,  kDimMeasur,       kAnnBase},
  {Only(kNx5), kAnnBase,         kOwnModule, kAnnBaseVersion,   1000,  kDimBase,         kAnnotation},

  {From(kNx7), kPerpendicular,   kLine,      kLineVersion,      12000, kEntity,          kLine},
  {From(kNx7), kLine,            kOwnModule, kLineVersion,      1000,  kPerpendicular,   kMeasurement},
  {From(kNx7), kMeasurement,     kDimension, kDimensionVersion, 4000,  kLine,            kBase},
  {From(kNx7), kBase,            kDimension, kDimensionVersion, 1000,  kMeasurement,     kAnnBase},
  {From(kNx7), kAnnBase,         kOwnModule, kAnnBaseVersion,   1000,  kBase,            kAnnotation},
};
// clang-format on

struct KindClasses {
  // Stays empty for the hole and perpendicular kinds, whose parents are part of the chain.
  std::span<const ClassDeclaration> parent;  // declared before the class itself
  std::span<const ClassDeclaration> own;
  // Begins with the class that the kind's own class, or its separate parent, derives from.
  std::span<const ClassDeclaration> chain;
  // Where the first block class goes; the hole kind alone replaces this default.
  std::string_view lineBlockAnchor = "UGS::FTE";
  // Must agree with the kinds for which the dimension keeps arcs, since those are the records that
  // contain arc blocks.
  bool hasArcs = false;
};

KindClasses ClassesOf(int kindCode) {
  switch (kindCode) {
    case KindCode::kGdtMinorAngleDimension:
      return {.parent = kMinorAngleParent,
              .own = kMinorAngleClass,
              .chain = kAngleChain,
              .hasArcs = true};
    case KindCode::kGdtMajorAngleDimension:
      return {.parent = kMajorAngleParent,
              .own = kMajorAngleClass,
              .chain = kAngleChain,
              .hasArcs = true};
    case KindCode::kGdtHoleDimension:
      return {
          .own = kHoleClass, .chain = kHoleChain, .lineBlockAnchor = "UGS::RM_complex_record_area"};
    // Any code without a case of its own is treated as perpendicular and no error is raised, so a
    // new kind needs a case here.
    default: return {.own = kPerpendicularClass, .chain = kPerpendicularChain};
  }
}

}  // namespace

// The returned class record is what creates the dimension, so this has to run before the first
// instance exists. Later calls for the same kind find the class that is already there.
OmClassRecord& DeclareToleranceDimensionClass(OmSegment& segment, int kindCode) {
  if (segment.version >= kNx12) return *RegisterAnnotationClasses(segment, kindCode);
  const KindClasses classes = ClassesOf(kindCode);
  // The parent goes in ahead of the class because the order of declaration is the order in which
  // the segment receives them.
  segment.Declare(classes.parent);
  return segment.FindOrDeclare(classes.own);
}

void DeclareToleranceDimensionSupport(OmSegment& segment, int kindCode) {
  // For NX 12 the registration done for the class itself takes the place of these tables.
  if (segment.version >= kNx12) return;
  const KindClasses classes = ClassesOf(kindCode);

  // Each block class goes after the one before it.
  std::string_view anchor = classes.lineBlockAnchor;
  // The exchange hands over the old anchor and stores the new name in one step. For a hole, LINEBK
  // goes after RM_complex_record_area, ARWBLK after LINEBK and TXTBL1 after ARWBLK. The names are
  // string literals, so the anchor's view stays valid between calls.
  const auto declareBlock = [&](std::string_view name, uint32_t number) {
    segment.GetOrCreateClassRecord(Block(name, number, std::exchange(anchor, name)));
  };
  declareBlock("UGS::LINEBK", 22);
  declareBlock("UGS::ARWBLK", 558);
  declareBlock("UGS::TXTBL1", 601);
  // With arcs, ANASOC is anchored to ARCBK; without them this step is skipped and it is anchored
  // to TXTBL1, so the sequence has no gap.
  if (classes.hasArcs) declareBlock("UGS::ARCBK", 17);
  declareBlock("UGS::ANASOC", 863);
  declareBlock("UGS::PBDIMR", 788);
  declareBlock("UGS::PBFMDP", 535);
  // The parents come last, after all the block classes.
  segment.Declare(classes.chain);
}

}  // namespace Tessra
