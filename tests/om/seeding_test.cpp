/*
 * Pins down what a fresh segment contains before anything is added to it. Constructing a
 * LoneSegment seeds it, so each test only builds one for a generation and kind and compares its
 * classes, objects, tags, counters and optional attributes with fixed expectations. The tables are
 * tied together: a seed object added to a generation changes its object count, its tag list length
 * and possibly the next tag, and it also shifts the object numbers that the hash set tests expect.
 */
#include <set>

#include <gmock/gmock.h>

#include "lone_segment.h"

namespace Tessra {
namespace {

using enum OmSegmentKind;
using testing::ElementsAre;

// Each row gives the sizes for one generation: classes, objects, the next object-manager tag, and
// the optional attributes of the main and of the kOcc segment.
TEST(Seeding, GivesTheMainSegmentItsClassesObjectsAndCounters) {
  constexpr struct {
    int version;
    size_t classes;
    uint32_t objects;
    uint32_t nextTag;
    size_t optAtts;
    size_t occOptAtts;
  } kCases[] = {
      {kV15, 48, 52, 75, 0, 0},       {kNx1, 60, 70, 75, 0, 0},      {kNx3, 83, 71, 76, 0, 0},
      {kNx5, 95, 114, 130, 0, 0},     {kNx7, 95, 115, 130, 0, 0},    {kNx8, 98, 117, 135, 4, 2},
      {kNx10, 113, 100, 107, 7, 2},   {kNx12, 126, 107, 219, 8, 0},  {kNx1980, 130, 110, 224, 7, 0},
      {kNx2212, 129, 113, 133, 7, 0}, {kNx2412, 137, 118, 312, 8, 0}};
  for (const auto& expected : kCases) {
    SCOPED_TRACE(expected.version);
    LoneSegment main(expected.version, kMain);
    EXPECT_EQ(main->classes().size(), expected.classes);
    EXPECT_EQ(main->objectCount, expected.objects);
    // In the main segment two objects are not counted in the tag list, so 52 objects give a length
    // of 50. The other segments tested below count all of theirs.
    EXPECT_EQ(main->tagListLength, expected.objects - 2);
    EXPECT_EQ(main->sequenceCounter, expected.nextTag);
    EXPECT_EQ(main->optAtts.size(), expected.optAtts);
    // The temporary segment lives until the end of the full expression, so its list must be read
    // within it and not kept by reference.
    EXPECT_EQ(LoneSegment(expected.version, kOcc)->optAtts.size(), expected.occOptAtts);
  }
}

// The next tag need not follow the last seed tag: kV15 with kCm ends its seeds at 3 but goes on at
// 75, while kNx12 with kOcc goes from 3 to 4. A segment without seed objects starts at 1.
TEST(Seeding, StartsTheCountersOfTheOtherSegments) {
  constexpr struct {
    int version;
    OmSegmentKind kind;
    uint32_t objects;
    uint32_t lastSeedTag;
    uint32_t nextTag;
  } kCases[] = {{kV15, kCm, 2, 3, 75},      {kNx5, kCm, 3, 4, 130},   {kNx7, kEss, 5, 0, 7},
                {kNx8, kEss, 4, 0, 7},      {kNx3, kFacet, 1, 0, 76}, {kNx10, kFacet, 3, 4, 5},
                {kNx2212, kEss, 6, 13, 14}, {kNx12, kOcc, 2, 3, 4},   {kNx12, kFifth, 0, 0, 1}};
  for (const auto& expected : kCases) {
    // Traces the row's index, because a version such as kNx12 appears in several rows.
    SCOPED_TRACE(&expected - kCases);
    LoneSegment segment(expected.version, expected.kind);
    EXPECT_EQ(segment->objectCount, expected.objects);
    EXPECT_EQ(segment->tagListLength, expected.objects);
    EXPECT_EQ(segment->lastSeedTag, expected.lastSeedTag);
    EXPECT_EQ(segment->sequenceCounter, expected.nextTag);
  }
}

TEST(Seeding, TagsEachObjectOnceAndCountsThemAcrossClasses) {
  for (int version : {kV15, kNx10, kNx12, kNx1980, kNx2212, kNx2412}) {
    LoneSegment main(version, kMain);
    std::set<uint32_t> tags;
    int index = 0;
    for (const auto& record : main->classes()) {
      for (const auto& entity : record->instances()) {
        SCOPED_TRACE(record->className);
        // The index runs on from one class to the next in table order and does not start again at
        // 0 for each class.
        EXPECT_EQ(entity->instanceIndex, index++);
        // Tested both ways: classes whose name ends in "_cache" have untagged objects, and no
        // other seed object may lack a tag.
        EXPECT_EQ(entity->omTag == 0, record->className.ends_with("_cache"));
        // insert reports false for a tag seen before. Untagged objects skip the insertion, or the
        // second 0 would count as a duplicate.
        EXPECT_TRUE(entity->omTag == 0 || tags.insert(entity->omTag).second);
      }
    }
  }
  LoneSegment main(kNx1980, kMain);
  // Tags do not follow the order of the objects: within this class a later object, at index 6, has
  // a lower tag than the one at index 1.
  EXPECT_EQ(main->FindInstance("UGS::MATRIX", 1)->omTag, 59u);
  EXPECT_EQ(main->FindInstance("UGS::MATRIX", 6)->omTag, 29u);
}

TEST(Seeding, OnlyNx10HasRingHeadsAndOnlyLaterGenerationsHaveClassIds) {
  for (int version : {kNx8, kNx10, kNx12}) {
    LoneSegment main(version, kMain);
    for (const auto& record : main->classes()) {
      const int index = record->classIndex;
      // In kNx10 the classes at positions 8 to 22, both included, are ring heads. Adding or moving
      // a seed class before them shifts this range.
      EXPECT_EQ(record->ringHead, version == kNx10 && index >= 8 && index <= 22);
      EXPECT_EQ(record->classIds.a != 0, version == kNx12);
    }
  }
  LoneSegment main(kNx1980, kMain);
  const OmClassRecord& point = *main->FindClassRecord("UGS::POINT");
  EXPECT_EQ(point.moduleName, "UGS::POINT");
  EXPECT_THAT(
      (std::array{point.moduleVersion, point.classNumber, point.classIds.a, point.classIds.b}),
      ElementsAre(63, 900, 0x9162573B, 0xB5D4B94A));
}

TEST(Seeding, GivesTheOptionalAttributesInTheirOrder) {
  // These four names open the list in every generation tested here, always in this order.
  const std::vector<std::string> kAlways = {"first_record_area", "m_optTargetMatrix",
                                            "m_userAttributeList", "m_nextInstance"};
  // Copies the common names and appends the rest, so that each row below states only what its
  // generation adds.
  const auto with = [&](std::initializer_list<const char*> more) {
    std::vector<std::string> names = kAlways;
    names.insert(names.end(), more.begin(), more.end());
    return names;
  };
  const std::pair<int, std::vector<std::string>> kCases[] = {
      {kNx10, with({"m_partBoxScale", "m_savedAdvancedDisplayFacets", "m_saveDisplayFacets"})},
      {kNx12, with({"m_partBoxScale", "m_savedAdvancedDisplayFacets", "m_saveDisplayFacets",
                    "m_facetTolerances"})},
      {kNx1980, with({"m_savedAdvancedDisplayFacets", "m_saveDisplayFacets", "m_facetTolerances"})},
      {kNx2412, with({"m_savedAdvancedDisplayFacets", "m_saveDisplayFacets", "m_aogManager",
                      "m_displayMarker"})},
  };
  for (const auto& [version, expected] : kCases) {
    SCOPED_TRACE(version);
    LoneSegment main(version, kMain);
    std::vector<std::string> names;
    for (const OptAttRecord& record : main->optAtts) names.push_back(record.attributeName);
    // Compares whole vectors, so a changed order fails just as a missing name does.
    EXPECT_EQ(names, expected);
    EXPECT_EQ(main->optAtts[0].moduleVersion, 40u);
  }
  LoneSegment occ(kNx10, kOcc);
  ASSERT_EQ(occ->optAtts.size(), 2u);
  EXPECT_EQ(occ->optAtts[1].attributeName, "m_userAttributeList");
  // The same first attribute has module version 34 in kNx8, but 40 in the generations of the table
  // above.
  EXPECT_EQ(LoneSegment(kNx8, kMain)->optAtts[0].moduleVersion, 34u);
}

}  // namespace
}  // namespace Tessra
