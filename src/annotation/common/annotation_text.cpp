#include "annotation/common/annotation_text.h"

#include "annotation/common/annotation_classes.h"
#include "annotation/common/caller_parms.h"
#include "annotation/common/record_blocks.h"
#include "geometry/matrix.h"
#include "util/text.h"

namespace Tessra {
namespace {

constexpr std::string_view kMainText = "UGS::ANN_TEXT_dim_or_main_text";
constexpr std::string_view kText = "UGS::ANN_SUBENT_text";
constexpr std::string_view kColorTable = "UGS::COLOR_table";
constexpr std::string_view kBlock = "UGS::RM_complex_record";

struct TextClass {
  std::string_view name;
  uint32_t number;
  ByVersion idA;
  std::string_view anchorFromNx1980;
};

// clang-format off
constexpr TextClass kMainClass      = {kMainText,                      71000, {{kNx1, 0x1B44E5F4}, {kNx1980, 0xD498BE8C}}, kColorTable};
constexpr TextClass kOtherClass     = {"UGS::ANN_TEXT_other_text",     80000, {{kNx1, 0xF159A928}, {kNx1980, 0x1E81EB2B}}, kColorTable};
constexpr TextClass kToleranceClass = {"UGS::ANN_TEXT_tolerance_text", 73000, {{kNx1, 0xA25DC301}, {kNx1980, 0x9950BC04}}, kMainText};
constexpr TextClass kDiaRadClass    = {"UGS::ANN_TEXT_dia_rad_text",   75000, {{kNx1, 0xC3A1BEBB}, {kNx1980, 0x63DBF506}}, kMainText};

constexpr ClassDeclaration kPmiTextSupport[] = {
  {Between(kNx5, kNx12), kText,            kSubEntityModule,  kSubEntityModuleVersion, 6000, kAtEnd, kSubEntityModule, {0x24EB061D, 0x69A565CD}},
  {Between(kNx5, kNx12), kSubEntityModule, kOwnModule,        kSubEntityModuleVersion, 1000, kAtEnd, "UGS::RM_entity", {0xED95D6A4, 0xFE6D890F}},
  {Between(kNx5, kNx12), "UGS::EDTEXT",    "UGS::RM_complex", {{kNx5, 1}, {kNx8, 2}},  52,   kAtEnd, kBlock,           {0x7868765D, 0xFAEEE89D}},

  {From(kNx1980), kText,            kSubEntityModule,  11, 6000, "UGS::DRAFT_base", kSubEntityModule, {0x090B72EE, 0x69A565CD}},
  {From(kNx1980), kSubEntityModule, kOwnModule,        11, 1000, kText,             "UGS::RM_entity", {0x908E74E1, 0xFE6D890F}},
  {Only(kNx1980), "UGS::EDTEXT",    "UGS::RM_complex", 9,  52,   kAtEnd,            kBlock,           {0x135C9777, 0xFAEEE89D}},
  {Only(kNx2212), "UGS::EDTEXT",    "UGS::RM_complex", 10, 52,   kAtEnd,            kBlock,           {0xAD348624, 0xFAEEE89D}},
  {From(kNx2412), "UGS::EDTEXT",    "UGS::RM_complex", 14, 52,   kAtEnd,            kBlock,           {0x2FF2B163, 0xFAEEE89D}},
};

constexpr ClassDeclaration kGdtTextSupport[] = {
  {From(kNx5), kText,            kSubEntityModule,  kSubEntityModuleVersion, 6000, "UGS::RM_entity",    kSubEntityModule, {0x24EB061D, 0x69A565CD}},
  {From(kNx5), kSubEntityModule, kOwnModule,        kSubEntityModuleVersion, 1000, kText,               "UGS::RM_entity", {0xED95D6A4, 0xFE6D890F}},
  {From(kNx5), "UGS::EDTEXT",    "UGS::RM_complex", {{kNx5, 1}, {kNx8, 2}},  52,   "UGS::SKELETON_wcs", kBlock,           {0x7868765D, 0xFAEEE89D}},
};
// clang-format on

// How the record of a drafting text ends, whatever its size and position.
constexpr auto kFixedExtentBeforeNx5 = Hex<43>(
    "03 A9 24 18 42 BD EA C5 41 00 00 00 00 00 00 00 00 E1 6A A5 42 33 33 4B 40 33 33 4B 40 "
    "00 00 80 3F 00 00 80 3F 00 00 80 3F 01 00");
constexpr auto kFixedExtent = Hex<43>(
    "03 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 33 E3 07 42 00 00 60 40 00 00 60 40 "
    "00 00 80 3F 00 00 80 3F 00 00 80 3F 01 01");

constexpr AreaHeader kLinesHeader = AreaHeader::Word(0x00070686);

RecordWriter& WriteExtentFields(RecordWriter& out, const TextExtent& extent) {
  const auto [u, v, w, angle, width, characterWidth, secondSize] = extent;
  out.U8(3).F32(u, v, w, angle, width, characterWidth, secondSize);
  return out.F32(1, 0, 1).U8(1);
}

TextExtent ExtentOf(const Vec3& inPlane, double angle, double width, double characterWidth,
                    double secondSize) {
  return {inPlane[0], inPlane[1], inPlane[2], angle, width, characterWidth, secondSize};
}

const TextClass& ClassOfKind(uint32_t kind, MainTextClass mainClass) {
  switch (kind) {
    case TextKind::kMain:
    case TextKind::kSecondMain:
      return mainClass == MainTextClass::kOther ? kOtherClass : kMainClass;
    case TextKind::kTolerance:
    case TextKind::kSecondTolerance: return kToleranceClass;
    case TextKind::kDiameterOrRadius: return kDiaRadClass;
    default: return kMainClass;
  }
}

ClassDeclaration DeclarationOf(const TextClass& textClass, int version) {
  return {kAlways,
          textClass.name,
          kSubEntityModule,
          kSubEntityModuleVersion,
          textClass.number,
          version >= kNx1980 ? textClass.anchorFromNx1980 : kColorTable,
          kText,
          {textClass.idA(version), 0x02CC5D05}};
}

ug_AnnotationText& CreateText(OmSegment& segment, uint32_t kind, MainTextClass mainClass,
                              std::span<const ClassDeclaration> supportClasses) {
  OmClassRecord& texts =
      DeclareClassByVersion(segment, DeclarationOf(ClassOfKind(kind, mainClass), segment.version));
  if (texts.GetInstanceCount() == 0) segment.Declare(supportClasses);

  auto& text = texts.CreateInstance<ug_AnnotationText>(Tagging::kUntagged);
  text.kind = kind;
  return text;
}

}  // namespace

void ug_AnnotationText::Write(ug_part& part, OmSegment& segment, int /*ordinal*/) {
  RecordWriter out(part, segment);
  WriteSubEntityOpening(out, *this);
  if (lettering) return WriteLettered(out);

  // Without lines the area is that for several, yet it has no count.
  out.Areas(
      CustomArea{lines.size() == 1 ? "RM_one_complex_record_area" : "RM_complex_record_area", [&] {
                   out.Header(kLinesHeader);
                   if (lines.size() > 1) out.ItemCount(lines.size());
                   WriteLines(out);
                 }});
  out.TypeDescriptor(objectType, 3, 3, 1).U16(2, 1);
  WriteExtent(out);
}

void ug_AnnotationText::WriteLettered(RecordWriter& out) const {
  const bool linked = firstLink != nullptr && secondLink != nullptr;
  out.Areas(BlockArea(kLinesHeader, lines.size(), [&] { WriteLines(out); }),
            When(linked, OneLinkArea{AreaHeader::Word(0x38016EC1), ObjectNumberOf(secondLink)}),
            When(linked, OneLinkArea{AreaHeader::Word(0x18016EE1), ObjectNumberOf(firstLink)}));
  out.TypeDescriptor(objectType, 3, 3, linked ? 0 : 1).U16(2, 1);
  WriteExtentFields(out, ExtentOf(planePosition, lettering->letteringValue3, width,
                                  lettering->characterWidth, lettering->secondCharacterWidth))
      .U8(0);
}

// Each line ends in a carriage return, but the last in an end-of-text character.
void ug_AnnotationText::WriteLines(RecordWriter& out) const {
  for (const std::string& line : lines) {
    out.ClassByVersion("UGS::EDTEXT").U8(4).U32(line.size() + 2).Raw(line);
    out.U8(&line == &lines.back() ? 3 : 13, 0).U32(342);
  }
}

void ug_AnnotationText::WriteExtent(RecordWriter& out) const {
  if (plane == nullptr) {
    out.Raw(out.version() < kNx5 ? kFixedExtentBeforeNx5 : kFixedExtent);
    return;
  }
  if (dimension != nullptr) {
    const Vec3 inPlane = MapToAxes(plane->xAxis, plane->yAxis, origin);
    const auto [size, height] = dimension->GetCharacterSizes();
    WriteExtentFields(out, ExtentOfDimensionText(inPlane, width, size, height));
  } else {
    WriteExtentFields(out, ExtentOfParms(parms.value(), *plane, origin));
  }
  out.U8(3);
}

void ug_AnnotationText::WriteTextBlock(RecordWriter& out, int32_t textColor, bool isFrame) const {
  out.Header(isFrame ? AreaHeader::Word(0x182E6EC3) : kTextBlockHeader);
  Tessra::WriteTextBlock(
      out, {position, width, lettering.value_or(TextLettering{}), this, textCode, textColor},
      isFrame ? "UGS::TXTBLK" : "UGS::TXTBL1");
}

TextExtent ExtentOfParms(const TVX_ANNOTATION_TextParms& parms, const ug_Matrix& plane,
                         const Vec3& origin) {
  return ExtentOf(MapToAxes(plane.xAxis, plane.yAxis, origin), 0, parms.boxValue1,
                  parms.characterWidth, parms.boxValue2);
}

TextExtent ExtentOfDimensionText(const Vec3& inPlane, double width, double size, double height) {
  return ExtentOf(inPlane, 0, width, size, height - size / 2);
}

TextExtent ExtentOfLayout(const PmiTextLayout& layout) {
  const TextLettering& lettering = layout.lettering;
  return ExtentOf(layout.planePosition, lettering.letteringValue3, layout.width,
                  lettering.characterWidth, lettering.secondCharacterWidth);
}

ug_AnnotationText& CreateAnnotationText(OmSegment& segment, uint32_t kind,
                                        MainTextClass mainClass) {
  return CreateText(segment, kind, mainClass, kPmiTextSupport);
}

ug_AnnotationText& CreateAnnotationTextWithLines(OmSegment& segment, uint32_t kind,
                                                 std::vector<std::string> lines,
                                                 const DimensionTextOwner& owner,
                                                 const ug_Matrix& plane, const Vec3& origin,
                                                 double width) {
  ug_AnnotationText& text = CreateAnnotationText(segment, kind, MainTextClass::kDimensionOrMain);
  text.lines = std::move(lines);
  text.dimension = &owner;
  text.plane = &plane;
  text.origin = origin;
  text.width = width;
  return text;
}

ug_AnnotationText& CreatePmiAnnotationText(OmSegment& segment, std::vector<std::string> lines,
                                           const PmiTextLayout& layout, MainTextClass mainClass) {
  ug_AnnotationText& text = CreateAnnotationText(segment, TextKind::kMain, mainClass);
  text.lines = std::move(lines);
  text.planePosition = layout.planePosition;
  text.position = layout.position;
  text.width = layout.width;
  text.lettering = layout.lettering;
  text.textCode = layout.textCode;
  return text;
}

ug_AnnotationText& CreateAnnotationTextFromParms(OmSegment& segment, uint32_t kind,
                                                 const TVX_ANNOTATION_TextParms& parms,
                                                 const ug_Matrix* plane, const Vec3& origin,
                                                 MainTextClass mainClass) {
  ug_AnnotationText& text = CreateText(segment, kind, mainClass, kGdtTextSupport);
  text.lines = LinesOf(parms);
  text.parms = WithoutLines(parms);
  text.plane = plane;
  text.origin = origin;
  return text;
}

ug_AnnotationText& CreateDraftingMainText(OmSegment& segment, std::vector<std::string> lines) {
  ClassDeclaration declaration = DeclarationOf(kMainClass, segment.version);
  if (segment.version < kNx10) declaration.parent = kNoParent;
  if (segment.version == kNx1) {
    declaration.anchor = segment.GetInstanceCount("ANN_NOTE") > 0 ? "ANN_NOTE" : "ANN_LABEL";
  }
  auto& text = DeclareClassByVersion(segment, declaration)
                   .CreateInstance<ug_AnnotationText>(Tagging::kUntagged);
  text.lines = std::move(lines);
  return text;
}

std::string FormatDimensionNumber(double value, int decimals) {
  return FormatFixed(value, decimals >= 1 && decimals <= 6 ? decimals : 0);
}

}  // namespace Tessra
