/*
 * Makes reference sets in new parts, saves the parts and compares the stored records with bytes
 * built by hand for the file generation in use. The free TVX_ calls name no part, so a TestPart
 * has to exist before them, and records can be read only from what Save() returns. Links are
 * checked from both ends: from a set to its members and, in the tests that look for it, from the
 * member back to the set. Refused calls are judged by their return codes and by the number of sets
 * in the file.
 */
#include "assembly_test_support.h"
#include "support/stand_in_kernel.h"

namespace Tessra {
namespace {

constexpr double kOrigin[3] = {1, 2, 3};
constexpr const char* kContents = "UGS::Assy::ReferenceSetContents";

// A new part already holds one set of this class at index 0, so the sets that a test makes start
// at index 1.
const char* SetClass(int version) {
  if (version < kNx3) return "ES_base_reference_set";
  return version < kNx7 ? "UGS::ASSY_reference_design" : "UGS::Assy::ReferenceSet";
}

TEST(ReferenceSet, WritesTheRecordOfEachGeneration) {
  for (const Format& format : Formats()) {
    const int version = format.version;
    TestPart part(format);
    // Holds one line, the same line again and a tag with no object behind it. The call reports
    // members left out, yet the set is made and lists the line once.
    unsigned int members[3] = {0, 0, 9999}, tag = 0;
    ASSERT_EQ(TVX_CreateLine({{0, 0, 0}, {1, 0, 0}}, &members[0]), TVX_NO_ERROR);
    members[1] = members[0];
    EXPECT_EQ(part->CreateRefSet("Wire", kOrigin, nullptr, 3, members, tag), TVX_MEMBERS_LEFT_OUT);

    // Held by value, because the PartFile that Save() returns is a temporary and is gone after
    // this statement.
    const FileSegment main = part.Save().Main();
    const Record& set = main.At(SetClass(version), 1);
    const Record& line = main.Last(version < kNx5 ? "LINE" : "UGS::WireFrame::Line");
    Bytes expected(main);
    expected.U16(1, 1).U32(version < kNx10 ? set.number - 1 : kNone);
    version < kNx3 ? expected.Class("RM_link_record_area") : expected.OptPointer();
    if (version >= kNx3 && version < kNx10) expected.Class("UGS::RM_one_link_record_area");
    expected.Class("UGS::RM_double_record_area").Class("UGS::RM_one_complex_record_area");
    expected.Class("UGS::RM_one_link_record_area").Hex("FF FF 61 00 01 40").Object("UGS::MATRIX");
    // The name went in as "Wire" and is stored in upper case.
    expected.Hex("66 01 07 00").Class("UGS::NAMREC").Text(3, "WIRE");
    expected.Hex("01 00 00 00 20 1D 0C 0C 01 03 00 00 00").F64(1, 2, 3);
    if (version < kNx10) expected.Hex("E1 1C 01 08");
    if (version < kNx3) expected.U8(1).U32(1);
    if (version < kNx10) expected.U32(line.number);

    version == kV15 ? expected.Hex("40 00 00 00 03 00 00 00 02 00 01 01 00 04 FF FF")
                    : expected.Descriptor(64, 0, 3);
    if (version == kNx1) expected.U16(36, 257, 1024).NoClass();
    if (version >= kNx3 && version < kNx10) expected.U16(0xD4, 0x101, 0x400).NoClass().U8(0);
    if (version == kNx7 || version == kNx8) expected.U32(kNone, kNone, kNone);
    // From NX 10 the member's number moves out of the set into a contents record. Before that it
    // stands in the set itself, and the line's record carries the set's number.
    if (version >= kNx10) {
      expected.U16(0x400, 0x45, 0x86, 0x101);
      if (version >= kNx1980) expected.NoClass();
      expected.U32(0).NoClass().U8(0).U32(kNone, kNone).Object(kContents);
      if (version >= kNx2412) expected.NoObject();
      EXPECT_TRUE(RecordIs(main.At(kContents), Bytes(main).U8(1).U32(1, line.number)));
    } else {
      EXPECT_TRUE(RecordContains(line, Bytes(main).U32(0x28011CE1, set.number)));
    }
    EXPECT_TRUE(RecordIs(set, expected));
  }
}

TEST(ReferenceSet, RefusesBadNamesAndTags) {
  TestPart part(kNx8);
  unsigned int tag = 0, line = 0;
  const auto create = [&](const char* name) {
    return part->CreateRefSet(name, kOrigin, nullptr, 0, nullptr, tag);
  };
  EXPECT_EQ(create("mine"), TVX_NO_ERROR);
  // Names clash without regard to case, and the last two are taken although this test made no set
  // with them.
  for (const char* taken : {"MiNe", "empty", "Entire part"})
    EXPECT_EQ(create(taken), TVX_NAME_IN_USE);
  EXPECT_EQ(create(""), TVX_NAME_MISSING);
  EXPECT_EQ(create(std::string(256, 'n').c_str()), TVX_INVALID_DATA);

  TVX_CreateLine({{0, 0, 0}, {1, 0, 0}}, &line);
  // The set is made before its members are refused, and stays.
  unsigned int refused = 0;
  EXPECT_EQ(part->CreateRefSet("Refused", kOrigin, nullptr, -1, &line, refused), TVX_INVALID_DATA);
  EXPECT_NE(refused, 0u);
  EXPECT_EQ(TVX_ASSEM_AddObjectsToRefSet(tag, 0, &line), TVX_INVALID_DATA);
  EXPECT_EQ(TVX_ASSEM_AddObjectsToRefSet(line, 1, &line), TVX_INVALID_OBJECT);
  EXPECT_EQ(TVX_ASSEM_AddObjectsToRefSet(tag, 1, &tag), TVX_MEMBERS_LEFT_OUT);
  EXPECT_EQ(part->ApplyType64Object(line), TVX_INVALID_OBJECT);
  // One set comes with the part; "mine" and "Refused" make three. The creates refused for their
  // names add none.
  EXPECT_EQ(part.Save().Main().All(SetClass(kNx8)).size(), 3u);
}

TEST(ReferenceSet, TwoSetsAndAComponentLinkBothWays) {
  for (const Format& format : Formats(kNx1)) {
    const int version = format.version;
    TestPart child(format, "child.prt"), parent(format, "parent.prt");
    unsigned int component = Add(parent, child), tag = 0;
    ASSERT_EQ(parent->CreateRefSet("A", kOrigin, nullptr, 1, &component, tag), TVX_NO_ERROR);
    ASSERT_EQ(parent->CreateRefSet("B", kOrigin, nullptr, 0, nullptr, tag), TVX_NO_ERROR);
    // The second create overwrote tag, so both routes work on B, and the loop below expects the
    // component in B as well as in A.
    ASSERT_EQ(version < kNx5 ? parent->AddObjectsToRefSet(tag, 1, &component)
                             : parent->ApplyType64Object(tag),
              TVX_NO_ERROR);

    const PartFile file = parent.Save();
    const FileSegment &main = file.Main(), &occ = file.Occ();
    const Record& instance = occ.At(InstanceClass(version));
    Bytes entry(main);
    entry.U32(0x080D58CF).Class("UGS::RSINST").U32(ReferenceTo(main, OmTagOf(occ, instance)));
    entry.Text(3, "None").U8(0);
    for (const size_t i : {1, 2}) EXPECT_TRUE(RecordContains(main.At(SetClass(version), i), entry));

    // The instance's two links back are the last external references of its segment, and their
    // targets must be neighbours: if the first is (0, n), the second is (0, n + 1).
    const uint32_t last = Reference(occ, occ.extReferenceCount - 1);
    EXPECT_TRUE(RecordContains(instance, Bytes(occ).U32(0x280158C1).U8(1).U32(2, last - 1, last)));
    const Target first = TargetOf(occ, last - 1);
    EXPECT_EQ(first.first, 0u);
    EXPECT_EQ(TargetOf(occ, last), Target(0, first.second + 1));
  }
}

TEST(ReferenceSet, TheStandardSetTakesTheBodiesOfItsMode) {
  for (const auto& [mode, body] : {std::pair{2, 0}, {3, 1}}) {
    for (const int version : {kNx5, kNx12}) {
      TestPart part(version);
      unsigned int tag = 0, again = 0;
      ASSERT_EQ(part->AskStandardReferenceSet("Model", mode, tag), TVX_NO_ERROR);
      // A second request returns the existing set, and its name and mode change nothing: the body
      // expected below still follows the first mode.
      ASSERT_EQ(part->AskStandardReferenceSet("Other", 1, again), TVX_NO_ERROR);
      EXPECT_EQ(again, tag);
      AddSolid(Box());
      AddSolid(Strip());

      const FileSegment main = part.Save().Main();
      const uint32_t member = main.At("UGS::Solid::Body", body).number;
      if (version == kNx5) {
        EXPECT_TRUE(
            RecordContains(main.At("UGS::ASSY_reference_design_model"),
                           Bytes(main).Hex("E1 1C 01 08").U32(member).Descriptor(64, 5, 3)));
      } else {
        EXPECT_TRUE(RecordIs(main.At(kContents), Bytes(main).U8(1).U32(1, member)));
      }
    }
  }
}

}  // namespace
}  // namespace Tessra
