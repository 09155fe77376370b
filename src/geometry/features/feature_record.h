// One feature of the part's history. From NX 1 the first of a segment is a stub that no builder
// made, which stands for the deleted features.

#pragma once

#include <cstdint>

#include "om/entity.h"

namespace Tessra {

class ParasolidPartition;
class RecordWriter;
class ug_CmList;

enum class FeatureKind { kNone, kBrep, kDatumPlane, kDatumAxis, kDatumCsys };

class ug_FeatureRec final : public ug_entity {
 public:
  void Write(ug_part& part, OmSegment& segment, int ordinal) override;

  FeatureKind kind = FeatureKind::kNone;
  uint32_t number = kNoObject;  // from the part's running object number
  ug_CmList* faceList = nullptr;
  ug_CmList* edgeList = nullptr;

  // Of a body.
  const ParasolidPartition* partition = nullptr;
  const ug_entity* bref = nullptr;

  // Of a datum.
  ug_entity* datum = nullptr;
  EntityList members;  // external references: to the datum, then to a coordinate system's members

 private:
  // In feature_record.cpp.
  void WriteBodyStart(RecordWriter& out) const;
  void WriteBody34(RecordWriter& out) const;
  // The external reference to a plane or an axis; null for the other kinds.
  const ug_entity* SoleMember() const;

  // In feature_record_stub.cpp.
  void WriteStubBody(RecordWriter& out) const;

  // In feature_record_brep.cpp.
  void WriteBrepBody(RecordWriter& out) const;
  void WriteBrepParmsBlock(RecordWriter& out) const;
  void WriteBrepData(RecordWriter& out) const;

  // In feature_record_datum.cpp.
  void WriteDatumPlaneParms(RecordWriter& out) const;
  void WriteDatumAxisParms(RecordWriter& out) const;
  void WriteDatumCsysParms(RecordWriter& out) const;
  void WriteDatumBody(RecordWriter& out) const;
};

}  // namespace Tessra
