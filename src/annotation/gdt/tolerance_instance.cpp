#include "annotation/gdt/tolerance_instance.h"

#include "annotation/common/annotation_origin.h"
#include "annotation/common/record_blocks.h"
#include "annotation/gdt/datum.h"
#include "annotation/gdt/lettering_data.h"
#include "annotation/gdt/record_pieces.h"
#include "annotation/gdt/shared_classes.h"
#include "geometry/matrix.h"
#include "geometry/record_pieces.h"
#include "structure/views/view.h"

namespace Tessra {
namespace {

constexpr std::string_view kModule = "UGS::TOL_FEAT_INSTANCE";
constexpr ByVersion kVersion = {{kNx5, 4}, {kNx10, 5}, {kNx12, 6}};
constexpr std::string_view kInstance = "UGS::TOL_FEAT_instance";
constexpr std::string_view kMemberList = "UGS::TOL_FEAT_member_list";

// clang-format off
constexpr ClassDeclaration kDatumInstanceClasses[] = {
  {kAlways, "UGS::TOL_FEAT_ident_instance",     kModule, kVersion, 36000, "UGS::LIGHT_source", "UGS::TOL_FEAT_datum_instance", {0x18A2861A, 0xD9BCEF5C}},
  {kAlways, "UGS::TOL_FEAT_datum_instance",     kModule, kVersion, 43000, kAtEnd,              kInstance,                      {0x039A2FA1, 0x02CC5D05}},
};
constexpr ClassDeclaration kCalloutInstanceClass[] = {
  {kAlways, "UGS::TOL_FEAT_tolerance_instance", kModule, kVersion, 41500, "UGS::LIGHT_source", kInstance,                      {0x730B63A2, 0xE59876CC}},
};
constexpr ClassDeclaration kInstanceParents[] = {
  {kAlways, kInstance,                          kModule, kVersion, 24000, kAtEnd,              "UGS::ANNOT_gdt",               {0xA4060590, 0x26FCA68F}},
  GdtClass::kAnnotGdt,
  GdtClass::kContainer,
  GdtClass::kAnnotation,
  GdtClass::kDraftBase,
  GdtClass::kAnnotParent,
};

constexpr ClassDeclaration kDirectedMembers = {kAlways, "UGS::TOL_FEAT_dir_dim_members", kModule, kVersion, 94000, "UGS::ANNOT_text_data_reference", kMemberList, {0xB59989F0, 0x02CC5D05}};
constexpr ClassDeclaration kCalloutMembers  = {kAlways, "UGS::TOL_FEAT_callout_members", kModule, kVersion, 93000, "UGS::ANNOT_text_data_reference", kMemberList, {0x0825E0F4, 0x02CC5D05}};
constexpr ClassDeclaration kMemberListParents[] = {
  {kAlways, kMemberList,                   kModule,      kVersion,            81000, "UGS::ASSOC",             "UGS::ANNOT_member_list",      {0x7549748E, 0x02CC5D05}},
  {kAlways, "UGS::ANNOT_member_list",      kAnnotModule, kAnnotModuleVersion, 16000, kMemberList,              "UGS::ANNOT_base_member_list", {0x2DF9EC19, 0x6341301D}},
  {kAlways, "UGS::ANNOT_base_member_list", kAnnotModule, kAnnotModuleVersion, 15500, "UGS::ANNOT_member_list", "UGS::OM::SubObject",          {0xF53FE266, 0x63DECA55}},
};
// clang-format on

const ClassDeclaration& MemberListOf(const ug_TolFeature& feature) {
  const bool directed = feature.kind == ToleranceFeatureKind::kDirectedDimension;
  return directed ? kDirectedMembers : kCalloutMembers;
}

void WriteUnitAndLink(RecordWriter& out, const ug_entity* link) {
  WriteUnitCode(out);
  if (out.version() >= kNx12) out.F64(1.0);
  out.Object(link);
  if (out.version() >= kNx10) out.U8(0);
}

}  // namespace

void ug_TolInstance::Write(ug_part& part, OmSegment& segment, int /*ordinal*/) {
  RecordWriter out(part, segment);
  const bool isDatum = feature->kind == ToleranceFeatureKind::kDatum;
  ResolveColor(part);

  out.Opening(nextInRing).OptionalValueHeader();
  out.Areas(OneLinkArea{kViewLinkHeader, view->GetReferenceNumber(out.version())},
            MatrixLink(matrix));
  out.TypeDescriptor(objectType, isDatum ? 1 : 0, 8195, 0);
  if (out.version() < kNx10) {
    out.U16(color, layer, 1056, out.version() < kNx8 ? 41 : 0);
  } else {
    out.U16(1056, 69, color, layer, 0);
  }

  WriteCalloutLinks(out, {origin, association, feature, symbolData, firstTextData});
  isDatum ? WriteDatumFields(out) : WriteCalloutFields(out);
}

void ug_TolInstance::WriteDatumFields(RecordWriter& out) const {
  WriteUnitAndLink(out.NoClass(), display);
  out.Object(feature->datum);
  out.version() < kNx10 ? out.U32(0).NoObject() : out.NoObject().U32(0);
}

void ug_TolInstance::WriteCalloutFields(RecordWriter& out) const {
  out.Class(MemberListOf(*feature).name).ItemCount(fcf != nullptr ? 3 : 1).Object(display);
  if (fcf != nullptr) out.NoObject().Object(fcf);

  out.Raw({24, 0}).Raw("Ask Feat Inst Methods CB");
  WriteUnitAndLink(out, nullptr);
  out.Object(secondTextData).NoObject().U16(125, 1, 2).U8(0);
}

ug_TolInstance& CreateToleranceInstance(OmSegment& segment, ug_TolFeature& feature,
                                        ug_Matrix& matrix, ug_ViewBase& view, const Vec3& origin) {
  const bool isDatum = feature.kind == ToleranceFeatureKind::kDatum;
  OmClassRecord& instances = isDatum ? segment.FindOrDeclare(kDatumInstanceClasses)
                                     : segment.FindOrDeclare(kCalloutInstanceClass);
  segment.Declare(kInstanceParents);

  auto& instance = instances.CreateInstance<ug_TolInstance>(Tagging::kTagged);
  instance.feature = &feature;
  feature.instances.push_back(&instance);
  instance.symbolData = &CreateSymbolDataReference(segment);
  instance.firstTextData = &CreateTextDataReference(segment);
  if (!isDatum) instance.secondTextData = &CreateTextDataReference(segment);
  instance.origin = &CreateAnnotationOrigin(segment, origin);
  matrix.AddReference();
  instance.matrix = &matrix;
  view.AddMember(instance);
  instance.view = &view;

  if (!isDatum) {
    segment.GetOrCreateClassRecord(MemberListOf(feature));
    segment.Declare(kMemberListParents);
  }
  return instance;
}

}  // namespace Tessra
