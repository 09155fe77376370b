/*
 * Walks the record areas of an annotation record with one shared Cursor, so the order of the reads
 * is the layout being checked. ReadAnnotationAreas takes the list of area classes first and then
 * hands each area to ReadArea, which files plain values under the area's header and leaves blocks
 * to ReadBlock. A wrong size moves the cursor off course, which a later Demand on a class index,
 * header or type descriptor can then notice.
 */
#include "support/annotation_areas.h"

#include <algorithm>
#include <stdexcept>

#include <gtest/gtest.h>

namespace Tessra {
namespace {

constexpr uint16_t kEndOfList = 0xFFFF;

// How many doubles each fixed block begins with.
const std::map<std::string, uint32_t> kDoubleCounts = {
    {"ANASOC", 0},  {"ARCBK", 3},   {"ARWBLK", 6}, {"ATTDIS", 3}, {"LINEBK", 0},
    {"PBDIMR", 14}, {"PBFMDP", 2},  {"PBFPS4", 6}, {"PBIDS4", 5}, {"PBLBL4", 6},
    {"PBNOT3", 4},  {"TXTBL1", 10}, {"TXTBLK", 10}};

void Demand(bool condition, const std::string& what) {
  if (!condition) throw std::runtime_error(what);
}

std::string PlainName(const std::string& name) {
  return name.starts_with("UGS::") ? name.substr(5) : name;
}

const FileClass& ClassAt(const FileSegment& segment, uint16_t index) {
  Demand(index < segment.classes.size(), "no class has the index " + std::to_string(index));
  return segment.classes[index];
}

uint32_t Swapped(uint32_t word) {
  return word >> 24 | (word >> 8 & 0xFF00) | (word << 8 & 0xFF0000) | word << 24;
}

// A few headers and counts are little-endian even in a big-endian part.
uint32_t ReadHeader(Cursor& in, const Record& record) {
  const uint32_t header = in.U32();
  const bool isRaw = header == 0x66010700 || header == 0x03020E48 || header == 0x010601A8;
  // Bytes 66 01 07 00 in a big-endian part read as 0x66010700 and are turned into 0x00070166; the
  // same value in a little-endian part stays as it is.
  return record.bigEndian && isRaw ? Swapped(header) : header;
}

uint32_t ReadCount(Cursor& in, const Record& record) {
  Demand(in.U8() == 1, "an area for several items has no count");
  const uint32_t count = in.U32();
  // An item takes more than one byte, so a count above the record's size must have been read in
  // the wrong order: a little-endian 2 comes out as 0x02000000.
  return record.bigEndian && count > record.bytes.size() ? Swapped(count) : count;
}

AnnotationBlock ReadBlock(Cursor& in, const FileSegment& segment, uint32_t header) {
  const FileClass& blockClass = ClassAt(segment, in.U16());
  AnnotationBlock block;
  block.className = PlainName(blockClass.name);
  // Bits 5 to 15 of the header hold the class number, so a low half of 0x01A8 stands for 13.
  Demand(blockClass.number == (header & 0xFFFF) >> 5,
         "the header is not " + block.className + "'s");

  if (block.className == "EDTEXT" || block.className == "NAMREC") {
    // The stored length includes a terminating byte: 5 gives four characters, and the Skip on the
    // next line passes the fifth.
    block.text = in.Chars(in.Skip(1).U32() - 1);
    block.words = {in.Skip(1).U32()};
    return block;
  }
  // Without this, at() would throw std::out_of_range, which CheckAnnotationRecords does not catch.
  Demand(kDoubleCounts.contains(block.className), block.className + " is no block");
  const uint32_t doubleCount = kDoubleCounts.at(block.className);
  for (uint32_t i = 0; i < doubleCount; ++i) block.doubles.push_back(in.F64());
  // The size counts words, and each double has used four: an ARCBK of size 14 has three doubles,
  // then two words.
  for (uint32_t i = 4 * doubleCount; i < (header >> 16 & 0xFF); ++i)
    block.words.push_back(in.U32());
  return block;
}

void ReadArea(Cursor& in, const FileSegment& segment, const Record& record,
              const std::string& areaClass, AnnotationAreas& areas) {
  // One header serves all items of the area, so it is read once, ahead of the count.
  const uint32_t header = ReadHeader(in, record);
  const bool single = areaClass.starts_with("RM_one_");
  for (uint32_t left = single ? 1 : ReadCount(in, record); left > 0; --left) {
    if (areaClass.ends_with("_complex_record_area")) {
      areas.blocks.push_back(ReadBlock(in, segment, header));
    } else if (areaClass.ends_with("_double_record_area")) {
      areas.doubles[header].push_back(in.F64());
    } else {
      Demand(areaClass.ends_with("_int_record_area") || areaClass.ends_with("_link_record_area"),
             areaClass + " is no area of an annotation");
      areas.words[header].push_back(in.U32());
    }
  }
}

bool IsAnnotationClass(const FileSegment& segment, const FileClass& fileClass) {
  const std::string name = PlainName(fileClass.name);
  if (name == "ANN_BASE" || name == "ANN_SUBENT") return true;
  // The climb ends at a class whose parent index lies outside the table.
  return fileClass.parentIndex < segment.classes.size() &&
         IsAnnotationClass(segment, segment.classes[fileClass.parentIndex]);
}

}  // namespace

std::vector<AnnotationBlock> AnnotationAreas::All(std::string_view className) const {
  std::vector<AnnotationBlock> found = blocks;
  std::erase_if(found, [&](const AnnotationBlock& block) { return block.className != className; });
  return found;
}

AnnotationBlock AnnotationAreas::Only(std::string_view className) const {
  const std::vector<AnnotationBlock> found = All(className);
  Demand(found.size() == 1, "not exactly one " + std::string(className));
  return found.front();
}

AnnotationAreas ReadAnnotationAreas(const FileSegment& segment, const Record& record) {
  Cursor in = record.Read(8);
  if (segment.version >= 21) {
    // From version 21 on, an empty header of optional values comes first, the one that
    // Bytes::OptPointer writes.
    Demand(in.Skip(2).U16() == kEndOfList && in.U32() == 0, "unexpected optional values");
  }
  std::vector<std::string> list;
  for (uint16_t index = in.U16(); index != kEndOfList; index = in.U16()) {
    list.push_back(PlainName(ClassAt(segment, index).name));
  }

  AnnotationAreas areas;
  // The bodies follow in the opposite order of the list: classes A, B, C have bodies C, B, A.
  std::ranges::reverse(list);
  for (const std::string& areaClass : list) ReadArea(in, segment, record, areaClass, areas);
  areas.end = in.position();

  const bool typeIsLast = segment.version >= 21 && segment.version <= 27;
  // The descriptor is four 16-bit values; where the type is the last, the three before it take 6
  // bytes.
  const uint16_t type = in.Skip(typeIsLast ? 6 : 0).U16();
  Demand(type == 25 || type == 26 || type == 42, "no type descriptor follows the areas");
  return areas;
}

int CheckAnnotationRecords(const FileSegment& segment) {
  int count = 0;
  for (const FileClass& fileClass : segment.classes) {
    if (fileClass.count == 0 || !IsAnnotationClass(segment, fileClass)) continue;
    for (const Record& record : segment.All(fileClass.name)) {
      // Counted before the reading, so that unsound records are in the total too.
      ++count;
      try {
        ReadAnnotationAreas(segment, record);
      } catch (const std::runtime_error& error) {
        ADD_FAILURE() << fileClass.name << ", record " << record.number << ": " << error.what();
      }
    }
  }
  return count;
}

}  // namespace Tessra
