#include "util/byte_buffer.h"

#include <algorithm>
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

// Keeps what a spilling buffer sends, and fails a test that writes over bytes it never sent.
class RecordingSink final : public ByteSink {
 public:
  void Append(ByteSpan bytes) override { bytes_.insert(bytes_.end(), bytes.begin(), bytes.end()); }
  void Overwrite(uint64_t offset, ByteSpan bytes) override {
    ASSERT_LE(offset + bytes.size(), bytes_.size());
    std::ranges::copy(bytes, bytes_.begin() + static_cast<ptrdiff_t>(offset));
  }

  std::vector<uint8_t> bytes_;
};

// The same appends and patches, held whole and sent on through windows of every size, give the
// same bytes; patches reach bytes already sent, bytes still held, and both at once.
TEST(ByteBuffer, SpillsTheBytesThatItHeldWhole) {
  const auto fill = [](ByteBuffer& buffer) {
    buffer.AppendU8(1);
    buffer.AppendU16(0x0203);
    buffer.Append("abcdefghij");
    buffer.AppendU32(0x04050607);
    buffer.AppendZeros(9);
    buffer.AppendU64(0x08090A0B0C0D0E0F);
    buffer.Append(std::vector<uint8_t>(20, 0xEE));
    buffer.AppendF64(0.5);
    buffer.PatchU32(0, 0x11121314);
    buffer.PatchU64Reversed(8, 0x2122232425262728);
    buffer.PatchU32Reversed(buffer.Size() - 4, 0x31323334);
    buffer.PatchBytes(buffer.Size() - 30, std::vector<uint8_t>(25, 0x44));
    buffer.PatchU32(buffer.Size() - 2, 0xFFFFFFFF);  // beyond the end: ignored
    const std::vector<double> numbers = {1.0, -2.0};
    buffer.AppendNumbers(std::span(numbers));
  };
  for (const bool bigEndian : {false, true}) {
    ByteBuffer whole(bigEndian);
    fill(whole);
    for (const size_t window : {1, 2, 3, 7, 16, 33, 4096}) {
      SCOPED_TRACE(window);
      RecordingSink sink;
      ByteBuffer spilling(bigEndian);
      spilling.SpillTo(sink, window);
      fill(spilling);
      EXPECT_EQ(spilling.Size(), whole.Size());
      EXPECT_LE(spilling.Bytes().size(), std::max<size_t>(window, 8));
      EXPECT_EQ(spilling.FinishSpilling(), whole.Size());
      EXPECT_EQ(sink.bytes_, Contents(whole));
      EXPECT_EQ(spilling.Size(), 0u);
      EXPECT_FALSE(spilling.Spills());
    }
  }
}

}  // namespace
}  // namespace Tessra
