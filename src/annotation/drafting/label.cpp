/*
 * Builds drafting labels and writes their records. CreateDraftingLabel copies the arrows, has
 * SetLeaders turn the first leader into line objects and attachments, places the text, and
 * declares the supporting classes after the first label. Write later works from these copies
 * alone, so the caller's arrays need not outlive the creation. It relies on at least one arrow,
 * one line and one attachment, whose first elements it reads without asking. The colour, the
 * leader's style and the line objects are shared between the steps of Write, which makes their
 * order matter.
 */
#include "annotation/drafting/label.h"

#include <algorithm>

#include "annotation/common/annotation_line.h"
#include "annotation/common/record_blocks.h"
#include "annotation/drafting/drafting_classes.h"
#include "geometry/record_pieces.h"
#include "structure/display/palette.h"

namespace Tessra {
namespace {

// The PBLBL4 block has a word for each of so many leaders, however many there are.
constexpr int kLeaderSlots = 13;

// The object that the tag names, when a leader can be attached to it.
ug_entity* FindAttachable(const ug_part& part, uint32_t tag) {
  using namespace ObjectType;
  static constexpr int kTypes[] = {kPoint, kLine, kArc, kConic, kBCurve, kSolidEdge};
  ug_entity* object = part.FindEntityByTag(tag);
  if (object == nullptr) return nullptr;
  // An object of another type counts as no object at all, so a tag that names one leaves the
  // leader unattached, just like an unknown tag.
  return std::ranges::find(kTypes, object->typeCode) != std::end(kTypes) ? object : nullptr;
}

}  // namespace

// The colour is a palette index widened with its sign; font and width are codes that start at 1.
struct ug_AnnotationLabel::LineStyle {
  int32_t color;
  uint16_t font;
  uint16_t width;
};

ug_AnnotationLabel::LineStyle ug_AnnotationLabel::StyleOf(ug_part& part, const double* rgb,
                                                          int font, int width) const {
  // Shifts a value that starts at 0 to a code that starts at 1, and gives 1 for anything out of
  // range. With a highest font of 6, font 6 becomes 7, while 7 and -1 both become 1.
  const auto code = [](int value, int highest) {
    return static_cast<uint16_t>(value >= 0 && value <= highest ? value + 1 : 1);
  };
  return {explicitColor ? SignedColor() : NearestPaletteColor(part, ToVec3(rgb)), code(font, 6),
          code(width, 2)};
}

void ug_AnnotationLabel::Write(ug_part& part, OmSegment& segment, int /*ordinal*/) {
  RecordWriter out(part, segment);
  // Has to come before the calls to StyleOf, which read the colour that this settles.
  WriteOpening(out);

  const TVX_ANNOTATION_ArrowParms& first = arrows.front();
  const LineStyle leader = StyleOf(part, leader_.color, leader_.lineFont, leader_.lineWidth);
  const LineStyle head = StyleOf(part, first.color, first.lineFont, first.lineWidth);
  const auto lineStyles = [&] {
    // Three groups of three make up the nine integers announced in the area below: the text, the
    // leader and the arrowhead. Without an explicit colour the first group has the fixed index 2.
    out.U32(explicitColor ? SignedColor() : 2, 1, 3);
    out.U32(leader.color, leader.font, leader.width).U32(head.color, head.font, head.width);
  };
  const auto arrowBlocks = [&] {
    for (const auto& arrow : arrows) WriteArrowBlock(out, ArrowBlockOf(arrow));
  };
  std::vector<double> tips;
  // Only x and y of each tip are kept, so two arrows give four doubles.
  for (const auto& arrow : arrows) tips.insert(tips.end(), arrow.position, arrow.position + 2);

  out.Areas(
      ItemsArea{AreaItem::kInteger, kLineStylesHeader, 9, lineStyles},  //
      ScalesArea(), BlockArea(kFormatBlockHeader, 1, [&] { WriteFormatBlock(out, 2, 0.0508, {}); }),
      BlockArea(kLabelBlockHeader, 1, [&] { WriteSettings(out); }),
      CountedBlockArea{true, kLineBlockHeader, lines_.size(), [&] { WriteLines(out, leader); }},
      BlockArea(kArrowBlockHeader, arrows.size(), arrowBlocks),
      BlockArea(kTextBlockHeader, 1, [&] { WriteText(out); }),
      DoublesArea{kArrowPointsHeader, tips},
      CountedBlockArea{leaderCount_ > 1 || attachments_.size() > 1, kAttachmentBlockHeader,
                       attachments_.size(), [&] { WriteAttachments(out); }},
      ViewLink(segment), MatrixLink(matrix_), GroupLinks(*this), NameAreas{*this},
      AttributeAreas{*this});

  WriteFields(out,
              {.recordSubtype = 2, .schemaNumber = 31, .ratio = 1, .start = LabelBoxStart(first)});
  if (out.version() >= kNx5) out.F64(0.1);
}

// Every attachment names the object of the first.
void ug_AnnotationLabel::WriteAttachments(RecordWriter& out) const {
  // Looked up again by tag at the time of writing. If it is not found, each block is marked as not
  // attached and its valueB is zero, but valueA and the ordinals, which count from 1, are kept.
  const ug_entity* object = FindAttachable(out.part(), attachments_.front().tag);
  uint32_t ordinal = 0;
  for (const TVX_ANNOTATION_Attachment& attachment : attachments_) {
    WriteAttachmentBlock(out, object,
                         {object != nullptr ? attachment.kind : kNotAttached,
                          object != nullptr ? attachment.valueB : 0, ++ordinal, attachment.valueA});
  }
}

// The lines take the leader's style only now, so the record of a line shows it only where its
// class stands after the label's.
void ug_AnnotationLabel::WriteLines(RecordWriter& out, const LineStyle& style) const {
  for (ug_AnnotationLine* line : lines_) {
    // For lines of three, one and two segments in this order, the codes are stub, stub and leader:
    // the first by its position, the second by its single segment.
    const bool likeStub = line == lines_.front() || line->GetSegmentCount() <= 1;
    WriteLineBlock(out, line, likeStub ? kStubLineCode : kLeaderLineCode);
    line->SetFontAndWidth(style.font, style.width);
    // Narrowing undoes the sign extension of SignedColor: -1 becomes 65535 again.
    line->SetColor(static_cast<uint16_t>(style.color));
  }
}

void ug_AnnotationLabel::WriteSettings(RecordWriter& out) const {
  const TVX_ANNOTATION_ArrowParms& arrow = arrows.front();
  // Option 1 gives 5, option 2 gives 6, and any other value gives 7.
  const int justification = text_.integerOption1 == 1 ? 5 : text_.integerOption1 == 2 ? 6 : 7;

  out.ClassByVersion("UGS::PBLBL4");
  out.F64(arrow.arrowValue3, stubLength_, leader_.leaderValue, 0.0508, 0.5235988, 1.016);
  out.U32(text_.alignment, justification, 3, arrow.arrowType, std::min(leader_.leaderOption, 2u));
  out.U32(2, leaderCount_);
  // The count above is written in full, but the slots stay at thirteen so that the block keeps its
  // size. Two leaders give two words of 2 and eleven of 0; fifteen leaders fill all thirteen.
  for (int slot = 0; slot < kLeaderSlots; ++slot) out.U32(slot < leaderCount_ ? 2 : 0);
  out.U32(ArrowBlockOf(arrow).group, SignedColor(), 1);
}

void ug_AnnotationLabel::SetLeaders(OmSegment& segment,
                                    std::span<const TVX_ANNOTATION_LeaderParms> leaders) {
  const TVX_ANNOTATION_LeaderParms& leader = leaders.front();
  leaderCount_ = static_cast<int>(leaders.size());
  leader_ = leader;
  // These point into the caller's arrays, so they are cleared once the rest of the leader is
  // copied.
  leader_.lines = nullptr;
  leader_.attachments = nullptr;

  const auto attachments = AttachmentsOf(leader);
  attachments_.assign(attachments.begin(), attachments.end());
  // A placeholder keeps the list from being empty, as WriteAttachments reads its first element.
  if (attachments_.empty()) attachments_.push_back({kNoObject, 0, kNotAttached, 0, nullptr});
  // Only the first attachment's object learns of the label, since it is the one that the record
  // names.
  if (ug_entity* object = FindAttachable(segment.part, attachments_.front().tag)) {
    object->AddReferrer(*this);
  }

  const auto lines = LinesOf(leader);
  const SegmentSpan stub = SegmentsOf(lines.front());
  stubLength_ = LabelStubLength(leader);
  // Lines are appended, so this method is meant to run once for each label. The stub must stay
  // first, because WriteLines knows it by that position.
  lines_.push_back(&CreateLabelStubLine(segment, stub));
  for (const TVX_ANNOTATION_LeaderLine& line : lines.subspan(1)) {
    lines_.push_back(&CreateDraftingDimensionLine(segment, SegmentsOf(line)));
  }
}

// A stub that leads on to further lines keeps the length of its first segment; two points far
// apart may lie further apart than any double.
double LabelStubLength(const TVX_ANNOTATION_LeaderParms& leader) {
  const auto lines = LinesOf(leader);
  // A leader of a single line has length 0, whatever its size. With a second line, a stub starting
  // with a segment from (0, 0, 0) to (3, 4, 0) gives 5.
  if (lines.size() < 2) return 0;
  const SegmentSpan stub = SegmentsOf(lines.front());
  return stub.empty() ? 0 : Length(ToVec3(stub.front().end) - ToVec3(stub.front().start));
}

ug_AnnotationLabel& CreateDraftingLabel(OmSegment& segment, const TVX_ANNOTATION_TextParms& text,
                                        std::span<const TVX_ANNOTATION_LeaderParms> leaders,
                                        std::span<const TVX_ANNOTATION_ArrowParms> arrows,
                                        const Vec3& origin, ug_Matrix& matrix) {
  OmClassRecord& labels = DeclareLabelClass(segment);
  auto& label = labels.CreateInstance<ug_AnnotationLabel>(Tagging::kTagged);
  label.arrows.assign(arrows.begin(), arrows.end());
  label.SetLeaders(segment, leaders);
  label.Place(segment, text, origin, matrix);
  // Tested after the label has its lines, text and origin, whose classes serve as anchors.
  if (labels.GetInstanceCount() == 1) DeclareLabelSupportClasses(segment);
  return label;
}

}  // namespace Tessra
