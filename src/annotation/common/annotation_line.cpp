#include "annotation/common/annotation_line.h"

#include "annotation/common/annotation_classes.h"
#include "annotation/common/record_blocks.h"

namespace Tessra {
namespace {

constexpr std::string_view kLine = "UGS::ANN_LINE";
constexpr std::string_view kDimensionLine = "UGS::ANN_LINE_dimension_line";
constexpr std::string_view kExtensionLine = "UGS::ANN_LINE_extension_line";
constexpr std::string_view kGeometry = "UGS::ANN_SUBENT_geom";
constexpr std::string_view kSheetZones = "UGS::SKELETON_grid_drawing_sheetzones";

// clang-format off
constexpr ClassDeclaration kDimensionLineClass[] = {
  {UpTo(kNx12),   kDimensionLine, kSubEntityModule, kSubEntityModuleVersion, 14000, "UGS::TOL_FEAT_subfeature", kLine, {0x80C4316A, 0x02CC5D05}},
  {From(kNx1980), kDimensionLine, kSubEntityModule, kSubEntityModuleVersion, 14000, "UGS::RM_complex_record",   kLine, {0xE5C05E10, 0x02CC5D05}},
};

constexpr ClassDeclaration kExtensionLineClass[] = {
  {UpTo(kNx12),   kExtensionLine, kSubEntityModule, kSubEntityModuleVersion, 13000, "UGS::TOL_FEAT_subfeature", kLine, {0x6D6FD0BF, 0x02CC5D05}},
  {From(kNx1980), kExtensionLine, kSubEntityModule, kSubEntityModuleVersion, 13000, kGeometry,                  kLine, {0x8E325BE6, 0x02CC5D05}},
};

constexpr ClassDeclaration kLineSupport[] = {
  {UpTo(kNx12),   kLine,            kSubEntityModule, kSubEntityModuleVersion, 3000, "UGS::OM::TagSet",      kGeometry,        {0x026F41E0, 0x02CC5D05}},
  {UpTo(kNx12),   kGeometry,        kSubEntityModule, kSubEntityModuleVersion, 2000, kLine,                  kSubEntityModule, {0xD0F4BA40, 0x02CC5D05}},
  {UpTo(kNx12),   kSubEntityModule, kOwnModule,       kSubEntityModuleVersion, 1000, "UGS::ANN_SUBENT_text", "UGS::RM_entity", {0xED95D6A4, 0xFE6D890F}},

  {From(kNx1980), kLine,            kSubEntityModule, kSubEntityModuleVersion, 3000, kDimensionLine,         kGeometry,        {0x9045E539, 0x02CC5D05}},
  {From(kNx1980), kGeometry,        kSubEntityModule, kSubEntityModuleVersion, 2000, kLine,                  kSubEntityModule, {0x237CAAE1, 0x02CC5D05}},
  {From(kNx1980), kSubEntityModule, kOwnModule,       kSubEntityModuleVersion, 1000, kGeometry,              "UGS::RM_entity", {0x908E74E1, 0xFE6D890F}},
};

struct RoleClass {
  std::string_view name;
  uint32_t number;
  ByVersion idA;
  std::string_view parent;
  std::span<const ClassDeclaration> parentClass;
};

constexpr RoleClass kRoleClasses[] = {  // by LineRole
  {"UGS::ANN_LINE_stub_line",       15000, {{kNx1, 0xB9E590D2}, {kNx1980, 0x61AEA7AB}}, kLine,          {}},
  {"UGS::ANN_LINE_dimension_line1", 24000, {{kNx1, 0x22203A07}, {kNx1980, 0xA1B6842D}}, kDimensionLine, kDimensionLineClass},
  {"UGS::ANN_LINE_dimension_line2", 25000, {{kNx1, 0x75C7E8D1}, {kNx1980, 0xDA8B89D9}}, kDimensionLine, kDimensionLineClass},
  {"UGS::ANN_LINE_extension_line1", 22000, {{kNx1, 0x09A5FC5F}, {kNx1980, 0xC141177D}}, kExtensionLine, kExtensionLineClass},
  {"UGS::ANN_LINE_extension_line2", 23000, {{kNx1, 0xF4C5339B}, {kNx1980, 0xF14D635D}}, kExtensionLine, kExtensionLineClass},
};
// clang-format on

const RoleClass& ClassOfRole(int role) {
  return kRoleClasses[role >= 0 && role < std::ssize(kRoleClasses) ? role : LineRole::kDimension1];
}

ClassDeclaration DeclarationOf(const RoleClass& roleClass, int version, std::string_view anchor) {
  return {kAlways,          roleClass.name, kSubEntityModule, kSubEntityModuleVersion,
          roleClass.number, anchor,         roleClass.parent, {roleClass.idA(version), 0x02CC5D05}};
}

ug_AnnotationLine& AddLine(OmClassRecord& lines, int role, SegmentSpan segments) {
  auto& line = lines.CreateInstance<ug_AnnotationLine>(Tagging::kUntagged);
  line.role = role;
  line.SetSegments(segments);
  return line;
}

ug_AnnotationLine& CreateLabelLine(OmSegment& segment, int role, SegmentSpan segments,
                                   std::string_view anchorBeforeNx10) {
  ClassDeclaration declaration = DeclarationOf(ClassOfRole(role), segment.version, kSheetZones);
  if (segment.version < kNx10) {
    declaration.anchor = anchorBeforeNx10;
    declaration.parent = kNoParent;
  }
  return AddLine(DeclareClassByVersion(segment, declaration), role, segments);
}

}  // namespace

void ug_AnnotationLine::Write(ug_part& part, OmSegment& segment, int /*ordinal*/) {
  RecordWriter out(part, segment);
  WriteSubEntityOpening(out, *this).Areas(DoublesArea{AreaHeader::Word(0x0C100640), coordinates_});
  out.TypeDescriptor(objectType, 1, 3, 1).U16(color, font_).U8(width_);
}

void ug_AnnotationLine::SetSegments(SegmentSpan segments) {
  coordinates_.clear();
  for (const auto& [start, end] : segments) {
    coordinates_.insert(coordinates_.end(), {start[0], start[1], end[0], end[1]});
  }
}

ug_AnnotationLine& CreateAnnotationLine(OmSegment& segment, int role, SegmentSpan segments) {
  const RoleClass& roleClass = ClassOfRole(role);
  const bool parentFirst = segment.version < kNx1980;
  const std::string_view anchor = parentFirst ? "UGS::SKELETON_wcs" : "UGS::RM_complex_record_area";

  if (parentFirst) segment.Declare(roleClass.parentClass);
  OmClassRecord& lines =
      segment.GetOrCreateClassRecord(DeclarationOf(roleClass, segment.version, anchor));
  if (!parentFirst) segment.Declare(roleClass.parentClass);

  if (lines.GetInstanceCount() == 0) segment.Declare(kLineSupport);
  return AddLine(lines, role, segments);
}

ug_AnnotationLine& CreateAnnotationLineInPlane(OmSegment& segment, int role, const Vec3& xAxis,
                                               const Vec3& yAxis, const Vec3& start,
                                               const Vec3& end) {
  const Vec3 a = MapToAxes(xAxis, yAxis, start);
  const Vec3 b = MapToAxes(xAxis, yAxis, end);
  const TVX_ANNOTATION_Segment inPlane[] = {{{a[0], a[1], a[2]}, {b[0], b[1], b[2]}}};
  return CreateAnnotationLine(segment, role, inPlane);
}

ug_AnnotationLine& CreateLabelStubLine(OmSegment& segment, SegmentSpan segments) {
  const std::string_view anchor = segment.version == kNx1   ? "SKELETON_grid_sketcher"
                                  : segment.version == kNx3 ? "SKELETON_wcs"
                                                            : "UGS::RM_sketch_color_prefs";
  return CreateLabelLine(segment, LineRole::kStub, segments, anchor);
}

ug_AnnotationLine& CreateDraftingDimensionLine(OmSegment& segment, SegmentSpan segments) {
  return CreateLabelLine(segment, LineRole::kDimension1, segments,
                         ClassOfRole(LineRole::kStub).name);
}

}  // namespace Tessra
