// Another implementation is the judge: it reads what we write, and writes what we read.

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "platform/compound_file_reader.h"
#include "platform/compound_file_writer.h"
#include "platform/file.h"
#include "support/foreign_compound_file.h"
#include "support/scratch_folder.h"

namespace Tessra {
namespace {

using Bytes = std::vector<uint8_t>;

constexpr uint32_t kNone = 0xFFFFFFFF;

// Either side of a mini sector, of the mini stream's limit and of a sector; then sizes that need
// one DIFAT sector and two.
constexpr size_t kSizes[] = {0, 1, 64, 65, 4095, 4096, 4097, 70'000, 7'500'000, 16'000'000};

Bytes Noise(size_t size, unsigned seed = 1) {
  Bytes bytes(size);
  for (uint8_t *byte = bytes.data(), *end = byte + size; byte != end; ++byte) {
    seed = seed * 1664525 + 1013904223;
    *byte = static_cast<uint8_t>(seed >> 24);
  }
  return bytes;
}

uint32_t U32(const Bytes& file, size_t offset) {
  uint32_t value = 0;
  std::memcpy(&value, &file.at(offset), sizeof value);
  return value;
}

Bytes WriteWithOurs(const std::vector<CompoundStream>& streams) {
  const ScratchFolder folder;
  OutputFile file(folder.PathOf("a"));
  EXPECT_TRUE(WriteCompoundFile(file, streams));
  EXPECT_TRUE(file.Close());
  return ReadWholeFile(folder.PathOf("a")).bytes;
}

std::optional<Bytes> ReadWithOther(const Bytes& file, const CompoundStream& stream) {
  return ReadForeignStream(file, stream.storage, stream.name);
}

TEST(CompoundFileWriter, StreamsOfEverySizeReadBack) {
  const Bytes small = Noise(100, 2), large = Noise(5000, 3);
  for (const size_t size : kSizes) {
    const Bytes bytes = Noise(size);
    const std::vector<CompoundStream> streams = {{"UG_PART", "UG_PART", bytes},
                                                 {"images", "preview", large},
                                                 {"UG_PART", "ExternalReferences", small},
                                                 {"UG_PART", "JT", {}}};
    const Bytes file = WriteWithOurs(streams);
    EXPECT_EQ(file.size() % 512, 0u);
    for (const CompoundStream& stream : streams) {
      EXPECT_TRUE(ReadWithOther(file, stream) == Bytes(stream.bytes.begin(), stream.bytes.end()))
          << stream.name << " with a main stream of " << size;
    }
  }
}

// 109 FAT sectors, as many as the header lists, cover 13,952 sectors: themselves, the directory
// and 13,842 of data. One more takes a 110th and with it a DIFAT sector.
TEST(CompoundFileWriter, StartsTheDifatWhenTheHeaderIsFull) {
  for (const uint32_t extra : {0, 1}) {
    const Bytes bytes = Noise(13'842 * 512 + extra);
    const CompoundStream stream = {"a", "b", bytes};
    const Bytes file = WriteWithOurs({stream});
    EXPECT_EQ(U32(file, 44), 109 + extra);
    EXPECT_EQ(U32(file, 72), extra);
    EXPECT_TRUE(ReadWithOther(file, stream) == bytes);
  }
}

// Collects the names of a directory tree in order, checks its colours and returns its black height.
int WalkTree(const Bytes& file, uint32_t index, bool mustBeBlack, std::vector<std::string>& names) {
  if (index == kNone) return 0;
  const size_t entry = 512 * (1 + U32(file, 48)) + 128 * index;
  const bool black = file[entry + 67] == 1;
  EXPECT_TRUE(black || !mustBeBlack);
  const int height = WalkTree(file, U32(file, entry + 68), !black, names);
  names.emplace_back();
  for (size_t at = entry; file[at] != 0; at += 2) names.back() += char(file[at]);
  EXPECT_EQ(WalkTree(file, U32(file, entry + 72), !black, names), height);
  return height + black;
}

// libgsf visits every entry, but Windows searches the tree.
TEST(CompoundFileWriter, DirectoryIsAnOrderedRedBlackTree) {
  const std::vector<std::string> ordered = {"a",  "B",      "z",       "_",
                                            "JT", "images", "preview", "UG_PART"};
  for (size_t count = 1; count <= ordered.size(); ++count) {
    std::vector<CompoundStream> streams;
    for (size_t i = count; i-- > 0;) streams.push_back({ordered[i], "stream", {}});
    const Bytes file = WriteWithOurs(streams);

    std::vector<std::string> names;
    WalkTree(file, U32(file, 512 * (1 + U32(file, 48)) + 76), true, names);
    EXPECT_THAT(names, testing::ElementsAreArray(ordered.data(), count));
  }
}

TEST(CompoundFileReader, ReadsForeignFiles) {
  for (const size_t size : kSizes) {
    const Bytes bytes = Noise(size);
    for (const unsigned sectorSize : {512, 4096}) {
      const Bytes file = WriteForeignCompoundFile(bytes, sectorSize);
      EXPECT_TRUE(ReadCompoundStream(file, "UG_PART", "ug_part") == bytes)
          << size << " bytes in sectors of " << sectorSize;
      EXPECT_FALSE(ReadCompoundStream(file, "UG_PART", "UG_PAR"));
      EXPECT_FALSE(ReadCompoundStream(file, "images", "UG_PART"));
    }
  }
}

TEST(CompoundFileReader, RefusesDamage) {
  const Bytes large = Noise(5000), small = Noise(200);
  const Bytes intact = WriteWithOurs({{"s", "large", large}, {"s", "small", small}});
  // Sector 0 is the FAT, 1 the directory (root, s, large, small), 2 the mini FAT, 3 the mini
  // stream; the large stream starts at 4.
  constexpr size_t kFat = 512, kDirectory = 1024, kMiniFat = 1536;
  const struct {
    const char* what;
    size_t offset;
    uint32_t value;
    const char* stream = "large";
  } cases[] = {
      {"signature", 0, 0},
      {"sector size", 30, 0x0006'001F},
      {"no FAT", 44, 0},
      {"FAT sector outside the file", 76, 1000},
      {"directory chain loops", kFat + 4 * 1, 1},
      {"stream chain loops", kFat + 4 * 6, 4},
      {"stream chain ends early", kFat + 4 * 6, 0xFFFFFFFE},
      {"mini chain loops", kMiniFat + 4 * 1, 0, "small"},
      {"mini stream too short", kDirectory + 120, 64, "small"},
      {"child outside the directory", kDirectory + 76, 4},
      {"entry is its own sibling", kDirectory + 3 * 128 + 72, 3},
      {"stream larger than the file", kDirectory + 2 * 128 + 120, 0xFFFFFFF0},
  };
  for (const auto& damage : cases) {
    Bytes file = intact;
    ASSERT_TRUE(ReadCompoundStream(file, "s", damage.stream));
    std::memcpy(&file[damage.offset], &damage.value, sizeof damage.value);
    EXPECT_FALSE(ReadCompoundStream(file, "s", damage.stream)) << damage.what;
  }

  // Only the padding of the last sector may be missing.
  const size_t end = 5 * 512 + large.size();
  EXPECT_EQ(ReadCompoundStream(ByteSpan(intact).first(end), "s", "large"), large);
  for (size_t size = 0; size < end; ++size) {
    const Bytes cut(intact.data(), intact.data() + size);
    EXPECT_FALSE(ReadCompoundStream(cut, "s", "large")) << "cut at " << size;
  }
}

}  // namespace
}  // namespace Tessra
