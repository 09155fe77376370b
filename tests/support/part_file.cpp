/*
 * Decodes a part file in layers: container, UGII header, section table, segments, records.
 * DecodePartFile picks the container by the file's first bytes and fills the streams; the header
 * then gives the version and byte order, which must be known before ReadSections walks the main
 * stream. Each section that holds a segment goes through a SegmentDecoder of its own. Positions
 * are compared with the stored offsets along the way, so a misread field tends to fail at the next
 * Check, which throws.
 */
#include "support/part_file.h"

#include <algorithm>
#include <bit>
#include <filesystem>
#include <fstream>
#include <set>
#include <stdexcept>

#define XXH_INLINE_ALL
#include <xxhash.h>

namespace Tessra {
namespace {

constexpr uint32_t kEndSection = 5;

void Check(bool condition, const char* what) {
  if (!condition) throw std::runtime_error(what);
}

// Offsets in the wrong order throw here too, so callers can pass values straight from the file.
Blob Slice(const Blob& bytes, size_t from, size_t to) {
  Check(from <= to && to <= bytes.size(), "a range leaves its stream");
  return {bytes.data() + from, bytes.data() + to};
}

bool IsSegment(const Section& section) {
  return std::set<uint32_t>{1, 3, 4, 6, 9}.contains(section.type);
}

// Reads one segment. All its offsets count from the "OM" that follows its length.
class SegmentDecoder {
 public:
  // The cursor starts on the empty body_ and is replaced once the body is cut out. It views body_
  // without owning it, so body_ must not change after that.
  SegmentDecoder(const PartFile& file, const Section& section)
      : container_(file.version >= 34), in_(body_, file.bigEndian) {
    segment_.version = file.version;
    segment_.bigEndian = file.bigEndian;
    segment_.number = section.number;

    Cursor frame(file.MainStream(), file.bigEndian, section.start);
    if (file.version >= 40) Check(frame.U32() == 0xFFFFFFFF, "no mark before a 64-bit length");
    // The length has the opposite byte order to the rest: in a little-endian file 300 stands as 00
    // 00 01 2C.
    const uint64_t length = frame.Reversed(file.version >= 40 ? 8 : 4);
    Check(frame.position() + length == section.start + section.size,
          "a segment does not fill its section");
    body_ = Slice(file.MainStream(), frame.position(), frame.position() + length);
    in_ = Cursor(body_, file.bigEndian);
  }

  // Each step starts where the one before left the cursor, so their order is the file's order. The
  // result is moved out, hence a decoder serves once.
  FileSegment Decode() && {
    ReadHeader();
    container_ ? ReadContainerClasses() : ReadOldClasses();
    ReadCounts();
    ReadRecords();
    return std::move(segment_);
  }

 private:
  std::string Name() { return in_.Chars(in_.U16()); }

  void ReadHeader() {
    Check(in_.Chars(2) == "OM", "no segment header");
    in_.Seek(19);
    in_.Skip(in_.U32());  // the platform
    in_.Skip(in_.U32());  // the file's name
    objectCount_ = in_.U32();
    segment_.classes.resize(in_.Skip(8).U32());
    segment_.header = Slice(body_, 0, in_.position());
    segment_.extReferenceCount = in_.U32();
    segment_.fileCount = in_.Skip(container_ ? 4 : 0).U32();
    fileIdOffset_ = in_.U32();
    extReferenceOffset_ = in_.U32();
    // Zero stands for no file ids: required from version 29 on, forbidden before.
    Check((fileIdOffset_ == 0) == (segment_.version >= 29), "wrong offset of the file ids");
  }

  // All parent indexes come first, then all entries, hence two loops over the same classes.
  void ReadOldClasses() {
    for (FileClass& c : segment_.classes) c.parentIndex = in_.U16();
    for (FileClass& c : segment_.classes) {
      Check(in_.U8() == 6, "no class entry");
      c.module = Name();
      c.moduleVersion = in_.U32();
      c.name = Name();
      c.number = in_.U32();
    }
    // The table may be absent, so its title is tested without moving the cursor; the 7 skipped
    // next is the title's length.
    if (!in_.LooksAt("opt_att")) return;
    for (uint32_t n = in_.Skip(7).U32(); n > 0; --n) {
      Check(in_.U8() == 7, "no optional-attribute entry");
      Name();
      in_.Skip(4);
      // Braces evaluate their items from left to right, which keeps these reads in file order;
      // function arguments would not promise that.
      segment_.optAtts.push_back({Name(), Name(), in_.U32()});
    }
  }

