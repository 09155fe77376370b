#include "geometry/matrix.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <vector>

#include "geometry/record_pieces.h"

namespace Tessra {
namespace {

constexpr std::string_view kMatrixClass = "UGS::MATRIX";

OmClassRecord& Matrices(const OmSegment& segment) {
  OmClassRecord* matrices = segment.FindClassRecordByVersion(kMatrixClass);
  if (matrices == nullptr) ThrowBrokenInvariant("the segment has no matrices");
  return *matrices;
}

// A segment's matrices by their axes. It catches up with the class at each search. A flat table,
// since a part may have a matrix for each of its curves.
class MatricesByAxes {
 public:
  struct Matches {
    ug_Matrix* oldest = nullptr;
    ug_Matrix* newest = nullptr;
  };

  explicit MatricesByAxes(const OmSegment& segment) : matrices_(Matrices(segment)) {}

  Matches Find(const Vec3& xAxis, const Vec3& yAxis) {
    while (known_ < matrices_.GetInstanceCount()) {
      Add(Require<ug_Matrix>(matrices_.GetInstance(known_++)));
    }
    if (slots_.empty()) return {};

    const Axes axes = {xAxis, yAxis};
    const uint32_t hash = Hash(axes);
    for (size_t i = hash & (slots_.size() - 1); slots_[i].entry != 0; i = Next(i)) {
      const Entry& entry = entries_[slots_[i].entry - 1];
      if (slots_[i].hash == hash && entry.axes == axes) return entry.matches;
    }
    return {};
  }

 private:
  using Axes = std::array<Vec3, 2>;

  struct Entry {
    Axes axes;
    Matches matches;
  };
  struct Slot {
    uint32_t hash = 0;
    uint32_t entry = 0;  // 1-based; 0 in a free slot
  };

  static uint32_t Hash(const Axes& axes) {
    uint64_t hash = 0;
    for (const Vec3& axis : axes) {
      for (double component : axis) {
        // Adding 0 turns -0 into 0, to which it is equal.
        hash = (hash ^ std::bit_cast<uint64_t>(component + 0.0)) * 0x9E3779B97F4A7C15;
        hash ^= hash >> 32;
      }
    }
    return static_cast<uint32_t>(hash * 0x9E3779B97F4A7C15 >> 32);
  }

  size_t Next(size_t slot) const { return (slot + 1) & (slots_.size() - 1); }

  void Add(ug_Matrix& matrix) {
    const Axes axes = {matrix.xAxis, matrix.yAxis};
    const bool hasNaN = axes[0] != matrix.xAxis || axes[1] != matrix.yAxis;
    if (hasNaN) return;  // no search can match it
    if (2 * entries_.size() >= slots_.size()) Rehash(std::max<size_t>(16, 2 * slots_.size()));

    const uint32_t hash = Hash(axes);
    size_t i = hash & (slots_.size() - 1);
    for (; slots_[i].entry != 0; i = Next(i)) {
      Entry& entry = entries_[slots_[i].entry - 1];
      if (slots_[i].hash == hash && entry.axes == axes) {
        entry.matches.newest = &matrix;
        return;
      }
    }
    entries_.push_back({axes, {&matrix, &matrix}});
    slots_[i] = {hash, static_cast<uint32_t>(entries_.size())};
  }

  // A power of two of slots, at most half of them in use.
  void Rehash(size_t slotCount) {
    std::vector<Slot> grown(slotCount);
    for (const Slot& slot : slots_) {
      if (slot.entry == 0) continue;
      size_t i = slot.hash & (slotCount - 1);
      while (grown[i].entry != 0) i = (i + 1) & (slotCount - 1);
      grown[i] = slot;
    }
    slots_ = std::move(grown);
  }

  const OmClassRecord& matrices_;
  int known_ = 0;
  std::vector<Entry> entries_;
  std::vector<Slot> slots_;
};

}  // namespace

void ug_Matrix::Write(ug_part& part, OmSegment& segment, int ordinal) {
  const uint32_t isWcs = part.wcs.matrixIndex == ordinal - 1 ? 1 : 0;
  uint32_t users = useCount + isWcs;
  if (segment.version < kNx10) users += isWcs + (ordinal == 1 ? 2 : 1);

  RecordWriter out(part, segment);
  out.Opening(ClassRingLink(segment, kMatrixClass, *this, ordinal)).NoClass();
  out.TypeDescriptor(objectType, 0, 2, static_cast<int>(users)).Point(xAxis).Point(yAxis);
}

ug_Matrix& CreateMatrix(OmSegment& segment, const Vec3& xAxis, const Vec3& yAxis) {
  auto& matrix = Matrices(segment).CreateInstance<ug_Matrix>(Tagging::kTagged);
  matrix.xAxis = xAxis;
  matrix.yAxis = yAxis;
  return matrix;
}

ug_Matrix* FindMatrix(OmSegment& segment, const Vec3& xAxis, const Vec3& yAxis) {
  return segment.State<MatricesByAxes>().Find(xAxis, yAxis).oldest;
}

ug_Matrix& FindOrCreateMatrix(OmSegment& segment, const Vec3& xAxis, const Vec3& yAxis) {
  ug_Matrix* matrix = FindMatrix(segment, xAxis, yAxis);
  return matrix != nullptr ? *matrix : CreateMatrix(segment, xAxis, yAxis);
}

uint32_t GetOrCreateMatrixTag(OmSegment& segment, const Vec3& xAxis, const Vec3& yAxis) {
  const auto [oldest, newest] = segment.State<MatricesByAxes>().Find(xAxis, yAxis);
  if (oldest == nullptr) return CreateMatrix(segment, xAxis, yAxis).tag;
  return oldest == &GetMatrixAt(segment, 0) ? oldest->tag : newest->tag;
}

ug_Matrix* FindMatrixByTag(const OmSegment& segment, uint32_t tag) {
  auto* matrix = segment.part.FindEntityByTag<ug_Matrix>(tag);
  return matrix != nullptr && matrix->segmentKind == segment.kind ? matrix : nullptr;
}

ug_Matrix& GetMatrixAt(const OmSegment& segment, int index) {
  return Require<ug_Matrix>(Matrices(segment).GetInstance(index));
}

int GetMatrixIndex(const OmSegment& segment, const ug_Matrix& matrix) {
  return Matrices(segment).PositionOf(&matrix);
}

ug_Matrix& GetWcsMatrix(const ug_part& part) {
  return GetMatrixAt(part.MainSegment(), part.wcs.matrixIndex);
}

}  // namespace Tessra
