/*
 * Checks how NumberInstances numbers a segment's objects and links them into rings or open chains.
 * Sketch holds a part and one of its segments, fills classes with objects and remembers them in
 * the order they were added. Links runs the numbering and turns each object's link into a position
 * in that list, so the expected values do not depend on how many seed objects come first. Some
 * tests skip Links and look at running numbers, external references or list heads directly.
 */
#include "om/numbering.h"

#include <gmock/gmock.h>

#include "geometry/solids/partition.h"
#include "part/part.h"

namespace Tessra {
namespace {

using testing::ElementsAre;

// Stands for an object that links to nothing, which no position can be confused with.
constexpr int kEnd = -1;

// A part that is numbered but never saved, so its objects need no data.
class Sketch {
 public:
  // The segment is a reference into the part, so part must stay declared before it.
  explicit Sketch(int version, OmSegmentKind kind = OmSegmentKind::kMain)
      : part("a.prt", version, false, false, 1), segment(part.Segment(kind)) {}

  // Fills the class up to `count` objects, which are watched from then on.
  OmClassRecord& Add(std::string_view name, int count, int objectType = ObjectType::kNone) {
    ClassDeclaration declaration;
    declaration.name = name;
    OmClassRecord& record = segment.GetOrCreateClassRecord(declaration);
    while (record.GetInstanceCount() < count) record.CreateInstance(Tagging::kUntagged);
    // Covers all objects of the class, seed objects included, and gives them all the type. Adding
    // the same class twice would watch its objects twice and upset the positions.
    for (const auto& entity : record.instances()) {
      entity->objectType = objectType;
      watched.push_back(entity);
    }
    return record;
  }

  // Where each watched object links to, as a position among them.
  std::vector<int> Links() {
    NumberInstances(segment);
    std::vector<int> links;
    for (const ug_entity* entity : watched) {
      // nextInRing holds an object number, not a pointer. A link to an object outside the list
      // comes out as the size of the list, which matches no expected position.
      const auto next = std::ranges::find(watched, entity->nextInRing, &ug_entity::objectNumber);
      links.push_back(entity->nextInRing == kNoObject ? kEnd : int(next - watched.begin()));
    }
    return links;
  }

