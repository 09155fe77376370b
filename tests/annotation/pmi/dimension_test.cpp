// PMI dimensions: their checks, their texts, their records and how they hold on to their edges.

#include <locale>
#include <optional>

#include <gmock/gmock.h>

#include "support/annotation_areas.h"
#include "support/pmi_objects.h"

namespace Tessra {
namespace {

using testing::DoubleNear;
using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::Pointwise;

constexpr uint32_t kNone = 0xFFFFFFFF;

// A row stands for a record class, not for a type: the angular type 1 has two rows, told apart by
// their values. At 180 a file holds the minor class and at 180.5 the major one, so each value must
// stay on its side of that limit or In looks for the wrong class.
struct DimensionClass {
  int type;
  double value;
  const char* inNx5;
  const char* later;
  int subtype;

  const Record& In(const PartFile& file) const {
    return file.Main().At(file.version == kNx5 ? inNx5 : later);
  }
};
constexpr DimensionClass kParallel = {0, 25, "UGS::PMILW_DIM_parallel",
                                      "UGS::PMI::ParallelDimension", 3};
constexpr DimensionClass kMinor = {1, 180, "UGS::PMILW_DIM_angular_minor",
                                   "UGS::PMI::MinorAngleDimension", 6};
constexpr DimensionClass kMajor = {1, 180.5, "UGS::PMILW_DIM_angular_major",
                                   "UGS::PMI::MajorAngleDimension", 7};
constexpr DimensionClass kRadius = {2, 25, "UGS::PMILW_DIM_radius", "UGS::PMI::RadiusDimension", 9};
constexpr DimensionClass kDiameter = {3, 25, "UGS::PMILW_DIM_diameter",
                                      "UGS::PMI::DiameterDimension", 10};

// The result serves two ends: its named blocks are read with Only and All, and its end is the
// offset in the record at which the fields built by ExpectedFields begin.
AnnotationAreas AreasOf(const PartFile& file, const DimensionClass& dimension) {
  return ReadAnnotationAreas(file.Main(), dimension.In(file));
}

// Without their line ends.
std::vector<std::string> TextsOf(const PartFile& file) {
  std::vector<std::string> texts;
  // Texts come out grouped by kind, not by dimension: the main texts first, then the tolerances,
  // then the prefixes. The loop variable is a std::string so that + can join it to the literals.
  for (const std::string kind : {"dim_or_main", "tolerance", "dia_rad"}) {
    for (const Record& record : file.Main().All("UGS::ANN_TEXT_" + kind + "_text")) {
      const std::string line = ReadAnnotationAreas(file.Main(), record).Only("EDTEXT").text;
      // A text that is nothing but its line end still counts as an entry, an empty string. The
      // tolerance case that expects one empty text depends on this.
      texts.push_back(line.substr(0, line.size() - 1));
    }
  }
  return texts;
}

// From the type descriptor on.
Bytes ExpectedFields(const PartFile& file, const DimensionClass& dimension) {
  // The fields are appended in the order of the record, so these lines can't change places. A test
  // with == covers one generation, while >= keeps a field for later ones too: a new generation
  // would get the >= lines at once and none of the == ones.
  const int code = file.version;
  const bool parallel = dimension.type == 0;
  Bytes bytes(file.Main());
  bytes.Descriptor(26, dimension.subtype, 3);
  code >= 32 ? bytes.U8(0, 132).U16(66, 2, 1) : bytes.U16(2, 1).U8(0, 6);
  bytes.U16(code == 25 ? 21 : code == 27 ? 41 : code == 29 ? 61 : code == 34 ? 12000 : 91);
  // A comparison passed to Zeros is a count: true is one and false is none, so 25 has a zero here
  // that the others lack.
  bytes.Zeros(code == 25).Object("UGS::ASSOC_annotation_point").U32(kNone, kNone).NoClass();
  if (code != 25) bytes.NoObject();
  code >= 29 ? bytes.Object("UGS::Annot::Association") : bytes.NoObject();
  if (code >= 32) {
    bytes.NoObject().Class("UGS::Annot::BreakSetting").F64(6.35).U8(0);
    bytes.Class("UGS::Annot::ForeshorteningSymbolSetting").F64(6.35, 6.35, 45).U16(1, 1);
  }
  if (code >= 34) bytes.Object("UGS::Annot::SuppressionStatus");

  // The number is read from the file rather than fixed. All three layouts below hold it, but with
  // other neighbours: before kNone in 25, on its own in 27, after kNone from 29 on.
  const uint32_t xform = file.Main().Last("UGS::XFORM").number;
  if (code == 25) bytes.F32(0, 0, 0.5, 0, 0.5, 0).U32(xform, kNone).F32(0);
  if (code == 27) bytes.F32(0, 0.5, 0, 0.5, 0, 0).NoObject().F32(0).U32(xform).U8(0);
  if (code >= 29) bytes.F32(0, 0, 0.5, 0, 0.5, 0, 1, 0).U32(kNone, xform);
  if (code >= 34) bytes.U32(0, parallel ? 0 : 6);
  bytes.Zeros(code >= 29).U8(0, 0, 1).Zeros(code >= 34);
  // The origin changes both width and place: before 29 it is three floats after the empty object,
  // from then on three doubles in front of it.
  code < 29 ? bytes.NoObject().F32(14, 23, 31) : bytes.F64(14, 23, 31).NoObject();
  bytes.F32(14, 23, 14 + 8, 23 + 3.5 + 2).U16(1);
  if (code >= 29) bytes.F64(0.1);

  if (code < 29) bytes.NoClass().U32(0).U16(1).U8(1, 1);
  if (code == 29) bytes.NoClass().U32(0).U8(0, 1, 1, 1);
  if (code == 32) bytes.NoClass().U32(parallel ? 1 : 0).U8(0, 1, 1).U32(1);
  if (code >= 34) bytes.F64(1, 1, 1).NoClass().U16(0).U8(0, 0, 0, 1, 1, 1, 0, 0, 0);
  bytes.F64(dimension.value).NoObject();

  if (code == 25) bytes.U8(0).F32(1, 0.5, 1, 2.5).Zeros(4);
  if (code == 27) bytes.U8(0).NoClass().F32(0.5, 1, 2.5, 1).Zeros(4);
  if (code >= 29) bytes.NoClass();
  if (code >= 32) bytes.Text(4, "(").Text(4, ")").U32(kNone, kNone).U8(1).U32(2, kNone);
  if (code >= 29) bytes.NoObject().F32(0.5, 1, 1, 2.5);
  // A parallel dimension has two zeros more than the other types in these generations. From 34 on
  // five more follow for each type, which makes 10 + 5 = 15 for a parallel and 8 + 5 = 13 for the
  // rest.
  if (code == 29) bytes.Zeros(parallel ? 7 : 5);
  if (code >= 32) bytes.Zeros(parallel ? 10 : 8).Zeros(code >= 34 ? 5 : 0);

  // The end of the record depends on the type. A parallel adds nothing in 27, and a radius, type
  // 2, adds nothing in any generation.
  if (parallel && code == 25) bytes.NoClass();
  if (parallel && code >= 29) bytes.NoObject();
  if (dimension.type == 1) code < 29 ? bytes.U16(3, 1) : bytes.F64(360).U16(3, 1).U8(0);
  // One double or two words: eight bytes either way, so the length of the record can't tell the
  // two layouts apart and the bytes have to be compared.
  if (dimension.type == 3) code < 29 ? bytes.F64(31.8) : bytes.U32(0, 0);
  return bytes;
}

TEST(PmiDimension, EveryKindWritesItsFields) {
  for (const Format& format : Formats(kNx5)) {
    for (const DimensionClass& kind : {kParallel, kMinor, kMajor, kRadius, kDiameter}) {
      SCOPED_TRACE(kind.later);
      TestPart part(format);
      const DraftDimension dimension(part, kind.type);
      unsigned int tag = 0;
      EXPECT_OK(dimension->SetValue(kind.value));
      EXPECT_OK(dimension->SetTextParameter(TVX_DIMENSION_MAIN_TEXT, 8));
      EXPECT_OK(dimension->Create());
      EXPECT_OK(dimension->AskTag(tag));
      EXPECT_OK(TVX_ObjSetName(tag, "D1", nullptr));
      // Generations before kNx12 refuse a suppression status, so the call is skipped for them. It
      // needs the tag, which exists after Create.
      EXPECT_OK(format.version < kNx12 ? TVX_NO_ERROR : Pmi(part).SetSuppressionStatus(tag, true));

      const PartFile file = part.Save();
      const Bytes fields = ExpectedFields(file, kind);
      EXPECT_TRUE(RecordEndsWith(kind.In(file), fields));
      // The check above looks at the end of the record alone. This one adds that the fields start
      // exactly where the annotation areas stop: a stray byte between the two would pass the first
      // check and fail here.
      EXPECT_EQ(AreasOf(file, kind).end + fields.bytes().size(), kind.In(file).bytes.size());
    }
  }
}

TEST(PmiDimension, BlocksHoldTheDrawingAndSettingsStayLive) {
  TestPart part({.version = kNx12, .inch = true});
  const DraftDimension parallel(part, TVX_DIMENSION_PARALLEL);
  const DraftDimension angular(part, TVX_DIMENSION_ANGULAR);
  const DraftDimension radius(part, TVX_DIMENSION_RADIUS);
  const TVX_AnnotationLineAttributes dashed = {{0, 0, 0}, 1, 6};
  TVX_DimensionRadialPreferences* prefix = nullptr;
  EXPECT_OK(radius->AskRadialPreferences(prefix));
  EXPECT_OK(prefix->SetPrefixMode(1));
  EXPECT_OK(prefix->SetRadiusPrefixStyle(2));
  EXPECT_OK(prefix->SetRadialValue(0.75));
  EXPECT_OK(radius->SetTextPosition(TVX_DIMENSION_RADIAL_TEXT, SampleOrigin()));
  EXPECT_OK(radius.lines->SetExtensionLineAttributes(0, &dashed));
  EXPECT_OK(parallel.lines->SetExtensionLineAttributes(0, &dashed));
  EXPECT_OK(parallel->SetPrecision(TVX_DIMENSION_MAIN_TEXT, 6));
  for (const auto& each : {parallel, angular, radius}) EXPECT_OK(each->Create());
  // These calls come after Create and still succeed: the line and arrow settings stay open once
  // the dimension exists, whereas asking for its lettering preferences is then refused.
  EXPECT_OK(parallel.lines->SetArrowheadType(0, 14));
  EXPECT_OK(parallel.lines->SetArrowheadType(1, 23));

  const PartFile file = part.Save();
  EXPECT_THAT(TextsOf(file), ElementsAre("25.000000", "25<$s>", "25", "SR"));
  const auto arrow = [&](const DimensionClass& kind, size_t side) {
    const std::vector<double> doubles = AreasOf(file, kind).All("ARWBLK").at(side).doubles;
    return std::vector(doubles.begin(), doubles.begin() + 3);
  };
  EXPECT_THAT(arrow(kParallel, 0), Pointwise(DoubleNear(1e-9), {0.0, 20.0, kPi}));
  EXPECT_THAT(arrow(kParallel, 1), Pointwise(DoubleNear(1e-9), {25.0, 20.0, 0.0}));
  // Counter-clockwise at the start of an arc, clockwise at its end.
  EXPECT_THAT(arrow(kMinor, 0), Pointwise(DoubleNear(1e-9), {24.0, 13.0, kPi / 2}));
  // Both ends give pi / 2, for different reasons. Around the centre (14, 13) with radius 10 the
  // arc starts at the far right, where counter-clockwise is straight up, and ends at the far left,
  // where clockwise is straight up.
  EXPECT_THAT(arrow(kMinor, 1), Pointwise(DoubleNear(1e-9), {4.0, 13.0, kPi / 2}));
  EXPECT_THAT(AreasOf(file, kMinor).All("ARCBK").at(1).doubles, ElementsAre(14, 13, 10));
  EXPECT_EQ(AreasOf(file, kMinor).Only("TXTBL1").doubles[2], 0);  // above the centre

  const AnnotationAreas areas = AreasOf(file, kParallel);
  EXPECT_THAT(areas.Only("TXTBL1").doubles,
              ElementsAre(14, 23, 0, 0.125, 0, 0.125, 0.125, 1, 0, 1));
  EXPECT_THAT(areas.All("ARWBLK").at(0).words, ElementsAre(0x0104, 9, 1));
  EXPECT_THAT(areas.All("ARWBLK").at(1).words, ElementsAre(0x0201, 9, 2));
  std::vector<uint32_t> lineCodes;
  for (const auto& line : areas.All("LINEBK")) lineCodes.push_back(line.words[1]);
  // In hex these are 0x103, 0x203, 0x104 and 0x204. The high byte counts the sides from one, as in
  // the arrow blocks, and the low byte tells the two kinds of line apart.
  EXPECT_THAT(lineCodes, ElementsAre(259, 515, 260, 516));
  EXPECT_THAT(areas.Only("PBDIMR").doubles,
              ElementsAre(0.125, 0.005, -0.005, 5, 0, 0, 0, 0, 0.1, -0.1, 0.0508 * 0.03937007874016,
                          0.52359878, 0.04, 0.1));
  // Word 3 is the number of decimals in the main text: 6 here, where the text is 25.000000, and 0
  // for the radius below, whose text is 25.
  EXPECT_THAT(areas.Only("PBDIMR").words,
              ElementsAre(5, 1, 5, 6, 3, 0, 4, 16, 16, 1, 3, 1, 1, 2, 2, 4, 2, 5, 2, 1, 1, 4, 2, 1,
                          2, 1, 1, 1, 1, 1, 1, 0, 0, 0));
  // These words are read in rows of three. Index 5 * 3 + 1 = 16 is the middle word of row 5, which
  // shows the dashed extension line; for the radius below it is row 4, index 13.
  EXPECT_EQ(areas.words.at(0x00124A00)[5 * 3 + 1], 2);

  const AnnotationAreas radial = AreasOf(file, kRadius);
  EXPECT_EQ(radial.Only("PBDIMR").doubles.back(), 0.75);
  EXPECT_THAT(radial.Only("PBDIMR").words,
              ElementsAre(5, 1, 5, 0, 3, 0, 4, 16, 16, 1, 3, 1, 1, 2, 2, 4, 2, 5, 2, 1, 2, 1, 3, 1,
                          2, 1, 1, 1, 1, 2, 2, 0, 0, 0));
  EXPECT_EQ(radial.words.at(0x00124A00)[4 * 3 + 1], 2);
}

TEST(PmiDimension, ComposesItsTextsWhateverTheLocale) {
  // Changes the decimal point and nothing else. A number formatted with the global locale would
  // read 25,00 and fail against the table.
  struct Comma : std::numpunct<char> {
    char do_decimal_point() const override { return ','; }
  };
  // Types 0 to 3 write the tolerance as a text of its own, which needs a position: the unplaced
  // case of type 1 loses it and gets code 1, like type 8. Types 4 to 7 put the limits into the
  // main text and need no position: 10 + 0.5 = 10.50 and 10 - 0.25 = 9.75. Type 6 starts with the
  // larger limit even where the lower tolerance supplies it. Of two stacked values, a blank pads
  // the shorter.
  const struct {
    int type;
    double value, upper, lower;
    bool placed;
    std::vector<std::string> texts;
    uint32_t code;
  } cases[] = {
      {0, 25, 0.1, -0.05, true, {"25.00", "<$t>0.10"}, 4},
      {1, 25, 0.1, -0.05, true, {"25.00", "<T+0.10!-0.05>"}, 5},
      {1, 25, -0.1, 0, true, {"25.00", "<T-0.10!-0.00>"}, 5},
      {1, 25, 0.1, -0.05, false, {"25.00"}, 1},
      {2, 25, 0, -0.05, true, {"25.00", "<T+0.00! 0.00>"}, 6},
      {3, 25, 0.1, 0.05, true, {"25.00", "<T 0.00!+0.05>"}, 7},
      {4, 10, 0.5, -0.25, false, {"<T10.50! 9.75>"}, 3},
      {5, 10, 0.5, -0.25, false, {"<T 9.75!10.50>"}, 11},
      {6, 10, -0.25, 0.5, false, {"10.50 - 9.75"}, 10},
      {7, 10, 0.5, -0.25, false, {"9.75 - 10.50"}, 2},
      {8, 10, 0.5, -0.25, true, {""}, 1},
  };
  const std::locale before = std::locale::global(std::locale(std::locale(), new Comma));
  for (const auto& each : cases) {
    SCOPED_TRACE(each.type);
    TestPart part(kNx2412);
    const DraftDimension dimension(part, TVX_DIMENSION_PARALLEL);
    TVX_DimensionTolerancePreferences* tolerance = nullptr;
    EXPECT_OK(dimension->SetValue(each.value));
    EXPECT_OK(dimension->CreateTolerance(each.type, tolerance));
    EXPECT_OK(tolerance->SetUpperTolerance(each.upper));
    EXPECT_OK(tolerance->SetLowerTolerance(each.lower));
    for (const int text : {1, 3}) EXPECT_OK(dimension->SetPrecision(text, 2));
    // Text 3 is the tolerance text. It can be placed because CreateTolerance ran first; on a
    // parallel without a tolerance the same call gives TVX_INVALID_DATA.
    EXPECT_OK(each.placed ? dimension->SetTextPosition(3, SampleOrigin()) : TVX_NO_ERROR);
    EXPECT_OK(dimension->Create());

    const PartFile file = part.Save();
    EXPECT_THAT(TextsOf(file), ElementsAreArray(each.texts));
    EXPECT_EQ(AreasOf(file, kParallel).Only("PBDIMR").words[1], each.code);
  }
  // The locale belongs to the whole process, so it is put back for the tests that follow. An
  // ASSERT in the loop could return before this line.
  std::locale::global(before);
}

TEST(PmiDimension, HoldsOnToItsEdges) {
  for (const int version : {kNx7, kNx8}) {
    TestPart part(version);
    const DraftDimension parallel(part, TVX_DIMENSION_PARALLEL);
    EXPECT_OK(parallel->SetSecondObject(AddSolid(Cylinder()).edges[0], nullptr));
    EXPECT_OK(parallel->Create());
    // The first side's point, 24 mm along an edge of 100, stands in for a parameter.
    const DraftDimension angular(part, TVX_DIMENSION_ANGULAR);
    const double half = 0.5;
    EXPECT_OK(angular->SetSecondObject(angular.edges[4], &half));
    EXPECT_OK(angular->Create());

    const PartFile file = part.Save();
    const FileSegment& main = file.Main();
    // kNx7 keeps the links in blocks of the dimension's own record, and the loop moves on after
    // checking them. kNx8 has separate associativity records, checked further down.
    if (version == kNx7) {
      const auto ends = AreasOf(file, kParallel).All("ANASOC");
      EXPECT_THAT(ends.at(0).words,
                  ElementsAre(main.At("UGS::Annot::DraftPoint").number, 1, 100, 1, 0));
      EXPECT_THAT(ends.at(1).words,
                  ElementsAre(main.At("UGS::Solid::Edge", 12).number, 2, 0, 2, 0));
      // These blocks hold 0 or 100, not the exact place on the edge. The first side, at 0.24,
      // gives 0 and the second, at 0.5, gives 100, so the middle already counts as the far end.
      EXPECT_EQ(AreasOf(file, kMinor).All("ANASOC").at(0).words[2], 0);
      EXPECT_EQ(AreasOf(file, kMinor).All("ANASOC").at(1).words[2], 100);
      continue;
    }
    EXPECT_TRUE(RecordIs(main.At("UGS::Annot::Association"),
                         Bytes(main)
                             .U8(1)
                             .U32(2)
                             .Object("UGS::Annot::DraftPointAssociativity")
                             .Object("UGS::Annot::PointAssociativity")));
    const auto alongEdges = main.All("UGS::Annot::LineWithParmAssociativity");
    ASSERT_EQ(alongEdges.size(), 2);
    // The last eight bytes are the place as a share of the length: 24 / 100 = 0.24. This one is
    // computed, hence the margin; the 0.5 given by the caller has to come back exactly.
    EXPECT_NEAR(alongEdges[0].ReadLast(8).F64(), 0.24, 1e-9);
    EXPECT_TRUE(RecordEndsWith(
        alongEdges[1], Bytes(main).U8(2, 0).NoObject().Object("UGS::WireFrame::Line", 2).F64(0.5)));
  }
}

// The dimension is built step by step, without DraftDimension, so that Create can be tried at each
// stage. A refused Create leaves it open for further settings.
TEST(PmiDimension, DropsAHalfGivenSideAndWritesNoNanForALineOfNoLength) {
  for (const DimensionClass& kind : {kRadius, kDiameter}) {
    TestPart part(kNx10);
    TVX_PmiDimension* dimension = nullptr;
    TVX_DimensionLineAndArrowParms* lines = nullptr;
    const double* point = SampleOrigin();
    EXPECT_OK(Pmi(part).CreateDimensionObject(kind.type, dimension));
    EXPECT_EQ(dimension->Create(), TVX_CANNOT_ASSOCIATE);
    EXPECT_OK(dimension->SetFirstObject(AddSolid(Cylinder()).edges[0], nullptr));
    EXPECT_OK(dimension->SetOrigin(point));
    EXPECT_OK(dimension->SetTextPosition(TVX_DIMENSION_MAIN_TEXT, point));
    EXPECT_OK(dimension->AskLineArrowPreferences(lines));
    // Each line starts and ends at the same point and so has no direction. The angles in the
    // blocks must then be 0, where dividing by the length would give NaN.
    for (const int side : {0, 1}) EXPECT_OK(lines->SetDimensionLine(side, point, point));
    EXPECT_EQ(dimension->Create(), TVX_INCOMPLETE_ANNOTATION);
    // One side point is enough for Create to succeed. Side 1 has a line but no point, so it is
    // left out, and one line and one arrow remain.
    EXPECT_OK(lines->SetSidePoint(0, point));
    EXPECT_OK(dimension->Create());

    const AnnotationAreas areas = AreasOf(part.Save(), kind);
    EXPECT_EQ(areas.All("LINEBK").size(), 1);
    EXPECT_EQ(areas.Only("ARWBLK").doubles[2], 0);
    EXPECT_EQ(areas.Only("TXTBL1").doubles[2], 0);
    EXPECT_EQ(areas.Only("PBDIMR").words[26], 2);
  }
}

// The factory takes any type; one that is none of the four measures no edge and is never built.
TEST(PmiDimension, OfAnotherTypeTakesNoEdge) {
  TestPart part(kNx2412);
  // One straight and one round edge: between them they suit all four known types, so a refusal
  // below comes from the type and not from the shape of the edge.
  const TestSolid box = AddSolid(Box());
  const TestSolid cylinder = AddSolid(Cylinder());
  for (const int type : {-1, 4, 99}) {
    SCOPED_TRACE(type);
    TVX_PmiDimension* dimension = nullptr;
    ASSERT_EQ(Pmi(part).CreateDimensionObject(type, dimension), TVX_NO_ERROR);
    for (const unsigned int edge : {box.edges[0], cylinder.edges[0]}) {
      EXPECT_EQ(dimension->SetFirstObject(edge, nullptr), TVX_CANNOT_ASSOCIATE);
      EXPECT_EQ(dimension->SetSecondObject(edge, nullptr), TVX_CANNOT_ASSOCIATE);
    }
    EXPECT_EQ(dimension->Create(), TVX_CANNOT_ASSOCIATE);
  }
}

TEST(PmiDimension, AnArcOfNoSizeHasNoAngle) {
  TestPart part(kNx8);
  const DraftDimension dimension(part, TVX_DIMENSION_ANGULAR);
  EXPECT_OK(dimension->SetOrigin(nullptr));
  EXPECT_OK(dimension.lines->SetArcPoints(0, nullptr));
  EXPECT_OK(dimension.lines->SetSidePoint(0, nullptr));
  EXPECT_OK(dimension->Create());

  const AnnotationAreas areas = AreasOf(part.Save(), kMinor);
  EXPECT_EQ(areas.All("ARWBLK").at(0).doubles[2], 0);
  EXPECT_EQ(areas.Only("TXTBL1").doubles[2], 0);
}

TEST(PmiDimension, AStackedToleranceIsThreeCharactersHigh) {
  TestPart part(kNx12);
  const DraftDimension dimension(part, TVX_DIMENSION_PARALLEL);
  TVX_DimensionTolerancePreferences* tolerance = nullptr;
  EXPECT_OK(dimension->CreateTolerance(TVX_DIMENSION_UPPER_AND_LOWER, tolerance));
  EXPECT_OK(dimension->SetTextPosition(TVX_DIMENSION_TOLERANCE_TEXT, Vec3{7, 8, 0}.data()));
  EXPECT_OK(dimension->Create());
  // The second text block is the tolerance. Its character size is 3.5 and its height 3 * 3.5 =
  // 10.5, while a text of one line has the same number in both places.
  EXPECT_THAT(AreasOf(part.Save(), kParallel).All("TXTBL1").at(1).doubles,
              ElementsAre(7, 8, 0, 3.5, 0, 10.5, 7, 1, 0, 1));
}

// Without a style set, a radius is shown with "R" and a diameter with "<O>". The style after the
// listed ones shows the caller's own text, and without one "R" for a radius, "DIA" for a diameter.
TEST(PmiDimension, APrefixNeedsAPositionAndAKnownStyle) {
  const std::string custom(30, 'x');
  const std::string shortened = custom.substr(0, 26);
  // Style 3 asks for the caller's text on a diameter, but on a radius that is style 4. A diameter
  // with style 4 is past its last one and shows no prefix, and neither does a diameter without a
  // position. The main text stays in each case.
  const struct {
    DimensionClass kind;
    std::optional<int> style;
    bool placed;
    bool ownText;
    std::vector<std::string> texts;
  } cases[] = {{kDiameter, 0, true, true, {"25", "<O>"}},
               {kDiameter, 0, false, true, {"25"}},
               {kDiameter, 3, true, true, {"25", shortened}},
               {kDiameter, 3, true, false, {"25", "DIA"}},
               {kDiameter, 4, true, true, {"25"}},
               {kDiameter, std::nullopt, true, true, {"25", "<O>"}},
               {kRadius, std::nullopt, true, true, {"25", "R"}},
               {kRadius, 4, true, true, {"25", shortened}},
               {kRadius, 4, true, false, {"25", "R"}}};
  for (const auto& [kind, style, placed, ownText, texts] : cases) {
    SCOPED_TRACE(testing::Message() << kind.later << " " << style.value_or(-1) << " " << ownText);
    TestPart part(kNx2212);
    const DraftDimension dimension(part, kind.type);
    TVX_DimensionRadialPreferences* prefix = nullptr;
    EXPECT_OK(dimension->AskRadialPreferences(prefix));
    EXPECT_OK(prefix->SetPrefixMode(2));
    if (style) {
      EXPECT_OK(kind.type == kRadius.type ? prefix->SetRadiusPrefixStyle(*style)
                                          : prefix->SetDiameterPrefixStyle(*style));
    }
    EXPECT_OK(ownText ? prefix->SetPrefixText(custom.c_str()) : TVX_NO_ERROR);
    EXPECT_OK(placed ? dimension->SetTextPosition(5, SampleOrigin()) : TVX_NO_ERROR);
    EXPECT_OK(dimension->Create());

    const PartFile file = part.Save();
    EXPECT_EQ(TextsOf(file), texts);
    // Word 15 follows what is shown, not what was asked for: the prefix mode is 2 in each case,
    // yet the word is 5 when no prefix text is written.
    EXPECT_EQ(AreasOf(file, kind).Only("PBDIMR").words[15], texts.size() == 2 ? 2 : 5);
  }
}

TEST(PmiDimension, ListsItsGeometryFromThreeAssociatedObjects) {
  for (const int count : {2, 3}) {
    TestPart part(kNx12);
    const DraftDimension dimension(part, TVX_DIMENSION_PARALLEL);
    // The first of these is also the second edge measured.
    for (int i = 0; i < count; ++i)
      EXPECT_OK(dimension->AddAssociatedObject(dimension.edges[4 + i]));
    EXPECT_OK(dimension->Create());

    const PartFile file = part.Save();
    Bytes list(file.Main());
    // The list joins the measured edges 0 and 4 with the added 4, 5 and 6, naming edge 4 once, and
    // ends with an empty object.
    list.U8(1).U32(16);
    for (const int edge : {0, 4, 5, 6}) list.Object("UGS::Solid::Edge", edge);
    EXPECT_EQ(bool(RecordContains(file.Main().At("UGS::SMSP_GEOM"), list.NoObject())), count == 3);
  }
}

TEST(PmiDimension, RefusesWhatDoesNotFitItsType) {
  TestPart part(kNx8);
  const DraftDimension parallel(part, TVX_DIMENSION_PARALLEL);
  const DraftDimension angular(part, TVX_DIMENSION_ANGULAR);
  const DraftDimension radius(part, TVX_DIMENSION_RADIUS);
  const double* point = SampleOrigin();
  TVX_DimensionRadialPreferences* prefix = nullptr;
  TVX_DimensionTolerancePreferences* tolerance = nullptr;
  TVX_AnnotationTextPreferences* lettering = nullptr;
  // Starts at 1 so that the 0 expected further down proves that the refused AskAnnotationTag
  // cleared it.
  unsigned int tag = 1;

  EXPECT_EQ(radius->SetFirstObject(parallel.edges[0], nullptr), TVX_CANNOT_ASSOCIATE);
  EXPECT_EQ(angular->SetSecondObject(radius.edges[0], nullptr), TVX_CANNOT_ASSOCIATE);
  EXPECT_EQ(parallel->SetFirstObject(XyMatrix(), nullptr), TVX_CANNOT_ASSOCIATE);
  EXPECT_EQ(radius->SetSecondObject(radius.edges[1], nullptr), TVX_NOT_APPLICABLE);
  EXPECT_EQ(radius.lines->SetExtensionLine(0, point, point), TVX_NOT_APPLICABLE);
  EXPECT_EQ(angular.lines->SetDimensionLine(0, point, point), TVX_NOT_APPLICABLE);
  EXPECT_EQ(parallel->AskRadialPreferences(prefix), TVX_NOT_APPLICABLE);
  EXPECT_EQ(parallel->SetMatrix(parallel.edges[0]), TVX_INVALID_MATRIX);
  EXPECT_EQ(parallel->SetPrecision(1, 7), TVX_INVALID_DATA);
  for (const int text : {2, 3, 5}) {
    EXPECT_EQ(parallel->SetTextPosition(text, point), TVX_INVALID_DATA);
  }
  // The refused type must leave no tolerance behind, or the valid call after it would give
  // TVX_HAS_TOLERANCE.
  EXPECT_EQ(parallel->CreateTolerance(-1, tolerance), TVX_INVALID_DATA);
  EXPECT_OK(parallel->CreateTolerance(1, tolerance));
  EXPECT_EQ(parallel->CreateTolerance(1, tolerance), TVX_HAS_TOLERANCE);
  EXPECT_EQ(parallel->AskAnnotationTag(tag), TVX_NOT_CREATED);
  EXPECT_EQ(tag, 0);

  EXPECT_OK(parallel->Create());
  EXPECT_EQ(parallel->Create(), TVX_ALREADY_CREATED);
  EXPECT_EQ(parallel->AskLetteringPreferences(1, lettering), TVX_ALREADY_CREATED);
  // One successful Create gives one record: the refused second try adds nothing, and the angular
  // and radius dimensions are never created.
  EXPECT_EQ(part.Save().Main().All("UGS::SMSP_PD").size(), 1);
}

}  // namespace
}  // namespace Tessra
