// The objects that spell out one row of a PMI feature control frame, from NX 7:
//
//   frame ── values: tolerance, projected zone, unequal disposition, maximum
//         ├─ unit basis ── one or two values
//         └─ datum reference frame ── up to three datum references ── their single references

#pragma once

#include <array>
#include <string>

#include "om/entity.h"

namespace Tessra {

class IAnnotationFcfFrame;
struct DatumReferenceEntry;

class ug_annotValue final : public ug_entity {
 public:
  void Write(ug_part& part, OmSegment& segment, int ordinal) override;

  std::string text;
};

class ug_annotUnitBasis final : public ug_entity {
 public:
  void Write(ug_part& part, OmSegment& segment, int ordinal) override;

  int kind = 1;  // 1 for a length; for an area, its shape + 2
  int shape = 0;
  const ug_entity* firstValue = nullptr;
  const ug_entity* secondValue = nullptr;
};

class ug_annotSingleDatumRef final : public ug_entity {
 public:
  void Write(ug_part& part, OmSegment& segment, int ordinal) override;

  const DatumReferenceEntry* entry = nullptr;
  const ug_entity* identifier = nullptr;  // from NX 10; it also holds the label
};

class ug_annotDatumRef final : public ug_entity {
 public:
  void Write(ug_part& part, OmSegment& segment, int ordinal) override;

  const ug_entity* identifier = nullptr;  // from NX 10
  EntityList singleReferences;            // at least one
};

class ug_annotDatumRefFrame final : public ug_entity {
 public:
  void Write(ug_part& part, OmSegment& segment, int ordinal) override;

  std::array<const ug_entity*, 3> references{};
};

class ug_annotFcfFrame final : public ug_entity {
 public:
  void Write(ug_part& part, OmSegment& segment, int ordinal) override;

  const IAnnotationFcfFrame* row = nullptr;
  const ug_entity* tolerance = nullptr;
  const ug_entity* projectedZone = nullptr;
  const ug_entity* unequallyDisposed = nullptr;
  const ug_entity* maximum = nullptr;
  const ug_entity* unitBasis = nullptr;
  const ug_entity* datumRefFrame = nullptr;
};

ug_annotFcfFrame& CreateFcfFrame(OmSegment& segment, const IAnnotationFcfFrame& row);

}  // namespace Tessra
