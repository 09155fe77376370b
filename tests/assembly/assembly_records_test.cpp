/*
 * Builds small assemblies in many file generations, saves them and compares the saved records with
 * bytes put together here. Parts are joined with Add, Save gives back the parsed file, and a Bytes
 * made from one of its segments writes the expected values, classes and references for that
 * segment. Most expectations branch on the version. The main divide is NX 10: before it the newest
 * component comes first in the file, from it the oldest, so indexes and links are worked out from
 * that order.
 */
#include <algorithm>
#include <set>

#include "assembly_test_support.h"
#include "support/stand_in_kernel.h"

namespace Tessra {
namespace {

constexpr const char* kData = "UGS::CONFG_component_data";
constexpr const char* kPartReferences = "UGS::OCC_part_reference";

// Appends a 4 by 4 identity matrix, row by row, with x as the last value of the first row, and
// returns the same object so that calls can be chained.
Bytes& Transform(Bytes& bytes, double x) {
  return bytes.F64(1, 0, 0, x, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1);
}

// Asked only for versions from NX 1 to before NX 10; the occurrence test writes the later colour
// itself. NX 3 and NX 5 give 212, NX 8 gives 134.
int PartColor(int version) { return version == kNx1 ? 36 : version <= kNx5 ? 212 : 134; }

// Three components of one part, at x = 1, 2 and 3. The second has the middle record in any order.
struct ThreeComponents {
  // Both parts end with the constructor, so tests work on the saved file and the identity alone.
  explicit ThreeComponents(const Format& format) {
    TestPart child(format, "child.prt"), parent(format, "parent.prt");
    Add(parent, child, {.origin = {1, 0, 0}});
    Add(parent, child, {.origin = {2, 0, 0}, .name = "Second", .layer = 9});
    Add(parent, child, {.origin = {3, 0, 0}});
    file = parent.Save();
    identity = child.Save().identity;
  }

