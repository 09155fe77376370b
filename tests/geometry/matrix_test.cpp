/*
 * Checks how matrices are written, shared and applied. The public call looks for a matrix with
 * exactly the same axes before it makes a new one, so several tests compare tags: an equal tag
 * means that an existing matrix was found. `CreateMatrix` does not search and can put duplicates
 * into the part.
 */
#include "geometry/matrix.h"

#include <cmath>
#include <set>
#include <vector>

#include "geometry_test_support.h"

namespace Tessra {
namespace {

TEST(Matrix, WritesTheRecordOfEachGeneration) {
  for (const Format& format : Formats()) {
    const bool old = format.version < kNx10;
    TestPart part(format);
    AddTurnedMatrix();
    const PartFile file = part.Save();
    const auto matrices = file.Main().All("UGS::MATRIX");
    ASSERT_EQ(matrices.size(), kFirstNewMatrix + 1);

    Bytes expected(file.Main());
    // The axes given as (0, 2, 0) and (-3, 0, 0) come back at unit length. The last matrix leads
    // to the first before NX 10 and nowhere from then.
    expected.U16(1, 1).U32(old ? matrices.front().number : 0xFFFFFFFF).NoClass();
    EXPECT_TRUE(
        RecordIs(matrices.back(), expected.Descriptor(55, 0, 2, old).F64(0, 1, 0, -1, 0, 0)));
    EXPECT_EQ(matrices[0].Link(), matrices[1].number);
  }
}

TEST(Matrix, IsSharedOnlyWhenTheAxesAreExactlyEqual) {
  TestPart part(kNx8);
  const unsigned int turned = AddTurnedMatrix();
  unsigned int tag = 0;
  // Negative zero counts as equal to zero, though its bits differ; 1e-300 below does not, however
  // small it is.
  ASSERT_EQ(TVX_CreateMatrix({{-0.0, 1, 0}, {-1, 0, -0.0}}, &tag), TVX_NO_ERROR);
  EXPECT_EQ(tag, turned);
  ASSERT_EQ(TVX_CreateMatrix({{1e-300, 1, 0}, {-1, 0, 0}}, &tag), TVX_NO_ERROR);
  EXPECT_EQ(tag, turned + 1);
}

// Enough matrices that the search has to grow its table several times on the way.
TEST(Matrix, IsFoundAgainAmongMany) {
  TestPart part(kNx12);
  std::vector<unsigned int> tags;
  for (int i = 0; i < 300; ++i) {
    const double angle = 0.01 * i;
    unsigned int tag = 0;
    ASSERT_EQ(TVX_CreateMatrix({{std::cos(angle), std::sin(angle), 0}, {0, 0, 1}}, &tag),
              TVX_NO_ERROR);
    tags.push_back(tag);
  }
  for (int i = 299; i >= 0; --i) {
    const double angle = 0.01 * i;
    unsigned int tag = 0;
    ASSERT_EQ(TVX_CreateMatrix({{std::cos(angle), std::sin(angle), 0}, {0, 0, 1}}, &tag),
              TVX_NO_ERROR);
    EXPECT_EQ(tag, tags[i]);
  }
  // Without this, one tag shared by all 300 matrices would pass.
  EXPECT_EQ(std::set<unsigned int>(tags.begin(), tags.end()).size(), tags.size());
}

TEST(Matrix, TheTwoSearchesBreakTiesDifferently) {
  TestPart part(kNx8);
  OmSegment& main = Internal(part).MainSegment();
  const ug_Matrix& first = GetMatrixAt(main, 0);
  CreateMatrix(main, first.xAxis, first.yAxis);
  EXPECT_EQ(GetOrCreateMatrixTag(main, first.xAxis, first.yAxis), first.tag);

  // An equal pair, the second made without a search: the public call answers with the newer one,
  // `FindOrCreateMatrix` with the older.
  const unsigned int older = AddTurnedMatrix();
  const unsigned int newer = CreateMatrix(main, {0, 1, 0}, {-1, 0, 0}).tag;
  EXPECT_EQ(AddTurnedMatrix(), newer);
  EXPECT_EQ(FindOrCreateMatrix(main, {0, 1, 0}, {-1, 0, 0}).tag, older);
}

TEST(Matrix, MultipliesVectors) {
  TestPart part(kNx12);
  Vec3 v = {1, 2, 3};
  // Tag 0 is refused and must leave `v` as it is, because the next result is worked out from (1,
  // 2, 3).
  EXPECT_EQ(TVX_MATRIX_VectorMultiply(v.data(), 0, v.data()), TVX_INVALID_DATA);
  ASSERT_EQ(TVX_MATRIX_VectorMultiply(v.data(), AddTurnedMatrix(), v.data()), TVX_NO_ERROR);
  // Each component is the product with one axis: (0, 1, 0) gives 2, (-1, 0, 0) gives -1 and (0, 0,
  // 1) gives 3. Input and output are the same array, so storing the 2 too early would turn -1 into
  // -2.
  EXPECT_EQ(v, (Vec3{2, -1, 3}));
}

}  // namespace
}  // namespace Tessra
