/*
 * Checks how display settings and names travel from the calls that set them to the saved records,
 * and how groups pass them on to their members. Each test opens a TestPart, creates lines and
 * groups, applies settings, saves, and then reads the result back, often through DisplayOfLine as
 * a Shown. Its five values are colour, layer, blank status, font and one more that is 0 before
 * NX10. Lines are looked up by their order in the file, so the order in which a test creates them
 * matters.
 */
#include "display_helpers.h"

namespace Tessra {
namespace {

TEST(ObjectDisplay, SettingsReachTheMembersOfNestedGroups) {
  for (int version : {kNx1, kNx8, kNx10, kNx2412}) {
    TestPart part(version);
    const unsigned int inner = NewGroupOf({NewLine()});
    const unsigned int outer = NewGroupOf({NewLine(), inner});
    // This line is in no group, so it shows that what is set on the group stays with its members:
    // its layer remains 1 and its blank status 0.
    const unsigned int alone = NewLine();
    double rgb[] = {1, 0, 0};
    EXPECT_EQ(TVX_ObjSetColor(outer, rgb), TVX_NO_ERROR);
    // The colour is given first as RGB and then as an index; the later call decides, so 7 is
    // expected.
    EXPECT_EQ(TVX_ObjSetColor(outer, 7), TVX_NO_ERROR);
    EXPECT_EQ(TVX_ObjSetLayer(outer, 256), TVX_NO_ERROR);
    EXPECT_EQ(TVX_ObjSetBlankStatus(outer, TVX_BLANKED), TVX_NO_ERROR);
    EXPECT_EQ(TVX_ObjSetFont(outer, TVX_FONT_PHANTOM, TVX_WIDTH_3), TVX_NO_ERROR);
    EXPECT_EQ(TVX_ObjSetColor(alone, 9), TVX_NO_ERROR);
    EXPECT_EQ(TVX_ObjSetFont(alone, 9), TVX_NO_ERROR);

    const PartFile file = part.Save();
    // Before NX10 font and width share one number, here 14. From NX10 they are split, into 12 +
    // 128 and 67.
    const Shown grouped =
        version < kNx10 ? Shown{7, 256, 4, 14, 0} : Shown{7, 256, 4, 12 + 128, 67};
    EXPECT_EQ(DisplayOfLine(file, 0), grouped);
    EXPECT_EQ(DisplayOfLine(file, 1), grouped);
    EXPECT_EQ(DisplayOfLine(file, 2),
              (version < kNx10 ? Shown{9, 1, 0, 9, 0} : Shown{9, 1, 0, 8, 69}));
  }
}

TEST(ObjectDisplay, SettingsReachThePartsOfACoordinateSystem) {
  TestPart part(kNx8);
  unsigned int matrix = 0;
  unsigned int csys = 0;
  const double origin[] = {1, 2, 3};
  ASSERT_EQ(part->CreateMatrix({{1, 0, 0}, {0, 1, 0}}, &matrix), TVX_NO_ERROR);
  ASSERT_EQ(part->CreateCSys(origin, matrix, &csys), TVX_NO_ERROR);
  EXPECT_EQ(TVX_ObjSetColor(csys, 77), TVX_NO_ERROR);
  EXPECT_EQ(TVX_ObjSetLayer(csys, 61), TVX_NO_ERROR);
  EXPECT_EQ(TVX_ObjSetFont(csys, TVX_FONT_DASHED, TVX_WIDTH_THICK), TVX_NO_ERROR);
  const PartFile file = part.Save();
  // The settings were made on the coordinate system alone, yet its point and its plane must carry
  // them too. Dashed and thick together give the font number 9.
  for (const char* name : {"UGS::CSYSTEM", "UGS::POINT", "UGS::DPLANE"}) {
    EXPECT_TRUE(RecordContains(file.Main().Last(name), Bytes(file.Main()).U16(77, 61).U8(0, 9)));
  }
}

TEST(ObjectDisplay, CopesWithGroupsThatAreDeepAndShared) {
  TestPart part(kNx12);
  unsigned int group = NewGroupOf({NewLine()});
  for (int depth = 0; depth < 2000; ++depth) group = NewGroupOf({group, group});
  EXPECT_EQ(TVX_ObjSetLayer(group, 5), TVX_NO_ERROR);
  EXPECT_EQ(DisplayOfLine(part.Save())[1], 5);
}

TEST(ObjectDisplay, RefusesBadTagsValuesAndObjects) {
  for (int version : {kV15, kNx10}) {
    TestPart part(version);
    unsigned int category = 0;
    ASSERT_EQ(TVX_LayerCreateCategory({"C", {}, ""}, &category), TVX_NO_ERROR);
    const unsigned int line = NewLine();
    // Sets a known colour first, so that the check at the end can show that none of the refused
    // calls left a trace.
    EXPECT_EQ(TVX_ObjSetColor(line, 20), TVX_NO_ERROR);

    // Both the tag and the layer are bad; the error for the tag comes first.
    EXPECT_EQ(TVX_ObjSetLayer(0, 0), TVX_INVALID_OBJECT);
    // The line is the newest object, so the tag after it is not in use yet.
    EXPECT_EQ(TVX_ObjSetName(line + 1, "a", nullptr), TVX_INVALID_OBJECT);
    EXPECT_EQ(TVX_ObjSetLayer(line, 257), TVX_INVALID_DATA);
    EXPECT_EQ(TVX_ObjSetBlankStatus(line, -1), TVX_INVALID_DATA);
    EXPECT_EQ(TVX_ObjSetColor(line, nullptr), TVX_INVALID_DATA);
    EXPECT_EQ(TVX_ObjSetTranslucency(line, 101), TVX_INVALID_DATA);
    // 3, 7, 27 and 31 have both low bits set; 32 has not, and is refused as well.
    for (int code : {3, 7, 27, 31, 32}) EXPECT_EQ(TVX_ObjSetFont(line, code), TVX_INVALID_DATA);
    // The range is checked before the support: 101 is bad data, while 50 is a good value that a
    // line cannot take.
    EXPECT_EQ(TVX_ObjSetTranslucency(line, 50), TVX_NOT_SUPPORTED);
    EXPECT_EQ(TVX_ObjSetColor(category, 3), TVX_NOT_SUPPORTED);
    // Colour 20 comes out as 2 in a V15 part and unchanged in NX10.
    EXPECT_EQ(DisplayOfLine(part.Save()),
              (version == kV15 ? Shown{2, 1, 0, 4, 0} : Shown{20, 1, 0, 4, 69}));
  }
}

TEST(ObjectDisplay, WritesANameInCapitalsBesideItsPosition) {
  for (const Format& format : Formats()) {
    TestPart part(format);
    const double position[] = {100, 200, 7};
    ASSERT_EQ(TVX_ObjSetName(NewLine(), "Edge", position), TVX_NO_ERROR);
    const PartFile file = part.Save();
    Bytes expected(file.Main());
    expected.Class("UGS::NAMREC").Text(3, "EDGE").U32(1).Hex("03 02 0E 48");
    // The position is not written as it was given: 100 and 200 become 102 and 204, while the third
    // coordinate stays 7.
    EXPECT_TRUE(RecordContains(LineAt(file), expected.Class("UGS::ATTDIS").F64(102, 204, 7)));
  }
}

TEST(ObjectDisplay, KeepsANameBesideTheLastOfAnRgbAndAnIndexColour) {
  // White is 1.0 on the older scale and 255.0 on the newer one; both must match colour 1.
  for (const auto& [version, white] : {std::pair{kNx3, 1.0}, std::pair{kNx1980, 255.0}}) {
    TestPart part(version);
    double rgb[] = {white, white, white};  // colour 1
    const unsigned int first = NewLine();
    ASSERT_EQ(TVX_ObjSetName(first, "First", nullptr), TVX_NO_ERROR);
    ASSERT_EQ(TVX_ObjSetColor(first, rgb), TVX_NO_ERROR);
    const unsigned int second = NewLine();
    ASSERT_EQ(TVX_ObjSetColor(second, rgb), TVX_NO_ERROR);
    // Here the name comes between two colours, whereas the first line was named before its colour.
    // Neither order may lose the name, and the index 9 must replace the RGB match.
    ASSERT_EQ(TVX_ObjSetName(second, "Second", nullptr), TVX_NO_ERROR);
    ASSERT_EQ(TVX_ObjSetColor(second, 9), TVX_NO_ERROR);

    const PartFile file = part.Save();
    EXPECT_EQ(DisplayOfLine(file, 0)[0], 1);
    EXPECT_EQ(DisplayOfLine(file, 1)[0], 9);
    for (const auto& [i, name] : {std::pair{0, "FIRST"}, std::pair{1, "SECOND"}}) {
      EXPECT_TRUE(RecordContains(LineAt(file, i), Bytes(file.Main()).Text(3, name))) << name;
    }
  }
}

TEST(ObjectDisplay, NullNameKeepsTheNameThatWasGiven) {
  TestPart part(kNx2412);
  const unsigned int line = NewLine();
  ASSERT_EQ(TVX_ObjSetName(line, "First", nullptr), TVX_NO_ERROR);
  // A null name succeeds without erasing anything, so it is no way to remove a name.
  EXPECT_EQ(TVX_ObjSetName(line, nullptr, nullptr), TVX_NO_ERROR);
  const PartFile file = part.Save();
  EXPECT_TRUE(RecordContains(LineAt(file), Bytes(file.Main()).Text(3, "FIRST")));
}

TEST(CreationDefaults, ApplyToLaterObjectsWithATypesOwnBeforeTheParts) {
  for (int version : {kNx3, kNx1980}) {
    const bool old = version < kNx10;
    TestPart part(version);
    // The translucency of 101 makes the whole call fail: the next line shows neither colour 1 nor
    // font 8.
    EXPECT_EQ(TVX_ObjModifyDefaults(1, 1, 8, 101), TVX_INVALID_DATA);
    NewLine();
    // A bad layer is reported, but the other values still take effect: the next line has colour 5
    // and the dashed font, and stays on layer 1.
    EXPECT_EQ(TVX_ObjModifyDefaults(5, 257, TVX_FONT_DASHED, TVX_WIDTH_2, 0), TVX_INVALID_LAYER);
    NewLine();
    TVX_ObjSetCreateColor(TVX_TYPE_LINE, 0, 0, 6);
    TVX_ObjSetCreateFont(TVX_TYPE_LINE, 0, 0, 13);
    TVX_ObjSetCreateColor(TVX_TYPE_ARC, 0, 0, 8);
    // Set after the line's own defaults, and still weaker: the next line keeps colour 6 and font
    // 13. The colour set for arcs does not touch it either.
    EXPECT_EQ(TVX_ObjModifyDefaults(7, 1, 4, 0), TVX_NO_ERROR);
    NewLine();

    const PartFile file = part.Save();
    EXPECT_EQ(DisplayOfLine(file, 0), (old ? Shown{212, 1, 0, 4, 0} : Shown{134, 1, 0, 4, 69}));
    EXPECT_EQ(DisplayOfLine(file, 1), (old ? Shown{5, 1, 0, 10, 0} : Shown{5, 1, 0, 8, 67}));
    // Font 13 ends in 66 here, while font 9 set on an object ends in 69, though both have 1 in
    // their low two bits. The last value therefore cannot be worked out from those bits alone.
    EXPECT_EQ(DisplayOfLine(file, 2), (old ? Shown{6, 1, 0, 13, 0} : Shown{6, 1, 0, 12 + 128, 66}));
  }
}

TEST(Group, WritesTheRecordOfEachGeneration) {
  for (const Format& format : Formats(kNx1)) {
    const int version = format.version;
    TestPart part(format);
    ASSERT_EQ(TVX_ObjModifyDefaults(3, 9, 5, 0), TVX_NO_ERROR);
    const unsigned int inner = NewGroupOf({NewLine(), NewLine()});
    // The translucency is set on the outer group, and the record checked below is that of the
    // inner one, so the 50 in it has been passed down.
    ASSERT_EQ(TVX_ObjSetTranslucency(NewGroupOf({inner}, true), 50), TVX_NO_ERROR);
    const PartFile file = part.Save();
    const FileSegment& main = file.Main();

    Bytes expected(main);
    expected.U16(1, 1).Object("UGS::GROUP", 1);
    if (version >= kNx3) expected.OptPointer();
    expected.Class("UGS::RM_link_record_area").Class("UGS::RM_one_link_record_area");
    expected.Class("UGS::RM_one_int_record_area").NoClass().U32(0x00011EE0, 50);
    // The bytes ending in A8 come before the link from a member to its group, here the outer one.
    // Those with 88 come before the list of members, a count and then the record numbers.
    expected.Hex("01 06 01 A8").Object("UGS::GROUP", 1);
    expected.Hex("01 06 01 88 01").U32(2, LineAt(file, 0).number, LineAt(file, 1).number);
    expected.Descriptor(15, 0, 3);
    // The defaults given above: colour 3, layer 9 and font 5, which becomes 132 = 4 + 128 and 66
    // from NX10, where the pair also moves ahead of colour and layer.
    version < kNx10 ? expected.U16(3, 9).U8(0, 5) : expected.U8(0, 132).U16(66, 3, 9);
    // The end of the record depends on the generation; an NX1 group has nothing after its display
    // values.
    if (version == kNx3) expected.U8(1);
    if (version == kNx5 || version == kNx7) expected.U16(0xFFFF, 1);
    if (version == kNx8) expected.U16(0xFFFF, 1).U8(0);
    if (version == kNx10 || version == kNx12) expected.NoClass().Zeros(5).U16(1).Zeros(2);
    if (version >= kNx1980) expected.NoClass().U32(2, 0xFFFFFFFF, 0).U8(0, 1, 0, 0, 0);
    EXPECT_TRUE(RecordIs(main.At("UGS::GROUP"), expected));
    EXPECT_TRUE(RecordContains(LineAt(file), Bytes(main).Hex("01 06 01 A8").Object("UGS::GROUP")));
  }
}

TEST(Group, LeavesOutWhatItCannotOrMayNotTake) {
  const struct {
    int version;
    bool first;
    bool second;
    bool shared;
  } kCases[] = {{kNx1, false, false, false},
                {kNx8, true, true, false},
                {kNx8, true, false, true},
                {kNx8, false, true, true}};
  for (const auto& [version, first, second, shared] : kCases) {
    TestPart part(version);
    unsigned int category = 0;
    TVX_LayerCreateCategory({"C", {}, ""}, &category);
    const unsigned int line = NewLine();
    // Tags are handed out in sequence, so this is the tag the next group will get, and that group
    // is asked to contain itself. It is created without that member.
    const unsigned int ownTag = line + 1;
    EXPECT_EQ(NewGroupOf({ownTag, line}, first, TVX_MEMBERS_LEFT_OUT), ownTag);
    EXPECT_EQ(TVX_ObjSetColor(NewGroupOf({line}, second), 11), TVX_NO_ERROR);
    NewGroupOf({category}, false, TVX_MEMBERS_LEFT_OUT);
    NewGroupOf({9999}, false, TVX_MEMBERS_LEFT_OUT);
    EXPECT_EQ(TVX_CreateGroup({nullptr, {}, 1, nullptr, false}, &category), TVX_INVALID_DATA);
    // The colour reaches the line only if the second group took it in. In NX8 a line already in a
    // group is left out when both groups were made with the flag, and shared when just one was.
    EXPECT_EQ(DisplayOfLine(part.Save())[0] == 11, shared);
  }
  TestPart part(kV15);
  // V15 refuses groups altogether, so this is an error and not a matter of members left out.
  NewGroupOf({}, false, TVX_NOT_SUPPORTED);
}

}  // namespace
}  // namespace Tessra
