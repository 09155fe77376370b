// The defaults of the root and preference records that are lengths: millimetres in a millimetre
// part, inches in an inch part.

#include <gmock/gmock.h>

#include "support/test_part.h"

namespace Tessra {
namespace {

// The sketcher grid of NX 3 and NX 5: a block after the link, with the same layout in both units.
TEST(InchDefaults, SketcherGridOfNx3AndNx5HasTheLayoutOfTheMillimeterBlock) {
  for (const Format& format : FormatsInBothUnits(kNx3, kNx5)) {
    const PartFile file = TestPart(format).Save();
    const Record& record = file.Main().At("UGS::SKELETON_grid_sketcher");
    FileSegment littleEndian;
    const double length = format.inch ? 0.125 : 1.0;
    const int number = format.inch ? 4 : 5;
    Bytes block(littleEndian);
    block.Hex("06 00 03 20 00 00 34 00 57 00 04 01 00 06").F64(length, length, 15.0, length);
    block.U32(number, number, 2, 2, 0x57, 3, 2, 1, number, 2).Hex("01 00 00 01 00");
    ASSERT_EQ(block.bytes().size(), 91u);
    if (format.version == kNx5) block.U8(0);

    EXPECT_TRUE(RecordEndsWith(record, block));
    EXPECT_EQ(record.bytes.size(), 4 + 4 + 2 + block.bytes().size());
  }
}

}  // namespace
}  // namespace Tessra
