#include "structure/roots/annotation_root.h"

#include "structure/roots/fixed_data.h"
#include "structure/roots/parameter_chain.h"

namespace Tessra {
namespace {

constexpr auto kV15Defaults =
    Hex<23>("FF FF 35 00 2A 00 03 00 00 00 FF FF FF FF FF FF FF FF 00 00 00 00 00");
constexpr auto kNx7Defaults = Hex<117>(
    "00 00 00 80 3F 00 00 00 00 00 00 00 00 00 00 80 3F 00 00 00 3F 00 00 80 "
    "3F 00 00 A0 40 00 00 00 3F 00 00 00 00 00 00 00 3F 00 00 00 00 00 00 00 "
    "00 00 00 20 41 00 00 20 41 00 00 70 41 00 00 20 41 00 00 00 40 00 00 80 "
    "3F 00 00 80 3F 06 00 02 00 03 00 04 00 03 00 01 00 01 00 02 00 03 00 00 "
    "00 01 00 00 01 02 00 00 00 01 00 00 00 04 01 01 01 01 01 00 01");
constexpr auto kNx8End = Hex<62>(
    "01 00 02 00 06 00 03 00 04 00 03 00 01 00 02 00 01 00 03 00 7D 00 07 00 "
    "00 01 00 00 01 04 00 00 02 00 00 00 01 00 01 D8 03 01 00 00 01 01 00 00 "
    "01 09 01 01 01 01 01 00 01 00 00 00 01 00");
constexpr auto kNx10End = Hex<116>(
    "00 00 00 00 D8 00 00 00 00 00 00 00 00 00 00 00 03 00 00 00 01 00 02 00 "
    "06 00 03 00 04 00 03 00 01 00 02 00 01 00 03 00 7D 00 07 00 06 00 00 01 "
    "00 00 01 04 00 00 02 00 00 00 01 00 01 D8 03 01 00 00 01 01 00 00 01 09 "
    "00 00 00 01 01 01 01 01 00 01 00 00 00 01 00 00 00 00 00 01 00 00 00 00 "
    "00 00 00 00 00 00 00 00 00 00 00 00 01 00 01 01 01 00 00 00");
constexpr auto kNx12End = Hex<97>(
    "06 00 03 00 04 00 03 00 01 00 02 00 01 00 09 00 D8 00 07 00 06 00 00 01 "
    "00 00 01 05 00 00 02 00 00 00 01 01 01 D8 09 01 00 00 02 01 00 00 01 09 "
    "00 00 00 00 00 00 01 01 01 01 01 00 01 00 00 00 01 01 00 00 00 00 01 00 "
    "00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 01 00 01 01 01 00 00 00 00 "
    "00");

// clang-format off
constexpr auto kNx8Styles = Values<int32_t, 145>({
    360, 0, 0, 0, 160, 3, 3, 160, 1, 3, 0, 160, 3, 3, 160, 1, 3, 0, 160, 3, 3, 0, 0, 160, 3, 1, 0,
    0, 0, 160, 1, 3, 0, 0, 0, 160, 3, 3, 0, 0, 160, 3, 1, 0, 0, 0, 160, 1, 3, 0, 0, 0, 160, 3, 3, 0,
    160, 1, 3, 0, 160, 3, 3, 0, 160, 1, 3, 0, 160, 3, 3, 160, 1, 3, 0, 160, 3, 3, 0, 0, 160, 3, 1,
    0, 0, 0, 160, 1, 3, 0, 0, 0, 160, 3, 3, 160, 1, 3, 0, 160, 3, 3, 160, 1, 3, 0, 160, 3, 3, 0, 0,
    160, 3, 1, 0, 0, 0, 160, 1, 3, 0, 0, 0, 160, 3, 3, 0, 160, 1, 3, Times(13, 0), 1, 3});
constexpr auto kNx1980Styles = Values<uint32_t, 190>({
    360, 0, 0, 0, 160, 3, 3, 160, 2, 3, 0, 160, 3, 3, 160, 2, 3, 0, 160, 3, 3, 0, 0, 160, 3, 1, 0,
    0, 0, 160, 2, 3, 0, 0, 0, 160, 3, 3, 0, 0, 160, 3, 1, 0, 0, 0, 160, 2, 3, 0, 0, 0, 160, 3, 3, 0,
    160, 2, 3, 0, 160, 3, 3, 0, 160, 2, 3, 0, 160, 3, 3, 160, 2, 3, 0, 160, 3, 3, 0, 0, 160, 3, 1,
    0, 0, 0, 160, 2, 3, 0, 0, 0, 160, 3, 3, 160, 2, 3, 0, 160, 3, 3, 160, 2, 3, 0, 160, 3, 3, 0, 0,
    160, 3, 1, 0, 0, 0, 160, 2, 3, 0, 0, 0, 160, 3, 3, 0, 160, 2, 3, Times(13, 0), 1, 3, 0, 216, 0,
    0, 0, 1, 216, 1, 8, 50, 160, 1, 3, 160, 2, 3, 160, 1, 3, 160, 2, 3, 160, 1, 3, 0, 0, 160, 1, 1,
    0, 0, 0, 160, 2, 3, 0, 0, 160, 1, 3, 0, 160, 2, 3});
constexpr auto kNx2212MoreStyles = Values<uint32_t, 47>({
    0, 0, 0, 0, 160, 3, 3, 0, 160, 2, 3, 0, 0, 160, 3, 3, 0, 160, 2, 3, 0, 0, 160, 3, 3, 0, 160, 2,
    3, 0, 160, 1, 3, 0, 160, 2, 3, 0, 0, 0, 160, 3, 1, 160, 0, 1, 0});
constexpr auto kNx1980Flags = Values<uint8_t, 87>({
    0, 1, 0, 1, 5, 0, 0, 2, 0, 0, 0, 1, 1, 1, 216, 9, 1, 0, 0, 2, 1, 0, 0, 1, 9, Times(6, 0),
    Times(5, 1), 0, 1, 0, 0, 0, 1, 1, 0, 0, 0, 0, 1, Times(16, 0), 1, 0, 1, 1, 1, Times(18, 0)});
constexpr auto kNx2212Flags = Values<uint8_t, 106>({
    0, 1, 0, 1, 5, 0, 0, 2, 0, 0, 0, 1, 1, 1, 216, 9, 1, 0, 0, 2, 1, 0, 0, 1, 9, Times(6, 0), 216,
    9, Times(6, 1), 0, 1, 0, 0, 0, 1, 1, 0, 0, 0, 0, 1, Times(16, 0), 1, 0, 1, 1, 1, Times(25, 0),
    1, Times(8, 0)});
// clang-format on

// Four lengths among the first doubles: NX 1 holds them in millimetres in either unit.
std::array<double, 4> FirstLengths(const RecordWriter& out) {
  if (out.inch() && out.version() >= kNx3) return {0.5, 0.0625, 0.4, 0.125};
  return {12.7, 1.5, 10.0, 3.0};
}

// The instances of a class, the newest first.
void WriteReferenceList(RecordWriter& out, std::string_view ugsName) {
  const std::string_view className = out.segment().ClassName(ugsName);
  const int count = out.segment().GetInstanceCount(className);
  count == 0 ? out.U8(0) : out.ItemCount(count);
  for (int i = count - 1; i >= 0; --i) out.Instance(className, i);
}

void WriteReferences(RecordWriter& out) {
  out.Instance(out.segment().ClassName("UGS::TOL_FEAT_specification"));
  out.Instance(out.segment().ClassName("UGS::SYMBOL_table"));
  if (Between(kNx5, kNx7).Contains(out.version())) out.Text3("A");
  WriteReferenceList(out, "UGS::ANNOT_text_data");
  WriteReferenceList(out, "UGS::ANNOT_symbol_data");
  out.NoObject();
}

void WriteNx1Or3(RecordWriter& out) {
  const auto lengths = FirstLengths(out);
  WriteReferences(out.F64(0.0, lengths[0], lengths[1], 60.0, lengths[2]));
  if (out.version() == kNx1) {
    out.F64(0.0).U8(0).U16(0xFFFF).F64(0.0).U16(3).U32(1);
  } else {
    out.U32(516).U8(0).U16(67).NoObject().F32(0.5, 1.0, 1.0, 1.0);
    out.U16(4, 1, 2, 3).U32(1).U16(0, 0xFFFF).U32(1).U16(0);
  }
}

void WriteNx5(RecordWriter& out) {
  const auto lengths = FirstLengths(out);
  out.F64(0.0, lengths[0], lengths[1], 60.0, lengths[2], 0.0, 0.78539816, lengths[3], 2.5, 0.1);
  WriteReferences(out.Text4("C").NoObject().NoText());
  Raw(out).F32(out.inch() ? 0.25 : 2.0).F32(1.0, 1.0, 1.0, 0.0, 0.0, 1.0, 0.5, 1.0);
  Raw(out).F32(out.inch() ? 0.75 : 5.0).F32(0.5, 0.0, 0.5, 0.0, 0.0);
  out.U16(4, 3, 1, 1, 1, 3, 0, 6, 2, 3, 0, 1, 0, 260, 2, 513).U8(0, 1, 1, 1, 1, 0, 1);
}

void WriteNx7(RecordWriter& out) {
  const auto lengths = FirstLengths(out);
  out.F64(lengths[0], lengths[1], 60.0, lengths[2], 0.0, 0.78539816, lengths[3]);
  WriteReferences(out.F64(2.5, 0.1, 0.0, 0.0, 1.0));
  out.Text4("C").NoObject().Raw(kNx7Defaults);
}

// ---- From NX 8.

void WriteSizes(RecordWriter& out) {
  const int version = out.version();
  const bool inch = out.inch();
  const auto lengths = FirstLengths(out);
  out.F64(0.0, lengths[0], lengths[1], 60.0, lengths[2], 0.0);
  out.F64(version < kNx1980 ? 0.78539816 : 0.785398, lengths[3]);
  out.F64(2.5, 0.1, 0.0, 1.0, 0.0, 0.0, 0.0, 0.0, 360.0);

  const double s = inch ? 0.2 : 5.0;
  const double d = inch ? 0.4 : 10.0;
  const double q = inch ? 0.8 : 20.0;
  out.F64(s, s, s, d, s, d, s, s, s, s, d, s, s, s, d, s);
  if (version >= kNx10) {
    out.F64(0.0, 1.0);
    inch ? out.F64(0.125, 0.05, 0.375) : out.F64(3.5, version < kNx1980 ? 1.27 : 1.25, 10.0);
  }
  if (version >= kNx12) out.F64(1.0, 1.0, 1.0, 1.0);
  if (version >= kNx1980) out.F64(q, q, q, inch ? 1.6 : 40.0, q);
  if (version >= kNx2212) out.F64(s, s, s, q, 5.0, 0.0);
  if (version >= kNx2412) out.F64(0.0, 0.0);
}

void WriteTextsAndSymbols(RecordWriter& out) {
  const int version = out.version();
  out.Text4("C").NoObject().NoText();
  out.Text3(version == kNx8 ? std::string_view("A\0", 2) : "A").Text4("H");

  FieldWriter fields = RawIf(version < kNx1980, out);
  fields.Text4("T.L.");
  if (version == kNx8) return;
  fields.Text4("(").Text4(")").U32(kNoObject).Text3("A").Text3("\"SECTION\"");
  fields.U32(kNoObject, kNoObject).Text4("g");

  const double size = out.inch() && version >= kNx12 ? 0.25 : 6.35;
  out.Class("UGS::Annot::BreakSetting").F64(size).U8(0);
  out.Class("UGS::Annot::ForeshorteningSymbolSetting");
  fields.F64(size, size, 30.0).U16(1, 1);
  out.Instance("UGS::Annot::DimensionPreferences");
  if (version >= kNx12) fields.Text3("\"Section \"");
}

void WriteFactors(FieldWriter fields, bool inch) {
  fields.F32(1.0, 0.5, 1.0, 1.0);
  inch ? fields.F32(0.75, 0.25) : fields.F32(5.0, 2.0);
  fields.F32(1.0, 1.0, 0.0, 0.0, 0.5, 0.0, 0.5, 0.0, 0.0);
  inch ? fields.F32(2.0, 2.0, 2.5, 1.0) : fields.F32(10.0, 10.0, 15.0, 10.0);
}

void WriteRawEnd(RecordWriter& out) {
  WriteFactors(Raw(out), out.inch());
  Raw(out).I32s(kNx8Styles);
  if (out.version() == kNx8) out.Raw(kNx8End);
  if (out.version() == kNx10) out.Raw(kNx10End);
  if (out.version() == kNx12) {
    Raw(out).U32(0, 216, 0, 0);
    out.U32(0, 1, 216, 1, 8, 6, 3).U16(1, 2).Raw(kNx12End);
  }
}

void WriteBalloonPreferences(RecordWriter& out) {
  out.Class("UGS::Annot::BalloonPrefs").U32(0).U8(1);
  if (out.version() >= kNx2412) out.U8(0);
  out.NoText().Text4("AA").Text4("AA").Zeros(4).Text4("").Text4("");

  static constexpr auto kHeights =
      Values<double, 21>({Times(12, 3.5), Times(4, 2.0), 3.5, 3.5, 3.5, 2.0, 3.5});
  const auto heights = std::span(kHeights).first(out.version() < kNx2212 ? 16 : 21);
  out.ItemCount(heights.size());
  for (double height : heights) out.F64(out.inch() ? height * 0.03937007874015748 : height);
  for (double value : {0.0, 1.0, 0.0}) {
    out.ItemCount(heights.size());
    for (size_t i = 0; i < heights.size(); ++i) out.F64(value);
  }
}

void WriteTypedEnd(RecordWriter& out) {
  const int version = out.version();
  WriteBalloonPreferences(out);
  if (version >= kNx2212) out.Text4("AA").Text4("AA").Text4("AA").NoObject();
  if (version >= kNx2412) {
    out.Class("UGS::Annot::DatumTargetPrefs").F64(14.0).U32(216, 1, 9).U8(0).NoObject();
  }
  WriteFactors(Typed(out), out.inch());
  out.U32s(kNx1980Styles);
  if (version >= kNx2212) out.U32s(kNx2212MoreStyles);
  out.U16(3, 0, 1, 2, 6, 3, 4, 3, 1, 2, 1, 9, 216, 7, 6);
  version < kNx2212 ? out.Raw(kNx1980Flags) : out.Raw(kNx2212Flags);
  if (version >= kNx2412) out.U8(0, 0);
}

}  // namespace

void ug_AnnotRoot::Write(ug_part& part, OmSegment& segment, int /*ordinal*/) {
  RecordWriter out(part, segment);
  const int version = out.version();
  if (version == kV15) {
    out.Opening(ChainLink(segment, *this)).Raw(kV15Defaults);
    return;
  }

  WriteRootFrame(out, ChainLink(segment, *this), 42);
  if (version <= kNx3) return WriteNx1Or3(out);
  if (version == kNx5) return WriteNx5(out);
  if (version == kNx7) return WriteNx7(out);

  WriteSizes(out);
  WriteReferences(out);
  WriteTextsAndSymbols(out);
  version < kNx1980 ? WriteRawEnd(out) : WriteTypedEnd(out);
}

void ug_AnnotDimensionPreferences::Write(ug_part& part, OmSegment& segment, int /*ordinal*/) {
  constexpr std::string_view kJogs = "UGS::Annot::JogPreferences";
  RecordWriter out(part, segment);
  out.inch() ? out.F64(0.4, 0.125) : out.F64(10.0, 3.5);
  out.Instance(kJogs, 0).Instance(kJogs, 1).F64(0.0).U16(256);
}

void ug_AnnotJogPreferences::Write(ug_part& part, OmSegment& segment, int /*ordinal*/) {
  RecordWriter out(part, segment);
  out.inch() ? out.F64(0.75, 0.25) : out.F64(5.0, 2.0);
  out.F64(45.0).U32(2).U8(0);
}

}  // namespace Tessra
