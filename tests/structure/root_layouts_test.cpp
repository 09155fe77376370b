// The chains of the root records, and the layouts of the larger ones.

#include <map>

#include "support/test_part.h"

namespace Tessra {
namespace {

// Marks the end of a chain in a record's link, and a type without an object in the table of
// RM_part.
constexpr uint32_t kNothing = 0xFFFFFFFF;

// The classes of the records that the links lead through, up to the end or back to the start.
std::string Chain(const FileSegment& main, const Record& start) {
  std::string names;
  const Record* record = &start;
  // The limit ends the walk when the links run into a ring that does not include the start. The
  // text then has neither "end" nor "again" and matches no case. The longest chain expected here
  // has 18 records.
  for (int steps = 0; steps < 30; ++steps) {
    const std::string& name = record->className;
    // ES_base_parameter is shortened to a star, and the prefix UGS:: is dropped from other names;
    // names in other namespaces stay whole.
    names += name == "ES_base_parameter" ? "*" : name.substr(name.starts_with("UGS::") ? 5 : 0);
    if (record->Link() == kNothing) return names + " end";
    // The link is used as an index into the records of the same segment, and at() throws if it
    // points past them.
    record = &main.records.at(record->Link());
    // Compares addresses and not names, because several records of one class can be in a chain.
    if (record == &start) return names + " again";
    names += ' ';
  }
  return names;
}

TEST(Roots, FormTheChainsOfEachGeneration) {
  const std::string start =
      "DISPLAY_root DWG_member_view_parameter DRAWINGS_root LAYER_parameter "
      "UGFONT_table_parameter ";
  const std::string annotation = " ANNOT_retain_parameter ANNOT_root MDL_BND_parameter ";
  const std::string end =
      " TOLCOM_parameter ProdInt::InterfaceSet DWG_control_parameter PMI_root MODELING ";
  const std::string close = "TABNOT_root ACOM_parameter again";
  const std::string newer =
      "DWG_member_view_parameter ANNOT_retain_parameter MDL_BND_parameter ProdInt::InterfaceSet "
      "DWG_control_parameter MODELING Drafting::PartRoot ";
  // NX7 and NX8 have the same chain, so both cases below use this text.
  const std::string nx7 = start + "CALCULATOR_parameter Solid::Parameter" + annotation +
                          "Annot::DimensionParameter" + end + close;
  const std::string grids = "SKELETON_grid_modeling SKELETON_grid_drawing SKELETON_grid_sketcher ";
  const std::string borders = "SKELETON_window_borders SKELETON_wcs ";
  const std::string zones =
      grids + "SKELETON_grid_shed " + borders + "SKELETON_grid_drawing_sheetzones ";

  // A generation can have several rows, one for each separate chain. A row is the full walk from
  // its first record, ending in "end" or in "again" for a ring.
  const std::pair<int, std::string> cases[] = {
      {kV15, "DISPLAY_root * * * * * * ANNOT_root * * * * * * again"},
      {kNx1, "DISPLAY_root * DRAWINGS_root * * * * * ANNOT_root * * * * MODELING * again"},
      {kNx3, start + "CALCULATOR_parameter SOLID_parameter" + annotation +
                 "DIM_parameter TOLCOM_parameter DWG_control_parameter MODELING " + close},
      {kNx5, start + "CALCULATOR_parameter Solid::Parameter" + annotation + "DIM_parameter" + end +
                 close},
      {kNx7, nx7},
      {kNx8, nx7},
      {kNx10, start + "Solid::Parameter" + annotation + "Annot::DimensionParameter" + end + close},
      {kNx12,
       "ACOM_parameter DWG_member_view_parameter LAYER_parameter UGFONT_table_parameter "
       "Solid::Parameter ANNOT_retain_parameter MDL_BND_parameter Annot::DimensionParameter "
       "TOLCOM_parameter ProdInt::InterfaceSet DWG_control_parameter MODELING end"},
      {kNx12, "DISPLAY_root end"},
      {kNx1980, "ACOM_parameter " + newer + "end"},
      {kNx2212, "ACOM_parameter end"},
      {kNx2212, newer + "Display::SectionList end"},
      {kNx2412, newer + "Display::SectionList PMI_GLOBALSET end"},
      {kNx3, grids + borders + "again"},
      {kNx7, grids + "SKELETON_grid_shed " + borders + "again"},
      {kNx8, zones + "again"},
      {kNx10, zones + "again"},
      {kNx1980, zones + "end"},
      {kNx2212, zones + "SKELETON_DiagrammingGrid end"},
  };
  for (const auto& [version, chain] : cases) {
    TestPart part(version);
    const PartFile file = part.Save();
    // The first word of the expected chain picks the record to start from, so it has to be the
    // name of a class in UGS and cannot be a star.
    const Record& first = file.Main().At("UGS::" + chain.substr(0, chain.find(' ')));
    EXPECT_EQ(Chain(file.Main(), first), chain);
  }
}

TEST(Roots, NameTheReleaseOfTheirGeneration) {
  const std::pair<int, const char*> cases[] = {{kV15, "Unigraphics V15.0.0.14"},
                                               {kNx1, "Unigraphics NX 1.0.0.21"},
                                               {kNx3, "NX 3.0.0.21"},
                                               {kNx5, "NX 5.0.0.25"},
                                               {kNx7, "NX 7.0.0.9"},
                                               {kNx8, "NX 8.0.0.25"},
                                               {kNx10, "NX 10.0.0.24"},
                                               {kNx12, "NX 12.0.0.27"},
                                               {kNx1980, "NX 1980.1700"},
                                               {kNx2212, "NX 2212.1700"},
                                               {kNx2412, "NX 2412.1700"}};
  // Makes the build fail when a generation is added to kVersions without a release in this table.
  static_assert(std::size(cases) == kVersions.size());
  for (const auto& [version, release] : cases) {
    // The TestPart is gone after this statement; the saved PartFile is used without it.
    const PartFile file = TestPart(version).Save();
    const Record& root = file.Main().records.at(0);
    EXPECT_TRUE(RecordContains(root, Bytes(file.Main()).Text(3, release).NoClass())) << version;
  }
}

TEST(Roots, BeginEverySegmentWithTheReleaseAndTheNextTag) {
  const std::pair<int, const char*> cases[] = {{kV15, "Unigraphics V15.0.0.14"},
                                               {kNx2412, "NX 2412.1700"}};
  for (const auto& [version, release] : cases) {
    const PartFile file = TestPart({version, true}).Save();
    // Each segment has its own root as record 0, so the check is not limited to the main segment.
    for (const FileSegment& segment : file.segments) {
      const Record& root = segment.records.at(0);
      EXPECT_TRUE(RecordContains(root, Bytes(segment).Text(3, release).NoClass()));
      // The last 16 bytes are this word, two 16-bit numbers and two more words. The tag is taken
      // from the record itself, so what is checked is that the next tag is one higher, not a fixed
      // value.
      const uint32_t last = root.ReadLast(16).U32();
      const bool old = version == kV15;
      EXPECT_TRUE(
          RecordEndsWith(root, Bytes(segment).U16(1, old ? 15 : 18).U32(last + 1, old ? 1 : 5)));
    }
  }
}

TEST(RmPart, HasAWordForEachObjectTypeBeforeNx10) {
  for (const Format& format : Formats(kV15, kNx8)) {
    const int version = format.version;
    TestPart part(format);
    unsigned int tag = 0;
    ASSERT_EQ(TVX_CreateLine({{1, 2, 3}, {4, 5, 6}}, &tag), TVX_NO_ERROR);
    // Type 3 is the line created above. Its own colour and font are looked for in the list of
    // creation settings at the end of the test.
    ASSERT_EQ(part->ObjSetCreateColor(3, 0, 0, 9), TVX_NO_ERROR);
    ASSERT_EQ(part->ObjSetCreateFont(3, 0, 0, 13), TVX_NO_ERROR);
    const PartFile file = part.Save();
    const FileSegment& main = file.Main();
    const Record& record = main.At("UGS::RM_part");
    // The table starts at byte 4 and has one 32-bit word for each type: the number of a record of
    // that type, or kNothing. The word of type 3 is therefore at byte 16.
    const auto word = [&](int type) { return record.Read(4 + 4 * type).U32(); };

    EXPECT_EQ(word(3), main.At(version < kNx5 ? "LINE" : "UGS::WireFrame::Line").number);
    // The part has no object of type 5, so its word is empty.
    EXPECT_EQ(word(5), kNothing);
    EXPECT_EQ(word(55), main.At("UGS::MATRIX").number);
    for (int type : {11, 12, 27, 28, 45, 51, 52, 53, 60, 61, 64}) {
      EXPECT_NE(word(type), kNothing) << type;
    }
    // The list of creation settings follows the table directly, which has 256 words, or 258 in
    // NX7.
    Cursor items = record.Read(4 + 4 * (version == kNx7 ? 258 : 256));
    EXPECT_EQ(items.U8(), 1);
    const uint32_t count = items.U32();
    EXPECT_EQ(count, version < kNx5 ? 12u : version < kNx8 ? 14u : 15u);
    // An item is 19 bytes long: the class number read here and the 17 bytes skipped after it.
    for (uint32_t i = 0; i < count; ++i, items.Skip(17)) {
      EXPECT_EQ(items.U16(), main.ClassIndex("UGS::RM_creation_display_data"));
    }
    Bytes line(main);
    // Colour 9 comes first, and then font 13 split into 3 and 1, as 3 * 4 + 1 = 13. The two 16-bit
    // numbers after that change places in NX8.
    version < kNx8 ? line.U32(9, 3, 1).U16(0xFFFF, 3) : line.U32(9, 3, 1).U16(3, 0xFFFF);
    EXPECT_TRUE(RecordContains(record, line));
  }
}

TEST(RmPart, ListsObjectsAndTypesInOneOrderFromNx10) {
  for (const Format& format : Formats(kNx10)) {
    const PartFile file = TestPart(format).Save();
    // From NX10 a list of the objects present replaces the table with a word for each type. Their
    // types come in a second list further on, after the creation settings.
    Cursor cursor = file.Main().At("UGS::RM_part").Read(5);
    std::vector<uint32_t> objects(cursor.U32());
    for (uint32_t& object : objects) object = cursor.U32();
    ASSERT_EQ(cursor.Skip(1).U32(), 16u);
    // Skips the 16 creation settings of 19 bytes and 13 bytes more. The count that follows must
    // equal that of the objects, because the two lists are matched by position.
    ASSERT_EQ(cursor.Skip(16 * 19 + 13).U32(), objects.size());
    std::map<uint32_t, std::string> classes;
    for (uint32_t object : objects) {
      const uint32_t type = cursor.U32();
      // Types must rise strictly, so none may come twice. The map is sorted, which makes its last
      // key the highest type so far.
      EXPECT_TRUE(classes.empty() || type > classes.rbegin()->first);
      classes[type] = file.Main().records.at(object).className;
    }
    EXPECT_EQ(classes[52], "UGS::SKELETON_grid_modeling");
    EXPECT_EQ(classes[53],
              format.version < kNx2212 ? "UGS::ACOM_parameter" : "UGS::DWG_member_view_parameter");
    // Indexing the map with a type that is absent adds an empty name, so "" stands for a missing
    // type before NX12.
    EXPECT_EQ(classes[601], format.version < kNx12 ? "" : "UGS::DISPLAY_root");
    // No line was created, so type 3 must be missing. This uses contains because indexing would
    // add the key.
    EXPECT_FALSE(classes.contains(3));
  }
}

TEST(DisplayRoot, SwapsAGivenBackgroundButNotTheDefaultOne) {
  TestPart part({kNx7, true});
  const double top[] = {0.1, 0.2, 0.3};
  const double bottom[] = {0.4, 0.5, 0.6};
  // Sets the second of two backgrounds, counted from 0; the first keeps its default.
  ASSERT_EQ(part->SetBackgroundColors(1, top, bottom), TVX_NO_ERROR);
  ASSERT_EQ(part->SetBackgroundFlag(0, 0), TVX_NO_ERROR);
  const PartFile file = part.Save();
  const Record& root = file.Main().At("UGS::DISPLAY_root");

  // The parts of the record before the backgrounds add up to byte 57.
  constexpr size_t kBackgrounds = 18 + 32 + 2 + 3 + 2;
  // The default colour is still there, and neither 0.1 nor 0.4 has replaced it. It is read by a
  // cursor over the raw bytes, whereas the given colours are looked for through Bytes of the
  // segment. The two ways should stay apart, as the test is about a difference between them.
  EXPECT_EQ(Cursor(root.bytes, false, kBackgrounds).F64(), 180 / 255.0);
  // The three values of the top colour come before those of the bottom one, followed by the words
  // 0 and 1.
  EXPECT_TRUE(RecordContains(root, Bytes(file.Main()).F64(0.1, 0.2, 0.3, 0.4, 0.5, 0.6).U32(0, 1)));
}

// These generations write tables as plain RM_entity records without a class of their own, so a
// table is found by its place among them. An extra record would shift the indexes used below.
TEST(RmEntity, HoldsTheTablesOfTheOldestGenerations) {
  for (const Format& format : Formats(kV15, kNx1)) {
    const PartFile file = TestPart(format).Save();
    const FileSegment& main = file.Main();
    const auto records = main.All("RM_entity");
    ASSERT_EQ(records.size(), format.version == kV15 ? 3u : 17u);
    EXPECT_TRUE(
        RecordEndsWith(records[1], Bytes(main).Class("FTE").Text(3, "blockfont").U32(0, 27, 3)));
    if (format.version == kV15) {
      EXPECT_TRUE(RecordEndsWith(
          records[2], Bytes(main).Chars("GRAY").Hex("00 00 00 00 00 1C 00 00 00 03 00 00 00")));
      // V15 has just three of these records, so the check of records[6] must not be reached.
      continue;
    }
    Bytes spot(main);
    spot.Text(3, "Standard Z Spot").U32(1, 0x003E6062).Class("LIGHT");
    spot.F64(1, 1, 1, 1, 3.910433, 2.13878, 0, 0, 0, 0, 1, 60, 15, 0).U32(4, 1, 0, 0, 256, 4);
    EXPECT_TRUE(RecordEndsWith(records[6], spot.Descriptor(182, 0, 3)));
  }
}

TEST(RmEntity, AllLayersEndsWithTheWordsOfItsGenerationAndUnits) {
  for (const Format& format : FormatsInBothUnits(kV15, kNx1)) {
    const PartFile file = TestPart(format).Save();
    const FileSegment& main = file.Main();
    const Record& all = main.At("RM_entity");
    Bytes expected(main);
    expected.U16(1, 1).U32(all.Link()).Class("RM_int_record_area");
    expected.Class("RM_one_complex_record_area").NoClass().U16(358, 7).Class("NAMREC");
    // The first mask word is FE FF FF FF, low byte first: bit 0 has no layer, and layers 1 to 31
    // are set. With the 28 bytes below, this covers the layers up to 255.
    expected.Text(3, "ALL").Hex("01 00 00 00 20 06 11 00 01 11 00 00 00 FE FF FF FF");
    expected.Chars(std::string(28, '\xFF'));
    // Both branches add 36 bytes, so with the 32 before them the record holds 17 words, as in
    // later generations. The first byte, BD or 55, is odd, which sets layer 256. The words are the
    // same for both units in V15, but not in NX1.
    if (format.version == kV15) {
      expected.Hex("BD F4 12 00 09 E6 E2 22 80 15 01 23 B8 F4 12 00 8D D1 BF 22");
      expected.Hex("8D D1 BF 22 C8 F4 12 00 00 00 00 00 1D 03 DB 21");
    } else {
      expected.Hex(format.inch ? "55 00 00 00 04 FA 12 00" : "55 00 00 00 0C EB 12 00");
      expected.Hex("83 3F 03 08 03 00 00 00 00 00 00 00 04 00 00 00 00 00 00 00");
      expected.Hex(format.inch ? "14 FA 12 00 0E 51 50 22" : "1C EB 12 00 0E 51 50 22");
    }
    EXPECT_TRUE(RecordIs(all, expected.Hex("0C 00 00 00 03 00 00 00")));
  }
}

TEST(RmEntity, Nx1ColorsEndWithThirtyIndexes) {
  for (const Format& format : Formats(kNx1, kNx1)) {
    const PartFile file = TestPart(format).Save();
    const FileSegment& main = file.Main();
    const Record& colors = main.At("RM_entity", 2);
    // The 217 colour entries themselves are not compared, just the header before them and the
    // indexes after them.
    EXPECT_TRUE(RecordStartsWith(colors, Bytes(main)
                                             .U16(1, 1)
                                             .U32(colors.Link())
                                             .Class("RM_int_record_area")
                                             .Class("RM_complex_record_area")
                                             .NoClass()
                                             .U32(0x00130AC6)
                                             .U8(1)
                                             .U32(217)
                                             .Class("CLRDEF")));
    Bytes tail(main);
    // 30 is the count, followed by that many indexes on this line and the next.
    tail.U32(0x00010040).U8(1).U32(30, 171, 13, 10, 144, 170, 143, 166, 4, 11, 8, 178, 14, 5, 161);
    tail.U32(113, 2, 1, 3, 12, 9, 6, 101, 134, 98, 216, 173, 130, 87, 7, 37);
    EXPECT_TRUE(RecordEndsWith(colors, tail.Descriptor(28, 0, 3)));
  }
}

// The cutter display links to itself; the others link in a ring, the last back to the first.
TEST(RmDisplayEntity, WritesTheWordsOfItsPlace) {
  for (const Format& format : Formats(kV15, kNx1)) {
    const PartFile file = TestPart(format).Save();
    const FileSegment& main = file.Main();
    const auto records = main.All("RM_displayable_entity");
    const bool v15 = format.version == kV15;
    ASSERT_EQ(records.size(), v15 ? 4u : 3u);
    // The records are numbered in sequence from n, so links can be given as offsets from it.
    const uint32_t n = records[0].number;
    // Returns a new Bytes for each record with the part they share; the words of its place are
    // then appended to it.
    const auto frame = [&](uint32_t link) {
      Bytes bytes(main);
      bytes.U16(1, 1).U32(link).NoClass();
      return bytes;
    };
    EXPECT_TRUE(RecordIs(records[0], frame(n).U16(51, 0, 3, 0, v15 ? 2 : 36, 260, 1024)));
    EXPECT_TRUE(RecordIs(records[1], frame(n + 2).U16(52, v15 ? 1 : 2, 3, 0, 4, 260, 1024)));
    // The record numbered 3 in its second word ends in 1536, and those before it in 1024. NX1
    // starts at 2 and reaches 3 here; V15 starts at 1 and gets there one record later.
    EXPECT_TRUE(
        RecordIs(records[2], frame(n + 3).U16(52, v15 ? 2 : 3, 3, 0, 4, 260, v15 ? 1024 : 1536)));
    if (v15) {
      // Closes the ring of V15: n + 1 leads to n + 2, that to n + 3, and this one back to n + 1.
      // The record n stays outside it.
      EXPECT_TRUE(RecordIs(records[3], frame(n + 1).U16(52, 3, 3, 0, 4, 260, 1536)));
    }
  }
}

}  // namespace
}  // namespace Tessra
