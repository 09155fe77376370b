/*
 * Turns a caller's dimension into an entity in the segment, with texts, lines, arcs and ties to
 * the measured edges. CreatePmiDimension makes the product definition, picks a builder by type,
 * then links the two and names the geometry. Each builder declares the class, creates the entity,
 * draws it and attaches it: through an association from NX 8 on, through the entity's own
 * attachments before. The further classes are declared with a class's first instance, ahead of it
 * for a parallel dimension and after it for the others.
 */
#include "annotation/pmi/dimensions/dimension_builders.h"

#include "annotation/common/annotation_arc.h"
#include "annotation/common/annotation_line.h"
#include "annotation/common/associativity.h"
#include "annotation/common/draft_point.h"
#include "annotation/gdt/subfeature.h"
#include "annotation/pmi/dimensions/dimension_class_tables.h"
#include "annotation/pmi/dimensions/dimension_entity.h"
#include "annotation/pmi/dimensions/dimension_object.h"
#include "annotation/pmi/dimensions/dimension_texts.h"
#include "annotation/pmi/dimensions/edge_associativity.h"
#include "annotation/pmi/placement.h"
#include "annotation/pmi/smart_model.h"
#include "geometry/matrix.h"
#include "geometry/solids/kernel_access.h"
#include "geometry/solids/kernel_queries.h"
#include "geometry/solids/solid_body.h"
#include "om/segment.h"

