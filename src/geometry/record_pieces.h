// Pieces that the records of points, curves, coordinate systems and datums share.

#pragma once

#include "om/record_areas.h"

namespace Tessra {

// The link of matrices and datums. Before NX 10 each of these classes is a ring of its own,
// whatever the numbering pass has linked.
inline uint32_t ClassRingLink(const OmSegment& segment, std::string_view ugsClassName,
                              const ug_entity& entity, int ordinal) {
  if (segment.version >= kNx10) return entity.nextInRing;
  const int count = segment.GetInstanceCount(segment.ClassName(ugsClassName));
  return entity.objectNumber + 1 - (ordinal == count ? count : 0);
}

inline OneLinkArea MatrixLink(const ug_entity* matrix) {
  return {AreaHeader::Word(0x40010061), ObjectNumberOf(matrix)};
}

inline DoublesArea CoordinatesArea(std::span<const double> values) {
  return {AreaHeader::Word(0x0C040020), values};
}

// What follows the display block from NX 10.
inline void WriteDisplayTail(RecordWriter& out, uint32_t word) {
  if (out.version() >= kNx1980) out.NoClass();
  if (out.version() >= kNx10) out.U32(word);
}

// What follows the class index of a parameter sub-record.
inline void WriteParmsOpening(RecordWriter& out) {
  out.U8(0).NoObject();
  if (out.version() >= kNx1980) out.NoClass();
  if (out.version() >= kNx12) out.NoClass();
}

}  // namespace Tessra
