/*
 * Writes the record of a PMI dimension, reading the caller's parameters only at that moment. Write
 * puts out the opening, the areas, the type descriptor, the display block, the fields common to
 * the kinds and finally those of the class. A block area pairs a header and a count with a
 * function that writes as many blocks. Points of arrows and arcs are mapped to the axes of the
 * dimension's plane, and angles are measured from its x axis.
 */
#include "annotation/pmi/dimensions/dimension_entity.h"

#include <algorithm>
#include <cmath>

#include "annotation/common/annotation_arc.h"
#include "annotation/common/annotation_line.h"
#include "annotation/common/record_blocks.h"
#include "annotation/common/record_parts.h"
#include "annotation/pmi/dimensions/dimension_object.h"
#include "geometry/matrix.h"
#include "geometry/record_pieces.h"
#include "structure/display/line_style.h"
#include "structure/display/palette.h"

namespace Tessra {
namespace {

using Arc = IDimensionLineArrowPreferences::Arc;
using Side = IDimensionLineArrowPreferences::Side;

constexpr double kAngleTolerance = 1e-5;

// ---- The angles of texts and arrowheads, from the x axis of the dimension's plane.

double AngleInPlane(const ug_Matrix& plane, const Vec3& direction) {
  return SignedAngle(plane.xAxis, direction, CrossProduct(plane.xAxis, plane.yAxis), false);
}

// Where a point lies on the circle of an arc.
double AngleOnArc(const ug_Matrix& plane, const Arc& arc, const Vec3& point) {
  if (arc.radius == 0) return 0;
  const Vec3 v = point - arc.center;
  // A point off the circle, or rounding, can bring the ratio beyond 1, where acos gives NaN; hence
  // the clamp.
  const double angle = std::acos(std::clamp(DotProduct(plane.xAxis, v) / arc.radius, -1.0, 1.0));
  // acos covers 0 to pi, so a point below the x axis is mirrored: with radius 10 and the point at
  // (0, -10) from the centre, acos gives pi / 2 and the result is 3 pi / 2. The tolerance keeps a
  // point at angle 0 from jumping to nearly 2 pi through rounding.
  return DotProduct(plane.yAxis, v) / arc.radius < -kAngleTolerance ? kTwoPi - angle : angle;
}

// A tangent has two directions, and turning the normal over picks the other. At the centre there
// is none, so the angle is 0.
double TangentAngle(const ug_Matrix& plane, const Arc& arc, const Vec3& point, bool clockwise) {
  if (point == arc.center) return 0;
  const Vec3 normal = CrossProduct(plane.xAxis, plane.yAxis);
  return AngleInPlane(plane,
                      AskPerpendicularDirection(arc.center, clockwise ? -normal : normal, point));
}

// A text runs along the first arc or line, in the direction that keeps it upright.
double TextAngle(const IPmiDimension& dimension) {
  const ug_Matrix& plane = *dimension.matrix;
  const Side& side = dimension.lineArrow->sides[0];
  if (side.arc) {
    const Vec3& origin = *dimension.origin;
    // On the upper half, up to pi, the text runs clockwise, on the lower half the other way: at
    // the top and at the bottom the chosen tangent points along +x.
    return TangentAngle(plane, *side.arc, origin, AngleOnArc(plane, *side.arc, origin) <= kPi);
  }

  // Throws if the first side has neither an arc nor a dimension line.
  const auto& [start, end] = side.dimensionLine.value();
  if (start == end) return 0;
  const Vec3 forward = Normalized(end - start);
  const Vec3 backward = Normalized(start - end);
  const double forwardAngle = AngleBetween(plane.xAxis, forward);
  const double backwardAngle = AngleBetween(plane.xAxis, backward);
  // Both are pi / 2 when the line is perpendicular to the x axis, and the text then gets this
  // angle whichever end comes first.
  if (forwardAngle == backwardAngle) return forwardAngle;
  // The direction closer to the x axis wins: a line drawn from right to left has forward pi and
  // backward 0, so backward is taken.
  return AngleInPlane(plane, backwardAngle > forwardAngle ? forward : backward);
}

double ArrowAngle(const ug_Matrix& plane, const Side& side) {
  if (side.arc) {
    const Arc& arc = *side.arc;
    // AngleOnArc returns 0 and not 2 pi for a point at a full turn, so an arc that ends there must
    // be compared as 0.
    const double end = std::abs(arc.endAngle - kTwoPi) <= kAngleTolerance ? 0 : arc.endAngle;
    // A tip that is not at the end is taken to be at the start. The arrow's angle leads from the
    // tip into the arc, clockwise from the end and counter-clockwise from the start.
    const bool atEnd = std::abs(end - AngleOnArc(plane, arc, *side.point)) <= kAngleTolerance;
    return TangentAngle(plane, arc, *side.point, atEnd);
  }

  const auto& [start, end] = side.dimensionLine.value();
  Vec3 direction =
      MapToAxes(plane.xAxis, plane.yAxis, end) - MapToAxes(plane.xAxis, plane.yAxis, start);
  direction[2] = 0;
  if (!Normalize(direction)) return 0;
  const double angle = std::acos(std::clamp(direction[0], -1.0, 1.0));
  return direction[1] < 0 ? kTwoPi - angle : angle;
}

// ---- The blocks.

// A block holds the index widened with its sign.
int16_t ColorOf(RecordWriter& out, const Vec3& rgb) {
  return static_cast<int16_t>(NearestPaletteColor(out.part(), rgb));
}

struct Arrowhead {
  int32_t shape;
  uint32_t fill;
};

// Types outside the table take its first entry, so 23 and -1 give shape 1 with fill 2. Types 0 and
// 4 have the same shape and differ in the fill.
Arrowhead ArrowheadOf(const Side& side) {
  // clang-format off
  static constexpr Arrowhead kByType[] = {
    {1, 2},  {1, 2}, {8, 2}, {2, 2},  {1, 1},  {9, 2},  {10, 2}, {11, 2}, {9, 1},  {6, 2}, {5, 2}, {3, 2},
    {12, 2}, {4, 2}, {4, 1}, {13, 2}, {13, 1}, {14, 2}, {15, 2}, {14, 1}, {15, 1}, {7, 2}, {7, 1},
  };
  // clang-format on
  static_assert(std::size(kByType) == 23);
  const int type = side.arrowheadType;
  return kByType[type >= 0 && type < std::ssize(kByType) ? type : 0];
}

void WriteTextBlocks(RecordWriter& out, const PmiDimensionEntity& entity) {
  IPmiDimension& dimension = *entity.parameters;
  const double angle = TextAngle(dimension);
  for (const ug_AnnotationText* text : entity.texts) {
    // The text's kind is also the index of its settings, its position and its content in the
    // dimension.
    const int index = static_cast<int>(text->kind);
    const IAnnoatationLetteringSettings& settings = dimension.GetLetteringSettings(index);
    TextLettering lettering = settings.GetLettering();
    lettering.letteringValue3 = angle;
    lettering.secondCharacterWidth = settings.secondaryHeight;
    WriteTextBlock(out, {dimension.MapTextPosition(index), dimension.GetText(index).width,
                         lettering, text, text->kind, ColorOf(out, settings.textColor)});
  }
}

void WriteLineBlocks(RecordWriter& out, const PmiDimensionEntity& entity) {
  const bool parallel = entity.parameters->type == TVX_DIMENSION_PARALLEL;
  for (const ug_AnnotationLine* line : entity.lines) {
    // The second line of a pair has the first's code plus 256. A second dimension line gets 516
    // only in a parallel dimension; in a radial one both keep 260.
    uint32_t code = 260;
    if (line->role == LineRole::kDimension2 && parallel) code = 516;
    if (line->role == LineRole::kExtension1) code = 259;
    if (line->role == LineRole::kExtension2) code = 515;
    WriteLineBlock(out, line, code, out.version() < kNx10 ? 3 : 9);
  }
}

void WriteArrowBlocks(RecordWriter& out, const IPmiDimension& dimension, size_t count) {
  const ug_Matrix& plane = *dimension.matrix;
  const IDimensionLineArrowPreferences& arrows = *dimension.lineArrow;
  for (size_t i = 0; i < count; ++i) {
    const Side& side = arrows.sides[i];
    const Vec3 tip = MapToAxes(plane.xAxis, plane.yAxis, side.point.value());
    const auto [shape, fill] = ArrowheadOf(side);
    WriteArrowBlock(out, {tip[0], tip[1], ArrowAngle(plane, side), 0.0508, arrows.arrowheadAngle,
                          arrows.dotDiameter, shape, fill, static_cast<uint8_t>(i + 1), 9});
  }
}

void WriteArcBlocks(RecordWriter& out, const PmiDimensionEntity& entity) {
  const ug_Matrix& plane = *entity.parameters->matrix;
  for (const ug_AnnotationArc* arc : entity.arcs) {
    const Vec3 center = MapToAxes(plane.xAxis, plane.yAxis, arc->center);
    out.Class("UGS::ARCBK").F64(center[0], center[1], arc->radius);
    out.Object(arc).U32(arc == entity.arcs.front() ? 260 : 516, 9);
  }
}

void WriteParameterBlock(RecordWriter& out, const PmiDimensionEntity& entity) {
  IPmiDimension& dimension = *entity.parameters;
  const IDimensionLineArrowPreferences& arrows = *dimension.lineArrow;
  const IDimensionTolerancePreferences& tolerance = dimension.tolerance;
  const bool radial = IsRadialType(dimension.type);
  const bool hasPrefix = dimension.radial && !dimension.radial->ComposePrefix().empty();

  out.Class("UGS::PBDIMR").F64(arrows.arrowheadLength);
  out.F64(tolerance.inches.upper, tolerance.inches.lower, out.inch() ? 5.0 : 0.25, 0, 0, 0, 0);
  out.F64(tolerance.millimeters.upper, tolerance.millimeters.lower, 0.0508 * UnitFactor(out));
  out.F64(0.52359878, arrows.dotDiameter);
  out.F64(hasPrefix ? dimension.radial->radialValue : radial ? 0.0 : 0.1);

  out.U32(5, tolerance.GetToleranceTypeCode());
  out.U32(5, dimension.GetText(TVX_DIMENSION_MAIN_TEXT).precision);
  out.U32(3, dimension.GetText(TVX_DIMENSION_TOLERANCE_TEXT).precision);
  out.U32(4, 16, 16, 1, 3, 1, 1, 2, 2);

  const Arrowhead first = ArrowheadOf(arrows.sides[0]);
  const Arrowhead second = ArrowheadOf(arrows.sides[1]);
  // Both branches write fifteen numbers with the arrowhead shapes in seventh and fourteenth place,
  // so a number added to one must be added to the other.
  if (radial) {
    static constexpr uint32_t kPrefixCodes[] = {5, 4, 2, 3, 1};
    // Without a prefix, or with a mode outside 0 to 4, the code is 5. Mode 1 gives 4, and mode 4
    // gives 1.
    const int mode = hasPrefix ? dimension.radial->prefixMode : 0;
    out.U32(kPrefixCodes[mode >= 0 && mode < std::ssize(kPrefixCodes) ? mode : 0], 2, 5, 2, 1, 2);
    out.U32(first.shape, 3, 1, 2, 1, entity.lines.size() <= 1 ? 2 : 1, 1, second.shape, 2);
  } else {
    out.U32(4, 2, 5, 2, 1, 1, first.shape, 2, 1, 2, 1, 1, 1, second.shape, 1);
  }
  out.U32(first.fill, dimension.type == TVX_DIMENSION_ANGULAR ? 256 : 0, 0, 0);
}

void WriteLineStyles(RecordWriter& out, const IDimensionLineArrowPreferences& lines) {
  for (const auto& pair :
       {lines.dimensionLineAttributes, lines.secondLineAttributes, lines.extensionLineAttributes}) {
    // Three pairs of two lines with three numbers each make the 18 that the area declares. The
    // second line of a pair goes first.
    for (const LineAttributes& line : {pair[1], pair[0]}) {
      out.U32(ColorOf(out, ToVec3(line.color)), line.lineFont + 1u);
      out.U32(MapLineWidthCode(out.version(), line.lineWidth) + 1);
    }
  }
}

}  // namespace

std::array<double, 4> DimensionTextBox(const Vec3& inPlane, double width,
                                       const IAnnoatationLetteringSettings& lettering) {
  const auto [x, y, z] = inPlane;
  // The lower left corner, then the upper right: x 2, y 3, width 10, text height 4 and
  // frameHeightFactor 1 give 2, 3, 12, 8.
  return {x, y, x + width, y + lettering.GetTextHeight() + lettering.frameHeightFactor};
}

NameSpot PmiDimensionEntity::GetNameSpot(int /*version*/) const {
  return {*parameters->origin, NamePlacement::kAtOrigin};
}

void PmiDimensionEntity::Write(ug_part& part, OmSegment& segment, int /*ordinal*/) {
  RecordWriter out(part, segment);
  WriteAreas(out.DisplayableOpening(*this));
  out.OwnTypeDescriptor(*this).DisplayBlock({color, layer, blankStatus, 6, lineFont, lineWidth});
  WriteSharedFields(out);
  WriteOwnFields(out);
}

PmiDimensionEntity::CharacterSizes PmiDimensionEntity::GetCharacterSizes() const {
  const auto& lettering = parameters->GetLetteringSettings(TVX_DIMENSION_MAIN_TEXT);
  return {lettering.characterSize, lettering.GetTextHeight()};
}

void PmiDimensionEntity::WriteAreas(RecordWriter& out) const {
  IPmiDimension& dimension = *parameters;
  // A radial dimension has as many arrowheads as lines, taken from the first side on. The other
  // types always have two, so both of their sides need a point.
  const size_t arrowCount = IsRadialType(dimension.type) ? lines.size() : 2;
  const auto formatBlock = [&] {
    WriteFormatBlock(out, dimension.GetLetteringSettings(TVX_DIMENSION_MAIN_TEXT).frameHeightFactor,
                     0.0508 * UnitFactor(out), {0, 0, 1});
  };
  const auto attachmentBlocks = [&] {
    uint32_t ordinal = 0;
    for (const auto& [object, kind, atEnd] : attachments) {
      WriteAttachmentBlock(out, object, {kind, atEnd ? 100u : 0u, ++ordinal, 0});
    }
  };

  out.Areas(ItemsArea{AreaItem::kInteger, kDimensionLineStylesHeader, 18,
                      [&] { WriteLineStyles(out, *dimension.lineArrow); }},
            ScalesArea(),  //
            BlockArea(kFormatBlockHeader, 1, formatBlock),
            When(dimension.type == TVX_DIMENSION_ANGULAR, IntegerArea{kAngleOptionHeader, 1}),
            BlockArea(kDimensionBlockHeader, 1, [&] { WriteParameterBlock(out, *this); }),
            BlockArea(kArcBlockHeader, arcs.size(), [&] { WriteArcBlocks(out, *this); }),
            BlockArea(kArrowBlockHeader, arrowCount,
                      [&] { WriteArrowBlocks(out, dimension, arrowCount); }),
            BlockArea(kLineBlockHeader, lines.size(), [&] { WriteLineBlocks(out, *this); }),
            BlockArea(kAttachmentBlockHeader, attachments.size(), attachmentBlocks),
            BlockArea(kTextBlockHeader, texts.size(), [&] { WriteTextBlocks(out, *this); }),
            OneLinkArea{kViewLinkHeader, view->GetReferenceNumber(out.version())},
            MatrixLink(dimension.matrix), NameAreas{*this, view},  //
            AttributeAreas{*this});
}

void PmiDimensionEntity::WriteSharedFields(RecordWriter& out) const {
  IPmiDimension& dimension = *parameters;
  const int version = out.version();
  const bool parallel = dimension.type == TVX_DIMENSION_PARALLEL;

  // Unlike that of the other annotations, the schema number goes back to 91.
  out.U16(
      out.Pick({{kNx5, 21}, {kNx7, 41}, {kNx8, 61}, {kNx10, 91}, {kNx12, 12000}, {kNx1980, 91}}));
  WriteAnnotationLinks(out, {.originPoint = originPoint,
                             .association = association,
                             .coordinateSystem = coordinateSystem,
                             .finalFlag = !associated,
                             .settingsForm = true,
                             .suppressionStatus = suppressionStatus,
                             .frameWord = parallel ? 0u : 6u});

  WriteAnnotationPlacement(
      out, *dimension.origin,
      DimensionTextBox(dimension.MapTextPosition(TVX_DIMENSION_MAIN_TEXT),
                       dimension.GetText(TVX_DIMENSION_MAIN_TEXT).width,
                       dimension.GetLetteringSettings(TVX_DIMENSION_MAIN_TEXT)));
  out.U16(1);

  if (version >= kNx12) {
    WriteToleranceDimensionSettings(out);
  } else {
    // The steps below depend on the version. NX 8 gives 0.1, no class, 0 and the bytes 0, 1, 1, 1;
    // NX 7 has no 0.1 and ends with a 16-bit 1 and the bytes 1, 1.
    if (version >= kNx8) out.F64(0.1);
    out.NoClass().U32(parallel && version == kNx10);
    if (version < kNx8) out.U16(1).U8(1, 1);
    if (version == kNx8) out.U8(0, 1, 1, 1);
    if (version == kNx10) out.U8(0, 1, 1).U32(1);
  }
  WriteToleranceDimensionTextSettings(out, dimension.value);
}

// NX 5 has only the mark for no class, NX 7 nothing at all, and from NX 8 there are two zero
// bytes, followed for a parallel dimension by an empty reference.
void ug_pmiLinearDimension::WriteOwnFields(RecordWriter& out) const {
  if (out.version() == kNx5) out.NoClass();
  if (out.version() < kNx8) return;
  out.U8(0, 0);
  if (kindCode == KindCode::kParallelDimension) out.NoObject();
}

// From NX 8 the same two numbers stand between 360 and a zero byte.
void ug_pmiAngularDimension::WriteOwnFields(RecordWriter& out) const {
  out.version() < kNx8 ? out.U16(3, 1) : out.F64(360).U16(3, 1).U8(0);
}

// A radius adds nothing, in any version.
void ug_pmiRadialDimension::WriteOwnFields(RecordWriter& out) const {
  if (kindCode != KindCode::kDiameterDimension) return;
  out.version() < kNx8 ? out.F64(31.8 * UnitFactor(out)) : out.U32(0, 0);
}

}  // namespace Tessra
