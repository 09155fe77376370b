/*
 * Checks how layers, layer categories, fonts and line fonts are kept in a part and laid out in its
 * saved file. The first test reads the masks of a ug_part directly; the others open a TestPart, in
 * some cases call the functions that change it, and then save it. Expected bytes are gathered in a
 * Bytes made from the saved segment, since class numbers differ from file to file, and are
 * compared with the start, the end or a stretch of one record. The version of the format chooses
 * between the variants of a layout.
 */
#include <algorithm>

#include "part/part.h"
#include "structure/display/layers.h"
#include "support/test_part.h"

namespace Tessra {
namespace {

TEST(Layers, KeepTheirStatusInTwoMasks) {
  ug_part part("part.prt", kNx8, false, false, 1);
  EXPECT_EQ(part.LayerSetStatus(257, TVX_LAYER_VISIBLE), TVX_INVALID_LAYER);
  EXPECT_EQ(part.LayerSetStatus(2, 4), TVX_INVALID_DATA);
  // Layer 1 starts as the work layer, so hiding it is refused until layer 7 has taken over that
  // role. The same call then succeeds.
  EXPECT_EQ(part.LayerSetStatus(1, TVX_LAYER_HIDDEN), TVX_LAYER_IS_WORK_LAYER);
  EXPECT_EQ(part.LayerSetStatus(7, TVX_LAYER_WORK), TVX_NO_ERROR);
  EXPECT_EQ(part.LayerSetStatus(1, TVX_LAYER_HIDDEN), TVX_NO_ERROR);
  EXPECT_EQ(part.LayerSetStatus(33, TVX_LAYER_VISIBLE), TVX_NO_ERROR);
  EXPECT_EQ(part.LayerSetStatus(256, TVX_LAYER_SELECTABLE), TVX_NO_ERROR);
  // Layer n is bit n % 32 of word n / 32: 7 gives 128 in word 0, 33 gives 2 in word 1, and 256
  // gives 1 in word 8, hence nine words. Bit 0 of word 0 belongs to no layer.
  EXPECT_EQ(GetLayerState(part).visible.words,
            (std::array<uint32_t, 9>{128, 2, 0, 0, 0, 0, 0, 0, 1}));
  // Layer 33 was made visible but not selectable, so word 1 is 0 here, while the work layer 7 is
  // in both masks.
  EXPECT_EQ(GetLayerState(part).selectable.words,
            (std::array<uint32_t, 9>{128, 0, 0, 0, 0, 0, 0, 0, 1}));
}

TEST(LayerCategory, WritesItsLayersAndCutsItsTexts) {
  for (const Format& format : Formats()) {
    const int version = format.version;
    TestPart part(format);
    TVX_LayerCategoryInfo info{};
    unsigned int tag = 0;
    // A zeroed info has an empty name, which is refused.
    EXPECT_EQ(TVX_LayerCreateCategory(info, &tag), TVX_INVALID_DATA);
    std::ranges::fill(info.name, 'n');  // with no terminating zero
    std::ranges::fill(info.description, 'd');
    // The array counts from 0 and layers from 1, so these are layers 1, 33 and 256.
    info.layers[0] = info.layers[32] = info.layers[255] = true;
    ASSERT_EQ(TVX_LayerCreateCategory(info, &tag), TVX_NO_ERROR);
    const PartFile file = part.Save();

    Bytes expected(file.Main());
    expected.Class("UGS::RM_string_record_area").Class("UGS::RM_int_record_area");
    expected.Class("UGS::RM_one_complex_record_area")
        .NoClass()
        .U32(0x00070166)
        .Class("UGS::NAMREC");
    // The name is cut to 30 characters before NX10 and to 128 from then on, and is put in capitals
    // before NX7.
    expected.Text(3, std::string(version < kNx10 ? 30 : 128, version < kNx7 ? 'N' : 'n')).U32(1);
    // 17 is the number of words that follow: the nine of the mask and eight more of zero, which
    // make up the 32 bytes.
    expected.U32(0x00110620).U8(1).U32(17, 2, 2, 0, 0, 0, 0, 0, 0, 1).Zeros(32);
    expected.U32(0x000605A4).U8(1).U32(1).Text(3, std::string(version < kNx10 ? 80 : 128, 'd'));
    const Record& record = file.Main().Last(version < kNx3 ? "RM_entity" : "UGS::LAYER_category");
    EXPECT_TRUE(RecordEndsWith(record, expected.Descriptor(12, 0, 3)));
  }
}

TEST(LayerCategory, AllHoldsEveryLayerInEitherByteOrder) {
  for (const Format& format : FormatsInBothUnits(kNx3)) {
    TestPart part(format);
    const PartFile file = part.Save();
    const Record& all = file.Main().At("UGS::LAYER_category");
    Bytes expected(file.Main());
    expected.U16(1, 1).U32(all.Link()).OptPointer().Class("UGS::RM_int_record_area");
    expected.Class("UGS::RM_one_complex_record_area").NoClass().U16(358, 7).Class("UGS::NAMREC");
    // The Text call inside this check also appends "ALL" for the checks below, so it cannot simply
    // be dropped. The 89 bytes after the text are 13 of header, 17 words (68 bytes) and 8 at the
    // end.
    EXPECT_EQ(all.bytes.size(), expected.Text(3, "ALL").bytes().size() + 89);
    expected.Hex("01 00 00 00 20 06 11 00 01 11 00 00 00 FE").Chars(std::string(31, '\xFF'));
    // First byte of the ninth mask word. Its value varies, but each variant is odd, so the bit of
    // layer 256 is set in all of them.
    const char* next = format.version == kNx3  ? "0D"
                       : format.version > kNx5 ? "01"
                       : format.inch           ? "B5"
                                               : "D1";
    EXPECT_TRUE(RecordStartsWith(all, expected.Hex(next)));
  }
}

TEST(Fonts, AreAddedOnceAndWritten) {
  for (const Format& format : Formats(kNx3)) {
    const int version = format.version;
    TestPart part(format);
    // The added font comes last, so its index, counted from 1, equals the number of fonts.
    const int count = version < kNx8 ? 2 : version < kNx12 ? 3 : 4;
    const int type = version < kNx8 ? 0 : 1;
    int index = 0;
    EXPECT_EQ(TVX_AddFont(Text("Leroy"), type + 1, index), TVX_INVALID_FONT_TYPE);
    EXPECT_EQ(TVX_AddFont(Text("Leroy"), type, index), TVX_NO_ERROR);
    // The name is found again whatever its case or the type asked for: the index is that of the
    // first entry, which keeps its spelling and type.
    EXPECT_EQ(TVX_AddFont(Text("LEROY"), 0, index), TVX_NO_ERROR);
    EXPECT_EQ(index, count);
    EXPECT_EQ(TVX_GetNumOfFonts(), count);

    char* name = nullptr;
    int foundType = -1;
    EXPECT_EQ(TVX_GetFontByIndex(count + 1, name, foundType), TVX_INVALID_DATA);
    EXPECT_EQ(TVX_GetFontByIndex(count, name, foundType), TVX_NO_ERROR);
    EXPECT_STREQ(name, "Leroy");
    EXPECT_EQ(foundType, type);
    // The name is handed over to the caller, who must free it.
    TVX_DeleteMemory(name);

    const PartFile file = part.Save();
    Bytes expected(file.Main());
    if (version < kNx8) expected.Class("UGS::RM_complex_record_area");
    expected.Class("UGS::RM_one_int_record_area").NoClass().U16(64, 1).U32(1);
    // The descriptor stands before the list of fonts from NX8 on, and after it in older files.
    version < kNx8 ? expected.U8(70, 5).U16(7) : expected.Descriptor(27, 0, 3);
    expected.U8(1).U32(count);
    const auto font = [&](const char* text, int flag) {
      expected.Class(version < kNx8 ? "UGS::FTE" : "UGS::UGFONT_entry")
          .Text(version < kNx8 ? 3 : 4, text)
          .U32(flag);
    };
    if (version >= kNx12) font("Arial", 1);
    font("blockfont", 0);
    if (version >= kNx8) font(version < kNx12 ? "Tahoma" : "NX ANSI Symbols", 1);
    font("Leroy", type);
    if (version < kNx8) expected.Descriptor(27, 0, 3);
    EXPECT_TRUE(RecordEndsWith(file.Main().At("UGS::UGFONT_table"), expected));
  }
}

TEST(LineFonts, AreAFixedBlockBeforeNx1980) {
  for (const Format& format : Formats(kNx3, kNx12)) {
    TestPart part(format);
    const PartFile file = part.Save();
    Bytes expected(file.Main());
    expected.OptPointer()
        .Class("UGS::RM_int_record_area")
        .Class("UGS::RM_string_record_area")
        .Hex(
            "FF FF A4 05 06 00 01 0E 00 00 00 03 01 00 00 00 00 03 07 00 00 00 44 41 53 48 45 44 "
            "00 03 08 00 00 00 50 48 41 4E 54 4F 4D 00 03 0C 00 00 00 43 45 4E 54 45 52 5F 4C 49 "
            "4E 45 00 03 07 00 00 00 44 4F 54 54 45 44 00 03 0C 00 00 00 4C 4F 4E 47 5F 44 41 53 "
            "48 45 44 00 03 0E 00 00 00 44 4F 54 54 45 44 5F 44 41 53 48 45 44 00 03 03 00 00 00 "
            "20 2D 00 03 0C 00 00 00 20 2D 20 2D 20 2D 2D 2D 2D 2D 2D 00 03 0A 00 00 00 20 2D 20 "
            "2D 2D 2D 2D 2D 2D 00 03 03 00 00 00 20 2E 00 03 09 00 00 00 20 20 2D 2D 2D 2D 2D 2D "
            "00 03 07 00 00 00 20 2E 20 2D 2D 2D 00 03 0F 00 00 00 75 67 5F 64 65 66 61 75 6C 74 "
            "2E 73 62 66 00 40 00 01 00 01 07 00 00 00 02 00 00 00 02 00 00 00 02 00 00 00 02 00 "
            "00 00 02 00 00 00 02 00 00 00 00 00 00 00");
    // The same eight bytes in another order: 35 00 moves from the end to the front in NX8.
    expected.Hex(format.version < kNx8 ? "24 00 03 00 00 00 35 00" : "35 00 24 00 03 00 00 00");
    EXPECT_TRUE(RecordEndsWith(file.Main().At("UGS::UGFONT_table_parameter"), expected));
  }
}

// A font is a row of 132 entries, one for each run of equal characters, and zeros fill the rest. "
// -" has the lengths 1, 1, and " - - ------" has 1, 1, 1, 1, 1, 6.
TEST(LineFonts, AreTablesOfRunsFromNx1980) {
  TestPart part(Format{kNx1980, true});
  const PartFile file = part.Save();
  const Record& record = file.Main().At("UGS::UGFONT_table_parameter");
  // Makes a new Bytes for each check, because the builder calls append to the object they are
  // called on.
  const auto expected = [&] { return Bytes(file.Main()); };
  // The first font is " -" and the second " - - ------".
  EXPECT_TRUE(RecordContains(
      record,
      expected().NoClass().U16(94, 0, 3, 0).F64(1, 1).Zeros(130 * 8).F64(1, 1, 1, 1, 1, 6, 0)));
  // Ten fonts of 132 doubles take 10560 bytes, so this is the first byte after the table of
  // lengths.
  EXPECT_EQ(record.Read(18 + 10560).U8(), 0);
  // The second table tells what each run is: 1 for a gap and 2 for a dash.
  EXPECT_TRUE(RecordContains(record, expected()
                                         .Text(4, "")
                                         .Text(4, "ug_default.sbf")
                                         .U32(1, 2)
                                         .Zeros(130 * 4)
                                         .U32(1, 2, 1, 2, 1, 2, 0)));
  // 5280 bytes are again ten rows of 132 words. The ten numbers after them start with 2 and 6, the
  // run counts of the first two fonts.
  EXPECT_TRUE(RecordEndsWith(record, expected()
                                         .U32(0)
                                         .Chars(std::string(5280, '\xFF'))
                                         .U32(2, 6, 4, 2, 2, 4, 6, 4, 8, 6)
                                         .U32(2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 0)));
}

}  // namespace
}  // namespace Tessra
