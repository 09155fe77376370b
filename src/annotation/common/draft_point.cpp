#include "annotation/common/draft_point.h"

#include "annotation/common/annotation_classes.h"
#include "annotation/common/record_blocks.h"
#include "annotation/common/record_parts.h"
#include "annotation/common/scalar.h"
#include "geometry/point.h"
#include "geometry/record_pieces.h"

namespace Tessra {
namespace {

constexpr std::string_view kAid = "UGS::DRF_AID";
constexpr std::string_view kObject = "UGS::Annot::AnnotationObject";

// clang-format off
constexpr ByVersion kVersion = {{kNx5, 6}, {kNx8, 7}, {kNx10, 11}};

// The parent comes first.
constexpr ClassDeclaration kOldParentClass[] = {
  {Only(kNx5), kAid,    kOwnModule, kVersion, 1000, "UGS::RM_entity", "UGS::ANN_BASE"},
  {From(kNx7), kObject, kOwnModule, kVersion, 1000, "UGS::RM_entity", "UGS::ANN_BASE"},
};
constexpr ClassDeclaration kOldClass[] = {
  {Only(kNx5), "UGS::ANN_DRFPT",         kAid,    kVersion, 4000, "UGS::LAYER_category", kAid},
  {From(kNx7), "UGS::Annot::DraftPoint", kObject, kVersion, 4000, "UGS::LAYER_category", kObject},
};
// clang-format on

OmClassRecord& DeclareClass(OmSegment& segment) {
  if (segment.version >= kNx12) return *RegisterAnnotationClasses(segment, KindCode::kDraftPoint);
  segment.Declare(kOldParentClass);
  return segment.FindOrDeclare(kOldClass);
}

}  // namespace

ug_AnnotDraftPoint::ug_AnnotDraftPoint() {
  objectType = ObjectType::kAnnotation;
  kindCode = KindCode::kDraftPoint;
  subtype = 37;
  descriptorWord = 2;
}

void ug_AnnotDraftPoint::Write(ug_part& part, OmSegment& segment, int /*ordinal*/) {
  RecordWriter out(part, segment);
  const auto* point = As<ug_Point>(object);
  const auto [x, y, z] = point != nullptr ? point->position : position;
  const double coordinates[8] = {x, y, z};
  const auto attachment = [&] { WriteAttachmentBlock(out, object, {1, 1, 1, 0}); };

  out.Opening(nextInRing).OptionalValueHeader();
  out.Areas(
      When(owner != nullptr, OneLinkArea{AreaHeader::Word(0x3C016BE1), ObjectNumberOf(owner)}),
      BlockArea(kAttachmentBlockHeader, object != nullptr ? 1 : 0, attachment),
      ItemsArea{AreaItem::kInteger, AreaHeader::Word(0x00010040), 2, [&] { out.U32(1, 6); }},
      CoordinatesArea(coordinates));
  out.OwnTypeDescriptor(*this).U16(0);
  out.version() < kNx10 ? out.U16(0, 0) : out.U16(64).U32(2);

  WriteAnnotationSchemaNumber(out);
  WriteAnnotationLinks(out, {.association = association, .settingsForm = true});
  WriteAnnotationTextBox(out, {}, {}, true);
  out.NoClass();
  if (out.version() >= kNx10) out.NoObjects(2).U8(0);
}

ug_AnnotDraftPoint& CreateDraftPoint(OmSegment& segment) {
  return DeclareClass(segment).CreateInstance<ug_AnnotDraftPoint>(Tagging::kUntagged);
}

ug_AnnotDraftPoint& CreateDraftPoint(OmSegment& segment, const Vec3& position,
                                     const ug_entity& owner, const ug_entity* object,
                                     DraftPointTie tie) {
  ug_AnnotDraftPoint& draftPoint = CreateDraftPoint(segment);
  if (object == nullptr) return draftPoint;

  draftPoint.position = position;
  draftPoint.owner = &owner;
  draftPoint.object = object;
  if (tie == DraftPointTie::kThroughPointOnCurve) {
    const ug_Scalar& parameter = CreateScalar(segment, 1);
    ug_Point& point =
        CreatePoint(segment, position, {PointParms::Kind::kOnCurve, object, &parameter});
    point.AddReferrer(draftPoint);
    draftPoint.object = &point;
  }
  return draftPoint;
}

}  // namespace Tessra
