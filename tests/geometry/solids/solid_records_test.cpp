/*
 * Saves parts with solid bodies and compares their body, face and edge records byte by byte over
 * the file generations. Most tests import a box or a cylinder, change its display or state through
 * the public calls, save, and build the expected bytes with Display and the colour helpers, which
 * hold the differences between generations. Records are picked by position: those of one body
 * follow those of the body before, so with a box first the cylinder starts at face 6 and edge 12.
 */
#include <gmock/gmock.h>

#include "geometry/geometry_test_support.h"
#include "geometry/solids/solid_body.h"
#include "support/stand_in_kernel.h"

namespace Tessra {
namespace {

using testing::ElementsAre;

// Finds the three kinds of record under the class names of the file's generation, which change at
// kNx5. The spans refer to records held by the file, so the file must outlive them.
struct SolidRecords {
  explicit SolidRecords(const FileSegment& main)
      : bodies(main.All(main.version < kNx5 ? "SOLID_body" : "UGS::Solid::Body")),
        faces(main.All(main.version < kNx5 ? "SOLID_face" : "UGS::Solid::Face")),
        edges(main.All(main.version < kNx5 ? "SOLID_edge" : "UGS::Solid::Edge")) {}

  std::span<const Record> bodies, faces, edges;
};

int StandardColor(int version) {
  return version == kV15 ? 2 : version == kNx1 ? 11 : version <= kNx5 ? 87 : 129;
}

// With the colour FF 7F when there is none.
Bytes& Display(Bytes& bytes, int version, std::optional<int> color) {
  // These four bytes come before the colour from kNx10 on, while older generations have two bytes
  // after it instead. ColorOf must skip the same four.
  if (version >= kNx10) bytes.U8(0, 132).U16(66);
  color ? bytes.U16(*color) : bytes.Hex("FF 7F");
  bytes.U16(1);
  return version < kNx10 ? bytes.U8(0, 4) : bytes;
}

// Of a record without optional values and areas.
int ColorOf(const Record& record, int version) {
  // The colour is at 18 in the oldest files, at 26 from kNx3 and at 30 from kNx10. Anything
  // optional in front would shift it.
  return record.Read(18 + (version >= kNx3 ? 8 : 0) + (version >= kNx10 ? 4 : 0)).U16();
}

TEST(SolidRecords, AreWrittenInEachGeneration) {
  for (const Format& format : Formats()) {
    const int version = format.version;
    TestPart part(format);
    AddSolid(Box());
    AddSolid(Cylinder());
    const PartFile file = part.Save();
    const FileSegment& main = file.Main();
    const auto [bodies, faces, edges] = SolidRecords(main);
    // The box gives 6 faces and 12 edges, the cylinder 3 faces and 2 edges.
    ASSERT_THAT((std::array{bodies.size(), faces.size(), edges.size()}), ElementsAre(2, 9, 14));
    const char* setClass = version < kNx5 ? "OM_oset" : "UGS::OM::Oset";

    // The cylinder, whose records follow those of the box.
    Bytes body = Opening(main, bodies[1]);
    Display(body.NoClass().Descriptor(70, 0, 3), version, StandardColor(version));
    body.U32(8, 0).U16(5006, 1).Class(setClass).U8(1).U32(16);
    // The set lists the edges before the faces. Its 5 members and the 11 empty places below make
    // up the 16 slots announced above.
    body.U32(edges[12].number, edges[13].number, faces[6].number, faces[7].number, faces[8].number);
    for (int i = 0; i < 11; ++i) body.NoObject();
    body.U32(5, 5).Class(setClass).Hex("01 10 00 00 00").Chars(std::string(64, '\xFF'));
    body.Zeros(8).Hex("FF FF").U32(8);
    if (version >= kNx1980) body.U8(1);
    EXPECT_TRUE(RecordIs(bodies[1], body));

    Bytes face = Opening(main, faces[6]);
    Display(face.NoClass().Descriptor(70, 2, 3), version, std::nullopt);
    face.U32(8, 101).U16(5004, 22).U32(bodies[1].number);
    if (version >= kNx12) face.NoObject();
    EXPECT_TRUE(RecordIs(faces[6], face.U16(0x90FE)));

    // A closed edge has an additional area with two numbers, which the straight edge below lacks.
    // The first number is 0.5 before kNx12 and 0 from then on.
    Bytes ring = Opening(main, edges[13]);
    ring.Class("UGS::RM_double_record_area").NoClass().Hex("A0 67 08 0C 01 02 00 00 00");
    ring.F64(version < kNx12 ? 0.5 : 0, 0).Descriptor(70, 3, 3);
    Display(ring, version, StandardColor(version));
    EXPECT_TRUE(RecordIs(edges[13], ring.U32(8, 105).U16(5002, 3).U32(bodies[1].number)));

    // The box's first edge is 107, because its six faces have used 101 to 106.
    Bytes line = Opening(main, edges[0]);
    Display(line.NoClass().Descriptor(70, 3, 3), version, StandardColor(version));
    EXPECT_TRUE(RecordIs(edges[0], line.U32(7, 107).U16(5002, 2).U32(bodies[0].number)));

    // Before kNx10 the records form a ring: a body leads to its first face, its last face to its
    // first edge, and its last edge to the next body. The last edge of the file leads back to the
    // first body.
    if (version < kNx10) {
      EXPECT_EQ(bodies[1].Link(), faces[6].number);
      EXPECT_EQ(faces[5].Link(), edges[0].number);
      EXPECT_EQ(edges[11].Link(), bodies[1].number);
      EXPECT_EQ(edges[13].Link(), bodies[0].number);
    }
  }
}

TEST(SolidRecords, TellSheetsSpecialGeometryAndTheSizeOfTheSet) {
  Shape special = Box();
  special.edges[0].curveClass = 100007;
  // Twelve faces, twelve edges and the face added below make 25. Strip(13) has 26 and needs 64
  // slots, which pins the point at which the set grows.
  Shape full = Strip(12);  // 25 members just fit 32 slots
  full.faces.emplace_back();
  const struct {
    Shape shape;
    int kind;
    int slots;
  } cases[] = {{special, 17, 32}, {full, 2, 32}, {Strip(13), 2, 64}, {Sphere(), 1, 8}};
  for (const auto& [shape, kind, slots] : cases) {
    TestPart part(kNx8);
    AddSolid(shape);
    const PartFile file = part.Save();
    Bytes expected(file.Main());
    expected.U16(5006, kind).Class("UGS::OM::Oset").U8(1).U32(slots);
    EXPECT_TRUE(RecordContains(file.Main().At("UGS::Solid::Body"), expected));
  }
}

TEST(SolidRecords, LoseTheirGeometryWhenSuppressedExceptInV15) {
  for (int version : {kV15, kNx5, kNx8, kNx12}) {
    TestPart part(version);
    const TestSolid box = AddSolid(Box());
    EXPECT_EQ(TVX_ModlSuppressBody(box.faces[0]), TVX_INVALID_OBJECT);
    ASSERT_EQ(TVX_ModlSuppressBody(box.tag), TVX_NO_ERROR);
    const PartFile file = part.Save();
    const auto [bodies, faces, edges] = SolidRecords(file.Main());

    // Serves as a factor: where the geometry is lost, the section, the identifier and the kind are
    // multiplied to 0. The colour stays, and the third number of the descriptor turns from 3 into
    // 6.
    const int kept = version == kV15 ? 1 : 0;
    const auto expected = [&](int subtype, std::optional<int> color, int identifier, int kind) {
      Bytes bytes(file.Main());
      Display(bytes.Descriptor(70, subtype, kept ? 3 : 6), version, color);
      return bytes.U32(kept * 7, kept * identifier).U16(kept * kind);
    };
    EXPECT_TRUE(RecordContains(bodies[0], expected(0, StandardColor(version), 0, 5006)));
    EXPECT_TRUE(RecordEndsWith(bodies[0], Bytes(file.Main()).NoClass().U32(kept * 7)));
    EXPECT_TRUE(RecordContains(faces[5], expected(2, std::nullopt, 106, 5004)));
    EXPECT_TRUE(RecordContains(edges[11], expected(3, StandardColor(version), 118, 5002)));
  }
}

TEST(SolidRecords, TakeTheKernelsColorsButEdgesFollowTheirBody) {
  for (int version : kVersions) {
    TestPart part(version);
    Shape red = Box();
    red.color = {1, 0, 0};
    // The edge's own blue has to be ignored, since an edge is written with the colour of its body.
    red.edges[0].color = {0, 0, 1};
    Shape patched = Box();
    patched.color = {1, 0, 0, 1};  // four values are no colour
    patched.faces[0].color = {1, 0, 0};
    AddSolid(red);
    AddSolid(patched);
    const PartFile file = part.Save();
    const auto [bodies, faces, edges] = SolidRecords(file.Main());

    const int redIndex = ColorOf(bodies[0], version);
    EXPECT_NE(redIndex, StandardColor(version));
    EXPECT_NE(redIndex, 2);
    EXPECT_EQ(ColorOf(edges[0], version), redIndex);
    // 0x7FFF is how the bytes FF 7F read: the face has no colour of its own, although its body is
    // red.
    EXPECT_EQ(ColorOf(faces[0], version), 0x7FFF);
    EXPECT_EQ(ColorOf(bodies[1], version), StandardColor(version));
    // The first face of the second body. Its own red is kept even though the colour of its body
    // was unusable.
    EXPECT_EQ(ColorOf(faces[6], version), redIndex);
  }
}

TEST(SolidRecords, PreferACreationColorToTheKernelsOnlyBeforeNx10) {
  for (int version : {kNx8, kNx10, kNx12}) {
    TestPart part(version);
    ASSERT_EQ(TVX_ObjSetCreateColor(TVX_TYPE_BODY, 1, 0, 40), TVX_NO_ERROR);
    Shape sheet = Strip();
    AddSolid(sheet);
    sheet.color = {1, 0, 0};
    AddSolid(sheet);
    const PartFile file = part.Save();
    const SolidRecords records(file.Main());
    // Without a kernel colour the creation colour holds in every version tried. The second sheet
    // brings its own red, which loses to the 40 before kNx10 and wins from then on.
    EXPECT_EQ(ColorOf(records.bodies[0], version), 40);
    EXPECT_EQ(ColorOf(records.bodies[1], version) == 40, version < kNx10);
  }
}

TEST(SolidRecords, FollowTheDisplaySettings) {
  TestPart part(kNx10);
  const TestSolid box = AddSolid(Box());
  EXPECT_EQ(TVX_ObjSetColor(box.tag, 30), TVX_NO_ERROR);
  EXPECT_EQ(TVX_ObjSetFont(box.tag, static_cast<TVX_LINE_FONT>(1), static_cast<TVX_LINE_WIDTH>(6)),
            TVX_NO_ERROR);
  EXPECT_EQ(TVX_ObjSetColor(box.faces[0], 31), TVX_NO_ERROR);
  EXPECT_EQ(TVX_ObjSetTranslucency(box.faces[0], 40), TVX_NO_ERROR);
  EXPECT_EQ(TVX_ObjSetColor(box.edges[0], 32), TVX_NOT_SUPPORTED);
  const PartFile file = part.Save();
  const auto [bodies, faces, edges] = SolidRecords(file.Main());

  Bytes face(file.Main());
  // The low byte of the last number is the translucency: 0x28 is 40, where an untouched face has
  // FE. Setting a colour also turns the 132 and 66 that Display writes into 8 and 68.
  face.U8(0, 8).U16(68, 31, 1).U32(7, 101).U16(5004, 21).U32(bodies[0].number).U16(0x9028);
  EXPECT_TRUE(RecordEndsWith(faces[0], face));
  // Setting an edge's colour was refused, so it is written with the 30 of its body.
  EXPECT_TRUE(RecordContains(edges[0], Bytes(file.Main()).U8(0, 8).U16(68, 30, 1)));
}

TEST(SolidRecords, ListTheirAreasInOrder) {
  for (const Format& format : Formats(kNx8, kNx12)) {
    TestPart part(format);
    TestSolid cylinder = AddSolid(Cylinder());
    unsigned int tag = 0;
    ASSERT_EQ(TVX_CreateGroup({nullptr, {}, 1, &cylinder.tag}, &tag), TVX_NO_ERROR);
    ASSERT_EQ(TVX_ObjSetTranslucency(cylinder.tag, 25), TVX_NO_ERROR);
    ASSERT_EQ(TVX_ObjSetName(cylinder.edges[0], "rim", nullptr), TVX_NO_ERROR);
    // Any object will do as the target of a link.
    std::vector<ug_entity*> points;
    for (int i = 0; i < 3; ++i) {
      ASSERT_EQ(TVX_CreatePoint({}, &tag), TVX_NO_ERROR);
      points.push_back(Internal(part).FindEntityByTag(tag));
    }
    auto& inside = *Internal(part).FindEntityByTag<ug_SolidBody>(cylinder.tag);
    // The links are set on the internal objects and in another order than the one expected in the
    // file, so the order found there comes from the writer.
    inside.AddReferenceSet(*points[0]);
    inside.jtBody = points[1];
    inside.material = points[2];
    inside.edges[0]->AddReferrer(*points[0]);
    const PartFile file = part.Save();
    const auto [bodies, faces, edges] = SolidRecords(file.Main());

    const auto targets = file.Main().All("UGS::POINT").last(3);
    constexpr const char* kLink = "UGS::RM_one_link_record_area";
    Bytes body = Opening(file.Main(), bodies[0]);
    body.Class("UGS::RM_one_int_record_area").Class(kLink).Class(kLink).Class(kLink).Class(kLink);
    // The links follow as material, group, jtBody and reference set, and the translucency comes
    // last although its class heads the list above.
    body.NoClass().Hex("A1 78 01 08").U32(targets[2].number);
    body.Hex("01 06 01 A8").Object("UGS::GROUP").U32(0x24016AA1).U32(targets[1].number);
    body.U32(0x28011CE1).U32(targets[0].number).U32(73440, 25).Descriptor(70, 0, 3);
    EXPECT_TRUE(RecordStartsWith(bodies[0], body));

    constexpr const char* kComplex = "UGS::RM_one_complex_record_area";
    Bytes edge = Opening(file.Main(), edges[0]);
    edge.Class("UGS::RM_double_record_area").Class(kComplex).Class(kComplex).Class(kLink).NoClass();
    edge.U32(0x3C016BE1).U32(targets[0].number).Hex("66 01 07 00");
    EXPECT_TRUE(RecordStartsWith(edges[0], edge));
  }
}

TEST(SolidRecords, KeepATranslucencyOfZeroThatWasNotTheDefault) {
  TestPart part(kNx8);
  ASSERT_EQ(TVX_ObjModifyDefaults(1, 1, 4, 50), TVX_NO_ERROR);
  // A zero set by hand differs from the default of 50, so it must be written. If it were left out
  // like a default zero, nothing would tell the two cases apart.
  ASSERT_EQ(TVX_ObjSetTranslucency(AddSolid(Sphere()).tag, 0), TVX_NO_ERROR);
  AddSolid(Sphere());
  const PartFile file = part.Save();
  const SolidRecords records(file.Main());
  EXPECT_TRUE(RecordContains(records.bodies[0], Bytes(file.Main()).U32(73440, 0)));
  EXPECT_TRUE(RecordContains(records.bodies[1], Bytes(file.Main()).U32(73440, 50)));
}

// A body takes the part's default translucency when it is imported; the default of a new part is
// 0, which leaves the translucency area out.
TEST(SolidRecords, TakeTheDefaultTranslucencyOfThePart) {
  for (int version : {kNx1, kNx8, kNx12, kNx2412}) {
    for (const int translucency : {0, 30}) {
      TestPart part(version);
      if (translucency != 0) {
        ASSERT_EQ(TVX_ObjModifyDefaults(1, 1, 4, translucency), TVX_NO_ERROR);
      }
      AddSolid(Sphere());
      const PartFile file = part.Save();
      const Record& body = SolidRecords(file.Main()).bodies[0];
      // For 0 this demands that no such area exists, not even one that holds a zero.
      EXPECT_EQ(RecordContains(body, Bytes(file.Main()).U32(73440, translucency)),
                translucency != 0);
    }
  }
}

TEST(SolidRecords, DeclareTheEdgeClassWithTheFirstEdge) {
  for (int version : {kNx5, kNx8, kNx10, kNx12}) {
    TestPart part(version);
    AddSolid(Sphere());
    // A sphere has no edges, so importing it must not declare the class. This is asked before the
    // next import, which does declare it.
    EXPECT_EQ(Internal(part).MainSegment().FindClassRecord("UGS::Solid::Edge"), nullptr);
    AddSolid(Box());
    const PartFile file = part.Save();
    // The class goes directly behind the last one known at that moment, and for kNx10 that is a
    // different class from the other versions.
    const char* anchor = version == kNx10 ? "UGS::RM_one_link_record_area" : "UGS::OM::Oset";
    EXPECT_EQ(file.Main().ClassIndex("UGS::Solid::Edge"), file.Main().ClassIndex(anchor) + 1);
    EXPECT_EQ(file.Cm().All("UGS::EDGE_REFERENCE").size(), 12u);
  }
}

}  // namespace
}  // namespace Tessra
