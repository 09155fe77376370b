/*
 * Tests what the reader gets from a part file: its version, identity string, audit number and the
 * files of its components. The input is a part saved by the library, a saved stream with some
 * bytes changed, or a container assembled byte by byte, for which PackedStream builds a main
 * stream and Container wraps it. Open hands one file to the reader by its path or as bytes with a
 * chosen block size, so that the same answers can be asked of each way of reading. Malformed input
 * has to end in a status or an empty result.
 */
#include "part/reader/part_file_reader.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <optional>
#include <set>
#include <stdexcept>

#include <xxhash.h>

#include "assembly/assembly_test_support.h"
#include "support/foreign_compound_file.h"
#include "support/test_part.h"
#include "util/path.h"

namespace Tessra {
namespace {

using enum PartFileReader::Status;

Blob FromHex(std::string_view digits) { return Bytes(FileSegment()).Hex(digits).bytes(); }

size_t Find(const Blob& bytes, std::string_view text) {
  return Search(bytes, AsBytes(text)) - bytes.begin();
}

void Put(Blob& bytes, size_t position, const Blob& replacement) {
  // A failed assertion leaves only this function: the calling test goes on with its bytes
  // unchanged.
  ASSERT_LE(position + replacement.size(), bytes.size());
  std::ranges::copy(replacement, bytes.begin() + position);
}

// The second word after the creator's name in the OCC segment's root object.
uint32_t AuditNumber(const PartFile& file) {
  const Record& root =
      file.Occ().At(file.version < kNx5 ? "OM_root_object" : "UGS::OM::RootObject");
  // The 10 covers the nine characters searched for and one byte after them; two more bytes and the
  // first word of four are then skipped.
  return root.Read(Find(root.bytes, "PLENTRIX.") + 10 + 2 + 4).U32();
}

// A container of this main stream and, when there are any, these external references.
Blob Container(const Blob& mainStream, int headerVersion = 34, int release = 0,
               const Blob& extReferences = {}) {
  const FileSegment littleEndian;
  constexpr std::string_view kPath = "/Root/UG_PART/UG_PART";
  constexpr std::string_view kExtPath = "/Root/UG_PART/ExternalReferences";
  const bool withExt = !extReferences.empty();
  // The data starts after everything written below: 25 bytes of signature and zeros, 10 for
  // "HEADER" and the entry count, an entry of 4 + path + 16 bytes for each stream, 542 bytes of
  // header fields and the checksum of 4. With the main stream alone that is 25 + 10 + 4 + 21 + 16
  // + 542 + 4 = 622. A field added to or taken from the header must change the 542 too.
  const size_t dataAt =
      25 + 10 + 4 + kPath.size() + 16 + (withExt ? 4 + kExtPath.size() + 16 : 0) + 542 + 4;
  Bytes file(littleEndian);
  file.Chars("SPLMSSTR").Zeros(17).Chars("HEADER").U32(withExt ? 2 : 1, kPath.size()).Chars(kPath);
  // Offset and size are each followed by a zero word. The external references lie directly behind
  // the main stream, so their offset is this one plus its size.
  file.U32(dataAt, 0, mainStream.size(), 0);
  if (withExt) {
    file.U32(kExtPath.size()).Chars(kExtPath);
    file.U32(dataAt + mainStream.size(), 0, extReferences.size(), 0);
  }
  // The version is stored with 20 added, so 34 is written as 54; the release further down is
  // stored doubled.
  file.U16(270, 269).Chars("UGII  ").U16(headerVersion + 20);
  file.Zeros(294).Chars(std::string(96, 'i')).Hex("58 58 58 58 58 58 58 58").U16(1);
  file.Zeros(44).U16(2 * release).Zeros(84);
  // The checksum covers what follows the first 25 bytes up to its own place. It must be taken
  // before the streams are appended, which it does not cover.
  Blob bytes = file.U32(XXH32(file.bytes().data() + 25, file.bytes().size() - 25, 0)).bytes();
  bytes.insert(bytes.end(), mainStream.begin(), mainStream.end());
  bytes.insert(bytes.end(), extReferences.begin(), extReferences.end());
  return bytes;
}

// A main stream with a packed OCC segment of two objects, the second of them the root object.
struct PackedStream {
  // The fields below are packed bytes that a test can replace to spoil one thing at a time. A byte
  // from 01 to 7F stands for one less than itself, so a class index of "03" means 2, the third
  // class counted from zero, and "00" means none.
  int format = 19;
  std::string_view entryParent = "03";
  std::string_view rootCount = "02";
  std::string_view entryIndex = "05";
  // A lead byte and the four bytes of 0x89ABCDEF. It is the last thing in the stream, so a shorter
  // text here cuts the stream off within the number.
  std::string_view number = "E0 89 AB CD EF";

