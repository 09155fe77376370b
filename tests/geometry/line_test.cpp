#include "geometry_test_support.h"

namespace Tessra {
namespace {

const char* LineClass(int version) { return version < kNx5 ? "LINE" : "UGS::WireFrame::Line"; }

unsigned int AddLine() {
  unsigned int tag = 0;
  EXPECT_EQ(TVX_CreateLine({{1, 2, 3}, {4, 5, 6}}, &tag), TVX_NO_ERROR);
  return tag;
}

TEST(Line, WritesTheRecordOfEachGeneration) {
  for (const Format& format : Formats()) {
    const int version = format.version;
    TestPart part(format);
    AddLine();
    const PartFile file = part.Save();
    const Record& line = file.Main().At(LineClass(version));

    // A single object is a ring of its own, but a chain ends.
    Bytes expected(file.Main());
    expected.U16(1, 1).U32(version < kNx10 ? line.number : 0xFFFFFFFF);
    if (version >= kNx3) expected.OptPointer();
    expected.NoClass().Descriptor(3, 0, 3);
    CurveDisplay(expected, version, 2);
    EXPECT_TRUE(RecordIs(line, expected.F64(1, 2, 3, 4, 5, 6).NoClass()));
    EXPECT_EQ(file.Main().ParentOf(LineClass(version)),
              version < kNx5 ? "CURVE" : "UGS::WireFrame::Curve");
  }
}

TEST(Line, FormsARingBeforeNx10AndAChainFromThen) {
  for (int version : {kNx8, kNx10}) {
    TestPart part(version);
    for (int i = 0; i < 3; ++i) AddLine();
    const PartFile file = part.Save();
    const auto lines = file.Main().All(LineClass(version));
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0].Link(), lines[1].number);
    EXPECT_EQ(lines[1].Link(), lines[2].number);
    EXPECT_EQ(lines[2].Link(), version == kNx8 ? lines[0].number : 0xFFFFFFFF);
  }
}

TEST(Line, RefusesEqualEndsAndANullTag) {
  TestPart part(kNx12);
  unsigned int tag = 0;
  EXPECT_EQ(TVX_CreateLine({{1, 2, 3}, {1, 2, 3}}, &tag), TVX_INVALID_DATA);
  EXPECT_EQ(TVX_CreateLine({{1, 2, 3}, {4, 5, 6}}, nullptr), TVX_INVALID_DATA);
  EXPECT_EQ(part.Save().Main().FindClass(LineClass(kNx12)), nullptr);
}

}  // namespace
}  // namespace Tessra
