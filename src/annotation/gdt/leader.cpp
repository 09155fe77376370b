/*
 * Attaches a tolerance feature's frame to a solid face or edge by a leader. CreateGdtLeader()
 * makes a display instance with its own copy of the frame, then hands over to one of two paths:
 * from NX 8 the common leader builder does the work, while NX 5 and NX 7 get a ug_Leader, which
 * writes its own record here. CheckGdtLeader() must pass before anything else is called, since the
 * other functions use the first terminator and the target without a test. The two finiteness
 * checks repeat the arithmetic of the chosen path, so a value that would overflow is found before
 * entities are created.
 */
#include "annotation/gdt/leader.h"

#include <algorithm>
#include <cmath>

#include "annotation/common/annotation_origin.h"
#include "annotation/common/associativity.h"
#include "annotation/common/leaders/leader_builder.h"
#include "annotation/common/leaders/leader_classes.h"
#include "annotation/gdt/fcf.h"
#include "annotation/gdt/tolerance_instance.h"
#include "geometry/matrix.h"
#include "geometry/point.h"
#include "geometry/record_pieces.h"
#include "geometry/solids/solid_body.h"
#include "structure/display/palette.h"
#include "structure/views/view.h"
#include "util/finite.h"

namespace Tessra {
namespace {

using namespace LeaderClass;

// Any other arrow type is a closed arrowhead.
enum ArrowType { kOpenArrow = 2, kCross, kDot, kOriginSymbol, kNoArrow };

// clang-format off
constexpr ByVersion kVersion = {{kNx5, 10}, {kNx7, 13}};

constexpr ClassDeclaration kLeaderClass =
  {kAlways, kLeader, kOwnModule, kVersion, 1000, "UGS::TOL_FEAT_specification", "UGS::RM_displayable_entity"};

// The rows of kTerminatorClasses refer to these three classes, so a legacy leader declares them
// whatever its terminator is.
constexpr ClassDeclaration kSupportClasses[] = {
  {kAlways, kStub,       kLeader, kVersion, 8000, "UGS::RM_one_link_record_area", "UGS::OM::SubObject"},
  {kAlways, kTerminated, kLeader, kVersion, 4000, "UGS::RM_record_area",          kSegment},
  {kAlways, kSegment,    kLeader, kVersion, 2000, kTerminated,                    "UGS::OM::SubObject"},
};

// From kOpenArrow to kNoArrow.
constexpr ClassDeclaration kTerminatorClasses[] = {
  {kAlways, kArrowhead,            kLeader, kVersion, 6000,  kStub, kTerminated},
  {kAlways, "UGS::LEADER_crossed", kLeader, kVersion, 10000, kStub, kTerminated},
  {kAlways, "UGS::LEADER_dot",     kLeader, kVersion, 7000,  kStub, kTerminated},
  {kAlways, "UGS::LEADER_origin",  kLeader, kVersion, 9000,  kStub, kTerminated},
  {kAlways, kNonTerminated,        kLeader, kVersion, 3000,  kStub, kSegment},
};
// clang-format on

bool IsArrowhead(int arrowType) { return arrowType < kCross || arrowType > kNoArrow; }

// As the leader of NX 5 and NX 7 keeps it.
double ArrowheadDegrees(const TVX_ANNOTATION_ArrowParms& arrow) {
  // The caller's angle is in radians, so 0.5236 becomes 30. A huge angle can overflow to infinity
  // here, which is why GdtArrowheadHasFiniteDegrees() tests the result of this function and not
  // the angle.
  return arrow.arrowValue2 * kDegreesPerRadian;
}

const ClassDeclaration& ClassOfArrow(int arrowType) {
  // The rows must stay in the order of ArrowType, because the type less 2 is the index: kNoArrow
  // is 6 and picks row 4. Types outside the enum, such as 1 or 9, count as arrowheads and share
  // row 0, which keeps the index in range.
  return kTerminatorClasses[IsArrowhead(arrowType) ? 0 : arrowType - kOpenArrow];
}

// The fill option matters for arrowheads and dots only. Open and closed arrowheads differ when
// unfilled, but both become TVX_FILLED_ARROW when filled.
int LeaderTypeOf(const TVX_ANNOTATION_ArrowParms& arrow) {
  const bool filled = arrow.arrowOption != 0;
  switch (arrow.arrowType) {
    case kOpenArrow: return filled ? TVX_FILLED_ARROW : TVX_OPEN_ARROW;
    case kCross: return TVX_CROSS;
    case kDot: return filled ? TVX_FILLED_DOT : TVX_DOT;
    case kOriginSymbol: return TVX_ORIGIN_SYMBOL;
    case kNoArrow: return TVX_NO_TERMINATOR;
    default: return filled ? TVX_FILLED_ARROW : TVX_CLOSED_ARROW;
  }
}

// The leader points at the position of the first terminator. The target must exist in the part, as
// its kind is read below.
LeaderTarget TargetOf(const ug_part& part, const TVX_GDT_LeaderParms& parms) {
  LeaderTarget target = {part.FindEntityByTag(parms.targetTag),
                         ToVec3(parms.terminators->position)};
  if (const double* given = parms.attachParameters) {
    const bool onFace = target.object->kindCode == KindCode::kSolidFace;
    // The second parameter is read for a face only, so for an edge the caller's array may hold a
    // single value.
    target.parameters = {given[0], onFace ? given[1] : 0};
  }
  return target;
}

std::vector<Vec3> VerticesOf(const TVX_GDT_LeaderParms& parms) {
  std::vector<Vec3> vertices;
  // A negative count would turn into an enormous size, so it is raised to 0 before the conversion.
  vertices.reserve(static_cast<size_t>(std::max(parms.pointCount, 0)));
  for (int i = 0; i < parms.pointCount; ++i) vertices.push_back(ToVec3(parms.points[i]));
  return vertices;
}

// How far the stub runs in a TVX_STUB_DIRECTION.
double StubLength(const TVX_GDT_LeaderParms& parms, const ug_Matrix& matrix, uint32_t direction) {
  // Both ends are mapped to the matrix's axes first, so right and up follow the drawing and not
  // the model. The result is signed: with X running from 10 to 14 it is 4 for a stub to the right
  // and -4 for one to the left. Any unlisted direction is measured as left.
  const Vec3 start = MapToAxes(matrix.xAxis, matrix.yAxis, ToVec3(parms.origin));
  const Vec3 end = MapToAxes(matrix.xAxis, matrix.yAxis, ToVec3(parms.stubEnd));
  switch (direction) {
    case TVX_STUB_RIGHT: return end[0] - start[0];
    case TVX_STUB_DOWN: return start[1] - end[1];
    case TVX_STUB_UP: return end[1] - start[1];
    default: return start[0] - end[0];
  }
}

// The caller counts colours and fonts from 1. A colour that the palette lacks is black.
LineAttributes LineOf(ug_part& part, int colorIndex, int font, int width) {
  const PaletteColor* entry = GetPalette(part).Find(colorIndex);
  const auto [red, green, blue] = entry != nullptr ? entry->fractions : Vec3{};
  // Font 1 becomes 0. The subtraction is done in 64 bits, as the smallest int would overflow in
  // its own type.
  return {{red, green, blue}, static_cast<int>(int64_t{font} - 1), width};
}

ug_entity& AttachPlainLeader(OmSegment& segment, const TVX_GDT_LeaderParms& parms,
                             ug_Matrix& matrix, const ug_TolInstance& instance) {
  const TVX_ANNOTATION_ArrowParms& arrow = *parms.terminators;
  // The style knows only left and right, so up and down become left, yet the length is still
  // measured in the caller's direction: a stub that rises by 3 is recorded as left with length 3.
  // The same terminator value serves as arrowhead length and dot diameter, and the type tells
  // which applies.
  const LeaderStyle style = {
      .type = LeaderTypeOf(arrow),
      .stubDirection = parms.stubDirection == TVX_STUB_RIGHT ? TVX_STUB_RIGHT : TVX_STUB_LEFT,
      .stubLength = StubLength(parms, matrix, parms.stubDirection),
      .arrowheadAngle = arrow.arrowValue2,
      .arrowheadLength = arrow.arrowValue4,
      .dotDiameter = arrow.arrowValue4,
      .firstLine = LineOf(segment.part, parms.lineColor, parms.lineFont, parms.lineWidth),
      .secondLine = LineOf(segment.part, parms.leaderColor, parms.leaderFont, parms.leaderWidth)};
  const std::vector<Vec3> vertices = VerticesOf(parms);
  const LeaderRecord record = {style, ToVec3(parms.origin), vertices,
                               TargetOf(segment.part, parms)};

  ug_AnnotAssociation& association = CreateAnnotationAssociation(segment);
  AssociateLeader(segment, association, CreateLeader(segment, record, matrix, instance), instance);
  return association;
}

ug_Leader& CreateLegacyLeader(OmSegment& segment, const TVX_GDT_LeaderParms& parms,
                              ug_Matrix& matrix, const ug_TolInstance& instance) {
  OmClassRecord& leaders = segment.GetOrCreateClassRecord(kLeaderClass);
  auto& leader = leaders.CreateInstance<ug_Leader>(Tagging::kUntagged);
  matrix.AddReference();
  leader.matrix = &matrix;
  // The caller's arrays may not outlive this call, so the copied pointers are cleared. The first
  // terminator is kept by value and the points become entities of their own.
  leader.parms = parms;
  leader.parms.points = nullptr;
  leader.parms.terminators = nullptr;
  leader.parms.attachParameters = nullptr;
  leader.terminator = *parms.terminators;
  // The length is taken along X whatever the direction, and its sign is dropped: X from 10 to 14
  // gives -4 as a left stub, kept as 4. A vertical stub gives 0.
  leader.stubLength = std::abs(StubLength(parms, matrix, TVX_STUB_LEFT));
  leader.origin = &CreateOriginOnInstance(segment, ToVec3(parms.origin), instance, leader);

  // From NX 7 an origin is wrapped in an annotation point; in NX 5 the leader refers to the origin
  // itself.
  const auto pointAt = [&](const Vec3& position, const ug_entity* on) -> ug_entity* {
    ug_entity& origin = CreateAnnotationOrigin(segment, position, {&leader, on, true});
    return segment.version >= kNx7 ? &CreateAnnotationPoint(segment, origin) : &origin;
  };
  const LeaderTarget target = TargetOf(segment.part, parms);
  ug_entity* end = pointAt(target.position, &CreatePointOnObject(segment, target));
  for (const Vec3& vertex : VerticesOf(parms)) leader.points.push_back(pointAt(vertex, nullptr));
  // The target's point is created before the vertices but must be appended last, because Write()
  // gives the terminator's class to the last point.
  leader.points.push_back(end);

  segment.Declare(kSupportClasses);
  // Write() refers to these classes by name, so they have to be declared by now. Plain segments
  // occur only when there are vertices before the target.
  if (parms.pointCount > 0) segment.GetOrCreateClassRecord(ClassOfArrow(kNoArrow));
  segment.GetOrCreateClassRecord(ClassOfArrow(leader.terminator.arrowType));
  return leader;
}

// NX 5 has no associations: there the instance names the leader's reference.
ug_entity& AttachLegacyLeader(OmSegment& segment, const TVX_GDT_LeaderParms& parms,
                              ug_Matrix& matrix, const ug_TolInstance& instance) {
  ug_LeaderRef& reference =
      CreateLeaderRef(segment, CreateLegacyLeader(segment, parms, matrix, instance), instance);
  if (segment.version < kNx7) return reference;

  // From NX 7 the reference is wrapped twice, in an associativity and then in an association that
  // lists it, and the instance keeps the association.
  ug_entity& associativity = CreateLeaderAssociativity(segment, reference);
  ug_AnnotAssociation& association = CreateAnnotationAssociation(segment);
  association.associativities.push_back(&associativity);
  return association;
}

}  // namespace

void ug_Leader::Write(ug_part& part, OmSegment& segment, int /*ordinal*/) {
  RecordWriter out(part, segment);
  out.Opening(nextInRing).OptionalValueHeader().Areas(MatrixLink(matrix));
  out.TypeDescriptor(ObjectType::kLeader, 0, 8195, 0).U16(parms.leaderColor, layer);
  // Font and width share one byte, and the division drops the remainder: font 7 and width 2 give 1
  // + 2 = 3.
  out.U8(0, static_cast<uint32_t>(parms.leaderFont) / 4 + static_cast<uint32_t>(parms.leaderWidth));

  const int arrowType = terminator.arrowType;
  out.ItemCount(points.size());
  // One segment is written per point, running from the previous point to this one; the first has
  // no start. Two vertices and a target thus make three segments, numbered from 1, of which only
  // the last carries the terminator.
  for (size_t i = 0; i < points.size(); ++i) {
    out.Class(ClassOfArrow(i + 1 == points.size() ? arrowType : kNoArrow).name);
    out.U32(0).Object(i > 0 ? points[i - 1] : nullptr).Object(points[i]);
    if (out.version() >= kNx7) out.NoClass();
    out.U32(i + 1).NoObject().U16(1);
  }
  // The terminator's fields depend on its type: none for kNoArrow, the size group for a cross, dot
  // or origin symbol, and both groups for an arrowhead. The inch and metric constants are the same
  // length, as 0.002 * 25.4 = 0.0508.
  if (arrowType != kNoArrow) {
    out.F64(out.inch() ? 0.002 : 0.0508).U8(parms.styleByte).F64(terminator.arrowValue4);
  }
  if (IsArrowhead(arrowType)) {
    out.F64(ArrowheadDegrees(terminator)).U8(arrowType == kOpenArrow, 0, 0);
  }

  const double defaultLength = out.inch() ? 0.125 : 3.175;
  // The measured length is written first, then the caller's explicit length or a default of 0.125
  // inch, which is 3.175 mm.
  out.Class(kStub).F64(stubLength, parms.explicitStub ? parms.stubLength : defaultLength, 0, 0);
  out.U16(parms.stubDirection).U8(parms.explicitStub).Object(origin);
  out.U16(parms.lineColor, parms.lineFont, parms.lineWidth).U8(0);
  if (out.version() >= kNx7) out.U8(0);
}

// Extra terminators are accepted, though only the first is used. Null points are an error only if
// the count is above 0, so a straight leader needs no array.
TVX_ERROR CheckGdtLeader(const ug_part& part, const TVX_GDT_LeaderParms& parms) {
  if (parms.terminatorCount < 1 || parms.terminators == nullptr || parms.pointCount < 0) {
    return TVX_INCOMPLETE_ANNOTATION;
  }
  if (part.FindEntityByTag<SolidSubBody>(parms.targetTag) == nullptr) return TVX_CANNOT_ASSOCIATE;
  return parms.pointCount > 0 && parms.points == nullptr ? TVX_INVALID_DATA : TVX_NO_ERROR;
}

bool GdtArrowheadHasFiniteDegrees(int version, const TVX_GDT_LeaderParms& parms) {
  const TVX_ANNOTATION_ArrowParms& arrow = *parms.terminators;
  if (version >= kNx8) {
    // As AttachPlainLeader() gives the plain leader its terminator.
    const LeaderStyle style = {.type = LeaderTypeOf(arrow), .arrowheadAngle = arrow.arrowValue2};
    return HasFiniteArrowheadDegrees(style, version);
  }
  // Other terminators pass whatever their angle, because Write() leaves it out for them.
  return !IsArrowhead(arrow.arrowType) || IsFinite(ArrowheadDegrees(arrow));
}

bool GdtStubHasFiniteLength(const ug_part& part, const TVX_GDT_LeaderParms& parms) {
  // The leader of NX 5 and NX 7 keeps its length along the X axis.
  const uint32_t direction = part.version >= kNx8 ? parms.stubDirection : uint32_t{TVX_STUB_LEFT};
  // The matrix is the one that CreateGdtLeader() uses, so the length tested is the length that
  // will be stored.
  return IsFinite(StubLength(parms, GetWcsMatrix(part), direction));
}

// The feature must already have its frame, whose parameters are copied for this leader.
ug_TolInstance& CreateGdtLeader(OmSegment& segment, ug_TolFeature& feature,
                                const TVX_GDT_LeaderParms& parms, const Vec3& origin) {
  ug_Matrix& matrix = GetWcsMatrix(segment.part);
  ug_TolInstance& instance =
      CreateToleranceInstance(segment, feature, matrix, GetWorkView(segment.part), origin);

  ug_TolFCF& frame = CreateFcf(segment, feature.fcf->parms, matrix, origin);
  // The copy belongs to the instance and not to the feature, but it shares the feature's datum
  // reference frame.
  frame.owner = &instance;
  frame.datumFrame = feature.fcf->datumFrame;
  instance.fcf = &frame;
  instance.SetColor(frame.color);

  // The leader is attached last because both paths refer to the finished instance.
  instance.association = segment.version >= kNx8
                             ? &AttachPlainLeader(segment, parms, matrix, instance)
                             : &AttachLegacyLeader(segment, parms, matrix, instance);
  return instance;
}

}  // namespace Tessra