  void ReadContainerClasses() {
    std::vector<std::pair<std::string, uint32_t>> modules;
    for (uint32_t n = in_.U32(); n > 0; --n) {
      // Read ahead of the call, because the order in which a call's arguments are evaluated is
      // unspecified.
      std::string name = Name();
      modules.emplace_back(std::move(name), in_.U32());
    }
    for (FileClass& c : segment_.classes) {
      // Classes name their module by its index in the list above; an index past its end throws.
      std::tie(c.module, c.moduleVersion) = modules.at(in_.U16());
      c.name = Name();
      c.number = in_.U32();
      c.parentIndex = in_.U16();
      c.idA = in_.U32();
      c.idB = in_.U32();
    }
    if (body_[12] != 19) return;
    for (uint32_t n = in_.U32(); n > 0; --n) {
      // Here the owner is a class index, unlike the old layout, which spells out the class name.
      const uint16_t owner = in_.U16();
      Check(owner < segment_.classes.size(), "an optional attribute has no class");
      segment_.optAtts.push_back({segment_.classes[owner].name, Name(), in_.U32()});
    }
  }

  void ReadCounts() {
    std::set<std::string> names;
    uint32_t total = 0;
    for (FileClass& c : segment_.classes) {
      // FindClass returns the first match, so a second class of the same name could never be
      // reached.
      Check(names.insert(c.name).second, "a class is listed twice");
      Check(c.parentIndex == 0xFFFF || c.parentIndex < segment_.classes.size(), "no such parent");
      // The running total gives each class its slice of the records: counts of 2, 0 and 3 give
      // first records 0, 2 and 2, and a total of 5.
      c.firstRecord = total;
      c.count = in_.U32();
      total += c.count;
    }
    Check(total == objectCount_, "the instance counts do not add up to the object count");
    if (container_) in_.Skip(4 * segment_.classes.size());
  }

  void ReadRecords() {
    std::vector<uint32_t> offsets;
    for (uint32_t i = 0; i < objectCount_; ++i) offsets.push_back(in_.U32());
    // One extra offset closes the last record, so record i always ends at offsets[i + 1]. Offsets
    // 100, 140, 140 mean one record of 40 bytes and one of none.
    offsets.push_back(fileIdOffset_ != 0 ? fileIdOffset_ : extReferenceOffset_);

    // The stated count is only kept. The list is read up to the first record, or up to the closing
    // offset when there are no objects.
    segment_.tagCount = in_.U32();
    while (in_.position() < offsets.front()) segment_.tags.push_back(in_.U32());
    Check(in_.position() == offsets.front(), "the records do not follow the tag list");

    // Records are appended class by class, so each one's index in the vector equals its number.
    // FileSegment::All depends on that.
    for (const FileClass& c : segment_.classes) {
      for (uint32_t i = c.firstRecord; i < c.firstRecord + c.count; ++i) {
        segment_.records.push_back(
            {c.name, i, Slice(body_, offsets[i], offsets[i + 1]), segment_.bigEndian});
      }
    }
    const size_t end = body_.size() - (container_ ? 12 : 0);
    Check(Slice(body_, end, body_.size()) == Blob(body_.size() - end), "no closing zeros");
    // Without file ids the closing offset is extReferenceOffset_ itself, and this slice is empty.
    segment_.fileIds = Slice(body_, offsets.back(), extReferenceOffset_);
    segment_.extReferences = Slice(body_, extReferenceOffset_, end);
    Check(segment_.extReferences.empty() == (segment_.extReferenceCount == 0),
          "the external references disagree with their count");
  }

