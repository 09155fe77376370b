/*
 * Builds an annotation symbol from texts and an optional leader, and writes its record in the
 * layout of the target release. CreateGdtSymbol() gathers the pieces in the segment and ties them
 * to a shared matrix and a view; Write() later emits the areas of blocks first and the record's
 * own fields after them. The presence of a leader steers both parts of the output. With one, the
 * settings, line styles and edge parameter read the first arrow without a test, so a leader must
 * come with at least one arrow, and a symbol needs at least one text.
 */
#include "annotation/gdt/gdt_symbol.h"

#include <algorithm>
#include <cmath>

#include "annotation/common/annotation_classes.h"
#include "annotation/common/annotation_line.h"
#include "annotation/common/annotation_origin.h"
#include "annotation/common/annotation_text.h"
#include "annotation/common/record_blocks.h"
#include "annotation/common/record_parts.h"
#include "annotation/gdt/display_instance.h"
#include "geometry/matrix.h"
#include "geometry/record_pieces.h"
#include "geometry/solids/kernel_access.h"
#include "geometry/solids/kernel_queries.h"
#include "geometry/solids/solid_body.h"
#include "structure/display/line_style.h"
#include "structure/display/palette.h"
#include "structure/views/view.h"

namespace Tessra {
namespace {

constexpr uint32_t kDefaultColor = 125;
constexpr uint32_t kFramedTextCode = 17;
constexpr double kDefaultArrowSize = 0.0508;

constexpr std::string_view kBlocks = "UGS::RM_complex";
constexpr std::string_view kBlock = "UGS::RM_complex_record";
// The kOld names go with NX 5 and the UGS::Annot names with NX 7 and later. WriteDatumFields()
// chooses between the two by version and has to agree with the tables below.
constexpr std::string_view kOldSymbols = "UGS::ANN_SYMS";
constexpr std::string_view kOldObject = "UGS::DRF_AID";
constexpr std::string_view kOldWithText = "UGS::DRF_AID_simple_text";
constexpr std::string_view kOldOnFeature = "UGS::ANN_DATUM_on_feature";
constexpr std::string_view kSymbols = "UGS::Annot::Symbol";
constexpr std::string_view kObject = "UGS::Annot::AnnotationObject";
constexpr std::string_view kWithText = "UGS::Annot::AnnotationObjectWithText";
constexpr std::string_view kOnFeature = "UGS::Annot::DatumOnFeatureParms";
constexpr std::string_view kObjectParms = "UGS::Annot::AnnotationObjectParms";
constexpr std::string_view kBase = "UGS::ANN_BASE";

// clang-format off
constexpr ByVersion kSymbolVersion = {{kNx5, 12}, {kNx8, 20}, {kNx10, 22}};
constexpr ByVersion kObjectVersion = {{kNx5, 6}, {kNx8, 7}, {kNx10, 11}};
constexpr ByVersion kBaseVersion = {{kNx5, 4}, {kNx8, 5}};
constexpr ByVersion kBlockVersion = {{kNx5, 1}, {kNx8, 2}};

// Both for the generations before NX 12.
constexpr ClassDeclaration kSymbolClass[] = {
  {Only(kNx5), "UGS::ANN_GDT",          kOldSymbols, kSymbolVersion, 2000, "UGS::LAYER_category", kOldWithText},
  {From(kNx7), "UGS::Annot::GdtSymbol", kSymbols,    kSymbolVersion, 2000, "UGS::LAYER_category", kWithText},
};
// Apart from the rows marked kAlways, the rows form pairs: an NX 5 row has a twin from NX 7 on
// with the same number in the fifth column and its neighbours renamed to match. A change to one
// row usually has to be carried over to its twin.
constexpr ClassDeclaration kSupportClasses[] = {
  {kAlways,    "UGS::LINEBK",            kBlocks,      kBlockVersion,       22,    "UGS::FTE",               kBlock},
  {kAlways,    "UGS::ARWBLK",            kBlocks,      kBlockVersion,       558,   "UGS::LINEBK",            kBlock},
  {kAlways,    "UGS::TXTBL1",            kBlocks,      kBlockVersion,       601,   "UGS::ARWBLK",            kBlock},
  {kAlways,    "UGS::ANASOC",            kBlocks,      kBlockVersion,       863,   "UGS::TXTBL1",            kBlock},
  {kAlways,    "UGS::PBFPS4",            kBlocks,      kBlockVersion,       594,   "UGS::ANASOC",            kBlock},
  {kAlways,    "UGS::PBFMDP",            kBlocks,      kBlockVersion,       535,   "UGS::PBDIMR",            kBlock},
  {Only(kNx5), kOldWithText,             kOldObject,   kObjectVersion,      5000,  "UGS::RM_entity",         kOldObject},
  {Only(kNx5), kOldObject,               kOwnModule,   kObjectVersion,      1000,  kOldWithText,             kBase},
  {Only(kNx5), kBase,                    kOwnModule,   kBaseVersion,        1000,  kOldObject,               "UGS::ANNOT_annotation"},
  {From(kNx7), kWithText,                kObject,      kObjectVersion,      5000,  "UGS::RM_entity",         kObject},
  {From(kNx7), kObject,                  kOwnModule,   kObjectVersion,      1000,  kWithText,                kBase},
  {From(kNx7), kBase,                    kOwnModule,   kBaseVersion,        1000,  kObject,                  "UGS::ANNOT_annotation"},
  {kAlways,    "UGS::ANNOT_annotation",  "UGS::ANNOT", kAnnotModuleVersion, 1000,  kBase,                    "UGS::DRAFT_base"},
  {kAlways,    "UGS::DRAFT_base",        "UGS::DRAFT", 3,                   1000,  "UGS::ANNOT_annotation",  "UGS::RM_displayable_entity"},
  {Only(kNx5), kOldOnFeature,            kOldSymbols,  kSymbolVersion,      23000, "UGS::FTE",               "UGS::ANN_DATUM"},
  {Only(kNx5), "UGS::ANN_DATUM",         kOldSymbols,  kSymbolVersion,      3000,  "UGS::ANN_SUBENT_geom",   "UGS::DRF_AID_parms"},
  {Only(kNx5), "UGS::DRF_AID_parms",     kOldObject,   kObjectVersion,      2000,  "UGS::ANN_DATUM",         "UGS::ANN_BASE_parms"},
  {Only(kNx5), "UGS::ANN_BASE_parms",    kBase,        kBaseVersion,        2000,  "UGS::DRF_AID_parms",     "UGS::OM::SubObject"},
  {From(kNx7), kOnFeature,               kSymbols,     kSymbolVersion,      23000, "UGS::FTE",               "UGS::Annot::DatumParms"},
  {From(kNx7), "UGS::Annot::DatumParms", kSymbols,     kSymbolVersion,      3000,  "UGS::ANN_SUBENT_geom",   kObjectParms},
  {From(kNx7), kObjectParms,             kObject,      kObjectVersion,      2000,  "UGS::Annot::DatumParms", "UGS::ANN_BASE_parms"},
  {From(kNx7), "UGS::ANN_BASE_parms",    kBase,        kBaseVersion,        2000,  kObjectParms,             "UGS::OM::SubObject"},
};
// clang-format on

void WriteText(RecordWriter& out, const ug_AnnotationText& text) {
  const TVX_ANNOTATION_TextParms& parms = *text.parms;
  // The block holds a palette index, so the text's own colour is replaced by the nearest one in
  // the part's palette.
  WriteTextBlock(out, {ToVec3(parms.position), parms.boxValue1, LetteringOf(parms), &text,
                       kFramedTextCode, NearestPaletteColor(out.part(), ToVec3(parms.color))});
}

// Requires at least one attachment, and uses only the first. The object it names must be an edge
// of this part, because EdgeParameter() asks for a position along it.
void AddLeader(OmSegment& segment, ug_AnnotGdtSymbol& symbol,
               const TVX_ANNOTATION_LeaderParms& leader) {
  for (const TVX_ANNOTATION_LeaderLine& line : LinesOf(leader)) {
    // The caller's line value becomes the line's role, which is how StubLength() later picks out
    // the stub.
    const auto role = static_cast<int>(line.lineValue);
    symbol.lines.push_back(&CreateAnnotationLine(segment, role, SegmentsOf(line)));
  }

  const TVX_ANNOTATION_Attachment& attachment = AttachmentsOf(leader).front();
  auto& edge = Require<ug_SolidEdge>(segment.part.FindEntityByTag(attachment.tag));
  edge.AddReferrer(symbol);
  // The attachment words go in record order, with valueB ahead of valueA and a closing 0.
  symbol.leader = {leader.leaderOption,
                   ToVec3(leader.color),
                   &edge,
                   {attachment.kind, attachment.valueB, attachment.valueA, 0}};
  // The parameter is copied, so the symbol does not depend on the caller's memory. If it is left
  // empty, EdgeParameter() works it out from the arrow's tip.
  if (attachment.parameter != nullptr) symbol.leader->parameter = *attachment.parameter;
}

}  // namespace

// For a base of 4 and an angle of 1.0472 radians, the divisor is 2 * tan(0.5236) = 1.1547 and the
// size 3.464. An angle of 0 makes the divisor 0, and the default size avoids the division.
double ArrowSize(const TVX_ANNOTATION_ArrowParms& arrow) {
  const double divisor = 2 * std::tan(arrow.arrowValue2 / 2);
  return divisor != 0 ? arrow.arrowValue4 / divisor : kDefaultArrowSize;
}

ug_AnnotGdtSymbol::ug_AnnotGdtSymbol() {
  objectType = ObjectType::kAnnotation;
  kindCode = KindCode::kGdtSymbol;
  subtype = 4;
  descriptorWord = 2;
}

void ug_AnnotGdtSymbol::Write(ug_part& part, OmSegment& segment, int /*ordinal*/) {
  RecordWriter out(part, segment);
  WriteAreas(out.Opening(nextInRing).OptionalValueHeader());
  out.OwnTypeDescriptor(*this);
  // Before NX 10 the constant follows colour and layer as a 16-bit value; from NX 10 it precedes
  // them and takes 32 bits.
  out.version() < kNx10 ? out.U16(color, layer, 1568) : out.U32(1568).U16(color, layer);
  out.U16(out.version() < kNx7 ? 21 : 41);

  WriteAnnotationLinks(out, {.originPoint = originPoint, .settingsForm = true});
  // The empty object reference and the origin swap places at NX 8. The older layout also narrows
  // the coordinates to 32-bit floats.
  out.version() < kNx8 ? out.NoObject().F32(origin[0], origin[1], origin[2])
                       : out.Point(origin).NoObject();

  // The box comes from the first text alone, whatever else the symbol holds. It is unpacked as
  // left, bottom, right, top but written with the upper right corner first: a box of 1, 2, 5, 4
  // goes out as 5, 4, 1, 2.
  const auto [left, bottom, right, top] = GdtTextBox(*texts.front()->parms);
  out.F32(right, top, left, bottom).U16(1);

  if (leader) {
    WriteDatumFields(out);
  } else {
    // With no leader, both places for a datum's parameters are marked as empty.
    out.NoClass().NoClass();
  }
}

void ug_AnnotGdtSymbol::WriteAreas(RecordWriter& out) const {
  const auto arrowBlocks = [&] {
    for (const auto& arrow : arrows) WriteArrowBlock(out, ArrowBlockOf(arrow));
  };
  const auto lineBlocks = [&] {
    for (const ug_AnnotationLine* line : lines) WriteLineBlock(out, line, kLeaderLineCode);
  };
  const auto textBlocks = [&] {
    for (const ug_AnnotationText* text : texts) WriteText(out, *text);
  };
  const auto format = [&] { WriteFormatBlock(out, 2, out.inch() ? 0.002 : 0.0508, {0, 0, 1}); };
  // This reads the leader without a test, so it must run only for a symbol that has one; its area
  // below gets a count of 0 otherwise.
  const auto attachment = [&] { WriteAttachmentBlock(out, leader->edge, leader->attachmentWords); };

  // The order of the areas is part of the record's layout. Each count of arrows, lines and texts
  // is taken from the same vector that the matching lambda walks, so that the count and the blocks
  // written cannot drift apart.
  out.Areas(ItemsArea{AreaItem::kInteger, kLineStylesHeader, 9, [&] { WriteLineStyles(out); }},
            ScalesArea(), BlockArea(kFormatBlockHeader, 1, format),
            BlockArea(AreaHeader::Word(0x002F4A42), 1, [&] { WriteSettings(out); }),
            BlockArea(kArrowBlockHeader, arrows.size(), arrowBlocks),
            BlockArea(kLineBlockHeader, lines.size(), lineBlocks),
            BlockArea(kTextBlockHeader, texts.size(), textBlocks),
            OneLinkArea{kViewLinkHeader, view->GetReferenceNumber(out.version())},
            MatrixLink(matrix), BlockArea(kAttachmentBlockHeader, leader ? 1 : 0, attachment));
}

void ug_AnnotGdtSymbol::WriteSettings(RecordWriter& out) const {
  const int leaderCount = leader ? 1 : 0;
  // A symbol without a leader has no arrows to read, hence the fixed values here and below.
  // StubLength() needs no such test, as it returns 0 when there are no lines.
  out.Class("UGS::PBFPS4").F64(leader ? arrows.front().arrowValue3 : 3.5, StubLength(), 0);
  out.F64(leader ? ArrowSize(arrows.front()) : kDefaultArrowSize, 1.047198,
          out.inch() ? 0.04 : 1.5);
  // Options above 2 are written as 2 here; the difference between them and the lower ones shows
  // only in WriteDatumFields().
  out.U32(1, 3, 7, leader ? std::min(leader->option, 2u) : 1, 4, 0, leaderCount, leaderCount);
  out.Zeros<uint32_t>(12).U32(2, kDefaultColor, 1);
}

// Of the texts, the leader and the arrows.
void ug_AnnotGdtSymbol::WriteLineStyles(RecordWriter& out) const {
  // Both paths must write nine integers, the count that WriteAreas() declares for this area: three
  // for the texts here, then three for the leader and three for the arrows, or six defaults.
  out.U32(kDefaultColor, 1, 3);
  if (!leader) {
    out.U32(kDefaultColor, 1, 3, kDefaultColor, 1, 3);
    return;
  }
  const TVX_ANNOTATION_ArrowParms& arrow = arrows.front();
  out.U32(NearestPaletteColor(out.part(), leader->color), 1, 3);
  // The font is widened to 64 bits before 1 is added, so the largest 32-bit value does not
  // overflow.
  out.U32(NearestPaletteColor(out.part(), ToVec3(arrow.color)), int64_t{arrow.lineFont} + 1,
          MapLineWidthCode(out.version(), arrow.lineWidth) + 1);
}

// The record has two places for a datum's parameters, and the leader's option picks one.
void ug_AnnotGdtSymbol::WriteDatumFields(RecordWriter& out) const {
  // Fills a place with the parameters or marks it as empty, so that both places are present in the
  // record. Option 3 fills the first and option 1 the second.
  const auto writeParmsIf = [&](bool here) {
    if (!here) {
      out.NoClass();
      return;
    }
    out.Class(out.version() < kNx7 ? kOldOnFeature : kOnFeature);
    out.F64(EdgeParameter(out.part()), out.inch() ? 0.125 : 3).NoObjects(2);
  };
  writeParmsIf(leader->option > 2);
  // What stands between the two places depends on the release: two integers and a byte in NX 10,
  // two doubles and a byte from NX 12, and nothing before NX 10.
  if (out.version() == kNx10) out.U32(0, 0).U8(0);
  if (out.version() >= kNx12) out.F64(0, 1).U8(0);
  writeParmsIf(leader->option <= 2);
}

// Measures the first segment of the first stub line along X only, taking coordinates 0 and 2 as
// the X of its two ends. A stub from (10, 5) to (6.5, 5) gives 3.5, whichever end comes first. A
// missing stub or one without segments gives 0.
double ug_AnnotGdtSymbol::StubLength() const {
  const auto stub = std::ranges::find(lines, LineRole::kStub, &ug_AnnotationLine::role);
  if (stub == lines.end() || (*stub)->GetSegmentCount() == 0) return 0;
  return std::abs((*stub)->coordinates()[0] - (*stub)->coordinates()[2]);
}

// A parameter from the caller wins. Otherwise the first arrow's tip is converted to meters, mapped
// out of the symbol's axes into model space, and located on the edge. This happens while the
// record is written, so edge and matrix must still be alive then.
double ug_AnnotGdtSymbol::EdgeParameter(const ug_part& part) const {
  if (leader->parameter) return *leader->parameter;
  const Vec3 tip = ToVec3(arrows.front().position);
  // In a metric part the tip is in millimeters, so 25.4 becomes 0.0254.
  const Vec3 meters = part.inch ? tip * MetersPerUnit(part) : tip / 1000;
  return AskEdgeParameterAtPoint(*leader->edge, MapFromAxes(matrix->xAxis, matrix->yAxis, meters));
}

ug_AnnotGdtSymbol& CreateGdtSymbol(OmSegment& segment, const GdtDrawing& drawing,
                                   const Vec3& origin, ug_Matrix& matrix, ug_ViewBase& view) {
  // Before NX 12 the classes come from the tables above; later releases use the registration
  // shared with other annotations.
  const bool ownTables = segment.version < kNx12;
  OmClassRecord& symbols = ownTables ? segment.FindOrDeclare(kSymbolClass)
                                     : *RegisterAnnotationClasses(segment, KindCode::kGdtSymbol);
  auto& symbol = symbols.CreateInstance<ug_AnnotGdtSymbol>(Tagging::kUntagged);
  // The matrix is shared with other entities, so the symbol counts itself as one more user of it.
  matrix.AddReference();
  symbol.matrix = &matrix;
  view.AddMember(symbol);
  symbol.view = &view;
  symbol.origin = origin;
  symbol.originPoint = &CreateAnnotationOrigin(segment, origin);

  // The order of the texts is kept, and it matters: Write() takes the symbol's box from the first.
  for (const TVX_ANNOTATION_TextParms& text : drawing.texts) {
    symbol.texts.push_back(&CreateAnnotationTextFromParms(segment, text.integerOption3, text,
                                                          &matrix, origin, MainTextClass::kOther));
  }
  if (drawing.leader != nullptr) AddLeader(segment, symbol, *drawing.leader);
  symbol.arrows.assign(drawing.arrows.begin(), drawing.arrows.end());

  // The count is 1 just after the segment's first symbol is created, so later symbols do not
  // declare the supporting classes again.
  if (ownTables && symbols.GetInstanceCount() == 1) segment.Declare(kSupportClasses);
  return symbol;
}

}  // namespace Tessra
