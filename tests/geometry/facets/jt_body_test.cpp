/*
 * Attaches JT data, shape colours and preview images to a part and checks what the saved file
 * holds of them. The JT data themselves go into a stream of their own, where a table leads from
 * the tag of each JT body to its data, while the body's record in the main segment holds its
 * faces, colours and translucency. The colour tests depend on the order of their calls, since a
 * later call can replace what an earlier one set.
 */
#include <fstream>

#include <gmock/gmock.h>

#include "support/stand_in_kernel.h"
#include "support/test_part.h"

namespace Tessra {
namespace {

constexpr char kJtBody[] = "UGS::Facet::JT::Body";

unsigned int TagOf(const FileSegment& main, std::string_view className, size_t i) {
  // The two layout caches, which have no tag, stand after these classes.
  return main.tags.at(main.At(className, i).number);
}

// The stream is a temporary, so it is flushed and closed at the end of its statement, before the
// caller passes the path on. The file goes into the part's own folder.
std::string WriteFile(const TestPart& part, std::string_view name, std::string_view contents) {
  std::string path = part.workspace().folder.PathOf(name);
  std::ofstream(path, std::ios::binary) << contents;
  return path;
}

TEST(JtBody, DataGoesIntoTheJtStream) {
  for (const Format& format : Formats(kNx5)) {
    TestPart part(format);
    unsigned int tag = 0;
    ASSERT_EQ(TVX_SetJTBuffer(3, Text("abc"), 0, tag), TVX_NO_ERROR);
    ASSERT_EQ(TVX_SetJTFile(WriteFile(part, "a.jt", "defg").data(), 0, tag), TVX_NO_ERROR);
    const PartFile file = part.Save();
    const FileSegment& main = file.Main();

    Bytes stream(main);
    // A header of two words at NX 5 and three later comes before the table, which has a tag and an
    // offset for each of the two bodies. The data therefore start at 8 + 16 = 24 or 12 + 16 = 28,
    // and the second piece follows the three bytes of "abc".
    format.version == kNx5 ? stream.U32(7, 2) : stream.U32(8, 2, 0);
    const int offset = format.version == kNx5 ? 24 : 28;
    stream.U32(TagOf(main, kJtBody, 0), offset, TagOf(main, kJtBody, 1), offset + 3);
    EXPECT_TRUE(BytesAre(file.streams.at(format.version < kNx12 ? "UG_PART/JT" : "FastLoad/JT"),
                         stream.Chars("abcdefg")));

    Bytes end(main);
    end.U8(1).U32(1).Class("UGS::Facet::JT::BodyLOD").U8(0).U8(1).U32(1, 0);
    end.U8(1).U32(1, format.version == kNx5 ? 87 : 129).U8(1).U32(1, 0);
    if (format.version >= kNx1980) end.U8(0, 0);
    if (format.version >= kNx12) end.NoClass();
    end.F32(0.0005, 0.7853982, 1000, 0.0005).U32(0, 0, 0).U16(0).U8(3).U32(1).U8(0);
    if (format.version >= kNx7) end.NoObject();
    format.version == kNx8 ? end.U8(7).U16(2).U8(0) : end.U32(format.version == kNx12 ? 113156 : 7);
    EXPECT_TRUE(RecordEndsWith(main.At(kJtBody), end));
  }
}

TEST(JtBody, GroupsTheFacesOfItsSolidByShapeColor) {
  for (const Format& format : Formats(kNx5)) {
    TestPart part(format);
    const TestSolid solid = AddSolid(Cylinder());
    unsigned int jt = 0, other = 0;
    // JT data can belong to a whole solid but not to one of its faces, and a solid takes them only
    // once.
    EXPECT_EQ(TVX_SetJTBuffer(1, Text("a"), solid.faces[0], jt), TVX_INVALID_OBJECT);
    ASSERT_EQ(TVX_SetJTBuffer(1, Text("a"), solid.tag, jt), TVX_NO_ERROR);
    EXPECT_EQ(TVX_SetJTBuffer(1, Text("a"), solid.tag, other), TVX_BODY_HAS_JT_DATA);
    TVX_ObjSetColor(solid.tag, 5);
    TVX_ObjSetColor(solid.faces[2], 7);
    // Set after the JT data were attached, this must still reach the JT body, whose record is
    // checked for the 40 below.
    TVX_ObjSetTranslucency(solid.tag, 40);
    int colors[] = {7, 5};
    // Shape colours belong to the JT body, so the tag of its solid is refused.
    EXPECT_EQ(TVX_SetShapeColor(solid.tag, 2, colors), TVX_INVALID_OBJECT);
    ASSERT_EQ(TVX_SetShapeColor(jt, 2, colors), TVX_NO_ERROR);

    const PartFile file = part.Save();
    const FileSegment& main = file.Main();
    const unsigned int body = TagOf(main, "UGS::Solid::Body", 0);  // its faces follow it
    Bytes shapes(main);
    // Faces are listed shape by shape in the order of the colours given. Colour 7 comes first and
    // only the third face has it, so body + 3 leads; the other two have the solid's colour 5 and
    // follow.
    shapes.U8(1).U32(3, body + 3, body + 1, body + 2).U8(1).U32(2, 0, 1).U8(1).U32(2, 7, 5);
    EXPECT_TRUE(RecordContains(main.At(kJtBody), shapes.U8(1).U32(2, 0, 0)));
    EXPECT_TRUE(RecordContains(
        main.At(kJtBody), Bytes(main).U32(0x04016AA1).Object("UGS::Solid::Body").U32(0x11EE0, 40)));
  }
}

// The JT body takes the translucency that its solid has when the JT data are attached.
TEST(JtBody, TakesTheTranslucencyThatItsSolidHasAlready) {
  for (const Format& format : Formats(kNx5)) {
    TestPart part(format);
    const TestSolid solid = AddSolid(Cylinder());
    ASSERT_EQ(TVX_ObjSetTranslucency(solid.tag, 40), TVX_NO_ERROR);
    unsigned int jt = 0;
    ASSERT_EQ(TVX_SetJTBuffer(1, Text("a"), solid.tag, jt), TVX_NO_ERROR);
    const PartFile file = part.Save();
    const FileSegment& main = file.Main();
    EXPECT_TRUE(RecordContains(
        main.At(kJtBody), Bytes(main).U32(0x04016AA1).Object("UGS::Solid::Body").U32(0x11EE0, 40)));
  }
}

TEST(JtBody, ItsOwnColorReplacesThoseOfItsShapes) {
  TestPart part(kNx2412);
  unsigned int jt = 0;
  // Three numbers for each of the two shapes, red and then green.
  double rgb[] = {1, 0, 0, 0, 1, 0};
  ASSERT_EQ(TVX_SetJTBuffer(1, Text("a"), 0, jt), TVX_NO_ERROR);
  ASSERT_EQ(TVX_SetShapeColor(jt, 2, rgb), TVX_NO_ERROR);
  ASSERT_EQ(TVX_ObjSetColor(jt, 9), TVX_NO_ERROR);
  const PartFile file = part.Save();
  // Both shapes remain, but each now has the colour 9 of the body.
  EXPECT_TRUE(RecordContains(file.Main().At(kJtBody), Bytes(file.Main()).U8(0, 0, 1).U32(2, 9, 9)));
}

TEST(Preview, IsStoredOnceAndOnlyFromAJpegFile) {
  for (int version : {kV15, kNx1, kNx12}) {
    TestPart part(version);
    // The mixed case shows that the ending is compared without regard to case, and the contents
    // that the bytes are not checked for being a real JPEG.
    std::string image = WriteFile(part, "a.JpG", "image");
    EXPECT_EQ(TVX_CreatePreview(Text("missing.jpg")), TVX_ACCESS_DENIED);
    EXPECT_EQ(TVX_CreatePreview(WriteFile(part, "a.png", "image").data()), TVX_INVALID_DATA);
    // An empty file passes the check of its ending and fails later, hence the different error.
    EXPECT_EQ(TVX_CreatePreview(WriteFile(part, "empty.jpeg", "").data()), TVX_PREVIEW_ERROR);
    // The refused calls before must not count as the one preview a part can have. A V15 part takes
    // none at all, so even its first good image fails.
    EXPECT_EQ(TVX_CreatePreview(image.data()), version == kV15 ? TVX_PREVIEW_ERROR : TVX_NO_ERROR);
    EXPECT_EQ(TVX_CreatePreview(image.data()), TVX_PREVIEW_ERROR);
    const PartFile file = part.Save();
    if (version == kV15) continue;
    EXPECT_TRUE(BytesAre(file.streams.at("images/preview"), Bytes(file.Main()).Chars("image")));
  }
}

}  // namespace
}  // namespace Tessra
