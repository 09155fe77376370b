/*
 * Creates feature control frames from the first row of the caller's data and writes them as
 * records. CheckFcf has to accept the data first, since CreateGdtFcf reads that row without
 * testing it. CreateGdtFcf makes the frame, ties it to its feature and links a datum's reference
 * frame where the characteristic calls for one. The table of characteristics serves both ends: it
 * supplies the classes to declare at creation and the names to look up when the row is written.
 */
#include "annotation/gdt/fcf.h"

#include <algorithm>

#include "annotation/common/annotation_origin.h"
#include "annotation/gdt/datum.h"
#include "annotation/gdt/lettering_data.h"
#include "annotation/gdt/record_pieces.h"
#include "annotation/gdt/shared_classes.h"
#include "annotation/gdt/subfeature.h"
#include "annotation/gdt/tables/symbols.h"
#include "geometry/matrix.h"
#include "geometry/record_pieces.h"

namespace Tessra {
namespace {

constexpr uint16_t kFrameColor = 134;

constexpr std::string_view kFcf = "UGS::FCF";
constexpr std::string_view kParms = "UGS::FCF_parms";
constexpr std::string_view kMethodBase = "UGS::FCF_method_base";
constexpr std::string_view kZone = "UGS::TOL_zone";

// One row ties a characteristic to all that depends on it. The symbol is a lookup key for
// FindSymbolMaster and must match the name used there, such as "Parallel" for parallelism. The
// group is the parent of the row's class and the zone is written separately; both refer to
// constants that last as long as the program.
struct Characteristic {
  TVX_GDT_CHARACTERISTIC value;
  std::string_view symbol;
  std::string_view className;
  uint32_t classNumber;
  ClassIds classIds;
  const ClassDeclaration& group;
  const ClassDeclaration& zone;
};

// clang-format off
constexpr ClassDeclaration kFcfClasses[] = {
  {kAlways, kFcf,                  kOwnModule, 9, 1000,  "UGS::TOL_FEAT_specification", "UGS::FCF_base", {0x68F51E1E, 0xBC458ECE}},
  {kAlways, "UGS::FCF_base",       kFcf,       9, 500,   kAtEnd, "UGS::ANNOT_gdt",     {0x3A74A01C, 0x153AD194}},
  GdtClass::kAnnotGdt,
  GdtClass::kContainer,
  GdtClass::kAnnotation,
  GdtClass::kDraftBase,
  GdtClass::kAnnotParent,
  {kAlways, "UGS::FCF_frame_refs", kFcf,       9, 22000, kAtEnd, kMethodBase,          {0x252233F4, 0x91088596}},
  {kAlways, kMethodBase,           kFcf,       9, 24000, kAtEnd, "UGS::OM::SubObject", {0x4FBBA487, 0x02CC5D05}},
  {kAlways, kZone,                 "UGS::TOL", 6, 9000,  kAtEnd, "UGS::TOL_tolerance", {0x0EA00771, 0x1B20A10E}},
  GdtClass::kTolerance,
  GdtClass::kTolCache,
  GdtClass::kTol,
  {kAlways, kParms,                kFcf,       9, 25000, kAtEnd, kMethodBase,          {0xD06D2E95, 0x02CC5D05}},
};

// The five groups stand between the characteristic classes and kParms, which kFcfClasses declares
// for every frame. A group itself is declared when a characteristic that belongs to it is first
// used.
constexpr ClassDeclaration kForm        = {kAlways, "UGS::FCF_form",        kFcf, 9, 17000, kAtEnd, kParms, {0xDC143A36, 0x02CC5D05}};
constexpr ClassDeclaration kProfile     = {kAlways, "UGS::FCF_profile",     kFcf, 9, 2000,  kAtEnd, kParms, {0x54BD1AEC, 0x02CC5D05}};
constexpr ClassDeclaration kOrientation = {kAlways, "UGS::FCF_orientation", kFcf, 9, 5000,  kAtEnd, kParms, {0x8A8F9936, 0x02CC5D05}};
constexpr ClassDeclaration kLocation    = {kAlways, "UGS::FCF_location",    kFcf, 9, 9000,  kAtEnd, kParms, {0xD502509D, 0x02CC5D05}};
constexpr ClassDeclaration kRunout      = {kAlways, "UGS::FCF_runout",      kFcf, 9, 14000, kAtEnd, kParms, {0x6BA3E5B6, 0x02CC5D05}};

// The zone depends on the characteristic alone and not on the tolerance given: cylindrical for
// straightness, position and concentricity, offset for the profile of a surface, and planar for
// the rest.
constexpr ClassDeclaration kCylindrical = {kAlways, "UGS::TOL_cylindrical_zone",    "UGS::TOL", 6, 11000, kAtEnd, kZone, {0x3959E2E5, 0x470557A5}};
constexpr ClassDeclaration kPlanar      = {kAlways, "UGS::TOL_implied_planar_zone", "UGS::TOL", 6, 15000, kAtEnd, kZone, {0xC31948BE, 0x02CC5D05}};
constexpr ClassDeclaration kOffset      = {kAlways, "UGS::TOL_general_offset_zone", "UGS::TOL", 6, 13000, kAtEnd, kZone, {0xA53C71C4, 0x42483587}};

// The profile of a line has no classes.
constexpr Characteristic kCharacteristics[] = {
  {TVX_GDT_STRAIGHTNESS,     "Straightness",         "UGS::FCF_straightness",    19000, {0x463F4CFD, 0x90E70B28}, kForm,        kCylindrical},
  {TVX_GDT_FLATNESS,         "Flatness",             "UGS::FCF_flatness",        18000, {0xBFACC1A0, 0x02CC5D05}, kForm,        kPlanar},
  {TVX_GDT_CIRCULARITY,      "Circularity",          "UGS::FCF_circular",        20000, {0xAA058F7B, 0x02CC5D05}, kForm,        kPlanar},
  {TVX_GDT_CYLINDRICITY,     "Cylindricity",         "UGS::FCF_cylindrical",     21000, {0xCE86A646, 0x02CC5D05}, kForm,        kPlanar},
  {TVX_GDT_SURFACE_PROFILE,  "Profile of a Surface", "UGS::FCF_surface_profile", 4000,  {0x26D73A9D, 0x90E70B28}, kProfile,     kOffset},
  {TVX_GDT_ANGULARITY,       "Angularity",           "UGS::FCF_angular",         6000,  {0x62B55E8C, 0x02CC5D05}, kOrientation, kPlanar},
  {TVX_GDT_PERPENDICULARITY, "Perpendicularity",     "UGS::FCF_perpendicular",   8000,  {0x5A4B919E, 0x02CC5D05}, kOrientation, kPlanar},
  {TVX_GDT_PARALLELISM,      "Parallel",             "UGS::FCF_parallel",        7000,  {0xFB16D551, 0x02CC5D05}, kOrientation, kPlanar},
  {TVX_GDT_POSITION,         "Positional",           "UGS::FCF_position",        11000, {0xA6217F4B, 0x02CC5D05}, kLocation,    kCylindrical},
  {TVX_GDT_CONCENTRICITY,    "Concentricity",        "UGS::FCF_concentric",      10000, {0xA26272A6, 0x02CC5D05}, kLocation,    kCylindrical},
  {TVX_GDT_SYMMETRY,         "Symmetric",            "UGS::FCF_symmetric",       13000, {0x143AABE9, 0x02CC5D05}, kLocation,    kPlanar},
  {TVX_GDT_CIRCULAR_RUNOUT,  "Circular Runout",      "UGS::FCF_circular_runout", 15000, {0xC5FE1AB3, 0x02CC5D05}, kRunout,      kPlanar},
  {TVX_GDT_TOTAL_RUNOUT,     "Total Runout",         "UGS::FCF_total_runout",    16000, {0x48EFF03B, 0x02CC5D05}, kRunout,      kPlanar},
};
// Stops the build when a row is added or lost without the count being changed too.
static_assert(std::size(kCharacteristics) == 13);
// clang-format on

const Characteristic* FindCharacteristic(uint32_t value) {
  // A value without a row gives null, which the callers treat as having no classes or symbol and
  // not as an error.
  const auto* found = std::ranges::find(kCharacteristics, value, &Characteristic::value);
  return found != std::end(kCharacteristics) ? found : nullptr;
}

// The classes are fetched if they exist, so further frames with the same characteristic or group
// add no duplicates. The parent is named before it is declared, which works because the link is by
// name.
void DeclareClassesOf(OmSegment& segment, const Characteristic& known) {
  segment.GetOrCreateClassRecord({kAlways, known.className, kFcf, 9, known.classNumber, kAtEnd,
                                  known.group.name, known.classIds});
  segment.GetOrCreateClassRecord(known.group);
  segment.GetOrCreateClassRecord(known.zone);
}

// Decides both what CheckFcf demands and what CreateGdtFcf links. For a characteristic that
// returns false, such as position, a datum in the row is neither required nor linked.
bool NeedsDatum(uint32_t characteristic) {
  switch (characteristic) {
    case TVX_GDT_ANGULARITY:
    case TVX_GDT_PERPENDICULARITY:
    case TVX_GDT_PARALLELISM:
    case TVX_GDT_CONCENTRICITY:
    case TVX_GDT_CIRCULAR_RUNOUT:
    case TVX_GDT_TOTAL_RUNOUT: return true;
    default: return false;
  }
}

// Null unless the row begins with the tag of a datum feature.
ug_TolFeature* FindDatumFeature(const ug_part& part, const TVX_GDT_Frame& row) {
  // Only the first tag of the row is read, so a non-null array must hold at least one.
  if (row.datums == nullptr) return nullptr;
  auto* feature = part.FindEntityByTag<ug_TolFeature>(row.datums[0]);
  // A tolerance feature of another kind is turned down as well, since only a datum can have a
  // reference frame.
  return feature != nullptr && feature->kind == ToleranceFeatureKind::kDatum ? feature : nullptr;
}

// The tolerance zone, the datum and the symbol.
void WriteRow(RecordWriter& out, const ug_TolFCF& frame) {
  const uint32_t value = frame.parms.characteristic;
  const Characteristic* known = FindCharacteristic(value);
  const bool isStraightness = value == TVX_GDT_STRAIGHTNESS;
  const bool isProfile = value == TVX_GDT_SURFACE_PROFILE;
  const bool isDiametral = value == TVX_GDT_POSITION || value == TVX_GDT_CONCENTRICITY;

  out.Class("UGS::FCF_frame_refs");
  // The slot is filled even without a known characteristic, because the fields after it depend on
  // their position.
  known != nullptr ? out.Class(known->zone.name) : out.NoClass();
  frame.zone.Write(out).U16(2, 2, 1, frame.parms.tolerance.thirdNumber).U8(1);
  // The diameter symbol is for position and concentricity; for the others the slot holds a null
  // object.
  out.Object(isDiametral ? FindSymbolMaster(out.segment(), "Diametral") : nullptr);
  out.NoObjects(4).NoClass().NoClass().NoClass();
  // A surface profile has plain numbers where the other characteristics have an empty class. Such
  // differences in layout follow from the characteristic, so each condition here has to stay in
  // step with the class named further down.
  isProfile ? out.U16(0).U8(0) : out.NoClass();
  if (isStraightness || isDiametral) out.NoClass();

  // The datum frame stays null unless CreateGdtFcf linked one, and then an empty reference is
  // written.
  out.NoClass().Object(frame.datumFrame).NoClass();
  if (isProfile) out.NoObject();
  if (known != nullptr) {
    out.Object(FindSymbolMaster(out.segment(), known->symbol)).Class(known->className);
  } else {
    out.NoObject().NoClass();
  }
  // Straightness and surface profile end with two empty references, the others with one.
  out.NoObjects(isStraightness || isProfile ? 2 : 1);
}

}  // namespace

ug_TolFCF::ug_TolFCF() {
  objectType = ObjectType::kFeatureControlFrame;
  color = kFrameColor;
}

// The characteristic doubles as the subtype in the type descriptor, so it is narrowed to 16 bits.
// The row goes last, after the links and the unit code.
void ug_TolFCF::Write(ug_part& part, OmSegment& segment, int /*ordinal*/) {
  RecordWriter out(part, segment);
  out.Opening(nextInRing).OptionalValueHeader().Areas(MatrixLink(matrix));
  out.TypeDescriptor(objectType, static_cast<uint16_t>(parms.characteristic), 2, 0);
  out.version() < kNx10 ? out.U16(color, layer, 1024, 0) : out.U8(0, 4).U16(67, color, layer, 0);

  WriteCalloutLinks(out, {origin, nullptr, owner, symbolData, textData});
  WriteUnitCode(out.NoClass()).NoObjects(4).U8(0);
  WriteRow(out, *this);
}

// The frame comes back without an owner and without a datum frame; CreateGdtFcf fills in both.
ug_TolFCF& CreateFcf(OmSegment& segment, const FcfParms& parms, ug_Matrix& matrix,
                     const Vec3& origin) {
  auto& frame = CreateUntagged<ug_TolFCF>(segment, kFcfClasses);
  frame.parms = parms;
  // The matrix is shared, so its use is counted before the frame keeps the pointer.
  matrix.AddReference();
  frame.matrix = &matrix;
  frame.zone = ToleranceCache(segment, parms.tolerance.value, Expressions::kWith);
  frame.textData = &CreateTextDataReference(segment);
  frame.symbolData = &CreateSymbolDataReference(segment);
  frame.origin = &CreateAnnotationOrigin(segment, origin);

  // This happens at creation so that the class names which WriteRow uses are already declared when
  // the record is written. An unknown characteristic still yields a frame, just without these
  // classes.
  if (const Characteristic* known = FindCharacteristic(parms.characteristic)) {
    DeclareClassesOf(segment, *known);
  }
  return frame;
}

TVX_ERROR CheckFcf(const ug_part& part, const TVX_GDT_FCF& frame) {
  // The tests run from left to right: the count and the array are confirmed before the first row
  // is read.
  if (frame.frameCount == 0 || frame.frames == nullptr || frame.frames[0].tolerance == nullptr) {
    return TVX_INVALID_DATA;
  }
  // The datum is looked up only when the characteristic needs one, so a bad tag in the row does
  // not matter for flatness, for example.
  const bool lacksDatum =
      NeedsDatum(frame.characteristic) && FindDatumFeature(part, frame.frames[0]) == nullptr;
  return lacksDatum ? TVX_INVALID_DATUM : TVX_NO_ERROR;
}

void CreateGdtFcf(OmSegment& segment, ug_TolFeature& feature, const TVX_GDT_FCF& frame) {
  const TVX_GDT_Frame& row = frame.frames[0];
  // The tolerance is copied into the frame's parameters, so the caller's row is not needed
  // afterwards. The origin is the zero vector.
  ug_TolFCF& fcf =
      CreateFcf(segment, {frame.characteristic, *row.tolerance}, GetWcsMatrix(segment.part), {});
  // The frame and the feature point at each other. The new kind also makes CheckDrawing refuse the
  // feature later.
  fcf.owner = &feature;
  feature.kind = ToleranceFeatureKind::kFrame;
  feature.fcf = &fcf;
  CreateSubfeatureTolerance(segment, &fcf);

  if (NeedsDatum(frame.characteristic)) {
    // The lookup is repeated here, and CheckFcf has already shown that it succeeds for these
    // characteristics.
    const auto& datumFeature = Require<ug_TolFeature>(FindDatumFeature(segment.part, row));
    // Frames that refer to the same datum share one reference frame, which is created when the
    // first of them asks for it.
    fcf.datumFrame = &FindOrCreateDatumReferenceFrame(segment, datumFeature);
  }
}

}  // namespace Tessra
