// ug_OccPartReference: stands for one part file of an assembly's tree, from NX 1.

#pragma once

#include <string>

#include "om/record_writer.h"

namespace Tessra {

// Of the area with the bounding box of a part or, in V15, of an occurrence.
inline constexpr AreaHeader kBoundingBoxHeader = AreaHeader::Word(0x00406A62);

class ug_OccPartReference final : public ug_entity {
 public:
  void Write(ug_part& part, OmSegment& segment, int ordinal) override;

  bool isOwnPart = false;
  // Before NX 10.
  std::string fileName;   // the path
  bool longForm = false;  // the part has bodies, and so a box and mass properties
  // From NX 10: the external reference to the file's OCC_part.
  const ug_entity* fileReference = nullptr;
};

}  // namespace Tessra
