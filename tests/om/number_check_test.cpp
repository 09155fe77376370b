// A floating point number that is not finite never reaches a file: the writers report it by its
// record and field, and the save fails with 11 and leaves the file as it was.

#include <algorithm>
#include <bit>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <limits>
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "geometry/point.h"
#include "om/lone_segment.h"
#include "part/part.h"
#include "structure/roots/fixed_data.h"
#include "support/pmi_objects.h"
#include "support/scratch_folder.h"

namespace Tessra {
namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInfinity = std::numeric_limits<double>::infinity();

struct Heard {
  std::string record;
  size_t offset;
};

// Collects what the writers report, in place of the tests' own hook, while it lives.
class Listener {
 public:
  Listener() : previous_(RecordWriter::onNonFiniteNumber) {
    heard_.clear();
    RecordWriter::onNonFiniteNumber = [](std::string_view record, size_t offset) {
      heard_.push_back({std::string(record), offset});
    };
  }
  ~Listener() { RecordWriter::onNonFiniteNumber = previous_; }
  Listener(const Listener&) = delete;
  Listener& operator=(const Listener&) = delete;

  const std::vector<Heard>& heard() const { return heard_; }

 private:
  static inline std::vector<Heard> heard_;
  void (*previous_)(std::string_view, size_t);
};

std::vector<size_t> Offsets(const std::vector<Heard>& heard) {
  std::vector<size_t> offsets(heard.size());
  std::ranges::transform(heard, offsets.begin(), &Heard::offset);
  return offsets;
}

// Every writer of floating point numbers checks each value, where it stands among the others.
TEST(NumberCheck, EveryWriterReportsTheOffsetOfTheValue) {
  const Listener listener;
  LoneSegment segment(kNx12, OmSegmentKind::kMain, true);
  const double doubles[] = {1, kNaN};
  const float floats[] = {1, -std::numeric_limits<float>::infinity()};
  segment.Written([&](RecordWriter& out) {
    out.U32(7).F64(1.0, kNaN).F32(2.0, 1e39);               // at 12 and 24
    out.F64MayBeNonFinite(kInfinity);                       // on purpose, at 28
    out.Point({0, -kInfinity, 0});                          // at 44
    out.F64s(doubles).F32s(floats);                         // at 68 and 80
    out.RawF64(kNaN);                                       // at 84
    FieldWriter(out, true).F64(2.0, kInfinity).F32(-1e39);  // at 100 and 108
  });
  EXPECT_THAT(Offsets(listener.heard()), testing::ElementsAre(12, 24, 44, 68, 80, 84, 100, 108));
  for (const Heard& each : listener.heard()) EXPECT_EQ(each.record, "");  // in no record
}

// The seam: a point's coordinate set behind the calls' checks.
void SpoilPoint(const TestPart& part, unsigned int tag, double y) {
  auto* owner = dynamic_cast<ug_part*>(part.get());
  ASSERT_NE(owner, nullptr);
  auto* point = owner->FindEntityByTag<ug_Point>(tag);
  ASSERT_NE(point, nullptr);
  point->position[1] = y;
}

Blob ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Through the compound file, which is built in memory, and through the container, whose main
// stream goes to the new file as it is made; in V15's plain file as well.
TEST(NumberCheck, ASaveThatMeetsOneFailsAndKeepsTheFile) {
  // Every test hears of one through the hook of the tests' support.
  EXPECT_NE(RecordWriter::onNonFiniteNumber, nullptr);
  for (const Format& format :
       {Format{kV15}, Format{kNx5, true}, Format{kNx12}, Format{kNx2412, true}}) {
    SCOPED_TRACE(format.version);
    const std::shared_ptr<Workspace> workspace = Workspace::Get();
    std::string path;
    unsigned int tag = 0;
    std::string record;
    size_t offset = 0;
    {
      TestPart part(format);
      path = part.path();
      ASSERT_EQ(TVX_CreatePoint({1, 2.5, 3}, &tag), TVX_NO_ERROR);
      const PartFile file = part.Save();
      // The point's y, typed or little-endian as the generation has it.
      auto y = std::bit_cast<std::array<uint8_t, 8>>(2.5);
      for (const bool reversed : {false, true}) {
        if (reversed) std::reverse(y.begin(), y.end());
        for (const Record& point : file.Main().All("UGS::POINT")) {
          const auto at = Search(point.bytes, y);
          if (at == point.bytes.end()) continue;
          record = point.className;
          offset = at - point.bytes.begin();
        }
      }
    }
    ASSERT_FALSE(record.empty());
    const Blob saved = ReadFile(path);

    for (const double spoilt : {kNaN, kInfinity}) {
      const Listener listener;
      TestPart part(format);
      ASSERT_EQ(TVX_CreatePoint({1, 7, 3}, &tag), TVX_NO_ERROR);
      SpoilPoint(part, tag, spoilt);
      EXPECT_EQ(TVX_CloseFile(part.id()), TVX_INVALID_DATA);
      EXPECT_TRUE(ReadFile(path) == saved);
      ASSERT_EQ(listener.heard().size(), 1u);
      EXPECT_EQ(listener.heard()[0].record, record);
      EXPECT_EQ(listener.heard()[0].offset, offset);
    }
    // Nothing is left beside it.
    const auto entries = std::filesystem::directory_iterator(workspace->folder.path());
    EXPECT_EQ(std::distance(begin(entries), end(entries)), 1);
  }
}

}  // namespace
}  // namespace Tessra
