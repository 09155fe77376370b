/*
 * Creates datum axes and writes their records. Both creators go through NewAxis, which declares
 * the class on first use, and then store the two displayed ends, since Write puts out only those
 * ends and never the kind. Feature axes are tagged and numbered, while axes of a coordinate system
 * are untagged and carry an index from 1 to 3.
 */
#include "geometry/datum_axis.h"

#include "geometry/record_pieces.h"

namespace Tessra {
namespace {

constexpr std::string_view kAxis = "UGS::DAXIS";

// clang-format off
constexpr ClassDeclaration kAxisClass[] = {
  {UpTo(kNx1),            "DAXIS", kOwnModule, 4, 200, "ES_base_reference_set"},
  {Only(kNx3),            "DAXIS", kOwnModule, 5, 200, "LIGHT_source"},
  {Between(kNx5, kNx8),   kAxis,   kOwnModule, 8, 200, "UGS::LIGHT_source"},
  {Between(kNx10, kNx12), kAxis,   kOwnModule, 9, 200, "UGS::LIGHT_source", "UGS::SO", {0x423AA4D8, 0x952C53BE}},
  {From(kNx1980),         kAxis,   kOwnModule, 9, 200, "UGS::LIGHT_source", "UGS::SO", {0xD6F6CF6D, 0x952C53BE}},
};
// clang-format on

ug_DatumAxis& NewAxis(OmSegment& segment, Tagging tagging) {
  OmClassRecord& axes = segment.FindOrDeclare(kAxisClass);
  axes.ringHead = true;
  return axes.CreateInstance<ug_DatumAxis>(tagging);
}

}  // namespace

void ug_DatumAxis::Write(ug_part& part, OmSegment& segment, int ordinal) {
  // Has to precede DisplayBlock, which takes the colour from this object.
  ResolveColor(part);
  const double ends[] = {start[0], start[1], start[2], end[0], end[1], end[2]};

  RecordWriter out(part, segment);
  out.Opening(ClassRingLink(segment, kAxis, *this, ordinal)).OptionalValues(*this);
  out.Areas(AttributeAreas{*this}, NameAreas{*this}, CoordinatesArea(ends), GroupLinks(*this),
            ReferenceSetLinks(*this));
  WriteDisplayTail(out.OwnTypeDescriptor(*this).DisplayBlock(*this), 0);
  if (out.version() >= kNx5) out.F64(DisplayScale(), 0, 0);

  out.NoClass().U32(csysIndex);
  if (Between(kNx3, kNx8).Contains(out.version())) out.U8(0);
  if (out.version() >= kNx5) out.U8(IsCsysMember(), IsCsysMember());
  if (out.version() >= kNx10) out.U8(0);
}

ug_DatumAxis& CreateDatumAxis(OmSegment& segment, TVX_AXIS_KIND kind, const Vec3& first,
                              const Vec3& second, uint32_t featureNumber) {
  ug_DatumAxis& axis = NewAxis(segment, Tagging::kTagged);
  axis.MakeFeature(featureNumber, segment.version);
  axis.kind = kind;

  if (kind == TVX_AXIS_POINT_AND_DIRECTION) {
    // The direction must have unit length for these factors to be lengths. One eleventh of the
    // axis lies behind the point: along X from the origin it runs from -0.235395 to 2.35395, in
    // inch and metric parts alike.
    axis.start = first - 0.235395 * second;
    axis.end = first + 2.35395 * second;
  } else if (kind == TVX_AXIS_TWO_POINTS) {
    axis.start = first;
    axis.end = second;
  } else {
    const double halfLength = segment.part.inch ? 2.815516 : 67.31389;
    // The kind becomes a component index, TVX_AXIS_X giving 0. The other components stay zero, so
    // the axis is centred on the absolute origin.
    axis.start.at(kind - TVX_AXIS_X) = -halfLength;
    axis.end.at(kind - TVX_AXIS_X) = halfLength;
  }
  return axis;
}

ug_DatumAxis& CreateCsysAxis(OmSegment& segment, const Vec3& origin, const ug_Matrix& matrix,
                             int index) {
  // The same length in both units: 1.125 * 25.4 = 28.575.
  const double length = segment.part.inch ? 1.125 : 28.575;
  ug_DatumAxis& axis = NewAxis(segment, Tagging::kUntagged);
  axis.csysIndex = index;
  axis.start = origin;
  axis.end = origin + length * matrix.Rows().at(index - 1);
  return axis;
}

}  // namespace Tessra
