#include "support/test_part.h"

namespace Tessra {
namespace {

const char* LineClass(int version) { return version < kNx5 ? "LINE" : "UGS::WireFrame::Line"; }

unsigned int AddLine() {
  unsigned int tag = 0;
  EXPECT_EQ(TVX_CreateLine({{1, 2, 3}, {4, 5, 6}}, &tag), TVX_NO_ERROR);
  return tag;
}

TEST(Line, DISABLED_WritesTheRecordOfEachGeneration) {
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
    const int color = version == kV15 ? 2 : version == kNx1 ? 36 : version <= kNx5 ? 212 : 134;
    if (version < kNx10) expected.U16(color, 1).U8(0, 4);
    if (version >= kNx10) expected.U8(0, 4).U16(69, color, 1);
    if (version >= kNx1980) expected.NoClass();
    if (version >= kNx10) expected.U32(2);
    if (version >= kNx5) expected.NoObject();
    EXPECT_TRUE(RecordIs(line, expected.F64(1, 2, 3, 4, 5, 6).NoClass()));
    EXPECT_EQ(file.Main().ParentOf(LineClass(version)),
              version < kNx5 ? "CURVE" : "UGS::WireFrame::Curve");
  }
}

TEST(Line, DISABLED_FormsARingBeforeNx10AndAChainFromThen) {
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

TEST(Line, DISABLED_RefusesEqualEndsAndANullTag) {
  TestPart part(kNx12);
  unsigned int tag = 0;
  EXPECT_EQ(TVX_CreateLine({{1, 2, 3}, {1, 2, 3}}, &tag), TVX_INVALID_DATA);
  EXPECT_EQ(TVX_CreateLine({{1, 2, 3}, {4, 5, 6}}, nullptr), TVX_INVALID_DATA);
  EXPECT_EQ(part.Save().Main().FindClass(LineClass(kNx12)), nullptr);
}

}  // namespace
}  // namespace Tessra
