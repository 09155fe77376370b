/*
 * Writes the record of drawing defaults and the separate record for sheet numbers. After its frame
 * the root follows one of two layouts. Before NX 8, WriteBeforeNx8 supplies the whole rest of the
 * record. From NX 8 on, the sizes, the sheet texts and the single-line block come first, and a
 * constant tail chosen by generation closes it. Units affect only the sizes near the start, so
 * millimetre and inch parts share the tails.
 */
#include "structure/roots/drawings_root.h"

#include "structure/roots/fixed_data.h"
#include "structure/roots/parameter_chain.h"

namespace Tessra {
namespace {

constexpr std::string_view kSheetNumbers = "UGS::Drawing::SheetNumberManager";

// The tails up to NX 12 are ready bytes, so they are the same in little-endian and big-endian
// parts.
constexpr auto kNx3End = Hex<30>(
    "00 01 01 01 00 01 01 00 00 00 00 00 01 00 00 01 01 00 01 00 00 01 01 00 "
    "00 01 00 00 00 00");
constexpr auto kNx5End = Hex<117>(
    "FF FF FF FF 00 00 01 00 00 00 02 00 04 00 00 00 02 00 03 00 00 00 00 00 "
    "00 00 00 00 82 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 "
    "00 00 4E 00 01 00 00 00 01 00 01 00 00 00 00 00 00 00 00 00 00 00 01 01 "
    "00 01 00 00 01 01 00 00 01 00 00 00 00 01 01 00 01 00 01 01 01 01 00 00 "
    "00 01 01 00 01 01 00 00 00 00 01 00 00 00 00 00 00 00 01 00 00");
constexpr auto kNx7End = Hex<132>(
    "FF FF FF FF FF FF FF FF 00 00 00 00 00 01 00 00 00 02 00 04 00 00 00 02 "
    "00 00 00 00 00 00 00 00 00 00 00 9F 00 03 00 87 00 00 00 00 00 00 00 00 "
    "00 00 00 00 00 00 00 00 00 1E 00 01 00 02 00 87 00 01 00 01 00 00 00 87 "
    "00 00 00 00 00 00 00 D3 00 87 00 00 00 01 01 01 00 00 01 00 00 00 00 01 "
    "00 01 00 01 00 01 01 00 00 00 00 00 01 01 01 00 00 00 00 00 01 00 00 00 "
    "01 00 01 00 00 00 01 01 00 01 01 00");
constexpr auto kNx8End = Hex<197>(
    "00 00 00 00 2D 00 00 00 03 00 00 00 01 00 00 00 00 00 00 00 D8 00 00 00 "
    "00 00 00 00 00 00 00 00 67 00 00 00 08 00 00 00 03 00 00 00 C1 00 00 00 "
    "03 00 00 00 00 00 00 00 67 00 00 00 08 00 00 00 03 00 00 00 03 00 87 00 "
    "00 00 02 00 00 00 00 00 87 00 00 00 02 00 87 00 01 00 01 00 87 00 00 00 "
    "01 00 04 00 02 00 00 00 00 00 00 00 00 00 9F 00 00 00 00 00 00 00 00 00 "
    "00 00 00 00 00 00 1E 00 01 00 00 00 00 00 00 00 00 00 D3 00 00 00 01 00 "
    "01 00 00 01 01 00 00 00 01 01 00 01 01 00 01 01 00 00 00 01 00 01 01 01 "
    "01 00 00 00 00 00 00 01 00 00 00 00 01 00 01 00 00 00 01 00 00 01 00 00 "
    "00 00 00 00 01");
constexpr auto kNx10End = Hex<247>(
    "00 00 00 00 2D 00 00 00 03 00 00 00 01 00 00 00 00 00 00 00 D8 00 00 00 "
    "00 00 00 00 00 00 00 00 67 00 00 00 08 00 00 00 03 00 00 00 C1 00 00 00 "
    "03 00 00 00 00 00 00 00 67 00 00 00 08 00 00 00 03 00 00 00 F4 01 00 00 "
    "03 00 00 00 00 00 00 00 D8 00 00 00 01 00 00 00 09 00 00 00 01 00 00 00 "
    "03 00 87 00 00 00 02 00 00 00 00 00 87 00 00 00 02 00 87 00 01 00 01 00 "
    "87 00 00 00 01 00 04 00 01 00 00 00 00 00 00 00 00 00 9F 00 00 00 00 00 "
    "00 00 00 00 00 00 00 00 00 00 1E 00 01 00 00 00 00 00 00 00 00 00 D3 00 "
    "00 00 5B 00 00 00 01 00 02 00 02 00 00 01 01 01 00 01 00 00 01 01 00 00 "
    "00 01 01 00 01 01 00 01 01 00 00 00 01 00 01 01 01 01 00 00 00 00 00 00 "
    "01 00 00 00 00 01 00 01 00 00 00 01 00 01 00 00 00 00 00 00 01 00 00 00 "
    "01 00 01 00 00 00 00");
constexpr auto kNx12End = Hex<250>(
    "00 00 00 00 D8 00 00 00 01 00 00 00 08 00 00 00 00 00 00 00 D8 00 00 00 "
    "08 00 00 00 00 00 00 00 67 00 00 00 08 00 00 00 03 00 00 00 C1 00 00 00 "
    "03 00 00 00 0A 00 00 00 67 00 00 00 08 00 00 00 03 00 00 00 F4 01 00 00 "
    "03 00 00 00 00 00 00 00 D8 00 00 00 01 00 00 00 09 00 00 00 01 00 00 00 "
    "03 00 87 00 00 00 08 00 00 00 00 00 87 00 00 00 0A 00 87 00 01 00 08 00 "
    "87 00 00 00 08 00 04 00 01 00 00 00 00 00 00 00 00 00 9F 00 00 00 00 00 "
    "00 00 00 00 00 00 00 00 00 00 00 00 60 00 01 00 00 00 00 00 00 00 00 00 "
    "D3 00 00 00 E0 2E 00 00 01 00 02 00 01 00 00 00 01 01 01 00 01 00 00 01 "
    "01 00 00 00 01 01 00 01 01 01 01 01 00 00 00 01 00 01 01 01 01 00 00 00 "
    "00 00 01 00 00 01 01 00 01 00 00 00 01 00 01 00 00 00 00 00 00 01 00 00 "
    "00 01 00 01 01 00 00 00 01 00");

// clang-format off
constexpr auto kSizesMm = Values<double, 24>({
    1.0, 3.0, 3.0, 1.27, 0.0, 0.0, 3.0, 0.005, 0.005, 15.0, 0.4, 20.0, 6.0, 6.0, 3.0, 1.0, 2.0, 2.0,
    7.0, 30.0, 25.0, 12.0, 10.0, 10.0});
// Has to keep the order of kSizesMm, since WriteSizes cuts both tables at the same indices. The
// entries are not all conversions: 1.27 mm is exactly 0.05 inch, but 20.0 is paired with 1.0, and
// 15.0 is the same in both.
constexpr auto kSizesInch = Values<double, 24>({
    1.0, 0.125, 0.125, 0.05, 0.0, 0.0, 0.125, 0.005, 0.005, 15.0, 0.4, 1.0, 0.3, 0.3, 0.15, 1.0,
    2.0, 2.0, 0.25, 30.0, 1.0, 0.5, 0.3937, 0.3937});
// From NX 1980 the tail is split by width into three tables, so that words and half-words can be
// written typed instead of as ready bytes.
constexpr auto kNx1980Words = Values<uint32_t, 26>({
    0, 216, 1, 8, 0, 216, 8, 0, 103, 8, 3, 193, 3, 10, 103, 8, 3, 500, 3, 0, 216, 1, 9, 1, 0, 3});
// The 36 terms give 43 values, because Times(8, 0) stands for eight of them.
constexpr auto kNx1980HalfWords = Values<uint16_t, 43>({
    3, 135, 0, 8, 0, 0, 135, 0, 10, 135, 1, 8, 135, 0, 8, 4, 1, 0, 0, 0, 0, 159, Times(8, 0), 96, 1,
    0, 0, 0, 0, 211, 0, 12000, 0, 1, 2, 1});
constexpr auto kNx1980Flags = Values<uint8_t, 68>({
    0, 0, 1, 1, 1, 0, 1, 0, 0, 1, 1, 0, 0, 0, 1, 1, 0, Times(5, 1), 0, 0, 0, 1, 0, 1, 1, 1, 1,
    Times(5, 0), 1, 0, 0, 1, 1, 0, 1, 0, 0, 0, 1, 0, 1, Times(6, 0), 1, 0, 0, 0, 1, 0, 1, 1, 0, 0,
    0, 1, 0});
// clang-format on

void WriteBeforeNx8(RecordWriter& out) {
  const int version = out.version();
  const bool inch = out.inch();
  const double longer = inch ? 0.125 : 3.0;
  const double shorter = inch ? 0.05 : 1.27;
  if (version == kNx1) {
    out.NoObject().U8(0).NoObject().U8(0);
  } else if (version == kNx3) {
    // NX 3 has the longer length twice before the shorter one. The layout of NX 5 and NX 7 starts
    // with one of each and repeats the longer after 1.0.
    out.F64(longer, longer, shorter, 0.0, 0.0, 1.0).U8(0).NoObject().U8(0).NoObject().F64(0.0, 0.0);
    out.U32(0).U16(0xFFFF).U32(4).U16(2, 3).F64(0.0).U32(130, 257).Raw(kNx3End);
  } else {
    out.F64(longer, shorter, 0.0, 0.0, 1.0, longer, longer, 0.005, 0.005, 15.0, 0.7);
    if (version == kNx5) out.U8(0).NoObject().U8(0).NoObject().Raw(kNx5End);
    // NX 7 has one more size that depends on the units, and a single object and zero byte where NX
    // 5 has two of each.
    if (version == kNx7) out.F64(inch ? 1.0 : 20.0).NoObject().U8(0).Raw(kNx7End);
  }
}

// The units choose the table and the generation its length. NX 8 gets 10 + 1 + 4 = 15 values, NX
// 10 and NX 12 get 10 + 1 + 11 = 22, and NX 1980 gets all 24, with 0.4 as the eleventh.
void WriteSizes(RecordWriter& out) {
  const std::span<const double> sizes = ByUnits(out, kSizesMm, kSizesInch);
  if (out.version() >= kNx1980) {
    out.F64s(sizes);
    return;
  }
  // Before NX 1980 the eleventh value is 0.7 in both units, and the list ends sooner.
  out.F64s(sizes.first(10)).F64(0.7).F64s(sizes.subspan(11, out.version() < kNx10 ? 4 : 11));
}

void WriteSheetsAndSingleLines(RecordWriter& out) {
  // Appends to the same record as out, so calls on the two may alternate and keep their order.
  // Only what goes through fields is raw before NX 1980.
  FieldWriter fields = RawIf(out.version() < kNx1980, out);
  out.NoObject().NoText().NoObject().NoText().NoObject();
  fields.Text3("1");
  out.Instance(kSheetNumbers);
  fields.Text3("A");

  out.Class("UGS::Drawing::SingleLineRepresentation");
  fields.ItemCount(2).Text4("Plate").Text4("Profile").ItemCount(2);
  // These are the two items counted at the end of the line above. Single bytes have no byte order,
  // so they can go straight to out.
  out.U8(1, 1);
  for (int i = 0; i < 6; ++i) fields.ItemCount(2).U32(0, 0);
  out.NoText();
}

}  // namespace

void ug_DrawingsRoot::Write(ug_part& part, OmSegment& segment, int /*ordinal*/) {
  RecordWriter out(part, segment);
  const int version = out.version();
  // The root is linked through the parameter chain only before NX 1980, and through nextInRing
  // from then on.
  WriteRootFrame(out, version < kNx1980 ? ChainLink(segment, *this) : nextInRing, 44);
  if (version < kNx8) return WriteBeforeNx8(out);

  WriteSizes(out);
  WriteSheetsAndSingleLines(out);
  if (version == kNx8) out.Raw(kNx8End);
  if (version == kNx10) out.NoClass().NoClass().Raw(kNx10End);
  if (version >= kNx12) out.NoClass().NoClass().NoClass().NoObject();
  if (version == kNx12) out.NoObject().Raw(kNx12End);
  // The map instance stands where NX 12 writes its second NoObject.
  if (version >= kNx1980) {
    out.Instance("UGS::OM::SafeStringObjectMap");
    out.U32s(kNx1980Words).U16s(kNx1980HalfWords).Raw(kNx1980Flags);
  }
}

void ug_DrawingSheetNumberManager::Write(ug_part& part, OmSegment& segment, int /*ordinal*/) {
  RecordWriter out(part, segment);
  // The texts are raw in every generation, while those of the root are raw only before NX 1980.
  // NoText runs as the argument of Raw, so it is written ahead of them.
  Raw(out.NoText()).Text3("1").Text3("IOQ");
  Raw(out.NoText()).Text3("A");
}

}  // namespace Tessra
