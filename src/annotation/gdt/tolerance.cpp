#include "annotation/gdt/tolerance.h"

#include "annotation/common/face_set.h"
#include "annotation/gdt/shared_classes.h"
#include "annotation/gdt/subfeature.h"
#include "geometry/solids/solid_body.h"
#include "om/record_writer.h"

namespace Tessra {
namespace {

using Form = ug_TolFeatTolerance::Form;

constexpr std::string_view kModule = "UGS::TOL_FEAT_SIZE_TOL";
constexpr ByVersion kVersion = {{kNx5, 2}, {kNx7, 3}};
constexpr std::string_view kOfSize = "UGS::TOL_tolerance_of_size";
constexpr std::string_view kDirected = "UGS::TOL_FEAT_directed_dim";

// clang-format off
// The class of the values in each form.
constexpr ClassDeclaration kSize    = {kAlways, "UGS::TOL_FEAT_tol_of_size",     kModule, kVersion, 5000,  kAtEnd, "UGS::TOL_FEAT_size_base", {0x140E3A6C, 0xAB9B9815}};
constexpr ClassDeclaration kFit     = {kAlways, "UGS::TOL_FEAT_limits_and_fits", kModule, kVersion, 86000, kAtEnd, kSize.name,                {0xDE170D6A, 0x34031B74}};
constexpr ClassDeclaration kLinear  = {kAlways, "UGS::TOL_FEAT_linear_dir_dim",  kModule, kVersion, 65000, kAtEnd, kDirected,                 {0x83D28BE6, 0x02CC5D05}};
constexpr ClassDeclaration kAngular = {kAlways, "UGS::TOL_FEAT_angular_dir_dim", kModule, kVersion, 66000, kAtEnd, kDirected,                 {0xE4F9CD9F, 0x02CC5D05}};

constexpr ClassDeclaration kBilateral  = {kAlways, "UGS::TOL_bilateral",  "UGS::TOL", 6, 8000, kAtEnd, kOfSize, {0xBDE59672, 0x14A01D39}};
constexpr ClassDeclaration kUnilateral = {kAlways, "UGS::TOL_unilateral", "UGS::TOL", 6, 7000, kAtEnd, kOfSize, {0x8EA268F8, 0xF224B870}};

constexpr ClassDeclaration kToleranceClasses[] = {
  {kAlways, "UGS::TOL_FEAT_tolerance",    kModule,           kVersion, 72000, "UGS::TOL_FEAT_feature", "UGS::SMRT_MODEL_attributes", {0xC674FF9A, 0x470557A5}},
  {kAlways, "UGS::SMRT_MODEL_attributes", "UGS::SMRT_MODEL", 6,        2000,  kAtEnd,                  "UGS::RM_entity",             {0xDF02FF16, 0x954F4C7A}},
  {kAlways, kOfSize,                      "UGS::TOL",        6,        2000,  kAtEnd,                  "UGS::TOL_tolerance",         {0x3063323C, 0x18658503}},
  GdtClass::kTolerance,
  GdtClass::kTol,
  GdtClass::kTolCache,
  kSize,
  {kAlways, "UGS::TOL_FEAT_size_base",    kModule,           kVersion, 4500,  kAtEnd,                  "UGS::TOL_FEAT",              {0x2ACB158A, 0xB588DE95}},
  GdtClass::kTolFeat,
};

constexpr ClassDeclaration kDirectedParents[] = {
  {kAlways, kDirected,                    kModule, kVersion, 64000, kAtEnd, "UGS::TOL_FEAT_refined_size", {0x051C544A, 0x6D88B5EC}},
  {kAlways, "UGS::TOL_FEAT_refined_size", kModule, kVersion, 76000, kAtEnd, kSize.name,                   {0x692EA31C, 0x470557A5}},
};
// clang-format on

const ClassDeclaration& ValueClassOf(Form form) {
  switch (form) {
    case Form::kLimitsAndFits: return kFit;
    case Form::kLinear: return kLinear;
    case Form::kAngular: return kAngular;
    case Form::kSize: break;
  }
  return kSize;
}

bool IsDirected(Form form) { return form == Form::kLinear || form == Form::kAngular; }

// What the record makes of the caller's tolerance type.
struct ToleranceType {
  uint16_t code;
  bool twoSided;
};

ToleranceType TypeOf(const TVX_GDT_SizeTolerance& values) {
  static constexpr ToleranceType kTypes[] = {
      {0, false}, {1, false}, {2, true}, {3, true},  {4, true},
      {6, true},  {0, false}, {5, true}, {2, false}, {7, false},
  };
  return kTypes[values.type < std::size(kTypes) ? values.type : 0];
}

ug_TolFeatTolerance& CreateToleranceOfSize(OmSegment& segment, ug_TolFeature& feature, Form form,
                                           const TVX_GDT_SizeTolerance& values) {
  OmClassRecord& tolerances = segment.FindOrDeclare(kToleranceClasses);
  tolerances.ringHead = true;

  auto& tolerance = tolerances.CreateInstance<ug_TolFeatTolerance>(Tagging::kUntagged);
  tolerance.form = form;
  tolerance.values = values;
  const auto expressions =
      form == Form::kLimitsAndFits ? Expressions::kWithout : Expressions::kWith;
  tolerance.upper = ToleranceCache(segment, values.upperValue, expressions);
  if (IsTwoSided(values)) tolerance.lower.emplace(segment, values.lowerValue, expressions);

  segment.GetOrCreateClassRecord(tolerance.lower ? kBilateral : kUnilateral);
  segment.GetOrCreateClassRecord(ValueClassOf(form));
  if (IsDirected(form)) segment.Declare(kDirectedParents);

  feature.tolerance = &tolerance;
  CreateSubfeatureTolerance(segment, &tolerance);
  return tolerance;
}

std::span<const unsigned int> TagsOf(const TVX_GDT_FaceList& list) {
  return {list.faces, static_cast<size_t>(list.count)};
}

}  // namespace

void ug_TolFeatTolerance::Write(ug_part& part, OmSegment& segment, int /*ordinal*/) {
  RecordWriter out(part, segment);
  const bool isFit = form == Form::kLimitsAndFits;

  // Before NX 10 each tolerance leads on to the first PMI attribute object, when there is one.
  const ug_entity* attribute = segment.FindInstance("UGS::SMSP_ATT_lw");
  out.U16(2, 2);
  out.version() < kNx10&& attribute != nullptr ? out.Object(attribute) : out.U32(nextInRing);
  out.NoClass().TypeDescriptor(objectType, 4, 3, 0).U8(0, 0, 0);

  out.Class(ValueClassOf(form).name).NoObject().U8(0, 0, 0, 0).U16(values.firstNumber);
  out.Class(lower ? kBilateral.name : kUnilateral.name);
  upper.Write(out).U16(2, 2, 2, values.upperPrecision).U8(!isFit).NoObject();
  if (lower) lower->Write(out).U16(2, 2, 2, values.lowerPrecision).U8(!isFit);
  out.U16(TypeOf(values).code).NoObject();

  if (isFit) {
    out.U32(0).U8(0);
    fit.designation ? out.Text3(*fit.designation) : out.NoText();
    out.U16(0, fit.number, fit.lastNumber);
  } else {
    out.U16(2, values.lastNumber);
  }
  if (IsDirected(form)) out.NoObjects(2);
}

void CreateGdtSizeTolerance(OmSegment& segment, ug_TolFeature& feature,
                            const TVX_GDT_SizeTolerance& size) {
  feature.kind = ToleranceFeatureKind::kSize;
  CreateToleranceOfSize(segment, feature, Form::kSize, size);
}

void CreateGdtLimitsAndFitsTolerance(OmSegment& segment, ug_TolFeature& feature,
                                     const TVX_GDT_LimitsAndFitsTolerance& fit) {
  feature.kind = ToleranceFeatureKind::kLimitsAndFits;
  auto& tolerance = CreateToleranceOfSize(segment, feature, Form::kLimitsAndFits, fit.tolerance);
  if (fit.fit != nullptr) tolerance.fit.designation = fit.fit;
  tolerance.fit.number = fit.secondNumber;
  tolerance.fit.lastNumber = static_cast<uint16_t>(fit.fourthNumber);
}

void CreateGdtDirectedDimension(OmSegment& segment, ug_TolFeature& feature,
                                const TVX_GDT_DirectedDimension& dimension) {
  feature.kind = ToleranceFeatureKind::kDirectedDimension;
  const Form form = dimension.type == TVX_GDT_ANGULAR ? Form::kAngular : Form::kLinear;
  CreateToleranceOfSize(segment, feature, form, *dimension.tolerance);

  for (uint32_t tag : TagsOf(*dimension.faces)) {
    ug_entity* face = segment.part.FindEntityByTag(tag);
    FindOrCreateSubfeatureName(segment, face);
    feature.faceSet->secondFaces.push_back(face);
  }
}

bool IsTwoSided(const TVX_GDT_SizeTolerance& values) { return TypeOf(values).twoSided; }

TVX_ERROR CheckDirectedDimension(const ug_part& part, const TVX_GDT_DirectedDimension& dimension) {
  if (dimension.tolerance == nullptr || dimension.type > TVX_GDT_ANGULAR) return TVX_INVALID_DATA;

  const TVX_GDT_FaceList* list = dimension.faces;
  if (list == nullptr || list->count < 1 || list->faces == nullptr) return TVX_INVALID_FACES;
  for (uint32_t tag : TagsOf(*list)) {
    if (part.FindEntityByTag<ug_SolidFace>(tag) == nullptr) return TVX_INVALID_FACES;
  }
  return TVX_NO_ERROR;
}

}  // namespace Tessra
