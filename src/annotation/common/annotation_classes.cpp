#include "annotation/common/annotation_classes.h"

#include <algorithm>

#include "annotation/common/annotation_class_tables.h"
#include "om/segment.h"

namespace Tessra {
namespace {

using namespace KindCode;

constexpr std::string_view kObject = "UGS::Annot::AnnotationObject";
constexpr std::string_view kObjectWithText = "UGS::Annot::AnnotationObjectWithText";
constexpr std::string_view kMeasurement = "UGS::Annot::MeasurementDimension";

// clang-format off
constexpr ClassPlacement kFirstAnnotationClasses[] = {
  {UpTo(kNx1980), kObjectWithText,        "UGS::RM_entity"},
  {UpTo(kNx1980), kObject,                kObjectWithText},
  {From(kNx2212), kObject,                "UGS::RM_entity"},
  {kAlways,       "UGS::EDTEXT",          "UGS::SKELETON_wcs"},
  {kAlways,       "UGS::ANN_SUBENT_text", "UGS::DRAFT_base"},
  {kAlways,       "UGS::ANN_SUBENT",      "UGS::ANN_SUBENT_text"},
  {kAlways,       "UGS::ASSOC",           "UGS::GLOBALSET_object_set"},
};

constexpr ClassPlacement kFirstDimensionClasses[] = {
  {kAlways,       kMeasurement,                "UGS::RM_entity"},
  {kAlways,       "UGS::Annot::BaseDimension", kMeasurement},
  {UpTo(kNx12),   "UGS::PBDIMR",               "UGS::SKELETON_wcs"},
  {UpTo(kNx12),   "UGS::LINEBK",               "UGS::PBDIMR"},
  {UpTo(kNx12),   "UGS::ARWBLK",               "UGS::LINEBK"},
  {From(kNx1980), "UGS::PBDIMR",               "UGS::RM_complex_record_area"},
  {From(kNx1980), "UGS::ARWBLK",               "UGS::PBDIMR"},
  {From(kNx1980), "UGS::LINEBK",               "UGS::ARWBLK"},
};

constexpr ClassPlacement kCommonClasses[] = {
  {kAlways,       "UGS::TXTBL1",                             "UGS::SKELETON_wcs"},
  {UpTo(kNx1980), "UGS::PBFMDP",                             "UGS::SKELETON_wcs"},
  {From(kNx2212), "UGS::PBFMDP",                             "UGS::TXTBL1"},
  {kAlways,       "UGS::Annot::BreakSetting",                "UGS::Annot::CalloutPreferences"},
  {kAlways,       "UGS::Annot::ForeshorteningSymbolSetting", "UGS::Annot::BreakSetting"},
  {UpTo(kNx12),   "UGS::ANN_BASE",                           "UGS::RM_entity"},
  {From(kNx1980), "UGS::ANN_BASE",                           kObject},
  {kAlways,       "UGS::ANNOT_annotation",                   "UGS::ANN_BASE"},
  {kAlways,       "UGS::DRAFT_base",                         "UGS::ANNOT_annotation"},
};
// clang-format on

constexpr ByVersion kRevisionIndex = {{kNx12, 0}, {kNx1980, 1}, {kNx2212, 2}, {kNx2412, 3}};

OmClassRecord& Place(OmSegment& segment, std::string_view name, std::string_view anchor) {
  if (OmClassRecord* existing = segment.FindClassRecord(name)) return *existing;

  const auto classes = AnnotationClasses();
  const auto found = std::ranges::find(classes, name, &AnnotationClass::name);
  if (found == classes.end()) ThrowBrokenInvariant("not a class of annotations");
  const auto& [moduleVersion, ids] = found->revisions[kRevisionIndex(segment.version)];
  return segment.GetOrCreateClassRecord(
      {kAlways, name, found->module, moduleVersion, found->number, anchor, found->parent, ids});
}

void Place(OmSegment& segment, std::span<const ClassPlacement> table) {
  for (const auto& [versions, name, anchor] : table) {
    if (versions.Contains(segment.version)) Place(segment, name, anchor);
  }
}

OmClassRecord* PlaceOwnClasses(OmSegment& segment, int kindCode) {
  OmClassRecord* first = nullptr;
  for (const auto& [kind, placement] : OwnClassPlacements()) {
    if (kind != kindCode || !placement.versions.Contains(segment.version)) continue;
    OmClassRecord& record = Place(segment, placement.name, placement.anchor);
    if (first == nullptr) first = &record;
  }
  // From NX 1980 this kind has the classes of its blocks, but none for its objects.
  return kindCode == kGdtSymbol && segment.version >= kNx1980 ? nullptr : first;
}

// Both return whether the segment had no object of the family before.
bool PlaceAnnotationParents(OmSegment& segment, int kindCode) {
  if (kindCode != kPmiDatum && kindCode != kPmiFcf && kindCode != kPmiIdSymbol) {
    Place(segment, "UGS::Annot::BaseNote", "UGS::RM_entity");
  }
  const bool hasIdSymbols = segment.version >= kNx2212;
  if (hasIdSymbols && (kindCode != kPmiIdSymbol || segment.version >= kNx2412)) {
    Place(segment, kObjectWithText, "UGS::RM_entity");
  }
  if (segment.FindClassRecord(hasIdSymbols ? kObject : kObjectWithText) != nullptr) return false;
  Place(segment, kFirstAnnotationClasses);
  return true;
}

bool PlaceDimensionParents(OmSegment& segment, int kindCode) {
  if (kindCode == kMajorAngleDimension || kindCode == kMinorAngleDimension) {
    Place(segment, "UGS::ARCBK", "UGS::SKELETON_wcs");
  }
  if (segment.FindClassRecord(kMeasurement) != nullptr) return false;
  Place(segment, kFirstDimensionClasses);
  return true;
}

}  // namespace

OmClassRecord* RegisterAnnotationClasses(OmSegment& segment, int kindCode) {
  OmClassRecord* own = PlaceOwnClasses(segment, kindCode);
  if (own == nullptr) return nullptr;

  // A kind code begins with the object type.
  const bool isFirst = kindCode / 10000 == ObjectType::kAnnotation
                           ? PlaceAnnotationParents(segment, kindCode)
                           : PlaceDimensionParents(segment, kindCode);
  if (isFirst) Place(segment, kCommonClasses);
  return own;
}

OmClassRecord& DeclareClassByVersion(OmSegment& segment, const ClassDeclaration& declaration) {
  if (OmClassRecord* existing = segment.FindClassRecordByVersion(declaration.name)) {
    return *existing;
  }
  ClassDeclaration adapted = declaration;
  for (auto* name : {&adapted.name, &adapted.module, &adapted.anchor, &adapted.parent}) {
    *name = segment.ClassName(*name);
  }
  return segment.GetOrCreateClassRecord(adapted);
}

}  // namespace Tessra
