// A freshly seeded segment that no builder has touched, for tests that lay out their own classes
// and objects and look at one piece of what a save would write.

#pragma once

#include <vector>

#include "om/numbering.h"
#include "om/record_writer.h"
#include "support/part_file.h"

namespace Tessra {

class LoneSegment {
 public:
  LoneSegment(int version, OmSegmentKind kind, bool bigEndian = false)
      : part_("part.prt", version, false, bigEndian, 1), segment_(part_, kind, 1) {}

  OmSegment* operator->() { return &segment_; }
  OmSegment& operator*() { return segment_; }

  // Declares the class if need be and registers `count` new objects of it.
  OmClassRecord& Add(const ClassDeclaration& declaration, int count = 0) {
    OmClassRecord& record = segment_.GetOrCreateClassRecord(declaration);
    for (int i = 0; i < count; ++i) record.CreateInstance(Tagging::kUntagged);
    return record;
  }

  // Numbers the objects and returns what `write(out)` writes.
  Blob Written(auto write) {
    NumberInstances(segment_);
    part_.mainStream.Clear();
    RecordWriter out(part_, segment_);
    write(out);
    const ByteSpan bytes = part_.mainStream.Bytes();
    return {bytes.begin(), bytes.end()};
  }

 private:
  ug_part part_;
  OmSegment segment_;
};

}  // namespace Tessra
