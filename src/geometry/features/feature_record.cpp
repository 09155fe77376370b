// A feature record:
//
//   opening      with the link to the next feature
//   start        the type, the tolerance and the lists of face and edge references
//   parameters   the feature's name, the class of its parameters and their values
//   the rest     its number, the kernel's version, its state; from NX 12 one layout for all kinds

#include "geometry/features/feature_record.h"

#include "geometry/features/cm_list.h"
#include "geometry/features/feature_classes.h"
#include "geometry/solids/partition.h"
#include "om/record_writer.h"

namespace Tessra {
namespace {

constexpr int kFeatureType = 205;
constexpr double kTolerance = 0.01;

// What made the feature, from NX 12.
// clang-format off
constexpr ByVersion kRelease     = {{kNx12, 1200},   {kNx1980, 1980},   {kNx2212, 2212},   {kNx2412, 2412}};
constexpr ByVersion kKernelStamp = {{kNx12, 300002}, {kNx1980, 330101}, {kNx2212, 350002}, {kNx2412, 370001}};
constexpr ByVersion kSchema      = {{kNx12, 300},    {kNx1980, 331},    {kNx2212, 350},    {kNx2412, 370}};
constexpr ByVersion kKernelBuild = {{kNx12, 198},    {kNx1980, 176},    {kNx2212, 184},    {kNx2412, 134}};
// clang-format on

void WriteVersioningService(RecordWriter& out) {
  out.Class(CmClass::kVersioningService).U8(1).U32(1).U64(0).U8(0, 0).NoClass();
  out.U16(out.Pick(kRelease), 0, 0);
  if (out.version() >= kNx1980) out.U16(0);
  out.U8(1).U32(1, out.Pick(kKernelStamp), out.Pick(kKernelStamp), 0).U8(0).NoClass();
  if (out.version() >= kNx2412) out.NoObject().U8(0);
}

}  // namespace

void ug_FeatureRec::Write(ug_part& part, OmSegment& segment, int ordinal) {
  RecordWriter out(part, segment);
  const bool isStub = ordinal == 1 && out.version() > kV15;
  const std::string_view className = segment.ClassName(CmClass::kFeatureRecord);
  out.Opening(isStub ? kNoObject : segment.FindObjectNumber(className, ordinal)).NoClass();
  WriteBodyStart(out);
  if (isStub) return WriteStubBody(out);

  if (kind == FeatureKind::kDatumPlane) WriteDatumPlaneParms(out);
  if (kind == FeatureKind::kDatumAxis) WriteDatumAxisParms(out);
  if (kind == FeatureKind::kDatumCsys) WriteDatumCsysParms(out);

  if (out.version() >= kNx12) {
    WriteBody34(out);
  } else if (kind == FeatureKind::kBrep) {
    WriteBrepBody(out);
  } else {
    WriteDatumBody(out);
  }
}

void ug_FeatureRec::WriteBodyStart(RecordWriter& out) const {
  if (out.version() == kV15) {
    out.U32(kFeatureType, 3);
  } else {
    out.TypeDescriptor(kFeatureType, 0, 3, 0);
  }
  out.F64(kTolerance);

  // NX 5 and NX 7 have the lists that are missing here near the end of the record.
  if (out.version() == kNx5) {
    out.Object(edgeList).NoObjects(2);
  } else if (out.version() == kNx7) {
    out.NoObject();
  } else {
    out.NoObjects(out.version() < kNx8 ? 1 : 2).Object(faceList).Object(edgeList).NoObjects(2);
  }
}

const ug_entity* ug_FeatureRec::SoleMember() const {
  return members.size() == 1 ? members.front() : nullptr;
}

// From NX 12. A datum has already written its parameters.
void ug_FeatureRec::WriteBody34(RecordWriter& out) const {
  const bool isBrep = kind == FeatureKind::kBrep;
  if (isBrep) WriteBrepParmsBlock(out);
  out.NoObjects(9).U32(0);
  if (isBrep) {
    WriteBrepData(out);
  } else {
    out.U8(0, 0, 0);
  }
  out.U8(0, 0, 0).NoClass().U8(0);
  WriteVersioningService(out);

  out.Object(SoleMember()).U32(number, 0x001FFFFD, 0).NoObjects(2);
  out.U32(out.Pick(kSchema), out.Pick(kKernelBuild), 0, 2);
  if (out.version() >= kNx1980) out.U32(1);
  out.U16(isBrep && partition->suppressed, isBrep, isBrep);
  if (out.version() >= kNx2412) out.U8(0);
  out.U8(0).U32(isBrep);
}

}  // namespace Tessra
