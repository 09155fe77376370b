/*
 * Makes the leaders of a PMI annotation in one of two forms: as leader objects under an
 * association, or as annotation lines for the stub, the leaders and a datum's triangle. Two checks
 * report whether the arrowhead angles and the positions come out finite. They use the same helpers
 * as the creation, so a change to how a line is laid out reaches both. In the drawn form all
 * leaders meet at the end of the first one's stub, so there must be a first one. That form also
 * changes a display setting near its end.
 */
#include "annotation/pmi/leaders.h"

#include <algorithm>

#include "annotation/common/annotation_arc.h"
#include "annotation/common/annotation_line.h"
#include "annotation/common/associativity.h"
#include "annotation/common/leaders/leader_builder.h"
#include "annotation/gdt/subfeature.h"
#include "annotation/pmi/annotation_blocks.h"
#include "annotation/pmi/annotation_object.h"
#include "annotation/pmi/parameters/display_instance.h"
#include "geometry/point.h"
#include "geometry/solids/solid_body.h"
#include "om/segment.h"
#include "util/finite.h"

namespace Tessra {
namespace {

// clang-format off
constexpr ByVersion kSymbolVersion = {{kNx5, 12}, {kNx8, 20}};
constexpr ByVersion kObjectVersion = {{kNx5, 6}, {kNx8, 7}};
constexpr ByVersion kBaseVersion = {{kNx5, 4}, {kNx8, 5}};
constexpr ByVersion kBlockVersion = {{kNx5, 1}, {kNx8, 2}};

// The first four rows serve NX 5 and the last four NX 7 onwards. The halves match row by row in
// their versions and numbers, so a change to one half likely concerns the other.
constexpr ClassDeclaration kDatumClasses[] = {
  {Only(kNx5), "UGS::ANN_DATUM_on_feature",         "UGS::ANN_SYMS",                kSymbolVersion, 23000, "UGS::FTE",                          "UGS::ANN_DATUM"},
  {Only(kNx5), "UGS::ANN_DATUM",                    "UGS::ANN_SYMS",                kSymbolVersion, 3000,  "UGS::ANN_SUBENT_geom",              "UGS::DRF_AID_parms"},
  {Only(kNx5), "UGS::DRF_AID_parms",                "UGS::DRF_AID",                 kObjectVersion, 2000,  "UGS::ANN_DATUM",                    "UGS::ANN_BASE_parms"},
  {Only(kNx5), "UGS::ANN_BASE_parms",               "UGS::ANN_BASE",                kBaseVersion,   2000,  "UGS::DRF_AID_parms",                "UGS::OM::SubObject"},
  {From(kNx7), "UGS::Annot::DatumOnFeatureParms",   "UGS::Annot::Symbol",           kSymbolVersion, 23000, "UGS::FTE",                          "UGS::Annot::DatumParms"},
  {From(kNx7), "UGS::Annot::DatumParms",            "UGS::Annot::Symbol",           kSymbolVersion, 3000,  "UGS::FEAT_annotation",              "UGS::Annot::AnnotationObjectParms"},
  {From(kNx7), "UGS::Annot::AnnotationObjectParms", "UGS::Annot::AnnotationObject", kObjectVersion, 2000,  "UGS::ANN_DATUM",                    "UGS::ANN_BASE_parms"},
  {From(kNx7), "UGS::ANN_BASE_parms",               "UGS::ANN_BASE",                kBaseVersion,   2000,  "UGS::Annot::AnnotationObjectParms", "UGS::OM::SubObject"},
};

// Each row after the first names the one before it, so the three belong together.
constexpr ClassDeclaration kBlockClasses[] = {
  {kAlways, "UGS::LINEBK", "UGS::RM_complex", kBlockVersion, 22,  "UGS::UGFONT_entry", "UGS::RM_complex_record"},
  {kAlways, "UGS::ARWBLK", "UGS::RM_complex", kBlockVersion, 558, "UGS::LINEBK",       "UGS::RM_complex_record"},
  {kAlways, "UGS::ANASOC", "UGS::RM_complex", kBlockVersion, 863, "UGS::ARWBLK",       "UGS::RM_complex_record"},
};
// clang-format on

constexpr int kDoubleClearArrow = 6;

LeaderTarget TargetOf(const IAnnoationLeader& leader) {
  LeaderTarget target = {leader.attachedObject, leader.endPoint};
  if (leader.hasAttachParameters) {
    target.parameters = {leader.attachParameter1, leader.attachParameter2};
  }
  return target;
}

// The leaders of a datum on a plain leader share the first one's stub and type.
bool SharesStub(const IPmiDisplayInstance& display) {
  return display.leaderMode == TVX_LEADER_DATUM_ON_PLAIN;
}

const IAnnoationLeader& StubOf(const IPmiDisplayInstance& display, const IAnnoationLeader& leader) {
  return SharesStub(display) ? *display.leaders.front() : leader;
}

LeaderStyle StyleOf(const IPmiDisplayInstance& display, int kindCode,
                    const IAnnoationLeader& leader) {
  const IAnnoatationLineArrowSettings& settings = display.lineArrow;
  // With a shared stub this is the first leader, which then gives the type and the stub's
  // direction and length. The stub option below is still read from the leader at hand, and only
  // for a feature control frame.
  const IAnnoationLeader& stub = StubOf(display, leader);
  return {.mode = display.leaderMode,
          .type = stub.type,
          .stubDirection = stub.stubDirection,
          .stubLength = stub.stubLength,
          .stubGap = settings.stubGap,
          .stubAngle = display.lettering.textAngle,
          .stubOption = kindCode == KindCode::kPmiFcf ? leader.secondIntegerOption : 1,
          .secondLength = settings.secondLength,
          .arrowheadAngle = settings.arrowheadAngle,
          .arrowheadLength = settings.arrowheadLength,
          .dotDiameter = settings.dotDiameter,
          .firstLine = settings.firstLineAttributes,
          .secondLine = settings.secondLineAttributes};
}

// Where the stub leaves the annotation.
const Vec3& StartOf(const IPmiDisplayInstance& display, const IAnnoationLeader& leader) {
  const IAnnoationLeader& stub = StubOf(display, leader);
  // A shared stub starts at the first leader's third point, any other at the leader's own start
  // point.
  return SharesStub(display) ? stub.thirdPoint : stub.startPoint;
}

LeaderRecord RecordOf(const ug_AnnotationObject& annotation, const IAnnoationLeader& leader) {
  const IPmiDisplayInstance& display = *annotation.display;
  // The vertices and the target are the leader's own even where the stub is shared.
  return {StyleOf(display, annotation.kindCode, leader), StartOf(display, leader), leader.vertices,
          TargetOf(leader)};
}

// In x and y. A point that is at its goal stays there.
Vec3 MovedTowards(const Vec3& point, const Vec3& goal, double distance) {
  // From (0, 0, 5) towards (3, 4, 9) by 5, the direction is (0.6, 0.8, 0) and the result (3, 4,
  // 5): z is kept.
  return point + distance * Normalized({goal[0] - point[0], goal[1] - point[1], 0});
}

void AddLine(OmSegment& segment, ug_AnnotationObject& annotation, int role,
             const std::vector<Vec3>& points) {
  std::vector<TVX_ANNOTATION_Segment> segments;
  // Each pair of neighbours gives a segment, so three points give two.
  for (size_t i = 1; i < points.size(); ++i) {
    const Vec3& from = points[i - 1];
    const Vec3& to = points[i];
    segments.push_back({{from[0], from[1], from[2]}, {to[0], to[1], to[2]}});
  }
  annotation.lines.push_back(&CreateAnnotationLine(segment, role, segments));
}

void AssociateLeaderEnd(OmSegment& segment, ug_AnnotationObject& annotation,
                        const LeaderTarget& target, const Vec3& planePoint) {
  // Comes before the split into edges and other objects, so that it is done for every attached
  // object.
  if (target.object != nullptr) FindOrCreateSubfeatureName(segment, target.object);

  if (auto* edge = As<ug_SolidEdge>(target.object)) {
    edge->AddReferrer(annotation);
    // An edge is referred to directly, with the place on it as a parameter. Any other object is
    // reached through a point on it, for which the parameter is 1.
    annotation.AddLeaderEnd(edge, EdgeParameterOf(segment.part, target, *edge));
  } else if (target.object != nullptr || segment.version >= kNx7) {
    ug_Point& point = target.object != nullptr ? CreatePointOnObject(segment, target)
                                               : CreateFreePoint(segment, target.position);
    point.AddReferrer(annotation);
    annotation.AddLeaderEnd(&point, 1);
  } else {
    // Only a free end before NX 7 comes here. It has nothing to refer to, so its x and y in the
    // plane are stored instead.
    annotation.AddLeaderEnd(nullptr, 0);
    annotation.AddLeaderEndPosition(planePoint[0], planePoint[1]);
  }
}

// A leader's line in the plane, from its end, through its vertices backwards, to the end of the
// stub; and the point where it ends.
struct LeaderLine {
  std::vector<Vec3> points;
  // Differs from points[0] when the line was shortened for an arrowhead.
  Vec3 end;
};

LeaderLine LineOf(const IPmiDisplayInstance& display, const IAnnoationLeader& leader,
                  const Vec3& stubEnd) {
  // With the stub's end this makes at least two points, so shorten() below can count on points[1].
  // For vertices V1 and V2 the order is leader end, V2, V1, stub end.
  std::vector<Vec3> points = {display.PlanePosition(leader.endPoint)};
  for (auto vertex = leader.vertices.rbegin(); vertex != leader.vertices.rend(); ++vertex) {
    points.push_back(display.PlanePosition(*vertex));
  }
  points.push_back(stubEnd);

  // The line stays clear of a datum triangle and of an arrowhead that it would show through.
  const double length = display.lineArrow.arrowheadLength;
  const auto shorten = [&](double by) { points[0] = MovedTowards(points[0], points[1], by); };
  if (display.leaderMode == TVX_LEADER_DATUM_ON_EXTENSION) shorten(length);
  // Taken between the two kinds of shortening, as the end stands off from a triangle but not from
  // an arrowhead. With an arrowhead length of 3.5 and a long first segment, a clear arrow on a
  // datum on an extension has its end 3.5 from the given end point and its line starting at 7; a
  // double clear arrow has the line start at 10.5.
  const Vec3 end = points[0];
  if (leader.type == TVX_CLEAR_ARROW) shorten(length);
  if (leader.type == kDoubleClearArrow) shorten(2 * length);
  return {std::move(points), end};
}

// The line from a datum on a plain leader's third point to its triangle.
std::vector<Vec3> TriangleLineOf(const IPmiDisplayInstance& display) {
  const IAnnoationLeader& first = *display.leaders.front();
  Vec3 triangle = display.PlanePosition(first.fourthPoint);
  // Stops one arrowhead length above the fourth point in the plane: with that point at (10, 20)
  // and a length of 3.5, the line ends at (10, 23.5).
  triangle[1] += display.lineArrow.arrowheadLength;
  return {display.PlanePosition(first.thirdPoint), triangle};
}

// The stub's ends.
std::vector<Vec3> StubLineOf(const IPmiDisplayInstance& display) {
  // Read without a check, so the caller must know that there is a leader.
  const IAnnoationLeader& first = *display.leaders.front();
  const Vec3 start = display.PlanePosition(first.startPoint);
  return {start, MoveAlongStub(start, first.stubDirection, first.stubLength)};
}

void DrawLeader(OmSegment& segment, ug_AnnotationObject& annotation, const IAnnoationLeader& leader,
                const Vec3& stubEnd) {
  const LeaderLine line = LineOf(*annotation.display, leader, stubEnd);
  AddLine(segment, annotation, LineRole::kDimension1, line.points);
  // Passes the separate end, since points[0] may have moved back to make room for the arrowhead.
  AssociateLeaderEnd(segment, annotation, TargetOf(leader), line.end);
}

}  // namespace

bool PmiArrowheadsHaveFiniteDegrees(const IPmiDisplayInstance& display, int kindCode, int version) {
  // The drawn form does not use a LeaderStyle, so there are no degrees to check.
  if (display.DrawsLeadersWithLines()) return true;
  return std::ranges::all_of(display.leaders, [&](const auto& leader) {
    return HasFiniteArrowheadDegrees(StyleOf(display, kindCode, *leader), version);
  });
}

bool PmiLeaderPositionsAreFinite(const IPmiDisplayInstance& display, int kindCode) {
  if (!display.DrawsLeadersWithLines()) {
    // As CreateLeader() places each leader's origin.
    return std::ranges::all_of(display.leaders, [&](const auto& leader) {
      const LeaderStyle style = StyleOf(display, kindCode, *leader);
      return IsFinite(LeaderOrigin(style, StartOf(display, *leader), display.Plane()));
    });
  }
  // Has to come first, because the helpers below read the first leader.
  if (display.leaders.empty()) return true;
  const auto finite = [](const std::vector<Vec3>& points) {
    return std::ranges::all_of(points, [](const Vec3& point) { return IsFinite(point); });
  };
  if (display.leaderMode == TVX_LEADER_DATUM_ON_PLAIN && !finite(TriangleLineOf(display))) {
    return false;
  }
  // The same points that CreatePmiDraftingLeaders() draws: the last one is where each leader's
  // line finishes.
  const std::vector<Vec3> stub = StubLineOf(display);
  return finite(stub) && ArrowBlocksAreFinite(display) &&
         std::ranges::all_of(display.leaders, [&](const auto& leader) {
           const LeaderLine line = LineOf(display, *leader, stub.back());
           // The end is checked as well because AssociateLeaderEnd() may store it by itself.
           return finite(line.points) && IsFinite(line.end);
         });
}

void CreatePmiLeaders(OmSegment& segment, ug_AnnotationObject& annotation) {
  const IPmiDisplayInstance& display = *annotation.display;
  // One association serves all the leaders, so it is made before the loop, and also when there are
  // none.
  ug_AnnotAssociation& association = CreateAnnotationAssociation(segment);
  annotation.association = &association;

  for (const auto& given : display.leaders) {
    ug_LeaderPlain& leader =
        CreateLeader(segment, RecordOf(annotation, *given), *display.matrix, annotation);
    // Only the first leader gets the datum, at its fourth point; the others just share its stub.
    if (display.leaderMode == TVX_LEADER_DATUM_ON_PLAIN && given == display.leaders.front()) {
      CreateDatumLeaderComponent(segment, leader, given->fourthPoint);
    }
    AssociateLeader(segment, association, leader, annotation);
  }
}

// Needs at least one leader, as the stub is the first one's. The lines join the annotation in a
// fixed order: the triangle's line if there is one, the stub, then one for each leader.
void CreatePmiDraftingLeaders(OmSegment& segment, ug_AnnotationObject& annotation) {
  IPmiDisplayInstance& display = *annotation.display;

  if (display.leaderMode == TVX_LEADER_DATUM_ON_PLAIN) {
    AddLine(segment, annotation, LineRole::kDimension1, TriangleLineOf(display));
  }

  const std::vector<Vec3> stub = StubLineOf(display);
  const Vec3 stubEnd = stub.back();
  AddLine(segment, annotation, LineRole::kStub, stub);
  for (const auto& leader : display.leaders) DrawLeader(segment, annotation, *leader, stubEnd);

  if (display.leaderMode == TVX_LEADER_ALL_AROUND) {
    annotation.allAroundArc = &CreateAllAroundArc(segment);
  } else if (display.leaderMode == TVX_LEADER_DATUM_ON_EXTENSION) {
    // Sixty degrees in radians, stored in the display itself, so it holds for whatever reads the
    // settings later. The lines above depend on the arrowhead's length but not on this angle.
    display.lineArrow.arrowheadAngle = kPi / 3;
    segment.Declare(kDatumClasses);
  }
  // Declared in every mode, after the datum classes where those are needed.
  segment.Declare(kBlockClasses);
}

}  // namespace Tessra
