// ug_OccPartOccurance: one node of an assembly's tree. The root, instance 0 of the class, stands
// for the part itself; its children are the part's own components, and all below them are copies of
// the trees that those components had when they were added.

#pragma once

#include <map>
#include <string>
#include <vector>

#include "assembly/occurrences/placement.h"
#include "om/entity.h"
#include "tvx/structure.h"

namespace Tessra {

class ug_OccInstance;
class ug_OccPartReference;
class ug_occ_entity_occurrence;

class ug_OccPartOccurance final : public ug_entity {
 public:
  ug_OccPartOccurance() { objectType = typeCode = ObjectType::kOccurrence; }
  void Write(ug_part& part, OmSegment& segment, int ordinal) override;

  bool IsRoot() const { return instanceIndex == 0; }
  // Makes this the occurrence of one of the part's own components.
  void PlaceBy(ug_OccInstance& ownInstance, uint16_t onLayer);

  void MarkColorExplicit() override { colorOverridden = true; }
  void SetTranslucency(uint16_t percent) override {
    translucency = static_cast<int16_t>(percent);
    translucencyOverridden = true;
  }
  // Copies of the three names, which live as long as the occurrence; null for the root.
  TVX_Component GetComponentData();

  // All the occurrences below this one, each before its children. A display setting of an
  // occurrence applies to them as well.
  std::vector<ug_OccPartOccurance*> Descendants() const;

  // The part that it stands for.
  std::string partName;  // the base name
  std::string partFolder;
  std::string referenceSetName;
  const ug_OccPartReference* partReference = nullptr;  // from NX 1

  // Its place in the tree.
  Placement placement;  // in this part's coordinates
  ug_OccPartOccurance* parent = nullptr;
  std::vector<ug_OccPartOccurance*> children;        // in the order of creation
  const ug_OccPartOccurance* siblingLink = nullptr;  // the one before; from NX 10 the one after

  // The instance that places it. That of a copy lies in another file.
  bool isDirectComponent = false;
  ug_OccInstance* instance = nullptr;
  const ug_entity* instanceReference = nullptr;       // of a copy
  std::string parentPartName;                         // the file that holds the instance
  uint32_t instanceTag = kNoObject;                   // its object-manager tag there
  uint32_t componentDataTag = kNoObject;              // from NX 10: that of its component data
  const ug_entity* componentDataReference = nullptr;  // of a copy
  uint32_t pathTag = 0;  // the tag by which that file's part knows the component; 0 for none

  // How it is shown.
  const ug_entity* viewReference = nullptr;  // to the work view of the time it was added
  uint16_t initialLayer = 1;
  bool noBoundingBox = false;  // V15
  bool isSuppressed = false;
  // Set on this occurrence, or on one above it.
  bool colorOverridden = false;
  bool layerOverridden = false;
  bool translucencyOverridden = false;
  int16_t translucency = 0;
  // The overrides of single objects, by their object-manager tag in the component's part.
  std::map<uint32_t, ug_occ_entity_occurrence*> entityOccurrences;

 private:
  std::vector<std::string> namesHandedOut_;
};

// The reference set that a suppressed component shows before NX 10; little-endian in any part.
void WriteEmptySetName(RecordWriter& out);

// For the numbering pass: links the entity occurrences of each occurrence into a chain.
void LinkEntityOccurrences(const OmSegment& occ);

}  // namespace Tessra
