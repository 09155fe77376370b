#include "util/byte_buffer.h"

#include <vector>

#include <gmock/gmock.h>

namespace Tessra {
namespace {

using testing::ElementsAre;

std::vector<uint8_t> Contents(const ByteBuffer& buffer) {
  return {buffer.Bytes().begin(), buffer.Bytes().end()};
}

TEST(ByteBuffer, SwapsNumbersButNotBytes) {
  for (bool bigEndian : {false, true}) {
    ByteBuffer buffer(bigEndian);
    buffer.AppendU16(0x010D);
    buffer.Append("ab");
    buffer.AppendU32(0);
    buffer.PatchU32Reversed(4, 0x01020304);
    if (bigEndian) {
      EXPECT_THAT(Contents(buffer), ElementsAre(0x01, 0x0D, 'a', 'b', 4, 3, 2, 1));
    } else {
      EXPECT_THAT(Contents(buffer), ElementsAre(0x0D, 0x01, 'a', 'b', 1, 2, 3, 4));
    }
  }
}

TEST(ByteBuffer, IgnoresAPatchThatLeavesTheData) {
  ByteBuffer buffer;
  buffer.AppendZeros(6);
  buffer.PatchU32(3, 0xFFFFFFFF);
  buffer.PatchU32(static_cast<size_t>(-1), 0xFFFFFFFF);
  buffer.PatchU32(2, 0x04030201);
  EXPECT_THAT(Contents(buffer), ElementsAre(0, 0, 1, 2, 3, 4));
}

}  // namespace
}  // namespace Tessra
