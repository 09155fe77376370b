/*
 * Checks the object tags that a segment writes as a list, over several segment kinds and file
 * versions. Each test makes a lone segment, adds classes with a number of objects, has the list
 * written and compares its words with literal numbers or with a seed list. A seed list has to be
 * taken before any class is added, since the expected list is built by inserting the new tags into
 * it.
 */
#include "om/tag_list.h"

#include <set>

#include <gmock/gmock.h>

#include "lone_segment.h"

namespace Tessra {
namespace {

using enum OmSegmentKind;
using testing::ElementsAre;
using Words = std::vector<uint32_t>;

// The length word, then the entries.
Words TagList(LoneSegment& segment) {
  const Blob bytes = segment.Written(WriteTagList);
  Words words;
  for (Cursor in(bytes, false); !in.AtEnd();) words.push_back(in.U32());
  return words;
}

// The position counts entries, so 0 is just after the length word, which grows by the number of
// tags put in.
void InsertAt(Words& list, uint32_t position, const Words& tags) {
  list.insert(list.begin() + 1 + position, tags.begin(), tags.end());
  list.front() += tags.size();
}

TEST(TagList, ANewMainSegmentHasAsManyDistinctTagsAsItsLengthSays) {
  for (int version : kVersions) {
    SCOPED_TRACE(version);
    LoneSegment main(version, kMain);
    const Words list = TagList(main);
    const std::set<uint32_t> tags(list.begin() + 1, list.end());
    EXPECT_EQ(list.size(), list.front() + 1);
    EXPECT_EQ(tags.size(), list.front());
    EXPECT_LT(*tags.rbegin(), main->sequenceCounter);
  }
}

TEST(TagList, OwnTagsStandBetweenTheSeedTags) {
  LoneSegment main(kNx5, kMain);
  Words expected = TagList(main);
  main.Add({.name = "UGS::POINT"}, 3);
  main.Add({.name = "UGS::VIEW_base"}, 2);
  const Words list = TagList(main);

  // The second position applies to a list that this call has already made three entries longer, so
  // the two calls cannot change places.
  InsertAt(expected, main->FindObjectNumber("UGS::POINT") + 32, {130, 131, 132});
  // View 0 is written last, after the two new ones.
  InsertAt(expected, main->FindObjectNumber("UGS::VIEW_base") + 7, {133, 134});
  EXPECT_EQ(list, expected);
}

TEST(TagList, PastTheSeedTagsOnlyWireFrameKeepsItsOwn) {
  LoneSegment main(kNx8, kMain);
  Words expected = TagList(main);
  main.Add({.name = "UGS::GROUP"}, 2);
  main.Add({.name = "UGS::ARC"}, 2);
  InsertAt(expected, 115, {140, 141, 137, 138});
  EXPECT_EQ(TagList(main), expected);
}

TEST(TagList, CmLeavesOutListsAndNodesAndStopsAtItsLength) {
  LoneSegment cm(kNx3, kCm);
  cm.Add({.name = "cm_node"}, 1);
  cm.Add({.name = "BREF"}, 3);
  cm->tagListLength = 5;
  // A length of 5 leaves two entries after 1, 3 and 4, though four objects were added.
  EXPECT_THAT(TagList(cm), ElementsAre(5, 1, 3, 4, 77, 78));
}

TEST(TagList, EssAndFacetSegmentsBeginWithFixedTags) {
  LoneSegment nx8(kNx8, kEss), nx7(kNx7, kEss), facets(kNx3, kFacet);
  nx8.Add({.name = "UGS::EXP_expression"}, 2);
  EXPECT_THAT(TagList(nx8), ElementsAre(6, 1, 3, 4, 6, 7, 8));
  EXPECT_THAT(TagList(nx7), ElementsAre(5, 1, 3, 4, 5, 6));
  // The first word is 1 while three entries follow it, so here it does not count them.
  EXPECT_THAT(TagList(facets), ElementsAre(1, 1, 3, 4));
  LoneSegment v15Facets(kV15, kFacet);
  // Not even the length word is written for this version.
  EXPECT_THAT(TagList(v15Facets), ElementsAre());
}

// "FACE_SET" counts its objects loosely, so another class that contains the name and stands before
// it in the table gives the count, the first position and the objects alike.
TEST(TagList, ALooseCountAndItsObjectsComeFromOneClass) {
  LoneSegment main(kNx1, kMain);
  const Words seeds = TagList(main);
  const OmClassRecord& members =
      main.Add({.name = "FACE_SET_member", .anchor = "OM_root_object"}, 2);
  main.Add({.name = "FACE_SET", .anchor = "FACE_SET_member"}, 1);

  // Three objects lengthen the list by three: two members after the first seed tag and one fresh
  // tag at the end.
  Words expected = {seeds[0] + 3, seeds[1], members.GetInstance(0)->omTag,
                    members.GetInstance(1)->omTag};
  expected.insert(expected.end(), seeds.begin() + 2, seeds.end());  // FACE_SET takes a seed tag
  expected.push_back(main->sequenceCounter + 1);                    // and the last a fresh one
  EXPECT_EQ(TagList(main), expected);
}

TEST(TagList, OccClassesHaveTheirOwnOrdersAndNoObjectIsLeftOut) {
  for (int version : {kV15, kNx1, kNx3}) {
    LoneSegment occ(version, kOcc);
    // Starting from a fixed counter gives the nine objects the tags 10 to 18, so that one literal
    // list serves each version.
    occ->sequenceCounter = 10;
    occ.Add({.name = "OCC_instance"}, 3);
    occ.Add({.name = "unlisted"}, 1);
    occ.Add({.name = "OCC_part_occurrence"}, 3);
    occ.Add({.name = "OCC_part_reference"}, 2);
    const bool reversed = version == kNx3;
    EXPECT_THAT(TagList(occ), ElementsAre(11, 1, 3, 12, 11, 10, 13, 14, 16, 15, reversed ? 18 : 17,
                                          reversed ? 17 : 18));
  }
}

TEST(TagList, FromNx10IsPaddedOrCutToItsLength) {
  LoneSegment occ(kNx10, kOcc);
  // An object whose tag is zero gets no entry, and the place left over within the length of 4 is
  // filled with 0xFFFFFFFF.
  occ.Add({.name = "UGS::OCC_part_reference"}, 2).GetInstance(0)->omTag = 0;
  EXPECT_THAT(TagList(occ), ElementsAre(4, 1, 3, 5, 0xFFFFFFFF));
  occ->tagListLength = 2;
  EXPECT_THAT(TagList(occ), ElementsAre(2, 1, 3));
}

}  // namespace
}  // namespace Tessra
