#include "geometry/matrix.h"

#include <array>

#include "geometry/record_pieces.h"
#include "util/double_key_table.h"

namespace Tessra {
namespace {

constexpr std::string_view kMatrixClass = "UGS::MATRIX";

OmClassRecord& Matrices(const OmSegment& segment) {
  OmClassRecord* matrices = segment.FindClassRecordByVersion(kMatrixClass);
  if (matrices == nullptr) ThrowBrokenInvariant("the segment has no matrices");
  return *matrices;
}

// A segment's matrices by their axes. It catches up with the class at each search.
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
    const Matches* found = matches_.Find({xAxis, yAxis});
    return found != nullptr ? *found : Matches{};
  }

 private:
  using Axes = std::array<Vec3, 2>;

  void Add(ug_Matrix& matrix) {
    const Axes axes = {matrix.xAxis, matrix.yAxis};
    const bool hasNaN = axes[0] != matrix.xAxis || axes[1] != matrix.yAxis;
    if (hasNaN) return;  // no search can match it
    matches_.FindOrAdd(axes, {&matrix, &matrix}).newest = &matrix;
  }

  const OmClassRecord& matrices_;
  int known_ = 0;
  // A part may have a matrix for each of its curves.
  DoubleKeyTable<Axes, Matches> matches_;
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
