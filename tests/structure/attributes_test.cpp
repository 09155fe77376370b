/*
 * Assigns attributes and expressions through the part API, saves the part and compares the stored
 * records with sequences built in Bytes. The tests walk over ranges of generations, since the
 * layout, the order of entries and the form of titles change with them. ValueOf supplies one value
 * with fields for several types, and the helpers make the line and find its record again. The part
 * must exist before the line is made, and the assignments must come before Save, because the
 * records are read from the saved file.
 */
#include "display_helpers.h"
#include "part/part.h"
#include "structure/attributes/expression.h"

namespace Tessra {
namespace {

// Fills the fields of several types at once, so that the type alone decides what is stored: an
// integer gives -7, a real 2.5, a string "steel".
TVX_Attr ValueOf(unsigned int type, const char* secondString = nullptr) {
  return {type, -7, 2.5, {}, "steel", nullptr, {}, true, -1, 0, secondString};
}

TEST(Attributes, AreAreasByTypeBeforeNx8) {
  for (const Format& format : Formats(kV15, kNx7)) {
    TestPart part(format);
    const unsigned int line = NewLine();
    // Longer than these generations keep: of the 60 letters the record holds 50, in capitals.
    std::string longTitle(60, 'b');
    EXPECT_EQ(TVX_Obj_AttrAssign(line, Text("s"), ValueOf(TVX_ATTR_STRING, "lost")), TVX_NO_ERROR);
    EXPECT_EQ(TVX_Obj_AttrAssign(line, Text("a"), ValueOf(TVX_ATTR_INTEGER)), TVX_NO_ERROR);
    EXPECT_EQ(TVX_Obj_AttrAssign(line, Text("r"), ValueOf(TVX_ATTR_REAL)), TVX_NO_ERROR);
    EXPECT_EQ(TVX_Obj_AttrAssign(line, longTitle.data(), ValueOf(TVX_ATTR_INTEGER)), TVX_NO_ERROR);
    const PartFile file = part.Save();

    Bytes expected(file.Main());
    // The string is assigned first and yet stands last, because the record groups entries by type:
    // integers, then the real, then the string. The second string "lost" has no place in the
    // sequence.
    expected.Class("UGS::RM_one_complex_record_area").Class("UGS::RM_one_complex_record_area");
    expected.Class("UGS::RM_complex_record_area").NoClass().U32(542502).U8(1).U32(2);
    expected.Class("UGS::ATTRBI").Text(4, "A").U32(-7, 0);
    expected.Class("UGS::ATTRBI").Text(4, std::string(50, 'B')).U32(-7, 0);
    // A real puts its value before its title, while integers and strings put the title first.
    expected.U32(739046).Class("UGS::ATTRBF").F64(2.5).Text(4, "R").U32(0);
    expected.U32(852462).Class("UGS::ATTRBT").Text(4, "S").Text(4, "steel").U32(0);
    EXPECT_TRUE(RecordContains(LineAt(file), expected.Descriptor(3, 0, 3)));
    EXPECT_EQ(file.Main().FindClass("UGS::ATTRBF")->number, 567u);
  }
}

TEST(Attributes, AreAListFromNx8) {
  for (const Format& format : Formats(kNx8)) {
    TestPart part(format);
    const unsigned int line = NewLine();
    EXPECT_EQ(TVX_Obj_AttrAssign(line, Text("s"), ValueOf(TVX_ATTR_STRING, "more")), TVX_NO_ERROR);
    EXPECT_EQ(TVX_Obj_AttrAssign(line, Text("b"), ValueOf(TVX_ATTR_BOOLEAN)), TVX_NO_ERROR);
    EXPECT_EQ(TVX_Obj_AttrAssign(line, Text("r"), ValueOf(TVX_ATTR_REAL)), TVX_NO_ERROR);
    const PartFile file = part.Save();
    const FileSegment& main = file.Main();

    const size_t zero = format.version < kNx10 ? 2 : 4;
    Bytes expected(main);
    // The classes stand in reverse of the assignments, but the values below keep the order s, b,
    // r. Titles stay in lower case and the second string is kept.
    expected.Class("UGS::Attr::LWDoubleTAttribute").Class("UGS::Attr::LWBoolTAttribute");
    expected.Class("UGS::Attr::LWStringCAttribute").NoClass();
    expected.Zeros(zero)
        .Text(4, "s")
        .Text(4, "steel")
        .Text(4, "more")
        .Zeros(zero)
        .Text(4, "b")
        .U8(1);
    expected.Zeros(zero).Text(4, "r").F64(2.5).NoObject().U32(0).NoClass();
    EXPECT_TRUE(RecordContains(LineAt(file), expected));
    EXPECT_EQ(main.ParentOf("UGS::Attr::LWStringCAttribute"), "UGS::Attr::LWStringTAttribute");
    EXPECT_EQ(main.ParentOf("UGS::Attr::LWBoolTAttribute"), "UGS::Attr::BoolTAttribute");
    EXPECT_EQ(main.ParentOf("UGS::Attr::BoolTAttribute"), "UGS::Attr::TAttribute");
  }
}

TEST(Attributes, OfThePartStandInItsOwnRecord) {
  for (const Format& format : Formats()) {
    const int version = format.version;
    TestPart part(format);
    ASSERT_EQ(TVX_Part_AttrAssign(part.id(), Text("M"), ValueOf(TVX_ATTR_STRING)), TVX_NO_ERROR);
    const PartFile file = part.Save();

    Bytes expected(file.Main());
    // From NX 8 the title and value come ahead of the area class, which is named once. Before that
    // it is named twice and they follow it.
    if (version >= kNx8) expected.Text(4, "M").Text(4, "steel").U32(0);
    expected.Class("UGS::RM_one_complex_record_area");
    if (version < kNx8) expected.Class("UGS::RM_one_complex_record_area");
    expected.NoClass();
    if (version < kNx8)
      expected.U32(852462).Class("UGS::ATTRBT").Text(4, "M").Text(4, "steel").U32(0);
    expected.U32(459110).Class("UGS::NAMREC").Text(3, "part.prt").U32(1).Descriptor(11, 0, 3);
    // NX 1 has 36 as the first of these words, NX 5 has 212 and NX 8 has 134.
    if (version < kNx10) expected.U16(version < kNx3 ? 36 : version < kNx7 ? 212 : 134, 257, 1024);
    if (version >= kNx10) expected.U8(0, 4).U16(69, 134, 257, 0);
    EXPECT_TRUE(RecordEndsWith(file.Main().At("UGS::ES_part_attribute"), expected));
  }
}

TEST(Attributes, RefuseWhatTheGenerationCannotHold) {
  // NX 7 answers differently for an object and for the part, so a case holds two results.
  const struct {
    int version;
    const char* title;
    unsigned int type;
    TVX_ERROR object;
    TVX_ERROR part;
  } kCases[] = {{kNx7, "t", TVX_ATTR_BOOLEAN, TVX_NOT_IN_VERSION, TVX_INVALID_PART_ATTRIBUTE},
                {kNx7, "t", 9, TVX_INVALID_DATA, TVX_INVALID_PART_ATTRIBUTE},
                {kNx8, "t", 5, TVX_INVALID_DATA, TVX_INVALID_DATA},
                {kNx8, "t", 9, TVX_INVALID_DATA, TVX_INVALID_DATA},
                {kNx8, "", TVX_ATTR_NULL, TVX_INVALID_DATA, TVX_INVALID_DATA},
                {kNx8, nullptr, TVX_ATTR_NULL, TVX_INVALID_DATA, TVX_INVALID_DATA}};
  for (const auto& test : kCases) {
    TestPart part(test.version);
    const unsigned int line = NewLine();
    EXPECT_EQ(part->Obj_AttrAssign(line, test.title, ValueOf(test.type)), test.object);
    EXPECT_EQ(part->Part_AttrAssign(test.title, ValueOf(test.type)), test.part);
    // Title and value are good here, so it is the tag that gets refused.
    EXPECT_EQ(part->Obj_AttrAssign(line + 1, "t", ValueOf(TVX_ATTR_NULL)), TVX_INVALID_OBJECT);
  }
}

TEST(Expression, WritesTheRecordOfEachGeneration) {
  for (const Format& format : Formats(kNx1)) {
    const int version = format.version;
    TestPart part(format);
    OmSegment& segment = static_cast<ug_part*>(part.get())->EssSegment();
    CreateExpressionWithUnit(segment, 1, 70, 0, 1);
    CreateExpressionWithUnit(segment, 1, 71, 0, 1);
    // Shares 71 with the second expression, so three expressions need two external references.
    CreateExpressionWithUnit(segment, 1e20, 71, 0, 0.5);
    const PartFile file = part.Save();
    const FileSegment& ess = file.Ess();
    EXPECT_EQ(ess.extReferenceCount, 2u);

    // Counts on from the segment's own records: with 20 of them it is 21.
    const size_t unit = ess.records.size() + 1;
    const uint8_t form = version < kNx7 ? 3 : 4;
    Bytes expected(ess);
    expected.U16(1, 1);
    // The factor 0.5 moves from before the texts to near the end of the record in NX 5.
    if (version < kNx5) expected.F64(0.5);
    expected.Text(form, "p2").Text(form, "1e+20");
    // Some of these lines match a single generation, so one added between them needs a line of its
    // own, or the expected record stops short of the factor and the unit.
    if (version == kNx1) expected.NoObject().U32(0).U8(16);
    if (version == kNx3) expected.NoObject().U32(unit).U8(0).U32(2).U8(1, 16);
    if (version == kNx5) expected.U8(0).NoClass().U32(2).U8(1, 16).F64(0.5).NoObject().U32(unit);
    if (version >= kNx7) expected.NoObject().U8(0).NoClass();
    if (version >= kNx7 && version <= kNx10) expected.U32(0).U8(16, 33).F64(0.5).U32(unit);
    if (version == kNx12) expected.U32(0, 0).U8(16, 1, 0).F64(0.5).U32(unit);
    if (version == kNx1980) expected.U32(16, 0, 1, 0, 0, 0).F64(0.5).U32(unit);
    if (version >= kNx2212) expected.U32(16, 0, 1, 0, 0, 0, 0).F64(0.5, 0, 0).U32(unit);
    EXPECT_TRUE(RecordIs(ess.At("UGS::EXP_expression", 2), expected));
  }
}

}  // namespace
}  // namespace Tessra
