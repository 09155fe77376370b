// The doubly linked lists of the feature model, and its root.

#pragma once

#include <cstdint>

#include "om/entity.h"

namespace Tessra {

class ParasolidPartition;

// What the three classes of node share: each record opens with its neighbours in the list.
class CmGenericNode : public ug_entity {
 public:
  const CmGenericNode* next = nullptr;
  const CmGenericNode* previous = nullptr;
};

// Leads to a feature, or to a face or edge reference.
class ug_CmNode final : public CmGenericNode {
 public:
  void Write(ug_part& part, OmSegment& segment, int ordinal) override;

  const ug_entity* target = nullptr;
};

// Before NX 8: leads to a body in the main segment.
class ug_CmEidNode final : public CmGenericNode {
 public:
  void Write(ug_part& part, OmSegment& segment, int ordinal) override;

  const ParasolidPartition* partition = nullptr;
  const ug_entity* extReference = nullptr;
};

// Before NX 8: leads to a body in its partition.
class ug_CmKiNode final : public CmGenericNode {
 public:
  void Write(ug_part& part, OmSegment& segment, int ordinal) override;

  const ParasolidPartition* partition = nullptr;
};

class ug_CmList final : public ug_entity {
 public:
  void Write(ug_part& part, OmSegment& segment, int ordinal) override;

  // Appends the node and links it with the one before.
  void AddElement(CmGenericNode& node);

 private:
  CmGenericNode* first_ = nullptr;
  CmGenericNode* last_ = nullptr;
  uint32_t count_ = 0;
};

class ug_CmPart final : public ug_entity {
 public:
  void Write(ug_part& part, OmSegment& segment, int ordinal) override;

  // Each is null until it has a node.
  ug_CmList* kiList = nullptr;  // before NX 8: all bodies
  ug_CmList* eidList = nullptr;
  ug_CmList* planeFeatures = nullptr;  // those that are no member of a coordinate system
  ug_CmList* axisFeatures = nullptr;
};

}  // namespace Tessra
