// The interface operations for user attributes, with their checks.

#include "part/operations/finite_arguments.h"
#include "part/part.h"
#include "structure/attributes/attribute_builder.h"
#include "structure/attributes/part_attribute.h"
#include "units/conversion.h"

namespace Tessra {
namespace {

// Looked up by the version of the part. Assign cuts a longer title to this length instead of
// refusing it.
constexpr ByVersion kMaxTitleLength = {{kV15, 50}, {kNx8, 132}, {kNx10, 133}};

// From NX 8 a real value is stored in the base unit of its measure in the part's units.
bool IsFiniteAsStored(const ug_part& part, const TVX_Attr& value) {
  // Other types hold no quantity to convert. The test on the value as given is not enough for a
  // real one: a number near the largest double can overflow once it is multiplied by a unit factor
  // above 1.
  if (value.type != TVX_ATTR_REAL || part.version < kNx8) return true;
  const Quantity given = {value.realValue, value.measure, value.unit};
  return IsFinite(ConvertToPartUnits(part.MainSegment(), given).value);
}

// The order matters: the title is tested for null before its first character is read.
bool IsValidAttribute(const ug_part& part, const char* title, const TVX_Attr& value) {
  return IsAttributeType(value.type) && title != nullptr && *title != '\0' && IsFinite(value) &&
         IsFiniteAsStored(part, value);
}

// Expects a title and a value that IsValidAttribute has passed, since a null title cannot become a
// string_view. The object's own segment receives the attribute.
TVX_ERROR Assign(ug_part& part, ug_entity& object, std::string_view title, const TVX_Attr& value) {
  AddUserAttribute(part.Segment(object.segmentKind), object,
                   title.substr(0, kMaxTitleLength(part.version)), value);
  return TVX_NO_ERROR;
}

}  // namespace

// The type is judged before the title, so before NX 8 a value that is no string gives
// TVX_INVALID_PART_ATTRIBUTE even when the title is null as well.
TVX_ERROR ug_part::Part_AttrAssign(const char* title, TVX_Attr value) {
  if (version < kNx8 && value.type != TVX_ATTR_STRING) return TVX_INVALID_PART_ATTRIBUTE;
  if (!IsValidAttribute(*this, title, value)) return TVX_INVALID_DATA;
  return Change([&] { return Assign(*this, GetPartAttributeHolder(*this), title, value); });
}

TVX_ERROR ug_part::Obj_AttrAssign(unsigned int tag, const char* title, TVX_Attr value) {
  if (!IsTagInRange(tag)) return TVX_INVALID_OBJECT;
  if (version < kNx8 && (value.type == TVX_ATTR_DATE_TIME || value.type == TVX_ATTR_BOOLEAN)) {
    return TVX_NOT_IN_VERSION;
  }
  if (!IsValidAttribute(*this, title, value)) return TVX_INVALID_DATA;

  // A tag within range may still have no object. It then counts as kNone, so that one test refuses
  // both a missing object and one whose segment is neither main nor OCC.
  ug_entity* object = FindEntityByTag(tag);
  const OmSegmentKind home = object != nullptr ? object->segmentKind : OmSegmentKind::kNone;
  if (home != OmSegmentKind::kMain && home != OmSegmentKind::kOcc) return TVX_INVALID_OBJECT;
  return Change([&] { return Assign(*this, *object, title, value); });
}

}  // namespace Tessra
