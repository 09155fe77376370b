#include <cmath>
#include <functional>

#include "annotation/gdt/gdt_test_support.h"
#include "materials/material_test_support.h"
#include "support/annotation_areas.h"
#include "support/pmi_objects.h"

namespace Tessra {
namespace {

using testing::ElementsAre;

constexpr const char* kFeature = "UGS::TOL_FEAT_feature";
constexpr const char* kInstance = "UGS::TOL_FEAT_tolerance_instance";
constexpr const char* kHole = "UGS::TOL_FEAT_DIM_hole";
constexpr const char* kPerpendicular = "UGS::TOL_FEAT_DIM_perp";
constexpr const char* kMinor = "UGS::TOL_FEAT_DIM_ang_minor";
constexpr const char* kMajor = "UGS::TOL_FEAT_DIM_ang_major";
constexpr const char* kEdge = "UGS::Solid::Edge";
constexpr const char* kTextData = "UGS::ANNOT_text_data_reference";

TEST(GdtDisplay, InstanceLinksItsFeatureAndWhatShowsIt) {
  for (const Format& format : GdtFormats()) {
    TestPart part(format);
    GdtBody body;
    const unsigned int size = body.Size();
    body.Show(size);
    body.Show(size);
    body.Show(body.Datum());
    const PartFile file = part.Save();
    const FileSegment& main = file.Main();
    const int version = format.version;
    const auto unitAndLink = [&](Bytes& bytes, uint32_t link) -> Bytes& {
      bytes.U16(format.inch ? 1 : 2);
      if (version >= kNx12) bytes.F64(1);
      return bytes.U32(link).Zeros(version >= kNx10 ? 1 : 0);
    };

    EXPECT_TRUE(RecordContains(main.At(kFeature),
                               Bytes(main).U8(1).U32(2).Object(kInstance, 0).Object(kInstance, 1)));
    Bytes display(main);
    display.Descriptor(248, 0, 8195);
    version < kNx10 ? display.U16(2, 1, 1056, version < kNx8 ? 41 : 0)
                    : display.U16(1056, 69, 2, 1, 0);
    EXPECT_TRUE(RecordContains(main.At(kInstance), display));

    Bytes callout(main);
    callout.Class("UGS::TOL_FEAT_callout_members").U8(1).U32(1).Object(kHole, 1);
    unitAndLink(callout.Hex("18 00").Chars("Ask Feat Inst Methods CB"), 0xFFFFFFFF);
    EXPECT_TRUE(RecordEndsWith(main.At(kInstance, 1),
                               callout.Object(kTextData, 3).NoObject().U16(125, 1, 2).U8(0)));

    const Record& ident = main.At("UGS::TOL_FEAT_ident_instance");
    const Record& symbol = main.At(version < kNx7 ? "UGS::ANN_GDT" : "UGS::Annot::GdtSymbol");
    Bytes datum(main);
    unitAndLink(datum.NoClass(), symbol.number).Object("UGS::TOL_FEAT_datum");
    EXPECT_TRUE(RecordEndsWith(ident, version < kNx10 ? datum.U32(0, -1) : datum.U32(-1, 0)));
    EXPECT_TRUE(RecordContains(ident, Bytes(main).Descriptor(248, 1, 8195)));
    EXPECT_EQ(main.All(kTextData).size(), 5u);
  }
}

TEST(GdtDisplay, DimensionHoldsWhatTheCallerDrew) {
  for (const Format& format : GdtFormats()) {
    TestPart part(format);
    GdtBody body;
    Drawing drawing = body.NewDrawing();
    drawing.texts.push_back(SampleText());
    drawing.texts[1].integerOption3 = 3;
    drawing.arrows.push_back({.arrowType = 6, .arrowOption = 2, .lineFont = 1});
    ASSERT_EQ(drawing.Show(body.Directed(TVX_GDT_ANGULAR, 180)), TVX_NO_ERROR);
    const PartFile file = part.Save();
    const FileSegment& main = file.Main();
    const Record& record = main.At(kMinor);
    const AnnotationAreas areas = ReadAnnotationAreas(main, record);

    const auto attachments = areas.All("ANASOC");
    ASSERT_EQ(attachments.size(), 2u);
    EXPECT_THAT(attachments[1].words, ElementsAre(main.At(kEdge, 1).number, 1, 100, 2, 0));
    EXPECT_TRUE(RecordContains(main.At(kEdge, 1), Bytes(main).U32(0x3C016BE1, record.number)));
    EXPECT_EQ(areas.All("TXTBL1").at(1).words[0], main.At("UGS::ANN_TEXT_tolerance_text").number);
    EXPECT_EQ(areas.All("LINEBK").size(), 3u);
    EXPECT_EQ(areas.All("ARWBLK").size(), 2u);
    EXPECT_THAT(areas.Only("ARCBK").doubles, ElementsAre(41, 42, 44));

    const AnnotationBlock parameters = areas.Only("PBDIMR");
    EXPECT_EQ(parameters.doubles[0], 3.25);
    EXPECT_DOUBLE_EQ(parameters.doubles[3], 4.5 / (2 * std::tan(0.25)));
    EXPECT_THAT(std::vector(parameters.words.begin() + 21, parameters.words.end()),
                ElementsAre(8, 3, 1, 2, 2, 1, 1, 6, 1, 1, format.inch ? 256 : 257, 0, 0));
    const std::vector<uint32_t>& styles = areas.words.at(0x00124A00);
    EXPECT_THAT((std::array{styles.at(10), styles.at(13), styles.at(16)}), ElementsAre(5, 6, 2));

    EXPECT_TRUE(RecordContains(record, Bytes(main).Chars("ask_do_update").Object(kInstance)));
    EXPECT_TRUE(RecordContains(record, Bytes(main).F32(-70, 14, 90, 26).U8(1, 0)));
    EXPECT_TRUE(RecordContains(record, Bytes(main).F64(180).NoObject()));
  }
}

TEST(GdtDisplay, ToleranceDecidesTheKindOfDimension) {
  for (const Format& format : Formats(kNx5, kNx12)) {
    TestPart part(format);
    GdtBody body;
    body.Show(body.Directed(TVX_GDT_ANGULAR, 180.5));
    body.Show(body.Directed(TVX_GDT_LINEAR));
    Drawing flat = body.NewDrawing();
    flat.arrows[0].arrowValue2 = 0;
    flat.leader.lineCount = 0;
    ASSERT_EQ(flat.Show(body.Fit()), TVX_NO_ERROR);
    const PartFile file = part.Save();
    const FileSegment& main = file.Main();
    const int version = format.version;

    for (const auto& [name, subtype] : {std::pair{kMajor, 7}, {kPerpendicular, 5}, {kHole, 11}}) {
      Bytes bytes(main);
      bytes.Descriptor(26, subtype, 8194);
      version < kNx10 ? bytes.U16(2, 1, 1568, 41) : bytes.U16(1056, 65, 2, 1, 91);
      EXPECT_TRUE(RecordContains(main.At(name), bytes));
    }
    const char* tail = version == kNx5 ? "FF FF" : "00 00";
    EXPECT_TRUE(
        RecordEndsWith(main.At(kMajor), Bytes(main).U16(3, 1).Zeros(version >= kNx8).NoClass()));
    EXPECT_TRUE(RecordEndsWith(main.At(kPerpendicular),
                               version >= kNx8 ? Bytes(main).Text(4, "").U8(0).NoClass()
                                               : Bytes(main).U8(0).Hex(tail).NoClass()));

    const Record& point = main.At(version < kNx7 ? "UGS::ANN_DRFPT" : "UGS::Annot::DraftPoint");
    const auto linear = ReadAnnotationAreas(main, main.At(kPerpendicular)).All("ANASOC");
    EXPECT_THAT(linear.at(0).words, ElementsAre(main.At(kEdge).number, 1, 0, 1, 0));
    EXPECT_THAT(linear.at(1).words, ElementsAre(point.number, 1, 100, 2, 0));

    const AnnotationAreas hole = ReadAnnotationAreas(main, main.At(kHole));
    EXPECT_THAT(hole.Only("ANASOC").words, ElementsAre(main.At(kEdge).number, 2, 0, 1, 0));
    EXPECT_TRUE(hole.All("ARCBK").empty());
    EXPECT_EQ(hole.Only("PBDIMR").doubles[3], 0.0508);
  }
}

// The tolerance of the format block is in the part's unit, 0.002 inch or 0.0508 mm, unlike the
// 0.0508 of the arrow blocks, which an inch part keeps. A dimension and the symbol of a datum write
// the block each in their own way.
TEST(GdtDisplay, FormatBlockHasTheValuesOfThePartsUnit) {
  for (const Format& format : GdtFormats()) {
    TestPart part(format);
    GdtBody body;
    body.Show(body.Size());
    body.Show(body.Datum());
    const PartFile file = part.Save();
    const char* symbol = format.version == kNx5 ? "UGS::ANN_GDT" : "UGS::Annot::GdtSymbol";
    for (const char* name : {kHole, symbol}) {
      const AnnotationAreas areas = ReadAnnotationAreas(file.Main(), file.Main().At(name));
      SCOPED_TRACE(testing::Message()
                   << format.version << (format.inch ? " inch " : " mm ") << name);

      // The frame's height factor 2.0, then the tolerance: 0.002 in an inch part, 0.0508 in a
      // millimetre part.
      const AnnotationBlock block = areas.Only("PBFMDP");
      EXPECT_THAT(block.doubles, ElementsAre(2.0, format.inch ? 0.002 : 0.0508));
      EXPECT_THAT(block.words, ElementsAre(0, 0, 1));
      EXPECT_THAT(areas.doubles.at(0x0C1055C0), ElementsAre(0, 0, 1, 1));
    }

    // So are the dimension's parameters, after the arrow's size, and their first words.
    const AnnotationBlock parameters =
        ReadAnnotationAreas(file.Main(), file.Main().At(kHole)).Only("PBDIMR");
    EXPECT_THAT(std::vector(parameters.doubles.begin() + 4, parameters.doubles.begin() + 14),
                format.inch
                    ? ElementsAre(0.0625, 0, 0.2, 0, 0.1, -0.1, 0.002, 0.5235987755982986, 0.04, 0)
                    : ElementsAre(1.5, 0, 2.0, 0, 0.1, -0.1, 0.0508, 0.523598, 1.5, 0));
    EXPECT_THAT(std::vector(parameters.words.begin(), parameters.words.begin() + 21),
                format.inch
                    ? ElementsAre(1, 4, 5, 2, 1, 2, 1, 16, 16, 3, 1, 1, 1, 1, 1, 4, 2, 5, 2, 1, 1)
                    : ElementsAre(1, 4, 5, 1, 2, 1, 2, 16, 16, 1, 3, 1, 1, 1, 2, 4, 2, 5, 2, 1, 1));

    // And the lettering data of the tolerance's symbol.
    const Bytes symbolData = Bytes(file.Main())
                                 .F32(2, format.inch ? 0.002 : 0.0508, format.inch ? 0.5 : 12,
                                      format.inch ? 0.125 : 3.5, 0, 0, 1, 1, 0)
                                 .U32(1, 1)
                                 .U8(1);
    EXPECT_TRUE(RecordIs(file.Main().At("UGS::ANNOT_symbol_data"), symbolData));
  }
}

TEST(GdtDisplay, RefusedCallsMakeNothing) {
  TestPart part(kNx8);
  GdtBody body;
  const unsigned int datum = body.Datum();
  const unsigned int angle = body.Directed(TVX_GDT_ANGULAR);
  const unsigned int face = body.solid.faces[0];
  static constexpr const char* kNoLines[2] = {};
  struct Case {
    unsigned int feature;
    std::function<void(Drawing&)> spoil;
    int code;
  };
  const Case cases[] = {
      {face, [](Drawing&) {}, 12},
      {body.Frame(TVX_GDT_FLATNESS), [](Drawing&) {}, 12},
      {datum, [](Drawing& d) { d.texts.clear(); }, 23},
      {datum, [](Drawing& d) { d.leaderCount = -1; }, 23},
      {datum, [](Drawing& d) { d.arrows.clear(); }, 23},
      {angle, [](Drawing& d) { d.arcs.clear(); }, 23},
      {datum, [](Drawing& d) { d.attachments.clear(); }, 32},
      {datum, [&](Drawing& d) { d.attachments[0].tag = face; }, 32},
      {angle, [&](Drawing& d) { d.attachments[1].tag = face; }, 32},
      {angle, [](Drawing& d) { d.attachments.resize(1); }, 32},
      {angle, [](Drawing& d) { d.attachments.resize(3); }, 32},
      {datum, [](Drawing& d) { d.origin = nullptr; }, 11},
      {datum, [](Drawing& d) { d.texts[0].lines = kNoLines; }, 11},
      {angle, [](Drawing& d) { d.leader.lines = nullptr; }, 11},
  };
  for (const Case& each : cases) {
    Drawing drawing = body.NewDrawing();
    each.spoil(drawing);
    EXPECT_EQ(drawing.Show(each.feature), each.code) << "case " << &each - cases;
    EXPECT_EQ(drawing.tag, 0u);
  }
  EXPECT_EQ(part.Save().Main().FindClass("UGS::TOL_FEAT_instance"), nullptr);
}

// A class that one builder leaves to another shows only in some orders.
TEST(GdtDisplay, EveryKindIsSoundBeforeAndAfterEveryOther) {
  using Step = void (*)(const TestPart&, GdtBody&);
  constexpr int kGdtSteps = 7;
  const Step steps[] = {
      [](auto&, GdtBody& body) { body.Show(body.Size()); },
      [](auto&, GdtBody& body) { body.Show(body.Directed(TVX_GDT_LINEAR)); },
      [](auto&, GdtBody& body) { body.Show(body.Directed(TVX_GDT_ANGULAR)); },
      [](auto&, GdtBody& body) { body.Show(body.Datum("D")); },
      [](auto&, GdtBody& body) { body.Frame(TVX_GDT_TOTAL_RUNOUT, body.Datum("F")); },
      [](auto&, GdtBody& body) { body.Show(body.Fit()); },
      [](auto&, GdtBody& body) {
        EXPECT_OK(Leader(body.solid.edges[0]).Show(body.Frame(TVX_GDT_FLATNESS)));
      },
      [](auto&, auto&) { AddDraftingNote(); },
      [](auto&, auto&) { AddDraftingLabel(); },
      [](const TestPart& part, auto&) { DraftNote(part).Create(); },
      [](const TestPart& part, auto&) { DraftPositionFrame(part).Create(); },
      [](const TestPart& part, auto&) { DraftDatum(part).Create(); },
      [](const TestPart& part, auto&) {
        const auto label = DraftNote(part);
        label.AddLeader();
        label.Create();
      },
      [](const TestPart& part, auto&) {
        EXPECT_OK(DraftDimension(part, TVX_DIMENSION_ANGULAR)->Create());
      },
      [](auto&, GdtBody& body) {
        const unsigned int material = AddMaterial();
        EXPECT_OK(AddReal(material, "MassDensity", 7850));
        EXPECT_OK(TVX_AssignMaterial(material, 1, &body.solid.tag));
      },
  };
  for (int version : {kNx5, kNx7, kNx8, kNx10, kNx12}) {
    for (const Step& first : steps) {
      for (const Step& second : steps) {
        if (&first == &second || std::min(&first, &second) >= steps + kGdtSteps) continue;
        SCOPED_TRACE(testing::Message() << &first - steps << " then " << &second - steps);
        TestPart part(version);
        GdtBody body;
        first(part, body);
        second(part, body);
        const PartFile file = part.Save();
        // Frames and materials have no texts or lines, and so no records of this family.
        const bool drawn = file.Main().FindClass("UGS::ANN_SUBENT") != nullptr;
        EXPECT_EQ(CheckAnnotationRecords(file.Main()) > 0, drawn);
        EXPECT_THAT(ClassesWithEmptyRecords(file), testing::IsEmpty());
      }
    }
  }
}

}  // namespace
}  // namespace Tessra
