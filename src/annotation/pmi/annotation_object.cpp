/*
 * Writes the record of a PMI annotation from its display instance. The common part settles the
 * alignment and the colour, then writes the areas, the display block, the links and the text box,
 * and ends with the fields of the kind. The kinds supply their block of settings, their own fields
 * and, for ID symbols, a symbol size. The order of steps matters, because writing the settings can
 * change the colour that the display block then takes.
 */
#include "annotation/pmi/annotation_object.h"

#include <cmath>

#include "annotation/common/annotation_line.h"
#include "annotation/common/annotation_text.h"
#include "annotation/common/record_blocks.h"
#include "annotation/common/record_parts.h"
#include "annotation/pmi/annotation_blocks.h"
#include "annotation/pmi/parameters/pmi_object.h"
#include "geometry/matrix.h"
#include "geometry/record_pieces.h"
#include "structure/display/line_style.h"
#include "structure/display/palette.h"

namespace Tessra {
namespace {

constexpr AreaHeader kSymbolSizeHeader = AreaHeader::Word(0x0C0406A0);

constexpr uint32_t kAttached = 5;
constexpr int kThinSolidFontCode = MakeFontCode(TVX_FONT_SOLID, TVX_WIDTH_THIN);

// What a note, a label and a frame begin their own fields with.
RecordWriter& WriteVersionBlock(RecordWriter& out) {
  // Nothing is written before NX 10. NX 10 gets a zero double and a zero byte; from NX 12 on a
  // double of 1 stands between them.
  if (out.version() >= kNx10) out.F64(0);
  if (out.version() >= kNx12) out.F64(1);
  return out.version() >= kNx10 ? out.U8(0) : out;
}

RecordWriter& WriteLastFlag(RecordWriter& out) {
  return out.version() >= kNx2412 ? out.U8(0) : out;
}

// The outline of a symbol takes the colour of its line attributes, and so does the object as a
// whole; a colour that the caller gave the object reaches only its text.
uint16_t OutlineColor(RecordWriter& out, const IPmiDisplayInstance& display) {
  return NearestPaletteColor(out.part(), ToVec3(display.lineAttributes.color));
}

}  // namespace

void ug_AnnotationObject::AddLeaderEnd(const ug_entity* object, double parameter) {
  // Stored as a whole percentage, cut off and not rounded: 0.257 becomes 25. A value beyond the
  // range of int32_t, or one that is not a number, fails the comparison and becomes INT32_MIN,
  // since converting it would be undefined.
  const double percent = parameter * 100;
  leaderEnds_.push_back(
      {object, std::abs(percent) <= INT32_MAX ? static_cast<int32_t>(percent) : INT32_MIN});
}

NameSpot ug_AnnotationObject::GetNameSpot(int /*version*/) const {
  return {display->origin, NamePlacement::kAtOrigin};
}

void ug_AnnotationObject::Write(ug_part& part, OmSegment& segment, int /*ordinal*/) {
  RecordWriter out(part, segment);
  // Comes first because the settings, the text and the text box are all written from the display
  // instance.
  display->SettleAlignment();
  // A colour set by the caller stays; otherwise the text's colour is matched to the part's
  // palette.
  if (!explicitColor) SetColor(NearestPaletteColor(part, display->lettering.textColor));

  // Has to precede the display block: for ID symbols, datums and frames, WriteSettings replaces
  // the colour with that of the outline, and the block below writes the result.
  WriteAreas(out.DisplayableOpening(*this));
  out.OwnTypeDescriptor(*this);
  out.DisplayBlock({color, layer, blankStatus, kThinSolidFontCode, lineFont, lineWidth});

  WriteAnnotationSchemaNumber(out);
  WriteAnnotationLinks(out, {.originPoint = originPoint,
                             .association = association,
                             .coordinateSystem = coordinateSystem,
                             .finalFlag = !associated,
                             .settingsForm = true,
                             .suppressionStatus = suppressionStatus});
  WriteAnnotationTextBox(out, display->origin, display->ComputeTextBox(), true);
  WriteOwnFields(out.NoClass());
}

// A PMI annotation does not link back to the groups that it is in.
void ug_AnnotationObject::WriteAreas(RecordWriter& out) {
  const auto format = [&] {
    WriteFormatBlock(out, display->lettering.frameHeightFactor, 0.0508 * UnitFactor(out),
                     {0, display->leaderMode == TVX_LEADER_ALL_AROUND, 1});
  };
  const auto lineBlocks = [&] {
    for (const ug_AnnotationLine* line : lines) {
      WriteLineBlock(out, line, line->role == LineRole::kStub ? kStubLineCode : kLeaderLineCode);
    }
  };
  // The flag is set just for frames in NX 5, whose own text is empty and refers to a GD&T symbol.
  const auto textBlock = [&] {
    text->WriteTextBlock(out, color, kindCode == KindCode::kPmiFcf && out.version() == kNx5);
  };
  // Null for kinds without a symbol size. The area's arguments are built even when its condition
  // is false, so the null pointer goes with a count of 0.
  const double* symbolSize = GetSymbolSize();

  // The count given for each block area has to match what its writer puts out. CountArrowBlocks
  // needs at least one line, hence the test before it is called.
  out.Areas(
      ItemsArea{AreaItem::kInteger, kLineStylesHeader, 9, [&] { WriteLineStyles(out); }},
      ScalesArea(),  //
      BlockArea(kFormatBlockHeader, 1, format),
      When(symbolSize != nullptr,
           DoublesArea{kSymbolSizeHeader, {symbolSize, symbolSize != nullptr ? 1u : 0u}}),
      CustomArea{"RM_one_complex_record_area", [&] { WriteSettings(out); }},
      BlockArea(kArcBlockHeader, allAroundArc != nullptr,
                [&] { WriteAllAroundBlock(out, *display, allAroundArc); }),
      BlockArea(kLineBlockHeader, lines.size(), lineBlocks),
      BlockArea(kArrowBlockHeader, lines.empty() ? 0 : CountArrowBlocks(*display),
                [&] { WriteArrowBlocks(out, *display); }),
      When(!leaderEndPositions_.empty(), DoublesArea{kArrowPointsHeader, leaderEndPositions_}),
      BlockArea(kAttachmentBlockHeader, leaderEnds_.size(), [&] { WriteLeaderEnds(out); }),
      CustomArea{"RM_one_complex_record_area", textBlock},
      OneLinkArea{kViewLinkHeader, view->GetReferenceNumber(out.version())},
      MatrixLink(display->matrix), NameAreas{*this, view},  //
      AttributeAreas{*this});
}

void ug_AnnotationObject::WriteLeaderEnds(RecordWriter& out) const {
  // Numbers the ends from 1, attached or not. An attached end at 25 percent followed by a free one
  // gives the percentages 25 and 0 with the ordinals 1 and 2.
  uint32_t ordinal = 0;
  for (const auto& [object, percent] : leaderEnds_) {
    WriteAttachmentBlock(out, object,
                         {object != nullptr ? kAttached : kNotAttached,
                          object != nullptr ? static_cast<uint32_t>(percent) : 0, ++ordinal, 0});
  }
}

void ug_AnnotationObject::WriteLineStyles(RecordWriter& out) const {
  // Writes exactly the nine integers announced for the area: three here and three for each of the
  // two lines.
  out.U32(explicitColor ? color : 216, 1, out.version() < kNx10 ? 3 : 9);
  const IAnnoatationLineArrowSettings& settings = display->lineArrow;
  // The second line's attributes come before the first's.
  for (const LineAttributes& line : {settings.secondLineAttributes, settings.firstLineAttributes}) {
    out.U32(explicitColor ? color : NearestPaletteColor(out.part(), ToVec3(line.color)));
    // Both codes are written one higher, so font 0 becomes 1.
    out.U32(line.lineFont + 1u, MapLineWidthCode(out.version(), line.lineWidth) + 1);
  }
}

// ---- The five classes.

void ug_PmiNote::WriteSettings(RecordWriter& out) { WriteNoteBlock(out, *display, color); }

void ug_PmiNote::WriteOwnFields(RecordWriter& out) const {
  // The same layout as a label's up to the last flag, with 0 where a label has its option.
  WriteLastFlag(WriteVersionBlock(out).U16(0).U8(0));
}

void ug_PmiLabel::WriteSettings(RecordWriter& out) { WriteLabelBlock(out, *display, color); }

void ug_PmiLabel::WriteOwnFields(RecordWriter& out) const {
  // Options 1 and 2 are in the block of settings.
  const int option = display->noteOption;
  // Options 3 to 10 are written as 1 to 8 and all others as 0.
  WriteVersionBlock(out).U16(option >= 3 && option <= 10 ? option - 2 : 0).U8(0);
  WriteLastFlag(out).F64(display->lineArrow.noteValue2);
}

void ug_PmiIdSymbol::WriteSettings(RecordWriter& out) {
  // Set before the block is written, which takes the colour as an argument.
  SetColor(OutlineColor(out, *display));
  WriteIdSymbolBlock(out, *display, color);
}

void ug_PmiIdSymbol::WriteOwnFields(RecordWriter& out) const {
  WriteLastFlag(out.F64(1).NoObject().U8(0, 0));
}

// Points into the caller's balloon, so it is valid as long as that is.
const double* ug_PmiIdSymbol::GetSymbolSize() const { return &balloon->size; }

void FramedAnnotation::WriteSettings(RecordWriter& out) {
  SetColor(OutlineColor(out, *display));
  WriteFrameBlock(out, *display, color);
}

void ug_PmiDatum::WriteOwnFields(RecordWriter& out) const {
  // In NX 10 a datum has the byte before the double, the reverse of the common version block.
  out.version() == kNx10 ? out.U8(0).F64(0) : WriteVersionBlock(out);

  const OmClassRecord* onFeature = out.segment().FindClassRecord(
      out.version() == kNx5 ? "UGS::ANN_DATUM_on_feature" : "UGS::Annot::DatumOnFeatureParms");
  // The extra parameters need all three conditions. The class is merely looked up, so a segment
  // that lacks it gets the form without them.
  if (display->leaderMode == TVX_LEADER_DATUM_ON_EXTENSION && out.version() < kNx10 &&
      onFeature != nullptr) {
    out.Class(onFeature).F64(0, 3).NoObjects(2);
  } else {
    out.NoClass();
  }
  out.Class("UGS::FEAT_annotation").Object(label);
}

void ug_PmiFcf::WriteOwnFields(RecordWriter& out) const {
  WriteVersionBlock(out).NoClass();
  // The record ends here in NX 5, for which the builder creates no frame rows.
  if (out.version() == kNx5) return;

  // With two rows in NX 10 this gives the count 2, two references and four zeros, then another
  // zero and the characteristic.
  out.ItemCount(frames.size()).Objects(frames).Zeros(out.version() >= kNx2212 ? 5 : 4);
  if (out.version() >= kNx10) out.U32(0);
  WriteLastFlag(out.U8(characteristic));
}

}  // namespace Tessra
