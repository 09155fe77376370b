#include <cmath>

#include <gmock/gmock.h>

#include "support/test_part.h"

namespace Tessra {
namespace {

using testing::ElementsAre;
using Corners = std::vector<unsigned int>;

constexpr char kModelData[] = "UGS::FACET_float_model_data";
constexpr char kTopologyData[] = "UGS::FACET_int_topology_data";

double kSquare[][3] = {{-5, 0, 0}, {5, 0, 0}, {5, 2, 0}, {-5, 2, 0}, {0, 1, 2}};
TVX_Facet_Parameters parameters = {3, 10, 0.5, 20, 0.25, 30, 40, 1};

TVX_ERROR TryMesh(std::vector<Corners> corners, unsigned int& tag) {
  std::vector<TVX_Facet> facets;
  facets.reserve(corners.size());
  for (Corners& facet : corners) facets.push_back({static_cast<int>(facet.size()), facet.data()});
  return TVX_CreateFacetedModel(parameters, &tag, 5, kSquare, static_cast<int>(facets.size()),
                                facets.data(), 0, nullptr);
}

unsigned int AddMesh(const std::vector<Corners>& corners = {{0, 1, 2}, {0, 2, 3}}) {
  unsigned int tag = 0;
  EXPECT_EQ(TryMesh(corners, tag), TVX_NO_ERROR);
  return tag;
}

// The three arrays that end the topology data: vertices, normals and edge words.
std::array<Corners, 3> CornerArrays(const FileSegment& facets, size_t cornerCount) {
  Cursor in = facets.At(kTopologyData).ReadLast(3 * (5 + 4 * cornerCount) + 2);
  std::array<Corners, 3> arrays;
  for (Corners& array : arrays) {
    EXPECT_EQ(in.Skip(1).U32(), cornerCount);
    while (array.size() < cornerCount) array.push_back(in.U32());
  }
  return arrays;
}

TEST(Mesh, WritesItsDataAndItsBoxInMeters) {
  for (const Format& format : FormatsInBothUnits(kNx1)) {
    TestPart part(format);
    AddMesh();
    const PartFile file = part.Save();
    const FileSegment& main = file.Main();
    const FileSegment& facets = file.Facets();
    const double unit = format.inch ? 39.3701 : 1000;

    Bytes data(facets);
    data.U8(1).U32(15);
    for (const auto& p : kSquare) data.F32(p[0] / unit, p[1] / unit, p[2] / unit);
    EXPECT_TRUE(RecordContains(facets.At(kModelData), data.U8(1).U32(3)));
    EXPECT_TRUE(RecordEndsWith(facets.At(kModelData), Bytes(facets).F32(1).U8(0)));
    // u16 1, u16 1 and three tolerances, in the same bytes whatever the part's byte order.
    Bytes head(facets);
    head.Hex("01 00 01 00 3A 8C 30 E2 8E 79 45 3E 2D 43 1C EB E2 36 0A 3F 2D 43 1C EB E2 36 0A 3F");
    head.Hex(format.version < kNx7 ? "FF FF FF FF 02 00 00 00" : "02 00 00 00 FF FF FF FF");
    EXPECT_TRUE(RecordStartsWith(facets.At(kModelData), head));
    EXPECT_TRUE(RecordStartsWith(
        facets.At(kTopologyData),
        Bytes(facets).U16(1, 1).F64(10 / unit, 0.5, 20 / unit, 0.25, 30 / unit, 40 / unit)));

    // What comes before the arrays of 2 facets and 6 corners, added up from the format.
    const ByVersion fixedSize = {
        {kNx1, 167}, {kNx3, 200}, {kNx5, 201}, {kNx8, 205}, {kNx2212, 206}};
    EXPECT_EQ(facets.At(kTopologyData).bytes.size(),
              fixedSize(format.version) + 2 * 4 + 3 * (5 + 6 * 4) + 2);

    Bytes model(main);
    model.U32(0x20016A81).Object("UGS::FACET_topology").U32(0x00406A62).Class("UGS::BBOXVL");
    model.F64(0, 1 / unit, 1 / unit, 5 / unit, 1 / unit, 1 / unit, 1, 0, 0, 0, 1, 0, 0, 0, 1);
    model.F64(std::sqrt(27.0) / unit).Descriptor(138, 0, 2).U32(main.records.size());
    EXPECT_TRUE(RecordEndsWith(main.At("UGS::FACET_model"), model));
    EXPECT_TRUE(
        RecordContains(main.At("UGS::FACET_topology"), Bytes(main).U32(main.records.size() + 1)));
    EXPECT_EQ(facets.extReferenceCount, 2u);
    EXPECT_THAT(facets.tags, ElementsAre(1, 3, 4));
  }
}

// Known at NX 1980 only; elsewhere from NX 12 they are written as 0.
TEST(Mesh, DataClassesCarryTheirIdsWhereTheyAreKnown) {
  constexpr struct {
    const char* name;
    uint32_t a;
    uint32_t b;
  } kNx1980Ids[] = {{"UGS::FACET_float_model_data", 0x15E1D0C1, 0x70A013E6},
                    {"UGS::FACET_int_topology_data", 0x9129D0AE, 0xA4C20CF0},
                    {"UGS::FACET_model_data", 0x615D9E43, 0xF3A7A764},
                    {"UGS::FACET_topology_data", 0x73035499, 0x8FF26FF0}};
  for (const Format& format : Formats(kNx12)) {
    TestPart part(format);
    AddMesh();
    const PartFile file = part.Save();
    for (const auto& [name, a, b] : kNx1980Ids) {
      const FileClass* record = file.Facets().FindClass(name);
      ASSERT_NE(record, nullptr) << name;
      const bool known = format.version == kNx1980;
      EXPECT_EQ(record->idA, known ? a : 0) << format.version << " " << name;
      EXPECT_EQ(record->idB, known ? b : 0) << format.version << " " << name;
    }
  }
}

TEST(Mesh, EdgeWordsTellWhatLiesAcross) {
  const struct {
    std::vector<Corners> facets;
    Corners words;
  } cases[] = {
      // Alone.
      {{{0, 1, 2}}, {0xC0000000, 0xC0000000, 0xC0000000}},
      // Closed.
      {{{0, 1, 2}, {0, 4, 1}, {1, 4, 2}, {2, 4, 0}}, {1, 2, 3, 3, 2, 0, 1, 3, 0, 2, 1, 0}},
      // Open: once a free edge has a fan, the facet's next one counts as having one too.
      {{{0, 1, 2}, {0, 2, 3}}, {0x40000001, 0x40000000, 1, 0, 0x40000000, 0x40000001}},
      // The fan runs into a facet that has no third corner.
      {{{0, 1, 2}, {0, 2}}, {0x40000001, 0x40000000, 1, 0, 0}},
      // A free edge without a fan keeps its facet's shared edges flagged.
      {{{0, 1, 2}, {2, 1, 3}}, {0xC0000000, 0x80000001, 0x40000001, 0, 0x40000000, 0x40000001}},
      // A fan of three round vertex 0, walked to its far end.
      {{{0, 1, 2}, {0, 2, 3}, {0, 3, 4}},
       {0x40000002, 0x40000000, 1, 0, 0x40000000, 0x80000002, 1, 0x40000001, 0x40000002}},
  };
  for (const auto& [facets, words] : cases) {
    TestPart part(kNx12);
    AddMesh(facets);
    EXPECT_EQ(CornerArrays(part.Save().Facets(), words.size())[2], words);
  }
}

TEST(Mesh, WithoutFacetsHasEmptyArrays) {
  for (int version : {kNx7, kNx2412}) {
    TestPart part(version);
    AddMesh({});
    const PartFile file = part.Save();
    const Record& topology = file.Facets().At(kTopologyData);
    Bytes middle(file.Facets());
    middle.Hex("FF FF FF FF 03 01 00 00 00").U8(0, 1).U32(0, 1).U8(0).NoClass().U16(0).U8(0);
    EXPECT_TRUE(RecordContains(topology, middle.NoObject().U8(0).U32(0)));
    Bytes end(file.Facets());
    EXPECT_TRUE(RecordEndsWith(topology, end.U8(1).U32(0).U8(1).U32(0).U8(1).U32(0).U16(0)));
  }
}

TEST(Mesh, LaterFacetsGoOnNumberingAndWidenTheBox) {
  for (int version : {kNx3, kNx2412}) {
    TestPart part(version);
    const unsigned int mesh = AddMesh();
    TVX_Point first[] = {{9, 0, 0}, {9, 1, 0}, {9, 1, 1}};
    TVX_Point second[] = {{9, -0.0, 0}, {9, 1, 1}, {9, 0, 1}};
    unsigned int index = 0;
    ASSERT_EQ(TVX_CreateFacet(mesh, 3, first, &index), TVX_NO_ERROR);
    ASSERT_EQ(TVX_CreateFacet(mesh, 3, second, &index), TVX_NO_ERROR);
    EXPECT_EQ(index, 3u);

    const PartFile file = part.Save();
    const auto arrays = CornerArrays(file.Facets(), 12);
    EXPECT_THAT(arrays[0], ElementsAre(0, 1, 2, 0, 2, 3, 5, 6, 7, 5, 7, 8));
    EXPECT_THAT(arrays[1], ElementsAre(0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 1, 1));
    // From x = -5 to 9 and y, z = 0 to 2 millimetres: the centre and the half extents.
    Bytes box(file.Main());
    box.Class("UGS::BBOXVL").F64(0.002, 0.001, 0.001, 0.007, 0.001, 0.001);
    EXPECT_TRUE(RecordContains(file.Main().At("UGS::FACET_model"), box));
  }
}

// The first two new points have the same 32-bit hash in the table that numbers the points: only
// the coordinates tell them apart.
TEST(Mesh, PointsWhoseHashesMeetKeepTheirOwnNumbers) {
  for (int version : {kNx1, kNx3, kNx2412}) {
    TestPart part(version);
    const unsigned int mesh = AddMesh({});
    TVX_Point first[] = {{61372, 0, 0}, {79756, 0, 0}, {0, 1, 0}};
    TVX_Point second[] = {{79756, 0, 0}, {61372, 0, 0}, {0, 0, 1}};
    unsigned int index = 0;
    ASSERT_EQ(TVX_CreateFacet(mesh, 3, first, &index), TVX_NO_ERROR);
    ASSERT_EQ(TVX_CreateFacet(mesh, 3, second, &index), TVX_NO_ERROR);

    const PartFile file = part.Save();
    EXPECT_THAT(CornerArrays(file.Facets(), 6)[0], ElementsAre(5, 6, 7, 6, 5, 8)) << version;
    // After the mesh's own five points, four new ones in metres.
    Bytes points(file.Facets());
    points.F32(kSquare[4][0] / 1000, kSquare[4][1] / 1000, kSquare[4][2] / 1000);
    points.F32(61.372, 0, 0, 79.756, 0, 0, 0, 0.001, 0, 0, 0, 0.001).U8(1);
    EXPECT_TRUE(RecordContains(file.Facets().At(kModelData), points)) << version;
  }
}

TEST(Mesh, FacetColorsFallBackOnTheMeshAndNeverRunBackwards) {
  for (const Format& format : Formats(kNx3)) {
    TestPart part(format);
    const unsigned int mesh = AddMesh();
    ASSERT_EQ(TVX_ObjSetColor(mesh, 77), TVX_NO_ERROR);
    ASSERT_EQ(TVX_ObjSetTranslucency(mesh, 0), TVX_NO_ERROR);
    // The last two: the mesh's own colour, and a colour far from every palette entry.
    const TVX_FacetColourRecord records[] = {{1, TVX_FACET_INDEX_COLOR, {5}},
                                             {0, TVX_FACET_INDEX_COLOR, {217}},
                                             {3, TVX_FACET_RGB_COLOR, {.rgb = {1, 1, 1}}},
                                             {2, TVX_FACET_MESH_COLOR, {5}},
                                             {2, TVX_FACET_RGB_COLOR, {.rgb = {1000, 1000, 1000}}}};
    ASSERT_EQ(part->SetFacetTopologyItem(mesh, 5, records), TVX_NO_ERROR);

    const PartFile file = part.Save();
    Bytes colors(file.Facets());
    colors.U8(1).U32(10).U32(1).U16(0, 5).U32(1).U16(0, 77).U32(1).U16(0, 1);
    colors.U32(2).U16(0, 77).U32(2).U16(0, 77);
    EXPECT_TRUE(RecordContains(file.Facets().At(kTopologyData), colors));
    EXPECT_TRUE(RecordContains(file.Main().At("UGS::FACET_topology"),
                               Bytes(file.Main()).U32(0x00011EE0, 0, 0x00016A81)));
  }
}

// Before NX 10 both records of the main segment and the topology data have tags; from then only
// the topology record, whose tag the caller gets.
TEST(Mesh, TakesThreeTagsBeforeNx10AndOneFromThen) {
  for (int version : {kNx1, kNx8, kNx10, kNx12, kNx2412}) {
    TestPart part(version);
    unsigned int before = 0, after = 0;
    ASSERT_EQ(TVX_CreatePoint({1, 2, 3}, &before), TVX_NO_ERROR);
    const unsigned int mesh = AddMesh();
    ASSERT_EQ(TVX_CreatePoint({1, 2, 3}, &after), TVX_NO_ERROR);
    EXPECT_EQ(mesh, before + (version < kNx10 ? 3 : 1)) << version;
    EXPECT_EQ(after, mesh + 1) << version;
  }
}

TEST(Mesh, RefusesBadInputAndCreatesNothing) {
  TestPart part(kNx8);
  unsigned int tag = 0;
  TVX_Point points[3] = {};
  EXPECT_EQ(TVX_CreateFacet(1, 3, points, &tag), TVX_INVALID_DATA);
  EXPECT_EQ(TVX_CreateFacetedModel(parameters, &tag), TVX_NOT_SUPPORTED);
  EXPECT_EQ(TryMesh({{0, 1, 2}, {}}, tag), TVX_INVALID_DATA);
  EXPECT_EQ(TryMesh({{0, 1, 5}}, tag), TVX_INVALID_DATA);
  unsigned int vertices[] = {0, 1, 2};
  int normals[] = {0, -1, 0};
  TVX_Facet facet = {3, vertices, normals};
  EXPECT_EQ(TVX_CreateFacetedModel(parameters, &tag, 5, kSquare, 1, &facet, 1, kSquare),
            TVX_INVALID_DATA);

  // The views have the tags up to 17, and an old mesh takes three.
  const unsigned int empty = AddMesh({});
  EXPECT_EQ(empty, 20u);
  EXPECT_EQ(TVX_CreateFacet(empty - 1, 3, points, &tag), TVX_INVALID_OBJECT);
  EXPECT_EQ(TVX_CreateFacet(empty, 2, points, &tag), TVX_INVALID_DATA);
  EXPECT_EQ(part.Save().segments.size(), 5u);
}

}  // namespace
}  // namespace Tessra
