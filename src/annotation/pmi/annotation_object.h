// The PMI annotations: notes, labels, datum feature symbols, feature control frames and balloons.
// Their records differ only in one block and in their last fields.

#pragma once

#include <vector>

#include "annotation/common/annotation_entity.h"
#include "annotation/pmi/suppression_status.h"

namespace Tessra {

class IPmiBalloon;
class IPmiDisplayInstance;
class RecordWriter;
class ug_AnnotationLine;
class ug_AnnotationText;

class ug_AnnotationObject : public AnnotationEntity, public Suppressible {
 public:
  void Write(ug_part& part, OmSegment& segment, int ordinal) final;
  ug_entity* FindAnnotationView() override { return view; }
  NameSpot GetNameSpot(int version) const override;

  // The object is null for an end that is not attached.
  void AddLeaderEnd(const ug_entity* object, double parameter);
  void AddLeaderEndPosition(double x, double y) {
    leaderEndPositions_.insert(leaderEndPositions_.end(), {x, y});
  }

  IPmiDisplayInstance* display = nullptr;
  bool associated = false;  // with some geometry, through its smart-model group
  ug_entity* view = nullptr;
  const ug_entity* coordinateSystem = nullptr;
  const ug_entity* originPoint = nullptr;
  const ug_AnnotationText* text = nullptr;

  // Leaders are either objects of their own, which an association collects, or drawn with lines.
  const ug_entity* association = nullptr;
  std::vector<const ug_AnnotationLine*> lines;
  const ug_entity* allAroundArc = nullptr;

 protected:
  using AnnotationEntity::AnnotationEntity;

  // The block of the class's settings, from its header on.
  virtual void WriteSettings(RecordWriter& out) = 0;
  virtual void WriteOwnFields(RecordWriter& out) const = 0;
  virtual const double* GetSymbolSize() const { return nullptr; }

 private:
  struct LeaderEnd {
    const ug_entity* object;
    int32_t percent;
  };

  void WriteAreas(RecordWriter& out);
  void WriteLeaderEnds(RecordWriter& out) const;
  void WriteLineStyles(RecordWriter& out) const;

  std::vector<LeaderEnd> leaderEnds_;
  std::vector<double> leaderEndPositions_;
};

class ug_PmiNote final : public ug_AnnotationObject {
 public:
  ug_PmiNote() : ug_AnnotationObject(KindCode::kPmiNote, 1) {}

 private:
  void WriteSettings(RecordWriter& out) override;
  void WriteOwnFields(RecordWriter& out) const override;
};

class ug_PmiLabel final : public ug_AnnotationObject {
 public:
  ug_PmiLabel() : ug_AnnotationObject(KindCode::kPmiLabel, 2) {}

 private:
  void WriteSettings(RecordWriter& out) override;
  void WriteOwnFields(RecordWriter& out) const override;
};

class ug_PmiIdSymbol final : public ug_AnnotationObject {
 public:
  ug_PmiIdSymbol() : ug_AnnotationObject(KindCode::kPmiIdSymbol, 3) {}

  ug_entity* FindAnnotationView() override { return nullptr; }

  const IPmiBalloon* balloon = nullptr;

 private:
  void WriteSettings(RecordWriter& out) override;
  void WriteOwnFields(RecordWriter& out) const override;
  const double* GetSymbolSize() const override;
};

class FramedAnnotation : public ug_AnnotationObject {
 protected:
  explicit FramedAnnotation(int kind) : ug_AnnotationObject(kind, 4) {}

 private:
  void WriteSettings(RecordWriter& out) final;
};

class ug_PmiDatum final : public FramedAnnotation {
 public:
  ug_PmiDatum() : FramedAnnotation(KindCode::kPmiDatum) {}

  const ug_entity* label = nullptr;

 private:
  void WriteOwnFields(RecordWriter& out) const override;
};

class ug_PmiFcf final : public FramedAnnotation {
 public:
  ug_PmiFcf() : FramedAnnotation(KindCode::kPmiFcf) {}

  int characteristic = 0;
  EntityList frames;  // one for each row, from NX 7

 private:
  void WriteOwnFields(RecordWriter& out) const override;
};

}  // namespace Tessra
