#include "structure/attributes/expression.h"

#include "assembly/references/ext_reference.h"
#include "om/record_writer.h"
#include "util/text.h"

namespace Tessra {
namespace {

constexpr std::string_view kExpression = "UGS::EXP_expression";
constexpr std::string_view kGeneric = "UGS::EXP_generic";
constexpr std::string_view kGroup = "UGS::ExpKf::ExpGroup";
constexpr std::string_view kVersioned = "UGS::OM::VersionedObject";
constexpr std::string_view kModule = "UGS::ESS";
constexpr std::string_view kGroupName = "Default Group";

constexpr ByVersion kModuleVersion = {{kNx1, 16}, {kNx3, 18},  {kNx5, 22},    {kNx7, 25},
                                      {kNx8, 27}, {kNx12, 34}, {kNx1980, 40}, {kNx2212, 41}};

// Up to NX 12 each builder places the classes in its own way; the first to run decides.
// clang-format off
constexpr ClassDeclaration kPlainBuilderClasses[] = {
  {UpTo(kNx12), kExpression, kModule, kModuleVersion, 500, "UGS::OM::HashSet", kGeneric,   {0x2337DF0E, 0x2E0620A5}},
  {UpTo(kNx12), kGeneric,    kModule, kModuleVersion, 400, kAtEnd,             kVersioned, {0x31563BDC, 0xE71C479E}},
};

constexpr ClassDeclaration kUnitBuilderClasses[] = {
  {Between(kNx1, kNx3), "EXP_expression", "ESS", kModuleVersion, 500, "OM_hash_set"},

  {Between(kNx5, kNx8), kGeneric,    kModule, kModuleVersion, 400, "UGS::OM::Set"},
  {Between(kNx5, kNx8), kExpression, kModule, kModuleVersion, 500, "UGS::OM::HashSet"},

  {Only(kNx10), kGeneric,    kModule, kModuleVersion, 400, "UGS::OM::Set",     kVersioned},
  {Only(kNx10), kExpression, kModule, kModuleVersion, 500, "UGS::OM::HashSet", kGeneric},

  {Only(kNx12), kGeneric,    kModule, kModuleVersion, 400, "UGS::OM::Set", kVersioned, {0x31563BDC, 0xE71C479E}},
  {Only(kNx12), kExpression, kModule, kModuleVersion, 500, kGroup,         kGeneric,   {0x2337DF0E, 0x2E0620A5}},
};

constexpr ClassDeclaration kNx1980Classes[] = {
  {Only(kNx1980), kExpression, kModule, kModuleVersion, 500, kGroup,         kGeneric,   {0x2B535098, 0x2E0620A5}},
  {Only(kNx1980), kGeneric,    kModule, kModuleVersion, 400, "UGS::OM::Set", kVersioned, {0x517140C5, 0x354A6DCF}},

  {From(kNx2212), kExpression, kModule, kModuleVersion, 500, kGroup,         kGeneric,   {0xB1B91C50, 0x4122AB31}},
  {From(kNx2212), kGeneric,    kModule, kModuleVersion, 400, "UGS::OM::Set", kVersioned, {0xE4B4C3CF, 0x95D5A8EE}},
};
// clang-format on

// Null when the generation has no expressions.
ug_Expression* NewExpression(OmSegment& segment, std::span<const ClassDeclaration> olderClasses,
                             double value) {
  if (segment.FindClassRecordByVersion(kExpression) == nullptr) {
    segment.Declare(segment.version < kNx1980 ? olderClasses : kNx1980Classes);
  }
  OmClassRecord* expressions = segment.FindClassRecordByVersion(kExpression);
  if (expressions == nullptr) return nullptr;

  auto& expression = expressions->CreateInstance<ug_Expression>(Tagging::kUntagged);
  expression.value = value;
  return &expression;
}

// The expression segment refers to nothing but units, so its list stays short.
uint32_t FindOrAddUnitReference(OmSegment& segment, uint32_t unitObject, uint32_t unitFileIndex) {
  const uint32_t count = NextExtReferenceIndex(segment);
  for (uint32_t i = 0; i < count; ++i) {
    if (ExtReferenceAt(segment, i).objectTag == unitObject) return i;
  }
  ug_ExtReference& reference = AddExtReference(segment, unitFileIndex, unitObject);
  if (segment.version < kNx10) {
    reference.fileName = segment.part.baseName;
    reference.referenceName = segment.part.baseName + " R";
  }
  return count;
}

}  // namespace

void ug_Expression::Write(ug_part& part, OmSegment& segment, int ordinal) {
  RecordWriter out(part, segment);
  const int position = ordinal - 1;
  const double number = baseValue.value_or(value);
  const bool hasUnit = unitReference.has_value();
  const uint32_t unit = hasUnit ? ExtReferenceNumber(segment, *unitReference) : kNoObject;

  out.Opening();
  if (out.version() < kNx5) out.F64(number);
  for (const std::string& text : {'p' + FormatDecimal(position), FormatGeneral(value, 15)}) {
    out.version() < kNx7 ? out.Text3(text) : out.Text4(text);
  }

  if (out.version() < kNx3) {
    out.NoObject().U32(0).U8(16);
  } else if (out.version() == kNx3) {
    out.NoObject().U32(unit).U8(0).U32(position).U8(hasUnit, 16);
  } else if (out.version() == kNx5) {
    out.U8(0).NoClass().U32(position).U8(hasUnit, 16).F64(number).NoObject().U32(unit);
  } else {
    out.NoObject().U8(0).NoClass();
    if (out.version() < kNx12) out.U32(0).U8(16, hasUnit ? 33 : 0);
    if (out.version() == kNx12) out.U32(0, 0).U8(16, 1, 0);
    if (out.version() >= kNx1980) out.U32(16, 0, 1, 0, 0, 0);
    out.version() < kNx2212 ? out.F64(number) : out.U32(0).F64(number, 0, 0);
    out.U32(unit);
  }
}

void ug_ExpKf_ExpGroup::Write(ug_part& part, OmSegment& segment, int /*ordinal*/) {
  RecordWriter out(part, segment);
  out.Opening().Text4(kGroupName).U8(0).Instance("UGS::ExpKf::ExpGroupManager").U16(0);
}

void ug_ExpKf_ExpGroupManager::Write(ug_part& part, OmSegment& segment, int /*ordinal*/) {
  RecordWriter out(part, segment);
  out.Opening().ItemCount(1).Instance(kGroup);
  if (out.version() >= kNx12) out.Text4(kGroupName).Text4(kGroupName);
}

ug_Expression& CreateExpression(OmSegment& segment, double value) {
  return Require<ug_Expression>(NewExpression(segment, kPlainBuilderClasses, value));
}

uint32_t CreateExpressionWithUnit(OmSegment& segment, double value, uint32_t unitObject,
                                  uint32_t unitFileIndex, double baseValue) {
  ug_Expression* expression = NewExpression(segment, kUnitBuilderClasses, value);
  if (expression == nullptr) return kNoObject;

  expression->baseValue = baseValue;
  if (unitObject != kNoObject) {
    expression->unitReference = FindOrAddUnitReference(segment, unitObject, unitFileIndex);
  }
  return expression->omTag;
}

}  // namespace Tessra
