#include <functional>

#include "annotation/gdt/gdt_test_support.h"
#include "materials/material_test_support.h"

namespace Tessra {
namespace {

constexpr const char* kFeature = "UGS::TOL_FEAT_feature";
constexpr const char* kTolerance = "UGS::TOL_FEAT_tolerance";
constexpr const char* kDatum = "UGS::TOL_FEAT_datum";
constexpr const char* kDrf = "UGS::TOL_FEAT_drf_single";
constexpr const char* kFcf = "UGS::FCF";
constexpr const char* kScalar = "UGS::SCALAR";
constexpr const char* kText = "UGS::PMTEXT";

// One of the last `count` records of a class.
uint32_t OfLast(const FileSegment& main, const char* className, size_t count, size_t i) {
  return main.At(className, main.All(className).size() - count + i).number;
}

// A cache of the last tolerance or frame, which has `count` numbers; its own begin at `first`.
Bytes& AppendCache(Bytes& bytes, const FileSegment& main, size_t count, size_t first) {
  bytes.Class("UGS::TOL_cache");
  bytes.U32(OfLast(main, kText, count, first), OfLast(main, kText, count, first + 1));
  return bytes.U32(OfLast(main, kScalar, count, first + 1), OfLast(main, kScalar, count, first));
}

Bytes NamedOpening(const FileSegment& main, const Record& record, std::string_view name) {
  Bytes bytes(main);
  bytes.U16(1, 1).U32(record.Link()).OptPointer().Class("UGS::RM_one_complex_record_area");
  return bytes.NoClass().U32(0x00070166).Class("UGS::NAMREC").Text(3, name).U32(1);
}

TEST(GdtFeature, RecordLinksTheObjectOfItsKind) {
  for (const Format& format : Formats(kNx5, kNx12)) {
    TestPart part(format);
    GdtBody body;
    body.Size();
    body.Frame(TVX_GDT_FLATNESS);
    TVX_GDT_FeatureParms parms = body.NextFeature();
    const unsigned int twice[] = {*parms.faces, *parms.faces};
    parms = {2, const_cast<unsigned int*>(twice), "Base", "rule", 21, 22, 23};
    unsigned int tag = 0;
    ASSERT_EQ(TVX_GDT_CreateDatumIdentifier({"A"}, parms, &tag), TVX_NO_ERROR);
    const PartFile file = part.Save();
    const FileSegment& main = file.Main();

    Bytes datum = NamedOpening(main, main.At(kFeature, 2), "Base");
    datum.Descriptor(251, 1, 3).U8(0).NoClass().NoObject().Zeros(17).U16(3);
    datum.Class("UGS::FEAT_design").Object("UGS::FACE_SET", 2).U8(1).U32(1);
    datum.Class("UGS::FEAT_split_rule").NoObject().Hex("19 00").Chars("TOL_FEAT - ask feat count");
    datum.Hex("19 00").Chars("TOL_FEAT - set feat count").Text(3, "rule").U8(0);
    datum.U32(OfLast(main, kScalar, 2, 0), OfLast(main, kScalar, 2, 1)).Hex("00 00 FF FF 00 00");
    datum.U16(-1, -1, -1, -1, -1, -1).U8(1).U32(1).Object(kDatum).NoObject().U16(22, 21).U8(0);
    EXPECT_TRUE(RecordIs(main.At(kFeature, 2), datum));

    EXPECT_TRUE(RecordContains(
        main.At(kFeature, 0),
        Bytes(main).U8(0, 0).NoClass().U8(1).U32(1).Object(kTolerance).U8(0).NoClass()));
    EXPECT_TRUE(
        RecordContains(main.At(kFeature, 1),
                       Bytes(main).U8(0, 1).U32(1).Object(kFcf).NoClass().U8(0, 0).NoClass()));

    Bytes label(main);
    label.NoClass().Descriptor(251, 4, 3).U8(0).NoClass().NoObject().Zeros(19);
    label.Class("UGS::TOL_FEAT_datum_ident_parms").U8(0).Class("UGS::FEAT_annotation");
    EXPECT_TRUE(RecordEndsWith(main.At(kDatum), label.Object("UGS::ANNOT_label").U8(0).NoObject()));

    EXPECT_EQ(main.All("UGS::TOL_FEAT_subfeature_name").size(), 3u);
    EXPECT_TRUE(RecordIs(main.Last("UGS::TOL_FEAT_subfeature_tol"),
                         Bytes(main).U16(1, 1).U32(3).Object(kDatum)));
  }
}

// Makes one size tolerance and one datum, with refused calls in between if asked.
PartFile SaveAfterRefusals(bool refuse) {
  TestPart part(kNx10);
  GdtBody body;
  const unsigned int size = body.Size();
  body.Datum("B");
  const TVX_GDT_FeatureParms good = body.NextFeature();
  if (!refuse) return part.Save();

  unsigned int tag = 1;
  unsigned int freeThenUsed[] = {*good.faces, body.solid.faces[0]};
  const std::pair<TVX_GDT_FeatureParms, int> features[] = {
      {{1, good.faces, nullptr}, 46},     {{2, freeThenUsed, "new"}, 47},
      {{1, good.faces, "FEATURE 0"}, 48}, {{1, &body.solid.edges[0], "new"}, 49},
      {{-1, good.faces, "new"}, 49},      {{1, nullptr, "new"}, 49},
  };
  for (const auto& [feature, code] : features) {
    EXPECT_EQ(TVX_GDT_CreateDatumIdentifier({"C"}, feature, &tag), code);
    EXPECT_EQ(tag, 0u);
  }
  for (const char* label : {"I", "B", "", "ABCDEF", static_cast<const char*>(nullptr)}) {
    EXPECT_EQ(TVX_GDT_CreateDatumIdentifier({label}, good, &tag), 11);
  }
  EXPECT_EQ(TVX_GDT_CreateSizeTolerence(SampleSize(), good, nullptr), 11);

  TVX_GDT_SizeTolerance values = SampleSize();
  TVX_GDT_FaceList faces = {1, good.faces}, none = {-1, good.faces},
                   edges = {1, &body.solid.edges[0]};
  const std::pair<TVX_GDT_DirectedDimension, int> dimensions[] = {
      {{0, nullptr, &faces}, 11}, {{2, &values, &faces}, 11}, {{0, &values, nullptr}, 49},
      {{0, &values, &none}, 49},  {{0, &values, &edges}, 49},
  };
  for (const auto& [dimension, code] : dimensions) {
    EXPECT_EQ(TVX_GDT_CreateDirectedDimension(dimension, good, &tag), code);
  }

  TVX_GDT_ToleranceCell cell{};
  unsigned int notDatum = size;
  TVX_GDT_Frame empty{}, noDatum = {&cell}, wrongDatum = {&cell, &notDatum};
  const std::pair<TVX_GDT_FCF, int> frames[] = {
      {{1, 0, &noDatum}, 11}, {{1, 1, nullptr}, 11},     {{1, 1, &empty}, 11},
      {{7, 1, &noDatum}, 50}, {{7, 1, &wrongDatum}, 50},
  };
  for (const auto& [frame, code] : frames) EXPECT_EQ(TVX_GDT_CreateFCF(frame, good, &tag), code);
  return part.Save();
}

TEST(GdtFeature, RefusedCallsLeaveNoTrace) {
  const PartFile clean = SaveAfterRefusals(false);
  const PartFile refused = SaveAfterRefusals(true);
  EXPECT_EQ(refused.Main().classes.size(), clean.Main().classes.size());
  EXPECT_EQ(refused.Main().tags, clean.Main().tags);
  EXPECT_EQ(refused.Ess().tags, clean.Ess().tags);
}

TEST(GdtFeature, OtherGenerationsHaveNone) {
  for (int version : {kNx3, kNx1980}) {
    TestPart part(version);
    GdtBody body;
    unsigned int tag = 1;
    EXPECT_EQ(TVX_GDT_CreateSizeTolerence(SampleSize(), body.NextFeature(), &tag), 17);
    EXPECT_EQ(tag, 0u);
    EXPECT_EQ(TVX_GDT_CreateLimitsAndFitsTolerence({}, body.NextFeature(), &tag), 17);
    EXPECT_EQ(TVX_GDT_CreateDirectedDimension({}, body.NextFeature(), &tag), 17);
    EXPECT_EQ(TVX_GDT_CreateDatumIdentifier({"A"}, body.NextFeature(), &tag), 17);
    EXPECT_EQ(TVX_GDT_CreateFCF({}, body.NextFeature(), &tag), 17);
    EXPECT_EQ(body.NewDrawing().Show(1), 17);
    EXPECT_EQ(Leader(body.solid.edges[0]).Show(1), 17);
  }
}

// Only the feature, and an instance that shows it, take a tag; nothing they are made of does (a
// face set, a datum reference frame, a drawn symbol, a leader): the caller's next object takes the
// tag after the one it was given, and a call on that tag reaches it.
TEST(GdtFeature, LeavesTheNextTagToTheCallersNextObject) {
  for (const Format& format : Formats(kNx5, kNx12)) {
    SCOPED_TRACE(format.version);
    TestPart part(format);
    GdtBody body;
    const std::function<unsigned int()> kinds[] = {
        [&] { return body.Size(); },
        [&] { return body.Fit(); },
        [&] { return body.Directed(TVX_GDT_LINEAR); },
        [&] { return body.Datum(); },
        [&] { return body.Frame(TVX_GDT_FLATNESS); },
        [&] { return body.Frame(TVX_GDT_PARALLELISM, body.Datum("B")); },
        [&] {
          Drawing drawing = body.NewDrawing();
          EXPECT_EQ(drawing.Show(body.Datum("C")), TVX_NO_ERROR);
          return drawing.tag;
        },
        [&] {
          Leader leader(body.solid.edges[0]);
          EXPECT_EQ(leader.Show(body.Frame(TVX_GDT_FLATNESS)), TVX_NO_ERROR);
          return leader.tag;
        }};
    for (const auto& make : kinds) {
      const unsigned int given = make();
      unsigned int point = 0;
      ASSERT_EQ(TVX_CreatePoint({1, 2, 3}, &point), TVX_NO_ERROR);
      EXPECT_EQ(point, given + 1);
      EXPECT_EQ(TVX_ObjSetColor(given + 1, 77), TVX_NO_ERROR);
      EXPECT_EQ(TVX_ObjSetLayer(given + 1, 61), TVX_NO_ERROR);
    }

    const PartFile file = part.Save();
    const std::span<const Record> points = file.Main().All("UGS::POINT");
    EXPECT_EQ(
        std::ranges::count_if(points,
                              [&](const Record& point) {
                                return bool(RecordContains(point, Bytes(file.Main()).U16(77, 61)));
                              }),
        std::ssize(kinds));
  }
}

TEST(GdtTolerance, TypeDecidesTheFormAndTheCode) {
  struct Case {
    unsigned int type;
    int code;
    bool twoSided;
  };
  const Case kCases[] = {{1, 1, false}, {2, 2, true},  {3, 3, true},  {4, 4, true},
                         {5, 6, true},  {7, 5, true},  {8, 2, false}, {9, 7, false},
                         {0, 0, false}, {6, 0, false}, {10, 0, false}};
  for (const auto& [type, code, twoSided] : kCases) {
    SCOPED_TRACE(type);
    TestPart part(Format{kNx8, type % 2 == 0});
    GdtBody().Size(SampleSize(type));
    const PartFile file = part.Save();
    const FileSegment& main = file.Main();
    const size_t count = twoSided ? 4 : 2;

    Bytes bytes(main);
    bytes.U16(2, 2).Object(kTolerance).NoClass().Descriptor(155, 4, 3).Zeros(3);
    bytes.Class("UGS::TOL_FEAT_tol_of_size").NoObject().Zeros(4).U16(11);
    bytes.Class(twoSided ? "UGS::TOL_bilateral" : "UGS::TOL_unilateral");
    AppendCache(bytes, main, count, 0).U16(2, 2, 2, 12).U8(1).NoObject();
    if (twoSided) AppendCache(bytes, main, count, 2).U16(2, 2, 2, 13).U8(1);
    EXPECT_TRUE(RecordIs(main.At(kTolerance), bytes.U16(code).NoObject().U16(2, 14)));
    EXPECT_TRUE(
        RecordContains(main.Last(kText), Bytes(main).Text(4, twoSided ? "-0.125" : "0.25")));
    EXPECT_EQ(file.Ess().All("UGS::EXP_expression").size(), count);
  }
}

// Before NX 10 a tolerance shares the first material's link to the expressions, but that material
// always makes its own.
TEST(GdtTolerance, BeforeTheFirstMaterialCostsASecondFileId) {
  for (const Format& format : Formats(kNx5, kNx12)) {
    const auto countFiles = [&](bool materialFirst) {
      TestPart part(format);
      GdtBody body;
      if (!materialFirst) body.Size();
      EXPECT_EQ(AddReal(AddMaterial(), "MassDensity", 7850), TVX_NO_ERROR);
      body.Size();
      return part.Save().Main().fileCount;
    };
    EXPECT_EQ(countFiles(false), countFiles(true) + (format.version < kNx10 ? 1 : 0));
  }
}

TEST(GdtTolerance, FitsAndDirectedDimensionsHaveEndsOfTheirOwn) {
  for (const Format& format : Formats(kNx5, kNx12)) {
    TestPart part(format);
    GdtBody body;
    body.Fit();
    body.Fit(nullptr);
    body.Directed(TVX_GDT_LINEAR);
    body.Directed(TVX_GDT_ANGULAR);
    const PartFile file = part.Save();
    const FileSegment& main = file.Main();

    const auto fitStart = [&] { return Bytes(main).U16(13).U8(0).U16(2).NoObject().Zeros(5); };
    EXPECT_TRUE(RecordEndsWith(main.At(kTolerance, 0), fitStart().Text(3, "H7").U16(0, 32, 34)));
    EXPECT_TRUE(RecordEndsWith(main.At(kTolerance, 1), fitStart().U8(0).U16(0, 32, 34)));
    EXPECT_TRUE(RecordEndsWith(main.At(kTolerance, 2),
                               Bytes(main).U16(1).NoObject().U16(2, 14).U32(-1, -1)));
    const char* kClasses[] = {"UGS::TOL_FEAT_limits_and_fits", "UGS::TOL_FEAT_linear_dir_dim",
                              "UGS::TOL_FEAT_angular_dir_dim"};
    for (size_t i = 0; i < 3; ++i) {
      EXPECT_EQ(main.At(kTolerance, i + 1).Read(21).U16(), main.ClassIndex(kClasses[i]));
    }
    // A fit has no expressions; the face that both dimensions measure from has one name.
    EXPECT_EQ(file.Ess().All("UGS::EXP_expression").size(), 4u);
    EXPECT_EQ(main.All("UGS::TOL_FEAT_subfeature_name").size(), 5u);
    EXPECT_TRUE(RecordEndsWith(main.Last("UGS::FACE_SET"), Bytes(main).U16(1).U32(1, 1)));
  }
}

TEST(GdtFrame, CharacteristicDecidesTheZoneTheSymbolAndTheDatum) {
  struct Case {
    unsigned int characteristic;
    std::string zone;
    std::string own;
    int symbol;  // from 1
    bool hasDatum = false;
  };
  const Case kCases[] = {
      {0, "cylindrical", "straightness", 5},
      {1, "implied_planar", "flatness", 18},
      {2, "implied_planar", "circular", 6},
      {3, "implied_planar", "cylindrical", 14},
      {4, "", "", 0},
      {5, "general_offset", "surface_profile", 4},
      {6, "implied_planar", "angular", 9, true},
      {7, "implied_planar", "perpendicular", 20, true},
      {8, "implied_planar", "parallel", 7, true},
      {9, "cylindrical", "position", 1},
      {10, "cylindrical", "concentric", 13, true},
      {11, "implied_planar", "symmetric", 21},
      {12, "implied_planar", "circular_runout", 23, true},
      {13, "implied_planar", "total_runout", 3, true},
      {14, "", "", 0},
  };
  const std::vector<Format> formats = GdtFormats();
  for (const auto& [number, zone, own, symbol, hasDatum] : kCases) {
    SCOPED_TRACE(number);
    const Format format = formats[number * 7 % formats.size()];
    TestPart part(format);
    GdtBody body;
    body.Frame(number, body.Datum());
    const PartFile file = part.Save();
    const FileSegment& main = file.Main();
    const Record& frame = main.At(kFcf);
    const bool diametral = number == 9 || number == 10;

    Bytes display(main);
    display.Descriptor(254, static_cast<int>(number), 2);
    format.version < kNx10 ? display.U16(134, 1, 1024, 0) : display.U8(0, 4).U16(67, 134, 1, 0);
    EXPECT_TRUE(RecordContains(frame, display));
    Bytes links(main);
    links.Chars("ask_do_update").Object(kFeature, 1).Object("UGS::ANNOT_symbol_data_reference");
    EXPECT_TRUE(RecordContains(frame, links.Object("UGS::ANNOT_text_data_reference")));

    Bytes row(main);
    row.NoClass().U16(format.inch ? 1 : 2).U32(-1, -1, -1, -1).U8(0).Class("UGS::FCF_frame_refs");
    symbol != 0 ? row.Class("UGS::TOL_" + zone + "_zone") : row.NoClass();
    AppendCache(row, main, 2, 0).U16(2, 2, 1, 53).U8(1);
    diametral ? row.Object("UGS::SYMBOL_master", 1) : row.NoObject();
    row.U32(-1, -1, -1, -1).U16(-1, -1, -1);
    row.Hex(number == 5                ? "00 00 00"
            : number == 0 || diametral ? "FF FF FF FF"
                                       : "FF FF")
        .NoClass();
    (hasDatum ? row.Object(kDrf) : row.NoObject()).NoClass();
    if (number == 5) row.NoObject();
    symbol != 0 ? row.Object("UGS::SYMBOL_master", symbol - 1).Class("UGS::FCF_" + own)
                : row.NoObject().NoClass();
    if (number == 0 || number == 5) row.NoObject();
    EXPECT_TRUE(RecordEndsWith(frame, row.NoObject()));
  }
}

TEST(GdtFrame, DatumHasOneReferenceFrameOnItsFace) {
  const Vec3 at = {0.01, 0.02, 0.03};
  const Shape shape = {.faces = {{4001, at, {0, 1, 0}, {0, 0, 1}},
                                 {4002, at, {1, 0, 0}, {0, 1, 0}, 1},
                                 {4004},
                                 {},
                                 {},
                                 {},
                                 {}}};
  for (const Format& format : GdtFormats()) {
    TestPart part(format);
    GdtBody body(shape);
    const unsigned int datums[] = {body.Datum("A"), body.Datum("B"), body.Datum("C")};
    for (int i : {0, 1, 2, 0}) body.Frame(TVX_GDT_PARALLELISM, datums[i]);
    const PartFile file = part.Save();
    const FileSegment& main = file.Main();

    ASSERT_EQ(main.All(kDrf).size(), 3u);
    EXPECT_TRUE(RecordContains(main.Last(kFcf), Bytes(main).NoClass().Object(kDrf, 0).NoClass()));
    const uint32_t geometry[] = {main.Last("UGS::XFORM").number, main.At("UGS::AXIS").number,
                                 0xFFFFFFFF};
    for (size_t i = 0; i < 3; ++i) {
      Bytes bytes = NamedOpening(main, main.At(kDrf, i), "DRF " + std::to_string(i + 1));
      bytes.Descriptor(159, 0, 3).U8(0).NoClass().NoObject().Zeros(20);
      bytes.Class("UGS::TOL_FEAT_datum_ref").Object(kDatum, i).U8(1).U32(1, -1).U8(0);
      EXPECT_TRUE(RecordIs(main.At(kDrf, i), bytes.U32(geometry[i]).U16(-1, -1)));
    }

    const Vec3 p = format.inch ? at * 39.370078740157 : Vec3{10, 20, 30};
    EXPECT_TRUE(RecordContains(main.Last("UGS::XFORM"),
                               Bytes(main).F64(p[0], p[1], p[2], 0, 0, 1, 1, 0, 0)));
    EXPECT_TRUE(RecordContains(main.At("UGS::AXIS"), Bytes(main).F64(p[0], p[1], p[2], 1, 0, 0)));
    EXPECT_TRUE(RecordEndsWith(main.At("UGS::AXIS"), Bytes(main).Object(kDatum, 1)));
  }
}

TEST(GdtFrame, KernelThatCannotDescribePlanesLeavesTheFrameWithoutTransform) {
  TestPart part(kNx8);
  GdtBody body;
  Kernel().table.AskPlane = nullptr;
  Kernel().Register();
  body.Frame(TVX_GDT_PARALLELISM, body.Datum("B"));
  const PartFile file = part.Save();
  EXPECT_TRUE(RecordEndsWith(file.Main().At(kDrf), Bytes(file.Main()).NoObject().U16(-1, -1)));
}

}  // namespace
}  // namespace Tessra
