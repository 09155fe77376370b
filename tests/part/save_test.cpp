/*
 * Saves parts in many file formats and compares the written bytes with what the helpers at the top
 * build by hand. TestPart makes a part and its Save gives back the file taken apart as a PartFile,
 * whose segments, sections and streams the tests then examine. The expected side is a Bytes
 * builder that gets its byte order from a FileSegment. Where a saved file would be in the way,
 * tests call BuildMainStream or BuildExtRefStream directly and walk the result with a Cursor. The
 * last test limits the file size to make saving fail part of the way.
 */
#include <filesystem>

#include <gmock/gmock.h>

#include "assembly/references/file_ids.h"
#include "geometry/solids/partition.h"
#include "part/embedded_data.h"
#include "part/ext_ref_stream.h"
#include "part/main_stream.h"
#include "part/part.h"
#include "support/test_part.h"

#ifndef _WIN32
#include <csignal>

#include <sys/resource.h>
#endif

namespace Tessra {
namespace {

using testing::ElementsAre;

// The pinned moment, 14 November 2023 at 22:13.
constexpr int kDay = 19675 + 3;
// Counted in tenths of a minute: 22:13 is minute 1333, which gives 13330. The pinned clock also
// has 20 seconds, which the header is expected to drop.
constexpr int kTime = (22 * 60 + 13) * 10;

// The cast is unchecked, so it holds only while the part in a TestPart really is a ug_part. The
// reference must not outlive the TestPart.
ug_part& Inside(const TestPart& part) { return static_cast<ug_part&>(*part.get()); }

// Copies the bytes out, so the result does not depend on the source. The byte order given to the
// Cursor does not matter here, as no numbers are read.
Blob Piece(std::span<const uint8_t> bytes, size_t start, size_t size) {
  const auto piece = Cursor(bytes, false, start).Take(size);
  return {piece.begin(), piece.end()};
}

// Serves tests that have no saved segment to hand: nothing but the byte order is set, which is
// what Bytes needs from it.
FileSegment ByteOrderOf(const Format& format) {
  FileSegment segment;
  segment.bigEndian = format.bigEndian;
  return segment;
}

// The identity is copied from the file under test, so a wrong one passes here;
// KeepsTheIdentityOfTheCreation checks its contents.
Bytes ExpectedUgiiHeader(const Format& format, const PartFile& file) {
  const bool container = format.version >= kNx12;
  Bytes header(file.Main());
  // Pads with zeros up to an absolute offset. The offset must not lie before the end of what is
  // written, or the unsigned difference wraps to a huge count.
  const auto fillTo = [&](size_t offset) -> Bytes& {
    return header.Zeros(offset - header.bytes().size());
  };
  header.U16(269).Chars("UGII  ");
  // This extra word moves the fields after it by two bytes; fillTo(300) takes up the shift, so
  // later offsets are the same in every format.
  if (format.version == kV15) header.U16(34);
  header.U16(format.version + 20).U32(0, 1).U16(0, 14, kDay, kTime, 0, container ? 82 : 79);
  fillTo(300).U16(kDay, kTime).Chars(file.identity);
  fillTo(404).U16(13, 255, format.inch ? 2 : 1);
  if (container) {
    header.U32(17, 0, 0).U16(kDay, 0x2000).U32(8, 18, 0, 0, 0).U16(0x1B10, 0x3000, 2);
    // The lookup throws for a version of 40 or more that is not listed, so a new format needs its
    // entry here.
    const std::map<int, int> releases = {{40, 3960}, {43, 4424}, {47, 4824}};
    if (format.version >= 40) header.U16(0x1A90, releases.at(format.version));
  } else {
    header.U16(17).Zeros(10).U16(kDay, 0);
  }
  return fillTo(540);
}

// Record and class counts come from the parsed segment, so this checks that the header agrees with
// its contents. The layout changes at versions 21 and 34.
Bytes ExpectedSegmentHeader(const FileSegment& segment) {
  const bool mainOrOcc = segment.number == 1 || segment.number == 6;
  Bytes header(segment);
  header.Chars("OM").U8(1);
  if (segment.version >= 34) {
    header.U32(1, 10).U8(33, segment.optAtts.empty() ? 18 : 19).U16(segment.number == 1 ? 1 : 0);
  } else if (segment.version >= 21) {
    // The main and OCC segments, numbers 1 and 6, add one to the flag: version 29 gives 3 for them
    // and 2 for the others. An unlisted version throws.
    const std::map<int, int> flags = {{21, 0}, {25, 0}, {27, 8}, {29, 2}, {32, 2}};
    header.U8(1, 0, 0, 0).U32(segment.version >= 29 ? 8 : 7);
    header.U8(33, flags.at(segment.version) + (mainOrOcc ? 1 : 0), 0, 0);
  } else {
    header.U8(1, 0, 0, 0).U32(7, 33);
  }
  // 20 and 8 are the lengths of the two texts that follow them.
  header.U32(1'700'000'000, 20).Chars("Intel x86/Windows NT").U32(8).Chars("part.prt");
  return header.U32(segment.records.size(), 1, 0, segment.classes.size());
}

TEST(Save, WritesTheHeadersAndSectionsOfEveryFormat) {
  for (const Format& format : FormatsInBothUnits()) {
    TestPart part(format);
    EXPECT_EQ(std::filesystem::file_size(part.path()), 0u);
    const PartFile file = part.Save();

    EXPECT_EQ(file.bigEndian, format.bigEndian);
    EXPECT_TRUE(BytesAre(file.header, ExpectedUgiiHeader(format, file)));
    for (const FileSegment& segment : file.segments) {
      EXPECT_TRUE(BytesAre(segment.header, ExpectedSegmentHeader(segment))) << segment.number;
    }

    // Flattens three words per section, so one comparison covers both their values and their
    // order: section 6 comes before section 5.
    std::vector<uint32_t> words;
    for (const Section& section : file.sections) {
      words.insert(words.end(), {section.number, section.type, section.fourthWord});
    }
    EXPECT_THAT(words, ElementsAre(1, 1, 0, 3, 3, 0, 4, 4, 0, 6, 6, 0, 5, 5,
                                   format.version < kNx8 ? 8 : 12));
    EXPECT_EQ(file.nextSectionNumber, 7u);
    EXPECT_EQ(file.streams.size(), format.version < kNx8 ? 1u : 2u);
  }
}

TEST(Save, BeginsAContainerWithItsDirectory) {
  const PartFile file = TestPart(kNx12).Save();
  Bytes expected(file.Main());
  expected.Chars("SPLMSSTR").U8(6).U32(769, 0, -1, -1).Chars("HEADER").U32(5);
  expected.U32(6).Chars("/Root/").Hex("61 1E C9 B3 FA 60 D1 11 8A D9 08 00 36 2F B3 02");
  expected.U32(15).Chars("/Root/FastLoad/").Zeros(16).U32(14).Chars("/Root/UG_PART/").Zeros(16);
  expected.U32(21).Chars("/Root/UG_PART/UG_PART").U32(769, 0, file.MainStream().size(), 0);
  // Piece cuts the file to the length of the expected bytes, so nothing after the entry of the
  // main stream is compared.
  EXPECT_TRUE(BytesAre(Piece(file.bytes, 0, expected.bytes().size()), expected));
}

TEST(Save, WritesFixedOptionalAttributesBeforeNx8) {
  for (const int version : {kNx1, kNx3, kNx5, kNx7}) {
    const PartFile file = TestPart(version).Save();
    EXPECT_EQ(file.Main().optAtts.size(), version < kNx3 ? 0u : version < kNx5 ? 1u : 2u);
    EXPECT_EQ(file.Occ().optAtts.size(), version < kNx3 ? 0u : 1u);
    EXPECT_TRUE(file.Cm().optAtts.empty());
    if (version == kNx1) continue;

    // The prefix counts towards the stored lengths: "UGS::RM" is 5 + 2 = 7 and "UGS::RM_entity" is
    // 5 + 9 = 14.
    const std::string prefix = version >= kNx5 ? "UGS::" : "";
    Bytes block(file.Main());
    block.Chars("opt_att").U32(1).U8(7).U16(prefix.size() + 2).Chars(prefix + "RM");
    block.U32(version == kNx3 ? 26 : version == kNx5 ? 30 : 32);
    block.U16(prefix.size() + 9).Chars(prefix + "RM_entity");
    block.U16(17).Chars("first_record_area").U32(207);
    EXPECT_NE(Search(file.MainStream(), block.bytes()), file.MainStream().end()) << version;
  }
}

TEST(Save, KeepsTheIdentityOfTheCreation) {
  TestPart first(kNx5, "a.prt");
  TestPart second(kNx3, "b.prt");
  // Changes the clock after two parts exist and before any is saved. The first two must still show
  // the old time, and the third shows 0x80000000 as a negative number, since the time is printed
  // as signed 32 bits.
  first.workspace().environment.now = 0x80000000;
  TestPart third(kNx12, "c.prt");
  EXPECT_EQ(first.Save().identity, "WS01.Intel x86 .1700000000.0.500.0");
  EXPECT_EQ(second.Save().identity, "WS01.Intel x86 .1700000000.0.1140.1");
  EXPECT_EQ(third.Save().identity, "WS01.Intel x86 .-2147483648.0.500.2");

  const std::string uuid = TestPart(kNx1980).Save().identity;
  EXPECT_EQ(uuid.size(), 36u);
  EXPECT_NE(uuid, TestPart(kNx1980).Save().identity);
}

TEST(Save, TakesTheUtf8MarkFromTheTimeOfSaving) {
  TestPart part(kNx10);
  TVX::SetUtf8Mode(true);
  // Offset 424 is the word after the day at 422 in ExpectedUgiiHeader. The part was made before
  // the mode was switched on, so the mark can only come from the save.
  EXPECT_EQ(Cursor(part.Save().header, false, 424).U16(), 0x2000);
}

TEST(Save, FramesParasolidPartitions) {
  for (const Format& format : Formats()) {
    const int version = format.version;
    TestPart part(format);
    for (const uint32_t bodyType : {kSolidBodyType, kSheetBodyType}) {
      auto partition = std::make_unique<ParasolidPartition>();
      partition->id = bodyType == kSolidBodyType ? 7 : 9;
      partition->bodyType = bodyType;
      partition->data = {'a', 'b', 'c'};
      PartitionsOf(Inside(part)).push_back(std::move(partition));
    }
    BuildMainStream(Inside(part));
    Inside(part).damaged = true;  // its partitions have no bodies, so it must not be saved
    // This is a view of the part's own buffer, so the main stream must not be rebuilt while it is
    // read.
    const ByteSpan stream = Inside(part).mainStream.Bytes();

    const FileSegment order = ByteOrderOf(format);
    // An entry takes 16 bytes, or 20 from version 40 on, where the start is 64 bits wide.
    Cursor table(stream, format.bigEndian, version < 34 ? 552 + 4 * 16 : version < 40 ? 92 : 112);
    for (const uint32_t id : {7, 9}) {
      EXPECT_EQ(table.U32(), id);
      EXPECT_EQ(table.U32(), id == 9 && version >= 34 ? 13u : 10u);
      const uint64_t start = version < 40 ? table.U32() : table.U64();
      EXPECT_EQ(table.U32(), id == 7 ? 30u : version < 32 ? 34u : 38u);

      // Text stands only before the first partition's data, and its contents are not compared. For
      // version 34 the fixed part is 33 bytes, so the data begins at start + 587 for id 7 and at
      // start + 33 for id 9.
      const int textSize = id == 9 ? 0 : version < 34 ? 628 : 554;
      Bytes fixed(order);
      fixed.U16(textSize);
      if (version < 34) fixed.U8(0, version < 29 ? 0 : 64).U32(3);
      if (version == 29) fixed.U32(20).U16(1).Zeros(6);
      if (version == 32) fixed.U32(37, 4).Zeros(17);
      if (version >= 34 && version < 47) fixed.U16(0x4000).U32(3, 37).U16(4).Zeros(19);
      if (version == 47) fixed.U16(0x4000).U32(3, 45).U16(5).U32(3).Zeros(27);
      const size_t size = fixed.bytes().size();
      EXPECT_TRUE(BytesAre(Piece(stream, start, size), fixed));
      EXPECT_TRUE(Cursor(stream, false, start + size + textSize).LooksAt("abc0"));
    }
  }
}

TEST(Save, ListsJtDataAndThePreviewInTheOrderOfAdding) {
  for (const bool previewFirst : {false, true}) {
    TestPart part(kNx12);
    Inside(part).State<EmbeddedData>() = {{{5, {1, 2}}, {6, {3}}}, {9, 9}, previewFirst};
    const PartFile file = part.Save();

    std::vector<std::string> expected = {"/Root/images/", "/Root/images/preview",
                                         "/Root/qafmetadata"};
    // Added second, the JT data goes after the preview but still before the metadata, which stays
    // last.
    expected.insert(expected.begin() + (previewFirst ? 2 : 0), "/Root/FastLoad/JT");
    EXPECT_EQ(std::vector(file.directory.begin() + 5, file.directory.end()), expected);
    // The seven words take 28 bytes, so the data of 5 starts at 28 and, being two bytes long, puts
    // that of 6 at 30.
    EXPECT_TRUE(BytesAre(file.streams.at("FastLoad/JT"),
                         Bytes(file.Main()).U32(8, 2, 0, 5, 28, 6, 30).U8(1, 2, 3)));
    EXPECT_EQ(file.streams.at("images/preview"), (Blob{9, 9}));
    const Blob& metadata = file.streams.at("qafmetadata");
    EXPECT_EQ(std::string(metadata.begin(), metadata.end()),
              "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n\n<folderContents><folderProperties "
              "location=\"images/preview\" unmappedLocation=\"images/preview\"><createTime>"
              "2023-11-14T22:13:20</createTime><modifyTime>2023-11-14T22:13:20</modifyTime>"
              "</folderProperties></folderContents>\n");
  }
}

TEST(Save, ListsTheFilesThatEachSectionRefersTo) {
  for (const Format& format : Formats(kNx8, kNx12)) {
    const auto workspace = Workspace::Get();
    ug_part part("d\\a.prt", format.version, false, format.bigEndian, 1);
    // Empties what the new part already refers to, so that the one entry added below is the only
    // file listed.
    for (const auto& segment : part.segments) {
      segment->fileIds.clear();
      segment->extFileTable.clear();
    }
    // One file for the CM segment, which NX 8 lists when there are features.
    part.hasFeatures = true;
    part.CmSegment().extFileTable = {{2, 0, 3, 1, 77}};

    // Where the string table starts: 140, or 148 from NX 12 on, whose file entry is 8 bytes
    // longer. The last two sections take 13 bytes each, hence the - 26 and - 13 below.
    const int strings = 113 + (format.version < kNx12 ? 27 : 35);
    const FileSegment order = ByteOrderOf(format);
    Bytes expected(order);
    expected.Chars("EXTREFSTREAM").U32(1, strings).U8(2);
    expected.U32(4, 1, 61, 3, 74, 4, strings - 26, 6, strings - 13, 0);
    expected.U32(1).Zeros(9).U32(1).U8(0).U32(1).U8(1).U32(0, 3, 1, 2).U16(0);
    format.version < kNx12 ? expected.U32(0, 0) : expected.U32(1, 1'700'000'000, 1, 77);
    expected.U32(0).U32(1).Zeros(9).U32(1).Zeros(9);

    const std::vector<std::string> texts =
        format.version == kNx8 ? std::vector<std::string>{"a.prt", "d", "RM", "R", "O", "E", "ES"}
                               : part.stringPool();
    expected.U32(texts.size());
    for (const std::string& text : texts) expected.U16(text.size()).Chars(text);

    const ByteBuffer stream = BuildExtRefStream(part);
    EXPECT_TRUE(BytesAre(Piece(stream.Bytes(), 0, stream.Size()), expected)) << format.version;
  }
}

TEST(Save, SharesFoldersButNotNamesBetweenTheComponentsOfNx8) {
  ug_part part("d\\a.prt", kNx8, false, false, 1);
  part.isAssembly = true;
  part.OccSegment().fileIds.clear();
  AddExtFileIds(part.OccSegment(), "lib\\b.prt", nullptr, 'O');
  // Differs from the line before in the case of its folder and in its letter: the folder text is
  // shared, yet the name is stored again.
  AddExtFileIds(part.OccSegment(), "LIB\\b.prt", nullptr, 'R');
  AddExtFileIds(part.OccSegment(), "D\\c.prt", nullptr, 'O');
  AddExtFileIds(part.OccSegment(), "d\\a.prt", nullptr, 'O');
  const ByteBuffer stream = BuildExtRefStream(part);

  // Pairs of section and offset start at 25, so the fourth pair's offset is at 53. Five bytes into
  // that section stands the count of files.
  Cursor in(stream.Bytes(), false, 29 + 3 * 8);
  in.Seek(in.U32() + 5);
  ASSERT_EQ(in.U32(), 4u);
  using Texts = std::array<uint32_t, 4>;  // name, letter, folder, module
  // Texts 0 to 6 are the fixed ones of NX 8, so new ones start at 7. The last entry, the part
  // itself, reuses its own name and folder and has the letter R, although it was added with O.
  for (const Texts& expected : {Texts{7, 4, 8, 2}, {9, 3, 8, 2}, {10, 4, 1, 2}, {0, 3, 1, 2}}) {
    // The braces matter: they guarantee that the reads happen from left to right, which function
    // arguments would not.
    EXPECT_EQ((Texts{in.Skip(1).U32(), in.U32(), in.U32(), in.U32()}), expected);
    in.Skip(10);
  }
  // Seven fixed texts and four new ones: b.prt twice, lib and c.prt.
  EXPECT_EQ(in.Skip(4).U32(), 11u);
}

#ifndef _WIN32
TEST(Save, ReportsAFileThatCannotBeWrittenInFull) {
  for (const int version : {kV15, kNx5, kNx12}) {
    const size_t size = TestPart(version).Save().bytes.size();
    for (const size_t room :
         {size_t{0}, size_t{20}, size_t{1000}, size / 2, size - 512, size - 1}) {
      TestPart part(version);
      rlimit usual;
      getrlimit(RLIMIT_FSIZE, &usual);
      const rlimit small = {room, usual.rlim_max};
      // Going over the limit raises SIGXFSZ, which ends the process by default; ignored, it lets
      // the write fail with an error instead.
      const auto handler = std::signal(SIGXFSZ, SIG_IGN);
      setrlimit(RLIMIT_FSIZE, &small);
      const TVX_ERROR result = TVX_CloseFile(part.id());
      // The limit holds for the whole process, so it is lifted before the expectations, whose
      // output may itself go to a file. Lowering just the soft limit is what allows raising it
      // again.
      setrlimit(RLIMIT_FSIZE, &usual);
      std::signal(SIGXFSZ, handler);

      EXPECT_EQ(result, TVX_FILE_ERROR) << room << " of " << size << " bytes";
      EXPECT_EQ(TVX::ClosePart(part.get()), TVX_INVALID_DATA) << "it is closed all the same";
    }
  }
}
#endif

}  // namespace
}  // namespace Tessra
