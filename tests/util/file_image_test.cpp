#include "util/file_image.h"

#include <numeric>
#include <vector>

#include <gmock/gmock.h>

namespace Tessra {
namespace {

using testing::ElementsAreArray;

std::vector<uint8_t> Slice(const std::vector<uint8_t>& bytes, uint64_t offset, size_t count) {
  const auto start = bytes.begin() + static_cast<ptrdiff_t>(offset);
  return {start, start + static_cast<ptrdiff_t>(count)};
}

// A stream in three pieces of a file whose every byte is its own offset, as a compound file's
// stream lies in sectors that need not follow one another.
TEST(FileImage, FillsEachPieceOfAStreamWhereItBelongs) {
  std::vector<uint8_t> file(100);
  std::iota(file.begin(), file.end(), uint8_t{0});
  const std::vector<FileExtent> pieces = {{10, 5}, {40, 5}, {70, 5}};
  const std::vector<uint8_t> stream = {10, 11, 12, 13, 14, 40, 41, 42, 43, 44, 70, 71, 72, 73, 74};
  const auto read = [&](uint64_t offset, std::span<uint8_t> into) {
    std::copy_n(file.begin() + static_cast<ptrdiff_t>(offset), into.size(), into.begin());
    return true;
  };

  // Blocks that cross the pieces, and one block of the whole stream.
  for (const size_t blockSize : {4, 7, 1024}) {
    SCOPED_TRACE(blockSize);
    FileImage image(read, pieces, blockSize);
    ASSERT_EQ(image.size(), stream.size());
    const std::optional<ByteSpan> all = image.Read(0, stream.size());
    ASSERT_TRUE(all.has_value());
    EXPECT_THAT(*all, ElementsAreArray(stream));
    const std::optional<FileImage::Block> block = image.BlockOf(6);
    ASSERT_TRUE(block.has_value());
    EXPECT_THAT(block->bytes, ElementsAreArray(Slice(stream, block->offset, block->bytes.size())));

    std::vector<uint8_t> copied(9);
    ASSERT_TRUE(image.Copy(3, copied));
    EXPECT_THAT(copied, ElementsAreArray(Slice(stream, 3, 9)));
  }
}

}  // namespace
}  // namespace Tessra
