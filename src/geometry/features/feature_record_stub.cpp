// The stub feature "DELETE". Its record is the same in every part of a generation.

#include "geometry/features/feature_classes.h"
#include "geometry/features/feature_record.h"
#include "om/record_writer.h"

namespace Tessra {
namespace {

// As an unsigned 32-bit field this is 0xFFFFFFB3. The raw blocks below do not take it from here,
// so a change reaches only the stubs of NX 1, NX 3, NX 10 and NX 1980 onwards.
constexpr int32_t kStubNumber = -77;

// These are little-endian in every part.
constexpr auto kNx5End = Hex<57>(
    "00 00 00 00 00 00 00 FF FF FF FF 00 FF FF FF FF FC 1F 00 00 FF FF FF FF "
    "FF FF FF FF FF FF FF FF B3 FF FF FF 00 00 00 00 00 00 00 00 00 00 00 00 "
    "05 00 00 00 00 00 01 00 00");
// The number in angle brackets is the count of bytes, here 24 + 24 + 19 = 67, and has to follow
// every change to the text.
constexpr auto kNx7End = Hex<67>(
    "00 00 00 00 00 00 00 FF FF FF FF 00 FF FF FF FF 00 FF FF FF FF FF FF FF "
    "FF FF FF FF FF B3 FF FF FF 00 00 00 00 00 00 00 00 00 00 00 00 FC 7F 00 "
    "00 FF FF FF FF FF FF FF FF 05 00 00 00 00 00 01 00 00 00");
constexpr auto kNx8End = Hex<55>(
    "00 00 00 00 00 00 00 00 00 00 FF FF FF FF FF FF B3 FF FF FF FC 7F 00 00 "
    "00 00 00 00 FF FF FF FF FF FF FF FF 00 00 00 00 00 00 00 00 05 00 00 00 "
    "00 00 00 01 00 00 00");

void WriteNx1Stub(RecordWriter& out) {
  out.U8(0, 1).U32(5).NoObjects(13).NoClass().NoObjects(2).U8(0, 0);
  out.NoObject().U32(kStubNumber, 0, 0, 0).U16(0, 508).Zeros<uint32_t>(5);
  out.U16(0, 0, 0, 5).U8(0, 1);
}

void WriteNx3Stub(RecordWriter& out) {
  out.U8(0, 0, 1).U32(5).NoObjects(13).NoClass().NoObjects(2).U8(0, 0);
  out.Zeros<uint32_t>(4).U32(2044, 0, 0, 0).U16(0).U32(0).U16(0);
  out.NoObject().U32(kStubNumber).U16(5).U32(0).U8(0, 1);
}

// The three versions share the start, but from NX 10 a zero byte and an empty class come first. NX
// 8 then ends with its raw block, while NX 10 and NX 12 differ only in the middle and meet again
// in the last line.
void WriteNx8ToNx12Stub(RecordWriter& out) {
  if (out.version() >= kNx10) out.U8(0).NoClass();
  out.U32(0).U16(0).U8(1).U32(5).NoObjects(14);
  if (out.version() == kNx8) {
    out.Raw(kNx8End);
    return;
  }

  out.U32(0, 0).U16(0).NoClass().U8(0);
  if (out.version() == kNx10) {
    out.NoObject().U32(kStubNumber, 0x000FFFFC, 0);
  } else {
    out.Class(CmClass::kVersioningService).U8(1).U32(1, 0, 0).U8(0, 0).NoClass();
    out.U16(1200, 0, 0).U8(0).U32(300002).U8(0).U32(0).NoObject();
    out.Raw(Hex<8>("FF FF B3 FF FF FF FC FF")).U32(31).U16(0);
  }
  out.NoObjects(2).Zeros<uint32_t>(4).U32(5).U8(0).U16(0).U32(1);
}

// It keeps the version stamps of NX 12.
void WriteNx1980Stub(RecordWriter& out) {
  out.U8(0).NoClass().U32(0).U8(0, 1).U32(5).NoObjects(5).U8(0).NoObjects(9);
  out.Zeros(10).NoClass().U8(0);
  // WriteVersioningService in feature_record.cpp cannot replace these lines, because it picks the
  // stamps of the version being written: for NX 2412 it would give 2412 and 370001, where the stub
  // has 1200 and 300002.
  out.Class(CmClass::kVersioningService).U8(1).U32(1).U64(0).U8(0, 0).NoClass();
  out.U16(1200, 0, 0, 0).U8(0).U32(300002, 0).U8(0).NoClass();
  if (out.version() >= kNx2412) out.NoObject().U8(0);
  out.NoObject().U32(kStubNumber, 0x001FFFFC, 0).NoObjects(2).Zeros<uint32_t>(5).U16(5, 0, 0);
  // The second addition of NX 2412, after the empty reference and zero byte above. Both depend on
  // the version alone.
  if (out.version() >= kNx2412) out.U8(0);
  out.U8(0, 1, 0, 0, 0);
}

}  // namespace

// Write comes here only for the first feature after V15, so V15 has no branch. The order of the
// tests matters: NX 1 and NX 3 are taken first, which leaves just NX 5 and NX 7 for the test below
// NX 8.
void ug_FeatureRec::WriteStubBody(RecordWriter& out) const {
  out.Text3("DELETE").ClassByVersion(CmClass::kStubParms);
  if (out.version() == kNx1) {
    WriteNx1Stub(out);
  } else if (out.version() == kNx3) {
    WriteNx3Stub(out);
  } else if (out.version() < kNx8) {
    out.U8(0, 0, 1).U32(5).NoObjects(15);
    out.version() == kNx5 ? out.Raw(kNx5End) : out.Raw(kNx7End);
  } else if (out.version() < kNx1980) {
    WriteNx8ToNx12Stub(out);
  } else {
    WriteNx1980Stub(out);
  }
}

}  // namespace Tessra
