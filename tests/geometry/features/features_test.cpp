/*
 * Makes parts through the public calls, saves them and compares the feature records and the
 * classes around them with bytes built by hand. The helpers that add geometry take no part, so a
 * `TestPart` has to be alive before they run. After the save, the tests read the segment that
 * `Cm()` returns: records are picked by class and index, and links are compared as object numbers.
 * `Ext` and `ExtTarget` deal with links that leave the segment, while `Targets` walks the linked
 * lists and checks them on the way.
 */
#include <set>
#include <utility>

#include <gmock/gmock.h>

#include "geometry/geometry_test_support.h"
#include "support/stand_in_kernel.h"

namespace Tessra {
namespace {

using testing::ElementsAre;

// Stands for a link that leads nowhere; it ends the feature chain and the node lists.
constexpr uint32_t kNone = 0xFFFFFFFF;
constexpr std::string_view kFeature = "UGS::FEATURE_RECORD";
constexpr std::string_view kFace = "UGS::FACE_REFERENCE";
constexpr std::string_view kEdge = "UGS::EDGE_REFERENCE";
constexpr std::string_view kList = "UGS::CM_LIST";
constexpr std::string_view kBref = "UGS::BREF";

void AddPlane() {
  unsigned int tag = 0;
  const TVX_DPlane_2 plane = {{1, 2, 3}, {0, 0, 1}, {{0, 3, 3}, {2, 3, 3}, {0, 1, 3}, {2, 1, 3}}};
  EXPECT_EQ(TVX_CreateFixedDatumPlane_2(plane, &tag), TVX_NO_ERROR);
}

void AddAxis() {
  unsigned int tag = 0;
  EXPECT_EQ(TVX_CreateDatumAxis({TVX_AXIS_TWO_POINTS, {1, 2, 3}, {4, 5, 6}}, &tag), TVX_NO_ERROR);
}

void AddCsys() {
  unsigned int tag = 0;
  double origin[] = {7, 8, 9};
  EXPECT_EQ(TVX_CSYS_CreateCSys(origin, AddTurnedMatrix(), &tag), TVX_NO_ERROR);
}

// These drop the solid's tag, so that they fit a list of `void (*)()` beside the datum helpers. A
// test that needs the tag calls `AddSolid` itself.
void AddBox() { AddSolid(Box()); }
void AddSphere() { AddSolid(Sphere()); }

// A box, a suppressed box, a plane, an axis and a coordinate system: the features 0 to 4.
PartFile SaveEveryKind(TestPart& part) {
  AddBox();
  EXPECT_EQ(part->ModlSuppressBody(AddSolid(Box()).tag), TVX_NO_ERROR);
  AddPlane();
  AddAxis();
  AddCsys();
  return part.Save();
}

// The object number of an external reference.
uint32_t Ext(const FileSegment& cm, size_t i) {
  // Numbers of external references go on where those of the records end: with 40 records,
  // reference 2 is object 42.
  return static_cast<uint32_t>(cm.records.size() + i);
}

// The object-manager tag that an external reference leads to.
uint32_t ExtTarget(const FileSegment& cm, size_t i) {
  // An entry takes 13 bytes before NX 8 and 18 from then, with the tag at byte 5. Reference 2 of
  // an NX 8 part is thus read at 2 * 18 + 5 = 41.
  const size_t size = cm.version < kNx8 ? 13 : 18;
  return Cursor(cm.extReferences, cm.bigEndian, i * size + 5).U32();
}

std::vector<uint32_t> Numbers(std::span<const Record> records) {
  std::vector<uint32_t> numbers;
  for (const Record& record : records) numbers.push_back(record.number);
  return numbers;
}

// What a list's nodes lead to. Checks the backward links, the last node and the count.
std::vector<uint32_t> Targets(const FileSegment& cm, const Record& list) {
  std::vector<uint32_t> targets;
  uint32_t previous = kNone;
  // The first word of the list record leads to the first node. The bound on the size ends the walk
  // if the links form a ring, which would otherwise never reach `kNone`.
  for (uint32_t at = list.Read().U32(); at != kNone && targets.size() < cm.records.size();) {
    // A node holds the next node, the previous one and the target, in this order. The cursor moves
    // on with each read, so the three reads must not change places.
    Cursor node = cm.records.at(at).Read();
    const uint32_t next = node.U32();
    EXPECT_EQ(node.U32(), previous);
    targets.push_back(node.U32());
    previous = std::exchange(at, next);
  }
  // In an empty list the loop does not run, so the last node must be `kNone` and the count 0.
  EXPECT_EQ(list.Read(4).U32(), previous);
  EXPECT_EQ(list.Read(8).U32(), targets.size());
  return targets;
}

TEST(Features, RecordsHaveTheLengthsOfTheirGeneration) {
  // The root; then the stub, a body, a suppressed body, a plane, an axis, a coordinate system.
  const std::map<int, std::vector<size_t>> kLengths = {
      {kV15, {61, 150, 150}},
      {kNx1, {73, 184, 156, 156, 276, 227, 198}},
      {kNx3, {71, 187, 159, 159, 279, 230, 203}},
      {kNx5, {71, 176, 188, 188, 273, 224, 200}},
      {kNx7, {72, 178, 190, 190, 276, 227, 203}},
      {kNx8, {72, 186, 199, 199, 285, 236, 213}},
      {kNx10, {76, 198, 211, 215, 298, 249, 231}},
      {kNx12, {76, 235, 263, 263, 343, 294, 281}},
      {kNx1980, {77, 241, 279, 279, 349, 300, 287}},
      {kNx2212, {77, 241, 279, 279, 349, 300, 287}},
      {kNx2412, {81, 247, 285, 285, 355, 306, 293}},
  };
  for (const Format& format : Formats()) {
    TestPart part(format);
    const PartFile file = SaveEveryKind(part);
    const FileSegment& cm = file.Cm();
    const auto features = cm.All(kFeature);

    std::vector<size_t> lengths = {cm.At("UGS::CM_part").bytes.size()};
    for (const Record& feature : features) {
      lengths.push_back(feature.bytes.size());
      // The stub stands outside the chain, and V15 has none, so there the first feature is a body
      // and leads to the next. Comparing addresses works because the loop takes references into
      // the span.
      const bool isStub = &feature == &features.front() && format.version > kV15;
      const bool isLast = &feature == &features.back();
      EXPECT_EQ(feature.Link(), isStub || isLast ? kNone : feature.number + 1);
    }
    EXPECT_EQ(lengths, kLengths.at(format.version));
    EXPECT_EQ(cm.tags.size(), cm.tagCount);
    EXPECT_EQ(std::set(cm.tags.begin(), cm.tags.end()).size(), cm.tags.size());
    EXPECT_EQ(cm.fileCount, 1u);
  }
}

TEST(Features, TheStubEndsWithRawBytesInNx8) {
  TestPart part({.version = kNx8, .bigEndian = true});
  const PartFile file = part.Save();
  Bytes end(file.Cm());
  // Spelled out byte by byte because these runs keep their order although the part is big-endian.
  end.NoObject().Zeros(10).Hex("FF FF FF FF FF FF B3 FF FF FF FC 7F").Zeros(6);
  end.NoObject().NoObject().Zeros(8).Hex("05 00 00 00 00 00 00 01 00 00 00");
  EXPECT_TRUE(RecordEndsWith(file.Cm().At(kFeature), end));
}

TEST(Features, TheStubKeepsItsRawBytesInBigEndianParts) {
  for (int version : {kNx5, kNx7, kNx12}) {
    TestPart part({.version = version, .bigEndian = true});
    const PartFile file = part.Save();
    const FileSegment& cm = file.Cm();
    Bytes stub(cm);
    stub.U16(1, 1).NoObject().NoClass().Descriptor(205, 0, 3).F64(0.01);
    for (int i = version == kNx5 ? 3 : version == kNx7 ? 1 : 6; i > 0; --i) stub.NoObject();
    stub.Text(3, "DELETE").Class("UGS::CM_STUB_PARMS");
    if (version == kNx5) {
      stub.U8(0, 0, 1).U32(5);
      for (int i = 0; i < 15; ++i) stub.NoObject();
      stub.Hex(
          "00 00 00 00 00 00 00 FF FF FF FF 00 FF FF FF FF FC 1F 00 00 FF FF FF FF FF FF FF FF");
      stub.Hex("FF FF FF FF B3 FF FF FF 00 00 00 00 00 00 00 00 00 00 00 00 05 00 00 00 00 00 01");
      stub.Hex("00 00");
    } else if (version == kNx7) {
      stub.U8(0, 0, 1).U32(5);
      for (int i = 0; i < 15; ++i) stub.NoObject();
      stub.Hex("00 00 00 00 00 00 00 FF FF FF FF 00 FF FF FF FF 00 FF FF FF FF FF FF FF FF FF FF");
      stub.Hex("FF FF B3 FF FF FF 00 00 00 00 00 00 00 00 00 00 00 00 FC 7F 00 00 FF FF FF FF FF");
      stub.Hex("FF FF FF 05 00 00 00 00 00 01 00 00 00");
    } else {
      stub.U8(0).NoClass().U32(0).U16(0).U8(1).U32(5);
      for (int i = 0; i < 14; ++i) stub.NoObject();
      stub.U32(0, 0).U16(0).NoClass().U8(0).Class("UGS::Modl::NXParasolidVersioningService");
      stub.U8(1).U32(1, 0, 0).U8(0, 0).NoClass().U16(1200, 0, 0).U8(0).U32(300002).U8(0).U32(0);
      stub.NoObject().Hex("FF FF B3 FF FF FF FC FF").U32(31).U16(0).NoObject().NoObject();
      stub.U32(0, 0, 0, 0, 5).U8(0).U16(0).U32(1);
    }
    EXPECT_TRUE(RecordIs(cm.At(kFeature), stub)) << version;
  }
}

TEST(Features, ABodyLeadsToItsFacesAndEdges) {
  for (const Format& format : Formats()) {
    const int version = format.version;
    TestPart part(format);
    AddSphere();  // without edges, so that their class comes late
    const TestSolid box = AddSolid(Box());
    ASSERT_EQ(part->SetBodyDensity(box.tag, 2.5, TVX_GRAMS_PER_CUBIC_CENTIMETER), TVX_NO_ERROR);
    const uint32_t bodyOmTag = Internal(part).FindEntityByTag(box.tag)->omTag;
    const PartFile file = part.Save();
    const FileSegment& cm = file.Cm();
    ASSERT_EQ(cm.All(kFace).size(), 7u);
    ASSERT_EQ(cm.All(kEdge).size(), 12u);

    // Before NX 8 the root's two lists of all bodies come first. The three left are the sphere's
    // faces, the box's faces and the box's edges; the sphere has no edges to list.
    const auto lists = cm.All(kList).subspan(version < kNx8 ? 2 : 0);
    ASSERT_EQ(lists.size(), 3u);
    EXPECT_EQ(Targets(cm, lists[1]), Numbers(cm.All(kFace).subspan(1)));
    EXPECT_EQ(Targets(cm, lists[2]), Numbers(cm.All(kEdge)));

    // The sphere has two external references. From NX 12 a body's follows those of its edges.
    const size_t firstFace = version < kNx12 ? 3 : 2;
    // Before NX 12 the box's body is reference 2, its faces are 3 to 8 and its edges 9 to 20. From
    // then on the faces are 2 to 7, the edges 8 to 19 and the body 20.
    const size_t body = version < kNx12 ? 2 : 20;
    EXPECT_EQ(ExtTarget(cm, body), bodyOmTag);
    for (uint32_t i = 0; i < 18; ++i) EXPECT_EQ(ExtTarget(cm, firstFace + i), bodyOmTag + 1 + i);

    const uint32_t feature = cm.Last(kFeature).number;
    // Builds what the records of a face and an edge have in common. `previous` is an index within
    // the class, while `next` is already an object number, so that the last record can pass
    // `kNone`.
    const auto start = [&](std::string_view name, size_t previous, uint32_t next, bool isEdge) {
      Bytes bytes(cm);
      bytes.U16(1, 1).Object(name, previous).U32(next);
      (version < kNx8 ? bytes.NoObject() : bytes.NoClass()).U32(0, feature);
      if (isEdge) bytes.U32(feature);
      for (int i = version == kV15 ? 11 : version < kNx8 ? 3 : 0; i > 0; --i) bytes.NoClass();
      return bytes;
    };

    Bytes face = start(kFace, 1, cm.At(kFace, 3).number, false);
    // The kernel link comes before the face's own reference until NX 8 and after it from then. The
    // identifiers of a box count from 101: 101 to 106 for the faces and 107 to 118 for the edges,
    // so its second face has 102.
    if (version < kNx8) face.U32(8, 102).U16(5004);
    face.U32(2, Ext(cm, firstFace + 1));
    if (version >= kNx8) face.U32(8, 102).U16(5004);
    EXPECT_TRUE(RecordIs(cm.At(kFace, 2), face));

    // The last edge lies between the faces towards +x and +y.
    const bool linkFirst = version > kV15 && version < kNx8;
    // Index 10 is the neighbour before the last of the 12 edges. V15 puts the kernel link at the
    // end, as NX 8 and later do.
    Bytes edge = start(kEdge, 10, kNone, true);
    if (linkFirst) edge.U32(8, 118).U16(5002);
    edge.U32(2, 4, Ext(cm, firstFace + 17));
    if (!linkFirst) edge.U32(8, 118).U16(5002);
    EXPECT_TRUE(RecordIs(cm.Last(kEdge), edge));

    const char* sets = version == kV15  ? "OM_2hash_set"
                       : version < kNx5 ? "OM_hash_set"
                                        : "UGS::OM::HashSet";
    Bytes bref(cm);
    // The density set as 2.5 grams per cubic centimetre is stored as 2500 kilograms per cubic
    // metre.
    bref.U16(1, 1).Object(kBref, 0).NoObject().F64(2500).Object(sets, 1).NoObject();
    if (version >= kNx12) bref.U8(0).NoObject();
    if (version >= kNx10) bref.NoClass();
    bref.U32(Ext(cm, body), 8, 0).U16(5006);
    if (version >= kNx12) bref.U32(0);
    EXPECT_TRUE(RecordIs(cm.Last(kBref), bref));
  }
}

TEST(Features, Nx5AndNx7PlaceTheListsOfABodyLate) {
  for (int version : {kNx5, kNx7}) {
    TestPart part(version);
    AddBox();
    const PartFile file = part.Save();
    const FileSegment& cm = file.Cm();
    const Record& feature = cm.At(kFeature, 1);

    // The two lists of all bodies come first, then the box's faces and edges.
    Bytes start(cm);
    start.U16(1, 1).NoObject().NoClass().Descriptor(205, 0, 3).F64(0.01);
    // NX 5 links list 3, the edges, here at the start of the feature; NX 7 puts it behind the
    // faces' list in the data below.
    if (version == kNx5) start.Object(kList, 3).NoObject();
    start.NoObject().Text(3, "BREP");
    EXPECT_TRUE(RecordStartsWith(feature, start)) << version;

    Bytes data(cm);
    data.U8(1).U32(1).Class("UGS::CM_BREF_DATA").NoObject().NoClass().Object(kBref).NoClass();
    data.U32(0, 2).U8(0).NoObject().U8(0).Object(kList, 2);
    if (version == kNx7) data.U8(0).Object(kList, 3);
    EXPECT_TRUE(RecordContains(feature, data)) << version;
  }
}

TEST(Features, ASuppressedBodyLosesItsKernelLinksAfterV15) {
  for (const Format& format : Formats()) {
    TestPart part(format);
    const PartFile file = SaveEveryKind(part);
    const FileSegment& cm = file.Cm();
    const auto link = [&](int id, int identifier, int kernelClass) {
      return Bytes(cm).U32(id, identifier).U16(kernelClass);
    };
    const bool kept = format.version == kV15;
    const Record& present = cm.At(kFeature, kept ? 0 : 1);
    const Record& suppressed = cm.At(kFeature, kept ? 1 : 2);

    // The group of faces has the identifier after those of the edges.
    EXPECT_TRUE(RecordContains(present, link(7, 119, 6005)));
    EXPECT_FALSE(RecordContains(present, link(7, 0, 5006)));
    EXPECT_EQ(bool(RecordContains(suppressed, link(8, 119, 6005))), kept);
    // After V15 the body link of a suppressed body is found in the feature and no longer in its
    // `UGS::BREF` record.
    EXPECT_EQ(bool(RecordContains(suppressed, link(8, 0, 5006))), !kept);
    EXPECT_EQ(bool(RecordContains(cm.At(kBref, 1), link(8, 0, 5006))), kept);
    // The first box has faces 0 to 5 and edges 0 to 11, so face 6 and edge 12 are the first of the
    // suppressed box.
    EXPECT_EQ(bool(RecordContains(cm.At(kFace, 6), link(8, 101, 5004))), kept);
    EXPECT_EQ(bool(RecordContains(cm.At(kEdge, 12), link(8, 107, 5002))), kept);
    if (format.version >= kNx8) continue;

    // The root's two lists of all bodies.
    EXPECT_EQ(cm.At("UGS::CM_part").Read(12).U32(), cm.At(kList, 0).number);
    EXPECT_EQ(cm.At("UGS::CM_part").Read(16).U32(), cm.At(kList, 1).number);
    // The nodes of a suppressed body stay in both lists, but lead to 0 after V15. In V15 its
    // reference is 19, behind the first box's body, 6 faces and 12 edges.
    EXPECT_THAT(Targets(cm, cm.At(kList, 0)), ElementsAre(7, kept ? 8 : 0));
    EXPECT_THAT(Targets(cm, cm.At(kList, 1)), ElementsAre(Ext(cm, 0), kept ? Ext(cm, 19) : 0));
  }
}

// A new part has one coordinate system, which is no feature; V15 has no datum features at all.
TEST(Features, ADatumBringsTheFeatureClassesAndTheFileOfItsSegment) {
  for (const Format& format : Formats()) {
    for (bool withPlane : {false, true}) {
      TestPart part(format);
      if (withPlane) AddPlane();
      const PartFile file = part.Save();
      const bool hasFeature = withPlane && format.version > kV15;
      EXPECT_EQ(file.Cm().FindClass(kList) != nullptr, hasFeature) << format.version;
      EXPECT_EQ(file.Cm().fileCount, hasFeature ? 1u : 0u) << format.version;
    }
  }
}

TEST(Features, TheRootListsThePlanesAndTheAxes) {
  for (const Format& format : Formats(kNx1)) {
    TestPart part(format);
    for (auto add : {AddCsys, AddAxis, AddPlane, AddAxis, AddPlane}) add();
    const PartFile file = part.Save();
    const FileSegment& cm = file.Cm();
    const std::vector<uint32_t> features = Numbers(cm.All(kFeature));
    ASSERT_EQ(features.size(), 6u);

    const size_t at = format.version == kNx1 ? 36 : format.version < kNx8 ? 32 : 24;
    // The root holds the list of planes, the first feature after the stub and the list of axes one
    // after another, so the cursor has to read the middle word before it reaches the axes.
    Cursor root = cm.At("UGS::CM_part").Read(at);
    const std::vector<uint32_t> planes = Targets(cm, cm.records.at(root.U32()));
    EXPECT_EQ(root.U32(), features[1]);
    const std::vector<uint32_t> axes = Targets(cm, cm.records.at(root.U32()));

    // Before NX 12 the features are made kind by kind, not in the order of the calls.
    const bool old = format.version < kNx12;
    // After the stub at 0, the old order is two planes, two axes, then the coordinate system. From
    // NX 12 the calls give coordinate system 1, axis 2, plane 3, axis 4 and plane 5.
    EXPECT_THAT(planes, ElementsAre(features[old ? 1 : 3], features[old ? 2 : 5]));
    EXPECT_THAT(axes, ElementsAre(features[old ? 3 : 2], features[4]));
  }
}

TEST(Features, DatumsCarryTheirGeometryAndMembers) {
  for (const Format& format : Formats(kNx1)) {
    const bool old = format.version < kNx12;
    TestPart part(format);
    // Called in the order of the kinds, so that the plane, the axis and the coordinate system are
    // features 1, 2 and 3 in the old generations too.
    for (auto add : {AddPlane, AddAxis, AddCsys}) add();
    const PartFile file = part.Save();
    const FileSegment& cm = file.Cm();
    // One for the plane, one for the axis and eight for the coordinate system.
    EXPECT_EQ(cm.extReferenceCount, 10u);

    const Record& plane = cm.At(kFeature, 1);
    EXPECT_TRUE(RecordContains(plane, Bytes(cm).F64(1, 2, 3, 1, 0, 0, 0, 1, 0, 0, 0, 1)));
    EXPECT_TRUE(RecordContains(plane, Bytes(cm).U32(Ext(cm, 0))));
    EXPECT_TRUE(RecordContains(cm.At(kFace), Bytes(cm).U32(old ? -3 : 0, Ext(cm, 0))));

    const Record& axis = cm.At(kFeature, 2);
    const int axisFace = old ? -2 : -1;
    EXPECT_TRUE(RecordContains(axis, Bytes(cm).F64(1, 2, 3, 4, 5, 6)));
    EXPECT_TRUE(RecordContains(axis, Bytes(cm).U32(Ext(cm, 1))));
    EXPECT_TRUE(RecordContains(cm.At(kEdge), Bytes(cm).U32(axisFace, axisFace, Ext(cm, 1))));

    Bytes members(cm);
    for (size_t i = 2; i < 10; ++i) members.U32(Ext(cm, i));
    EXPECT_TRUE(RecordContains(cm.At(kFeature, 3), members));
    // Edge 0 and face 0 belong to the axis and the plane, so those of the coordinate system start
    // at 1. Its edges have the references 4 to 6 and its faces 7 to 9.
    for (int k = 1; k <= 3; ++k) {
      const int face = old ? k : 2;
      EXPECT_TRUE(RecordContains(cm.At(kEdge, k), Bytes(cm).U32(face, face, Ext(cm, 3 + k))));
      EXPECT_TRUE(RecordContains(cm.At(kFace, k), Bytes(cm).U32(k, Ext(cm, 6 + k))));
    }
  }
}

TEST(Features, TheFirstFeatureDecidesThePlacesOfTheClasses) {
  struct Case {
    int version;
    std::vector<void (*)()> calls;
    std::vector<std::string_view> run;  // classes that follow one another
  };
  const std::string_view audit = "UGS::OM::SaveAuditTrailEntry";
  const std::string_view stub = "UGS::CM_STUB_PARMS";
  const std::string_view node = "UGS::CM_NODE";
  const std::string_view axisParms = "UGS::ABS_DAXIS_PARMS";
  const std::string_view datumParms = "UGS::DATUM_PARMS";
  const Case kCases[] = {
      {kV15, {AddBox}, {kList, kFace, kEdge, kFeature, kBref, "OM_2hash_set", "BREP_PARMS"}},
      {kV15, {AddSphere, AddBox}, {kList, kFace, kEdge, "OM_tagged_object"}},
      {kNx1, {AddAxis}, {kList, kEdge, kFeature, stub, axisParms, node, "CM_reference"}},
      {kNx3, {AddAxis, AddPlane}, {kFace, kEdge, kFeature, stub, axisParms, "ABS_DPLANE_PARMS"}},
      {kNx8, {AddAxis}, {audit, kEdge, kFeature, kList, stub, axisParms, node}},
      {kNx8, {AddBox}, {audit, kFace, kEdge, kFeature, kBref, stub, "UGS::OM::HashSet", kList}},
      {kNx10, {AddCsys}, {stub, "UGS::DATUM_CSYS_PARMS", kList, node}},
      {kNx12, {AddCsys}, {audit, kFace, kEdge, kFeature}},
      {kNx1980, {AddBox, AddAxis}, {kList, node, axisParms}},
      {kNx1980, {AddBox, AddAxis}, {"UGS::CM_GENERIC_NODE", datumParms}},
      {kNx1980, {AddPlane, AddAxis}, {"UGS::System::NativeVersioningService", datumParms}},
      {kNx1980, {AddBox}, {kFeature, kBref, "UGS::OM::OptIntValue", stub}},
  };
  for (const auto& [version, calls, run] : kCases) {
    TestPart part(version);
    for (auto add : calls) add();
    const PartFile file = part.Save();
    // Compares neighbours, so a run may start at any class index, and seven names make six checks.
    // Classes that are not adjacent need a case of their own, like the two for a box and an axis
    // in NX 1980.
    for (size_t i = 1; i < run.size(); ++i) {
      EXPECT_EQ(file.Cm().ClassIndex(run[i]), file.Cm().ClassIndex(run[i - 1]) + 1) << run[i];
    }
  }
}

TEST(Features, BodiesDeclareTheirOptionalAttributeOnceFromNx1980) {
  for (int version : {kNx12, kNx1980}) {
    TestPart part(version);
    const PartFile file = SaveEveryKind(part);
    // Two bodies, one of them suppressed, must still share one declaration. The assertion stops
    // the test before an empty list is indexed.
    ASSERT_EQ(file.Cm().optAtts.size(), version == kNx12 ? 0u : 1u);
    if (version == kNx12) continue;
    EXPECT_EQ(file.Cm().optAtts[0].attributeName, "m_modifiesParasolidData");
    EXPECT_EQ(file.Cm().optAtts[0].number, 5464u);
  }
}

}  // namespace
}  // namespace Tessra
