/*
 * Creates datum axes, datum planes and coordinate systems through the TVX calls, saves the part
 * and compares the records of its main segment with bytes built up for the format version under
 * test. The TVX calls name no part, so each test constructs its TestPart before making them. Saved
 * records are found by class name and position, which follows the order of creation, so adding or
 * moving a creating call shifts the positions used further down. Expected bytes start from the
 * segment they are compared with, whose version also decides which fields the helpers add.
 */
#include "geometry/xform.h"
#include "geometry_test_support.h"

namespace Tessra {
namespace {

constexpr const char* kAxis = "UGS::DAXIS";
constexpr const char* kPlane = "UGS::DPLANE";
constexpr const char* kCsys = "UGS::CSYSTEM";
constexpr const char* kMatrix = "UGS::MATRIX";
constexpr const char* kXform = "UGS::XFORM";
constexpr const char* kDoubles = "UGS::RM_double_record_area";
constexpr const char* kOneLink = "UGS::RM_one_link_record_area";

// The count written ahead of the values is of doubles, not of points, so the two ends of an axis
// give 6 and a plane with its point, normal and four corners gives 18.
Bytes Coordinates(const FileSegment& main, auto... values) {
  return Bytes(main).U32(0x0C040020).U8(1).U32(sizeof...(values)).F64(values...);
}

// From the colour of a datum of the caller's to its scale.
Bytes FixedDisplay(const FileSegment& main) {
  // Builds on the version of the segment itself, so callers need no cases of their own for this
  // part. At NX 8, for example, it gives the words 117 and 1, the bytes 0 and 4, and the double 1;
  // at NX 10 a 32-bit zero takes the place of the two bytes. The scale is there from NX 5 only.
  Bytes bytes(main);
  bytes.U16(main.version < kNx3 ? 2 : main.version < kNx7 ? 81 : 117, 1);
  if (main.version >= kNx1980) bytes.NoClass();
  main.version < kNx10 ? bytes.U8(0, 4) : bytes.U32(0);
  return main.version >= kNx5 ? bytes.F64(1) : bytes;
}

// The matrix turns the system a quarter round Z: X becomes (0, 1, 0) and Y becomes (-1, 0, 0).
// Many expected numbers in later tests follow from this and from the origin (10, 20, 30). The
// check is an EXPECT because ASSERT returns without a value, which a function returning a tag
// can't do; after a failure the caller still gets whatever is in the tag.
unsigned int AddCsys() {
  double origin[] = {10, 20, 30};
  unsigned int tag = 0;
  EXPECT_EQ(TVX_CSYS_CreateCSys(origin, AddTurnedMatrix(), &tag), TVX_NO_ERROR);
  return tag;
}

TEST(DatumAxis, WritesTheRecordOfEachGenerationAndKind) {
  for (const Format& format : FormatsInBothUnits()) {
    const int version = format.version;
    TestPart part(format);
    unsigned int tag = 0;
    // Each call overwrites the same tag, as the records are told apart by their position: 0 is the
    // fixed axis, 1 the one with a direction and 2 the one through two points.
    ASSERT_EQ(TVX_CreateFixedDatumAxis(TVX_AXIS_Y, &tag), TVX_NO_ERROR);
    ASSERT_EQ(TVX_CreateDatumAxis({TVX_AXIS_POINT_AND_DIRECTION, {0, 1, 2}, {5, 0, 0}}, &tag),
              TVX_NO_ERROR);
    ASSERT_EQ(TVX_CreateDatumAxis({TVX_AXIS_TWO_POINTS, {1, 2, 3}, {4, 5, 6}}, &tag), TVX_NO_ERROR);
    const PartFile file = part.Save();
    const FileSegment& main = file.Main();
    const auto axes = main.All(kAxis);
    ASSERT_EQ(axes.size(), 3u);

    // The two values are no conversion of each other: 67.31389 mm would be about 2.65 inches. Each
    // unit needs its own number here, unlike the size of the plane in the next test, where 1.694
    // times 25.4 is 43.0276.
    const double c = format.inch ? 2.815516 : 67.31389;
    Bytes start = Opening(main, axes[0]);
    start.Class(kDoubles).NoClass().U32(0x0C040020).U8(1).U32(6).F64(0, -c, 0, 0, c, 0);
    EXPECT_TRUE(RecordStartsWith(axes[0], start.Descriptor(196, 0, 3)));
    Bytes end = FixedDisplay(main);
    if (version >= kNx5) end.F64(0, 0);
    // The bytes that close the record grow with the version: none before NX 3, one at NX 3 and
    // three after it.
    end.NoClass().U32(0).Zeros(version < kNx3 ? 0 : version == kNx3 ? 1 : 3);
    EXPECT_TRUE(RecordEndsWith(axes[0], end));

    // The length 5 of the direction has no effect. The axis starts 0.235395 behind the point and
    // ends ten times as far in front of it, with the same numbers in millimetres and inches.
    EXPECT_TRUE(RecordContains(axes[1], Coordinates(main, -0.235395, 1, 2, 2.35395, 1, 2)));
    EXPECT_TRUE(RecordContains(axes[2], Coordinates(main, 1, 2, 3, 4, 5, 6)));
    // Before NX 10 the third axis links back to the first one, not to the second; from NX 10 it
    // has no such link.
    EXPECT_EQ(axes[2].Link(), version < kNx10 ? axes[0].number : 0xFFFFFFFF);
  }
}

TEST(DatumPlane, WritesTheRecordOfEachGeneration) {
  for (const Format& format : FormatsInBothUnits()) {
    const int version = format.version;
    TestPart part(format);
    unsigned int tag = 0;
    // The normal has length 2 on purpose of the check: the record must hold it as the unit vector
    // (0, 0, 1).
    ASSERT_EQ(TVX_CreateFixedDatumPlane({{0, 0, 5}, {0, 0, 2}}, &tag), TVX_NO_ERROR);
    const PartFile file = part.Save();
    const Record& plane = file.Main().At(kPlane);

    // It shares the matrix of the top view.
    const double h = format.inch ? 1.694 : 43.0276;
    Bytes start = Opening(file.Main(), plane);
    start.Class(kDoubles).Class(kOneLink).NoClass().U32(0x40010061).Object(kMatrix, 0);
    // The 18 doubles are the point, the normal and four corners, which go round the point from
    // (-h, -h) by (h, -h) and (h, h) to (-h, h).
    start.U32(0x0C040020)
        .U8(1)
        .U32(18)
        .F64(0, 0, 5, 0, 0, 1, -h, -h, 5, h, -h, 5, h, h, 5, -h, h, 5);
    EXPECT_TRUE(RecordStartsWith(plane, start.Descriptor(197, 0, 3)));
    const int zeros = version < kNx3 ? 0 : version == kNx3 ? 1 : version < kNx10 ? 2 : 6;
    EXPECT_TRUE(RecordEndsWith(plane, FixedDisplay(file.Main()).NoClass().Zeros(zeros)));
  }
}

TEST(DatumPlane, TakesItsAxesFromTheCornersUnlessTheNormalDisagrees) {
  for (double z : {1, -1}) {
    TestPart part(kNx8);
    unsigned int tag = 0;
    const unsigned int lastTag = Internal(part).lastTag;
    // The corners come in rows, yet the record lists them as a loop: third, fourth, second, first.
    // That loop is the same for both normals; only the matrix changes with the sign of z.
    const TVX_DPlane_2 plane = {{}, {0, 0, z}, {{-2, 0, 0}, {-2, 3, 0}, {0, 0, 0}, {0, 3, 0}}};
    ASSERT_EQ(TVX_CreateFixedDatumPlane_2(plane, &tag), TVX_NO_ERROR);
    EXPECT_EQ(tag, lastTag + 2);  // after its matrix
    const PartFile file = part.Save();
    EXPECT_TRUE(RecordContains(
        file.Main().At(kPlane),
        Coordinates(file.Main(), 0, 0, 0, 0, 0, z, 0, 0, 0, 0, 3, 0, -2, 3, 0, -2, 0, 0)));

    // The last 48 bytes of a matrix are six doubles, the X axis and then the Y axis.
    Cursor axes = file.Main().At(kMatrix, kFirstNewMatrix).ReadLast(48);
    using Axes = std::array<double, 6>;
    // The cross product of the two axes must give the normal. Along the loop they are (0, 1, 0)
    // and (-1, 0, 0), whose product is +Z. For a normal of -Z the two change places, which turns
    // the product round.
    for (double value : z > 0 ? Axes{0, 1, 0, -1, 0, 0} : Axes{-1, 0, 0, 0, 1, 0})
      EXPECT_EQ(axes.F64(), value);
  }
}

TEST(CoordinateSystem, WritesItsRecordAndItsTransform) {
  const struct {
    int version;
    // The bytes between the empty object and the reference to the transform, while the next field
    // holds what follows that reference.
    const char* parms;
    const char* end;
    const char* xformWords;
  } kCases[] = {
      {kNx1, "00000000 0000 0400 0F", "", "DB00 0000 0201 0000 0000"},
      {kNx3, "00000000 0000 0400 1F", "", "0000 0200 0000 DB00 0000"},
      {kNx5, "00000000 0000 0400 5F", "", "0000 0200 0000 DB00 0000"},
      {kNx7, "DF010000 00000000 04000000", "01", "0000 0200 0000 DB00 0000"},
      {kNx8, "DF070000 00000000 0400 1000", "01", "DB00 0000 0201 0000 0000"},
      {kNx10, "00000000 DF3F0000 04000000", "01", "DB00 0000 0200 0000 0000 4000 0200 0000"},
      {kNx12, "FFFF 00000000 DFFF0100 04000000", "01", "DB00 0000 0200 0000 0000 4000 0200 0000"},
      {kNx1980, "FFFF FFFF 00000000 DFFF0100 0400 0000", "01",
       "DB00 0000 0200 0000 0000 4000 0200 0000 FFFF"},
      {kNx2212, "FFFF FFFF 00000000 DFFF0100 0400 0000", "00 01",
       "DB00 0000 0200 0000 0000 4000 0200 0000 FFFF"},
  };
  // The third field is bound as "last" because the body needs the name "end" for its own bytes.
  for (const auto& [version, parms, last, xformWords] : kCases) {
    TestPart part(version);
    AddCsys();
    const PartFile file = part.Save();
    const FileSegment& main = file.Main();
    // Position 0 belongs to the system that a new part has already, so the one added here is at 1.
    const Record& csys = main.At(kCsys, 1);

    Bytes start = Opening(main, csys);
    start.Class(kDoubles)
        .Class(kOneLink)
        .NoClass()
        .U32(0x40010061)
        .Object(kMatrix, kFirstNewMatrix);
    EXPECT_TRUE(RecordStartsWith(
        csys, start.U32(0x0C040020).U8(1).U32(3).F64(10, 20, 30).Descriptor(45, 0, 3)));
    Bytes end(main);
    version < kNx10 ? end.U16(1).U8(0, 6) : end.U32(2);
    if (version >= kNx5) end.F64(1.25);
    end.Class("UGS::CSYSTEM_xform_parms").U8(0).NoObject().Hex(parms).Object(kXform).Hex(last);
    EXPECT_TRUE(RecordEndsWith(csys, end));

    Bytes xform(main);
    // The link is read from the record itself and so is left open, while all the other bytes must
    // match.
    xform.U16(1, 1).U32(main.At(kXform).Link()).NoClass().Hex(xformWords).U32(0);
    // The origin is followed by the X and Y axes of the turned matrix and a scale of 1. The
    // comparison passed to Zeros counts as 1 or 0, so one zero byte is added from NX 5.
    xform.F64(10, 20, 30, 0, 1, 0, -1, 0, 0, 1).NoClass().Zeros(version >= kNx5);
    EXPECT_TRUE(RecordIs(main.At(kXform), xform));
  }
}

TEST(CoordinateSystem, HasAPointThreeAxesAndThreePlanesFromNx1) {
  // Both parts are open at once from here on, so this one has a file name of its own, and AddCsys
  // works on the part constructed last.
  TestPart old(kV15, "old.prt");
  AddCsys();
  EXPECT_EQ(old.Save().Main().FindClass(kAxis), nullptr);

  TestPart part({.version = kNx10, .inch = true});
  AddCsys();
  AddCsys();
  const PartFile file = part.Save();
  const FileSegment& main = file.Main();
  EXPECT_TRUE(RecordEndsWith(main.Last("UGS::POINT"),
                             Bytes(main).U16(124, 1).U32(0).F64(10, 20, 30).NoClass()));
  // The second axis follows the system's Y, which is -X here, for a length of 1.125: from x = 10
  // to 8.875.
  EXPECT_TRUE(RecordContains(main.At(kAxis, 1), Coordinates(main, 10, 20, 30, 8.875, 20, 30)));
  // A system's own axis carries its number counted from one, here 3, where an axis made alone has
  // 0. The planes do the same, so the second plane has 2.
  EXPECT_TRUE(
      RecordEndsWith(main.At(kAxis, 2), Bytes(main).F64(1.25, 0, 0).NoClass().U32(3).U8(1, 1, 0)));

  // The second plane spans -X and Z.
  const double h = 2.116264181451394;
  const Record& plane = main.At(kPlane, 1);
  EXPECT_TRUE(
      RecordContains(plane, Coordinates(main, 10, 20, 30, 0, 1, 0, 10 + h, 20, 30 - h, 10 - h, 20,
                                        30 - h, 10 - h, 20, 30 + h, 10 + h, 20, 30 + h)));
  EXPECT_TRUE(RecordEndsWith(plane, Bytes(main).F64(1.25).NoClass().U32(2).U8(1, 1)));

  // Both systems share their matrices; the back view has that of the second plane already.
  EXPECT_EQ(main.All(kMatrix).size(), kFirstNewMatrix + 2);
  EXPECT_EQ(UseCount(main, kFirstNewMatrix), 4);
  EXPECT_EQ(UseCount(main, kFirstNewMatrix + 1), 2);
}

TEST(CoordinateSystem, BecomesTheWorkSystemAndGivesWayToTheAbsoluteOne) {
  for (int version : {kNx8, kNx10}) {
    for (bool back : {false, true}) {
      TestPart part(version);
      unsigned int absolute = 0, wcs = 0;
      ASSERT_EQ(TVX_CSYS_AskWCS(&absolute), TVX_NO_ERROR);
      const unsigned int csys = AddCsys();
      // A matrix has a valid tag but is no coordinate system, so it is refused and the work system
      // stays as it was.
      EXPECT_EQ(TVX_CSYS_SetWCS(AddTurnedMatrix()), TVX_INVALID_OBJECT);
      ASSERT_EQ(TVX_CSYS_SetWCS(csys), TVX_NO_ERROR);
      // Either goes back to the absolute system or sets the same system a second time, which must
      // be accepted too.
      ASSERT_EQ(TVX_CSYS_SetWCS(back ? absolute : csys), TVX_NO_ERROR);
      ASSERT_EQ(TVX_CSYS_AskWCS(&wcs), TVX_NO_ERROR);
      EXPECT_EQ(wcs, back ? absolute : csys);

      Vec3 point = {1, 2, 3};
      EXPECT_EQ(TVX_CSYS_MapPoint(2, point.data(), 1, point.data()), TVX_NOT_SUPPORTED);
      // Input and output are the same array, and the refused call before must have left it alone.
      // With the new system the result is the origin plus 1 X, 2 Y and 3 Z: (10 - 2, 20 + 1, 30 +
      // 3) = (8, 21, 33).
      ASSERT_EQ(TVX_CSYS_MapPoint(1, point.data(), 2, point.data()), TVX_NO_ERROR);
      EXPECT_EQ(point, (back ? Vec3{1, 2, 3} : Vec3{8, 21, 33}));

      const PartFile file = part.Save();
      Bytes own(file.Main());
      // The record at position 0 takes over the matrix and the origin of the system that was set,
      // and gets its own back when the absolute one returns.
      own.Object(kMatrix, back ? 0 : kFirstNewMatrix).U32(0x0C040020).U8(1).U32(3);
      back ? own.F64(0, 0, 0) : own.F64(10, 20, 30);
      own.U16(45, 1, 3, 1);
      version == kNx8 ? own.U16(124, 1).U8(64, 6).F64(1).NoClass().U8(0) : own.U8(64);
      EXPECT_TRUE(RecordContains(file.Main().At(kCsys), own));
      // Being the work system adds two uses to the matrix, and giving way must take both away
      // again.
      EXPECT_EQ(UseCount(file.Main(), kFirstNewMatrix), (version == kNx8 ? 3 : 2) + (back ? 0 : 2));
    }
  }
}

TEST(Xform, OfADatumFrameNamesItsDatum) {
  const std::pair<int, const char*> kCases[] = {{kNx5, "0000 00000000 0100 5F"},
                                                {kNx7, "DF010000 00000000 01000000"},
                                                {kNx8, "DF070000 00000000 01000000 0000 00"},
                                                {kNx12, "FFFF 00000000 DF3F0000 01000000 0000 00"}};
  for (const auto& [version, words] : kCases) {
    TestPart part(version);
    OmSegment& main = Internal(part).MainSegment();
    // The datum is set on the object in memory, which has to happen before Save writes the record.
    CreateDatumFrameXform(main, {}, {1, 0, 0}, {0, 1, 0}).datum = main.FindInstance(kCsys);
    const PartFile file = part.Save();
    Bytes expected(file.Main());
    expected.F64(1).Class("UGS::XFORM_drf_datum_parms").U8(0).NoObject().Hex(words);
    EXPECT_TRUE(RecordEndsWith(file.Main().At(kXform), expected.Object(kCsys).Zeros(3)));
  }
}

// Datums list their groups before their reference sets, unlike curves, and each has its own place
// for the name.
TEST(Datums, WriteTheirNamesAndLinksInTheirOwnOrder) {
  TestPart part(kNx8);
  unsigned int axis = 0, plane = 0;
  ASSERT_EQ(TVX_CreateDatumAxis({TVX_AXIS_TWO_POINTS, {1, 2, 3}, {4, 5, 6}}, &axis), TVX_NO_ERROR);
  ASSERT_EQ(TVX_CreateFixedDatumPlane({{}, {0, 0, 1}}, &plane), TVX_NO_ERROR);
  const double position[] = {100, 50, 7};
  for (unsigned int tag : {axis, plane}) {
    ASSERT_EQ(TVX_ObjSetName(tag, "D", position), TVX_NO_ERROR);
    ug_entity& datum = *Internal(part).FindEntityByTag(tag);
    // The two links go to objects of different classes, so the bytes show which link stands where.
    datum.AddGroup(*Internal(part).MainSegment().FindInstance(kMatrix));
    datum.AddReferenceSet(*Internal(part).MainSegment().FindInstance(kCsys));
  }
  const PartFile file = part.Save();
  const FileSegment& main = file.Main();
  // Makes new bytes on each call, since the checks append what follows the links, and that differs
  // between axis and plane.
  const auto links = [&] {
    return Bytes(main).NoClass().U32(0x28011CE1).Object(kCsys).Hex("01 06 01 A8").Object(kMatrix);
  };
  EXPECT_TRUE(RecordContains(main.At(kAxis), links().U32(0x0C040020)));
  // The name of the axis stands at its first point whatever position was given; that of the plane
  // stands at the position moved by (2, 1, 0).
  EXPECT_TRUE(RecordContains(main.At(kAxis), Bytes(main).Class("UGS::ATTDIS").F64(1, 2, 3)));
  EXPECT_TRUE(RecordContains(main.At(kPlane), links().Hex("66 01 07 00")));
  EXPECT_TRUE(RecordContains(main.At(kPlane), Bytes(main).Class("UGS::ATTDIS").F64(102, 51, 7)));
}

TEST(Datums, RefusedCallsCreateNothing) {
  TestPart part(kNx12);
  const unsigned int matrix = AddTurnedMatrix();
  double origin[3] = {};
  unsigned int tag = 0;
  // The calls in the braces all run, from left to right, before the loop looks at the first
  // result.
  for (TVX_ERROR error :
       {TVX_CSYS_CreateCSys(origin, 0, &tag), TVX_CSYS_CreateCSys(nullptr, matrix, &tag),
        TVX_CreateDatumAxis({TVX_AXIS_X, {}, {1, 0, 0}}, &tag),
        TVX_CreateDatumAxis({TVX_AXIS_POINT_AND_DIRECTION, {1, 0, 0}, {}}, &tag),
        TVX_CreateFixedDatumAxis(3, &tag), TVX_CreateFixedDatumAxis(7, &tag),
        TVX_CreateFixedDatumAxis(TVX_AXIS_X, nullptr), TVX_CreateFixedDatumPlane({}, &tag),
        TVX_CreateFixedDatumPlane_2({}, &tag)}) {
    EXPECT_EQ(error, TVX_INVALID_DATA);
  }
  // The matrix is the last object with a tag, so no refused call may use one up. This matters most
  // for a plane with corners, whose matrix gets a tag before the plane does.
  EXPECT_EQ(Internal(part).lastTag, matrix);
  EXPECT_EQ(Internal(part).runningObjectNumber, 0u);
}

}  // namespace
}  // namespace Tessra
