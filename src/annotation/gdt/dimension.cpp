/*
 * Builds the dimension that displays a tolerance and later writes it as a record.
 * CreateToleranceDimension picks the kind from the tolerance's form, links the new object to its
 * matrix, view and origin, then lets Draw turn the caller's texts, lines and arcs into entities
 * and Attach tie it to the measured edges. Write works from what those steps stored in the object.
 * The kind code steers the arcs, the attachments and the trailing fields, so it has to be set
 * before Draw and Attach run.
 */
#include "annotation/gdt/dimension.h"

#include <algorithm>
#include <cmath>

#include "annotation/common/annotation_arc.h"
#include "annotation/common/annotation_line.h"
#include "annotation/common/annotation_origin.h"
#include "annotation/common/annotation_text.h"
#include "annotation/common/draft_point.h"
#include "annotation/common/record_blocks.h"
#include "annotation/common/record_parts.h"
#include "annotation/gdt/dimension_classes.h"
#include "annotation/gdt/display_instance.h"
#include "annotation/gdt/gdt_symbol.h"
#include "annotation/gdt/tolerance.h"
#include "annotation/gdt/tolerance_instance.h"
#include "geometry/matrix.h"
#include "geometry/record_pieces.h"
#include "structure/display/line_style.h"
#include "structure/display/palette.h"
#include "structure/views/view.h"

