/*
 * Checks the colour palette: its built-in colours, replacing it by a call or from a file, matching
 * RGB values to an index, and the table written on saving. Most tests open a TestPart, change or
 * ask for the palette, and compare either the returned colours or the bytes of the colour table.
 * The matching test instead compares the palette's search with a plain loop over its 216 colours.
 * Indexes start at 1, while the arrays passed to the calls start at 0, so colour 5 is element 4.
 */
#include "structure/display/palette.h"

#include <cmath>
#include <fstream>
#include <random>

#include "display_helpers.h"
#include "part/part.h"
#include "structure/display/color_table.h"
#include "structure/display/palette_tables.h"

namespace Tessra {
namespace {

using Color = std::pair<Vec3, std::string>;

// By index; element 0 is not used.
std::vector<Color> AskPalette(const char* fileName = nullptr) {
  TVX_ColorPalette_2 palette{};
  EXPECT_EQ(TVX_InitializeColorPalette(Text(fileName), palette), TVX_NO_ERROR);
  // One empty element goes first, so that the vector can be indexed by colour number.
  std::vector<Color> colors(1);
  for (const auto& [red, green, blue, name] : palette.colors) {
    colors.push_back({{red, green, blue}, name});
    // The pair above holds its own std::string copy, so the name received from the call can be
    // freed here.
    TVX_DeleteMemory(name);
  }
  return colors;
}

TEST(Palette, MatchesRgbByTheColoursOfEachGeneration) {
  const struct {
    int version;
    Vec3 rgb;
    int index;
  } kCases[] = {{kV15, {1, 1, 1}, 7},        {kNx1, {1, 1, 1}, 37},
                {kNx3, {1, 1, 1}, 1},        {kNx1980, {255, 255, 255}, 1},
                {kNx3, {0.5, 0.5, 0.5}, 87}, {kNx7, {0.5, 0.5, 0.5}, 159},
                {kV15, {0, 0, 0}, 13},       {kNx1, {0, 0, 0}, 216},
                {kNx3, {1, 0.5, 2}, 216},    {kNx7, {600, 600, 600}, 0},
                {kNx7, {1e300, 0, 0}, 0},    {kNx7, {-1e8, 0, 0}, 0},
                {kNx7, {NAN, 0, 0}, 0},      {kNx3, {0.002, 0.003, 0.001}, 216}};
  // No colour is matched, giving 0, when the nearest is too far away, as for 600, 600, 600. 1e300
  // overflows when squared, and NaN compares false with everything, so the search must survive
  // both. With a component above 1 the values count as levels up to 255, so 1, 0.5, 2 is nearly
  // black and gives 216.
  for (auto [version, rgb, index] : kCases) {
    TestPart part(version);
    ASSERT_EQ(TVX_ObjSetColor(NewLine(), rgb.data()), TVX_NO_ERROR);
    EXPECT_EQ(DisplayOfLine(part.Save())[0], index) << testing::PrintToString(rgb);
  }
}

TEST(Palette, FindsWhatAFullSearchFinds) {
  std::mt19937 random(1);
  for (int version : {kNx1, kNx3, kNx7, kNx1980}) {
    ug_part part("part.prt", version, false, false, 1);
    for (int round = 0; round < 20000; ++round) {
      const auto level = [&] { return static_cast<int>(random() % 270) - 7.0; };
      // Levels run from -7 to 262, past both ends of the range. The third is at least 2, which
      // keeps a triple from being taken for fractions.
      const Vec3 rgb = {level(), level(), 2 + std::abs(level())};
      // What the palette remembers must follow a change.
      if (round == 10000) GetPalette(part).Set(PaletteColor::FromLevels(9, {120, 130, 140}, ""));

      // Distances of 265 or more do not count, and the index then stays 0.
      int best = 265;
      int expected = 0;
      for (int index = 1; index <= 216; ++index) {
        const auto [r, g, b] = GetPalette(part).Find(index)->levels;
        const Vec3 d = {r - rgb[0], g - rgb[1], b - rgb[2]};
        // Distances are cut to whole numbers before they are compared: 1, 2 and -5 give the root
        // of 30, or 5. With the strict comparison below, the lowest index wins among equals.
        const auto distance = static_cast<int>(std::sqrt(d[0] * d[0] + d[1] * d[1] + d[2] * d[2]));
        if (distance < best) std::tie(best, expected) = std::pair(distance, index);
      }
      ASSERT_EQ(MatchPaletteColor(part, rgb), expected) << testing::PrintToString(rgb);
    }
    // Unlike MatchPaletteColor, this search has no limit, so even 600, 600, 600 gets a colour.
    EXPECT_EQ(NearestPaletteColor(part, {600, 600, 600}), version == kNx1   ? 36
                                                          : version == kNx3 ? 212
                                                                            : 134);
  }
}

TEST(Palette, StartsWithTheColoursOfItsGeneration) {
  const struct {
    int version;
    int index;
    Color color;
  } kCases[] = {{kNx1, 7, {{208 / 255., 208 / 255., 208 / 255.}, "White"}},
                {kNx1, 37, {{1, 1, 1}, "Pure White"}},
                {kNx1, 16, {{0.6, 1, 0.4}, "Light Spring Green"}},
                {kNx5, 37, {{1, 0.8, 1}, "Pale Weak Magenta"}},
                {kNx12, 2, {{1, 250 / 255., 191 / 255.}, "Pale Lemon"}},
                {kNx1980, 2, {{1, 0.9803922, 0.7490196}, "Pale Lemon"}},
                {kNx2412, 92, {{0.3333333, 0.6, 0.8666667}, "Deep Ice"}}};
  for (const auto& [version, index, color] : kCases) {
    TestPart part(version);
    // The doubles are compared exactly. A value stored with seven digits, such as 0.9803922, is
    // not equal to 250 / 255.
    EXPECT_EQ(AskPalette()[index], color);
  }
  EXPECT_EQ(BuiltInPalette(kNx1980)[6].levels, (RgbLevels{224, 244, 255}));
}

TEST(Palette, IsWrittenAsTheCallerSetItAndDecidesEarlierRgbColours) {
  for (const Format& format : Formats(kNx3)) {
    const int version = format.version;
    TestPart part(format);
    double rgb[] = {0.9, 0, 0};
    // The line gets its colour before the palette is replaced, yet the saved index is 5, so the
    // match uses the palette in force on saving. 0.9 is 229.5 as a level, which is about 57 from
    // 255, 51, 0 but 229.5 from the black of the other entries.
    TVX_ObjSetColor(NewLine(), rgb);
    TVX_ColorPalette palette{};
    palette.colors[4] = {255, 51, 0, Text("Signal")};
    ASSERT_EQ(TVX_SetColorPalette(palette), TVX_NO_ERROR);
    const PartFile file = part.Save();
    EXPECT_EQ(DisplayOfLine(file)[0], 5);

    Bytes expected(file.Main());
    const Record& table = file.Main().At("UGS::COLOR_table");
    expected.U16(1, 1).U32(version < kNx10 ? table.number : table.Link()).OptPointer();
    expected.Class("UGS::RM_int_record_area").Class("UGS::RM_complex_record_area").NoClass();
    // 217 entries are the background and the 216 colours.
    expected.U32(0x00130AC6).U8(1).U32(217).Class("UGS::CLRDEF");
    if (version == kNx3) expected.F64(0, 0, 0);
    if (version == kNx5) expected.F64(0.8941176, 0.8941176, 0.8941176);
    if (version >= kNx7 && version <= kNx12) expected.F64(0.8235294, 0.8313725, 0.8392157);
    if (version >= kNx1980) expected.F64(1, 1, 1);
    expected.Text(3, "Background").U32(0);
    for (int i = 1; i <= 216; ++i) {
      // 0.2 is the level 51 divided by 255. Entries that were given no name are written as "color"
      // and their number.
      expected.Class("UGS::CLRDEF").F64(i == 5 ? 1 : 0, i == 5 ? 0.2 : 0, 0);
      expected.Text(3, i == 5 ? "Signal" : "color" + std::to_string(i)).U32(0);
    }
    const int count = version < kNx7 ? 30 : 60;
    expected.U32(0x00010040).U8(1).U32(count);
    // What is still to come is the list of indexes, 4 bytes each, and 8 closing bytes. This must
    // be checked before the next step appends the first index to expected.
    EXPECT_EQ(table.bytes.size(), expected.bytes().size() + 4 * count + 8);
    EXPECT_TRUE(RecordStartsWith(table, expected.U32(version < kNx7      ? 128
                                                     : version < kNx1980 ? 181
                                                                         : 183)));
    EXPECT_TRUE(RecordEndsWith(
        table, Bytes(file.Main()).U32(version < kNx1980 ? 1 : 45).Descriptor(28, 0, 3)));
  }
}

TEST(Palette, RefusesBadColoursAndFilesWithoutAChange) {
  TestPart part(kNx1);
  const auto before = AskPalette();
  TVX_ColorPalette levels{};
  for (int bad : {-1, 256}) {
    // The bad value is in the last entry, so a call that stored colours while checking them would
    // already have changed 215 of them before failing.
    levels.colors[215].blue = bad;
    EXPECT_EQ(TVX_SetColorPalette(levels), TVX_INVALID_DATA);
  }
  TVX_ColorPalette_2 fractions{};
  // NaN has to be refused too, although it is neither below 0 nor above 1 in a comparison.
  for (double bad : {-0.1, 1.1, double{NAN}}) {
    fractions.colors[215].green = bad;
    EXPECT_EQ(TVX_SetColorPalette(fractions), TVX_INVALID_DATA);
  }
  const ScratchFolder& folder = part.workspace().folder;
  // A folder in place of a file fails in the same way as a missing file.
  for (const std::string& path : {folder.PathOf("missing.cdf"), folder.path()}) {
    EXPECT_EQ(TVX_InitializeColorPalette(Text(path.c_str()), fractions), TVX_ACCESS_DENIED);
  }
  EXPECT_EQ(AskPalette(), before);
  EXPECT_EQ(part->SetColorTableBackground(Vec3().data()), TVX_NOT_SUPPORTED);

  TestPart oldest(kV15, "oldest.prt");
  EXPECT_EQ(TVX_SetColorPalette(TVX_ColorPalette{}), TVX_NOT_SUPPORTED);
  EXPECT_EQ(TVX_InitializeColorPalette(nullptr, fractions), TVX_NOT_SUPPORTED);
}

TEST(Palette, LoadsAFile) {
  // The name takes up 32 columns, padded with blanks, and the numbers follow it.
  const auto line = [](std::string name, const std::string& numbers) {
    name.resize(32, ' ');
    return name + numbers + "\r\n";
  };
  TestPart part(kNx5);
  const std::string path = part.workspace().folder.PathOf("colors.cdf");
  // The stream is a temporary, closed at the end of this statement, so the file is complete before
  // it is read. Its first two lines are skipped, the next one is the background, and a line that
  // is too short does not use up an index.
  std::ofstream(path, std::ios::binary)
      << line("Heading", "9 9 9") << "\n"
      << line("Back", "0.25 0.5 0.75") << "too short\n"
      << line("Deep red", "  +.5   \t1e-1x nan") << line("", "128 64");

  auto expected = AskPalette();
  // Reading stops at the x in "1e-1x", which leaves 0.1 for the second number and 0 for the third.
  // A missing number is 0 as well, as in the entry below.
  expected[1] = {{0.5, 0.1, 0}, "Deep red"};
  expected[2] = {{128, 64, 0}, ""};
  EXPECT_EQ(AskPalette(path.c_str()), expected);

  std::ofstream longFile(path, std::ios::binary);
  // c-2 and c-1 are the two skipped lines and c0 is the background, so c216 is the last colour
  // used. The lines after it are ignored.
  for (int i = -2; i < 300; ++i) longFile << line("c" + std::to_string(i), "0.25 0.5 0.75");
  // The stream stays in scope, so it has to be closed by hand before the file is read.
  longFile.close();
  EXPECT_EQ(AskPalette(path.c_str())[216].second, "c216");

  const PartFile file = part.Save();
  EXPECT_TRUE(RecordContains(file.Main().At("UGS::COLOR_table"),
                             Bytes(file.Main()).F64(0.25, 0.5, 0.75).Text(3, "Background")));
}

TEST(Palette, TheDefaultBackgroundDependsOnTheGeneration) {
  constexpr Vec3 kBlack{}, kWhite{1, 1, 1};
  constexpr Vec3 kLightGrey{0.8941176, 0.8941176, 0.8941176};
  constexpr Vec3 kBlueGrey{0.8235294, 0.8313725, 0.8392157};
  const std::pair<int, Vec3> kCases[] = {{kV15, kBlack},    {kNx3, kBlack},    {kNx5, kLightGrey},
                                         {kNx7, kBlueGrey}, {kNx8, kBlueGrey}, {kNx12, kBlueGrey},
                                         {kNx1980, kWhite}, {kNx2412, kWhite}};
  for (const auto& [version, background] : kCases) {
    ug_ColorTable table;
    // Starts from a grey that is none of the defaults, so a generation whose background is not set
    // would be noticed, black included.
    table.background = {0.5, 0.5, 0.5};
    table.SetDefaultBackground(version);
    EXPECT_EQ(table.background, background) << version;
  }
}

}  // namespace
}  // namespace Tessra
