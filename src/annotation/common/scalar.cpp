/*
 * Creates scalars and writes their records, each with a value, an optional expression and, for a
 * named scalar, a name. The first scalar of a segment brings in the classes: its own before the
 * instance is created, those of the parameters after it. Every scalar takes over the running count
 * of names from the one before it, so names follow the order of creation. Write uses the stored
 * value, expression and count, and the expression must still exist by then.
 */
#include "annotation/common/scalar.h"

#include "annotation/common/record_blocks.h"
#include "util/text.h"

namespace Tessra {
namespace {

constexpr std::string_view kScalar = "UGS::SCALAR";
constexpr std::string_view kGeneric = "UGS::SCALAR_generic";
constexpr std::string_view kExpressionParms = "UGS::SCALAR_exp_parms";
constexpr std::string_view kParms = "UGS::SCALAR_parms";
constexpr std::string_view kGenericParms = "UGS::SCALAR_generic_parms";

// clang-format off
constexpr ByVersion kVersion = {{kNx5, 23}, {kNx7, 24}, {kNx8, 28}, {kNx10, 35}, {kNx12, 40}, {kNx1980, 43}};
constexpr ByVersion kSoVersion = {{kNx10, 14}, {kNx12, 16}};

constexpr ClassDeclaration kScalarClasses[] = {
  {UpTo(kNx8),            kScalar,  kOwnModule, kVersion, 200,  "UGS::LIGHT_source", "UGS::SO"},
  {Between(kNx10, kNx12), kScalar,  kOwnModule, kVersion, 200,  "UGS::LIGHT_source", kGeneric,  {0xD845E997, 0xCB68C318}},
  {From(kNx1980),         kScalar,  kOwnModule, kVersion, 200,  "UGS::LIGHT_source", kGeneric,  {0x36079CBB, 0xCB68C318}},
  {From(kNx1980),         kGeneric, kScalar,    kVersion, 4200, kAtEnd,              "UGS::SO", {0x7F5FC80E, 0xE69FA780}},
};

// In NX 10 to NX 12 the parent of the scalar's class, kGeneric, is declared here and so after the
// first scalar has been created; from NX 1980 it stands in kScalarClasses instead.
constexpr ClassDeclaration kParmsClasses[] = {
  {UpTo(kNx8),            kExpressionParms, kScalar,    kVersion,   300,  "UGS::OM::SubObject",   kParms},
  {UpTo(kNx8),            kParms,           kScalar,    kVersion,   100,  "UGS::OM::OptAttValue", "UGS::SO_parms"},
  {Between(kNx10, kNx12), kGeneric,         kScalar,    kVersion,   4200, kAtEnd, "UGS::SO",                    {0x55481B0C, 0xE69FA780}},
  {Between(kNx10, kNx12), "UGS::SO",        kOwnModule, kSoVersion, 200,  kAtEnd, "UGS::RM_displayable_entity", {0xFE54CAB7, 0x942A3E8D}},
  {Between(kNx10, kNx12), kExpressionParms, kScalar,    kVersion,   300,  kAtEnd, kParms,                       {0x39461E49, 0x90E70B28}},
  {Between(kNx10, kNx12), kParms,           kScalar,    kVersion,   100,  kAtEnd, kGenericParms,                {0xDEB875ED, 0x02CC5D05}},
  {Between(kNx10, kNx12), kGenericParms,    kScalar,    kVersion,   3900, kAtEnd, "UGS::SO_parms",              {0x955C094E, 0x9DC0062E}},
  {Between(kNx10, kNx12), "UGS::SO_parms",  "UGS::SO",  kSoVersion, 100,  kAtEnd, "UGS::OM::SubObject",         {0x8CB53A55, 0x64B7E860}},
};
// clang-format on

void WriteExpressionParms(RecordWriter& out, const ug_entity& expression) {
  out.Class(kExpressionParms).U8(0).NoObject();
  // The tests run from the newest form to the oldest. The one for NX 7 would also hold for NX 10,
  // so it has to come after it.
  if (out.version() >= kNx12) {
    out.NoClass().U32(0, 16351, 1).U8(0, 0, 0).U32(0, 0, 0).U8(0);
  } else if (out.version() == kNx10) {
    out.U32(0, 16351, 1).U8(0);
  } else if (out.version() >= kNx7) {
    out.U32(15, 0, 1);
  } else {
    out.U32(0).U16(0, 1).U8(15);
  }
  out.Object(&expression);
}

}  // namespace

void ug_Scalar::Write(ug_part& part, OmSegment& segment, int /*ordinal*/) {
  RecordWriter out(part, segment);
  // The count includes the scalar itself, so a count of 1 gives s0. It is unsigned, and for an
  // unnamed scalar it can be 0, where the subtraction would wrap around; the name is meant for
  // named scalars alone.
  const auto name = [&] { out.Class("UGS::NAMREC").Text3("s" + FormatDecimal(number - 1)).U32(1); };
  out.Opening(nextInRing).OptionalValueHeader();
  out.Areas(BlockArea(AreaHeader::Word(0x00070166), named ? 1 : 0, name));
  out.TypeDescriptor(objectType, 0, 2, 0);

  // Before NX 10 the value stands here, ahead of the expression; from NX 10 a word tells whether
  // there is an expression, and the value follows at the end of the record.
  if (out.version() < kNx10) {
    out.U16(0, 0, 0).F64(value);
  } else {
    out.U8(0, 0).U16(64, 2, 0);
    if (out.version() >= kNx1980) out.NoClass();
    out.U32(expression != nullptr ? 2 : 0);
  }

  if (expression != nullptr) {
    WriteExpressionParms(out, *expression);
  } else {
    out.NoClass();
  }
  out.version() < kNx10 ? out.NoObject().U32(0).U8(0) : out.U8(0).F64(value).NoObject().U32(0);
}

ug_Scalar& CreateScalar(OmSegment& segment, double value, const ug_entity* expression) {
  OmClassRecord* scalars = segment.FindClassRecord(kScalar);
  if (scalars == nullptr) {
    scalars = &segment.FindOrDeclare(kScalarClasses);
    scalars->ringHead = true;
  }

  // Looked up before the new instance is created, since afterwards the last instance would be the
  // new scalar itself.
  const auto* previous = scalars->GetLastInstance<ug_Scalar>();
  auto& scalar = scalars->CreateInstance<ug_Scalar>(Tagging::kUntagged);
  scalar.value = value;
  scalar.expression = expression;
  scalar.number = previous != nullptr ? previous->number : 0;
  // Declared with the first scalar even if it has no expression, and skipped once the class is
  // there.
  if (segment.FindClassRecord(kExpressionParms) == nullptr) segment.Declare(kParmsClasses);
  return scalar;
}

ug_Scalar& CreateNamedScalar(OmSegment& segment, double value) {
  ug_Scalar& scalar = CreateScalar(segment, value);
  scalar.named = true;
  // The count has to rise before another scalar is created, which copies it. A named, an unnamed
  // and a named scalar get 1, 1 and 2, and the two names are s0 and s1.
  ++scalar.number;
  return scalar;
}

}  // namespace Tessra
