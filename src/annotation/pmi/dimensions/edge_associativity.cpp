/*
 * Ties a dimension to a solid edge, either through a parameter along a line extracted from it or
 * through a point. Each path declares the classes it needs in the segment, creates untagged
 * records and links them, then returns the one that the caller should refer to. For a point, a
 * circular edge is tied by its centre, and other edges by a draft point that is itself tied to an
 * extracted line. The index given by the caller goes on the returned record.
 */
#include "annotation/pmi/dimensions/edge_associativity.h"

#include "annotation/common/associativity.h"
#include "annotation/common/draft_point.h"
#include "geometry/line.h"
#include "geometry/point.h"
#include "geometry/solids/kernel_queries.h"
#include "geometry/solids/solid_body.h"
#include "om/record_writer.h"

namespace Tessra {
namespace {

constexpr std::string_view kAssociation = "UGS::Annot::Association";
constexpr std::string_view kBaseLine = "UGS::Annot::BaseLineAssociativity";
constexpr std::string_view kObject = "UGS::Annot::ObjectAssociativity";
constexpr std::string_view kBase = "UGS::Annot::BaseAssociativity";

// clang-format off
constexpr ClassDeclaration BaseLineClass(std::string_view anchor) {
  // This class and the next stand in more than one table with only the anchor differing, so the
  // remaining values are kept once and must suit each use.
  return {kAlways, kBaseLine, kOwnModule, 1, 6000, anchor, kObject, {0x4A01DF34, 0x18658503}};
}
constexpr ClassDeclaration ObjectClass(std::string_view anchor) {
  return {kAlways, kObject, kOwnModule, 2, 7000, anchor, kBase, {0x7369F4B4, 0x36347CB7}};
}
constexpr ClassDeclaration kBaseClass =
  {kAlways, kBase, kOwnModule, 3, 6000, kObject, "UGS::OM::TaggedObject", {0x653F5833, 0x7269FF17}};
constexpr ClassDeclaration ByteValueClass(std::string_view anchor = "UGS::Annot::ExtractCurveStrategy") {
  return {kAlways, "UGS::OM::OptByteValue", "UGS::OM::Meta", 1, 325, anchor, "UGS::OM::OptAttValue", {0x24587E9D, 0xAEDCA902}};
}

constexpr ClassDeclaration kLineWithParmClasses[] = {
  {kAlways, "UGS::Annot::LineWithParmAssociativity", kOwnModule, 1, 6000, kAssociation, kBaseLine, {0x9CACA022, 0xCEB3AC8B}},
  BaseLineClass("UGS::Annot::BaseAssociation"),
  ObjectClass(kBaseLine),
  kBaseClass,
  ByteValueClass(),
};

constexpr ClassDeclaration kDraftPointClasses[] = {
  {kAlways, "UGS::Annot::DraftPointAssociativity", kOwnModule, 1, 1000, "UGS::ANN_LINE_extension_line1", kObject, {0xA21FC7B7, 0x18658503}},
  ObjectClass("UGS::ANN_SUBENT_geom"),
  kBaseClass,
  ByteValueClass("UGS::ANN_LINE_extension_line2"),
};

// Names the object class as a base without declaring it. The table is used only after
// kDraftPointClasses, which brings that class and its own base.
constexpr ClassDeclaration kLineClasses[] = {
  {kAlways, "UGS::Annot::LineAssociativity", kOwnModule, 3, 6000, kAssociation, kBaseLine, {0x44760F03, 0x02CC5D05}},
  BaseLineClass("UGS::RM_record_area"),
};
// clang-format on

ug_annot_point_associativity& CreateAssociativity(OmSegment& segment,
                                                  std::span<const ClassDeclaration> classes) {
  return segment.FindOrDeclare(classes).CreateInstance<ug_annot_point_associativity>(
      Tagging::kUntagged);
}

// Joins the two end points and keeps the edge as the line's source. CreateDraftPointAssociativity
// sends circular edges elsewhere before it gets here.
const ug_Line& ExtractLine(OmSegment& segment, const ug_SolidEdge& edge) {
  const auto [start, end] = AskEdgeEndPoints(segment.part, edge);
  return CreateLine(segment, start, end, {LineAssociativity::Kind::kExtracted, &edge});
}

ug_entity& CreateCenterAssociativity(OmSegment& segment, const Vec3& position,
                                     const ug_SolidEdge& edge, uint16_t index) {
  const ug_Point& center =
      CreatePoint(segment, position, {PointParms::Kind::kCenterOfConic, &edge});
  // The other paths declare this class through their tables. No table is used here, so it is
  // requested before the index that is written with it.
  segment.GetOrCreateClassRecord(ByteValueClass());
  ug_annot_point_associativity& associativity = CreatePointAssociativity(segment, center, 2);
  associativity.index = MakeAssociativityIndex(segment, index);
  return associativity;
}

}  // namespace

// The order and widths of these fields are the record's layout. The object written is the
// extracted line, not the edge, which is reached through that line.
void ug_annotLineWithParmAssociativity::Write(ug_part& part, OmSegment& segment, int /*ordinal*/) {
  RecordWriter out(part, segment);
  out.Class("UGS::OM::OptByteValue").NoClass().U32(index.optAtt).U8(index.value);
  out.U8(0).NoObject().Object(curve).F64(parameter);
}

ug_entity& CreateLineWithParmAssociativity(OmSegment& segment, const ug_SolidEdge& edge,
                                           uint16_t index, double parameter) {
  auto& associativity = segment.FindOrDeclare(kLineWithParmClasses)
                            .CreateInstance<ug_annotLineWithParmAssociativity>(Tagging::kUntagged);
  associativity.curve = &ExtractLine(segment, edge);
  associativity.parameter = parameter;
  associativity.index = MakeAssociativityIndex(segment, index);
  return associativity;
}

ug_entity& CreateDraftPointAssociativity(OmSegment& segment, const Vec3& point,
                                         const ug_SolidEdge& edge, uint16_t index) {
  // No draft point is made for a circular edge: the given point is taken as the centre and tied to
  // the edge as such.
  if (edge.GetCurveKind() == CurveKind::kCircular) {
    return CreateCenterAssociativity(segment, point, edge, index);
  }
  ug_annot_point_associativity& toPoint = CreateAssociativity(segment, kDraftPointClasses);
  toPoint.index = MakeAssociativityIndex(segment, index);

  // The draft point is in turn tied to a line along the edge.
  const ug_Line& line = ExtractLine(segment, edge);
  // The links run from toPoint to the draft point, from there to the association, then to toLine,
  // the line and at last the edge. Only toPoint gets the caller's index, and only it is returned,
  // so the others are reached through it.
  ug_annot_point_associativity& toLine = CreateAssociativity(segment, kLineClasses);
  toLine.object = &line;
  ug_AnnotAssociation& association = CreateAnnotationAssociation(segment);
  association.associativities.push_back(&toLine);

  ug_AnnotDraftPoint& draftPoint = CreateDraftPoint(segment);
  draftPoint.association = &association;
  draftPoint.position = point;
  toPoint.object = &draftPoint;
  return toPoint;
}

}  // namespace Tessra
