#include "om/segment.h"

#include <new>
#include <string>

#include <gmock/gmock.h>

#include "part/part.h"
#include "robustness/failing_allocation.h"

namespace Tessra {
namespace {

using testing::ElementsAre;

// The fifth segment has no seed classes, so a test can lay out its own class table.
class ClassTable : public testing::Test {
 protected:
  void Append(std::initializer_list<std::string_view> names) {
    for (std::string_view name : names) segment_.GetOrCreateClassRecord({.name = name});
  }

  std::vector<std::string> Names() const {
    std::vector<std::string> names;
    for (const auto& record : segment_.classes()) {
      EXPECT_EQ(record->classIndex, std::ssize(names));
      names.emplace_back(record->className);
    }
    return names;
  }

  ug_part part_{"part.prt", kNx8, false, false, 1};
  OmSegment& segment_ = part_.Segment(OmSegmentKind::kFifth);
};

TEST_F(ClassTable, PlacesAClassAfterItsAnchorAndTheFollowers) {
  Append({"A", "C", "D"});
  segment_.GetOrCreateClassRecord({.name = "B", .anchor = "A", .followers = {"C"}});
  segment_.GetOrCreateClassRecord({.name = "E", .anchor = "A", .followers = {"D"}});
  segment_.GetOrCreateClassRecord({.name = "F", .anchor = "missing"});
  segment_.GetOrCreateClassRecord({.name = "D", .anchor = "A"});
  EXPECT_THAT(Names(), ElementsAre("A", "E", "C", "B", "D", "F"));
}

TEST_F(ClassTable, LooseLookUpsDifferForTheShortNames) {
  Append({"LIGHT_source", "FEATURE_RECORD", "FCF_base"});
  EXPECT_EQ(segment_.FindClassRecordLoose("LIGHT"), nullptr);
  EXPECT_EQ(segment_.FindClassPositionLoose("LIGHT_s"), 0);
  EXPECT_EQ(segment_.FindClassPositionLoose("light_s"), -1);
  EXPECT_EQ(segment_.FindClassPositionLoose("FEAT"), -1);
  EXPECT_EQ(segment_.FindClassIndexLoose("FEAT"), 1);
  EXPECT_EQ(segment_.FindClassRecordLoose("FCF"), nullptr);
  EXPECT_EQ(segment_.FindClassPositionLoose("FCF"), 2);

  // A class that is declared later, but stands earlier, takes over.
  segment_.GetOrCreateClassRecord({.name = "FCF_form", .anchor = "LIGHT_source"});
  EXPECT_EQ(segment_.FindClassPositionLoose("FCF"), 1);
}

TEST_F(ClassTable, LooseLookUpsFindTheTextWithinOneNameInTableOrder) {
  Append({"XAB", "CDX", "ABCD", "AB"});
  EXPECT_EQ(segment_.FindClassPositionLoose("BC"), 2);  // not "XAB" and "CDX" together
  EXPECT_EQ(segment_.FindClassPositionLoose("CDX"), 1);
  EXPECT_EQ(segment_.FindClassPositionLoose("X"), 0);
  EXPECT_EQ(segment_.FindClassPositionLoose("ABCDA"), -1);

  // The second object of the classes that contain "AB" is the one in the third of them.
  const ug_entity& first = segment_.classes()[2]->CreateInstance(Tagging::kUntagged);
  segment_.classes()[3]->CreateInstance(Tagging::kUntagged);
  const ug_entity& second = segment_.classes()[3]->CreateInstance(Tagging::kUntagged);
  EXPECT_EQ(segment_.FindInstanceLoose("AB"), &first);
  EXPECT_EQ(segment_.FindInstanceLoose("AB", 1), &second);
  EXPECT_EQ(segment_.FindInstanceLoose("AB", 2), nullptr);
}

// A look-up that runs out of memory leaves none of its work behind to mislead the next one.
TEST(LooseLookUps, FindEveryClassAfterOneThatFailed) {
  for (uint64_t n = 1;; ++n) {
    SCOPED_TRACE("allocation " + std::to_string(n));
    ug_part part("part.prt", kNx8, false, false, 1);
    OmSegment& segment = part.Segment(OmSegmentKind::kFifth);
    for (int i = 0; i < 40; ++i) {
      segment.GetOrCreateClassRecord({.name = "CLASS_" + std::to_string(i)});
    }
    bool failed = false;
    {
      const FailingAllocation failure(n);
      FailingAllocation::Watch(true);
      try {
        segment.FindClassPositionLoose("CLASS_1");
      } catch (const std::bad_alloc&) {
        failed = true;
      }
      FailingAllocation::Watch(false);
    }
    EXPECT_EQ(segment.FindClassPositionLoose("CLASS_39"), 39);
    EXPECT_EQ(segment.FindClassPositionLoose("S_2"), 2);
    if (!failed) break;
  }
}

// A declaration that runs out of memory leaves the class wholly undeclared, so that declaring it
// again makes it once.
TEST(Declaration, LeavesNoHalfDeclaredClassAfterAFailure) {
  for (uint64_t n = 1;; ++n) {
    SCOPED_TRACE("allocation " + std::to_string(n));
    ug_part part("part.prt", kNx8, false, false, 1);
    OmSegment& segment = part.Segment(OmSegmentKind::kFifth);
    const size_t before = segment.classes().size();
    bool failed = false;
    {
      const FailingAllocation failure(n);
      FailingAllocation::Watch(true);
      try {
        segment.GetOrCreateClassRecord({.name = "UGS::NEW_CLASS"});
      } catch (const std::bad_alloc&) {
        failed = true;
      }
      FailingAllocation::Watch(false);
    }
    segment.GetOrCreateClassRecord({.name = "UGS::NEW_CLASS"});
    EXPECT_EQ(segment.classes().size(), before + 1);
    EXPECT_EQ(segment.FindClassRecord("UGS::NEW_CLASS"), segment.classes().back().get());
    if (!failed) break;
  }
}

TEST(Registration, NumbersObjectsPerSegmentAndTagsThemPerPart) {
  ug_part part("part.prt", kNx12, false, false, 1);
  OmSegment& main = part.MainSegment();
  OmSegment& cm = part.CmSegment();
  OmClassRecord& points = *main.FindClassRecord("UGS::POINT");
  OmClassRecord& lists = cm.GetOrCreateClassRecord({.name = "UGS::CM_LIST"});

  // A new part of this generation has handed out the tags up to 42, and the seed objects of its
  // main and CM segments the object-manager tags up to 218 and 4.
  const ug_entity& first = points.CreateInstance(Tagging::kTagged);
  const ug_entity& between = lists.CreateInstance(Tagging::kTagged);
  const ug_entity& second = points.CreateInstance(Tagging::kTagged);
  const ug_entity& untagged = points.CreateInstance(Tagging::kUntagged);
  EXPECT_THAT((std::array{first.omTag, second.omTag, untagged.omTag, between.omTag}),
              ElementsAre(219, 220, 221, 5));
  EXPECT_THAT((std::array{first.tag, between.tag, second.tag, untagged.tag}),
              ElementsAre(44, 45, 46, 0));
  EXPECT_EQ(part.FindEntityByTag(45), &between);
  EXPECT_EQ(part.lastTag, 46u);
  EXPECT_EQ(main.objectCount, 107u + 3);
  EXPECT_EQ(main.tagListLength, 105u + 3);
  EXPECT_EQ(main.sequenceCounter, 222u);
}

TEST(ExtFileTable, HasOneEntryForEachFileAndKindLetter) {
  ug_part part("part.prt", kNx12, false, false, 1);
  OmSegment& segment = part.MainSegment();
  EXPECT_EQ(segment.FindOrAddExtFileTableEntry("a.prt", "C:\\one", "R", "RM", 7), 0);
  EXPECT_EQ(segment.FindOrAddExtFileTableEntry("a.prt", "C:\\two", "R", "ES", 8), 0);
  EXPECT_EQ(segment.FindOrAddExtFileTableEntry("a.prt", "C:\\two", "O", "RM"), 1);
  EXPECT_EQ(segment.FindOrAddExtFileTableEntry("A.PRT", "C:\\one", "R", "RM"), 2);
  ASSERT_EQ(segment.extFileTable.size(), 3u);

  const auto fields = [](const ExtFileTableEntry& entry) {
    return std::array{entry.module, entry.fileName, entry.kindLetter, entry.folder,
                      static_cast<int32_t>(entry.flag)};
  };
  // The string pool, which ignores case, holds the part's name and folder first.
  EXPECT_THAT(fields(segment.extFileTable[0]), ElementsAre(2, 3, 4, 5, 7));
  EXPECT_THAT(fields(segment.extFileTable[1]), ElementsAre(2, 3, 6, 7, 0));
  EXPECT_THAT(fields(segment.extFileTable[2]), ElementsAre(2, 3, 4, 5, 0));
}

}  // namespace
}  // namespace Tessra
