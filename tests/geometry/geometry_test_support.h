// What the tests of points, curves and datums share.

#pragma once

#include "part/part.h"
#include "support/test_part.h"

namespace Tessra {

// For what only the library's own builders can do to a part.
inline ug_part& Internal(const TestPart& part) { return static_cast<ug_part&>(*part.get()); }

// The tag of a matrix that no new part has: x along Y, y along -X.
inline unsigned int AddTurnedMatrix() {
  unsigned int tag = 0;
  EXPECT_EQ(TVX_CreateMatrix({{0, 2, 0}, {-3, 0, 0}}, &tag), TVX_NO_ERROR);
  return tag;
}
inline constexpr size_t kFirstNewMatrix = 8;

// The record of a displayable object without attributes, up to its list of areas.
inline Bytes Opening(const FileSegment& segment, const Record& record) {
  Bytes bytes(segment);
  bytes.U16(1, 1).U32(record.Link());
  if (segment.version >= kNx3) bytes.OptPointer();
  return bytes;
}

// The colour of a new point or curve.
inline int DefaultColor(int version) {
  return version == kV15 ? 2 : version == kNx1 ? 36 : version <= kNx5 ? 212 : 134;
}

// The display block of a new curve, and the words that follow it.
inline Bytes& CurveDisplay(Bytes& bytes, int version, int word) {
  if (version < kNx10) bytes.U16(DefaultColor(version), 1).U8(0, 4);
  if (version >= kNx10) bytes.U8(0, 4).U16(69, DefaultColor(version), 1);
  if (version >= kNx1980) bytes.NoClass();
  if (version >= kNx10) bytes.U32(word);
  return version >= kNx5 ? bytes.NoObject() : bytes;
}

// The last word of a matrix's type descriptor.
inline int UseCount(const FileSegment& main, size_t matrix) {
  const bool typeLast = main.version >= kNx3 && main.version <= kNx7;
  return main.At("UGS::MATRIX", matrix).Read(typeLast ? 14 : 16).U16();
}

}  // namespace Tessra
