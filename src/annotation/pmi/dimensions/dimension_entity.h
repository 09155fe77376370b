// The PMI dimensions. Their records differ in a few words and in their last fields.

#pragma once

#include <array>
#include <vector>

#include "annotation/common/annotation_text.h"
#include "annotation/pmi/suppression_status.h"

namespace Tessra {

class IAnnoatationLetteringSettings;
class IPmiDimension;
class ug_AnnotationArc;
class ug_AnnotationLine;

// The box that the record keeps around the main text, from where that stands in the plane: left,
// bottom, right and top.
std::array<double, 4> DimensionTextBox(const Vec3& inPlane, double width,
                                       const IAnnoatationLetteringSettings& lettering);

class PmiDimensionEntity : public ug_entity, public Suppressible, public DimensionTextOwner {
 public:
  struct Attachment {
    const ug_entity* object;
    uint32_t kind;  // 1 on the object, 2 at its centre
    bool atEnd;     // of the object, rather than at its start
  };

  void Write(ug_part& part, OmSegment& segment, int ordinal) final;
  ug_entity* FindAnnotationView() override { return view; }
  NameSpot GetNameSpot(int version) const override;
  CharacterSizes GetCharacterSizes() const override;

  IPmiDimension* parameters = nullptr;
  bool associated = false;  // with further geometry, through its smart-model group
  ug_entity* view = nullptr;
  const ug_entity* coordinateSystem = nullptr;
  const ug_entity* originPoint = nullptr;
  std::vector<const ug_AnnotationText*> texts;
  std::vector<const ug_AnnotationLine*> lines;
  std::vector<const ug_AnnotationArc*> arcs;

  // What it measures: the first before NX 8, the second from then on.
  std::vector<Attachment> attachments;
  const ug_entity* association = nullptr;

 protected:
  PmiDimensionEntity(uint32_t kind, uint16_t dimensionSubtype) {
    objectType = ObjectType::kDimension;
    kindCode = static_cast<int32_t>(kind);
    subtype = dimensionSubtype;
  }

  virtual void WriteOwnFields(RecordWriter& out) const = 0;

 private:
  void WriteAreas(RecordWriter& out) const;
  void WriteSharedFields(RecordWriter& out) const;
};

class ug_pmiLinearDimension final : public PmiDimensionEntity {
 public:
  explicit ug_pmiLinearDimension(uint32_t kind)
      : PmiDimensionEntity(kind, kind == KindCode::kParallelDimension ? 3 : 5) {}

 private:
  void WriteOwnFields(RecordWriter& out) const override;
};

class ug_pmiAngularDimension final : public PmiDimensionEntity {
 public:
  explicit ug_pmiAngularDimension(uint32_t kind)
      : PmiDimensionEntity(kind, kind == KindCode::kMajorAngleDimension ? 7 : 6) {}

 private:
  void WriteOwnFields(RecordWriter& out) const override;
};

class ug_pmiRadialDimension final : public PmiDimensionEntity {
 public:
  explicit ug_pmiRadialDimension(uint32_t kind)
      : PmiDimensionEntity(kind, kind == KindCode::kRadiusDimension ? 9 : 10) {}

 private:
  void WriteOwnFields(RecordWriter& out) const override;
};

}  // namespace Tessra
