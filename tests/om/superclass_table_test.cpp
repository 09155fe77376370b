/*
 * Checks the table that gives each class of a segment its parent class. WriteSuperclassTable
 * writes one 16-bit index per class, in the order of the class table, and Parents turns these
 * indexes back into names. Most tests compare names, which stay valid when an added class moves
 * the others; one test compares the raw indexes of a small segment.
 */
#include "om/superclass_table.h"

#include <map>
#include <vector>

#include <gtest/gtest.h>

#include "lone_segment.h"

namespace Tessra {
namespace {

using enum OmSegmentKind;

// Each class's parent as the table gives it; empty for none.
std::map<std::string, std::string> Parents(LoneSegment& segment) {
  // Each call writes the table afresh, so a test may add a class and call this again on the same
  // segment.
  const Blob table = segment.Written(WriteSuperclassTable);
  Cursor in(table, false);
  std::map<std::string, std::string> parents;
  for (const auto& record : segment->classes()) {
    const uint16_t index = in.U16();
    // 0xFFFF marks a class without a parent. Any other index must lie within the class table, or
    // at() throws and the test fails.
    parents[std::string(record->className)] =
        index == 0xFFFF ? "" : segment->classes().at(index)->className;
  }
  EXPECT_TRUE(in.AtEnd());
  return parents;
}

TEST(SuperclassTable, EverySeedClassButTheRootHasAParent) {
  for (int version : kVersions) {
    // Leaves the loop at the first later generation, which relies on kVersions being in ascending
    // order.
    if (version > kNx10) break;
    for (OmSegmentKind kind : {kMain, kCm, kEss, kOcc, kFacet}) {
      LoneSegment segment(version, kind);
      for (const auto& [name, parent] : Parents(segment)) {
        const bool isRoot = name.ends_with("OM_object") || name == "UGS::OM::MethodicObject";
        // Holds in both directions: a root must have no parent, and any other seed class must have
        // one.
        EXPECT_EQ(parent.empty(), isRoot) << version << " " << name;
      }
    }
  }
}

// A row declares one class with an optional parent. For POINT, kV15 ignores the declared RM_entity
// and gives SO, while kNx3 follows the declaration and turns to SO only without one.
TEST(SuperclassTable, ChoosesBetweenTheDeclarationAndTheHierarchy) {
  constexpr struct {
    int version;
    OmSegmentKind kind;
    std::string_view name;
    std::string_view declared;
    std::string_view parent;
  } kCases[] = {
      {kV15, kMain, "POINT", "RM_entity", "SO"},
      {kNx3, kMain, "POINT", "RM_entity", "RM_entity"},
      {kNx3, kMain, "POINT", "", "SO"},
      {kNx3, kMain, "ELLIPSE", "", ""},  // the segment has no CONIC
      {kNx3, kFacet, "FACET_double_model_data", "OM_object", "FACET_model_data"},
      {kNx7, kMain, "UGS::LEADER_stub", "", "UGS::OM::SubObject"},
      {kNx8, kMain, "UGS::LEADER_stub", "", ""},  // nor a Leader::ElementBase
      {kNx10, kMain, "UGS::GROUP", "", ""},
      {kV15, kMain, "unlisted", "SO", "SO"},
      {kV15, kMain, "unlisted", "", "OM_tagged_object"},
      {kV15, kEss, "unlisted", "", ""},
      {kNx3, kOcc, "unlisted", "", ""},  // the seed classes use up the positions
      {kNx3, kFacet, "unlisted", "", ""},
      {kNx5, kMain, "unlisted", "", ""},
  };
  for (const auto& row : kCases) {
    LoneSegment segment(row.version, row.kind);
    segment.Add({.name = row.name, .parent = row.declared});
    // The row's index is printed on failure, since version and name repeat between rows.
    EXPECT_EQ(Parents(segment).at(std::string(row.name)), row.parent) << &row - kCases;
  }
}

TEST(SuperclassTable, TheSeedClassesOfAV15CmSegment) {
  LoneSegment cm(kV15, kCm);
  const Blob table = cm.Written(WriteSuperclassTable);
  std::vector<uint16_t> indexes;
  for (Cursor in(table, false); !in.AtEnd();) indexes.push_back(in.U16());
  // A parent may stand after its child: class 0 leads to 4, then 5, 6 and 7, which is the root.
  EXPECT_EQ(indexes, (std::vector<uint16_t>{4, 8, 9, 9, 5, 6, 7, 0xFFFF, 4, 6}));
}

TEST(SuperclassTable, AnUnlistedClassDoesNotShiftTheParentsOfTheSeedClasses) {
  LoneSegment cm(kV15, kCm);
  // Taken before the class is added. The insertion after CM_part moves later indexes, but the
  // names must stay the same.
  auto expected = Parents(cm);
  expected["unlisted"] = "OM_subobject";  // the third positional parent
  cm.Add({.name = "unlisted", .anchor = "CM_part"});
  EXPECT_EQ(Parents(cm), expected);
}

}  // namespace
}  // namespace Tessra
