#include "annotation/gdt/tolerance_feature.h"

#include <unordered_set>

#include "annotation/common/face_set.h"
#include "annotation/common/scalar.h"
#include "annotation/gdt/datum.h"
#include "annotation/gdt/fcf.h"
#include "annotation/gdt/record_pieces.h"
#include "annotation/gdt/setup.h"
#include "annotation/gdt/shared_classes.h"
#include "annotation/gdt/subfeature.h"
#include "annotation/gdt/tolerance.h"
#include "geometry/solids/solid_body.h"
#include "util/text.h"

namespace Tessra {
namespace {

constexpr std::string_view kFeat = "UGS::FEAT";

// clang-format off
constexpr ClassDeclaration kFeatureClasses[] = {
  {kAlways, "UGS::TOL_FEAT_feature", kTolFeatModule, kTolFeatVersion, 1000, "UGS::LIGHT_source", "UGS::TOL_FEAT_base", {0xB99787F0, 0x68CEEF42}},
  GdtClass::kFeatureBase,
  GdtClass::kSmartModel,
  {kAlways, "UGS::FEAT_design",         kFeat, 13, 2000, kAtEnd, "UGS::FEAT_face_set",       {0xC52BFAC4, 0x417C6D46}},
  {kAlways, "UGS::FEAT_face_set",       kFeat, 13, 1200, kAtEnd, kFeat,                      {0x017F6A3D, 0xCC7A72DB}},
  GdtClass::kFeat,
  {kAlways, "UGS::FEAT_split_rule",     kFeat, 13, 6000, kAtEnd, "UGS::FEAT_base_face_rule", {0x5CC2F073, 0x02CC5D05}},
  {kAlways, "UGS::FEAT_base_face_rule", kFeat, 13, 8000, kAtEnd, "UGS::FEAT_rule",           {0x99369CE7, 0x18658503}},
  {kAlways, "UGS::FEAT_rule",           kFeat, 13, 4000, kAtEnd, kFeat,                      {0xBDDE68B8, 0x02CC5D05}},
};
// clang-format on

struct FeatureNames {
  std::unordered_set<std::string> inUpperCase;
};

std::span<const unsigned int> FaceTagsOf(const TVX_GDT_FeatureParms& parms) {
  return {parms.faces, static_cast<size_t>(parms.faceCount)};
}

// A list with this one member, or an empty one.
RecordWriter& WriteListOf(RecordWriter& out, const ug_entity* member) {
  return member != nullptr ? out.ItemCount(1).Object(member) : out.U8(0);
}

}  // namespace

void ug_TolFeature::Write(ug_part& part, OmSegment& segment, int /*ordinal*/) {
  RecordWriter out(part, segment);
  WriteNamedGdtOpening(out, *this, featureName, 1);
  out.U8(0).Zeros<uint32_t>(4).U16(3);

  out.Class("UGS::FEAT_design").Object(faceSet).U8(1).U32(1);
  out.Class("UGS::FEAT_split_rule").NoObject();
  out.Raw({25, 0}).Raw("TOL_FEAT - ask feat count").Raw({25, 0}).Raw("TOL_FEAT - set feat count");
  out.Text3(secondText).U8(0);
  out.Object(firstScalar).Object(secondScalar).U8(0);

  WriteListOf(out, fcf).NoClass();
  WriteListOf(out, tolerance);
  instances.empty() ? out.U8(0) : out.ItemCount(instances.size()).Objects(instances);
  out.NoClass().NoObjects(2).NoClass();
  WriteListOf(out, datum).NoObject().U16(secondNumber, firstNumber).U8(0);
}

TVX_ERROR CheckFeatureParms(OmSegment& segment, const TVX_GDT_FeatureParms& parms) {
  if (parms.name == nullptr) return TVX_NAME_MISSING;
  if (parms.faceCount < 1 || parms.faces == nullptr) return TVX_INVALID_FACES;
  for (uint32_t tag : FaceTagsOf(parms)) {
    const auto* face = segment.part.FindEntityByTag<ug_SolidFace>(tag);
    if (face == nullptr) return TVX_INVALID_FACES;
    if (face->toleranceFeature != nullptr) return TVX_FACE_IN_USE;
  }
  const bool taken = segment.State<FeatureNames>().inUpperCase.contains(DuplicateUpper(parms.name));
  return taken ? TVX_FEATURE_NAME_IN_USE : TVX_NO_ERROR;
}

ug_TolFeature& CreateToleranceFeature(OmSegment& segment, const TVX_GDT_FeatureParms& parms) {
  OmClassRecord& features = segment.FindOrDeclare(kFeatureClasses);
  InitGdtTables(segment);

  auto& feature = features.CreateInstance<ug_TolFeature>(Tagging::kTagged);
  feature.featureName = parms.name;
  if (parms.secondText != nullptr) feature.secondText = parms.secondText;
  feature.firstNumber = parms.firstNumber;
  feature.secondNumber = parms.secondNumber;
  segment.State<FeatureNames>().inUpperCase.insert(DuplicateUpper(parms.name));

  feature.faceSet = &CreateFaceSet(segment);
  feature.firstScalar = &CreateNamedScalar(segment, 1);
  feature.secondScalar = &CreateNamedScalar(segment, 1);
  for (uint32_t tag : FaceTagsOf(parms)) {
    auto& face = Require<ug_SolidFace>(segment.part.FindEntityByTag(tag));
    face.toleranceFeature = &feature;
    feature.faceSet->faces.push_back(&face);
    FindOrCreateSubfeatureName(segment, &face);
  }
  return feature;
}

}  // namespace Tessra