  Blob Build() const {
    const FileSegment littleEndian;
    Bytes out(littleEndian);
    out.U32(2, 1, 7).U32(6, 6, 32, 0, 0).Zeros(12);
    // The offset written after the tables is counted from here and not from the start of the
    // stream.
    const size_t start = out.bytes().size();
    out.Chars("OM").Zeros(9).U8('%', format, 0, 0).U32(0, 1).Chars("p").U32(1).Chars("f");
    out.U32(2, 1, 0, 5).Zeros(20);

    out.Hex("02 03").Chars("OM").Hex("81 00");  // one module
    const auto addClass = [&](std::string_view name, std::string_view parent) {
      // Packed texts carry their length plus one and no terminator: "NX" below is 03 and two
      // letters.
      out.Hex("01").U8(name.size() + 1).Chars(name).Hex("A1 00 00").Hex(parent).Zeros(8);
    };
    addClass("UGS::Other", "00");
    addClass("UGS::OM::RootObject", "00");
    addClass("UGS::OM::SubObject", "00");
    addClass("UGS::OM::SaveAuditTrail", "03");
    addClass("UGS::OM::SaveAuditTrailEntry", entryParent);
    // Format 18 goes without these bytes.
    if (format != 18) out.Hex("02 01 80 03").Chars("att").Hex("80 CF");
    // One count for each class in the order added, unpacking to 1, 1, 0, 2 and 300. The last three
    // are the sub-objects; the first two make up the two objects of the segment.
    out.Hex("02").Hex(rootCount).Hex("01 03 81 2C").Zeros(5 * 4);  // 302 sub-objects
    // The size is taken before these three words are written, so 12 is added to make the offset
    // point just behind them, at the first object.
    out.U32(0, out.bytes().size() + 12 - start, 2);

    // Two trails, of which only the second has entries.
    out.Hex("02 00 04 03 03").Chars("NX").Hex("04 05 81 00 00 00");
    out.Hex(entryIndex).Hex("04 02").Chars("a").Hex("05 00 00 E0 65 00 00 00").Hex(number);
    return out.bytes();
  }
};

// From the file, and in blocks of other sizes, some of them crossing every boundary.
constexpr size_t kFromTheFile = 0;
// With blocks of one byte, every number longer than a byte is put together from several blocks.
constexpr size_t kBlockSizes[] = {kFromTheFile, 1, 5, 512};

PartFileReader::Status Open(PartFileReader& reader, const std::string& path, size_t blockSize) {
  // Zero is a marker and not a size: only then does the reader open the path itself. Otherwise the
  // whole file is read here and passed on as bytes.
  if (blockSize == kFromTheFile) return reader.Open(path);
  std::ifstream file(path, std::ios::binary);
  return reader.OpenBytes(Blob(std::istreambuf_iterator<char>(file), {}), blockSize);
}

TEST(PartFileReader, ReadsOurOwnFiles) {
  for (const Format& format : Formats()) {
    TestPart part(format);
    const PartFile file = part.Save();
    for (const size_t blockSize : kBlockSizes) {
      PartFileReader reader;
      // Big-endian files are refused from this version on, so the refusal is the expected result
      // and nothing more is read.
      if (format.bigEndian && format.version >= kNx12) {
        EXPECT_EQ(Open(reader, part.path(), blockSize), kUnreadable);
        continue;
      }
      ASSERT_EQ(Open(reader, part.path(), blockSize), kOk) << blockSize;
      EXPECT_EQ(reader.GetVersion(), format.version);
      EXPECT_EQ(reader.ReadIdentityString(), file.identity);
      EXPECT_EQ(reader.ReadRootObject(), AuditNumber(file)) << blockSize;
    }
  }
}

// Of a large part it reads the headers and the tables that lead to what an assembly needs, and
// leaves the records where they are.
TEST(PartFileReader, ReadsLittleOfALargeFile) {
  for (const int version : {kV15, kNx3, kNx10, kNx2412}) {
    TestPart part(version);
    unsigned int tag = 0;
    for (int i = 0; i < 40'000; ++i) {
      ASSERT_EQ(TVX_CreateLine({{0, 0, 0}, {1.0 + i, 1, 1}}, &tag), TVX_NO_ERROR);
    }
    const PartFile file = part.Save();
    ASSERT_GT(file.bytes.size(), 3'000'000u);
    PartFileReader reader;
    ASSERT_EQ(reader.Open(part.path()), kOk);
    EXPECT_EQ(reader.ReadRootObject(), AuditNumber(file));
    EXPECT_EQ(reader.ReadComponentFiles().size(), 0u);
    // Checked last, so that the count takes in the opening and both reads: at most about a
    // twentieth of the 3,000,000 bytes that the file has at least.
    EXPECT_LT(reader.bytesRead(), 160'000u) << version;
  }
}

// A file larger than a stream may be is no part file, however sound its start.
TEST(PartFileReader, RefusesAFileLargerThanAStream) {
  TestPart part(kNx12);
  part.Save();
  std::filesystem::resize_file(part.path(), kMaxStreamSize);
  EXPECT_EQ(PartFileReader().Open(part.path()), kOk);
  // The sum is made in 64 bits so that it cannot wrap, whatever the type of the constant. The
  // limit itself, one byte less, is still accepted above.
  std::filesystem::resize_file(part.path(), uint64_t{kMaxStreamSize} + 1);
  EXPECT_EQ(PartFileReader().Open(part.path()), kUnreadable);
}

// Asks for the audit number directly after opening, without the identity string having been read
// first, so that the one read does not come to depend on the other.
TEST(PartFileReader, ReadsTheAuditNumberOfOurOwnFiles) {
  for (const Format& format : Formats()) {
    if (format.bigEndian && format.version >= kNx12) continue;
    TestPart part(format);
    const PartFile file = part.Save();
    PartFileReader reader;
    ASSERT_EQ(reader.Open(part.path()), kOk);
    EXPECT_EQ(reader.ReadRootObject(), AuditNumber(file));
  }
}

using Files = std::set<std::pair<std::string, std::string>>;

// Reads the component files once for each block size and expects the same set each time. Being a
// set, it hides the order and any repetition of the files. The checks are EXPECT because an ASSERT
// cannot be used in a function that returns a value.
Files ComponentFilesOf(const std::string& path) {
  std::optional<Files> first;
  for (const size_t blockSize : kBlockSizes) {
    PartFileReader reader;
    EXPECT_EQ(Open(reader, path, blockSize), kOk);
    Files files;
    for (const auto& [baseName, folder] : reader.ReadComponentFiles())
      files.emplace(baseName, folder);
    if (!first) first = files;
    EXPECT_EQ(files, *first) << blockSize;
  }
  return *first;
}

// Those of the components, of the copies that they bring along, and not the file's own.
TEST(PartFileReader, ReadsTheFilesOfTheComponents) {
  for (const Format& format : Formats()) {
    if (format.bigEndian && format.version >= kNx12) continue;
    TestPart closed(format, "closed.prt");
    closed.Save();
    TestPart leaf(format, "leaf.prt"), sub(format, "sub.prt"), top(format, "top.prt");
    // sub already holds leaf when it goes into top, which is how leaf.prt comes to be among the
    // files of top without being added to it.
    Add(sub, leaf);
    Add(top, sub);
    ASSERT_EQ(TryAdd(top, closed.path(), {.fromDisk = true}), TVX_NO_ERROR);
    leaf.Save();
    sub.Save();
    top.Save();

    const std::string folder = WithBackslashes(top.workspace().folder.path());
    EXPECT_EQ(ComponentFilesOf(leaf.path()), Files());
    EXPECT_EQ(ComponentFilesOf(sub.path()), Files({{"leaf.prt", folder}}));
    EXPECT_EQ(ComponentFilesOf(top.path()),
              Files({{"closed.prt", folder}, {"leaf.prt", folder}, {"sub.prt", folder}}));
  }
}

// Many records may name one long text: a name that no path can have is passed over.
TEST(PartFileReader, PassesOverComponentFilesOfNamesTooLongForAPath) {
  const Blob mainStream = TestPart(kNx12, "top.prt").Save().MainStream();
  const std::string_view texts[] = {"top.prt", "RM", "O", "leaf.prt", "folder"};
  // With a separator and the eight characters of "leaf.prt" this comes to kMaxPathLength + 1, one
  // too many.
  const std::string longFolder(kMaxPathLength - 8, 'f');
  const FileSegment littleEndian;
  Bytes strings{littleEndian};
  strings.U32(std::size(texts) + 1);
  for (std::string_view text : texts) strings.U16(text.size()).Chars(text);
  strings.U16(longFolder.size()).Chars(longFolder);

  constexpr uint32_t kRecords = 1000;
  constexpr uint32_t kBlockAt = 37;
  // The block starts at 37 = 12 + 8 + 1 + 16 bytes of stream header. It has 9 bytes before its
  // records, 27 for each of the 1001 records and 4 after them, so the texts start at 37 + 13 +
  // 27027 = 27077. The sum has to follow any change to the fields written below.
  const uint32_t stringsAt = kBlockAt + 13 + (kRecords + 1) * 27;
  Bytes stream{littleEndian};
  stream.Chars("EXTREFSTREAM").U32(1, stringsAt).U8(2).U32(1, 6, kBlockAt, 0);
  stream.U32(1).U8(0).U32(kRecords + 1);
  // The words are indices into the texts, from zero: 3 is "leaf.prt" and 4 is "folder". The
  // thousand records that follow differ only in having 5, the long folder, in place of 4, so this
  // one alone is to be returned.
  stream.U8(1).U32(3, 2, 4, 1).U16(0).U32(0, 0);
  for (uint32_t i = 0; i < kRecords; ++i) stream.U8(1).U32(3, 2, 5, 1).U16(0).U32(0, 0);
  stream.U32(0);
  Blob bytes = stream.bytes();
  bytes.insert(bytes.end(), strings.bytes().begin(), strings.bytes().end());

  PartFileReader reader;
  ASSERT_EQ(reader.OpenBytes(Container(mainStream, 34, 0, bytes)), kOk);
  const std::vector<StoredFileReference> files = reader.ReadComponentFiles();
  ASSERT_EQ(files.size(), 1u);
  EXPECT_EQ(files[0].baseName, "leaf.prt");
  EXPECT_EQ(files[0].folder, "folder");
}

TEST(PartFileReader, ReadsBigEndianFilesWithTheFormatWordSwapped) {
  const PartFile file = TestPart({kNx7, true}).Save();
  Blob stream = file.MainStream();
  for (const Section& section : std::span(file.sections).first(4)) {
    // The format word lies 11 bytes into a segment, after "OM" and nine more bytes, as
    // PackedStream lays it out too. Reversing it leaves this one word in the other byte order than
    // the rest of the file.
    const auto word = stream.begin() + section.start + 4 + 11;
    std::reverse(word, word + 4);
  }
  PartFileReader reader;
  ASSERT_EQ(reader.OpenBytes(stream), kOk);
  EXPECT_EQ(reader.ReadIdentityString(), file.identity);
}

TEST(PartFileReader, ReadsCompoundFilesOfAnotherWriter) {
  const PartFile file = TestPart(kNx8).Save();
  for (unsigned sectorSize : {512, 4096}) {
    PartFileReader reader;
    ASSERT_EQ(reader.OpenBytes(WriteForeignCompoundFile(file.MainStream(), sectorSize)), kOk);
    EXPECT_EQ(reader.ReadIdentityString(), file.identity);
  }
}

// A compound file whose main stream lies in sectors out of order, as other writers may leave it:
// the second sector of the stream and its last but one change places, in the file and in the chain
// of the allocation table.
Blob WithMainStreamOutOfOrder(Blob file) {
  const FileSegment littleEndian;
  const auto u32 = [&](size_t at) { return Cursor(file, false, at).U32(); };
  const auto put = [&](size_t at, uint32_t value) {
    Put(file, at, Bytes(littleEndian).U32(value).bytes());
  };
  const size_t sectorSize = size_t{1} << Cursor(file, false, 0x1E).U16();
  // The header takes up the place of one sector, so sector 0 starts one sector size into the file.
  const auto sectorAt = [&](uint32_t sector) { return (sector + size_t{1}) * sectorSize; };
  const size_t perFatSector = sectorSize / 4;
  // The header lists the sectors of the allocation table from 0x4C on. With sectors of 512 bytes
  // each of them holds 128 entries, so sector 130 is entry 2 of the second. Only the 109 table
  // sectors that fit in the header can be found this way, which limits the size of file this
  // helper can take.
  const auto fatEntryAt = [&](uint32_t sector) {
    return sectorAt(u32(0x4C + 4 * (sector / perFatSector))) + 4 * (sector % perFatSector);
  };
  const auto chain = [&](uint32_t sector) {
    std::vector<uint32_t> sectors;
    // Values from 0xFFFFFFFA up are markers and no sectors; 0xFFFFFFFE ends a chain.
    for (; sector < 0xFFFFFFFA; sector = u32(fatEntryAt(sector))) sectors.push_back(sector);
    return sectors;
  };

  // The stream UG_PART, which its storage of the same name holds.
  std::optional<uint32_t> first;
  // The directory is itself a chain, starting at the sector named at 0x30, with entries of 128
  // bytes.
  for (uint32_t sector : chain(u32(0x30))) {
    for (size_t entry = sectorAt(sector); entry < sectorAt(sector) + sectorSize; entry += 128) {
      const Blob name = Bytes(littleEndian).U16('U', 'G', '_', 'P', 'A', 'R', 'T', 0).bytes();
      // Type 2 is a stream, which tells it from the storage of the same name. The zero at the end
      // of the compared name keeps longer names that begin alike from matching.
      if (file[entry + 0x42] == 2 && std::equal(name.begin(), name.end(), file.begin() + entry)) {
        first = u32(entry + 0x74);
      }
    }
  }
  if (!first) throw std::runtime_error("no main stream");
  std::vector<uint32_t> sectors = chain(*first);
  // With fewer than four sectors the second and the last but one would be the same or include an
  // end of the chain. The first must stay, since the directory entry names it.
  if (sectors.size() < 4) throw std::runtime_error("too short a main stream");
  const uint32_t a = sectors[1], b = sectors[sectors.size() - 2];
  std::swap_ranges(file.begin() + sectorAt(a), file.begin() + sectorAt(a) + sectorSize,
                   file.begin() + sectorAt(b));
  // The contents have changed places, so the chain must visit the two in the other order to give
  // the same stream: 5, 6, 7, 8 becomes 5, 7, 6, 8. Rewriting every link also covers two that are
  // neighbours.
  std::swap(sectors[1], sectors[sectors.size() - 2]);
  for (size_t i = 0; i + 1 < sectors.size(); ++i) put(fatEntryAt(sectors[i]), sectors[i + 1]);
  put(fatEntryAt(sectors.back()), 0xFFFFFFFE);
  return file;
}

// The reader fills its blocks from pieces of the file that do not follow one another.
TEST(PartFileReader, ReadsAStreamWhoseSectorsAreOutOfOrder) {
  TestPart child(kNx8, "child.prt");
  const PartFile saved = child.Save();
  const Blob shuffled = WithMainStreamOutOfOrder(saved.bytes);
  ASSERT_NE(shuffled, saved.bytes);
  // The temporary stream is closed at the end of this statement, so the file is complete before it
  // is read again.
  std::ofstream(child.path(), std::ios::binary | std::ios::trunc)
      .write(reinterpret_cast<const char*>(shuffled.data()), std::ssize(shuffled));
  // Another reader must still find the same main stream, so that a failure below points to
  // PartFileReader and not to the shuffling.
  ASSERT_EQ(ReadCompoundStreams(child.path()).at("UG_PART/UG_PART"), saved.MainStream());

  TestPart parent(kNx8, "parent.prt");
  EXPECT_EQ(TryAdd(parent, child.path(), {.fromDisk = true}), TVX_NO_ERROR);
  for (const size_t blockSize : kBlockSizes) {
    PartFileReader reader;
    ASSERT_EQ(Open(reader, child.path(), blockSize), kOk) << blockSize;
    EXPECT_EQ(reader.ReadIdentityString(), saved.identity) << blockSize;
    EXPECT_EQ(reader.ReadRootObject(), AuditNumber(saved)) << blockSize;
  }
}

TEST(PartFileReader, UnpacksNumbers) {
  // One byte is the value plus one, with 00 for 0xFFFF. 9F FE keeps the low five bits of its first
  // byte as the top of the value; A0 01 and BF FE do the same with the three highest bits set;
  // after C0 come two plain bytes.
  const std::pair<const char*, uint16_t> shorts[] = {{"00", 0xFFFF},    {"7F", 126},
                                                     {"9F FE", 0x1FFE}, {"A0 01", 0xE001},
                                                     {"BF FE", 0xFFFE}, {"C0 12 34", 0x1234}};
  for (const auto& [digits, value] : shorts) {
    EXPECT_EQ(ByteReader(FromHex(digits)).Packed(true).U16(), value) << digits;
  }
  // The low four bits of the first byte are the top digit of the number, and its high four bits
  // tell how many bytes follow and whether the digits above are zeros or ones: 91 02 is 0x102 with
  // ones above it, 0xFFFFF102. After FF come four plain bytes.
  const std::pair<const char*, uint32_t> words[] = {
      {"00", 0xFFFFFFFF},          {"8F 01", 0xF01},
      {"91 02", 0xFFFFF102},       {"A1 02 03", 0x10203},
      {"B1 02 03", 0xFFF10203},    {"C1 02 03 04", 0x1020304},
      {"D1 02 03 04", 0xF1020304}, {"FF 01 02 03 04", 0x1020304}};
  for (const auto& [digits, value] : words) {
    EXPECT_EQ(ByteReader(FromHex(digits)).Packed(true).U32(), value) << digits;
  }
}

TEST(PartFileReader, ReadsAPackedSegment) {
  for (int format : {1, 3, 9, 18, 19, 83}) {
    PartFileReader reader;
    ASSERT_EQ(reader.OpenBytes(Container(PackedStream{format}.Build())), kOk) << format;
    EXPECT_EQ(reader.ReadIdentityString(), std::string(96, 'i'));
    EXPECT_EQ(reader.ReadRootObject(), 0x89ABCDEF) << format;
  }
}

TEST(PartFileReader, RefusesAMalformedRootObject) {
  // Each stream still opens, and only the root object is refused. A root count of "01" unpacks to
  // no root object, the entry index "04" names the trail class where the entry class is due, and
  // "E0 89" ends the stream three bytes short.
  const PackedStream streams[] = {
      {.entryParent = "05"},  // its own parent
      {.entryParent = "00"},  // so its 300 instances count
      {.rootCount = "01"},   {.entryIndex = "04"}, {.number = "E0 89"},
  };
  for (const PackedStream& stream : streams) {
    PartFileReader reader;
    ASSERT_EQ(reader.OpenBytes(Container(stream.Build())), kOk);
    EXPECT_EQ(reader.ReadRootObject(), std::nullopt) << &stream - streams;
  }
}

TEST(PartFileReader, RefinesTheVersionByTheRelease) {
  // Header version, release and the version expected. The release can lower the version as well as
  // raise it: 47 with 2406 gives 46, and 46 with 2506 gives 43.
  const int cases[][3] = {{33, 0, 34},    {34, 1847, 35}, {34, 1871, 35},
                          {36, 1953, 39}, {41, 2206, 42}, {43, 2306, 44},
                          {47, 2406, 46}, {46, 2506, 43}, {47, 2506, 47}};
  for (const auto& [header, release, version] : cases) {
    PartFileReader reader;
    ASSERT_EQ(reader.OpenBytes(Container(PackedStream().Build(), header, release)), kOk);
    EXPECT_EQ(reader.GetVersion(), version) << header << " " << release;
  }
  // A header version above the known ones has a status of its own, apart from that of a damaged
  // file.
  EXPECT_EQ(PartFileReader().OpenBytes(Container(PackedStream().Build(), 48)), kTooNew);
}

TEST(PartFileReader, RefinesTheVersionByTheDisplayModule) {
  Blob stream = TestPart(kNx7).Save().MainStream();
  const std::pair<uint8_t, int> cases[] = {{31, 25}, {35, 26}, {41, 29}, {44, 31}, {52, 27}};
  for (const auto& [module, version] : cases) {
    // The module number is the byte six before the class name. Each case overwrites the same byte,
    // so the cases do not build on one another. The versions do not rise with the module: 44 gives
    // 31 but 52 gives 27.
    stream.at(Find(stream, "UGS::DISPLAY_root") - 6) = module;
    PartFileReader reader;
    ASSERT_EQ(reader.OpenBytes(stream), kOk);
    EXPECT_EQ(reader.GetVersion(), version);
  }
}

TEST(PartFileReader, RefusesDamagedFiles) {
  const Blob sound = TestPart(kNx3).Save().MainStream();
  // These positions hold only for a part saved by this version's writer under the name "part.prt";
  // the object count is at 640 + 47 + 8 = 695. A change to what is written before them moves them
  // all.
  constexpr size_t kSegment = 640;
  constexpr size_t kObjectCount = kSegment + 47 + 8;  // after "part.prt"
  const std::pair<size_t, const char*> damages[] = {
      {0, "0D 02"},
      {4, "49 4A"},
      {8, "1F 00"},    // version 12
      {166, "86 00"},  // a text of 134 characters
      {408, "03 00"},
      {540, "03"},
      {544, "08"},  // more sections than numbers
      {552, "07"},
      {560, "FF FF FF FF"},
      {kSegment, "4F 4E"},
      {kSegment + 19, "FF FF FF FF"},
      {kObjectCount, "00 00 00 40"},
      {kObjectCount + 12, "FF FF FF 7F"},  // the class count
      {kObjectCount + 32, "00 10"},        // the first class's parent
      {Find(sound, "opt_att\x01"), "4F"},
      {Find(sound, "opt_att\x01") + 7, "FF FF FF FF"},
  };
  for (const auto& [position, digits] : damages) {
    // A fresh copy for each case, so that a refusal is due to this one damage.
    Blob bytes = sound;
    Put(bytes, position, FromHex(digits));
    EXPECT_EQ(PartFileReader().OpenBytes(bytes), kUnreadable) << position;
  }

  Blob container = Container(PackedStream().Build());
  // Every length short of the whole is tried, the empty file included, so a cut may fall in the
  // header, the checksum or the segment.
  for (size_t size = 0; size < container.size(); ++size) {
    EXPECT_EQ(PartFileReader().OpenBytes({container.data(), container.data() + size}), kUnreadable);
  }
  // One changed letter of the identity string no longer agrees with the checksum. It comes after
  // the loop, which needs the container intact.
  container[Find(container, "iii")] = 'j';
  EXPECT_EQ(PartFileReader().OpenBytes(container), kUnreadable);
  EXPECT_EQ(PartFileReader().Open(ScratchFolder().PathOf("missing.prt")), kUnreadable);
}

}  // namespace
}  // namespace Tessra
