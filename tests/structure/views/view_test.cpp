/*
 * Checks how views, cameras, layouts and lights are stored in each format generation, and how they
 * refer to one another. The helpers list, query and add views through the TVX calls, which work by
 * tag; after Save() the same objects are found by class and place in the file. Tags and places are
 * ordered differently before NX 10, so many tests translate one into the other. Set the work view,
 * extents and cameras before saving, since the view caches are written from them.
 */
#include <algorithm>
#include <string>

#include <gmock/gmock.h>

#include "support/test_part.h"

namespace Tessra {
namespace {

using testing::ElementsAre;

constexpr const char* kView = "UGS::VIEW_base";
constexpr const char* kCamera = "UGS::Display::Camera";
constexpr const char* kViewCache = "UGS::LAYOUT_view_cache";

std::vector<unsigned int> Views() {
  tag_list_tvx_s* list = nullptr;
  EXPECT_EQ(TVX_AskViews(list), TVX_NO_ERROR);
  return TagsOf(list);
}

TVX_ModelingView Details(unsigned int tag) {
  TVX_ModelingView view{};
  EXPECT_EQ(TVX_AskViewDetails(tag, view), TVX_NO_ERROR);
  return view;
}

// Oriented like the right view, whose axes are y, z and x.
unsigned int AddView(int version, const char* name = "Mine") {
  // The matrix is given by its tag, 4 before NX 10 and 11 from then on, so this helper depends on
  // the default objects keeping the tags that TakeTheFirstTags checks. In the file it is the third
  // matrix, at place 2.
  unsigned int tag = 0;
  EXPECT_EQ(TVX_CreateView({name, version < kNx10 ? 4u : 11u}, tag), TVX_NO_ERROR);
  return tag;
}

// Doubles that are little-endian in every part.
Bytes& RawDoubles(Bytes& bytes, std::initializer_list<double> values) {
  for (double value : values) {
    // Single bytes have no byte order, so writing the double byte by byte bypasses the order of
    // the part. The bytes come as the host holds them, which is little-endian on a little-endian
    // host.
    for (uint8_t byte : std::bit_cast<std::array<uint8_t, 8>>(value)) bytes.U8(byte);
  }
  return bytes;
}

TEST(DefaultObjects, TakeTheFirstTags) {
  for (int version : kVersions) {
    TestPart part(version);
    const bool old = version < kNx10;
    unsigned int point = 0, workView = 0, wcs = 0;
    // The point is created before anything asks for the views or the coordinate system, which
    // shows that the defaults hold their tags from the start. Before NX 10 the views end at 17, so
    // the point gets 18.
    ASSERT_EQ(TVX_CreatePoint({}, &point), TVX_NO_ERROR);
    EXPECT_EQ(point, old ? 18u : 44u);
    part->AskWCS(&wcs);
    EXPECT_EQ(wcs, old ? 1u : 41u);

    const std::vector<unsigned int> views = Views();
    if (old) {
      EXPECT_THAT(views, ElementsAre(10, 11, 12, 13, 14, 15, 16, 17));
    } else {
      EXPECT_THAT(views, ElementsAre(2, 7, 12, 17, 22, 27, 32, 37));
    }
    EXPECT_STREQ(Details(views[7]).name, old ? "ISOMETRIC" : "Trimetric");
    EXPECT_EQ(Details(views[7]).matrixTag, old ? 8u : 36u);
    ASSERT_EQ(TVX_AskWorkView(workView), TVX_NO_ERROR);
    EXPECT_STREQ(Details(workView).name, old ? "TOP" : "Top");
  }
}

TEST(DefaultObjects, OrientTheStandardMatrices) {
  // Each row holds the x axis and then the y axis; z is their cross product. The third row, x =
  // (0, 1, 0) and y = (0, 0, 1), gives z = (1, 0, 0), the right view. The rows are in the order in
  // which the file stores the matrices.
  constexpr std::array<std::array<double, 6>, 8> kAxes = {{
      {1, 0, 0, 0, 1, 0},
      {1, 0, 0, 0, 0, 1},
      {0, 1, 0, 0, 0, 1},
      {-1, 0, 0, 0, 0, 1},
      {1, 0, 0, 0, -1, 0},
      {0, -1, 0, 0, 0, 1},
      {0.7071067811865476, 0.7071067811865476, 0, -0.408248290463863, 0.408248290463863,
       0.816496580927726},
      {0.6312190586476298, 0.7756046028744285, 0, -0.2911768818262657, 0.2369717721699552,
       0.9268551141815876},
  }};
  for (const Format& format : Formats()) {
    const PartFile file = TestPart(format).Save();
    for (size_t i = 0; i < kAxes.size(); ++i) {
      const auto& [x0, x1, x2, y0, y1, y2] = kAxes[i];
      EXPECT_TRUE(RecordEndsWith(file.Main().At("UGS::MATRIX", i),
                                 Bytes(file.Main()).F64(x0, x1, x2, y0, y1, y2)))
          << format.version << " " << i;
    }
  }
}

// From NX 5 to NX 8 the seeded views carry the box of their place, which is trimetric first, and a
// centre of negative zeros. The first of them is written last.
TEST(DefaultObjects, GiveTheOldViewsTheirBoxes) {
  for (const Format& format : FormatsInBothUnits(kNx5, kNx8)) {
    const PartFile file = TestPart(format).Save();
    const FileSegment& main = file.Main();
    const auto expect = [&](size_t place, double x, double y, double z, double scale) {
      Bytes box(main);
      // The scale is half the view's nominal size, 5 inches or 127 mm, divided by z: 5 / 25.98076
      // = 0.19245 for place 0 and 127 / 701.83948 = 0.18095 for place 7. Millimetre boxes are the
      // inch ones times 25.4. The zeros need their minus sign, because the sign bit is part of the
      // bytes compared.
      box.F64(-0.0, -0.0, -0.0, -x, x, -y, y, -z, z, scale).U8(0);
      EXPECT_TRUE(RecordContains(main.At(kView, place), box)) << format.version << " " << place;
    };
    if (format.inch) {
      expect(7, 7.034118307610291, 26.721145505244547, 27.631475484995534, 0.18095305850442567);
      expect(0, 5.0, 5.0, 25.98076211353316, 0.19245008972987526);
      expect(6, 7.0710678118654755, 25.295686340235058, 26.265409713605354, 0.19036443956212207);
    } else {
      expect(7, 178.66660501330142, 678.7170958332116, 701.8394773188866, 0.1809530585044257);
      expect(2, 127.00000000000003, 659.9113576837424, 672.0208330104061, 0.18898223650461363);
    }
  }
}

TEST(View, RefusesBadArgumentsAndCreatesNothing) {
  for (int version : {kNx3, kNx8, kNx12}) {
    TestPart part(version);
    const unsigned int view = AddView(version), matrix = Details(view).matrixTag;
    unsigned int tag = 0;
    TVX_ModelingView details{};
    EXPECT_EQ(TVX_CreateView({nullptr, matrix}, tag), TVX_INVALID_DATA);
    EXPECT_EQ(TVX_CreateView({"Other", view}, tag), TVX_INVALID_MATRIX);
    // Names are compared without regard to case, against added views as well as the standard ones.
    EXPECT_EQ(TVX_CreateView({"mINE", matrix}, tag), TVX_NAME_IN_USE);
    EXPECT_EQ(TVX_CreateView({"triMETRIC", matrix}, tag), TVX_NAME_IN_USE);
    EXPECT_EQ(TVX_AskViewDetails(matrix, details), TVX_INVALID_OBJECT);
    EXPECT_EQ(TVX_SetWorkView(view + 1), TVX_INVALID_OBJECT);
    EXPECT_EQ(TVX_SetWorkView(matrix), TVX_INVALID_DATA);

    // Before NX 5 these calls answer that they are not supported, whichever argument is wrong, so
    // a single code replaces the specific ones.
    const auto fromNx5 = [&](TVX_ERROR code) { return version < kNx5 ? TVX_NOT_SUPPORTED : code; };
    const double extents[9] = {};
    EXPECT_EQ(TVX_CreateDisplayCamera({}, view, tag), fromNx5(TVX_NAME_MISSING));
    EXPECT_EQ(TVX_CreateDisplayCamera({"c"}, matrix, tag), fromNx5(TVX_INVALID_OBJECT));
    EXPECT_EQ(part->SetViewData(matrix, {}), fromNx5(TVX_NOT_A_VIEW));
    EXPECT_EQ(part->SetViewExtents(matrix, extents), fromNx5(TVX_NOT_A_VIEW));
    EXPECT_EQ(part->SetViewExtents(view, nullptr), fromNx5(TVX_INVALID_DATA));
    // The next view gets the very next tag, which shows that none of the refused calls used one
    // up.
    EXPECT_EQ(AddView(version, "Other"), view + 1);
  }
}

TEST(View, HasAFixedVolumeBeforeNx5) {
  for (const Format& format : Formats(kV15, kNx3)) {
    const bool nx3 = format.version == kNx3;
    const PartFile file = TestPart(format).Save();
    const Record& trimetric = file.Main().Last(kView);

    Bytes expected(file.Main());
    // The last view names the first one here, so the views lead round in a ring.
    expected.U16(1, 1).U32(file.Main().At(kView).number);
    if (nx3) expected.OptPointer();
    expected.Class("RM_one_complex_record_area").Class("RM_one_link_record_area").NoClass();
    expected.Hex("61 00 01 40").Object("MATRIX", 7).Hex("66 01 07 00").Class("NAMREC");
    expected.Hex("03 08 00 00 00").Chars("TFR-TRI").Hex("00 01 00 00 00");
    expected.Hex(nx3 ? "07 00 03 00 00 00 3C 00" : "3C 00 07 00 03 00 00 00").Zeros(6);
    RawDoubles(expected, {-0.0, -0.0, -0.0, nx3 ? -171.61420398003577 : -178.66660501330142});
    EXPECT_TRUE(RecordStartsWith(trimetric, expected));
    const size_t tail = nx3 ? 168 : format.version == kNx1 ? 162 : 142;
    // The match above stops after the first bound of the box. The remaining length is counted: six
    // doubles, 1 and 4 bytes, then the tail, which makes 53 + 168 = 221 bytes for NX 3.
    EXPECT_EQ(trimetric.bytes.size(), expected.bytes().size() + 6 * 8 + 1 + 4 + tail);
  }
}

// The view cache of a millimetre part of NX 1 or NX 3 holds a fixed volume, as raw bytes.
TEST(View, CachesTheFixedVolumeOfAMillimetrePartBeforeNx5) {
  for (const Format& format : Formats(kNx1, kNx3)) {
    const PartFile file = TestPart(format).Save();
    // The depth is that of the top view, 25.98076 inches times 25.4. The other two are ratios:
    // 32000 / 127 = 251.9685 and 5 / 127 = 0.03937.
    const double hz = 659.9113576837423, wide = 251.96850393700788, step = 0.03937007874015748;
    Bytes volume(file.Main());
    RawDoubles(volume, {1,   -127,   127,   -127,   127,   0,    0, 0,    1,    hz,
                        -hz, -32000, 32000, -32000, 32000, wide, 0, wide, 0,    1,
                        0,   step,   0,     step,   0,     step, 0, -0.0, -0.0, -0.0});
    // NX 1 ends the block with a zero byte, and NX 3 puts one after it.
    RawDoubles(volume, {0, 0, 0}).U8(0).U32(format.version == kNx1 ? 1 : 2);
    EXPECT_TRUE(RecordContains(file.Main().At(kViewCache), volume));
  }
}

TEST(View, WritesItsExtentsAndDisplayData) {
  for (const Format& format : Formats(kNx5)) {
    const int version = format.version;
    const bool old = version < kNx10;
    TestPart part(format);
    const unsigned int view = AddView(version);
    // Nine different values make any mix-up visible. The point (1, 2, 3) is turned into the view's
    // axes y, z and x, giving (2, 3, 1), and stored negated as -2, -3, -1. The four bounds -4, 5,
    // -6, 7 keep their order, while the leading 9 and -8 move to the end as -8, 9.
    const double extents[9] = {9, -8, 1, 2, 3, -4, 5, -6, 7};
    ASSERT_EQ(part->SetViewExtents(view, extents), TVX_NO_ERROR);
    ASSERT_EQ(part->SetViewData(view, {.kind = 2, .option = 1, .secondVariant = 3}), TVX_NO_ERROR);
    ASSERT_EQ(TVX_SetWorkView(view), TVX_NO_ERROR);
    const PartFile file = part.Save();
    const FileSegment& main = file.Main();
    const Record& record = main.At(kView, old ? 7 : 8);

    // The scale does not follow the new extents; before NX 10 it equals that of the standard
    // trimetric view.
    const double scale = old                 ? 0.1809530585044257
                         : version < kNx1980 ? 0.284581995806085
                                             : 0.249739855015316;
    Bytes expected(main);
    expected.Object("UGS::MATRIX", 2);
    // Both forms hold the value 0x00070166. Before NX 10 its bytes are little-endian even in a
    // big-endian part, so they are spelled out; later they follow the part's order.
    old ? expected.Hex("66 01 07 00") : expected.U32(0x00070166);
    expected.Class("UGS::NAMREC").Text(3, "Mine").U32(1);
    if (version < kNx8) expected.Hex("07 00 03 00").U16(0, 60, 2, 0, 0);
    if (version == kNx8) expected.U16(60).Hex("07 00 03 00").U16(0, 2, 0, 0);
    if (!old) expected.U16(60, 7, 3, 0).U32(0x00400000).U16(2, 0);
    expected.F64(-2, -3, -1, -4, 5, -6, 7, -8, 9, scale).U8(0);
    expected.Class("UGS::VIEW_modeling").Class("UGS::VIEW_parametric");
    version < kNx8 ? RawDoubles(expected, {0, 0, 0, 0.35, 1}) : expected.F64(1, 0, 0, 0, 0.35);
    if (!old) expected.F64(0.0035);
    expected.Class("UGS::VIEW_perspective_relative").Zeros(25).NoObject().NoClass();
    if (version < kNx8) expected.U32(2, 173, 1).NoObject().U16(1, 0, 0, 0, 0, 4, 3);
    if (version >= kNx8) expected.NoObject().U32(2, 173, 1).U16(3, 0, 4, 1, 0, 0, 0);
    EXPECT_TRUE(RecordContains(record, expected));

    Bytes cache(main);
    // The cache keeps 9 and -8 in the caller's order, unlike the view record. After the zeros come
    // the negated centre and the x and y axes of the right view.
    cache.F64(scale, -4, 5, -6, 7, 0, 0, 0, 1, 9, -8, -32000, 32000, -32000, 32000).Zeros(96);
    EXPECT_TRUE(RecordStartsWith(main.At(kViewCache), cache.F64(-2, -3, -1, 0, 1, 0, 0, 0, 1)));
  }
}

TEST(View, NamesItsStandardCamera) {
  // What follows the camera, in bytes.
  const std::pair<int, size_t> closings[] = {{kNx5, 19},  {kNx7, 21},    {kNx8, 21},   {kNx10, 25},
                                             {kNx12, 32}, {kNx2212, 32}, {kNx2412, 43}};
  for (const auto& [version, closing] : closings) {
    const PartFile file = TestPart(version).Save();
    for (size_t i = 0; i < 8; ++i) {
      // ReadLast starts closing + 4 bytes before the end, so the word read is the one just ahead
      // of the closing bytes. View and camera share their place because no views were added.
      EXPECT_EQ(file.Main().At(kView, i).ReadLast(closing + 4).U32(),
                file.Main().At(kCamera, i).number)
          << version;
    }
  }
}

TEST(WorkView, IsTheViewThatTheCachesName) {
  for (const Format& format : Formats()) {
    for (const size_t position : {0, 3, 8}) {
      TestPart part(format);
      AddView(format.version);
      const unsigned int tag = Views()[position];
      ASSERT_EQ(TVX_SetWorkView(tag), TVX_NO_ERROR);
      unsigned int workView = 0;
      TVX_AskWorkView(workView);
      EXPECT_EQ(workView, tag);

      const PartFile file = part.Save();
      const FileSegment& main = file.Main();
      // Before NX 10 the first listed view is written last and the others move up by one: position
      // 0 goes to place 8, position 3 to 2, and the added view from 8 to 7. From NX 10 on,
      // position and place agree.
      const size_t place = format.version < kNx10 ? (position + 8) % 9 : position;
      EXPECT_TRUE(
          RecordEndsWith(main.At("UGS::LAYOUT_layout_cache"), Bytes(main).Object(kView, place)));
      const size_t after = format.version < kNx5 ? 4 : format.version < kNx2412 ? 12 : 13;
      // The view number lies at a fixed distance from the end: offset 349 - 8 = 341 in V15 and 358
      // - 16 = 342 in NX 5.
      EXPECT_EQ(main.At(kViewCache).ReadLast(after + 4).U32(), main.At(kView, place).number);
      const ByVersion size = {{kV15, 349}, {kNx5, 358}, {kNx2412, 359}};
      EXPECT_EQ(main.At(kViewCache).bytes.size(), size(format.version));
    }
  }
}

TEST(Camera, WritesTheCallersValuesAndNamesItsOwnView) {
  const TVX_CAMERA perspective = {"Lens",
                                  TVX_PERSPECTIVE,
                                  2,
                                  10,
                                  -10,
                                  {1, 2, 3},
                                  {4, 5, 6},
                                  true,
                                  {1, 20, 0.5},
                                  30,
                                  9,
                                  1,
                                  60,
                                  1,
                                  8,
                                  500};
  TVX_CAMERA parallel = perspective;
  parallel.projection = TVX_PARALLEL;
  // Without the options, the saved camera has the defaults 45, 1 and 1000 where the perspective
  // one has 60, 0.5 and 500.
  parallel.optionsGiven = false;

  for (const Format& format : Formats(kNx5)) {
    const bool old = format.version < kNx10;
    TestPart part(format);
    // The front view is at place 1 in the file in either case; before NX 10 the list of tags has
    // it one position later.
    const unsigned int mine = AddView(format.version), front = Views()[old ? 2 : 1];
    unsigned int tag = 0;
    ASSERT_EQ(TVX_SetWorkView(mine), TVX_NO_ERROR);
    ASSERT_EQ(TVX_CreateDisplayCamera(perspective, mine, tag), TVX_NO_ERROR);
    ASSERT_EQ(TVX_CreateDisplayCamera(parallel, front, tag), TVX_NO_ERROR);
    // The two cameras take the tags mine + 1 and mine + 2, so the points they bring along use up
    // none.
    EXPECT_EQ(tag, mine + 2);
    const PartFile file = part.Save();
    const FileSegment& main = file.Main();
    // Each new camera adds two points, and these four are the last in the file: the first camera
    // refers to points and points + 1, the second to the two after them.
    const size_t points = main.All("UGS::POINT").size() - 4;

    Bytes first(main);
    first.Text(3, "Lens").U32(1, 1).U8(1).U32(9).F64(0, 1, 0, 0, 0, 1, 1, 0, 0);
    first.Descriptor(59, 0, 3).F64(60, 2, 10, -10, 0.5, 500);
    if (format.version >= kNx1980) first.F64(0.01, 0.01);
    first.Class("UGS::VIEW_perspective_relative").F64(30).U8(1).F64(0, 0);
    first.Object("UGS::POINT", points).Object("UGS::POINT", points + 1);
    old ? first.U32(1, 7, 9, 5).Object(kView, 7) : first.U32(2, 9, 20, 8).Object(kView, 8);
    if (format.version >= kNx1980) first.U32(0);
    EXPECT_TRUE(RecordEndsWith(main.At(kCamera, 8), first.U8(1, old, 1, 1, 1, 1, 1, 0)));
    EXPECT_TRUE(RecordContains(main.At("UGS::POINT", points + 1), Bytes(main).F64(4, 5, 6)));

    Bytes second(main);
    // The distance is the camera's 10 plus 0.1 instead of the caller's 30, as the options do not
    // count here.
    second.F64(10.1).U8(0).F64(0, 0);
    second.Object("UGS::POINT", points + 2).Object("UGS::POINT", points + 3);
    (old ? second.U32(0, 0, 1, 2) : second.U32(2, 0, 0, 0)).Object(kView, 1);
    if (format.version >= kNx1980) second.U32(0);
    EXPECT_TRUE(RecordEndsWith(main.At(kCamera, 9), second.U8(1, 1, 0, 0, 0, 1, 1, 0)));
    EXPECT_TRUE(RecordContains(main.At(kCamera, 9), Bytes(main).F64(45, 2, 10, -10, 1, 1000)));

    // The work view is the added one, so the cache names its camera at place 8 and not the later
    // camera of the front view.
    EXPECT_TRUE(RecordContains(main.At(kViewCache), Bytes(main).U32(2, 2).Object(kCamera, 8)));
  }
}

TEST(Camera, StandardOnesFollowFromTheirPositionBeforeNx10) {
  for (const Format& format : Formats(kNx5, kNx8)) {
    const PartFile file = TestPart(format).Save();
    const FileSegment& main = file.Main();
    const Record& camera = main.At(kCamera, 7);
    EXPECT_TRUE(RecordContains(
        camera, Bytes(main).Text(3, format.version == kNx5 ? "Trimetric" : "TFR-TRI")));

    Bytes expected(main);
    // The depth 701.83948 is the z bound of the trimetric view's box in millimetres, used with
    // both signs; the distance in the next line is again 0.1 more.
    RawDoubles(expected.F64(45), {0.1809530585044257, 701.8394773188866, -701.8394773188866});
    RawDoubles(expected.F64(1, 1000).Class("UGS::VIEW_perspective_relative"), {701.9394773188866});
    expected.Zeros(17).Object("UGS::POINT", 29).Object("UGS::POINT", 31);
    expected.Hex("02 00 00 00 00 00 00 00 01 00 00 00 02 00 00 00").Object(kView, 7);
    EXPECT_TRUE(RecordEndsWith(camera, expected.Hex("01 01 00 00 00 01 01 00")));
  }
}

// Before NX 10 the views that the caller adds are written among the standard ones.
TEST(Camera, AndItsViewNameEachOtherWhereverTheAddedViewsGo) {
  constexpr std::string_view kViewNames[] = {"TOP",    "FRONT", "RIGHT",   "BACK",
                                             "BOTTOM", "LEFT",  "TFR-ISO", "TFR-TRI"};
  for (const Format& format : Formats(kNx5, kNx8)) {
    for (const int added : {1, 3}) {
      TestPart part(format);
      std::string lastName;
      unsigned int last = 0, camera = 0;
      for (int i = 0; i < added; ++i) {
        lastName = "Mine" + std::to_string(i);
        last = AddView(format.version, lastName.c_str());
      }
      ASSERT_EQ(TVX_CreateDisplayCamera({"Lens"}, last, camera), TVX_NO_ERROR);
      const PartFile file = part.Save();
      const FileSegment& main = file.Main();

      const size_t closing = format.version == kNx5 ? 19 : 21;
      const auto expectPair = [&](size_t cameraIndex, std::string_view viewName) {
        const Record& camera = main.At(kCamera, cameraIndex);
        // A camera ends in the number of its view and eight single bytes, so the number starts 12
        // bytes before the end. The check then goes back from that view to the camera, so a link
        // that holds in one direction alone fails.
        const uint32_t viewNumber = camera.ReadLast(12).U32();
        const auto views = main.All(kView);
        const auto view = std::ranges::find(views, viewNumber, &Record::number);
        ASSERT_NE(view, views.end()) << cameraIndex;
        EXPECT_TRUE(RecordContains(*view, Bytes(main).Chars(viewName).U8(0))) << cameraIndex;
        EXPECT_EQ(view->ReadLast(closing + 4).U32(), camera.number) << cameraIndex;
      };
      // Cameras keep the order of these names however many views are added, while the views'
      // places shift; hence each view is found by its number. The camera made for the last added
      // view comes ninth.
      for (size_t i = 0; i < std::size(kViewNames); ++i) expectPair(i, kViewNames[i]);
      expectPair(8, lastName);
    }
  }
}

TEST(Camera, StandardOnesLookFromTheirEyePointFromNx10) {
  const PartFile file = TestPart({kNx1980, false, true}).Save();
  const FileSegment& main = file.Main();
  // The front view looks along y, so its eye lies at minus the depth plus 0.1: 28.78256 + 0.1 =
  // 28.88256. With two points to a camera, the second camera's begin at place 2.
  EXPECT_TRUE(RecordContains(main.At("UGS::POINT", 2), Bytes(main).F64(0, -28.882558179945445, 0)));
  EXPECT_TRUE(RecordContains(
      main.At(kCamera, 1),
      Bytes(main).F64(45, 0.156110723411366, 28.782558179945443, -28.782558179945443, 1, 1000)));
}

TEST(Layout, FormsARingBeforeNx10) {
  for (const Format& format : Formats(kV15, kNx8)) {
    const PartFile file = TestPart(format).Save();
    const FileSegment& main = file.Main();
    uint32_t number = main.At("UGS::LAYOUT_canned").number;
    // Seven layouts are followed by link; the second "L1" checks that the last leads back to the
    // first.
    for (const char* name : {"L1", "L2", "L3", "L4", "L6", "!DRAWING", "!MODEL", "L1"}) {
      EXPECT_TRUE(RecordContains(main.records.at(number), Bytes(main).Chars(name).U8(0))) << name;
      number = main.records.at(number).Link();
    }
  }
}

TEST(Layout, ArrangesTheViews) {
  for (const Format& format : Formats()) {
    const bool raw = format.version == kV15;
    const PartFile file = TestPart(format).Save();
    const FileSegment& main = file.Main();

    Bytes single(main);
    const size_t view = format.version < kNx10 ? 0 : 7;
    if (!raw) single.Descriptor(61, 1, 3, format.version >= kNx3).U8(1).U32(1);
    single.Class("UGS::LAYOUT_member_view");
    raw ? RawDoubles(single, {-32000, 32000, -32000, 32000})
        : single.F64(-32000, 32000, -32000, 32000);
    single.Object(kView, view).U8(1);
    (raw ? single.Hex("01 00 00 00") : single.U32(1)).Object("UGS::LAYOUT_layout_cache");
    single.Object(kView, view);
    raw ? single.Hex("01 00 00") : single.U16(1).U8(0);
    EXPECT_TRUE(RecordEndsWith(main.At("UGS::LAYOUT_canned"), single));

    Bytes six(main);
    // This is the right third and lower half of an area from -32000 to 32000: 32000 - 64000 / 3 =
    // 10666.67. V15 keeps the fraction, later generations drop it.
    raw ? RawDoubles(six, {10666.666666666666, 32000, -32000, 0})
        : six.F64(10666, 32000, -32000, 0);
    six.Object(kView, 2).U8(0).Object(kView, 7).U16(1).U8(0);
    EXPECT_TRUE(RecordEndsWith(main.Last("UGS::LAYOUT_canned"), six));
  }
}

TEST(Light, WritesTheTableOfItsGenerationAndUnit) {
  constexpr const char* kLight = "UGS::LIGHT_source";
  for (const Format& format : FormatsInBothUnits(kNx3)) {
    const int version = format.version;
    const PartFile file = TestPart(format).Save();
    const FileSegment& main = file.Main();

    Bytes last(main);
    last.U16(1, 1);
    // Before NX 10 the last light leads back to the first; from then on the chain ends with it.
    version < kNx10 ? last.Object(kLight) : last.NoObject();
    last.OptPointer().Class("UGS::RM_one_complex_record_area");
    last.Class("UGS::RM_one_complex_record_area").NoClass();
    last.U32(0x00070166).Class("UGS::NAMREC").Text(3, "Scene Right Bottom").U32(1);
    last.U32(0x003E6062).Class("UGS::LIGHT").F64(version < kNx2412 ? 0.1 : 0.23, 1, 1, 1);
    if (version < kNx2412) {
      // The first three coordinates minus the next three give (0.57735, -0.57735, 0.57735), a
      // vector of length 1, in this table and in both later ones. The tiny last value is
      // little-endian in every part, unlike the doubles before it.
      RawDoubles(last.F64(138.9485, -81.58735, 0.5773503, 138.3711, -81.01),
                 {1.4210854715202004e-14});
    } else if (format.inch) {
      last.F64(6.31589, -4.21693, 0.57735, 5.73854, -3.63958, 6.66134e-16);
    } else {
      last.F64(146.336, -93.0228, 0.57735, 145.759, -92.4454, 0);
    }
    last.F64(1, 60, 5, 2).U32(6, 0);
    version < kNx8 ? last.U32(0, 0, 256, 4) : last.U32(0, 256, 4, 0);
    EXPECT_TRUE(RecordIs(main.Last(kLight), last.Descriptor(182, 0, 3)));
    EXPECT_EQ(main.At(kLight).Link(), main.At(kLight, 1).number);
  }
}

}  // namespace
}  // namespace Tessra
