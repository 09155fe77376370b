/*
 * Writes the display settings of a part as one record, in the layout of the generation that the
 * writer reports. V15 gets a short record of fixed blocks. Later generations share a start, from
 * the frame to the random colours, and then part ways into one of three ends: before NX 10, before
 * NX 1980, or newer. The helpers append to the same RecordWriter, so the order of calls is the
 * layout of the record, and a value added or left out shifts what follows.
 */
#include "structure/roots/display_root.h"

#include "structure/display/creation_defaults.h"
#include "structure/roots/fixed_data.h"
#include "structure/roots/parameter_chain.h"

namespace Tessra {
namespace {

// The V15 blocks are constants, so units and stored backgrounds make no difference to them.
constexpr auto kV15Start = Hex<90>(
    "FF FF 35 00 15 00 03 00 00 00 7B 14 AE 47 E1 7A 74 3F 00 00 00 00 00 00 "
    "00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 "
    "00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 7B 14 AE 47 E1 7A "
    "74 3F 7B 14 AE 47 E1 7A 74 3F 00 00 00 00 00 00 2E 40");
constexpr auto kV15FaceAnalysis = Hex<196>(
    "00 00 00 00 00 00 F0 3F 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 "
    "00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 "
    "00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 "
    "00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 "
    "00 00 00 00 00 6A F8 40 00 00 00 00 00 00 F0 3F 7B 14 AE 47 E1 7A 74 3F "
    "7B 14 AE 47 E1 7A 74 3F 00 00 00 00 00 00 2E 40 33 33 33 33 33 33 D3 3F "
    "00 00 00 00 00 00 00 00 08 00 00 00 00 00 00 00 01 00 00 00 64 00 00 00 "
    "00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 01 00 00 00 20 00 00 00 "
    "01 00 00 00");
constexpr auto kV15End = Hex<11>("00 00 00 00 01 00 05 00 FE FF 00");
constexpr auto kFaceAnalysis = Hex<178>(
    "03 01 00 00 00 00 00 00 00 00 00 00 00 00 01 00 00 00 20 00 00 00 00 00 "
    "00 00 00 00 00 00 08 00 00 00 00 00 00 00 01 00 00 00 64 00 00 00 00 00 "
    "00 00 00 00 00 00 00 00 00 00 02 00 00 00 00 00 00 00 00 00 00 00 02 00 "
    "00 00 00 00 00 00 00 00 00 00 02 00 00 00 00 00 00 00 00 00 00 00 02 00 "
    "00 00 00 00 00 00 00 00 00 00 02 00 00 00 00 00 00 00 00 00 00 00 02 00 "
    "00 00 00 00 00 00 00 00 00 00 02 00 00 00 00 00 00 00 00 00 00 00 02 00 "
    "00 00 00 00 00 00 00 00 00 00 02 00 00 00 00 00 00 00 00 00 00 00 02 00 "
    "00 00 02 00 00 00 00 00 00 00");

// clang-format off
constexpr auto kFacetTolerances = Values<double, 28>({
    0.01, 0.005, 0.0005, 0.0005, 0.0005, 0.005, 0.003, 0.01, 0.005, 0.0025, 0.001, 0.0005, 0.005,
    0.000225, 0.0, 15.0, 6.0, 6.0, 3.0, 15.0, 0.0, 0.3, 0.3, 0.075, 0.02, 0.005, 0.3, 0.02});
// clang-format on

constexpr std::string_view kOptPointer = "UGS::OM::OptPointerValue";
constexpr std::string_view kOptBool = "UGS::OM::OptBoolValue";
constexpr std::string_view kRenderSetting = "UGS::DISPLAY_IrayPlusRayTracedStudioRenderSetting";
constexpr std::string_view kAnimationSetting = "UGS::DISPLAY_IrayPlusAnimationSetting";

// Starts an optional value with the index that this segment gives the attribute. The caller has to
// write the value itself straight after it, on the writer that comes back.
RecordWriter& OptAtt(RecordWriter& out, std::string_view attribute) {
  return out.U32(out.segment().FindOptAttIndex(attribute));
}

// NX 8 gets five values, the four of the first line and -1.0, while NX 1980 gets ten, two and then
// eight. NX 5 and NX 7 move 15.0 from the fourth place to the second and write it raw.
void WriteTolerances(RecordWriter& out) {
  const int version = out.version();
  if (version < kNx5 || version == kNx8) out.F64(0.005, 0.005, 0.005, 15.0);
  if (version == kNx5 || version == kNx7) out.F64(0.005).RawF64(15.0).F64(0.005, 0.005);
  if (version == kNx8) out.F64(-1.0);
  if (version >= kNx10) out.F64(0.005, 1.0);
  if (version >= kNx1980) out.F64(0.0, 0.0, 0.0, 0.0, 0.0, 1.0, 0.0, 0.2);
}

// Used from NX 8 on. The first value depends on the units. Ahead of the byte table stand 59
// doubles, or 63 in NX 8, whose four extra ones come before the eight groups of four.
void WriteFaceAnalysis(RecordWriter& out) {
  out.ClassByVersion("UGS::DISPLAY_face_analysis").F64(out.inch() ? 1.0 : 25.4).Zeros<double>(11);
  out.F64(100000.0, 1.0);
  if (out.version() == kNx8) out.F64(0.005, 0.005, 15.0, 0.3);
  for (int i = 0; i < 8; ++i) out.F64(0.0, 0.0, 100000.0, 1.0);
  out.Zeros<double>(5).F64(100000.0, 1.0).Zeros<double>(6);

  // Newer fields go in behind byte 6, the zeros of NX 2412 ahead of the NoClass of NX 10. NX 2412
  // thus gets 6 bytes, 20 zeros, NoClass, the other 172 bytes and a final 1.
  constexpr size_t kNewFieldsAt = 6;
  out.Raw(std::span(kFaceAnalysis).first(kNewFieldsAt));
  if (out.version() >= kNx2412) out.Zeros(20);
  if (out.version() >= kNx10) out.NoClass();
  out.Raw(std::span(kFaceAnalysis).subspan(kNewFieldsAt));
  if (out.version() >= kNx12) out.U8(1);
}

// Two colours, from 0 to 255.
std::array<int, 6> DefaultBackground(int version) {
  // The tests run from old to new, so each needs only an upper bound. NX 7 fails the first two and
  // gets 180, 182, 184 and then 230, 232, 234.
  if (version < kNx3) return {35, 35, 75, 14, 105, 150};
  if (version < kNx7) return {150, 190, 220, 230, 230, 230};
  if (version < kNx1980) return {180, 182, 184, 230, 232, 234};
  return {255, 255, 255, 255, 255, 255};
}

void WriteBackgrounds(RecordWriter& out, const ug_DisplayRoot& root) {
  const bool newer = out.version() >= kNx1980;
  out.ClassByVersion("UGS::DISPLAY_background");
  for (const ug_DisplayRoot::Background& background : root.backgrounds) {
    if (background.colors) {
      for (const Vec3& color : *background.colors) out.Point(color);
    } else {
      // Levels become fractions of 1, so 35 is written as about 0.137. Before NX 1980 they stay
      // little-endian even in a big-endian part.
      for (int level : DefaultBackground(out.version())) RawIf(!newer, out).F64(level / 255.0);
    }
  }
  if (newer) out.U8(0);
  out.U32(root.backgrounds[0].flag, root.backgrounds[1].flag);
  if (newer) out.U32(0);
}

// All that follows the first words of the random colours, up to NX 8.
void WriteOldEnd(RecordWriter& out, int translucency) {
  // Translucency is the one value here that the caller supplies, and its place moves: it is the
  // eighth half-word in NX 1, the seventh in NX 3 and the fifth in NX 5.
  switch (out.version()) {
    case kNx1:
      out.U32(0, 0, 1).InstanceLoose("LAYOUT_canned");
      out.U16(5, 15, 173, 186, 145, 216, 7, translucency, 0xFFFE, 1).U8(1, 1, 0, 0, 1, 1, 0);
      break;
    case kNx3:
      out.U32(0, 0, 1, 0).InstanceLoose("LAYOUT_canned");
      out.U16(44, 173, 114, 188, 216, 44, translucency, 0xFFFE, 1);
      out.Raw(Hex<9>("BC 00 01 00 00 01 01 01 01"));
      break;
    case kNx5:
      out.U32(1).InstanceLoose("LAYOUT_canned").U32(0, 0, 0);
      out.U16(114, 188, 216, 44, translucency, 44, 1).Raw(Hex<8>("BC 00 00 01 00 01 00 01"));
      break;
    case kNx7:
      out.NoClass().InstanceLoose("LAYOUT_canned").U32(0, 0, 0);
      out.Raw(Hex<10>("01 00 00 00 95 00 D8 00 2C 00")).U16(translucency);
      out.Raw(Hex<20>("2C 00 01 00 95 00 4C 00 01 00 46 00 FF FF 00 01 00 01 00 01"));
      break;
    default:
      out.NoClass().NoObject().NoObject().InstanceLoose("LAYOUT_canned");
      Raw(out).U32(0, 1, 0, 0);
      out.NoObjects(5);
      out.Raw(Hex<14>("01 00 95 00 2C 00 4C 00 95 00 D8 00 2C 00")).U16(translucency);
      out.Raw(Hex<12>("01 00 46 00 FF FF 01 00 01 00 00 01"));
  }
}

void WriteShadowsAndEmphasis(RecordWriter& out) {
  out.Class("UGS::Display::LWRTShadows").F64(0.005);
  out.Class("UGS::Display::SoftShadows").F64(89.9).U32(5, 5).U8(0);
  out.Class("UGS::Display::AmbientShadows").F64(0.0, 1.0).U32(0, 1, 2);
  out.Class("UGS::Display::PartEmphasis");
  // Each gray is written three times, the first as 177 / 255, about 0.694, which makes fifteen raw
  // doubles.
  for (double gray : {177 / 255.0, 0.6, 0.6, 0.8, 0.6}) Raw(out).F64(gray, gray, gray);
  out.NoClass().U32(44, 70, 1, 1, 75, 1, 75, 7, 85);
}

// The options for shaded views hold those for advanced visualisation as an optional value.
void WriteFacetingOptions(RecordWriter& out) {
  const int version = out.version();
  out.Class("UGS::Display::DisplayBodyContainer");
  version < kNx1980 ? out.NoObject() : out.Instance("UGS::Display::DisplayBodySet");
  out.NoObject();

  // The classes of the optional values are listed first, and the values follow in reverse: two
  // booleans, the pointer m_nextInstance and, in NX 10, the double m_partBoxScale. Class and value
  // have to come and go together.
  out.Class("UGS::Display::FacetingOptionsShadedViews").F64(1.0);
  if (version == kNx10) out.Class("UGS::OM::OptDoubleValue");
  out.Class(kOptPointer).Class(kOptBool).Class(kOptBool).NoClass();
  OptAtt(out, "m_saveDisplayFacets").U8(1);
  OptAtt(out, "m_savedAdvancedDisplayFacets").U8(0);
  // The inner options are written in place, as the value of this attribute, so the outer record
  // goes on only after they are complete.
  OptAtt(out, "m_nextInstance").Class("UGS::Display::FacetingOptionsAdvVisViews").F64(1.0);
  if (version == kNx12 || version == kNx1980) {
    out.Class(kOptPointer).NoClass();
    OptAtt(out, "m_facetTolerances").Class("UGS::Display::FacetingTolerancesAdvVisViews");
    if (version == kNx12) out.F64s(kFacetTolerances);
  }
  out.NoClass().U32(1).U8(0);
  if (version == kNx10) OptAtt(out, "m_partBoxScale").F64(2.0);
  out.U32(1).U8(0).ItemCount(9).U32(1, 1, 1, 1, 2, 2, 3, 3, 3);
}

void WriteNx12Rendering(RecordWriter& out) {
  out.NoClass().Class(kRenderSetting);
  // Each count has to match what follows it: 17 words, then two doubles, then two texts.
  out.ItemCount(17).U32(1, 300, 0, 0, 0, 1, 800, 600, 0, 150, 0, 0, 0, 300, 1, 0xFFFFFFFF, 2);
  out.ItemCount(2).F64(5.4, 4.0).ItemCount(2).Text4("").Text4("");
  out.F32(1.25, 1.0, 1.0).U32(1, 1, 2, 100, 0, 50, 10, 10, 10, 1).U8(1, 0);
}

// NX 12 differs from NX 10 by its rendering block, a filter collection where NX 10 has no object,
// and twelve closing flags instead of ten.
void WriteNx10Or12End(RecordWriter& out, int translucency) {
  const bool nx10 = out.version() == kNx10;
  if (nx10) out.NoObject();
  if (!nx10) WriteNx12Rendering(out);
  out.InstanceLoose("UGS::LAYOUT_canned").U32(0, 1, 0, 0).NoObject().NoObject();
  nx10 ? out.NoObject() : out.Instance("UGS::PMI_filter_collection");
  out.NoObject().NoObject().U32(0);
  out.U16(1, 149, 44, 76, 149, 216, nx10 ? 44 : 1, translucency, 0xFFFF);
  nx10 ? out.U8(1, 0, 1, 0, 0, 1, 0, 1, 1, 0) : out.U8(1, 1, 1, 0, 0, 1, 0, 1, 1, 0, 0, 1);
}

// A generation that lacks the class of one of these settings has no such sub-record.
void WriteRendering(RecordWriter& out) {
  out.NoClass().ClassOrNone(kRenderSetting);
  // This search has to agree with ClassOrNone above: without the class its values must stay out
  // too, or they would be read as the next fields.
  if (out.segment().FindClassRecord(kRenderSetting) != nullptr) {
    out.F64(1.0, 0.95).Text4("").NoClass().F32(1.25, 1.0, 1.0);
    out.U32(1, 1, 2, 100, 0, 50, 10, 10, 10, 1, 1, 300, 0, 0, 800, 600, 0, 300, 2, 0, 2, 1000);
    out.U8(1, 0, 0, 1, 1);
  }
  out.NoClass().ClassOrNone(kAnimationSetting);
  if (out.segment().FindClassRecord(kAnimationSetting) != nullptr) {
    out.F64(0.0, 60.0, 1.0, 0.95).Text4("").Text4("").Text4("").NoClass();
    out.U32(0, 640, 480, 0, 15, 2, 60, 0, 0, 0, 1000, 1).U8(1, 0, 0, 0);
  }
  out.NoClass().NoClass();
}

void WriteLightSets(RecordWriter& out) {
  constexpr std::string_view kLightSet = "UGS::Display::LightSet";
  // Each set is a count, that many light names and then its own name. The last text repeats the
  // name of the first set.
  out.Class("UGS::Display::LightSets").ItemCount(2);
  out.Class(kLightSet).ItemCount(4).Text4("Scene Left Top").Text4("Scene Right Top");
  out.Text4("Scene Left Bottom").Text4("Scene Right Bottom").Text4("sceneLightSet");
  out.Class(kLightSet).ItemCount(4).Text4("Point 1").Text4("Point 2");
  out.Text4("Distant 1").Text4("Distant 2").Text4("analysisLightSet");
  out.Text4("sceneLightSet").NoClass();
}

// Takes no translucency, unlike the older ends: the half-word before 0xFFFF, which holds it in NX
// 12, is 0 here.
void WriteNewEnd(RecordWriter& out) {
  WriteRendering(out);
  if (out.version() >= kNx2412) WriteLightSets(out);
  out.Instance("UGS::LAYOUT_canned").U32(3, 1, 3, 0, 152, 119, 84, 103, 128, 0, 1);
  if (out.version() < kNx2412) out.U32(3);
  out.U16(1, 149, 44, 76, 149, 216, 1, 0, 0xFFFF).U8(1, 1, 1, 0, 0, 1, 0, 1, 1, 0, 0, 1);
  // The closing zeros grow in number: 5 in NX 1980, 6 in NX 2212 and 7 in NX 2412.
  out.Zeros(out.Pick({{kNx1980, 5}, {kNx2212, 6}, {kNx2412, 7}}));
}

}  // namespace

void ug_DisplayRoot::Write(ug_part& part, OmSegment& segment, int /*ordinal*/) {
  RecordWriter out(part, segment);
  const int version = out.version();
  if (version == kV15) {
    out.Opening(ChainLink(segment, *this)).Raw(kV15Start);
    out.Class("DISPLAY_face_analysis").Raw(kV15FaceAnalysis);
    out.InstanceLoose("LAYOUT_canned").Raw(kV15End);
    return;
  }

  WriteRootFrame(out, ChainLink(segment, *this), 21);
  WriteTolerances(out);
  // Before NX 8 a NoClass holds the place of the face analysis.
  if (version < kNx8) out.NoClass();
  if (version >= kNx8) WriteFaceAnalysis(out);
  out.ClassByVersion("UGS::DISPLAY_view_expstat").U8(0);
  WriteBackgrounds(out, *this);
  out.ClassByVersion("UGS::DISPLAY_random_color").U32(0, 1, 0);

  const int translucency = GetCreationDefaults(part).translucency;
  // The old end completes the record, so the return keeps the fields below out of it.
  if (version < kNx10) return WriteOldEnd(out, translucency);

  out.NoClass().NoClass();
  // NX 10 has two more NoClass where NX 12 and newer have shadows and emphasis.
  if (version == kNx10) out.NoClass().NoClass();
  if (version >= kNx12) WriteShadowsAndEmphasis(out);
  WriteFacetingOptions(out.NoClass().NoClass());
  version < kNx1980 ? WriteNx10Or12End(out, translucency) : WriteNewEnd(out);
}

}  // namespace Tessra
