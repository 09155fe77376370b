// An independent reader of saved part files, down to each record's class and bytes. It shares no
// code with the library and opens compound files with someone else's implementation.

#pragma once

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <map>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Tessra {

using Blob = std::vector<uint8_t>;

// Where the needle first stands in the haystack, or the haystack's end. std::ranges::search would
// do, but Clang 14 cannot compile it against libstdc++ 12.
template <class Haystack, class Needle>
auto Search(Haystack& haystack, const Needle& needle) {
  return std::search(std::begin(haystack), std::end(haystack), std::begin(needle),
                     std::end(needle));
}

// Reads numbers in a file's byte order. Throws std::runtime_error at the end of the data.
class Cursor {
 public:
  Cursor(std::span<const uint8_t> bytes, bool bigEndian, size_t position = 0)
      : bytes_(bytes), bigEndian_(bigEndian), position_(position) {}

  uint8_t U8() { return static_cast<uint8_t>(Number(1, bigEndian_)); }
  uint16_t U16() { return static_cast<uint16_t>(Number(2, bigEndian_)); }
  uint32_t U32() { return static_cast<uint32_t>(Number(4, bigEndian_)); }
  uint64_t U64() { return Number(8, bigEndian_); }
  uint64_t Reversed(size_t width) { return Number(width, !bigEndian_); }
  float F32();
  double F64();
  std::span<const uint8_t> Take(size_t count);
  std::string Chars(size_t count);
  Cursor& Skip(size_t count);
  Cursor& Seek(size_t position);

  size_t position() const { return position_; }
  bool AtEnd() const { return position_ == bytes_.size(); }
  bool LooksAt(std::string_view text) const;

 private:
  uint64_t Number(size_t width, bool bigEndian);

  std::span<const uint8_t> bytes_;
  bool bigEndian_;
  size_t position_;
};

struct Record {
  std::string className;
  uint32_t number;  // its position among the records of the segment
  Blob bytes;
  bool bigEndian;

  Cursor Read(size_t position = 0) const { return {bytes, bigEndian, position}; }
  Cursor ReadLast(size_t count) const { return Read(bytes.size() - count); }
  // The word after the opening of a framed record.
  uint32_t Link() const { return Read(4).U32(); }
};

struct FileClass {
  std::string name;
  std::string module;
  uint32_t moduleVersion = 0;
  uint32_t number = 0;
  uint16_t parentIndex = 0xFFFF;
  uint32_t idA = 0;
  uint32_t idB = 0;
  uint32_t firstRecord = 0;
  uint32_t count = 0;
};

struct FileOptAtt {
  std::string className;
  std::string attributeName;
  uint32_t number;
};

struct FileSegment {
  int version = 0;
  bool bigEndian = false;
  uint32_t number = 0;
  Blob header;  // from "OM" to the class count
  std::vector<FileClass> classes;
  std::vector<FileOptAtt> optAtts;
  uint32_t tagCount = 0;  // what the tag list says; it may hold more or fewer
  std::vector<uint32_t> tags;
  std::vector<Record> records;
  uint32_t fileCount = 0;  // file ids, or from NX 10 entries of the external file table
  Blob fileIds;            // before NX 8
  uint32_t extReferenceCount = 0;
  Blob extReferences;

  // A class is named in full. Before NX 5 a name also matches without its "UGS::".
  const FileClass* FindClass(std::string_view name) const;
  uint16_t ClassIndex(std::string_view name) const;  // 0xFFFF when it is missing
  std::string ParentOf(std::string_view name) const;
  // The records of a class in the order of the file; none when it is missing.
  std::span<const Record> All(std::string_view className) const;
  // These two throw when there is no such record.
  const Record& At(std::string_view className, size_t i = 0) const;
  const Record& Last(std::string_view className) const;
};

struct Section {
  uint32_t number;
  uint32_t type;
  uint64_t start;  // in the main stream, after the section's marker
  uint32_t fourthWord;
  uint64_t size;  // up to the next marker
};

struct PartFile {
  int version = 0;
  bool bigEndian = false;
  bool inch = false;
  std::string identity;
  Blob bytes;   // the whole file
  Blob header;  // the UGII header, from its mark word on
  // By path from the root: "UG_PART/UG_PART", "UG_PART/ExternalReferences", "images/preview".
  std::map<std::string, Blob> streams;
  std::vector<std::string> directory;  // from NX 12: the container's entries, in order
  uint32_t nextSectionNumber = 0;
  std::vector<Section> sections;
  std::vector<FileSegment> segments;  // main, CM, ESS, OCC, then those of the meshes

  const Blob& MainStream() const { return streams.at("UG_PART/UG_PART"); }
  const FileSegment& Main() const { return segments.at(0); }
  const FileSegment& Cm() const { return segments.at(1); }
  const FileSegment& Ess() const { return segments.at(2); }
  const FileSegment& Occ() const { return segments.at(3); }
  const FileSegment& Facets(size_t i = 0) const { return segments.at(4 + i); }
};

// Throws std::runtime_error unless every length, offset, count and marker agrees with the others.
PartFile DecodePartFile(const std::string& path);

// The classes that have a record of no bytes.
std::vector<std::string> ClassesWithEmptyRecords(const PartFile& file);

// Every stream of a compound file, by its path. Throws std::runtime_error.
std::map<std::string, Blob> ReadCompoundStreams(const std::string& path);

}  // namespace Tessra
