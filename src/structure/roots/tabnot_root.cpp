#include "structure/roots/tabnot_root.h"

#include "structure/roots/fixed_data.h"
#include "structure/roots/parameter_chain.h"

namespace Tessra {
namespace {

constexpr auto kNx3Defaults = Hex<107>(
    "01 03 00 00 00 03 06 02 00 00 00 00 00 00 00 00 80 3F 00 00 7A 43 00 00 "
    "C0 40 00 00 C0 40 33 33 4B 40 00 00 80 3F 00 00 00 00 00 00 00 00 00 00 "
    "80 3F 02 00 00 00 65 00 00 00 01 00 00 00 FF FF FF FF 08 00 00 00 03 00 "
    "00 00 00 00 00 00 FF FF FF FF 08 00 00 00 03 00 00 00 01 00 00 00 01 00 "
    "06 02 01 01 03 01 00 00 00 00 00");
constexpr auto kNx8Defaults = Hex<119>(
    "01 03 00 00 00 03 06 02 00 00 00 00 00 00 04 01 00 00 00 00 00 00 7A 43 "
    "00 00 C0 40 00 00 C0 40 33 33 4B 40 00 00 80 3F 00 00 00 00 00 00 00 00 "
    "00 00 80 3F 00 00 80 3F 02 00 00 00 01 00 00 00 65 00 00 00 01 00 00 00 "
    "FF FF FF FF 08 00 00 00 03 00 00 00 FF FF FF FF 08 00 00 00 03 00 00 00 "
    "00 00 00 00 01 00 01 01 01 02 03 06 03 00 00 00 00 00 00 00 00 00 01");
constexpr auto kNx10Start = Hex<30>(
    "01 03 00 00 00 03 06 02 04 01 00 00 00 00 00 04 01 00 00 00 00 04 01 00 "
    "00 00 00 04 01 00");
constexpr auto kNx12Start = Hex<10>("01 03 00 00 00 03 06 02 00 00");
constexpr auto kNx10Defaults = Hex<189>(
    "00 00 00 00 04 01 00 00 00 00 01 06 00 00 00 00 01 02 03 04 05 04 0C 00 "
    "00 00 49 2C 4F 2C 51 2C 53 2C 58 2C 5A 00 01 06 00 00 00 00 01 02 03 04 "
    "05 00 00 7A 43 00 00 C0 40 00 00 C0 40 33 33 4B 40 00 00 80 3F 00 00 00 "
    "00 00 00 00 00 00 00 80 3F 00 00 80 3F 02 00 00 00 01 00 00 00 65 00 00 "
    "00 01 00 00 00 FF FF FF FF 08 00 00 00 03 00 00 00 FF FF FF FF 08 00 00 "
    "00 03 00 00 00 00 00 00 00 02 00 00 00 00 00 00 00 00 00 00 00 01 00 01 "
    "01 01 02 03 06 03 00 01 00 00 01 01 01 02 01 00 00 00 00 00 00 00 00 00 "
    "01 00 00 00 01 01 01 01 01 01 01 01 01 01 01 00 00 00 01 01 01");

// clang-format off
constexpr auto kNx1980Flags = Values<uint8_t, 50>({
    1, 1, 1, 2, 2, 6, 3, 0, 1, 0, 0, 1, 1, 1, 2, 1, Times(9, 0), 1, 0, 0, 0, Times(11, 1), 0, 0, 0,
    Times(7, 1)});
// clang-format on

// From NX 12 one word of the defaults is 2 in a millimetre part and 3 in an inch part.
constexpr size_t kNx12UnitWordAt = 129;
static_assert(kNx10Defaults[kNx12UnitWordAt] == 2);
constexpr auto kNx12InchDefaults = [] {
  auto bytes = kNx10Defaults;
  bytes.at(kNx12UnitWordAt) = 3;
  return bytes;
}();

// Up to NX 12 the defaults are one block, with four lengths in the part's units at `sizesAt`.
RecordWriter& WriteDefaults(RecordWriter& out, ByteSpan block, size_t sizesAt) {
  out.Raw(block.first(sizesAt));
  out.inch() ? Raw(out).F32(10.0, 0.25, 0.25, 0.125) : Raw(out).F32(250.0, 6.0, 6.0, 3.175);
  return out.Raw(block.subspan(sizesAt + 4 * sizeof(float)));
}

void WriteTypedDefaults(RecordWriter& out) {
  const bool inch = out.inch();
  out.F64(1.0, inch ? 0.25 : 7.0).ItemCount(3).U8(3, 6, 2).NoText().Zeros(5);
  for (std::string_view letters : {"", "I,O,Q,S,X,Z"}) {
    out.Text4(letters).ItemCount(6).U8(0, 1, 2, 3, 4, 5);
  }
  inch ? out.F32(10.0, 0.25, 0.25, 0.125) : out.F32(250.0, 6.0, 6.0, 3.5);
  out.F32(1.0, 0.0, 0.0, 1.0, 0.0);
  out.U32(2, 1, 216, 1, 0xFFFFFFFF, 8, 3, 0xFFFFFFFF, 8, 3, 0, inch ? 3 : 2, 0, 0);
  out.U16(1).Raw(kNx1980Flags);
}

}  // namespace

void ug_TabnotRoot::Write(ug_part& part, OmSegment& segment, int /*ordinal*/) {
  RecordWriter out(part, segment);
  const int version = out.version();
  WriteRootFrame(out, ChainLink(segment, *this), 46);
  if (version >= kNx10) out.F64(1.0, out.inch() && version >= kNx12 ? 82.0 : 90.0, 118.0, 180.0);

  switch (version) {
    case kNx3:
    case kNx5: WriteDefaults(out, kNx3Defaults, 18); break;
    case kNx7: WriteDefaults(out, kNx3Defaults, 18).U8(0); break;
    case kNx8: WriteDefaults(out, kNx8Defaults, 20); break;
    case kNx10: WriteDefaults(out.Raw(kNx10Start), kNx10Defaults, 49); break;
    case kNx12: {
      const auto& defaults = ByUnits(out, kNx10Defaults, kNx12InchDefaults);
      WriteDefaults(out.F64(1.0).Raw(kNx12Start), defaults, 49);
      break;
    }
    default: WriteTypedDefaults(out);
  }
}

}  // namespace Tessra
