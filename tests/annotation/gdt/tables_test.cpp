/*
 * Saves parts with a GDT body in formats from kNx5 to kNx12 and compares the rule, keyword, symbol
 * and label tables in them with expected bytes. A TestPart comes first, then the GdtBody, and Save
 * gives the PartFile whose main segment is searched for records by class and index. The expected
 * bytes are built from that same segment, as they name other records by number. Where a table
 * refers to a hash set, SetHolding finds that set through one of its members.
 */
#include <set>

#include "annotation/gdt/gdt_test_support.h"

namespace Tessra {
namespace {

constexpr const char* kRule = "UGS::GDT_RULES_characteristic";
constexpr const char* kFeatureType = "UGS::GDT_RULES_feature_type";

// The hash set that is written with this function name and holds the record.
uint32_t SetHolding(const FileSegment& main, const Record& member, std::string_view function) {
  // The number's four bytes may also turn up in an unrelated set, so the function name has to
  // match as well. The first set that passes both checks wins.
  for (const Record& set : main.All("UGS::OM::OldHashSet")) {
    if (RecordContains(set, Bytes(main).Chars(function)) &&
        RecordContains(set, Bytes(main).U32(member.number))) {
      return set.number;
    }
  }
  throw std::runtime_error("no hash set holds " + member.className);
}

TEST(GdtTables, AreMadeOnceWithAllTheirRows) {
  const std::map<int, size_t> kSymbolCounts = {{25, 25}, {27, 26}, {29, 27}, {32, 28}, {34, 28}};
  for (const Format& format : Formats(kNx5, kNx12)) {
    TestPart part(format);
    GdtBody body;
    // The second call must not make the tables again, or the counts below, such as 21 keywords,
    // would double.
    body.Size();
    body.Size();
    const PartFile file = part.Save();
    const FileSegment& main = file.Main();

    EXPECT_EQ(main.All("UGS::KEYWORD").size(), 21u);
    EXPECT_TRUE(RecordIs(main.At("UGS::KEYWORD", 14),
                         Bytes(main).U16(1, 1).Text(4, "UG_THREAD_PITCH_DIA").Text(4, "").U16(19)));
    EXPECT_EQ(main.All("UGS::SYMBOL_master").size(), kSymbolCounts.at(format.version));
    // Index 24 is the last symbol in the shortest table, so it exists in every format tried here.
    EXPECT_TRUE(RecordIs(main.At("UGS::SYMBOL_master", 24),
                         Bytes(main).U16(1, 1).Text(3, "MMC Free State").U16(28, 0xFFFF)));

    // Stops this test on a wrong count, because the rules at 80, 360 and 382 are read by index
    // below.
    ASSERT_EQ(main.All(kRule).size(), 383u);
    std::set<Blob> distinct;
    for (const Record& rule : main.All(kRule)) distinct.insert(rule.bytes);
    EXPECT_EQ(distinct.size(), 100u);
    EXPECT_TRUE(
        RecordIs(main.At(kRule, 80), Bytes(main).Hex("0E 00 0E 00 10 00 FF FF 01 00 03 00 00 00")));
    EXPECT_TRUE(RecordIs(main.At(kRule, 360),
                         Bytes(main).Hex("0E 00 0E 00 04 00 04 00 02 00 01 00 00 00")));

    ASSERT_EQ(main.All(kFeatureType).size(), 20u);
    // Rule 382 is the last of the 383, and the first feature type written refers to the set that
    // holds it.
    const uint32_t lastRules = SetHolding(main, main.At(kRule, 382), "GDT_RULES_char");
    EXPECT_TRUE(RecordIs(main.At(kFeatureType), Bytes(main).U16(1, 1).U32(lastRules).U16(7)));
  }
}

TEST(GdtTables, RootNamesTheTablesAndTheSets) {
  for (const Format& format : Formats(kNx5, kNx12)) {
    TestPart part(format);
    GdtBody().Size();
    const PartFile file = part.Save();
    const FileSegment& main = file.Main();

    // The sets in the order of creation: features, then subfeature names, then tolerances.
    const uint32_t lastSet = main.Last("UGS::OM::OldHashSet").number;
    ASSERT_EQ(main.All("UGS::TOL_FEAT_specification").size(), 1u);
    Bytes root(main);
    // Only the end of the record is compared, so the bytes before this point are left open.
    root.NoClass().Descriptor(251, 0, 3).U32(lastSet - 2).Object("UGS::ANNOT_label_table").U8(0);
    root.Object("UGS::KEYWORD_table").U32(lastSet - 1).Class("UGS::FEAT").U32(lastSet);
    root.Object("UGS::GDT_RULES_table").NoObject();
    root.U32(-1, 2, 2, -1, 2).U16(0, 2, 1, 2, 1, 2, 3).U8(1).U16(0, 0);
    // Both branches append six bytes, but with different contents.
    format.version < kNx12 ? root.U16(0).U8(1).U16(1).U8(0) : root.Hex("00 00 01 01 01 01");
    EXPECT_TRUE(RecordEndsWith(main.At("UGS::TOL_FEAT_specification"), root));

    const uint32_t keywords = SetHolding(main, main.At("UGS::KEYWORD"), "KEYWORD__");
    EXPECT_TRUE(RecordIs(main.At("UGS::KEYWORD_table"), Bytes(main).U16(1, 1).U32(keywords).U8(0)));
  }
}

TEST(GdtTables, LabelTableHoldsTheNextFreeLabel) {
  for (const Format& format : Formats(kNx5, kNx12)) {
    for (const auto& [label, next] : {std::pair{"H", "J"}, {"Z", "ZA"}}) {
      TestPart part(format);
      GdtBody().Datum(label);
      const PartFile file = part.Save();
      const FileSegment& main = file.Main();

      Bytes table(main);
      table.Text(3, next);
      if (format.version < kNx12) {
        table.Hex("03 1B 00 00 00").Chars("ABCDEFGHIJKLMNOPQRSTUVWXYZ");
        table.Hex("00 03 04 00 00 00 49 4F 51 00 01 00 05 00");
      } else {
        table.Text(3, "ABCDEFGHIJKLMNOPQRSTUVWXYZ").Text(3, "IOQ").U8(0, 0).U16(1, 5);
      }
      // From kNx10 both the table and the label end with one more zero byte.
      const size_t tail = format.version >= kNx10 ? 1 : 0;
      EXPECT_TRUE(RecordEndsWith(main.At("UGS::ANNOT_label_table"), table.Zeros(tail)));
      EXPECT_TRUE(
          RecordIs(main.At("UGS::ANNOT_label"),
                   Bytes(main).Text(3, label).Object("UGS::ANNOT_label_table").Zeros(tail)));
    }
  }
}

}  // namespace
}  // namespace Tessra
