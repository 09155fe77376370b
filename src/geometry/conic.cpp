/*
 * Creates ellipses, parabolas and hyperbolas and writes them in one shared layout. The public
 * creators differ only in the ConicClass they hand to CreateConic, which declares the class on
 * first use, placed among the part's other curve classes, and fills in the object. Write later has
 * RecordValuesOf turn the stored geometry into 13 doubles, with an end formula for each kind. The
 * subtype from the constructor links the two halves, for Write derives the kind from it.
 */
#include "geometry/conic.h"

#include <algorithm>
#include <cmath>

#include "geometry/curve.h"
#include "geometry/record_pieces.h"
#include "structure/display/creation_defaults.h"

namespace Tessra {
namespace {

constexpr std::string_view kPoint = "UGS::POINT";
constexpr std::string_view kLine = "UGS::WireFrame::Line";
constexpr std::string_view kArc = "UGS::ARC";
constexpr std::string_view kEllipse = "UGS::ELLIPSE";
constexpr std::string_view kParabola = "UGS::PARABOLA";
constexpr std::string_view kHyperbola = "UGS::HYPERBOLA";

struct ConicClass {
  std::string_view name;
  // Read only from NX 10, where the second id is the same for all three kinds.
  ByVersion idA;
  // Before NX 5, when it is not the part's first kind of conic.
  std::array<std::string_view, 2> followers;
  // In NX 5 to NX 8 it goes after the first of these that the part has.
  std::array<std::string_view, 5> anchors;
};

// clang-format off
constexpr ConicClass kEllipseClass   = {kEllipse,   {{kNx10, 0xFA7BA6D7}, {kNx1980, 0x16EA1A7E}}, {"PARABOLA", "HYPERBOLA"}, {kPoint}};
constexpr ConicClass kParabolaClass  = {kParabola,  {{kNx10, 0xE45D5DCC}, {kNx1980, 0x426F1DF9}}, {"ELLIPSE", "HYPERBOLA"},  {kEllipse, kArc, kLine, kPoint}};
constexpr ConicClass kHyperbolaClass = {kHyperbola, {{kNx10, 0xDA2C4605}, {kNx1980, 0x1E0FBDC8}}, {"PARABOLA", "ELLIPSE"},   {kParabola, kEllipse, kArc, kLine, kPoint}};
// clang-format on

// The part's first kind of conic stands among the other curves and heads the ring of all conics.
OmClassRecord& DeclareClass(OmSegment& segment, const ConicClass& conic) {
  const auto has = [&](std::string_view name) {
    return segment.FindClassRecordByVersion(name) != nullptr;
  };
  // Must be worked out before the record is made below, or the new class would find itself and
  // never be first.
  const bool isFirst = !has(kEllipse) && !has(kParabola) && !has(kHyperbola);

  ClassDeclaration row = {kAlways, segment.ClassName(conic.name), kOwnModule, 2, 200};
  if (segment.version < kNx5) {
    row.anchor = isFirst ? "OM_save_audit_trail_entry" : "FTE";
    row.followers = {conic.followers[0], conic.followers[1]};
    // Replaces the followers just set: a first conic has no other conics to stand beside.
    if (isFirst) row.followers = {"POINT", "LINE", "ARC"};
  } else if (segment.version < kNx10) {
    // For a hyperbola in a part with arcs and points but no other conic, the search passes the
    // parabola and the ellipse and stops at the arc. With no match the row keeps its default
    // anchor.
    const auto anchor = std::ranges::find_if(conic.anchors, has);
    if (anchor != conic.anchors.end()) row.anchor = *anchor;
    if (conic.name == kEllipse) row.followers = {kLine, kArc};
  } else {
    row.anchor = isFirst ? kPoint : "UGS::UGFONT_entry";
    if (isFirst) row.followers = {kLine, kArc};
    row.ids = {conic.idA(segment.version), 0x470557A5};
  }
  if (segment.version >= kNx5) row.parent = "UGS::CONIC";

  OmClassRecord& record = segment.GetOrCreateClassRecord(row);
  record.ringHead = isFirst;
  DeclareConicClass(segment);
  return record;
}

Conic& CreateConic(OmSegment& segment, const ConicClass& conicClass, const ConicGeometry& geometry,
                   ug_Matrix& matrix) {
  OmClassRecord* conics = segment.FindClassRecordByVersion(conicClass.name);
  if (conics == nullptr) conics = &DeclareClass(segment, conicClass);

  auto& conic = conics->CreateInstance<Conic>(Tagging::kTagged);
  conic.geometry = geometry;
  conic.matrix = &matrix;
  // Counts the conic as a user of the matrix, whose object number Write puts in the record.
  matrix.AddReference();
  ApplyCreationDefaults(segment.part, conic, ObjectType::kConic);
  return conic;
}

}  // namespace

Conic::Conic(uint16_t conicSubtype) {
  objectType = typeCode = ObjectType::kConic;
  subtype = conicSubtype;
  // An ellipse gets 60002, a parabola 60003 and a hyperbola 60004.
  kindCode = 60001 + conicSubtype;
}

namespace {

// One end as the record holds it, with its place before the rotation.
struct ConicEnd {
  double parameter;
  double x;
  double y;
};

// Angle 0 gives (a, 0), and a quarter turn gives (0, b).
ConicEnd EllipseEnd(const ConicGeometry& geometry, double angle) {
  return {angle, geometry.a * std::cos(angle), geometry.b * std::sin(angle)};
}

// Solves y * y = 4 * a * x for x: with a focal length of 2 and y = 4, x is 16 / 8 = 2. The
// parameter is y itself.
ConicEnd ParabolaEnd(const ConicGeometry& geometry, double y) {
  return {y, y * y / (4 * geometry.a), y};
}

// The x equals a * sqrt(1 + (y / b)^2), so for a positive a it lies on the positive branch: a = 3,
// b = 4 and y = 3 give 3.75.
ConicEnd HyperbolaEnd(const ConicGeometry& geometry, double y) {
  const double angle = std::atan(y / geometry.b);
  // The test is on the start for both ends, so that they shift by a full turn together. With b =
  // 4, a start of -4 and an end of 4 become 7/4 pi and 9/4 pi, and the end stays above the start.
  return {geometry.start < 0 ? angle + kTwoPi : std::abs(angle),
          geometry.a / std::cos(std::atan(std::abs(y) / geometry.b)), y};
}

}  // namespace

ConicRecordValues RecordValuesOf(TVX_CONIC_KIND kind, const ConicGeometry& geometry) {
  // Any kind but the first two is treated as a hyperbola.
  const auto endAt = kind == TVX_CONIC_ELLIPSE    ? &EllipseEnd
                     : kind == TVX_CONIC_PARABOLA ? &ParabolaEnd
                                                  : &HyperbolaEnd;
  // A parabola has no second semi-axis, so 4 * a and a fixed 1 take the two places.
  const std::array<double, 2> shape = kind == TVX_CONIC_PARABOLA
                                          ? std::array{4 * geometry.a, 1.0}
                                          : std::array{geometry.a, geometry.b};
  const double sine = std::sin(geometry.rotation);
  const double cosine = std::cos(geometry.rotation);
  const Vec3& center = geometry.center;
  const ConicEnd ends[] = {endAt(geometry, geometry.start), endAt(geometry, geometry.end)};

  ConicRecordValues values{};
  // The loops below write 3 + 4 + 6 = 13 values, which is the whole array. Another value would
  // need a larger ConicRecordValues and a new item count in Write.
  auto next = values.begin();
  for (const double value : {ends[0].parameter, ends[1].parameter, center[2]}) *next++ = value;
  // Turns each end about the centre, then moves it there: at a rotation of 90 degrees (2, 0)
  // becomes (0, 2) before the centre is added.
  for (const ConicEnd& end : ends) {
    *next++ = end.x * cosine - end.y * sine + center[0];
    *next++ = end.x * sine + end.y * cosine + center[1];
  }
  for (const double value : {center[0], center[1], shape[0], shape[1], sine, cosine}) {
    *next++ = value;
  }
  return values;
}

void Conic::Write(ug_part& part, OmSegment& segment, int /*ordinal*/) {
  RecordWriter out(part, segment);
  // One above the object's subtype, so 2 for an ellipse and 4 for a hyperbola. The integer area
  // and the descriptor both carry it.
  const int recordSubtype = subtype + 1;

  const auto writeIntegers = [&] { out.U32(recordSubtype, 20); };
  const auto writeDoubles = [&] {
    // The subtype counts from 1, so the order of the constructors' numbers has to follow that of
    // TVX_CONIC_KIND.
    const auto kind = static_cast<TVX_CONIC_KIND>(subtype - 1);
    out.U16(32).U8(4, 12).ItemCount(13).F64s(RecordValuesOf(kind, geometry));
  };

  out.DisplayableOpening(*this);
  out.Areas(CustomArea{"RM_double_record_area", writeDoubles},
            ItemsArea{AreaItem::kInteger, AreaHeader::Halves(64, 1), 2, writeIntegers},
            OneLinkArea{AreaHeader::Raw(0x61, 0x00, 0x01, 0x40), ObjectNumberOf(matrix)},
            AttributeAreas{*this}, NameAreas{*this}, ReferrerLinks(*this), ReferenceSetLinks(*this),
            GroupLinks(*this));
  out.TypeDescriptor(objectType, recordSubtype, 3, 0).DisplayBlock(*this);
  WriteCurveDisplayTail(out, 0);
  out.NoClass();
}

Conic& CreateEllipse(OmSegment& segment, const ConicGeometry& geometry, ug_Matrix& matrix) {
  return CreateConic(segment, kEllipseClass, geometry, matrix);
}

Conic& CreateParabola(OmSegment& segment, const ConicGeometry& geometry, ug_Matrix& matrix) {
  return CreateConic(segment, kParabolaClass, geometry, matrix);
}

Conic& CreateHyperbola(OmSegment& segment, const ConicGeometry& geometry, ug_Matrix& matrix) {
  return CreateConic(segment, kHyperbolaClass, geometry, matrix);
}

}  // namespace Tessra
