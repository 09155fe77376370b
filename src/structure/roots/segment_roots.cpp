#include "structure/roots/segment_roots.h"

#include "platform/clock.h"
#include "structure/roots/fixed_data.h"
#include "structure/roots/parameter_chain.h"

namespace Tessra {
namespace {

constexpr std::string_view kCreator = "PLENTRIX.";

std::string_view ReleaseName(int version) {
  switch (version) {
    case kV15: return "Unigraphics V15.0.0.14";
    case kNx1: return "Unigraphics NX 1.0.0.21";
    case kNx3: return "NX 3.0.0.21";
    case kNx5: return "NX 5.0.0.25";
    case kNx7: return "NX 7.0.0.9";
    case kNx8: return "NX 8.0.0.25";
    case kNx10: return "NX 10.0.0.24";
    case kNx12: return "NX 12.0.0.27";
    case kNx1980: return "NX 1980.1700";
    case kNx2212: return "NX 2212.1700";
    case kNx2412: return "NX 2412.1700";
    default: ThrowBrokenInvariant("a generation has no release name");
  }
}

constexpr auto kModelingNx5 = Hex<68>(
    "02 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 70 00 00 00 01 00 00 00 "
    "06 00 00 00 1D 00 00 00 01 00 00 00 00 00 00 00 82 00 00 00 82 00 00 00 "
    "00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00");
constexpr auto kModelingNx8 = Hex<94>(
    "02 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 "
    "00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 FF FF FF FF FF FF FF FF "
    "FF FF FF FF 70 00 00 00 01 00 00 00 06 00 00 00 1D 00 00 00 01 00 00 00 "
    "01 00 00 00 01 00 00 00 FF FF FF FF FF FF FF FF FF FF FF FF FF FF");
constexpr auto kModelingEndNx8 = Hex<14>("FF FF FF FF FF FF 00 00 FF FF FF FF 00 00");

void WriteModelingDefaults(RecordWriter& out) {
  out.ItemCount(3).U8(1, 1, 1).ItemCount(3).U32(101, 161, 97).ItemCount(3).U32(1, 1, 1);
  for (int i = 0; i < 4; ++i) out.ItemCount(2).U8(1, 1);
  for (int i = 0; i < 2; ++i) out.ItemCount(4).U32(152, 204, 134, 144);

  if (out.version() < kNx8) {
    out.NoObject().NoObject().Raw(kModelingNx5).NoObject().U32(1, 1);
    out.NoObjects(out.version() == kNx5 ? 9 : 14);
    out.U16(0);
    if (out.version() == kNx5) out.NoObject();
    out.U16(0);
  } else {
    out.Raw(kModelingNx8);
    out.NoObjects(out.version() < kNx10 ? 28 : 31);
    out.Raw(kModelingEndNx8);
    if (out.version() >= kNx12) out.U8(0);
  }
}

}  // namespace

void ug_OmRootObject::Write(ug_part& part, OmSegment& segment, int /*ordinal*/) {
  RecordWriter out(part, segment);
  const bool old = out.version() < kNx12;
  out.U32(1).U8(0);
  old ? out.U16(2) : out.Class("UGS::OM::SaveAuditTrail");
  out.Text3(ReleaseName(out.version())).NoClass();
  old ? out.U16(3) : out.Class("UGS::OM::SaveAuditTrailEntry");
  out.Text3(kCreator).NoClass();

  const uint32_t nextTag = segment.sequenceCounter;
  out.U32(CurrentTime(), segment.randomId, nextTag - 1);
  out.U16(1, old ? 15 : 18).U32(nextTag, old ? 1 : 5);
}

void ug_Modeling::Write(ug_part& part, OmSegment& segment, int /*ordinal*/) {
  RecordWriter out(part, segment);
  WritePlainFrame(out, ChainLink(segment, *this), kParameterType, 45);
  if (out.version() >= kNx3) out.Zeros<double>(12);

  if (out.version() < kNx3) {
    out.NoObject().U16(0);
  } else if (out.version() == kNx3) {
    out.NoObject().F64(0.0, 0.0).U32(130, 130, 159, 204, 134, 100, 0);
    out.NoObject().NoObject().NoObject().U16(0).U8(0);
  } else {
    WriteModelingDefaults(out);
  }
}

void ug_EssPart::Write(ug_part& part, OmSegment& segment, int /*ordinal*/) {
  RecordWriter out(part, segment);
  const int version = out.version();
  out.Opening().NoObject().NoObject().NoObject();
  if (version == kV15) {
    out.U32(2, 3, 4).Zeros<uint32_t>(4).U8(0, 14, 1);
    return;
  }

  const std::string_view oldSet = segment.ClassName("UGS::OM::OldHashSet", "OM_2hash_set");
  out.Instance(oldSet);
  version < kNx8 ? out.Instance(oldSet, 1) : out.NoObject();
  out.Instance(segment.ClassName("UGS::OM::HashSet", "OM_hash_set")).U8(0).NoObject();

  if (version < kNx10) {
    const int expressions = version == kNx5 ? segment.GetInstanceCount("UGS::EXP_expression") : 0;
    out.U32(expressions, 0, expressions, 0);
    if (version == kNx8) out.Zeros(3);
    out.U8(14, 1);
    return;
  }

  out.Zeros(3).Instance("UGS::ExpKf::ExpGroupManager");
  if (version < kNx1980) {
    out.Zeros<uint32_t>(4).U8(30).U16(1);
    if (version == kNx12) out.U16(257);
  } else {
    out.U8(0, 0).NoObject().U32(0, 0, 8, 0).U8(30, 1, 0, 1, 1);
  }
}

}  // namespace Tessra
