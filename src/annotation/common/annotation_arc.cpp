#include "annotation/common/annotation_arc.h"

#include "annotation/common/annotation_classes.h"
#include "annotation/common/record_blocks.h"

namespace Tessra {
namespace {

constexpr std::string_view kArc = "UGS::ANN_ARC";
constexpr std::string_view kAllAround = "UGS::ANN_ARC_all_around";
constexpr std::string_view kDimensionArc = "UGS::ANN_ARC_dimension_arc";
constexpr std::string_view kGeometry = "UGS::ANN_SUBENT_geom";
constexpr std::string_view kGeometryParams = "UGS::ANN_SUBENT_geom_params";
constexpr std::string_view kViewReference = "UGS::VIEW_reference_class";

// clang-format off
constexpr ClassDeclaration kFirstArcClass[] = {
  {UpTo(kNx12),   "UGS::ANN_ARC_dimension_arc1", kSubEntityModule, kSubEntityModuleVersion, 60000, "UGS::SKELETON_wcs", kDimensionArc, {0x5261A3FA, 0x02CC5D05}},
  {From(kNx1980), "UGS::ANN_ARC_dimension_arc1", kSubEntityModule, kSubEntityModuleVersion, 60000, "UGS::SKELETON_wcs", kDimensionArc, {0xFF97EA90, 0x02CC5D05}},
};

constexpr ClassDeclaration kSecondArcClass[] = {
  {UpTo(kNx12),   "UGS::ANN_ARC_dimension_arc2", kSubEntityModule, kSubEntityModuleVersion, 61000, "UGS::SKELETON_wcs", kDimensionArc, {0x5BF6BBE3, 0x02CC5D05}},
  {From(kNx1980), "UGS::ANN_ARC_dimension_arc2", kSubEntityModule, kSubEntityModuleVersion, 61000, "UGS::SKELETON_wcs", kDimensionArc, {0x71235720, 0x02CC5D05}},
};

constexpr ClassDeclaration kDimensionArcSupport[] = {
  {UpTo(kNx12),   kDimensionArc,    kSubEntityModule, kSubEntityModuleVersion, 54000, kViewReference,  kArc,             {0x879727BC, 0x02CC5D05}},
  {UpTo(kNx12),   kArc,             kSubEntityModule, kSubEntityModuleVersion, 5000,  kDimensionArc,   kGeometryParams,  {0xFAD38683, 0x02CC5D05}},
  {UpTo(kNx12),   kGeometryParams,  kSubEntityModule, kSubEntityModuleVersion, 4000,  kArc,            kGeometry,        {0x6649B129, 0x02CC5D05}},
  {UpTo(kNx12),   kGeometry,        kSubEntityModule, kSubEntityModuleVersion, 2000,  kGeometryParams, kSubEntityModule, {0xD0F4BA40, 0x02CC5D05}},
  {UpTo(kNx12),   kSubEntityModule, kOwnModule,       kSubEntityModuleVersion, 1000,  kGeometry,       "UGS::RM_entity", {0xED95D6A4, 0xFE6D890F}},

  {From(kNx1980), kDimensionArc,    kSubEntityModule, kSubEntityModuleVersion, 54000, kViewReference,  kArc,             {0xA509CCB1, 0x02CC5D05}},
  {From(kNx1980), kArc,             kSubEntityModule, kSubEntityModuleVersion, 5000,  kDimensionArc,   kGeometryParams,  {0x0629138D, 0x02CC5D05}},
  {From(kNx1980), kGeometryParams,  kSubEntityModule, kSubEntityModuleVersion, 4000,  kArc,            kGeometry,        {0x7D321925, 0x02CC5D05}},
  {From(kNx1980), kGeometry,        kSubEntityModule, kSubEntityModuleVersion, 2000,  kGeometryParams, kSubEntityModule, {0x237CAAE1, 0x02CC5D05}},
  {From(kNx1980), kSubEntityModule, kOwnModule,       kSubEntityModuleVersion, 1000,  kGeometry,       "UGS::RM_entity", {0x908E74E1, 0xFE6D890F}},
};

constexpr ClassDeclaration kAllAroundSupport[] = {
  {kAlways, kArc,            kSubEntityModule,  9, 5000, kViewReference, kGeometryParams},
  {kAlways, kGeometryParams, kSubEntityModule,  9, 4000, kArc,           kGeometry},
  {kAlways, "UGS::ARCBK",    "UGS::RM_complex", 1, 17,   "UGS::EDTEXT",  "UGS::RM_complex_record"},
};

constexpr ClassDeclaration kAllAroundClass =
  {kAlways, kAllAround, kSubEntityModule, 9, 55000, "UGS::ANN_LINE_dimension_line1", kArc};
// clang-format on

ug_AnnotationArc& AddArc(OmClassRecord& arcs, double startAngle, double endAngle) {
  auto& arc = arcs.CreateInstance<ug_AnnotationArc>(Tagging::kUntagged);
  arc.startAngle = startAngle;
  arc.endAngle = endAngle;
  return arc;
}

}  // namespace

void ug_AnnotationArc::Write(ug_part& part, OmSegment& segment, int /*ordinal*/) {
  RecordWriter out(part, segment);
  const double angles[] = {startAngle, endAngle};
  WriteSubEntityOpening(out, *this).Areas(DoublesArea{AreaHeader::Word(0x0C080660), angles});
  out.TypeDescriptor(objectType, 2, 3, 1).U16(2, 1).U8(3);
}

ug_AnnotationArc& CreateDimensionArc(OmSegment& segment, int which, double startAngle,
                                     double endAngle) {
  OmClassRecord& arcs = segment.FindOrDeclare(which == 0 ? kFirstArcClass : kSecondArcClass);
  if (arcs.GetInstanceCount() == 0) segment.Declare(kDimensionArcSupport);
  return AddArc(arcs, startAngle, endAngle);
}

ug_AnnotationArc& CreateAllAroundArc(OmSegment& segment) {
  segment.Declare(kAllAroundSupport);
  return AddArc(segment.GetOrCreateClassRecord(kAllAroundClass), 0, kTwoPi);
}

}  // namespace Tessra
