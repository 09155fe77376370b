/*
 * Creates datums with their labels, and the reference frames that stand on them, and writes the
 * records of both. CreateDatumToleranceFeature ties a datum to its tolerance feature.
 * FindOrCreateDatumReferenceFrame makes a frame when one is first asked for, derives its geometry
 * from the feature's first face, and stores it in the datum for later calls. The objects point at
 * each other, so the write methods only have to follow these pointers.
 */
#include "annotation/gdt/datum.h"

#include "annotation/common/face_set.h"
#include "annotation/gdt/record_pieces.h"
#include "annotation/gdt/shared_classes.h"
#include "annotation/gdt/subfeature.h"
#include "annotation/gdt/tables/labels.h"
#include "geometry/solids/kernel_queries.h"
#include "geometry/solids/solid_body.h"
#include "geometry/xform.h"
#include "util/text.h"

namespace Tessra {
namespace {

constexpr std::string_view kDatumModule = "UGS::TOL_FEAT_DATUM";
constexpr std::string_view kDrfModule = "UGS::TOL_FEAT_DRF";
// Also the version of UGS::AXIS_drf_datum_parms from NX 8 on, when that class belongs to the
// frame's module.
constexpr ByVersion kDrfVersion = {{kNx5, 1}, {kNx8, 2}};
constexpr std::string_view kAxis = "UGS::AXIS";
constexpr ByVersion kAxisVersion = {{kNx5, 5}, {kNx8, 6}};

// clang-format off
constexpr ClassDeclaration kDatumClasses[] = {
  {kAlways, "UGS::TOL_FEAT_datum",             kDatumModule, 1,  90000, "UGS::ANNOT_label", "UGS::TOL_FEAT_base",        {0x88302642, 0x57F41AFE}},
  GdtClass::kFeatureBase,
  GdtClass::kSmartModel,
  {kAlways, "UGS::TOL_FEAT_datum_ident_parms", kDatumModule, 1,  12000, kAtEnd,             "UGS::TOL_FEAT_datum_parms", {0x47976C06, 0x252C8FC4}},
  {kAlways, "UGS::TOL_FEAT_datum_parms",       kDatumModule, 1,  7000,  kAtEnd,             "UGS::TOL_FEAT",             {0x15AF8674, 0x02CC5D05}},
  GdtClass::kTolFeat,
  {kAlways, "UGS::FEAT_annotation",            "UGS::FEAT",  13, 3000,  kAtEnd,             "UGS::FEAT",                 {0xEE38BE3C, 0x18658503}},
  GdtClass::kFeat,
};

constexpr ClassDeclaration kDrfClasses[] = {
  {kAlways, "UGS::TOL_FEAT_drf_single", kDrfModule, kDrfVersion, 83000, "UGS::LIGHT_source", "UGS::TOL_FEAT_drf_base", {0x02D23493, 0x315FBC98}},
  {kAlways, "UGS::TOL_FEAT_drf_base",   kDrfModule, kDrfVersion, 82000, kAtEnd,              "UGS::TOL_FEAT_base",     {0x2DA28E3A, 0x02CC5D05}},
  GdtClass::kFeatureBase,
  GdtClass::kSmartModel,
  {kAlways, "UGS::TOL_FEAT_datum_ref",  kDrfModule, kDrfVersion, 85000, kAtEnd,              "UGS::TOL_FEAT",          {0x736C70E2, 0xD5E6A7DC}},
  GdtClass::kTolFeat,
};

// The two parameter classes have a row up to NX 7 and another from NX 8, where the anchor changes
// to the end of the list and a pair of numbers is added. The ranges must not overlap, or a class
// would be declared twice.
constexpr ClassDeclaration kAxisClasses[] = {
  {kAlways,    kAxis,                       kOwnModule, kAxisVersion, 200, "UGS::PMTEXT", "UGS::SO",         {0x9950D8A3, 0x582AE477}},
  {UpTo(kNx7), "UGS::AXIS_drf_datum_parms", kAxis,      kAxisVersion, 500, "UGS::LIGHT",  "UGS::AXIS_parms"},
  {UpTo(kNx7), "UGS::AXIS_parms",           kAxis,      kAxisVersion, 100, "UGS::LIGHT",  "UGS::SO_parms"},
  {From(kNx8), "UGS::AXIS_drf_datum_parms", kDrfModule, kDrfVersion,  500, kAtEnd,        "UGS::AXIS_parms", {0x2C532FAC, 0x90E70B28}},
  {From(kNx8), "UGS::AXIS_parms",           kAxis,      kAxisVersion, 100, kAtEnd,        "UGS::SO_parms",   {0x77826D21, 0x02CC5D05}},
};
// clang-format on

const ug_entity* CreateDatumGeometry(OmSegment& segment, const ug_SolidFace& face,
                                     const ug_TolDatum& datum) {
  const std::optional<SurfacePlacement> surface = AskFacePlacement(segment.part, face);
  // A face whose placement cannot be found gives no geometry, and the frame then keeps a null
  // pointer.
  if (!surface) return nullptr;

  if (surface->isPlane) {
    // Axis times x direction completes a right-handed frame: (0, 0, 1) and (1, 0, 0) give (0, 1,
    // 0). A surface that is not a plane needs just its origin and axis, and its x direction goes
    // unused.
    const Vec3 yAxis = CrossProduct(surface->axis, surface->xDirection);
    ug_Xform& xform = CreateDatumFrameXform(segment, surface->origin, surface->xDirection, yAxis);
    xform.datum = &datum;
    return &xform;
  }
  auto& axis = CreateUntagged<ug_Axis>(segment, kAxisClasses);
  axis.point = surface->origin;
  axis.direction = surface->axis;
  axis.datum = &datum;
  return &axis;
}

}  // namespace

void ug_TolDrf::Write(ug_part& part, OmSegment& segment, int ordinal) {
  RecordWriter out(part, segment);
  // The name comes from the position given at writing, so the frame with ordinal 3 is named "DRF
  // 3"; it is not stored in the object.
  WriteNamedGdtOpening(out, *this, "DRF " + FormatDecimal(ordinal), 0);
  out.U8(0).U16(0).Zeros<uint32_t>(4).U8(0);
  out.Class("UGS::TOL_FEAT_datum_ref").Object(datum).ItemCount(1).NoObject().U8(0);
  out.Object(geometry).NoClass().NoClass();
}

void ug_TolDatum::Write(ug_part& part, OmSegment& segment, int /*ordinal*/) {
  RecordWriter out(part, segment);
  out.Opening(nextInRing).NoClass().TypeDescriptor(objectType, 4, 3, 0);
  out.U8(0).NoClass().NoObject().Zeros<uint32_t>(4).U16(0).U8(0);
  out.Class("UGS::TOL_FEAT_datum_ident_parms").U8(0);
  out.Class("UGS::FEAT_annotation").Object(label).U8(0).NoObject();
}

void CreateDatumToleranceFeature(OmSegment& segment, ug_TolFeature& feature,
                                 const DatumLabels& labels) {
  const ug_AnnotLabel& label = FindOrCreateAnnotLabel(segment, labels.own);
  auto& datum = CreateUntagged<ug_TolDatum>(segment, kDatumClasses);
  datum.label = &label;

  feature.kind = ToleranceFeatureKind::kDatum;
  feature.datum = &datum;
  CreateSubfeatureTolerance(segment, &datum);
  // The caller works out both labels; the table only takes over the next one, once this datum has
  // its own.
  Require<ug_LabelTable>(FindLabelTable(segment)).nextLabel = labels.next;
}

ug_TolDrf& FindOrCreateDatumReferenceFrame(OmSegment& segment, const ug_TolFeature& datumFeature) {
  auto& datum = Require<ug_TolDatum>(datumFeature.datum);
  // A datum has at most one frame, and features that refer to the same datum share it. A frame
  // made without geometry is returned as it is, with no second attempt.
  if (datum.referenceFrame != nullptr) return *datum.referenceFrame;

  OmClassRecord& frames = segment.FindOrDeclare(kDrfClasses);
  // Asked before the instance below is made, as the count would no longer be 0 afterwards.
  if (frames.GetInstanceCount() == 0) FindOrCreateOldHashSet(segment, "TOL_FEAT_drf_single");

  auto& frame = frames.CreateInstance<ug_TolDrf>(Tagging::kUntagged);
  frame.datum = &datum;
  // Only the first face counts, so the feature needs a face set with at least one face.
  const auto& face = Require<ug_SolidFace>(datumFeature.faceSet->faces.at(0));
  frame.geometry = CreateDatumGeometry(segment, face, datum);
  datum.referenceFrame = &frame;
  return frame;
}

}  // namespace Tessra
