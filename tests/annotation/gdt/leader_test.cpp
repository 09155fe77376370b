#include "gdt_test_support.h"

namespace Tessra {
namespace {

TEST(GdtLeader, EveryTerminatorOnAFaceOrAnEdgeGivesASoundFile) {
  for (const Format& format : GdtFormats()) {
    TestPart part(format);
    GdtBody body(Box());
    const unsigned int frame = body.Frame(TVX_GDT_FLATNESS);
    for (int type = 1; type <= 6; ++type) {
      Leader leader(type % 2 == 0 ? body.solid.faces[2] : body.solid.edges[0]);
      leader.arrow.arrowType = type;
      ASSERT_EQ(leader.Show(frame), TVX_NO_ERROR);
    }
    const PartFile file = part.Save();
    EXPECT_EQ(file.Main().All(format.version < kNx8 ? "UGS::LEADER" : "UGS::Leader::Plain").size(),
              6u);
    EXPECT_EQ(file.Main().All("UGS::FCF").size(), 7u);
  }
}

TEST(GdtLeader, RefusesBadArgumentsAndCreatesNothing) {
  TestPart part(kNx8);
  GdtBody body;
  const unsigned int frame = body.Frame(TVX_GDT_FLATNESS);
  const auto show = [&](auto&& spoil) {
    Leader leader(body.solid.edges[0]);
    spoil(leader.parms);
    return leader.Show(frame);
  };
  EXPECT_EQ(Leader(body.solid.edges[0]).Show(body.Size()), TVX_INVALID_OBJECT);
  EXPECT_EQ(show([](auto& p) { p.terminators = nullptr; }), TVX_INCOMPLETE_ANNOTATION);
  EXPECT_EQ(show([](auto& p) { p.pointCount = -1; }), TVX_INCOMPLETE_ANNOTATION);
  EXPECT_EQ(show([&](auto& p) { p.targetTag = body.solid.tag; }), TVX_CANNOT_ASSOCIATE);
  EXPECT_EQ(show([](auto& p) { p.points = nullptr; }), TVX_INVALID_DATA);
  EXPECT_EQ(part.Save().Main().All("UGS::FCF").size(), 1u);
}

TEST(GdtLeader, WritesItsChainInEachForm) {
  for (const Format& format : Formats(kNx7, kNx12)) {
    TestPart part(format);
    GdtBody body(Box());
    ASSERT_EQ(Leader(body.solid.edges[0]).Show(body.Frame(TVX_GDT_FLATNESS)), TVX_NO_ERROR);
    const PartFile file = part.Save();
    const FileSegment& main = file.Main();
    const char* point = "UGS::Annot::AnnotationPoint";  // the end's comes first
    const char* screen = "UGS::Annot::ScreenPositionAssociativity";
    const double degrees = 0.5 * 57.29577951308232;

    Bytes expected(main);
    expected.U8(1).U32(2).Class("UGS::LEADER_non_terminated");
    if (format.version == kNx7) {
      expected.U32(0).NoObject().Object(point, 1).NoClass().U32(1).NoObject().U16(1);
      expected.Class("UGS::LEADER_arrowhead").U32(0).Object(point, 1).Object(point, 0).NoClass();
      expected.U32(2).NoObject().U16(1).F64(0.0508).U8(7).F64(9, degrees).U8(1, 0, 0);
      expected.Class("UGS::LEADER_stub").F64(4, 3.175, 0, 0).U16(3).U8(0);
      EXPECT_TRUE(RecordContains(main.At("UGS::LEADER"), expected));
    } else if (format.version == kNx8) {
      expected.NoClass().U32(0).NoObject().Object(screen, 0).U32(0).NoObject().U16(1);
      expected.Class("UGS::LEADER_arrowhead").NoClass().U32(0).Object(screen, 1).Object(point, 0);
      expected.U32(1).NoObject().U16(1).F64(0).U8(1).F64(9, degrees).U8(0, 0, 0);
      expected.Class("UGS::LEADER_stub").NoClass().F64(15, 3.5, 0, 0, 0).U16(1, 0).U8(0);
      EXPECT_TRUE(RecordEndsWith(main.At("UGS::Leader::Plain"), expected));
    } else {
      expected.NoClass().U32(0).NoObject().Object(point, 1).U32(1).NoObject().U16(1);
      expected.Class("UGS::LEADER_arrowhead").NoClass().U32(0).Object(point, 2).Object(point, 0);
      expected.U32(2).NoObject().U16(1).F64(0).U8(1).F64(9, degrees).U8(1, 0, 0);
      expected.Class("UGS::LEADER_stub").NoClass().F64(15, 3.5, 0, 0, 3.5).U16(1, 1).U8(0, 0);
      if (format.version == kNx12) expected.U32(12000);
      EXPECT_TRUE(RecordStartsWith(main.At("UGS::Leader::PlainComponent"), expected));
      EXPECT_TRUE(
          RecordEndsWith(main.At("UGS::Leader::Plain"), Bytes(main)
                                                            .F64(1, 0, 0)
                                                            .NoObject()
                                                            .Object("UGS::Leader::ExtensionData")
                                                            .Object("UGS::Leader::PlainComponent")
                                                            .U8(0)));
    }
  }
}

// The arrow is 25 mm along an edge of 100 mm, or one inch along an edge of four.
TEST(GdtSymbol, AsksTheKernelWhereItsArrowLiesInEitherUnit) {
  for (const Format& format : GdtFormats()) {
    TestPart part(format);
    GdtBody body(Box({format.inch ? 4 * 0.0254 : 0.1, 0.05, 0.02}));
    Drawing drawing = body.NewDrawing();
    drawing.leader.leaderOption = 1;
    drawing.arrows = {{.position = {format.inch ? 1.0 : 25.0, 0, 0}, .arrowValue4 = 9}};
    ASSERT_EQ(drawing.Show(body.Datum()), TVX_NO_ERROR);

    const PartFile file = part.Save();
    const FileSegment& main = file.Main();
    const Record& symbol =
        main.At(format.version == kNx5 ? "UGS::ANN_GDT" : "UGS::Annot::GdtSymbol");
    EXPECT_TRUE(RecordEndsWith(
        symbol, Bytes(main).F64(0.25, format.inch ? 0.125 : 3).NoObject().NoObject()));
    EXPECT_TRUE(RecordContains(symbol, Bytes(main).F64(0, 0.0508, 1.047198)));  // an angle of 0
  }
}

TEST(DatumLabel, IsAcceptedWhenItIsTheLastFreeOne) {
  TestPart part(kNx10);
  GdtBody body(Strip(115));
  for (size_t length = 0; length < 5; ++length) {
    for (char last : std::string_view("ABCDEFGHJKLMNPRSTUVWXYZ")) {
      body.Datum((std::string(length, 'Z') + last).c_str());
    }
  }
  EXPECT_EQ(part.Save().Main().All("UGS::ANNOT_label").size(), 115u);
}

TEST(Scalar, IsNamedInOrderOfCreation) {
  TestPart part(kNx8);
  GdtBody body;
  body.Datum();
  const PartFile file = part.Save();
  Bytes expected(file.Main());
  expected.U32(0x00070166).Class("UGS::NAMREC").Text(3, "s1").U32(1).Descriptor(215, 0, 2);
  expected.U16(0, 0, 0).F64(1).NoClass().NoObject().U32(0).U8(0);
  EXPECT_TRUE(RecordEndsWith(file.Main().At("UGS::SCALAR", 1), expected));
}

}  // namespace
}  // namespace Tessra
