// A solid or sheet body with its faces and edges. The records hold how they are displayed and point
// into the body's partition, which alone has the geometry.
//
// A body, its faces and its edges have consecutive tags and object-manager tags, in that order.

#pragma once

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "geometry/solids/partition.h"
#include "om/entity.h"

namespace Tessra {

// The colour index of a face that is shown in the colour of its body.
inline constexpr uint16_t kBodyColor = 0xFFFF;

// What faces and edges share. The annotations attached to one are its referrers.
class SolidSubBody : public ug_entity {
 public:
  const ParasolidPartition& partition() const;

  ug_SolidBody* body = nullptr;
  uint32_t identifier = 0;
};

class ug_SolidFace final : public SolidSubBody {
 public:
  static constexpr uint16_t kNoTranslucency = 0xFFFF;

  ug_SolidFace();

  void Write(ug_part& part, OmSegment& segment, int ordinal) override;
  void MarkColorExplicit() override { ownColor = true; }
  void SetTranslucency(uint16_t percent) override { translucency = percent; }

  uint16_t surfaceCode = 0;
  bool ownColor = false;  // without it the record leaves the colour to the body
  uint16_t translucency = kNoTranslucency;
  ug_entity* toleranceFeature = nullptr;
};

enum class CurveKind { kOther = -1, kStraight = 0, kCircular = 1 };

class ug_SolidEdge final : public SolidSubBody {
 public:
  ug_SolidEdge();

  void Write(ug_part& part, OmSegment& segment, int ordinal) override;

  CurveKind GetCurveKind() const;

  uint16_t curveCode = 0;
  bool vertexless = false;
};

class ug_SolidBody final : public ug_entity {
 public:
  ug_SolidBody();

  // Also hands the body's colour to its edges and resolves the colours of its faces.
  void Write(ug_part& part, OmSegment& segment, int ordinal) override;
  void SetTranslucency(uint16_t percent) override { translucency = percent; }
  EntitySpan GetDisplayDependents() const override { return {&jtBody, 1}; }

  bool IsSheet() const { return partition->bodyType == kSheetBodyType; }

  // The first face with this identifier, else the first edge; null when there is neither.
  const SolidSubBody* FindByIdentifier(uint32_t identifier);

  ParasolidPartition* partition = nullptr;
  // Both in the order of the partition.
  std::vector<ug_SolidFace*> faces;
  std::vector<ug_SolidEdge*> edges;

  uint16_t translucency = 0xFFFF;  // until the builder gives it the part's default
  bool createdOpaque = false;      // then the record leaves out a translucency of 0
  ug_entity* jtBody = nullptr;
  ug_entity* material = nullptr;

 private:
  std::unordered_map<uint32_t, const SolidSubBody*> byIdentifier_;  // filled on first use
};

inline const ParasolidPartition& SolidSubBody::partition() const { return *body->partition; }

}  // namespace Tessra
