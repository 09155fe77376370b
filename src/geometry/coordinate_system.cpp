/*
 * Builds, writes and looks up coordinate systems, and places the work coordinate system.
 * CreateCsys fills in a system, takes a reference on its matrix and, from NX 1, adds its members
 * and xform, which Write later puts into the record. The instance that OwnCsys returns follows the
 * work system: SetWcs updates it together with part.wcs, and MapPointToAbsolute reads part.wcs
 * alone, so the two must change together.
 */
#include "geometry/coordinate_system.h"

#include "geometry/datum_axis.h"
#include "geometry/datum_plane.h"
#include "geometry/point.h"
#include "geometry/record_pieces.h"
#include "structure/display/creation_defaults.h"

namespace Tessra {
namespace {

constexpr std::string_view kCsys = "UGS::CSYSTEM";

ug_CSystem& OwnCsys(const OmSegment& segment) {
  return Require<ug_CSystem>(segment.FindInstance(segment.ClassName(kCsys)));
}

// Each case matches one version exactly, and any other, such as NX 1980, takes the default layout.
// Field widths differ as well as values, so a new version needs its whole sequence checked.
void WriteXformParms(RecordWriter& out, const ug_Xform& xform) {
  WriteParmsOpening(out.ClassByVersion("UGS::CSYSTEM_xform_parms"));
  switch (out.version()) {
    case kNx1: out.U32(0).U16(0, 4).U8(0x0F); break;
    case kNx3: out.U32(0).U16(0, 4).U8(0x1F); break;
    case kNx5: out.U32(0).U16(0, 4).U8(0x5F); break;
    case kNx7: out.U32(0x1DF, 0, 4); break;
    case kNx8: out.U32(0x7DF, 0).U16(4, 16); break;
    case kNx10: out.U32(0, 0x3FDF, 4); break;
    case kNx12: out.U32(0, 0x1FFDF, 4); break;
    default: out.U32(0, 0x1FFDF).U16(4, 0); break;
  }
  out.Object(&xform);
}

// Members copy the colour and layer that `csys` has at this moment, so both must be set before the
// call.
void CreateDatumCsysMembers(OmSegment& segment, ug_CSystem& csys, ug_Matrix& matrix) {
  const auto add = [&](ug_entity& member) {
    member.SetColor(csys.color);
    member.layer = csys.layer;
    csys.members.push_back(&member);
  };
  add(CreatePoint(segment, csys.origin, Tagging::kUntagged));
  for (int index : {1, 2, 3}) add(CreateCsysAxis(segment, csys.origin, matrix, index));
  for (int index : {1, 2, 3}) add(CreateCsysPlane(segment, csys.origin, matrix, index));
}

}  // namespace

// The defaults describe the part's own system; CreateCsys resets the subtype to 0.
ug_CSystem::ug_CSystem() {
  objectType = typeCode = ObjectType::kCoordinateSystem;
  subtype = 1;
  fontCode = 6;
  tag = 1;
}

void ug_CSystem::Write(ug_part& part, OmSegment& segment, int ordinal) {
  RecordWriter out(part, segment);
  const bool isOwn = ordinal == 1;
  out.DisplayableOpening(*this);
  out.Areas(AttributeAreas{*this}, NameAreas{*this}, CoordinatesArea(origin),
            MatrixLink(&GetMatrixAt(segment, matrixIndex)), ReferenceSetLinks(*this),
            GroupLinks(*this));
  out.TypeDescriptor(objectType, subtype, 3, subtype);

  RecordWriter::Display display = {color, layer, blankStatus, fontCode, lineFont, lineWidth};
  // Changes only the copy that goes into the record; the entity keeps its own blank status.
  if (subtype != 0) display.blankStatus = 64;
  if (isOwn && Between(kNx5, kNx8).Contains(out.version())) {
    display.color = static_cast<int>(out.Pick({{kNx5, 212}, {kNx7, 191}, {kNx8, 124}}));
  }
  WriteDisplayTail(out.DisplayBlock(display), isOwn ? 0 : 2);
  // The same pair as in Datum::DisplayScale: 1.25 for the caller's systems, as for their members.
  if (out.version() >= kNx5) out.F64(isOwn ? 1.0 : 1.25);

  if (xform != nullptr) {
    WriteXformParms(out, *xform);
  } else {
    out.NoClass();
  }
  if (out.version() >= kNx2212) out.U8(0);
  if (out.version() >= kNx7) out.U8(!isOwn);
}

ug_CSystem& CreateCsys(OmSegment& segment, const Vec3& origin, ug_Matrix& matrix,
                       uint32_t featureNumber) {
  OmClassRecord* systems = segment.FindClassRecordByVersion(kCsys);
  if (systems == nullptr) ThrowBrokenInvariant("the segment has no coordinate systems");

  auto& csys = systems->CreateInstance<ug_CSystem>(Tagging::kTagged);
  csys.subtype = 0;
  csys.origin = origin;
  csys.featureNumber = featureNumber;
  csys.SetColor(static_cast<uint16_t>(AskCreateColor(segment.part, ObjectType::kCoordinateSystem)));
  csys.matrixIndex = GetMatrixIndex(segment, matrix);
  matrix.AddReference();

  // Before NX 1 `members` stays empty and `xform` null, so Write takes its NoClass branch.
  if (segment.version >= kNx1) {
    CreateDatumCsysMembers(segment, csys, matrix);
    csys.xform = &CreateXform(segment, origin, matrix.xAxis, matrix.yAxis);
  }
  return csys;
}

ug_CSystem* FindCsysByTag(const ug_part& part, uint32_t tag) {
  // Before NX 10 the tag map lacks the part's own system.
  ug_CSystem& own = OwnCsys(part.MainSegment());
  return tag == own.tag ? &own : part.FindEntityByTag<ug_CSystem>(tag);
}

void SetWcs(ug_part& part, const ug_CSystem& csys) {
  ug_CSystem& own = OwnCsys(part.MainSegment());
  // Given the own system itself, a plain copy would leave the work system where it was; zero
  // origin and matrix 0 reset it instead.
  own.origin = &csys == &own ? Vec3{} : csys.origin;
  own.matrixIndex = &csys == &own ? 0 : csys.matrixIndex;

  ug_Matrix& matrix = GetMatrixAt(part.MainSegment(), own.matrixIndex);
  if (part.version >= kNx10) {
    // part.wcs still describes the former position here, as it is replaced only by the last
    // statement.
    GetWcsMatrix(part).RemoveReference();
    matrix.AddReference();
  }
  part.wcs = {csys.tag, own.matrixIndex, own.origin, matrix.Rows()};
}

Vec3 MapPointToAbsolute(const ug_part& part, const Vec3& point) {
  return MapFromAxes(part.wcs.axes[0], part.wcs.axes[1], point) + part.wcs.origin;
}

}  // namespace Tessra
