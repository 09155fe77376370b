/*
 * Sets an attribute, a color, a layer or a blank status on an object inside a component, as this
 * assembly shows it. The four public functions hand two callbacks to ApplyOverride, which finds
 * the occurrence by its path and the object in the component's open part, then calls one of them.
 * For a component the callback uses this part's ordinary setter on the copy; for geometry it
 * writes to an entity occurrence in this part's OCC segment.
 */
#include "assembly/components/overrides.h"

#include <algorithm>

#include "assembly/components/instance_paths.h"
#include "assembly/occurrences/entity_occurrence.h"
#include "assembly/occurrences/part_occurrence.h"
#include "geometry/coordinate_system.h"
#include "geometry/solids/solid_body.h"
#include "part/part.h"
#include "session/session.h"

namespace Tessra {
namespace {

constexpr int kFaceSubtype = 2;

// A component with its open part, and the object in there.
struct ComponentObject {
  ug_occ_entity_occurrence& Override(const ug_entity& target, int subtype = 0) const {
    return FindOrAddEntityOccurrence(occ, occurrence, componentPart, target, subtype);
  }

  OmSegment& occ;
  ug_OccPartOccurance& occurrence;
  const ug_part& componentPart;
  ug_entity& object;
};

// Calls `onOccurrence` with the tag of the copy when the object is a component, else `onObject`.
TVX_ERROR ApplyOverride(ug_part& part, const OverrideTarget& target, auto onOccurrence,
                        auto onObject) {
  OmSegment& occ = part.OccSegment();
  ug_OccPartOccurance* occurrence = FindOccurrenceByPath(occ, target.path);
  if (occurrence == nullptr) return TVX_UNKNOWN_COMPONENT_OBJECT;

  ug_session& session = CreateSession();
  // Held until the callback has returned, because the callback still works with the object of the
  // other part.
  const std::lock_guard lock(session.mutex);
  const ug_part* componentPart = session.FindOpenPart(occurrence->partName);
  if (componentPart == nullptr) return TVX_COMPONENT_NOT_OPEN;
  ug_entity* object = componentPart->FindEntityByTag(target.objectTag);
  if (object == nullptr) return TVX_INVALID_OBJECT;

  if (object->objectType != ObjectType::kOccurrence) {
    return onObject(ComponentObject{occ, *occurrence, *componentPart, *object});
  }
  // The object's tag in the component's part is the path tag of its copy here. With occurrence 40
  // and object 7, the lookup is for path tag 7 below 40, and the setter gets the copy's own tag.
  const ug_entity* copy = FindCopyBelow(occ, *occurrence, target.objectTag);
  return copy != nullptr ? onOccurrence(copy->tag) : TVX_UNKNOWN_COMPONENT_OBJECT;
}

// A subtype does not identify a kind by itself: 3 stands for a parabola and a JT body, and 2 for
// an ellipse here and a face in OverrideSolidColor.
int SubtypeOf(const ug_entity& object) {
  switch (object.kindCode) {
    case KindCode::kEllipse: return 2;
    case KindCode::kParabola: return 3;
    case KindCode::kHyperbola: return 4;
    case KindCode::kJtBody: return 3;
    default: return 0;
  }
}

// For the layer and the blank status, which a coordinate system shares with its members.
TVX_ERROR OverrideWithMembers(const ComponentObject& found, auto set) {
  using namespace ObjectType;
  constexpr int kTypes[] = {kPoint, kLine,         kArc,       kConic,      kBCurve,
                            kSolid, kFacetedModel, kDatumAxis, kDatumPlane, kCoordinateSystem};
  if (std::ranges::count(kTypes, found.object.objectType) == 0) return TVX_OVERRIDE_NOT_ALLOWED;
  if (found.object.kindCode == KindCode::kSolidFace) return TVX_NOT_APPLICABLE;
  // The last of the refusals. They all come before the first call of Override, so a refused call
  // adds no entity occurrence.
  if (found.occ.version == kV15) return TVX_NOT_SUPPORTED;

  set(found.Override(found.object, SubtypeOf(found.object)));
  if (const auto* system = As<ug_CSystem>(&found.object)) {
    // The system itself is set above; its members follow with subtype 0, whatever their kind.
    for (const ug_entity* member : system->members) set(found.Override(*member));
  }
  return TVX_NO_ERROR;
}

// The override of a face needs one of its body, if only an empty one.
TVX_ERROR OverrideSolidColor(const ComponentObject& found, const Vec3& rgb) {
  const auto* face = As<ug_SolidFace>(&found.object);
  if (face == nullptr && As<ug_SolidBody>(&found.object) == nullptr)
    return TVX_OVERRIDE_NOT_ALLOWED;
  if (found.occ.version == kV15) return TVX_NOT_SUPPORTED;

  found.Override(found.object, face != nullptr ? kFaceSubtype : 0).SetColorRgb(rgb);
  // Adds the body's entry with subtype 0 and gives it no color, so the face alone changes.
  if (face != nullptr) found.Override(*face->body);
  return TVX_NO_ERROR;
}

}  // namespace

TVX_ERROR OverrideAttribute(ug_part& part, const OverrideTarget& target, const char* title,
                            const TVX_Attr& value) {
  // Attributes can be overridden on components only; geometry is refused before anything is added.
  return ApplyOverride(
      part, target, [&](uint32_t tag) { return part.Obj_AttrAssign(tag, title, value); },
      [](const ComponentObject&) { return TVX_OVERRIDE_NOT_ALLOWED; });
}

TVX_ERROR OverrideColor(ug_part& part, const OverrideTarget& target, const double* rgb) {
  return ApplyOverride(
      part, target, [&](uint32_t tag) { return part.ObjSetColor(tag, rgb); },
      [&](const ComponentObject& found) { return OverrideSolidColor(found, ToVec3(rgb)); });
}

TVX_ERROR OverrideLayer(ug_part& part, const OverrideTarget& target, int layer) {
  const auto set = [&](ug_occ_entity_occurrence& occurrence) {
    occurrence.layerOverridden = true;
    occurrence.layer = static_cast<uint16_t>(layer);
  };
  return ApplyOverride(
      part, target, [&](uint32_t tag) { return part.ObjSetLayer(tag, layer); },
      [&](const ComponentObject& found) { return OverrideWithMembers(found, set); });
}

TVX_ERROR OverrideBlankStatus(ug_part& part, const OverrideTarget& target, bool blank) {
  const auto set = [&](ug_occ_entity_occurrence& occurrence) { occurrence.blankStatus = blank; };
  return ApplyOverride(
      part, target, [&](uint32_t tag) { return part.ObjSetBlankStatus(tag, blank); },
      [&](const ComponentObject& found) { return OverrideWithMembers(found, set); });
}

}  // namespace Tessra
