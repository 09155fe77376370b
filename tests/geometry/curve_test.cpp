/*
 * Creates arcs, conics and B-curves, saves the part and checks what the file stores. The tests
 * over the generations build a whole record, from Opening through the values of the curve to
 * CurveDisplay, and compare it byte for byte. Others read only the end of a record, to see how
 * angles and axes were normalised. The last test feeds in bad input and uses the next free tag to
 * show that nothing was made.
 */
#include <cmath>

#include "geometry/arc.h"
#include "geometry_test_support.h"

namespace Tessra {
namespace {

constexpr const char* kArc = "UGS::ARC";
constexpr const char* kMatrix = "UGS::MATRIX";
constexpr const char* kDoubles = "UGS::RM_double_record_area";
constexpr const char* kIntegers = "UGS::RM_int_record_area";

TEST(Arc, WritesTheRecordOfEachGeneration) {
  for (const Format& format : Formats()) {
    TestPart part(format);
    unsigned int tag = 0;
    ASSERT_EQ(TVX_CreateArc({{1, 2, 3}, 4, 0.5, 1.5, AddTurnedMatrix()}, &tag), TVX_NO_ERROR);
    const PartFile file = part.Save();
    const Record& arc = file.Main().At(kArc);

    Bytes expected = Opening(file.Main(), arc);
    // The Bytes calls append in place and return the same object, so expected already holds the
    // display bytes when the next statement goes on from it.
    CurveDisplay(expected.NoClass().Descriptor(5, 0, 3), format.version, 2);
    EXPECT_TRUE(RecordIs(
        arc, expected.F64(1, 2, 3, 4, 0.5, 1.5).Object(kMatrix, kFirstNewMatrix).NoClass()));
    // The arc's own bytes name the matrix once in both cases, yet the count to expect is 2 before
    // NX 10.
    EXPECT_EQ(UseCount(file.Main(), kFirstNewMatrix), format.version < kNx10 ? 2 : 1);
  }
}

TEST(Arc, EndsAfterItStarts) {
  // The columns are start and end as given, then as stored. The start is brought into one turn
  // from 0, except that -1e-12 counts as 0 and stays; the end is then raised above the start. So
  // (5, 2) gives (5, 2 + 2π), (-1, 0) moves up by a turn, and equal or nearly equal angles give a
  // full circle.
  const double kCases[][4] = {{0, 0, 0, kTwoPi},
                              {1, 1, 1, 1 + kTwoPi},
                              {0, 1e-12, 0, kTwoPi + 1e-12},
                              {5, 2, 5, 2 + kTwoPi},
                              {-1, 0, kTwoPi - 1, kTwoPi},
                              {-1e-12, -2, -1e-12, kTwoPi - 2},
                              {7, 8, 7 - kTwoPi, 8 - kTwoPi}};
  TestPart part(kNx10);
  unsigned int tag = 0;
  for (const auto& angles : kCases) {
    ASSERT_EQ(TVX_CreateArc({{}, 1, angles[0], angles[1], AddTurnedMatrix()}, &tag), TVX_NO_ERROR);
  }
  const PartFile file = part.Save();
  for (size_t i = 0; i < std::size(kCases); ++i) {
    // The two angles take 16 bytes, and the matrix reference and the empty class after them take
    // the other 6.
    Cursor angles = file.Main().At(kArc, i).ReadLast(22);
    EXPECT_EQ(angles.F64(), kCases[i][2]) << i;
    EXPECT_EQ(angles.F64(), kCases[i][3]) << i;
  }
}

TEST(Arc, ExtractedFromAnEdgeDeclaresAndWritesItsParameters) {
  TestPart part(kNx12);
  OmSegment& main = Internal(part).MainSegment();
  // Uses the internal builder with a matrix and a point that the new part already holds, so the
  // test creates neither.
  CreateArc(main, {{}, 1, 0, 1}, GetMatrixAt(main, 0), *main.FindInstance("UGS::POINT"));
  const PartFile file = part.Save();
  Bytes expected(file.Main());
  expected.Class("UGS::WireFrame::CurveExtractParms")
      .U8(0)
      .NoObject()
      .NoClass()
      .U32(0, 131039, 1, 0);
  EXPECT_TRUE(RecordEndsWith(file.Main().At(kArc),
                             expected.NoObject().F64(0.01).Object("UGS::POINT").NoObject().U8(0)));
  // The record names only CurveExtractParms, but its base class has to be declared too.
  EXPECT_EQ(file.Main().ParentOf("UGS::WireFrame::CurveParms"), "UGS::SO_parms");
}

TEST(Conic, WritesTheRecordOfEachGeneration) {
  for (const Format& format : Formats()) {
    TestPart part(format);
    unsigned int tag = 0;
    ASSERT_EQ(TVX_CreateParabola({{1, 2, 3}, -0.5, 9, 4, -2, 0, AddTurnedMatrix()}, &tag),
              TVX_NO_ERROR);
    const PartFile file = part.Save();
    const Record& parabola = file.Main().At("UGS::PARABOLA");

    Bytes expected = Opening(file.Main(), parabola);
    expected.Class(kDoubles).Class(kIntegers).Class("UGS::RM_one_link_record_area").NoClass();
    expected.Hex("61 00 01 40").Object(kMatrix, kFirstNewMatrix);
    expected.U16(64, 1).U8(1).U32(2, 3, 20);
    // The doubles are the range, the height, both end points, the vertex, two sizes and the
    // direction. The range 4 to -2 is stored as -2 to 4. With x = 1 + 0.5y², y = -2 gives the
    // point (3, 0) and y = 4 gives (9, 6). The sign of -0.5 is dropped, and the 9 is not stored.
    expected.U16(32).U8(4, 12, 1).U32(13).F64(-2, 4, 3, 3, 0, 9, 6, 1, 2, 2, 1, 0, 1);
    EXPECT_TRUE(RecordIs(parabola,
                         CurveDisplay(expected.Descriptor(6, 3, 3), format.version, 0).NoClass()));
  }
}

TEST(Conic, NormalisesItsValuesAndComputesItsEnds) {
  const double root2 = std::sqrt(2.0);
  const struct {
    const char* className;
    int subtype;
    TVX_Conic conic;
    std::array<double, 13> values;
  } kCases[] = {
      // The longer semi-axis comes first, and a quarter turn takes x to y.
      {"UGS::ELLIPSE",
       2,
       {TVX_CONIC_ELLIPSE, {1, 1, 7}, 0, kPi / 2, -1, 2, kPi / 2, 0},
       {0, kPi / 2, 7, 1, 3, 0, 1, 1, 1, 2, 1, 1, 0}},
      {"UGS::HYPERBOLA",
       4,
       {TVX_CONIC_HYPERBOLA, {}, 1, -1, -3, -1, 0, 0},
       {1.75 * kPi, 2.25 * kPi, 0, 3 * root2, -1, 3 * root2, 1, 0, 0, 3, 1, 0, 1}},
      {"UGS::HYPERBOLA",
       4,
       {TVX_CONIC_HYPERBOLA, {}, 0, 2, 1, 2, 0, 0},
       {0, kPi / 4, 0, 1, 0, root2, 2, 0, 0, 1, 2, 0, 1}},
  };
  // Bound by value, because the matrix tag is filled in here; a matrix can be made only once the
  // part exists.
  for (auto [className, subtype, conic, values] : kCases) {
    TestPart part(kV15);
    conic.matrixTag = AddTurnedMatrix();
    unsigned int tag = 0;
    ASSERT_EQ(TVX_CreateConic(conic, &tag), TVX_NO_ERROR);
    const PartFile file = part.Save();
    // Thirteen doubles and 16 bytes after them; the subtype stands 2 bytes into those.
    Cursor doubles = file.Main().At(className).ReadLast(13 * 8 + 16);
    for (double value : values) EXPECT_NEAR(doubles.F64(), value, 1e-14) << className;
    EXPECT_EQ(doubles.Skip(2).U16(), subtype);
  }
}

TEST(Conic, PlaceOfItsClassDependsOnTheConicsBeforeIt) {
  const struct {
    int version;
    const char* beforeEllipse;
    const char* beforeHyperbola;
  } kCases[] = {
      {kNx3, "ARC", "FTE"}, {kNx7, kArc, "UGS::ELLIPSE"}, {kNx1980, kArc, "UGS::UGFONT_entry"}};
  // The same three curves are made in the same order for each version, so a different neighbour in
  // the class table comes from the version alone.
  for (const auto& [version, beforeEllipse, beforeHyperbola] : kCases) {
    TestPart part(version);
    const unsigned int matrix = AddTurnedMatrix();
    unsigned int tag = 0;
    ASSERT_EQ(TVX_CreateArc({{}, 1, 0, 1, matrix}, &tag), TVX_NO_ERROR);
    ASSERT_EQ(TVX_CreateEllipse({{}, 2, 1, 0, 0, 0, matrix}, &tag), TVX_NO_ERROR);
    ASSERT_EQ(TVX_CreateHyperbola({{}, 2, 1, 0, 1, 0, matrix}, &tag), TVX_NO_ERROR);
    const PartFile file = part.Save();
    const FileSegment& main = file.Main();
    EXPECT_EQ(main.ClassIndex("UGS::ELLIPSE"), main.ClassIndex(beforeEllipse) + 1);
    EXPECT_EQ(main.ClassIndex("UGS::HYPERBOLA"), main.ClassIndex(beforeHyperbola) + 1);
  }
}

TEST(BCurve, WritesTheRecordOfEachGeneration) {
  // Three poles of order 3 need 3 + 3 = 6 knots, and each pole has four values.
  double knots[] = {0, 0, 0, 1, 1, 1};
  double poles[] = {1, 2, 3, 1, 4, 5, 6, 0.5, 7, 8, 9, 1};
  for (const Format& format : Formats()) {
    const int version = format.version;
    TestPart part(format);
    unsigned int tag = 0;
    ASSERT_EQ(TVX_CreateBCurve(3, 3, knots, poles, &tag), TVX_NO_ERROR);
    ASSERT_EQ(TVX_CreateBCurve(3, 3, knots, poles, true, &tag), TVX_NO_ERROR);
    const PartFile file = part.Save();

    for (bool flag : {false, true}) {
      // The flag doubles as the index: the curve without it was made first, the one with it
      // second.
      const Record& curve = file.Main().At("UGS::BCURVE", flag);
      Bytes expected = Opening(file.Main(), curve);
      expected.Class(kDoubles).Class(kDoubles).Class(kIntegers).NoClass();
      expected.Hex("60 35 03 00 01").U32(3, 3, 3, flag ? 7 : 4);
      expected.Hex("80 35 04 0C 01").U32(6).F64(0, 0, 0, 1, 1, 1);
      expected.Hex("C0 35 10 0C 01").U32(12).F64(1, 2, 3, 1, 4, 5, 6, 0.5, 7, 8, 9, 1);
      expected.Descriptor(9, flag && (version == kNx3 || version == kNx5), 3);
      CurveDisplay(expected, version, 0).NoClass();
      // The padding depends on the version: none before NX 5, then 5 bytes, and 7 from NX 10.
      EXPECT_TRUE(RecordIs(curve, expected.Zeros(version < kNx5 ? 0 : version < kNx10 ? 5 : 7)));
    }
  }
}

TEST(Curves, RefusedCallsCreateNothing) {
  TestPart part(kNx12);
  const unsigned int matrix = AddTurnedMatrix();
  unsigned int point = 0, tag = 0;
  ASSERT_EQ(TVX_CreatePoint({}, &point), TVX_NO_ERROR);
  double values[8] = {};

  // These calls have zero sizes as well as a bad matrix tag, and the tag decides the error. The
  // arc of radius 0 returns as invalid data below, where its matrix is real.
  for (TVX_ERROR error :
       {TVX_CreateArc({{}, 0, 0, 1, point}, &tag), TVX_CreateEllipse({{}, 0, 0, 0, 1, 0, 0}, &tag),
        TVX_CreateParabola({{}, 0, 0, 0, 0, 0, point}, &tag),
        TVX_CreateHyperbola({{}, 0, 0, 0, 0, 0, 9999}, &tag)}) {
    EXPECT_EQ(error, TVX_INVALID_OBJECT);
  }
  // The cases include zero sizes, an empty parabola range from 2 to 2, an unknown conic type,
  // negative counts and null arrays. The last matrix has axes only 1.7e-4 away from perpendicular
  // and is still refused.
  for (TVX_ERROR error : {TVX_CreatePoint({}, nullptr), TVX_CreateArc({{}, 0, 0, 1, matrix}, &tag),
                          TVX_CreateEllipse({{}, 2, -1, 0, 1, 0, matrix}, &tag),
                          TVX_CreateParabola({{}, 0, 1, 0, 1, 0, matrix}, &tag),
                          TVX_CreateParabola({{}, 1, 1, 2, 2, 0, matrix}, &tag),
                          TVX_CreateHyperbola({{}, 1, 0, 0, 1, 0, matrix}, &tag),
                          TVX_CreateHyperbola({{}, 1, 0, 1, 2, 0, matrix}, &tag),
                          TVX_CreateConic({3, {}, 0, 1, 1, 1, 0, matrix}, &tag),
                          TVX_CreateBCurve(-1, 3, values, values, &tag),
                          TVX_CreateBCurve(2, -1, values, values, &tag),
                          TVX_CreateBCurve(2, 2, nullptr, values, &tag),
                          TVX_CreateBCurve(2, 2, values, nullptr, &tag),
                          TVX_CreateMatrix({{1, 0, 0}, {0, 0, 0}}, &tag),
                          TVX_CreateMatrix({{1, 0, 0}, {1.7e-4, 1, 0}}, &tag)}) {
    EXPECT_EQ(error, TVX_INVALID_DATA);
  }
  ASSERT_EQ(TVX_CreatePoint({}, &tag), TVX_NO_ERROR);
  // The matrix was made before the first point, so the next tag follows directly only if the
  // refused calls used none.
  EXPECT_EQ(tag, point + 1);
}

}  // namespace
}  // namespace Tessra
