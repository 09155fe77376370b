#include "geometry/point.h"

#include "annotation/common/scalar.h"
#include "geometry/record_pieces.h"
#include "structure/display/creation_defaults.h"

namespace Tessra {
namespace {

using Kind = PointParms::Kind;

constexpr std::string_view kPoint = "UGS::POINT";
constexpr std::string_view kParms = "UGS::POINT_parms";
constexpr std::string_view kOnAnnotation = "UGS::POINT_on_annotation_parms";
constexpr std::string_view kOnCurve = "UGS::POINT_on_curve_parms";
constexpr std::string_view kOnSurface = "UGS::POINT_on_surface_parms";
constexpr std::string_view kLeaderOrigin = "UGS::Annot::LeaderOriginParms";
constexpr std::string_view kExtracted = "UGS::POINT_extract_parms";
constexpr std::string_view kCenterOfConic = "UGS::POINT_center_of_conic_parms";

// clang-format off
constexpr ByVersion kPointVersion = {{kNx5, 39}, {kNx7, 42}, {kNx8, 49}, {kNx10, 56}, {kNx12, 60}, {kNx1980, 63}, {kNx2212, 64}};

// From NX 5 every part has the class from the start.
constexpr ClassDeclaration kPointClass[] = {
  {UpTo(kNx3), "POINT", kOwnModule, {{kV15, 12}, {kNx1, 28}, {kNx3, 34}}, 900, "OM_save_audit_trail_entry"},
  {From(kNx5), kPoint,  kOwnModule, kPointVersion,                        900, "UGS::OM::SaveAuditTrailEntry"},
};

constexpr ClassDeclaration kParmsClass[] = {
  {UpTo(kNx12),   kParms, kPoint, kPointVersion, 100, "UGS::SO_parms",                        "UGS::SO_parms", {0xC13E7CC1, 0xD802AE01}},
  {Only(kNx1980), kParms, kPoint, kPointVersion, 100, "UGS::System::NativeVersioningService", "UGS::SO_parms", {0xF88AC6C7, 0xD802AE01}},
  {From(kNx2212), kParms, kPoint, kPointVersion, 100, "UGS::System::NativeVersioningService", "UGS::SO_parms", {0x3D5C358D, 0xD802AE01}},
};

// In the order of PointParms::Kind.
constexpr ClassDeclaration kKindClasses[][3] = {
  {{UpTo(kNx12),   kOnAnnotation,  kPoint, kPointVersion, 1100, "UGS::LIGHT",                     kParms, {0xE1694F37, 0xB3B22536}},
   {Only(kNx1980), kOnAnnotation,  kPoint, kPointVersion, 1100, "UGS::LIGHT",                     kParms, {0xE1694F37, 0xB3B22536}},
   {From(kNx2212), kOnAnnotation,  kPoint, kPointVersion, 1100, "UGS::Annot::Leader::DatumArrow", kParms, {0x5F49BE8D, 0xB3B22536}}},

  {{UpTo(kNx12),   kOnCurve,       kPoint, kPointVersion, 200,  "UGS::LIGHT",      kParms, {0xEE4E318B, 0x32D67F11}},
   {Only(kNx1980), kOnCurve,       kPoint, kPointVersion, 200,  "UGS::NAMREC",     kParms, {0x1C6AAB73, 0x4BB4D17A}},
   {From(kNx2212), kOnCurve,       kPoint, kPointVersion, 200,  "UGS::NAMREC",     kParms, {0x54194DAC, 0x4BB4D17A}}},

  {{UpTo(kNx12),   kOnSurface,     kPoint, kPointVersion, 600,  "UGS::LIGHT",      kParms, {0xDEB25573, 0x27DBC0FA}},
   {Only(kNx1980), kOnSurface,     kPoint, kPointVersion, 600,  "UGS::NAMREC",     kParms, {0xAE75A16A, 0x27DBC0FA}},
   {From(kNx2212), kOnSurface,     kPoint, kPointVersion, 600,  "UGS::NAMREC",     kParms, {0x7A8CB9BC, 0x27DBC0FA}}},

  {{UpTo(kNx12),   kLeaderOrigin,  kOwnModule, 1,         1000, "UGS::ANN_SUBENT", kParms, {0xF53E19A4, 0xBEB87216}},
   {Only(kNx1980), kLeaderOrigin,  kOwnModule, 1,         1000, kOnCurve,          kParms, {0x62BCAA97, 0xBEB87216}},
   {From(kNx2212), kLeaderOrigin,  kOwnModule, 1,         1000, "UGS::NAMREC",     kParms, {0x061EA066, 0xBEB87216}}},

  {{UpTo(kNx12),   kExtracted,     kPoint, kPointVersion, 700,  "UGS::ANN_SUBENT", kParms, {0x89FE8935, 0xBEB87216}},
   {Only(kNx1980), kExtracted,     kPoint, kPointVersion, 700,  "UGS::NAMREC",     kParms, {0xF7BFB090, 0xBEB87216}},
   {From(kNx2212), kExtracted,     kPoint, kPointVersion, 700,  "UGS::NAMREC",     kParms, {0xEC872509, 0xBEB87216}}},

  {{UpTo(kNx12),   kCenterOfConic, kPoint, kPointVersion, 400,  "UGS::LIGHT",      kParms, {0x56E20442, 0x90E70B28}},
   {Only(kNx1980), kCenterOfConic, kPoint, kPointVersion, 400,  "UGS::NAMREC",     kParms, {0x57383E65, 0x90E70B28}},
   {From(kNx2212), kCenterOfConic, kPoint, kPointVersion, 400,  "UGS::NAMREC",     kParms, {0x782D932B, 0x90E70B28}}},
};
static_assert(std::size(kKindClasses) == static_cast<size_t>(Kind::kCenterOfConic) + 1);

// Where the cameras of the standard views stand in NX 5 to NX 8: millimetres, inches.
constexpr Vec3 kCameraPositions[][2] = {
  {{0, 0, 660.0113576837424},  {0, 0, 26.08076211353316}},
  {{0, -672.1208330104062, 0}, {0, -26.557513110645907, 0}},
  {{672.1208330104062, 0, 0},  {26.557513110645907, 0, 0}},
  {{0, 672.1208330104062, 0},  {0, 26.557513110645907, 0}},
  {{0, 0, -660.0113576837424}, {0, 0, -26.08076211353316}},
  {{-672.1208330104062, 0, 0}, {-26.557513110645907, 0, 0}},
  {{385.23200578747594, -385.23200578747594, 385.23200578747594}, {15.222076395444828, -15.222076395444828, 15.222076395444828}},
  {{504.60540298842034, -410.6687173882422, 263.52157720441346},  {19.935411548612098, -16.22426125996743, 10.410929138683624}},
};
// clang-format on

// Each of those cameras has four points: its position and its target, each with an extracted copy.
constexpr int kPointsPerCamera = 4;
constexpr int kCameraPointCount = kPointsPerCamera * std::ssize(kCameraPositions);
static_assert(kCameraPointCount == 32);

std::span<const ClassDeclaration> ClassOf(Kind kind) {
  return kKindClasses[static_cast<size_t>(kind)];
}

void WriteAreas(RecordWriter& out, const ug_Point& point) {
  out.Areas(AttributeAreas{point}, NameAreas{point}, ReferrerLinks(point), ReferenceSetLinks(point),
            GroupLinks(point));
}

void WriteCameraPoint(RecordWriter& out, const ug_Point& point, int index) {
  WriteAreas(out.Opening(point.nextInRing), point);
  out.TypeDescriptor(point.objectType, 0, kAnnotationGeometry, 0);
  out.U16(out.version() == kNx5 ? 212 : 134, 1).U8(0, 4);

  const bool isTarget = index % kPointsPerCamera >= 2;
  const Vec3 position = isTarget ? Vec3{} : kCameraPositions[index / kPointsPerCamera][out.inch()];
  for (double coordinate : position) out.RawF64(coordinate);

  if (index % 2 == 0) {
    out.NoClass();
    return;
  }
  out.Class(kExtracted).U8(0).NoObject();
  if (out.version() == kNx5) {
    out.Raw({0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x01, 0x00, 0x5F, 0x01, 0x00, 0x00, 0x00});
  } else {
    out.Raw({0xDF, 0x01, 0, 0, 0, 0, 0, 0, 0x01, 0, 0, 0, 0x01, 0, 0, 0});
  }
  out.U32(point.objectNumber - 1).NoObject();  // extracted from the point before it
}

void WriteOldParmsMask(RecordWriter& out, Kind kind) {
  const bool beforeNx7 = out.version() < kNx7;
  switch (kind) {
    case Kind::kOnAnnotation:
    case Kind::kOnCurve:
      beforeNx7 ? out.U32(0, 0x10000).U16(351).U8(0, 0, 0) : out.U32(0x1DF, 0, 1, 1);
      break;
    case Kind::kOnSurface:
    case Kind::kExtracted:
      beforeNx7 ? out.U32(0, 0x10000, 351).U8(0) : out.U32(0x7DF, 0, 1, 1);
      break;
    case Kind::kLeaderOrigin: out.U32(0, 0, 0, 1); break;
    case Kind::kCenterOfConic: out.U32(0x3FDF, 0, 1, 1); break;
  }
}

void WriteParmsMask(RecordWriter& out, Kind kind) {
  if (kind == Kind::kLeaderOrigin) {
    out.U32(0, 0, 0, 1);
  } else if (kind == Kind::kExtracted) {
    out.U32(0, 0x7DF, 1, 1);
  } else {
    out.U32(0, out.version() < kNx12 ? 0x3FDF : 0x1FFDF, 1, 1);
  }
}

void WriteOnCurveFields(RecordWriter& out, const PointParms& parms) {
  const bool nx8OrNx10 = Between(kNx8, kNx10).Contains(out.version());
  out.Zeros<uint32_t>(8);
  if (nx8OrNx10) out.NoClass();
  if (out.version() >= kNx1980) {
    const auto* parameter = As<ug_Scalar>(parms.second);
    out.F64(parameter != nullptr ? parameter->value : 0);
  }
  out.Object(parms.first).Object(parms.second);
  if (out.version() >= kNx12) out.U32(0, 0).NoObject();
  out.U16(0);
  if (nx8OrNx10) out.U32(0);
}

void WriteParmsFields(RecordWriter& out, const PointParms& parms) {
  switch (parms.kind) {
    case Kind::kOnAnnotation: out.Object(parms.first).Object(parms.second).U32(3, 0); break;
    case Kind::kOnCurve: WriteOnCurveFields(out, parms); break;
    case Kind::kOnSurface:
      out.Zeros<double>(6);
      if (out.version() >= kNx12) out.U8(0);
      out.Object(parms.first).Object(parms.second).Object(parms.third).U16(0).U8(0);
      break;
    case Kind::kLeaderOrigin: out.Object(parms.first).Object(parms.second); break;
    case Kind::kExtracted: out.Object(parms.first).NoObject(); break;
    case Kind::kCenterOfConic: out.Object(parms.first); break;
  }
}

// Before NX 5 two of the kinds go by their plain names, which the part need not have.
const OmClassRecord* FindParmsClass(const OmSegment& segment, Kind kind) {
  const std::string_view name = ClassOf(kind).front().name;
  const bool hasPlainName = kind == Kind::kOnAnnotation || kind == Kind::kOnCurve;
  return segment.FindClassRecord(hasPlainName ? segment.ClassName(name) : name);
}

void WriteParms(RecordWriter& out, const PointParms* parms) {
  const OmClassRecord* record = parms ? FindParmsClass(out.segment(), parms->kind) : nullptr;
  if (record == nullptr) {
    out.NoClass();
    return;
  }
  WriteParmsOpening(out.Class(record));
  out.version() < kNx10 ? WriteOldParmsMask(out, parms->kind) : WriteParmsMask(out, parms->kind);
  WriteParmsFields(out, *parms);
}

}  // namespace

NameSpot ug_Point::GetNameSpot(int version) const {
  if (version < kNx10) return {position};
  return {{}, NamePlacement::kAtOrigin};
}

void ug_Point::Write(ug_part& part, OmSegment& segment, int ordinal) {
  RecordWriter out(part, segment);
  if (Between(kNx5, kNx8).Contains(out.version()) && ordinal <= kCameraPointCount) {
    WriteCameraPoint(out, *this, ordinal - 1);
    return;
  }

  WriteAreas(out.DisplayableOpening(*this), *this);
  WriteDisplayTail(out.OwnTypeDescriptor(*this).DisplayBlock(*this), 0);
  WriteParms(out.Point(position), parms.get());
  if (out.version() >= kNx1980) out.U8(1, 0);
}

ug_Point& CreatePoint(OmSegment& segment, const Vec3& position, Tagging tagging,
                      uint16_t descriptorWord) {
  auto& point = segment.FindOrDeclare(kPointClass).CreateInstance<ug_Point>(tagging);
  point.position = position;
  point.descriptorWord = descriptorWord;
  point.SetColor(static_cast<uint16_t>(AskCreateColor(segment.part, ObjectType::kPoint)));
  return point;
}

ug_Point& CreatePoint(OmSegment& segment, const Vec3& position, const PointParms& parms) {
  ug_Point& point = CreatePoint(segment, position, Tagging::kUntagged, kAnnotationGeometry);
  point.parms = std::make_unique<PointParms>(parms);
  segment.Declare(kParmsClass);
  segment.Declare(ClassOf(parms.kind));
  return point;
}

}  // namespace Tessra