  bool container_;
  Blob body_;
  Cursor in_;
  FileSegment segment_;
  uint32_t objectCount_ = 0;
  uint32_t fileIdOffset_ = 0;
  uint32_t extReferenceOffset_ = 0;
};

void ReadUgiiHeader(PartFile& file, const Blob& bytes, size_t start) {
  file.header = Slice(bytes, start, start + 540);
  // The mark 269 is 0x010D, so a big-endian file starts with 01 and a little-endian one with 0D.
  file.bigEndian = file.header[0] == 0x01;
  Cursor in(file.header, file.bigEndian);
  Check(in.U16() == 269 && in.Chars(6) == "UGII  ", "no UGII header");
  const uint16_t word = in.U16();
  // A word of 34 defers to the word after it: 35 gives version 15, while 34 followed by 60 gives
  // version 40.
  file.version = (word == 34 ? in.U16() : word) - 20;
  const std::string identity = in.Seek(304).Chars(96);
  file.identity = identity.substr(0, identity.find('\0'));
  file.inch = in.Seek(408).U16() == 2;
}

void ReadContainer(PartFile& file) {
  Check(file.bytes.size() > 35, "the container is too short");
  // A count of 6 is 00 00 00 06 in big-endian order and 06 00 00 00 in little-endian, so its first
  // byte tells them apart while the count is from 1 to 255.
  const bool bigEndian = file.bytes[31] == 0;  // the first byte of the small number of entries
  Cursor in(file.bytes, bigEndian, 9);
  const uint32_t mainOffset = in.U32();
  Check(in.Seek(25).Chars(6) == "HEADER", "no HEADER");

  uint64_t nextOffset = mainOffset;
  for (uint32_t n = in.U32(); n > 0; --n) {
    const std::string path = file.directory.emplace_back(in.Chars(in.U32()));
    const uint32_t offset = in.U32();
    const uint32_t size = in.Skip(4).U32();
    in.Skip(4);
    // A folder has an entry but no data, so it stays in the directory and takes no part in the
    // offset check.
    if (path.ends_with('/')) continue;
    Check(offset == nextOffset, "a gap between the container's streams");
    nextOffset += size;
    // Dropping the first six characters leaves the key that MainStream looks up.
    file.streams[path.substr(6)] = Slice(file.bytes, offset, nextOffset);
  }
  Check(nextOffset == file.bytes.size(), "bytes after the last stream");

  Check(in.U16() == 270, "wrong size of the header block");
  ReadUgiiHeader(file, file.bytes, in.position());
  // The sum covers everything from "HEADER" at byte 25 to the end of the UGII header.
  // ReadUgiiHeader used its own cursor, so this one still has to step over the 540 bytes.
  const uint32_t checksum = XXH32(&file.bytes[25], in.Skip(540).position() - 25, 0);
  Check(in.U32() == checksum, "wrong checksum");
  Check(in.position() == mainOffset, "the main stream does not follow the HEADER");
}

void ReadSections(PartFile& file) {
  const Blob& stream = file.MainStream();
  const bool container = file.version >= 34;
  // Outside the newer container the main stream opens with the UGII header itself, so the table
  // starts after its 540 bytes.
  Cursor in(stream, file.bigEndian, container ? 0 : 540);
  Check(in.U32() == (file.version >= 40 ? 2 : 1), "wrong format of the section table");
  const uint32_t count = in.U32();
  file.nextSectionNumber = in.U32();
  for (uint32_t i = 0; i < count; ++i) {
    file.sections.push_back(
        {in.U32(), in.U32(), file.version >= 40 ? in.U64() : in.U32(), in.U32(), 0});
  }

  Check(file.sections.at(0).start == in.position() + 4, "a gap after the section table");
  // Markers in the newer container are little-endian whatever the file's byte order.
  Cursor marker(stream, file.bigEndian && !container);
  for (size_t i = 0; i < count; ++i) {
    Section& section = file.sections[i];
    // The four bytes before each start are its marker. Starts of 100 and 250 make the first
    // section 146 bytes long; the last one runs to the end of the stream.
    const uint64_t end = i + 1 < count ? file.sections[i + 1].start - 4 : stream.size();
    Check(section.start <= end, "the sections are out of order");
    section.size = end - section.start;
    marker.Seek(section.start - 4);
    Check(marker.U16() == 0xD1C0 && marker.U16() == 0xEDF1, "no marker before a section");
    if (section.type == kEndSection) {
      Check(Slice(stream, section.start, end) == Blob{0xFF, 0xFF}, "no end mark");
    } else if (IsSegment(section)) {
      // Segments keep the order of their sections, on which PartFile's accessors by index rely.
      file.segments.push_back(SegmentDecoder(file, section).Decode());
    } else {
      Check(stream.at(end - 1) == 48, "a Parasolid section does not end in '0'");
    }
  }
}

}  // namespace

uint64_t Cursor::Number(size_t width, bool bigEndian) {
  const auto bytes = Take(width);
  uint64_t value = 0;
  // Each step shifts in the next lower byte: 01 0D read as big-endian, or 0D 01 as little-endian,
  // gives 1 * 256 + 13 = 269.
  for (size_t i = 0; i < width; ++i) value = value << 8 | bytes[bigEndian ? i : width - 1 - i];
  return value;
}

float Cursor::F32() { return std::bit_cast<float>(U32()); }

double Cursor::F64() { return std::bit_cast<double>(U64()); }

std::span<const uint8_t> Cursor::Take(size_t count) {
  // Seek may have gone past the end, so the position is tested first; the subtraction then cannot
  // wrap, as adding a huge count could.
  Check(position_ <= bytes_.size() && count <= bytes_.size() - position_, "read past the end");
  position_ += count;
  return bytes_.subspan(position_ - count, count);
}

std::string Cursor::Chars(size_t count) {
  const auto bytes = Take(count);
  return {bytes.begin(), bytes.end()};
}

Cursor& Cursor::Skip(size_t count) {
  Take(count);
  return *this;
}

Cursor& Cursor::Seek(size_t position) {
  // Not checked here: a position past the end throws at the next read.
  position_ = position;
  return *this;
}

bool Cursor::LooksAt(std::string_view text) const {
  // Reads through a copy, so the position stays; data that is too short gives false instead of a
  // throw.
  return position_ + text.size() <= bytes_.size() && Cursor(*this).Chars(text.size()) == text;
}

const FileClass* FileSegment::FindClass(std::string_view name) const {
  auto found = std::ranges::find(classes, name, &FileClass::name);
  // The exact name wins. Only then, before version 25, does "UGS::X" also find "X".
  if (found == classes.end() && version < 25 && name.starts_with("UGS::")) {
    found = std::ranges::find(classes, name.substr(5), &FileClass::name);
  }
  return found != classes.end() ? &*found : nullptr;
}

uint16_t FileSegment::ClassIndex(std::string_view name) const {
  const FileClass* found = FindClass(name);
  return found != nullptr ? static_cast<uint16_t>(found - classes.data()) : 0xFFFF;
}

std::string FileSegment::ParentOf(std::string_view name) const {
  // A missing class has the index 0xFFFF, which at() rejects by throwing; a class without a parent
  // gives an empty string.
  const uint16_t parent = classes.at(ClassIndex(name)).parentIndex;
  return parent == 0xFFFF ? "" : classes[parent].name;
}

std::span<const Record> FileSegment::All(std::string_view className) const {
  const FileClass* found = FindClass(className);
  if (found == nullptr) return {};
  return std::span(records).subspan(found->firstRecord, found->count);
}

const Record& FileSegment::At(std::string_view className, size_t i) const {
  const auto all = All(className);
  if (i >= all.size()) throw std::runtime_error("too few records of " + std::string(className));
  return all[i];
}

const Record& FileSegment::Last(std::string_view className) const {
  // With no records the subtraction wraps to the largest size_t, which At refuses.
  return At(className, All(className).size() - 1);
}

PartFile DecodePartFile(const std::string& path) {
  PartFile file;
  // The path is taken as UTF-8 on every platform, which a plain std::string would not ensure on
  // Windows.
  const std::filesystem::path systemPath(std::u8string(path.begin(), path.end()));
  file.bytes.resize(std::filesystem::file_size(systemPath));
  std::ifstream(systemPath, std::ios::binary)
      .read(reinterpret_cast<char*>(file.bytes.data()), std::ssize(file.bytes));

  const Cursor start(file.bytes, false);
  if (start.LooksAt("SPLMSSTR\6")) {
    ReadContainer(file);
    Check(file.version >= 34, "the wrong container for the version");
  } else if (start.LooksAt("\xD0\xCF\x11\xE0")) {
    file.streams = ReadCompoundStreams(path);
    ReadUgiiHeader(file, file.MainStream(), 0);
    Check(file.version >= 19 && file.version <= 32, "the wrong container for the version");
  } else {
    // With no container, the whole file serves as the main stream.
    file.streams["UG_PART/UG_PART"] = file.bytes;
    ReadUgiiHeader(file, file.bytes, 0);
    Check(file.version == 15, "the wrong container for the version");
  }
  ReadSections(file);
  return file;
}

std::vector<std::string> ClassesWithEmptyRecords(const PartFile& file) {
  std::vector<std::string> names;
  for (const FileSegment& segment : file.segments) {
    for (const Record& record : segment.records) {
      // Records of a class stand together in a segment, so comparing with the last name removes
      // repeats there; a later segment can list the class again.
      if (record.bytes.empty() && (names.empty() || names.back() != record.className)) {
        names.push_back(record.className);
      }
    }
  }
  return names;
}

}  // namespace Tessra
