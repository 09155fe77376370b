// Writes one object-manager segment at the end of its part's main stream. The marker that stands
// between two sections is the caller's.

#pragma once

#include <cstddef>

namespace Tessra {

class OmSegment;

// A segment in the form of the generations up to NX 10. Its header has four words that count and
// locate its references, and a segment that is written later may still add to these.
class OldSegmentWriter {
 public:
  explicit OldSegmentWriter(OmSegment& segment) : segment_(segment) {}

  void Write();
  // Once all segments of the part are written.
  void CompleteHeader() const;

 private:
  OmSegment& segment_;
  size_t countsPosition_ = 0;
  size_t fileIdsOffset_ = 0;
  size_t extReferencesOffset_ = 0;
};

// From NX 12.
void WriteContainerSegment(OmSegment& segment);

}  // namespace Tessra
