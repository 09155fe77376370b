// The points by which annotations and leaders are placed. Each is an untagged object of its own.

#pragma once

#include "om/entity.h"

namespace Tessra {

// What ties a leader's point to the model.
struct OriginLinks {
  const ug_entity* leader = nullptr;
  const ug_entity* point = nullptr;
  bool followsPoint = false;  // the record names the point twice
};

class ug_AnnotationOrigin final : public ug_entity {
 public:
  void Write(ug_part& part, OmSegment& segment, int ordinal) override;

  Vec3 position{};
  OriginLinks links;
};

// For PMI and GD&T, from NX 5.
ug_AnnotationOrigin& CreateAnnotationOrigin(OmSegment& segment, const Vec3& position,
                                            const OriginLinks& links = {});

// For a drafting note or label.
ug_AnnotationOrigin& CreateDraftingOrigin(OmSegment& segment, const Vec3& position);

}  // namespace Tessra
