// The features of datum planes, datum axes and datum coordinate systems. There are none in V15.

#include "geometry/datum_axis.h"
#include "geometry/datum_plane.h"
#include "geometry/features/cm_list.h"
#include "geometry/features/feature_classes.h"
#include "geometry/features/feature_record.h"
#include "geometry/matrix.h"
#include "om/record_writer.h"

namespace Tessra {

// Each of the three parameter writers runs straight after WriteBodyStart, in all versions that
// have datums. WriteDatumBody or, from NX 12, WriteBody34 then continues the same record, so
// nothing may be written in between.
void ug_FeatureRec::WriteDatumPlaneParms(RecordWriter& out) const {
  out.Text3("ABSOLUTE_DATUM_PLANE").ClassByVersion(CmClass::kPlaneParms);
  // Only the fields between the class and the geometry change with the version, in length as well
  // as in value: 4 bytes in NX 1, 5 in NX 3, 10 in NX 5. The default is for NX 12 and later.
  switch (out.version()) {
    case kNx1: out.U32(0); break;
    case kNx3: out.U32(0).U8(0); break;
    case kNx5: out.U16(0).U32(31).U16(1).U8(0, 1); break;
    case kNx7: out.U16(0).U32(29).U16(1).U8(0).U16(1); break;
    case kNx8: out.U16(0).U32(0, 38).U16(1).U8(0, 1).U16(0); break;
    case kNx10: out.U8(0).NoClass().U32(0).U16(0).U32(31).U16(1).U8(0).U32(0); break;
    default: out.U8(0).NoClass().U32(0).U16(0).U32(38).U16(1).U8(0).U32(1); break;
  }
  // The object in datum has to match the kind that led here. The plane's matrix is dereferenced
  // too, so it must be set before the record is written.
  const auto& plane = Require<ug_DatumPlane>(datum);
  out.Point(plane.origin).Point(plane.matrix->xAxis).Point(plane.matrix->yAxis).Point(plane.normal);
  out.NoObject();
}

void ug_FeatureRec::WriteDatumAxisParms(RecordWriter& out) const {
  out.Text3("ABSOLUTE_DATUM_AXIS").ClassByVersion(CmClass::kAxisParms);
  switch (out.version()) {
    case kNx1: out.U32(0); break;
    case kNx3: out.U32(0).U8(0); break;
    case kNx5: out.U32(0, 0).U8(0, 1); break;
    case kNx7: out.U32(0, 0).U8(0).U16(1); break;
    case kNx8: out.U16(0).U32(0, 0).U16(0).U8(0, 1).U16(0); break;
    // NX 10 already has the layout of the later versions here, whereas a plane needs a case of its
    // own for it.
    default: out.U8(0).NoClass().U32(0, 0, 0).U8(0).U16(1, 0); break;
  }
  const auto& axis = Require<ug_DatumAxis>(datum);
  out.Point(axis.start).Point(axis.end).NoObject();
}

// A coordinate system writes no points. Its parameters are the external references in members,
// whose place among the other fields moves with the version.
void ug_FeatureRec::WriteDatumCsysParms(RecordWriter& out) const {
  out.Text3("DATUM_CSYS").ClassByVersion(CmClass::kCsysParms);
  switch (out.version()) {
    case kNx1: out.U32(0).Objects(members); break;
    case kNx3: out.U32(0).U8(0).Objects(members).U16(0); break;
    case kNx5: out.U32(0, 0).U8(0, 1).NoClass().Objects(members).U8(0).U16(1); break;
    case kNx7: out.U32(0, 0).U8(0).U16(1).NoClass().Objects(members).U8(0).U16(1); break;
    case kNx8:
      out.U32(0, 0, 0).U8(0).U16(1).U8(0).NoClass().Objects(members).U8(0).U16(1).U8(0);
      break;
    default:
      out.U8(0).NoClass().U32(0, 0, 0).U8(0).U32(1).NoClass().Objects(members);
      // After the references NX 10 has 9 bytes and the later versions 14.
      out.version() == kNx10 ? out.U32(0).U8(0).U32(1) : out.U32(0, 0).U8(0).U32(1).U8(0);
      break;
  }
}

// Before NX 12, after the parameters. An axis leaves the kernel's version wholly or partly zero.
void ug_FeatureRec::WriteDatumBody(RecordWriter& out) const {
  const bool isAxis = kind == FeatureKind::kDatumAxis;
  const bool isCsys = kind == FeatureKind::kDatumCsys;
  // SoleMember gives the reference for a plane or an axis. A coordinate system has several
  // members, so it gets an empty reference here, its own being in the parameters already. The
  // default is NX 10 alone, as later versions go through WriteBody34.
  switch (out.version()) {
    case kNx1:
      out.NoObjects(10).NoClass().U16(0).Object(SoleMember()).U32(number, 0, 0, 0);
      out.U16(0).U32(509).Zeros<uint32_t>(7);
      break;
    case kNx3:
      out.NoObjects(10).NoClass().Zeros<uint32_t>(4).U16(0).U32(2045).Zeros<uint32_t>(5);
      out.Object(SoleMember()).U32(number, 0, 0);
      break;
    case kNx5:
      // WriteBodyStart has written the edge list but not the face list for NX 5, so the face list
      // follows here. NX 7 below writes both for the same reason.
      out.NoObjects(10).U32(0).U16(0).U8(0).NoObject().U8(0).Object(faceList).U32(8189);
      out.Object(SoleMember()).NoObjects(2).U32(number).Zeros(21);
      break;
    case kNx7:
      out.NoObjects(10).U32(0).U16(0).U8(0).NoObject().U8(0).Object(faceList);
      out.U8(0).Object(edgeList).NoObjects(2).U32(number, 0);
      // Both arms are eight bytes long, so the kind changes the values but not the position of
      // what follows.
      isAxis ? out.U32(0, 0) : out.U32(220, 154);
      out.U32(32765).Object(SoleMember()).NoObject().Zeros(10);
      break;
    case kNx8:
      out.NoObjects(9).U32(0, 0).U16(0).NoClass().Object(SoleMember()).U32(number);
      // In little-endian order both arms give the same bytes, FD FF 01 00 00 00 00 00. They differ
      // in how these are divided into fields, which matters as soon as the bytes of each field are
      // swapped. The same holds for the pair in NX 10 below.
      isCsys ? out.U32(0x0001FFFD, 0) : out.U16(0xFFFD).U32(1).U16(0);
      out.NoObjects(2).U32(240, isAxis ? 0 : 143).Zeros(11);
      break;
    default:
      out.NoObjects(9).U32(0, 0).U16(0).NoClass().U8(0).Object(SoleMember()).U32(number);
      isCsys ? out.U32(0x000FFFFD, 0) : out.U16(0xFFFD, 15).U32(0);
      out.NoObjects(2);
      // For planes and coordinate systems this is the pair that an imported body's feature also
      // writes in NX 10. Keep the two places alike.
      isAxis ? out.U32(0, 0) : out.U32(270, 178);
      out.U32(0, 2, 0, 0).Zeros(3);
      break;
  }
}

}  // namespace Tessra