  ug_part part;
  OmSegment& segment;
  EntityList watched;
};

TEST(Numbering, JoinsTheClassesOfASharedType) {
  for (const int version : {kNx8, kNx10}) {
    Sketch sketch(version);
    const OmClassRecord& first = sketch.Add("First", 2, ObjectType::kDimension);
    const OmClassRecord& apart = sketch.Add("Apart", 2, ObjectType::kArc);
    const OmClassRecord& second = sketch.Add("Second", 1, ObjectType::kDimension);

    // Positions 0 and 1 are First, 2 and 3 are Apart, and 4 is Second. The shared type runs 0, 1,
    // 4 across both classes. Before kNx10 the last object links back to the first; from then on
    // the chain stays open, and Apart too is marked as a head.
    const bool rings = version < kNx10;
    EXPECT_THAT(sketch.Links(), ElementsAre(1, 4, 3, rings ? 2 : kEnd, rings ? 0 : kEnd));
    EXPECT_TRUE(first.typeListHead);
    EXPECT_FALSE(second.typeListHead);
    EXPECT_EQ(apart.typeListHead, !rings);
  }
}

TEST(Numbering, RingsConicsInAFixedOrder) {
  Sketch sketch(kNx5);
  sketch.Add("UGS::HYPERBOLA", 1);
  sketch.Add("UGS::PARABOLA", 1);
  sketch.Add("UGS::ELLIPSE", 2);
  // The ring runs 2, 3, 1, 0 and back to 2: the ellipses, the parabola, then the hyperbola, though
  // they were declared the other way round.
  EXPECT_THAT(sketch.Links(), ElementsAre(2, 0, 3, 1));
}

TEST(Numbering, RingsEachBodyWithItsFacesAndEdges) {
  Sketch sketch(kNx3);
  sketch.Add("SOLID_body", 3);  // 0 to 2
  sketch.Add("SOLID_face", 4);  // 3 to 6
  sketch.Add("SOLID_edge", 3);  // 7 to 9
  // The last partition counts more edges than there are.
  for (const auto& [faces, edges] : {std::pair{2, 2}, {1, 0}, {1, 5}}) {
    auto& partition =
        PartitionsOf(sketch.part).emplace_back(std::make_unique<ParasolidPartition>());
    // Only the sizes of these lists matter here; their elements are left as resize makes them.
    partition->faces.resize(faces);
    partition->edges.resize(edges);
  }
  // The ring is 0, 3, 4, 7, 8, then 1, 5, then 2, 6, 9 and back to 0. Each body is followed by its
  // faces and then its edges. The last partition claims five edges, but only edge 9 is left, so it
  // gets just that one.
  EXPECT_THAT(sketch.Links(), ElementsAre(3, 5, 6, 4, 7, 2, 9, 8, 1, 0));
}

TEST(Numbering, SplitsRmEntitiesIntoTheirRings) {
  const auto links = [](int version, int fourthTypeCode) {
    Sketch sketch(version);
    sketch.Add("RM_entity", 19).GetInstance(3)->typeCode = static_cast<uint16_t>(fourthTypeCode);
    const std::vector<int> all = sketch.Links();
    // Samples the positions where the rings divide. A value equal to its own position is an object
    // that links to itself.
    return std::vector{all[0], all[1], all[2], all[3], all[7], all[16], all[18]};
  };
  EXPECT_THAT(links(kV15, 0), ElementsAre(3, 1, 2, 4, 8, 17, 0));
  // With code 48 the fourth object stands alone, 7 links back to 4, and the main ring goes from 0
  // straight to 8.
  EXPECT_THAT(links(kV15, 48), ElementsAre(8, 1, 2, 3, 4, 17, 0));
  EXPECT_THAT(links(kNx1, 0), ElementsAre(17, 1, 2, 4, 8, 3, 0));
  EXPECT_THAT(links(kNx3, 0), ElementsAre(0, 1, 2, 4, 8, 17, 0));
}

TEST(Numbering, FollowsTheOrderOfTheRecordsForViewsAndOccurrences) {
  Sketch views(kNx5);
  views.Add("UGS::VIEW_base", 8);
  NumberInstances(views.segment);
  // The first view is ranked last of the eight, and the second takes the first place.
  EXPECT_EQ(views.watched[0]->runningNumber, views.watched[0]->objectNumber + 7);
  EXPECT_EQ(views.watched[1]->runningNumber, views.watched[0]->objectNumber);

  Sketch four(kNx5, OmSegmentKind::kOcc);
  four.Add("UGS::OCC_part_occurrence", 4);
  EXPECT_THAT(four.Links(), ElementsAre(1, kEnd, 3, 2));

  Sketch one(kNx5, OmSegmentKind::kOcc);
  one.Add("UGS::OCC_part_occurrence", 1);
  EXPECT_THAT(one.Links(), ElementsAre(kEnd));
}

TEST(Numbering, CountsExternalReferencesAfterTheObjects) {
  Sketch sketch(kNx12, OmSegmentKind::kEss);
  ug_entity reference;
  sketch.segment.extReferences = {&reference};
  NumberInstances(sketch.segment);
  // Objects are numbered from 0, so the count is the first number free for a reference.
  EXPECT_EQ(reference.objectNumber, sketch.segment.objectCount);
  EXPECT_EQ(reference.nextInRing, kNoObject);
}

TEST(Numbering, MovesTheHeadOfThePreferencesInNx2212) {
  Sketch sketch(kNx2212);
  NumberInstances(sketch.segment);
  // Both classes come from seeding, so nothing is added here.
  const OmClassRecord* head = sketch.segment.FindClassRecord("UGS::DWG_member_view_parameter");
  EXPECT_TRUE(head->typeListHead);
  EXPECT_EQ(head->GetInstance(0)->objectType, 53);
  EXPECT_FALSE(sketch.segment.FindClassRecord("UGS::ACOM_parameter")->typeListHead);
}

}  // namespace
}  // namespace Tessra
