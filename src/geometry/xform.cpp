/*
 * Makes the frames that other objects are placed by, and writes frames and axes as records whose
 * layout depends on the NX version. The first frame in a segment also declares its class and the
 * companion classes; a datum reference frame adds the classes of its datum part. The Write methods
 * put values out strictly in call order, so a version test there often decides whether a value is
 * present at all, and moving a call changes the record.
 */
#include "geometry/xform.h"

#include "geometry/record_pieces.h"

namespace Tessra {
namespace {

constexpr std::string_view kXform = "UGS::XFORM";
constexpr std::string_view kXformParms = "UGS::XFORM_parms";
constexpr std::string_view kDatumParms = "UGS::XFORM_drf_datum_parms";
constexpr std::string_view kCsys = "UGS::CSYSTEM";
constexpr std::string_view kCsysParms = "UGS::CSYSTEM_parms";
constexpr std::string_view kCsysXformParms = "UGS::CSYSTEM_xform_parms";
constexpr std::string_view kSoParms = "UGS::SO_parms";
constexpr std::string_view kWcs = "UGS::SKELETON_wcs";
constexpr std::string_view kSheetZones = "UGS::SKELETON_grid_drawing_sheetzones";

// clang-format off
constexpr ByVersion kXformVersion = {{kNx1, 20}, {kNx3, 22}, {kNx5, 35}, {kNx7, 42}, {kNx8, 46}, {kNx10, 49}, {kNx12, 52}, {kNx2212, 53}};
constexpr ByVersion kCsysVersion = {{kNx1, 4}, {kNx5, 8}, {kNx7, 10}, {kNx2212, 11}};
constexpr ByVersion kSoVersion = {{kNx1, 7}, {kNx3, 8}, {kNx10, 14}, {kNx12, 16}, {kNx1980, 18}};

// The ranges of one class do not overlap, so at most one row per class applies to a version.
// SO_parms has no row for NX 5 to NX 8; there the CSYSTEM_parms row just names it as its anchor.
constexpr ClassDeclaration kCompanionClasses[] = {
  {UpTo(kNx3),          "CSYSTEM_xform_parms", "CSYSTEM", kCsysVersion, 300, "SKELETON_wcs"},
  {UpTo(kNx3),          "CSYSTEM_parms",       "CSYSTEM", kCsysVersion, 200, "SO_parms"},
  {UpTo(kNx3),          "SO_parms",            "SO",      kSoVersion,   100, "OM_set"},

  {Between(kNx5, kNx7), kCsysXformParms, kCsys, kCsysVersion, 300, kWcs},
  {Only(kNx8),          kCsysXformParms, kCsys, kCsysVersion, 300, kSheetZones},
  {Only(kNx10),         kCsysXformParms, kCsys, kCsysVersion, 300, kWcs,        kCsysParms},
  {Only(kNx12),         kCsysXformParms, kCsys, kCsysVersion, 300, kWcs,        kCsysParms, {0x5EA5AD64, 0x90E70B28}},
  {Only(kNx1980),       kCsysXformParms, kCsys, kCsysVersion, 300, kWcs,        kCsysParms, {0xCE0A72D4, 0x90E70B28}},
  {From(kNx2212),       kCsysXformParms, kCsys, kCsysVersion, 300, kSheetZones, kCsysParms, {0x38059B45, 0x90E70B28}},

  {Between(kNx5, kNx8), kCsysParms, kCsys, kCsysVersion, 200, kSoParms},
  {Only(kNx10),         kCsysParms, kCsys, kCsysVersion, 200, kCsysXformParms,             kSoParms},
  {Only(kNx12),         kCsysParms, kCsys, kCsysVersion, 200, kCsysXformParms,             kSoParms, {0x2A3E10FD, 0x02CC5D05}},
  {Only(kNx1980),       kCsysParms, kCsys, kCsysVersion, 200, kCsysXformParms,             kSoParms, {0x51F46085, 0x02CC5D05}},
  {From(kNx2212),       kCsysParms, kCsys, kCsysVersion, 200, "UGS::GLOBALSET_object_set", kSoParms, {0x6B98F895, 0x02CC5D05}},

  {Only(kNx10),         kSoParms, "UGS::SO", kSoVersion, 100, kCsysParms, "UGS::OM::SubObject"},
  {Only(kNx12),         kSoParms, "UGS::SO", kSoVersion, 100, kCsysParms, "UGS::OM::SubObject", {0x8CB53A55, 0x64B7E860}},
  {From(kNx1980),       kSoParms, "UGS::SO", kSoVersion, 100, kCsysParms, "UGS::OM::SubObject", {0xB135F5A9, 0x0584461A}},
};

// XFORM_drf_datum_parms has UGS::XFORM as its module up to NX 7 and UGS::TOL_FEAT_DRF from NX 8,
// where its version is a fixed 2.
constexpr ClassDeclaration kDatumFrameClasses[] = {
  {UpTo(kNx7), kDatumParms, kXform,              kXformVersion, 2800, kAtEnd, kXformParms, {0x46966E2B, 0x94ED42A5}},
  {From(kNx8), kDatumParms, "UGS::TOL_FEAT_DRF", 2,             2800, kAtEnd, kXformParms, {0x46966E2B, 0x94ED42A5}},
  {kAlways,    kXformParms, kXform,              kXformVersion, 100,  kAtEnd, kSoParms,    {0x082A7020, 0x6D9A794F}},
};
// clang-format on

OmClassRecord& DeclareXformClasses(OmSegment& segment) {
  constexpr std::string_view kScalar = "UGS::SCALAR";
  constexpr std::string_view kLight = "UGS::LIGHT_source";
  // From NX 10 the XFORM class is anchored to SCALAR if the segment has it, and otherwise to
  // LIGHT_source. As this is known only at run time, the table below is local and not constexpr.
  const std::string_view anchor = segment.FindClassRecord(kScalar) != nullptr ? kScalar : kLight;
  // clang-format off
  const ClassDeclaration xformClass[] = {
    {Only(kNx1),          "XFORM", kOwnModule, kXformVersion, 200, "DPLANE"},
    {Only(kNx3),          "XFORM", kOwnModule, kXformVersion, 200, "LIGHT_source"},
    {Between(kNx5, kNx8), kXform,  kOwnModule, kXformVersion, 200, kLight},
    {Only(kNx10),         kXform,  kOwnModule, kXformVersion, 200, anchor, "UGS::SO"},
    {Only(kNx12),         kXform,  kOwnModule, kXformVersion, 200, anchor, "UGS::SO", {0xD7C2FB58, 0xC76EB155}},
    {Only(kNx1980),       kXform,  kOwnModule, kXformVersion, 200, anchor, "UGS::SO", {0x1EAB7426, 0xC76EB155}},
    {From(kNx2212),       kXform,  kOwnModule, kXformVersion, 200, anchor, "UGS::SO", {0x86905E0C, 0xC76EB155}},
  };
  // clang-format on
  OmClassRecord& xforms = segment.FindOrDeclare(xformClass);
  xforms.ringHead = segment.version >= kNx10;
  // `xforms` is returned after this call, so declaring further classes must not move the records
  // that exist.
  segment.Declare(kCompanionClasses);
  return xforms;
}

// The sub-record that ties a transform or an axis to its datum, up to the link.
void WriteDatumParms(RecordWriter& out, std::string_view className) {
  // Stops before the link because the callers differ there: a transform from NX 8 puts a U16 and a
  // U8 in between, an axis nothing.
  out.Class(className).U8(0).NoObject();
  if (out.version() >= kNx12) out.NoClass();
  if (out.version() >= kNx10) {
    out.U32(0, 0x3FDF, 1);
  } else if (out.version() >= kNx7) {
    out.U32(out.version() == kNx7 ? 0x1DF : 0x7DF, 0, 1);
  } else {
    out.U16(0).U32(0).U16(1).U8(0x5F);
  }
}

}  // namespace

void ug_Xform::Write(ug_part& part, OmSegment& segment, int /*ordinal*/) {
  RecordWriter out(part, segment);
  const int version = out.version();
  out.Opening(nextInRing).NoClass();
  // 258 is for NX 1 and NX 8 alone, so this test cannot become a range.
  out.TypeDescriptor(objectType, 0, version == kNx1 || version == kNx8 ? 258 : 2, 0).U16(0);
  if (version >= kNx10) out.U16(64, 2, 0);
  if (version >= kNx1980) out.NoClass();
  out.U32(0).Point(origin).Point(xAxis).Point(yAxis).F64(1.0);

  // The class test matters when `datum` is set on a frame made by plain CreateXform: unless the
  // class has been declared in this segment by other means, such as a datum frame, the record gets
  // the short form below.
  if (version >= kNx5 && datum != nullptr && segment.FindClassRecord(kDatumParms) != nullptr) {
    WriteDatumParms(out, kDatumParms);
    if (version >= kNx8) out.U16(0).U8(0);
    out.Object(datum).U16(0);
  } else {
    out.NoClass();
  }
  if (version >= kNx5) out.U8(0);
}

void ug_Axis::Write(ug_part& part, OmSegment& segment, int /*ordinal*/) {
  RecordWriter out(part, segment);
  out.Opening(nextInRing).NoClass().TypeDescriptor(objectType, 0, 2, 0);
  out.version() < kNx10 ? out.U32(0).U16(0) : out.U16(0).U32(64).U16(0).U32(2);
  out.Point(point).Point(direction);
  // Unlike a transform, an axis gets its datum part whatever the version, and without a test of
  // `datum`.
  WriteDatumParms(out, "UGS::AXIS_drf_datum_parms");
  out.Object(datum);
}

ug_Xform& CreateXform(OmSegment& segment, const Vec3& origin, const Vec3& xAxis,
                      const Vec3& yAxis) {
  // The class is XFORM up to NX 3 and UGS::XFORM from NX 5, hence the lookup by version. Declaring
  // happens just when it finds nothing, so later frames share the class record.
  OmClassRecord* xforms = segment.FindClassRecordByVersion(kXform);
  if (xforms == nullptr) xforms = &DeclareXformClasses(segment);

  auto& xform = xforms->CreateInstance<ug_Xform>(Tagging::kUntagged);
  xform.origin = origin;
  xform.xAxis = xAxis;
  xform.yAxis = yAxis;
  return xform;
}

ug_Xform& CreateDatumFrameXform(OmSegment& segment, const Vec3& origin, const Vec3& xAxis,
                                const Vec3& yAxis) {
  ug_Xform& xform = CreateXform(segment, origin, xAxis, yAxis);
  // Runs for each datum frame, so Declare has to accept classes that the segment already has.
  // CreateXform comes first because the rows refer to UGS::XFORM, which it makes sure of. `datum`
  // is still null on return, and Write uses the short form until the caller sets it.
  segment.Declare(kDatumFrameClasses);
  return xform;
}

}  // namespace Tessra
