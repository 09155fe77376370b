// The feature of an imported body. It links to the group of the body's faces while the body is
// there, and to the body itself once that is suppressed.

#include "geometry/features/cm_list.h"
#include "geometry/features/feature_classes.h"
#include "geometry/features/feature_record.h"
#include "geometry/features/references.h"
#include "geometry/solids/partition.h"
#include "om/record_writer.h"

namespace Tessra {
namespace {

constexpr int kKernelGroupClass = 6005;

// Before NX 5 both links are always there, one of them as zeros.
void WriteFaceGroupLink(RecordWriter& out, const ParasolidPartition& body) {
  if (out.version() >= kNx5) {
    // From NX 5 a byte tells whether a link follows. An active body writes 1, then the value 1,
    // then the link; a suppressed one writes 0 and stops here.
    out.U8(!body.suppressed);
    if (body.suppressed) return;
    out.U32(1);
  }
  // WriteKernelLink chooses between the link and zeros itself. A suppressed body gets here only
  // before NX 5: NX 1 and NX 3 then write ten zero bytes, but V15 still writes the real link,
  // because IsInKernel counts a suppressed body as present there.
  WriteKernelLink(out, &body, body.faceGroupIdentifier, kKernelGroupClass);
}

// The reverse case of WriteFaceGroupLink. It writes the link by hand because WriteKernelLink would
// turn it into zeros for exactly the bodies that need it here.
void WriteSuppressedBodyLink(RecordWriter& out, const ParasolidPartition& body) {
  if (body.suppressed) {
    if (out.version() >= kNx5) out.ItemCount(1);
    out.U32(body.id, 0).U16(kBodyClass);
  } else {
    // From NX 5 a single zero byte means no link. Before that the zeros take the full ten bytes of
    // a link, so that the fields after it keep their place.
    out.version() >= kNx5 ? out.U8(0) : out.U32(0, 0).U16(0);
  }
}

// The only layout without WriteSuppressedBodyLink. The link to the face group is written in either
// state, so suppression does not show in this part of the record.
void WriteV15Body(RecordWriter& out, const ug_FeatureRec& feature) {
  // No class has this name, so the parameters' class comes out as none.
  out.Text3("BREP").ClassLooseOrNone("BREF_PARMS");
  out.NoObjects(11).NoClass().Zeros<uint32_t>(5).NoObject().U32(feature.number);
  WriteFaceGroupLink(out, *feature.partition);
  out.U16(1, 1).U32(285);
}

void WriteNx1Body(RecordWriter& out, const ug_FeatureRec& feature) {
  const ParasolidPartition& body = *feature.partition;
  out.Text3("BREP").ClassByVersion(CmClass::kBrepParms);
  out.NoObjects(8).NoClass().NoObjects(2).U8(0, 0).NoObject().U32(feature.number, 0);
  WriteFaceGroupLink(out, body);
  out.U16(509).U32(0, 0, 0);
  WriteSuppressedBodyLink(out, body);
  // The suppressed flag comes third here, while from NX 3 on it is the first of its group. Take
  // care when copying a line between these layouts.
  out.U16(1, 1, body.suppressed).U8(0, 1);
}

void WriteNx3Body(RecordWriter& out, const ug_FeatureRec& feature) {
  const ParasolidPartition& body = *feature.partition;
  out.Text3("BREP").ClassByVersion(CmClass::kBrepParms).U8(0);
  out.NoObjects(8).NoClass().NoObjects(2).U8(0, 0).U32(0).U16(0);
  WriteFaceGroupLink(out, body);
  out.U16(2045).U32(0, 0, 0);
  WriteSuppressedBodyLink(out, body);
  out.NoObject().U32(feature.number).U16(body.suppressed, 1, 1, 256);
}

// These two versions share a layout up to the face list. The lists of references stand here
// because WriteBodyStart leaves them out: NX 5 writes only the edge list there and NX 7 neither,
// so NX 7 adds the edge list below.
void WriteNx5OrNx7Body(RecordWriter& out, const ug_FeatureRec& feature) {
  const ParasolidPartition& body = *feature.partition;
  out.Text3("BREP").Class(CmClass::kBrepParms).U8(0).NoObjects(10).Zeros(4);
  WriteFaceGroupLink(out, body);
  out.ItemCount(1).Class(CmClass::kBrefData).NoObject().NoClass();
  out.Object(feature.bref).NoClass().U32(0, 2);
  WriteSuppressedBodyLink(out, body);
  out.NoObject().U8(0).Object(feature.faceList);

  if (out.version() == kNx5) {
    out.U32(2045).NoObjects(3).U32(feature.number, 0, 0, 0);
    out.U16(body.suppressed, 1, 1, 1).U8(0);
  } else {
    out.U8(0).Object(feature.edgeList).NoObjects(2).U32(feature.number, 0, 0, 0, 2045).NoObjects(2);
    out.U16(body.suppressed, 1, 1).U32(1);
  }
}

void WriteNx8OrNx10Body(RecordWriter& out, const ug_FeatureRec& feature) {
  const ParasolidPartition& body = *feature.partition;
  const bool nx10 = out.version() == kNx10;
  // The length is given because a string view made from the literal alone would end at the first
  // zero, after 4 characters instead of 6.
  out.Chars3({"BREP\0\0", 6}).Class(CmClass::kBrepParms);  // with two zeros
  if (nx10) out.U8(0).NoClass();
  out.Zeros(5).NoObjects(9).U32(0);
  WriteFaceGroupLink(out, body);

  out.ItemCount(1).Class(CmClass::kBrefData).Object(feature.bref).NoObjects(2);
  if (nx10) out.U32(0);
  out.U32(0);
  // Together with the zeros above, NX 8 writes 0, 0 for a suppressed body and 0, 3 for an active
  // one. NX 10 writes 0, 0, 0 and 0, 0, so there the length also depends on the state.
  if (body.suppressed) {
    out.U32(0);
  } else if (!nx10) {
    out.U32(3);
  }
  WriteSuppressedBodyLink(out, body);
  out.U8(0, 0, 0).NoClass();

  if (nx10) {
    out.U8(0).NoObject().U32(feature.number, 0x000FFFC1, 0).NoObjects(2).U32(270, 178, 0, 2);
  } else {
    out.NoObject().U32(feature.number, 2045, 0).NoObjects(2).U32(0, 0);
  }
  out.U16(body.suppressed, 1, 1).U8(0).U32(1);
}

}  // namespace

// The default stands for NX 8 and NX 10, since Write sends NX 12 and later to WriteBody34.
void ug_FeatureRec::WriteBrepBody(RecordWriter& out) const {
  switch (out.version()) {
    case kV15: return WriteV15Body(out, *this);
    case kNx1: return WriteNx1Body(out, *this);
    case kNx3: return WriteNx3Body(out, *this);
    case kNx5:
    case kNx7: return WriteNx5OrNx7Body(out, *this);
    default: return WriteNx8OrNx10Body(out, *this);
  }
}

// From NX 12, the counterpart of the parameters that Write has already put out for a datum.
// WriteBody34 therefore calls it before anything else.
void ug_FeatureRec::WriteBrepParmsBlock(RecordWriter& out) const {
  out.Text3("BREP").Class(CmClass::kBrepParms).U8(0).NoClass().U32(0).U8(0);
}

// Takes the place of the three zero bytes that WriteBody34 writes for a datum. The partition must
// be set even if the body is suppressed, as both links read it.
void ug_FeatureRec::WriteBrepData(RecordWriter& out) const {
  WriteFaceGroupLink(out, *partition);
  out.ItemCount(1).Class(CmClass::kBrefData).Object(bref).NoObject().NoClass().NoClass().NoClass();
  if (out.version() >= kNx1980) {
    out.Class(CmClass::kOptIntValue).NoClass();
    // The attribute's index is looked up in the segment being written, so it is not tied to a
    // fixed position.
    out.U32(out.segment().FindOptAttIndex(kModifiesParasolidData), 1);
  } else {
    out.NoClass();
  }
  out.U32(0, 0, 0);
  WriteSuppressedBodyLink(out, *partition);
}

}  // namespace Tessra
