#include "om/segment.h"

#include <gmock/gmock.h>

#include "part/part.h"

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
      names.push_back(record->className);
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

}  // namespace
}  // namespace Tessra
