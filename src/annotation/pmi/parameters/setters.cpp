/*
 * Copies texts and collects associated objects for the PMI parameter objects, answering unusable
 * input with an error code before anything is stored. The copying and the growth of the list run
 * inside the part's Query, since both may fail to get memory.
 */
#include "annotation/pmi/parameters/setters.h"

#include "geometry/solids/solid_body.h"
#include "part/part.h"

namespace Tessra {

TVX_ERROR StoreText(ug_part& part, OptionalText& field, const char* text) {
  if (text == nullptr) return TVX_INVALID_DATA;
  return part.Query([&] { return Store(field, OptionalText(text)); });
}

ug_entity* FindAssociableObject(const ug_part& part, unsigned int tag) {
  ug_entity* object = part.FindEntityByTag(tag);
  if (object == nullptr) return nullptr;

  using namespace ObjectType;
  switch (object->objectType) {
    case kPoint:
    case kLine:
    case kArc:
    case kConic:
    case kBCurve:
    case kDatumAxis:
    case kDatumPlane: return object;
    case kSolid: {
      const auto* body = As<ug_SolidBody>(object);
      // A sheet body is refused. An object of this type that is not a body gives null in the cast
      // and is accepted.
      return body != nullptr && body->IsSheet() ? nullptr : object;
    }
    default: return nullptr;
  }
}

TVX_ERROR AppendAssociatedObject(ug_part& part, std::vector<ug_entity*>& objects,
                                 unsigned int tag) {
  ug_entity* object = FindAssociableObject(part, tag);
  if (object == nullptr) return TVX_CANNOT_ASSOCIATE;
  return part.Query([&] {
    objects.push_back(object);
    return TVX_NO_ERROR;
  });
}

}  // namespace Tessra