namespace Tessra {
namespace {

using namespace KindCode;

struct DimensionKind {
  int kindCode;
  uint16_t subtype;
};

// The kind code selects the class that is declared for the dimension, while the subtype goes into
// the type descriptor of its record.
DimensionKind KindFor(const ug_TolFeatTolerance& tolerance) {
  using enum ug_TolFeatTolerance::Form;
  if (tolerance.form == kLinear) return {kGdtPerpendicularDimension, 5};
  if (tolerance.form != kAngular) return {kGdtHoleDimension, 11};
  // The boundary belongs to the minor kind: 180 gives subtype 6, 180.5 gives subtype 7.
  if (tolerance.values.nominal <= 180) return {kGdtMinorAngleDimension, 6};
  return {kGdtMajorAngleDimension, 7};
}

bool IsAngular(const ug_TolFeatDim& dimension) {
  return dimension.kindCode == kGdtMinorAngleDimension ||
         dimension.kindCode == kGdtMajorAngleDimension;
}

int16_t ColorIndex(RecordWriter& out, const double* rgb) {
  return static_cast<int16_t>(NearestPaletteColor(out.part(), ToVec3(rgb)));
}

// Where the last of the first extension lines begins.
Vec3 ExtensionLineStart(const TVX_ANNOTATION_LeaderParms& leader) {
  // Stays the zero vector when no line of that role has a segment; a line without segments is
  // passed over because there is no first segment to read.
  Vec3 start{};
  for (const TVX_ANNOTATION_LeaderLine& line : LinesOf(leader)) {
    if (line.lineValue == LineRole::kExtension1 && line.segmentCount > 0) {
      start = ToVec3(line.segments[0].start);
    }
  }
  return start;
}

// The dimension's kind and origin must be set beforehand, since each text is created with the
// origin and the kind decides whether arcs are drawn.
void Draw(OmSegment& segment, ug_TolFeatDim& dimension, const GdtDrawing& drawing,
          const ug_Matrix& matrix) {
  for (const TVX_ANNOTATION_TextParms& text : drawing.texts) {
    dimension.texts.push_back(&CreateAnnotationTextFromParms(segment, text.integerOption3, text,
                                                             &matrix, dimension.origin,
                                                             MainTextClass::kDimensionOrMain));
  }
  for (const TVX_ANNOTATION_LeaderLine& line : LinesOf(*drawing.leader)) {
    const auto role = static_cast<int>(line.lineValue);
    dimension.lines.push_back(&CreateAnnotationLine(segment, role, SegmentsOf(line)));
  }
  // Arcs that come with a hole or a perpendicular dimension are ignored, so the list stays empty
  // and WriteAreas leaves out the angle option as well.
  if (IsAngular(dimension)) {
    for (const TVX_ANNOTATION_ArcParms& arc : drawing.arcs) {
      dimension.arcs.push_back(
          {&CreateDimensionArc(segment, arc.which, arc.startAngle, arc.endAngle), arc});
    }
  }
  dimension.arrows.assign(drawing.arrows.begin(), drawing.arrows.end());
  dimension.leader = *drawing.leader;
  // The copied struct still points into the caller's arrays, which the drawing merely refers to.
  // Clearing both pointers leaves the plain values, such as the color and the line font, for
  // writing.
  dimension.leader.lines = nullptr;
  dimension.leader.attachments = nullptr;
}

// Relies on CheckDrawing having found a solid edge for each attachment used here, as the lookup's
// result is used without a test. The second edge is checked for a directed dimension alone, so a
// linear or an angular tolerance must belong to one.
void Attach(OmSegment& segment, ug_TolFeatDim& dimension,
            const TVX_ANNOTATION_LeaderParms& leader) {
  const auto edge = [&](int i) { return segment.part.FindEntityByTag(leader.attachments[i].tag); };
  const auto attachToEdge = [&](int i, uint32_t kind, uint32_t value) {
    edge(i)->AddReferrer(dimension);
    dimension.attachments.push_back({edge(i), kind, value});
  };

  if (dimension.kindCode == kGdtHoleDimension) {
    attachToEdge(0, 2, 0);
  } else if (IsAngular(dimension)) {
    attachToEdge(0, 1, 100);
    attachToEdge(1, 1, 100);
  } else {
    // The distance from the first edge to a point on the second.
    const ug_entity* point = &CreateDraftPoint(segment, ExtensionLineStart(leader), dimension,
                                               edge(1), DraftPointTie::kThroughPointOnCurve);
    // The first edge goes before the point, because the attachment blocks are numbered by their
    // position in this list.
    attachToEdge(0, 1, 0);
    dimension.attachments.push_back({point, 1, 100});
  }
}

}  // namespace

// The calls put the fields out in sequence, so their order is the layout of the record and cannot
// be changed freely.
void ug_TolFeatDim::Write(ug_part& part, OmSegment& segment, int /*ordinal*/) {
  RecordWriter out(part, segment);
  out.Opening(nextInRing).OptionalValueHeader();
  WriteAreas(out);
  out.TypeDescriptor(objectType, subtype, 8194, 0);
  out.version() < kNx10 ? out.U16(color, layer, 1568, 41) : out.U16(1056, 65, color, layer, 91);
  WriteFields(out);
}

void ug_TolFeatDim::WriteAreas(RecordWriter& out) const {
  const auto formatBlock = [&] {
    // Both units give the same length: 0.002 × 25.4 = 0.0508.
    WriteFormatBlock(out, 2, out.inch() ? 0.002 : 0.0508, {0, 0, 1});
  };
  const auto arcBlocks = [&] {
    for (const auto& [object, arc] : arcs) {
      out.Class("UGS::ARCBK").F64(arc.center[0], arc.center[1], arc.radius);
      out.Object(object).U32(kLeaderLineCode, 3);
    }
  };
  const auto arrowBlocks = [&] {
    for (const auto& arrow : arrows) WriteArrowBlock(out, ArrowBlockOf(arrow));
  };
  const auto lineBlocks = [&] {
    for (const ug_entity* line : lines) WriteLineBlock(out, line, kLeaderLineCode);
  };
  const auto textBlocks = [&] {
    for (const ug_AnnotationText* text : texts) {
      // Draw creates its texts from the caller's parameters, which is what allows them to be read
      // back here and in WriteFields.
      const TVX_ANNOTATION_TextParms& parms = text->parms.value();
      WriteTextBlock(out, {ToVec3(parms.position), text->width, LetteringOf(parms), text,
                           parms.integerOption3, ColorIndex(out, parms.color)});
    }
  };
  const auto attachmentBlocks = [&] {
    uint32_t index = 0;
    for (const auto& [object, kind, value] : attachments) {
      // The index is raised before use, so two attachments are numbered 1 and 2.
      WriteAttachmentBlock(out, object, {kind, value, ++index, 0});
    }
  };

  // The 18 is the number of integers that WriteLineStyles writes: six styles of three values each.
  // A style or a value added there has to be counted here too. The block areas take their counts
  // from the same lists that their callbacks walk.
  out.Areas(
      ItemsArea{AreaItem::kInteger, kDimensionLineStylesHeader, 18, [&] { WriteLineStyles(out); }},
      ScalesArea(), BlockArea(kFormatBlockHeader, 1, formatBlock),
      BlockArea(kDimensionBlockHeader, 1, [&] { WriteParameters(out); }),
      When(!arcs.empty(), IntegerArea{kAngleOptionHeader, 1}),
      BlockArea(kArcBlockHeader, arcs.size(), arcBlocks),
      BlockArea(kArrowBlockHeader, arrows.size(), arrowBlocks),
      BlockArea(kLineBlockHeader, lines.size(), lineBlocks),
      BlockArea(kTextBlockHeader, texts.size(), textBlocks),
      OneLinkArea{kViewLinkHeader, view->GetReferenceNumber(out.version())}, MatrixLink(matrix),
      BlockArea(kAttachmentBlockHeader, attachments.size(), attachmentBlocks));
}

// Of the four lines, then of the two arrowheads.
void ug_TolFeatDim::WriteLineStyles(RecordWriter& out) const {
  const auto writeStyle = [&](const auto& parms) {
    // The font is stored one higher than the caller's value, so 0 becomes 1; widening it first
    // keeps the addition from overflowing an int.
    out.U32(ColorIndex(out, parms.color), int64_t{parms.lineFont} + 1);
    out.U32(MapLineWidthCode(out.version(), parms.lineWidth) + 1);
  };
  // The four lines share the leader's style, so it is repeated rather than looked up for each
  // line.
  for (int line = 0; line < 4; ++line) writeStyle(leader);
  writeStyle(arrows[0]);
  // A lone arrowhead is written twice, which keeps the number of styles at six.
  writeStyle(arrows[arrows.size() > 1 ? 1 : 0]);
}

void ug_TolFeatDim::WriteParameters(RecordWriter& out) const {
  // The first arrow supplies the sizes for the whole dimension, so the list must not be empty;
  // CheckDrawing refuses a drawing without arrows.
  const TVX_ANNOTATION_ArrowParms& arrow = arrows.front();
  const bool anyInGroupOne =
      std::ranges::any_of(arrows, [](const auto& each) { return each.arrowOption == 1; });

  out.Class("UGS::PBDIMR").F64(arrow.arrowValue3, 0.05, -0.05);
  out.F64(ArrowSize(arrow));
  // Either branch writes ten doubles and 21 integers, so what follows sits at the same place for
  // both units.
  if (out.inch()) {
    out.F64(0.0625, 0, 0.2, 0, 0.1, -0.1, 0.002, 0.5235987755982986, 0.04, 0).U32(1, 4, 5);
    out.U32(2, 1, 2, 1, 16, 16, 3, 1, 1, 1, 1, 1, 4, 2, 5, 2, 1, 1);
  } else {
    out.F64(1.5, 0, 2.0, 0, 0.1, -0.1, 0.0508, 0.523598, 1.5, 0).U32(1, 4, 5);
    out.U32(1, 2, 1, 2, 16, 16, 1, 3, 1, 1, 1, 2, 4, 2, 5, 2, 1, 1);
  }
  // The leader option is capped at 2: 1 stays 1, while 5 is written as 2.
  out.U32(arrow.arrowType, 3, std::min(leader.leaderOption, 2u), 2, 2, 1, 1);
  // Without a second arrow its type is written as 1.
  out.U32(arrows.size() > 1 ? arrows[1].arrowType : 1, 1, anyInGroupOne ? 1 : 2);
  out.U32(out.inch() ? 256 : 257, 0, 0);
}

void ug_TolFeatDim::WriteFields(RecordWriter& out) const {
  WriteAnnotationLinks(
      out,
      {.originPoint = originPoint, .toleranceForm = true, .owner = instance, .settingsForm = true});
  // The box is that of the first text alone, even when the dimension has several.
  WriteAnnotationTextBox(out, origin, GdtTextBox(texts.front()->parms.value()), true);
  WriteToleranceDimensionSettings(out);
  WriteToleranceDimensionTextSettings(out, instance->feature->tolerance->values.nominal);

  // A hole dimension adds nothing here and goes straight on to the closing empty class.
  if (IsAngular(*this)) {
    out.version() < kNx8 ? out.U16(3, 1) : out.F64(0).U16(3, 1).U8(0);
  } else if (kindCode == kGdtPerpendicularDimension) {
    // NX 5 has an empty class here and NX 8 and later an empty text with a byte; a version between
    // them has neither.
    if (out.version() == kNx5) out.NoClass();
    if (out.version() >= kNx8) out.Text4("").U8(0);
  }
  out.NoClass();
}

ug_TolFeatDim& CreateToleranceDimension(OmSegment& segment, const ug_TolInstance& instance,
                                        const GdtDrawing& drawing, const Vec3& origin,
                                        ug_Matrix& matrix, ug_ViewBase& view) {
  const auto [kindCode, subtype] = KindFor(*instance.feature->tolerance);
  OmClassRecord& dimensions = DeclareToleranceDimensionClass(segment, kindCode);

  auto& dimension = dimensions.CreateInstance<ug_TolFeatDim>(Tagging::kUntagged);
  dimension.kindCode = kindCode;
  dimension.subtype = subtype;
  dimension.instance = &instance;
  // The matrix is shared with other objects, so the dimension counts itself as one more user
  // before it keeps the pointer.
  matrix.AddReference();
  dimension.matrix = &matrix;
  view.AddMember(dimension);
  dimension.view = &view;
  dimension.origin = origin;
  dimension.originPoint = &CreateAnnotationOrigin(segment, origin);

  Draw(segment, dimension, drawing, matrix);
  Attach(segment, dimension, *drawing.leader);
  // The count is 1 just after the first dimension of this kind, so the supporting classes are
  // declared once; for the second it is 2 and the step is skipped. It comes after Draw and Attach,
  // so the classes that those two need are declared earlier.
  if (dimensions.GetInstanceCount() == 1) DeclareToleranceDimensionSupport(segment, kindCode);
  return dimension;
}

}  // namespace Tessra
