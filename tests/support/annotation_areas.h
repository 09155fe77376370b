// Reads the record areas of an annotation, a dimension or one of their texts and lines, as NX
// would: by what their headers say.
//
// The header of a block holds its class number and its size, four for each double and one for each
// word. A block that is a word too long or too short, a count that is missing, or an area list that
// disagrees with the bodies makes the next header or the type descriptor come out wrong.

#pragma once

#include <string>
#include <vector>

#include "support/part_file.h"

namespace Tessra {

struct AnnotationBlock {
  std::string className;  // without "UGS::"
  std::vector<double> doubles;
  std::vector<uint32_t> words;
  std::string text;  // of EDTEXT, with its line end, and of NAMREC
};

struct AnnotationAreas {
  // The blocks of a class, in the order of the record.
  std::vector<AnnotationBlock> All(std::string_view className) const;
  // Throws unless there is exactly one.
  AnnotationBlock Only(std::string_view className) const;

  std::vector<AnnotationBlock> blocks;
  std::map<uint32_t, std::vector<uint32_t>> words;  // integers and links, by the area's header
  std::map<uint32_t, std::vector<double>> doubles;  // likewise
  size_t end = 0;                                   // where the type descriptor begins
};

// Throws std::runtime_error for a record that is not sound. The object has no user attributes.
AnnotationAreas ReadAnnotationAreas(const FileSegment& segment, const Record& record);

// Does so for every record whose class descends from "ANN_BASE" or "ANN_SUBENT", failing the test
// for each that is not sound, and returns how many there are.
int CheckAnnotationRecords(const FileSegment& segment);

}  // namespace Tessra
