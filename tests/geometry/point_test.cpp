/*
 * Saves points made by the public call, by the library's own builder and by a new part itself, and
 * compares their records with bytes built by hand. The expectations split a record into its
 * opening, the display words, the coordinates and the parameter sub-record that links the point to
 * other objects. A test that needs just one of these compares the start, the end or a run within
 * the record.
 */
#include "geometry/point.h"

#include "geometry_test_support.h"

namespace Tessra {
namespace {

using Kind = PointParms::Kind;
constexpr const char* kPoint = "UGS::POINT";

TEST(Point, WritesTheRecordOfEachGeneration) {
  for (const Format& format : Formats()) {
    const int version = format.version;
    TestPart part(format);
    unsigned int tag = 0;
    ASSERT_EQ(TVX_CreatePoint({1, 2, 3}, &tag), TVX_NO_ERROR);
    EXPECT_EQ(tag, version < kNx10 ? 18u : 44u);  // after those of the default objects
    const PartFile file = part.Save();
    const Record& point = file.Main().Last(kPoint);

    Bytes start = Opening(file.Main(), point);
    EXPECT_TRUE(RecordStartsWith(point, start.NoClass().Descriptor(2, 0, 3)));
    Bytes end(file.Main());
    end.U16(DefaultColor(version), 1);
    if (version >= kNx1980) end.NoClass();
    version < kNx10 ? end.U8(0, 4) : end.U32(0);
    end.F64(1, 2, 3).NoClass();
    if (version >= kNx1980) end.U8(1, 0);
    EXPECT_TRUE(RecordEndsWith(point, end));
    // Start and end cover the whole record before NX 10. From then on four bytes lie between them
    // that neither comparison reaches, so the length has to account for them.
    EXPECT_EQ(point.bytes.size(),
              start.bytes().size() + end.bytes().size() + (version < kNx10 ? 0 : 4));
  }
}

TEST(Point, CameraPointsOfNx5ToNx8AreFixedAndNeverSwapped) {
  TestPart part({.version = kNx7, .bigEndian = true, .inch = true});
  const PartFile file = part.Save();
  const auto points = file.Main().All(kPoint);
  ASSERT_EQ(points.size(), 32u);

  const auto upToParms = [&](const Record& point) {
    Bytes bytes(file.Main());
    bytes.U16(1, 1).U32(point.Link()).NoClass().U16(0, 2, 0, 2).U16(134, 1).U8(0, 4);
    // Writes the double in the byte order of the machine, where `F64` would follow the order of
    // this big-endian part.
    for (uint8_t byte : std::bit_cast<std::array<uint8_t, 8>>(26.557513110645907)) bytes.U8(byte);
    return bytes.F64(0, 0);
  };
  EXPECT_TRUE(RecordIs(points[8], upToParms(points[8]).NoClass()));
  // Point 9 leads to point 8 by its object number, after a run of bytes that the part's order does
  // not change.
  EXPECT_TRUE(
      RecordIs(points[9], upToParms(points[9])
                              .Class("UGS::POINT_extract_parms")
                              .Hex("00 FF FF FF FF DF 01 00 00 00 00 00 00 01 00 00 00 01 00 00 00")
                              .U32(points[8].number)
                              .NoObject()));
}

TEST(Point, NameLiesBesideItBeforeNx10AndAtTheOriginFromThen) {
  for (int version : {kNx8, kNx1980}) {
    TestPart part(version);
    unsigned int tag = 0;
    ASSERT_EQ(TVX_CreatePoint({1, 2, 3}, &tag), TVX_NO_ERROR);
    ASSERT_EQ(TVX_ObjSetName(tag, "P", nullptr), TVX_NO_ERROR);
    const PartFile file = part.Save();
    Bytes place(file.Main());
    place.Class("UGS::ATTDIS");
    // In NX 8 x and y are multiplied by 1.02 and z is kept: (1, 2, 3) gives 1.02, 2.04 and 3.
    version == kNx8 ? place.F64(1.02, 2.04, 3) : place.F64(0, 0, 0);
    EXPECT_TRUE(RecordContains(file.Main().Last(kPoint), place));
  }
}

TEST(Point, ParameterSubRecords) {
  // In hexadecimal; x, y and z stand for the links to the three objects.
  const struct {
    int version;
    Kind kind;
    const char* className;
    // Two digits make a byte, so a run of 64 zeros is 32 bytes and one of 96 is 48.
    std::string afterOpening;
  } kCases[] = {
      {kNx5, Kind::kOnAnnotation, "UGS::POINT_on_annotation_parms",
       "00000000 00000100 5F01 000000 x y 03000000 00000000"},
      {kNx8, Kind::kOnCurve, "UGS::POINT_on_curve_parms",
       "DF010000 00000000 01000000 01000000" + std::string(64, '0') + "FFFF x y 0000 00000000"},
      {kNx12, Kind::kOnCurve, "UGS::POINT_on_curve_parms",
       "FFFF 00000000 DFFF0100 01000000 01000000" + std::string(64, '0') +
           "x y 00000000 00000000 FFFFFFFF 0000"},
      {kNx5, Kind::kOnSurface, "UGS::POINT_on_surface_parms",
       "00000000 00000100 5F010000 00" + std::string(96, '0') + "x y z 0000 00"},
      {kNx12, Kind::kOnSurface, "UGS::POINT_on_surface_parms",
       "FFFF 00000000 DFFF0100 01000000 01000000" + std::string(96, '0') + "00 x y z 0000 00"},
      {kNx7, Kind::kLeaderOrigin, "UGS::Annot::LeaderOriginParms",
       "00000000 00000000 00000000 01000000 x y"},
      {kNx2412, Kind::kExtracted, "UGS::POINT_extract_parms",
       "FFFF FFFF 00000000 DF070000 01000000 01000000 x FFFFFFFF 01 00"},
      {kNx10, Kind::kCenterOfConic, "UGS::POINT_center_of_conic_parms",
       "00000000 DF3F0000 01000000 01000000 x"},
  };
  for (const auto& [version, kind, className, afterOpening] : kCases) {
    SCOPED_TRACE(className);
    TestPart part(version);
    OmSegment& main = Internal(part).MainSegment();
    // Gets three objects whatever the kind; a kind that needs fewer writes just those, as the
    // extracted point does with x alone.
    CreatePoint(main, {1, 2, 3},
                {kind, main.FindInstance(kPoint, 0), main.FindInstance(kPoint, 1),
                 main.FindInstance(kPoint, 2)});
    const PartFile file = part.Save();

    Bytes expected(file.Main());
    expected.F64(1, 2, 3).Class(className).U8(0).NoObject();
    for (size_t i = 0; i < afterOpening.size(); ++i) {
      const char c = afterOpening[i];
      // The letters x, y and z sort after the digits and A to F, so `c - 'x'` gives the index 0, 1
      // or 2 of the point.
      if (c >= 'x') expected.Object(kPoint, c - 'x');
      // Takes two digits at once: `i++` skips to the second and the loop steps past the pair, so a
      // space must not split one.
      if (c < 'x' && c != ' ') expected.Hex(afterOpening.substr(i++, 2));
    }
    EXPECT_TRUE(RecordEndsWith(file.Main().Last(kPoint), expected));
  }
}

}  // namespace
}  // namespace Tessra