namespace Tessra {
namespace {

using Line = IDimensionLineArrowPreferences::Line;
using Side = IDimensionLineArrowPreferences::Side;

// Kinds of attachment, used only on the path before NX 8.
constexpr uint32_t kOnObject = 1;
constexpr uint32_t kAtCenter = 2;

// A new dimension in the work view, with its plane, its origin and its texts.
PmiDimensionEntity& CreateEntity(OmSegment& segment, OmClassRecord& record,
                                 IPmiDimension& dimension) {
  auto& entity = record.CreateInstance<PmiDimensionEntity>(Tagging::kTagged);
  dimension.annotationTag = entity.tag;
  // A pointer, not a copy: the entity reads its texts, arrows and origin from the dimension when
  // it is written, so the dimension must live until then. It is set first because the text builder
  // gets nothing but the segment and the entity.
  entity.parameters = &dimension;

  PlaceInWorkView(segment, entity, dimension.matrix, *dimension.origin);
  CreatePmiDimensionTexts(segment, entity);
  return entity;
}

// That line of each side which has it. The second side has the role after the first's.
void AddLines(OmSegment& segment, PmiDimensionEntity& entity, std::optional<Line> Side::*which,
              int role) {
  const ug_Matrix& plane = *entity.parameters->matrix;
  for (const Side& side : entity.parameters->lineArrow->sides) {
    if (const std::optional<Line>& line = side.*which) {
      entity.lines.push_back(&CreateAnnotationLineInPlane(segment, role, plane.xAxis, plane.yAxis,
                                                          line->start, line->end));
    }
    // Counted for a side without a line too, so a line on the second side alone still gets role +
    // 1.
    ++role;
  }
}

// Null before NX 8, where the record itself names the edges.
ug_AnnotAssociation* AddAssociation(OmSegment& segment, PmiDimensionEntity& entity) {
  if (segment.version < kNx8) return nullptr;
  ug_AnnotAssociation& association = CreateAnnotationAssociation(segment);
  entity.association = &association;
  return &association;
}

// The entity holds the edge and the edge records the entity as its referrer, so both directions
// are set together. In the record atEnd becomes 100, otherwise 0.
void AttachToEdge(PmiDimensionEntity& entity, ug_SolidEdge& edge, uint32_t kind, bool atEnd) {
  entity.attachments.push_back({&edge, kind, atEnd});
  edge.AddReferrer(entity);
}

PmiDimensionEntity& CreatePmiParallelDimension(OmSegment& segment, IPmiDimension& dimension) {
  OmClassRecord& record = DeclarePmiDimensionClass(segment, KindCode::kParallelDimension);
  // Tested before CreateEntity, which adds the first instance.
  if (record.GetInstanceCount() == 0) {
    DeclareSharedDimensionClasses(segment, KindCode::kParallelDimension);
  }
  PmiDimensionEntity& entity = CreateEntity(segment, record, dimension);
  AddLines(segment, entity, &Side::extensionLine, LineRole::kExtension1);
  AddLines(segment, entity, &Side::dimensionLine, LineRole::kDimension1);

  ug_AnnotAssociation* association = AddAssociation(segment, entity);
  for (const int i : {0, 1}) {
    ug_SolidEdge& edge = *dimension.objects[i].edge;
    // Both sides must have an extension line here, as its start is the point that gets tied down.
    const Vec3& point = dimension.lineArrow->sides[i].extensionLine->start;
    if (association != nullptr) {
      association->associativities.push_back(
          &CreateDraftPointAssociativity(segment, point, edge, static_cast<uint16_t>(i + 1)));
    } else if (edge.GetCurveKind() == CurveKind::kCircular) {
      AttachToEdge(entity, edge, kAtCenter, false);
    } else {
      // Here the draft point stands between: the entity attaches to the point, and the edge has
      // the point as its referrer instead of the entity.
      auto& draftPoint = CreateDraftPoint(segment, point, entity, &edge, DraftPointTie::kToObject);
      entity.attachments.push_back({&draftPoint, kOnObject, true});
      edge.AddReferrer(draftPoint);
    }
  }
  return entity;
}

// The caller's, or else that of the side's point.
double EdgeParameter(const ug_part& part, const IPmiDimension& dimension, int side) {
  const auto& [edge, parameter] = dimension.objects[side];
  if (parameter) return *parameter;
  // The point is in part units and is scaled to metres for the query.
  return AskEdgeParameterAtPoint(*edge,
                                 *dimension.lineArrow->sides[side].point * MetersPerUnit(part));
}

PmiDimensionEntity& CreatePmiAngularDimension(OmSegment& segment, IPmiDimension& dimension) {
  // Exactly 180 degrees still counts as a minor angle.
  const int kind =
      dimension.value > 180 ? KindCode::kMajorAngleDimension : KindCode::kMinorAngleDimension;
  OmClassRecord& record = DeclarePmiDimensionClass(segment, kind);
  PmiDimensionEntity& entity = CreateEntity(segment, record, dimension);
  AddLines(segment, entity, &Side::extensionLine, LineRole::kExtension1);
  for (const int i : {0, 1}) {
    const auto& given = *dimension.lineArrow->sides[i].arc;
    ug_AnnotationArc& arc = CreateDimensionArc(segment, i, given.startAngle, given.endAngle);
    arc.center = given.center;
    arc.radius = given.radius;
    entity.arcs.push_back(&arc);
  }

  ug_AnnotAssociation* association = AddAssociation(segment, entity);
  for (const int i : {0, 1}) {
    ug_SolidEdge& edge = *dimension.objects[i].edge;
    const double parameter = EdgeParameter(segment.part, dimension, i);
    if (association != nullptr) {
      association->associativities.push_back(
          &CreateLineWithParmAssociativity(segment, edge, static_cast<uint16_t>(i + 1), parameter));
    } else {
      // This form keeps only the nearer end, not the parameter: 0.3 gives 30 and so the start, 0.5
      // gives 50 and so the end.
      AttachToEdge(entity, edge, kOnObject, parameter * 100 >= 50);
    }
  }
  if (record.GetInstanceCount() == 1) DeclareSharedDimensionClasses(segment, kind);
  return entity;
}

PmiDimensionEntity& CreatePmiRadialDimension(OmSegment& segment, IPmiDimension& dimension) {
  const int kind = dimension.type == TVX_DIMENSION_RADIUS ? KindCode::kRadiusDimension
                                                          : KindCode::kDiameterDimension;
  OmClassRecord& record = DeclarePmiDimensionClass(segment, kind);
  PmiDimensionEntity& entity = CreateEntity(segment, record, dimension);
  // WriteParameterBlock makes the same test before it writes the prefix mode and the radial value,
  // so text and block agree only while both tests stay alike.
  if (dimension.radial && !dimension.radial->ComposePrefix().empty()) {
    AddDimensionText(segment, entity, TVX_DIMENSION_RADIAL_TEXT, dimension.radial->ComposePrefix(),
                     dimension.GetText(TVX_DIMENSION_RADIAL_TEXT).width);
  }
  // The number of these lines is also the number of arrowheads that a radial dimension writes.
  AddLines(segment, entity, &Side::dimensionLine, LineRole::kDimension1);

  ug_SolidEdge& edge = *dimension.objects[0].edge;
  if (ug_AnnotAssociation* association = AddAssociation(segment, entity)) {
    association->associativities.push_back(
        &CreateCurveAssociativity(segment, edge, *dimension.matrix));
  } else {
    AttachToEdge(entity, edge, kAtCenter, false);
  }
  if (record.GetInstanceCount() == 1) DeclareSharedDimensionClasses(segment, kind);
  return entity;
}

// The measured edges, then the other associated objects.
EntityList GeometryOf(const IPmiDimension& dimension) {
  // Both sides may measure one edge, which is then listed once: edges A and A with associated
  // objects A and B give A, B. Repeats among the other associated objects are kept.
  ug_entity* first = dimension.objects[0].edge;
  ug_entity* second = dimension.objects[1].edge;
  EntityList geometry = {first};
  if (second != nullptr && second != first) geometry.push_back(second);
  for (ug_entity* object : dimension.associatedObjects) {
    if (object != first && object != second) geometry.push_back(object);
  }
  return geometry;
}

}  // namespace

void CreatePmiDimension(OmSegment& segment, IPmiDimension& dimension) {
  ug_smsp_pd& definition = CreatePmiProductDefinition(segment);
  const bool radial = IsRadialType(dimension.type);
  PmiDimensionEntity& entity = radial ? CreatePmiRadialDimension(segment, dimension)
                               : dimension.type == TVX_DIMENSION_ANGULAR
                                   ? CreatePmiAngularDimension(segment, dimension)
                                   : CreatePmiParallelDimension(segment, dimension);
  definition.annotation = &entity;

  const EntityList geometry = GeometryOf(dimension);
  // Fewer than three associated objects, or a radial type, leave the flag false and the definition
  // without this list; the subfeature names are made in either case. The flag also reaches the
  // record, inverted, as finalFlag.
  entity.associated = !radial && dimension.associatedObjects.size() >= 3;
  if (entity.associated) definition.geometry->objects = geometry;
  for (ug_entity* object : geometry) FindOrCreateSubfeatureName(segment, object);
  dimension.tag = definition.attribute->tag;
}

}  // namespace Tessra
