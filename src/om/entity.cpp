/*
 * Keeps the display settings, names, attributes and back links of an object until its record is
 * written. Rare data sits in two nested blocks that the setters create on first use, so an object
 * without them pays for one null pointer. A colour given as RGB waits there until ResolveColor
 * matches it to the palette at save.
 */
#include "om/entity.h"

#include <stdexcept>

#include "om/user_attribute.h"
#include "om/versions.h"
#include "part/part.h"
#include "structure/display/palette.h"
#include "util/text.h"

namespace Tessra {

ug_entity::Extras& ug_entity::extras() {
  if (!extras_) extras_ = std::make_unique<Extras>();
  return *extras_;
}

ug_entity::Details& ug_entity::details() {
  Extras& found = extras();
  if (!found.details) found.details = std::make_unique<Details>();
  return *found.details;
}

void ug_entity::Write(ug_part& /*part*/, OmSegment& /*segment*/, int /*ordinal*/) {}

void ug_entity::SetColor(uint16_t index) {
  color = index;
  if (extras_) extras_->rgb.reset();
}

void ug_entity::SetColorRgb(const Vec3& rgb) { extras().rgb = rgb; }

// Assigns the field directly, because SetColor would discard the RGB value. Without one, the index
// stays as it was.
void ug_entity::ResolveColor(ug_part& part) {
  if (const Vec3* rgb = GetColorRgb()) color = MatchPaletteColor(part, *rgb);
}

void ug_entity::SetTag(uint32_t newTag, ug_part& part) {
  tag = newTag;
  part.RegisterEntityTag(newTag, *this);
}

void ug_entity::SetName(std::string_view name) {
  constexpr uint16_t kPmiAttributeSubtype = 4;
  // Both tests must hold; a smart model of another subtype still gets an upper-case name.
  const bool keepsCase = typeCode == ObjectType::kSmartModel && subtype == kPmiAttributeSubtype;
  details().name = keepsCase ? std::string(name) : DuplicateUpper(name);
}

void ug_entity::SetNameOrigin(const Vec3& origin) { details().nameOrigin = origin; }

void ug_entity::AddUserAttribute(UserAttribute attribute) {
  details().userAttributes.push_back(std::move(attribute));
}

// The list holds plain pointers without owning them, and a group added twice appears twice.
void ug_entity::AddGroup(ug_entity& group) { details().groups.push_back(&group); }

void ug_entity::AddReferenceSet(ug_entity& referenceSet) {
  details().referenceSets.push_back(&referenceSet);
}

void ug_entity::AddReferrer(ug_entity& annotation) { details().referrers.push_back(&annotation); }

uint32_t ug_entity::GetReferenceNumber(int version) const {
  return version >= kNx10 ? objectNumber : runningNumber;
}

void ThrowBrokenInvariant(const char* what) { throw std::logic_error(what); }

}  // namespace Tessra