  // InstanceOfEachGeneration unpacks the two members by position, so their order matters.
  PartFile file;
  std::string identity;
};

TEST(AssemblyRecords, InstanceOfEachGeneration) {
  for (const Format& format : Formats()) {
    const int version = format.version;
    const auto [file, identity] = ThreeComponents(format);
    const FileSegment& occ = file.Occ();
    const Record& instance = occ.At(InstanceClass(version), 1);
    const uint32_t n = instance.number;
    const uint32_t childFile = ReferenceTo(occ, 3);

    // The records up to the links to their neighbours, in the order of the file: up to NX 8 the
    // last created comes first, and the links run from the first created to the last.
    const bool reversed = version < kNx10;
    // The three records are numbered n - 1, n and n + 1 in file order. The first link names the
    // record after, the second the one before, and kNone ends the chain. With NX 8 the first
    // record has x = 3 and links n and kNone.
    const struct {
      double x;
      uint32_t first, second;
    } heads[] = {
        {reversed ? 3.0 : 1.0, n, kNone}, {2, n + 1, n - 1}, {reversed ? 1.0 : 3.0, kNone, n}};
    const auto head = [&](size_t i) {
      const auto& [x, first, second] = heads[i];
      Bytes bytes(occ);
      bytes.U16(1, 1).NoObject();
      if (version >= kNx3) bytes.OptPointer();
      Transform(bytes.NoClass().Descriptor(68, 0, 3), x);
      // The reference to the child's file stands before the links up to NX 1 and from NX 5 on. NX
      // 3 has it only after the three texts, so it is missing from the head there.
      if (version <= kNx1) bytes.U32(childFile, kNone, first, second, 1);
      if (version == kNx3) bytes.U32(kNone, first, second, 1);
      if (version >= kNx5) bytes.U32(1, childFile, first, second);
      return bytes;
    };
    // The outer records are compared up to their links, where the ends of the chain show. The
    // middle one is compared whole below.
    for (const size_t i : {0, 2}) {
      EXPECT_TRUE(RecordStartsWith(occ.At(InstanceClass(version), i), head(i))) << i;
    }

    Bytes expected = head(1);
    expected.Text(3, "Second").Text(3, identity).Text(3, "None");
    if (version == kV15) expected.U8(0).U32(kNone, kNone, 0).U16(3).U8(0, 0);
    if (version == kNx1) expected.U8(0, 0).U32(kNone, kNone, 1, kNone, kNone).U16(3).U8(0, 0);
    if (version == kNx3) expected.U32(childFile).U8(0).U32(kNone, kNone, 0, kNone, 0);
    // The comparison is written as a 32-bit number: 1 before NX 10 and 0 from then on.
    if (version >= kNx5) expected.NoObject().U8(0).U32(kNone, kNone, version < kNx10, kNone);
    if (version >= kNx5) expected.Zeros(version < kNx8 ? 4 : 2);
    EXPECT_TRUE(RecordIs(instance, expected));
  }
}

TEST(AssemblyRecords, OccurrenceOfEachGenerationFromNx1) {
  for (const Format& format : Formats(kNx1)) {
    const int version = format.version;
    const PartFile file = ThreeComponents(format).file;
    const FileSegment& occ = file.Occ();
    // The root is occurrence 0, so index 2 is the second of the three components whichever way
    // they are ordered.
    const Record& occurrence = occ.At(kOccurrences, 2);
    const uint32_t n = occurrence.number;
    const uint32_t view = Reference(occ, version < kNx10 ? 1 : 0);
    const uint32_t instance = occ.At(InstanceClass(version), 1).number;
    const uint32_t reference = occ.At(kPartReferences, 1).number;
    // The record keeps the time in 32 bits. The clock is read after the save, so it must still
    // show the value that the save used.
    const auto now = static_cast<uint32_t>(Workspace::Get()->environment.now);

    Bytes expected(occ);
    expected.U16(1, 1).U32(n + 1);
    version == kNx1 ? expected.Class("RM_one_link_record_area") : expected.OptPointer();
    expected.Class("UGS::RM_one_complex_record_area").NoClass();
    expected.U32(0x480E0203).Class("UGS::ATTDIS").F64(2, 0, 0).U32(view, 0);
    if (version == kNx1) expected.U32(0x280163E1, view + 1);
    expected.Descriptor(63, 1, 3);
    version < kNx10 ? expected.U16(PartColor(version), 9).U8(0, 4)
                    : expected.U8(0, 0x84).U16(66, 134, 9);
    // These numbers rest on the occurrences being numbered in a row: n + 1 follows this one, and n
    // - 2 is the root at index 0.
    Transform(expected, 2).U32(kNone, n + 1).U8(0).U32(kNone, n - 2).Text(3, "None").NoObject();
    if (version == kNx1) expected.U32(reference, kNone, now, instance, kNone);
    if (version >= kNx3) expected.Object(kData, version < kNx10 ? 4 : 3);
    if (version == kNx3) expected.U32(kNone, now, instance, kNone, reference);
    if (version >= kNx12) expected.U8(0);
    if (version >= kNx2412) expected.NoObject();
    if (version >= kNx5) expected.U32(instance, kNone, reference, now, kNone);
    EXPECT_TRUE(RecordIs(occurrence, expected.U32(0)));

    // Compared only before NX 10, so the 30 counts for the generations between NX 5 and NX 10.
    const uint32_t topView = version <= kNx3 ? 21 : version == kNx5 ? 20 : 30;
    if (version < kNx10) {
      EXPECT_EQ(TargetOf(occ, view), Target(0, topView));
    }
  }
}

TEST(AssemblyRecords, ArrangementListsEveryInstance) {
  for (const Format& format : Formats(kNx3)) {
    const bool old = format.version < kNx10;
    const PartFile file = ThreeComponents(format).file;
    const FileSegment& occ = file.Occ();
    const uint32_t first = occ.At(InstanceClass(format.version)).number;
    const uint32_t data = occ.At(kData).number;

    Bytes positions(occ);
    // Nine numbers for each of three components make 27: two directions and the origin. The
    // origins follow the file order, so the old generations begin with x = 3 (4 - 1).
    positions.U8(1).U32(27);
    for (int i = 1; i <= 3; ++i) positions.F64(1, 0, 0, 0, 1, 0, old ? 4 - i : i, 0, 0);
    EXPECT_TRUE(
        RecordIs(occ.At("UGS::CONFG_position_cache"), positions.U8(1).U32(3, 1, 1, 1, kNone, 3)));

    Bytes map(occ);
    // Three entries in sixteen slots. The thirteen unused slots name no object, and the block of
    // values below is filled up in the same way.
    map.U32(3, 16, format.version < kNx8 ? occ.At(kOccurrences).number : 3);
    map.U8(1).U32(16, first, first + 1, first + 2);
    for (int i = 3; i < 16; ++i) map.NoObject();
    // Before NX 10 the components' data are three records in a row, data + 3 to data + 5. From NX
    // 10 they are every second one, data + 1, + 3 and + 5. The middle component is therefore found
    // at index 4 or 3 in the occurrence test.
    old ? map.U8(1).U32(16, data + 3, data + 4, data + 5)
        : map.U8(0).U32(0).U8(1).U32(16, data + 1, data + 3, data + 5);
    for (int i = 3; i < 16; ++i) map.NoObject();
    EXPECT_TRUE(RecordIs(occ.At("UGS::OM_tag_object_map", 1), map));

    // The map's first value describes its first key.
    const Record& described = occ.At(kData, old ? 3 : 1);
    EXPECT_TRUE(RecordContains(described, Bytes(occ).NoObject().NoClass().U32(first)));
  }
}

TEST(AssemblyRecords, ComponentSetsReferToTheOccurrences) {
  for (const Format& format : Formats(kNx1)) {
    const int version = format.version;
    const PartFile file = ThreeComponents(format).file;
    const FileSegment& main = file.Main();
    // Takes the order of creation, with 0 for the root, and turns it into the place in the file.
    // Before NX 10 component 1 is at place 3 and component 3 at place 1, while the root stays at
    // 0. The occurrence found there is looked up by its tag among the main segment's references.
    const auto referenceTo = [&](size_t i) {
      const size_t position = version < kNx10 && i > 0 ? 4 - i : i;
      return ReferenceTo(main, OmTagOf(file.Occ(), file.Occ().At(kOccurrences, position)));
    };
    Bytes expected(main);
    // A block has sixteen slots whatever the number of members, and the free ones hold kNone.
    const auto block = [&](std::vector<size_t> members) {
      expected.U8(1).U32(16);
      for (size_t i = 0; i < 16; ++i)
        expected.U32(i < members.size() ? referenceTo(members[i]) : kNone);
    };

    expected.Text(3, "CurrentComponents").U32(1).Descriptor(204, 0, 3);
    // The root has a block of its own, ahead of the components' block from NX 10 and behind it
    // before.
    if (version >= kNx10) block({0});
    block({1, 2, 3});
    if (version < kNx10) block({0});
    EXPECT_TRUE(RecordEndsWith(main.At("UGS::CSET", version == kNx1 ? 0 : 3), expected.NoClass()));
  }
}

TEST(AssemblyRecords, V15KeepsItsSetsAheadOfLayerCategories) {
  TestPart child(kV15, "child.prt"), parent(kV15, "parent.prt");
  unsigned int category = 0;
  // Has to come before the first Add, so that the category gets its tag ahead of the assembly's
  // own objects.
  ASSERT_EQ(TVX_LayerCreateCategory({"EARLY", {true}, ""}, &category), TVX_NO_ERROR);
  Add(parent, child);
  Add(parent, child);
  const PartFile file = parent.Save();

  // The search is for the tags in file order: 76 to 80 have to stand before 75, although 75 was
  // given out first.
  const FileSegment& main = file.Main();
  // The category took the first free tag, and the parts list and the four sets the next.
  EXPECT_NE(Search(main.tags, std::array{76u, 77u, 78u, 79u, 80u, 75u}), main.tags.end());
  // The instances and the occurrences, each with the newest first, but the root before all.
  const FileSegment& occ = file.Occ();
  EXPECT_EQ(occ.tags, (std::vector<uint32_t>{1, 3, 17, 4, 5, 19, 7}));
  // The references cross in both directions: 7 and 5 are tags from the list above, and 77, 80 and
  // 76 are tags of the main segment.
  EXPECT_EQ(TargetOf(main, Reference(main, 0)), Target(0, 7));
  EXPECT_EQ(TargetOf(main, Reference(main, 2)), Target(0, 5));
  EXPECT_EQ(TargetOf(occ, Reference(occ, 1)), Target(0, 77));
  EXPECT_EQ(TargetOf(occ, Reference(occ, 2)), Target(0, 80));
  EXPECT_EQ(TargetOf(occ, Reference(occ, 4)), Target(0, 76));
}

TEST(AssemblyRecords, ACopyRefersToItsInstanceAndDataInTheSubAssembly) {
  for (const Format& format : Formats(kNx5, kNx10)) {
    const bool old = format.version < kNx10;
    TestPart leaf(format, "leaf.prt");
    // Names no part, so it has to run while leaf is the newest one. The size check of the leaf's
    // part reference below needs a body in it.
    AddSolid(Box());
    TestPart sub(format, "sub.prt"), top(format, "top.prt");
    Add(sub, leaf);
    Add(top, sub);
    Add(top, sub);
    const FileSegment occ = top.Save().Occ();
    const FileSegment subOcc = sub.Save().Occ();

    // Before NX 10 the sub-assembly's file comes first and the part's own second.
    const uint32_t subFile = old ? 0 : 1;
    // Each Add of the sub-assembly brings its own occurrence and then the copy of its leaf. After
    // the root at 0 come 1 and 2, then 3 and 4, so the copies are at 2 and 4.
    for (const size_t copy : {2, 4}) {
      // Seven 32-bit values end the record in these generations. The reads below must keep their
      // order: the data, the instance, one value passed over, then the part reference.
      Cursor links = occ.At(kOccurrences, copy).ReadLast(28);
      EXPECT_EQ(TargetOf(occ, links.U32()), Target(subFile, OmTagOf(subOcc, subOcc.At(kData, 1))));
      EXPECT_EQ(TargetOf(occ, links.U32()),
                Target(subFile, OmTagOf(subOcc, subOcc.At(InstanceClass(format.version)))));
      const Record& leafReference = occ.records.at(links.Skip(4).U32());
      EXPECT_EQ(TargetOf(occ, leafReference.ReadLast(4).U32()), Target(2, 3));
      EXPECT_EQ(leafReference.bytes.size() > 300, old);  // the box and mass of a part with bodies
    }
    // Using the sub-assembly twice adds no file: there are the part's own, the sub-assembly's and
    // the leaf's.
    EXPECT_EQ(occ.fileCount, 3u);
  }
}

// Copies of one file under two spellings get a part reference each, but the file has one reference
// to its occurrence segment, under the spelling copied first; both part references lead to it.
TEST(AssemblyRecords, AFileUnderTwoSpellingsIsLinkedToItsOneReference) {
  for (const Format& format : Formats(kNx1, kNx8)) {
    TestPart leaf(format, "leaf.prt");
    const std::string plainPath = leaf.path();
    // Both sub-assemblies read the leaf from disk, so its file must exist before they take it.
    leaf.Save();
    TestPart plain(format, "plain.prt"), dotted(format, "dotted.prt"), top(format, "top.prt");
    ASSERT_EQ(TryAdd(plain, plainPath, {.fromDisk = true}), TVX_NO_ERROR);
    ASSERT_EQ(TryAdd(dotted, top.workspace().folder.PathOf("./leaf.prt"), {.fromDisk = true}),
              TVX_NO_ERROR);
    Add(top, plain);
    Add(top, dotted);
    const FileSegment occ = top.Save().Occ();

    // The part's own, the two sub-assemblies' and the two of the leaf.
    const auto references = occ.All(kPartReferences);
    ASSERT_EQ(references.size(), 5u);
    std::set<uint32_t> links;
    for (const Record& reference : references.subspan(1)) {
      const uint32_t link = reference.ReadLast(4).U32();
      EXPECT_EQ(TargetOf(occ, link).second, 3u);  // an occurrence segment
      links.insert(link);
    }
    // Four part references remain without the part's own, but the two of the leaf share a link,
    // which leaves three.
    EXPECT_EQ(links.size(), 3u);
  }
}

TEST(Suppression, StaysWithItsComponentWhenMoreAreAdded) {
  for (const Format& format : Formats(kNx3)) {
    const bool old = format.version < kNx10;
    TestPart child(format, "child.prt"), parent(format, "parent.prt");
    // Suppressed before the second component is added, so the save has to keep the state with the
    // right one. Before NX 10 the second goes in front and moves the first from index 1 to 2.
    ASSERT_EQ(TVX_ASSEM_SuppressComponent(Add(parent, child)), TVX_NO_ERROR);
    Add(parent, child);
    unsigned int root = 0;
    parent->AskWorkComponent(root);
    // The root can be suppressed only from NX 10 on. The second component must still end in zeros
    // below, even where this call succeeds.
    EXPECT_EQ(TVX_ASSEM_SuppressComponent(root), old ? TVX_INVALID_OBJECT : TVX_NO_ERROR);

    const FileSegment occ = parent.Save().Occ();
    Bytes stateAndInstance(occ);
    stateAndInstance.Object("UGS::CONFG_suppress_state").NoClass();
    stateAndInstance.Object(InstanceClass(format.version), old ? 1 : 0);
    EXPECT_TRUE(RecordContains(occ.At(kData, old ? 3 : 1), stateAndInstance));
    EXPECT_TRUE(RecordEndsWith(occ.At(kOccurrences, old ? 2 : 1), Bytes(occ).U8(0, 0, 1, 1)));
    EXPECT_TRUE(RecordEndsWith(occ.At(kOccurrences, old ? 1 : 2), Bytes(occ).U8(0, 0, 0, 0)));
    // As many different tags as records means that no tag was given out twice, even with the
    // suppression made between the two additions.
    EXPECT_EQ(std::set(occ.tags.begin(), occ.tags.end()).size(), occ.records.size());
  }
}

TEST(Suppression, OfACopyChangesTheSubAssemblyByItsOwnGeneration) {
  for (const int topVersion : {kNx8, kNx12}) {
    // None of the sub-assemblies is newer than the top part, which would refuse a newer component.
    for (const int version : {kNx1, kNx3, kNx7, topVersion}) {
      TestPart leaf(version, "leaf.prt"), sub(version, "sub.prt"), top(topVersion, "top.prt");
      Add(sub, leaf);
      // Add returns the sub-assembly's component, and its first child is the copy of the leaf.
      // Suppressing that copy through the top part also has to mark the leaf's occurrence in the
      // sub-assembly, which is checked first.
      ASSERT_EQ(top->SuppressComponent(ChildrenOf(top, Add(top, sub)).at(0)), TVX_NO_ERROR);

      const FileSegment occ = sub.Save().Occ();
      EXPECT_TRUE(RecordEndsWith(occ.At(kOccurrences, 1), Bytes(occ).U8(1, 1)));
      // An NX 1 file marks the suppression in the occurrence's last bytes alone and has no record
      // for the state.
      EXPECT_EQ(occ.All("UGS::CONFG_suppress_state").size(), version == kNx1 ? 0u : 1u);
      const FileSegment topOcc = top.Save().Occ();
      EXPECT_TRUE(RecordEndsWith(topOcc.At(kOccurrences, 2), Bytes(topOcc).U8(1, 1)));
    }
  }
}

TEST(AssemblyRecords, DisplaySettingsAndAttributesFindTheirClasses) {
  for (const Format& format : Formats()) {
    TestPart child(format, "child.prt"), parent(format, "parent.prt");
    const unsigned int tag = Add(parent, child);
    TVX_Attr value{};
    value.type = TVX_ATTR_STRING;
    value.stringValue = "spare";
    EXPECT_EQ(parent->Obj_AttrAssign(tag, "USE", value), TVX_NO_ERROR);
    EXPECT_EQ(parent->Obj_AttrAssign(tag, "KIND", value), TVX_NO_ERROR);
    EXPECT_EQ(parent->ObjSetTranslucency(tag, 40), TVX_NO_ERROR);
    EXPECT_EQ(parent->ObjSetLayer(tag, 77), TVX_NO_ERROR);

    const FileSegment occ = parent.Save().Occ();
    const Record& occurrence = occ.At(kOccurrences, 1);
    EXPECT_TRUE(RecordContains(
        occurrence, Bytes(occ).Class("UGS::RM_one_int_record_area").NoClass().U32(73440, 40)));
    // The first two of these bytes are zero for the components in the suppression test above,
    // which have no attributes. The last two stay zero because nothing is suppressed here.
    EXPECT_TRUE(RecordEndsWith(occurrence, Bytes(occ).U8(2, 1, 0, 0)));
  }
}

// A translucent component needs the bounding-box class in the OCC segment, from NX 12 just after
// the mass properties and before the integer area that holds the translucency.
TEST(AssemblyRecords, TranslucencyHasTheBoundingBoxClass) {
  // Needs a row for each version from NX 12 on that Formats() yields, because the lookup below
  // goes by the exact version and uses the row it finds.
  constexpr struct {
    int version;
    uint32_t moduleVersion;
    uint32_t idA;
  } kBoxClasses[] = {{kNx12, 2, 0x17033CA7},
                     {kNx1980, 9, 0x3E3438C3},
                     {kNx2212, 10, 0x7AA16816},
                     {kNx2412, 14, 0x070376D4}};
  for (const Format& format : Formats()) {
    TestPart child(format, "child.prt"), parent(format, "parent.prt");
    ASSERT_EQ(parent->ObjSetTranslucency(Add(parent, child), 40), TVX_NO_ERROR);
    const FileSegment occ = parent.Save().Occ();
    // The class is needed in every generation tested, under a name without the prefix before NX 5.
    // Its place and its numbers are checked only from NX 12.
    ASSERT_NE(occ.FindClass(format.version < kNx5 ? "BBOXVL" : "UGS::BBOXVL"), nullptr);
    if (format.version < kNx12) continue;

    const auto& classes = occ.classes;
    const auto mass = std::ranges::find(classes, "UGS::MASSPR", &FileClass::name);
    // Makes sure that the three classes after the mass properties exist before they are read by
    // index.
    ASSERT_LT(mass + 3, classes.end());
    EXPECT_EQ(mass[1].name, "UGS::BBOXVL");
    EXPECT_EQ(mass[2].name, "UGS::RM_one_int_record_area");
    EXPECT_EQ(mass[3].name, "UGS::ATTDIS");

    const FileClass& box = mass[1];
    const auto expected =
        std::ranges::find(kBoxClasses, format.version, [](const auto& row) { return row.version; });
    EXPECT_EQ(box.module, "UGS::RM_complex");
    EXPECT_EQ(box.moduleVersion, expected->moduleVersion);
    EXPECT_EQ(box.number, 851u);
    EXPECT_EQ(occ.ParentOf("UGS::BBOXVL"), "UGS::RM_complex_record");
    EXPECT_EQ(box.idA, expected->idA);
    EXPECT_EQ(box.idB, 0x1C1A2813u);

    // The occurrence goes straight from the complex area to the integer area, with no bounding box
    // between them, although the segment lists that class.
    Bytes areas(occ);
    areas.Class("UGS::RM_one_complex_record_area").Class("UGS::RM_one_int_record_area").NoClass();
    areas.U32(73440, 40).U32(0x480E0203).Class("UGS::ATTDIS");
    EXPECT_TRUE(RecordContains(occ.At(kOccurrences, 1), areas));
  }
}

}  // namespace
}  // namespace Tessra
