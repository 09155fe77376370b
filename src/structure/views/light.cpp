#include "structure/views/light.h"

#include "structure/views/view_fields.h"

namespace Tessra {
namespace {

constexpr int kLightType = 182;

enum LightKind { kAmbient = 0, kDistant = 1, kEye = 2, kPoint = 3, kSpot = 4, kScene = 6 };

struct StandardLight {
  std::string_view name;
  LightKind kind;
  double intensity;
  int flagA;
  int flagB;
  Vec3 position;
  Vec3 target;
  // A bit for each of the six coordinates, in their order: it is little-endian in every part.
  unsigned rawCoordinates = 0;
};

// clang-format off
constexpr StandardLight kLights[] = {
  {"Standard Eye",               kEye,     1.0,  1, 1, {0.0, 0.0, 1.0}, {0.0, 0.0, 0.0}},
  {"Standard Z Distant",         kDistant, 0.7,  1, 0, {0.0, 0.0, 200.0}, {0.0, 0.0, 0.0}},
  {"Standard Z Point",           kPoint,   1.0,  1, 0, {68.39667, 140.3426, 87.73842}, {0.0, 0.0, 0.0}},
  {"Standard Z Spot",            kSpot,    1.0,  1, 0, {67.85685, 138.7351, 86.26704}, {0.0, 0.0, 0.0}},
  {"Standard Up-Right Distant",  kDistant, 0.7,  1, 0, {0.6963, 0.6963, 0.174}, {0.0, 0.0, 0.0}},
  {"Standard Up-Left Distant",   kDistant, 0.7,  1, 0, {-0.6666, 0.3333, 0.6666}, {0.0, 0.0, 0.0}},
  {"Scene Ambient",              kAmbient, 0.15, 1, 1, {0.0, 0.0, 1.0}, {0.0, 0.0, 0.0}},
  {"Scene Left Top",             kScene,   0.45, 0, 0, {-138.9485, 81.58735, 0.5773503}, {-138.3711, 81.01, 0.0}},
  {"Scene Top",                  kScene,   0.1,  0, 0, {0.0, 82.01, -3.552713678800501e-15}, {-1.7763568394002505e-15, 81.01, 3.552713678800501e-15}, 0b001'101},
  {"Scene Right Top",            kScene,   0.85, 0, 0, {138.9485, 81.58735, 0.5773503}, {138.3711, 81.01, 0.0}},
  {"Scene Front",                kScene,   0.15, 0, 0, {5.684341886080802e-14, 0.0, 615.8808}, {5.684341886080802e-14, 2.842170943040401e-14, 614.8808}, 0b100'110},
  {"Scene Left Bottom",          kScene,   0.1,  0, 0, {-138.9485, -81.58735, 0.5773503}, {-138.37113, -81.01, 0.0}},
  {"Scene Bottom",               kScene,   0.1,  0, 0, {0.0, -82.01, 3.552713678800501e-15}, {1.7763568394002505e-15, -81.01, -3.552713678800501e-15}, 0b001'101},
  {"Scene Right Bottom",         kScene,   0.1,  0, 0, {138.9485, -81.58735, 0.5773503}, {138.3711, -81.01, 1.4210854715202004e-14}, 0b000'001},
};

constexpr StandardLight kNx2412MillimeterLights[] = {
  {"Standard Eye",               kEye,     1.0,  1, 1, {0.0, 0.0, 1.0}, {0.0, 0.0, 0.0}},
  {"Standard Z Distant",         kDistant, 0.7,  1, 0, {0.0, 0.0, 200.0}, {0.0, 0.0, 0.0}},
  {"Standard Z Point",           kPoint,   1.0,  1, 0, {66.3188, 127.407, 71.5582}, {0.0, 0.0, 0.0}},
  {"Standard Z Spot",            kSpot,    1.0,  1, 0, {69.1905, 147.175, 96.866}, {0.0, 0.0, 0.0}},
  {"Standard Up-Right Distant",  kDistant, 0.7,  1, 0, {0.6963, 0.6963, 0.174}, {0.0, 0.0, 0.0}},
  {"Standard Up-Left Distant",   kDistant, 0.7,  1, 0, {-0.6666, 0.3333, 0.6666}, {0.0, 0.0, 0.0}},
  {"Point 1",                    kPoint,   0.75, 1, 0, {0.0, 0.0, 0.0}, {0.0, 0.0, 0.0}},
  {"Point 2",                    kPoint,   0.75, 1, 0, {0.0, 0.0, 0.0}, {0.0, 0.0, 0.0}},
  {"Distant 1",                  kDistant, 0.5,  1, 0, {-2.0, 2.0, 1.0}, {-1.0, 1.0, 0.0}},
  {"Distant 2",                  kDistant, 0.5,  1, 0, {2.0, 2.0, 1.0}, {1.0, 1.0, 0.0}},
  {"Scene Left Top",             kScene,   0.12, 0, 0, {-146.336, 93.0228, 0.57735}, {-145.759, 92.4454, 0.0}},
  {"Scene Top",                  kScene,   0.45, 0, 0, {0.0, 93.4454, 0.0}, {0.0, 92.4454, 0.0}},
  {"Scene Right Top",            kScene,   0.4,  0, 0, {146.336, 93.0228, 0.57735}, {145.759, 92.4454, 0.0}},
  {"Scene Front",                kScene,   0.85, 0, 0, {5.68434e-14, 0.0, 665.434}, {5.68434e-14, 2.84217e-14, 664.434}},
  {"Scene Left Bottom",          kScene,   0.68, 0, 0, {-146.336, -93.0228, 0.57735}, {-145.759, -92.4454, 0.0}},
  {"Scene Bottom",               kScene,   0.1,  0, 0, {0.0, -93.4454, 0.0}, {0.0, -92.4454, 0.0}},
  {"Scene Right Bottom",         kScene,   0.23, 0, 0, {146.336, -93.0228, 0.57735}, {145.759, -92.4454, 0.0}},
};

constexpr StandardLight kNx2412InchLights[] = {
  {"Standard Eye",               kEye,     1.0,  1, 1, {0.0, 0.0, 1.0}, {0.0, 0.0, 0.0}},
  {"Standard Z Distant",         kDistant, 0.7,  1, 0, {0.0, 0.0, 200.0}, {0.0, 0.0, 0.0}},
  {"Standard Z Point",           kPoint,   1.0,  1, 0, {2.61098, 5.01601, 2.81725}, {0.0, 0.0, 0.0}},
  {"Standard Z Spot",            kSpot,    1.0,  1, 0, {2.72403, 5.79429, 3.81362}, {0.0, 0.0, 0.0}},
  {"Standard Up-Right Distant",  kDistant, 0.7,  1, 0, {0.6963, 0.6963, 0.174}, {0.0, 0.0, 0.0}},
  {"Standard Up-Left Distant",   kDistant, 0.7,  1, 0, {-0.6666, 0.3333, 0.6666}, {0.0, 0.0, 0.0}},
  {"Point 1",                    kPoint,   0.75, 1, 0, {0.0, 0.0, 0.0}, {0.0, 0.0, 0.0}},
  {"Point 2",                    kPoint,   0.75, 1, 0, {0.0, 0.0, 0.0}, {0.0, 0.0, 0.0}},
  {"Distant 1",                  kDistant, 0.5,  1, 0, {-2.0, 2.0, 1.0}, {-1.0, 1.0, 0.0}},
  {"Distant 2",                  kDistant, 0.5,  1, 0, {2.0, 2.0, 1.0}, {1.0, 1.0, 0.0}},
  {"Scene Left Top",             kScene,   0.12, 0, 0, {-6.31589, 4.21693, 0.57735}, {-5.73854, 3.63958, -6.66134e-16}},
  {"Scene Top",                  kScene,   0.45, 0, 0, {1.11022e-16, 4.63958, 0.0}, {0.0, 3.63958, 2.22045e-16}},
  {"Scene Right Top",            kScene,   0.4,  0, 0, {6.31589, 4.21693, 0.57735}, {5.73854, 3.63958, 4.44089e-16}},
  {"Scene Front",                kScene,   0.85, 0, 0, {1.77636e-15, 0.0, 26.1982}, {1.77636e-15, 0.0, 25.1982}},
  {"Scene Left Bottom",          kScene,   0.68, 0, 0, {-6.31589, -4.21693, 0.57735}, {-5.73854, -3.63958, -4.44089e-16}},
  {"Scene Bottom",               kScene,   0.1,  0, 0, {-1.11022e-16, -4.63958, 0.0}, {0.0, -3.63958, -2.22045e-16}},
  {"Scene Right Bottom",         kScene,   0.23, 0, 0, {6.31589, -4.21693, 0.57735}, {5.73854, -3.63958, 6.66134e-16}},
};
// clang-format on
static_assert(std::size(kLights) == 14);
static_assert(std::size(kNx2412MillimeterLights) == 17 && std::size(kNx2412InchLights) == 17);

std::span<const StandardLight> StandardLightTable(const ug_part& part) {
  if (part.version < kNx2412) return kLights;
  return part.inch ? kNx2412InchLights : kNx2412MillimeterLights;
}

void WriteLight(RecordWriter& out, const StandardLight& light) {
  out.ClassByVersion("UGS::LIGHT").F64(light.intensity, 1, 1, 1);  // white

  unsigned bit = 0b100'000;
  for (const Vec3& point : {light.position, light.target}) {
    for (double coordinate : point) {
      (light.rawCoordinates & bit) != 0 ? out.RawF64(coordinate) : out.F64(coordinate);
      bit >>= 1;
    }
  }

  light.kind == kSpot ? out.F64(1, 60, 15, 0) : out.F64(1, 60, 5, 2);
  out.U32(light.kind, light.flagA);
  out.version() < kNx8 ? out.U32(0, light.flagB, 256, 4) : out.U32(light.flagB, 256, 4, 0);
}

}  // namespace

ug_LightSource::ug_LightSource() { objectType = kLightType; }

void ug_LightSource::Write(ug_part& part, OmSegment& segment, int ordinal) {
  RecordWriter out(part, segment);
  const std::span<const StandardLight> lights = StandardLightTable(part);
  if (ordinal > std::ssize(lights)) ThrowBrokenInvariant("a part has only the standard lights");
  const StandardLight& light = lights[ordinal - 1];

  uint32_t link = nextInRing;
  if (ordinal < std::ssize(lights)) {
    if (out.version() < kNx2412) link = objectNumber + 1;
  } else if (out.version() < kNx10) {
    link = segment.FindObjectNumberLoose("LIGHT_source");
  }

  out.Opening(link).OptionalValueHeader();
  out.Areas(ItemsArea{AreaItem::kSubRecord, AreaHeader::Word(0x003E6062), 1,
                      [&] { WriteLight(out, light); }},
            NameRecordArea{light.name});
  out.TypeDescriptorLastBeforeNx8(kLightType, 0, 3, 0);
}

}  // namespace Tessra
