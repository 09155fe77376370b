/*
 * Sets overrides of colour, layer and blanking on objects of a child through a parent assembly,
 * and checks what the parent saves. Each test builds its parts in memory, passes the tags from Add
 * as the path to an object, then reads the OCC segment of the saved parent. One test compares the
 * override records and their links, one finds which copy of a component was marked, and one
 * expects errors and no record.
 */
#include "assembly_test_support.h"
#include "support/stand_in_kernel.h"

namespace Tessra {
namespace {

constexpr double kWhite[3] = {1, 1, 1};

TEST(Overrides, AFaceGetsARecordAndSoDoesItsBody) {
  for (const Format& format : Formats(kNx1)) {
    const int version = format.version;
    TestPart child(format, "child.prt");
    const TestSolid box = AddSolid(Box());
    TestPart parent(format, "parent.prt");
    unsigned int path = Add(parent, child);
    ASSERT_EQ(parent->SetObjectColorOverride(box.faces[1], 1, &path, kWhite), TVX_NO_ERROR);
    ASSERT_EQ(parent->SetObjectLayerOverride(box.tag, 1, &path, 12), TVX_NO_ERROR);
    ASSERT_EQ(parent->SetObjectBlankOverride(box.tag, 1, &path, 5), TVX_NO_ERROR);

    const FileSegment occ = parent.Save().Occ();
    const auto records = occ.All("UGS::OCC_entity_occurrence");
    // Three overrides on two objects give two records: the body's layer and blanking share one.
    ASSERT_EQ(records.size(), 2u);
    const Record& face = records[0];
    const Record& body = records[1];
    // Taken from the record itself, so the comparison below cannot test it; TargetOf does that at
    // the end.
    const uint32_t bodyLink = body.ReadLast(4).U32();

    // The chain runs in the order of the tags, so from the body to the face.
    Bytes expected(occ);
    expected.U16(1, 1).U32(face.number).NoClass().Descriptor(70, 0, 3);
    if (version >= kNx10) expected.Hex("86 80 41 80");
    expected.U8(version == kNx1 ? 0xF7 : version == kNx3 ? 0xF1 : version == kNx5 ? 0xA9 : 0x7F);
    expected.U8(0xFF).U16(12);
    if (version < kNx10) expected.U8(version < kNx7 ? 0x04 : 0x84, 3);
    EXPECT_TRUE(RecordIs(body, expected.Object(kOccurrences, 1).U32(kNone, bodyLink)));
    // The links run both ways: the body's record names this occurrence, which in turn names the
    // body as the head of the chain.
    EXPECT_TRUE(
        RecordContains(occ.At(kOccurrences, 1), Bytes(occ).NoObject().U8(0).U32(body.number)));

    Bytes colored(occ);
    colored.U16(1, 1).NoObject().NoClass().Descriptor(70, 2, 3);
    if (version >= kNx10) colored.Hex("80 80 41 80");
    // The same white is stored as 37 in NX 1 and as 1 later. The face names no next object, so it
    // ends the chain.
    EXPECT_TRUE(RecordStartsWith(face, colored.U16(version == kNx1 ? 37 : 1, 0xFFFF)));

    // The files are the part's own, and the child's OCC and main segments.
    const Target target = TargetOf(occ, bodyLink);
    EXPECT_EQ(target.first, 2u);
    // The second face's tag lies two above its body's.
    EXPECT_EQ(TargetOf(occ, face.ReadLast(4).U32()), Target(2, target.second + 2));
  }
}

TEST(Overrides, APathLeadsToOneCopy) {
  for (const int version : {kNx1, kNx7, kNx2212}) {
    TestPart leaf(version, "leaf.prt"), lower(version, "lower.prt"), upper(version, "upper.prt");
    TestPart top(version, "top.prt");
    Add(lower, leaf);
    const unsigned int secondLeaf = Add(lower, leaf);
    Add(upper, lower);
    // The path runs from the inside out: the second lower in upper, then upper in top.
    unsigned int path[] = {Add(upper, lower), 0};
    path[1] = Add(top, upper);
    ASSERT_EQ(top->SetObjectColorOverride(secondLeaf, 2, path, kWhite), TVX_NO_ERROR);

    // Before NX 10 the copies are: leaf, leaf, lower, leaf, leaf, lower; written in reverse.
    const FileSegment occ = top.Save().Occ();
    const auto occurrences = occ.All(kOccurrences);
    for (size_t i = 1; i < occurrences.size(); ++i) {
      // The tree has 1 root + 1 upper + 2 lowers + 4 leaves = 8 occurrences, so 7 is the last. In
      // the older order, root, upper and the second lower come first, which puts its second leaf
      // at 3.
      EXPECT_EQ(occurrences[i].ReadLast(4).U8(), i == (version < kNx10 ? 3u : 7u)) << i;
    }
  }
}

TEST(Overrides, RefusalsCreateNothing) {
  for (const int version : {kV15, kNx12}) {
    TestPart child(version, "child.prt");
    const TestSolid box = AddSolid(Box());
    TestPart parent(version, "parent.prt");
    // V15 gives the instance; the root and then the occurrence follow it.
    unsigned int path = Add(parent, child) + (version == kV15 ? 2 : 0);
    unsigned int wrongPath = path + 100;

    EXPECT_EQ(parent->SetObjectColorOverride(box.tag, 0, &path, kWhite), TVX_INVALID_DATA);
    EXPECT_EQ(parent->SetObjectColorOverride(box.tag, 1, &wrongPath, kWhite),
              TVX_UNKNOWN_COMPONENT_OBJECT);
    EXPECT_EQ(parent->SetObjectColorOverride(9999, 1, &path, kWhite), TVX_INVALID_OBJECT);
    EXPECT_EQ(parent->SetObjectColorOverride(box.edges[0], 1, &path, kWhite),
              TVX_OVERRIDE_NOT_ALLOWED);
    EXPECT_EQ(parent->SetObjectAttributeOverride(box.tag, 1, &path, "A", {}),
              TVX_OVERRIDE_NOT_ALLOWED);
    EXPECT_EQ(parent->SetObjectLayerOverride(box.faces[0], 1, &path, 2), TVX_NOT_APPLICABLE);
    // Path and layer are both wrong here, and the layer's error wins.
    EXPECT_EQ(parent->SetObjectLayerOverride(box.tag, 1, &wrongPath, 257), TVX_INVALID_LAYER);
    if (version == kV15) {
      // V15 refuses even a valid call, but only after the checks above have given their own
      // errors.
      EXPECT_EQ(parent->SetObjectColorOverride(box.tag, 1, &path, kWhite), TVX_NOT_SUPPORTED);
    }
    // Comes last, since the child no longer counts as open after it. V15 then reports that instead
    // of TVX_NOT_SUPPORTED.
    child.Save();
    EXPECT_EQ(parent->SetObjectColorOverride(box.tag, 1, &path, kWhite), TVX_COMPONENT_NOT_OPEN);
    EXPECT_EQ(parent.Save().Occ().FindClass("UGS::OCC_entity_occurrence"), nullptr);
  }
}

}  // namespace
}  // namespace Tessra
