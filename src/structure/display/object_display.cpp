/*
 * Changes how an existing object is shown: blanking, colour, layer, translucency, line style and
 * name. The setters other than those for font width and name first ask SettingsOf whether the
 * object takes the setting in the part's version, and return false without any change if it does
 * not. Spread then carries the new value to what the object stands for: a group's members, an
 * occurrence with its descendants, or the display dependents. Line styles go through
 * SpreadLineStyle, which reaches less, and a name stays with its object.
 */
#include "structure/display/object_display.h"

#include <algorithm>

#include "assembly/occurrences/instance.h"
#include "assembly/occurrences/part_occurrence.h"
#include "om/int_record_area.h"
#include "part/part.h"
#include "structure/display/group.h"
#include "structure/display/line_style.h"
#include "structure/views/view.h"

namespace Tessra {
namespace {

// clang-format off
constexpr ClassDeclaration kNameDisplayClass[] = {
  {UpTo(kNx3),            "ATTDIS",      "RM_complex",      1,  16, "RM_one_complex_record_area"},
  {Between(kNx5, kNx8),   "UGS::ATTDIS", "UGS::RM_complex", 1,  16, "UGS::RM_one_complex_record_area"},
  {Between(kNx10, kNx12), "UGS::ATTDIS", "UGS::RM_complex", 2,  16, "UGS::RM_one_complex_record_area", "UGS::RM_complex_record", {0xF4AA4D81, 0x400DD3D2}},
  {Only(kNx1980),         "UGS::ATTDIS", "UGS::RM_complex", 9,  16, "UGS::UGFONT_entry", "UGS::RM_complex_record", {0xEFA1AC56, 0x400DD3D2}},
  {Only(kNx2212),         "UGS::ATTDIS", "UGS::RM_complex", 10, 16, "UGS::UGFONT_entry", "UGS::RM_complex_record", {0xAE90D63D, 0x400DD3D2}},
  {Only(kNx2412),         "UGS::ATTDIS", "UGS::RM_complex", 14, 16, "UGS::UGFONT_entry", "UGS::RM_complex_record", {0xC7885137, 0x400DD3D2}},
};

// What a translucent occurrence needs in the OCC segment. The segment's other generations have it
// from their first component on.
constexpr ClassDeclaration kOccBoundingBoxClass[] = {
  {Only(kNx1980), "UGS::BBOXVL", "UGS::RM_complex", 9,  851, "UGS::MASSPR", "UGS::RM_complex_record", {0x3E3438C3, 0x1C1A2813}},
  {Only(kNx2212), "UGS::BBOXVL", "UGS::RM_complex", 10, 851, "UGS::MASSPR", "UGS::RM_complex_record", {0x7AA16816, 0x1C1A2813}},
};
// clang-format on

// The bits of ug_entity::blankStatus.
constexpr uint8_t kBlanked = 4;
// Set whether the object is blanked or not: such a status is 36 when blanked and 32 when shown.
constexpr uint8_t kAnnotationStatus = 32;

// The settings, as a set.
enum Setting : unsigned {
  kBlank = 1 << 0,
  kColorIndex = 1 << 1,
  kColorRgb = 1 << 2,
  kLayer = 1 << 3,
  kTranslucency = 1 << 4,
  kFontCode = 1 << 5,
};
// Two bits, because some objects take only one form: from NX 10 a PMI note takes an RGB colour but
// no index.
constexpr unsigned kColor = kColorIndex | kColorRgb;
constexpr unsigned kBasics = kBlank | kColor | kLayer;

unsigned AnnotationColorSettings(const ug_entity& annotation, int version) {
  using namespace KindCode;
  switch (annotation.kindCode) {
    case kDraftingNote:
    case kDraftingLabel: return kColor;
    case kPmiNote:
    case kPmiLabel: return version < kNx10 ? kColor : kColorRgb;
    case kPmiDatum:
    case kPmiFcf: return version < kNx10 ? 0u : kColorRgb;
    default: return 0;
  }
}

// Tells apart what shares the object type kSolid. A body takes everything but a font code, a face
// no layer or blanking, and the rest only a colour, and that only before NX 10.
unsigned SolidSettings(const ug_entity& solid, int version) {
  switch (solid.typeCode) {
    case ObjectType::kSolid: return kBasics | kTranslucency;
    case ObjectType::kSolidFace: return kColor | kTranslucency;
    default: return version < kNx10 ? kColor : 0;
  }
}

// The one table of what can be set on what. An object type that is missing here gets 0, and each
// setter that calls Takes refuses it.
unsigned SettingsOf(const ug_entity& object, int version) {
  using namespace ObjectType;
  switch (object.objectType) {
    case kPoint:
    case kLine:
    case kArc:
    case kConic:
    case kBCurve:
    case kCoordinateSystem:
    case kDatumPlane: return kBasics | kFontCode;
    case kDatumAxis: return kBasics;
    case kGroup:
    case kInstance: return kBasics | kTranslucency | kFontCode;
    case kFacetedModel:
    case kOccurrence: return kBasics | kTranslucency;
    case kSolid: return SolidSettings(object, version);
    case kAnnotation: return kBlank | kLayer | AnnotationColorSettings(object, version);
    case kDimension: return kBlank | kLayer;
    case kSmartModel: return object.kindCode == KindCode::kPmiAttribute ? kBasics : 0;
    default: return 0;
  }
}

bool Takes(const ug_part& part, const ug_entity& object, Setting setting) {
  return (SettingsOf(object, part.version) & setting) != 0;
}

// An instance stands for the occurrence that it places.
ug_OccPartOccurance* OccurrenceOf(ug_entity& object) {
  if (object.objectType == ObjectType::kOccurrence) return As<ug_OccPartOccurance>(&object);
  if (object.objectType != ObjectType::kInstance) return nullptr;
  const auto* instance = As<ug_OccInstance>(&object);
  // Null when the instance has no occurrence; Spread then treats the instance like any plain
  // object.
  return instance != nullptr ? instance->partOccurrence : nullptr;
}

// Calls `apply` for the object and for all that it stands for. A group reaches its members, but
// not their dependents.
void Spread(ug_entity& object, auto&& apply) {
  if (object.objectType == ObjectType::kGroup) {
    // The list starts with the group itself, so the group changes too. It can name an object
    // twice, so `apply` must do no harm when repeated.
    for (ug_entity* member : Require<ug_Group>(&object).WithAllMembers()) apply(*member);
  } else if (ug_OccPartOccurance* occurrence = OccurrenceOf(object)) {
    apply(*occurrence);
    for (ug_OccPartOccurance* descendant : occurrence->Descendants()) apply(*descendant);
  } else {
    apply(object);
    for (ug_entity* dependent : object.GetDisplayDependents()) {
      // The list of dependents may have null entries.
      if (dependent != nullptr) apply(*dependent);
    }
  }
}

void SpreadColor(ug_entity& object, auto&& setColor) {
  Spread(object, [&](ug_entity& target) {
    setColor(target);
    // Tests the object that the caller named, not the target: a colour that comes through a group
    // does not mark the members.
    if (object.objectType != ObjectType::kGroup) target.MarkColorExplicit();
  });
}

// A line style reaches neither the occurrences below a component, nor the dependents of anything
// but a coordinate system.
void SpreadLineStyle(ug_entity& object, auto&& apply) {
  if (object.objectType == ObjectType::kGroup ||
      object.objectType == ObjectType::kCoordinateSystem) {
    Spread(object, apply);
  } else {
    ug_entity* occurrence = OccurrenceOf(object);
    // For an instance that has an occurrence, only the occurrence changes here, not the instance.
    apply(occurrence != nullptr ? *occurrence : object);
  }
}

}  // namespace

bool SetObjectBlanked(ug_part& part, ug_entity& object, bool blanked) {
  if (!Takes(part, object, kBlank)) return false;
  // The setter replaces the whole status byte rather than one bit of it.
  const uint8_t status = blanked ? kBlanked : 0;
  const int type = object.objectType;

  if (type == ObjectType::kAnnotation || type == ObjectType::kDimension) {
    object.blankStatus = status | kAnnotationStatus;
  } else if (type == ObjectType::kSmartModel) {
    Spread(object, [&](ug_entity& target) { target.blankStatus = status | kAnnotationStatus; });
    // Must come after the spread, which has also reached the object itself and given it the
    // annotation bit. Only its dependents are to keep that bit.
    object.blankStatus = status;
  } else if (type == ObjectType::kSolid && part.version < kNx10) {
    // Set directly, since Spread would go on to the dependents.
    object.blankStatus = status;  // its JT body stays as it is
  } else {
    Spread(object, [&](ug_entity& target) { target.blankStatus = status; });
  }
  return true;
}

bool SetObjectColor(ug_part& part, ug_entity& object, int index) {
  constexpr int kV15ColorCount = 15;
  constexpr int kV15Green = 2;
  if (!Takes(part, object, kColorIndex)) return false;
  // An index outside the 15 colours becomes green instead of failing: 16 is stored as 2 and the
  // call returns true.
  if (part.version == kV15 && (index < 1 || index > kV15ColorCount)) index = kV15Green;
  SpreadColor(object, [&](ug_entity& target) { target.SetColor(static_cast<uint16_t>(index)); });
  return true;
}

bool SetObjectColorRgb(ug_part& part, ug_entity& object, const Vec3& rgb) {
  if (!Takes(part, object, kColorRgb)) return false;
  SpreadColor(object, [&](ug_entity& target) { target.SetColorRgb(rgb); });
  return true;
}

bool SetObjectLayer(ug_part& part, ug_entity& object, int layer) {
  if (!Takes(part, object, kLayer)) return false;
  Spread(object, [&](ug_entity& target) {
    target.layer = static_cast<uint16_t>(layer);
    // Descendants are reached one by one, so each occurrence below the named one is marked as
    // well.
    if (ug_OccPartOccurance* occurrence = OccurrenceOf(target)) occurrence->layerOverridden = true;
  });
  return true;
}

bool SetObjectTranslucency(ug_part& part, ug_entity& object, int percent) {
  if (!Takes(part, object, kTranslucency)) return false;
  // Checked on the named object only: these declarations serve an occurrence, or an instance that
  // has one.
  if (OccurrenceOf(object) != nullptr) {
    part.OccSegment().Declare(kOccBoundingBoxClass);
    DeclareIntRecordAreaClass(part.OccSegment());  // after the box class, its anchor
  }
  const auto apply = [&](ug_entity& target) {
    target.SetTranslucency(static_cast<uint16_t>(percent));
  };
  // Unlike the other settings, this one goes on from a group's bodies to their JT bodies.
  Spread(object, [&](ug_entity& target) {
    // The inner Spread uses the plain `apply`, so it goes just one step further. A body named
    // directly has its dependents visited twice, with the same percentage.
    target.typeCode == ObjectType::kSolid ? Spread(target, apply) : apply(target);
  });
  return true;
}

bool SetObjectFontCode(ug_part& part, ug_entity& object, int fontCode) {
  if (!Takes(part, object, kFontCode)) return false;
  SpreadLineStyle(object, [&](ug_entity& target) {
    target.fontCode = static_cast<uint8_t>(fontCode);
    // Font code 9 gives line font 9 / 4 - 1 = 1. The width part of the code is not carried over to
    // lineWidth.
    if (part.version >= kNx10) target.lineFont = FontOfCode(fontCode);
    // The dependents of a coordinate system take over its width along with the font.
    if (object.objectType == ObjectType::kCoordinateSystem) target.lineWidth = object.lineWidth;
  });
  return true;
}

bool SetObjectFontWidth(ug_part& part, ug_entity& object, int font, int width) {
  // The code has room for fewer fonts and widths, so larger values are lowered for it alone: font
  // 2 with width 1 gives 4 * 3 + 1 = 13. The fields lineFont and lineWidth get the caller's
  // numbers unchanged.
  const int fontCode = MakeFontCode(std::min<int>(font, TVX_FONT_DOTTED_DASHED),
                                    std::min<int>(width, TVX_WIDTH_THIN));
  const auto apply = [&](ug_entity& target) {
    target.lineFont = font;
    target.lineWidth = width;
    // From NX 10 the font code stays as it was, and the two separate fields carry the style.
    if (part.version < kNx10) target.fontCode = static_cast<uint8_t>(fontCode);
  };
  apply(object);  // also an instance, which otherwise leaves its display to its occurrence
  SpreadLineStyle(object, apply);
  return true;
}

bool CanBeNamed(const ug_entity& object) {
  return object.typeCode != ObjectType::kOccurrence && object.typeCode != ObjectType::kInstance;
}

// A null name or origin leaves the present one alone, so either can be changed without the other.
// The view's use count rises on each successful call, even when both are null.
bool SetObjectName(ug_part& part, ug_entity& object, const char* name, const double* origin) {
  if (!CanBeNamed(object)) return false;
  OmSegment& segment = part.MainSegment();
  // Declared on the first naming in a segment; later calls find the class there.
  if (segment.FindClassRecordLoose("ATTDIS") == nullptr) segment.Declare(kNameDisplayClass);

  if (name != nullptr) object.SetName(name);
  if (origin != nullptr) object.SetNameOrigin(ToVec3(origin));

  ug_entity* view = object.FindAnnotationView();
  // An object without an annotation view is counted on the first view of the main segment, so that
  // segment must have one.
  Require<ug_ViewBase>(view != nullptr ? view : ViewClass(segment).GetInstance(0))
      .IncrementUseCount();
  return true;
}

}  // namespace Tessra
