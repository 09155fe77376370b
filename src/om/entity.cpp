#include "om/entity.h"

#include <stdexcept>

#include "om/user_attribute.h"
#include "om/versions.h"
#include "part/part.h"
#include "structure/display/palette.h"
#include "util/text.h"

namespace Tessra {

ug_entity::ug_entity() = default;
ug_entity::~ug_entity() = default;

ug_entity::Extras& ug_entity::extras() {
  if (!extras_) extras_ = std::make_unique<Extras>();
  return *extras_;
}

void ug_entity::Write(ug_part& /*part*/, OmSegment& /*segment*/, int /*ordinal*/) {}

void ug_entity::SetColor(uint16_t index) {
  color = index;
  rgb_.reset();
}

void ug_entity::SetColorRgb(const Vec3& rgb) { rgb_ = std::make_unique<Vec3>(rgb); }

void ug_entity::ResolveColor(ug_part& part) {
  if (rgb_) color = MatchPaletteColor(part, *rgb_);
}

void ug_entity::SetTag(uint32_t newTag, ug_part& part) {
  tag = newTag;
  part.RegisterEntityTag(newTag, *this);
}

void ug_entity::SetName(std::string_view name) {
  constexpr uint16_t kPmiAttributeSubtype = 4;
  const bool keepsCase = typeCode == ObjectType::kSmartModel && subtype == kPmiAttributeSubtype;
  extras().name = keepsCase ? std::string(name) : DuplicateUpper(name);
}

void ug_entity::SetNameOrigin(const Vec3& origin) { extras().nameOrigin = origin; }

void ug_entity::AddUserAttribute(UserAttribute attribute) {
  extras().userAttributes.push_back(std::move(attribute));
}

void ug_entity::AddGroup(ug_entity& group) { extras().groups.push_back(&group); }

void ug_entity::AddReferenceSet(ug_entity& referenceSet) {
  extras().referenceSets.push_back(&referenceSet);
}

void ug_entity::AddReferrer(ug_entity& annotation) { extras().referrers.push_back(&annotation); }

uint32_t ug_entity::GetReferenceNumber(int version) const {
  return version >= kNx10 ? objectNumber : runningNumber;
}

void ThrowBrokenInvariant(const char* what) { throw std::logic_error(what); }

}  // namespace Tessra
