// ug_entity: the base of every object that is written as a record.

#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "om/object_types.h"
#include "om/user_attribute.h"
#include "util/vector.h"

namespace Tessra {

class OmSegment;
class ug_entity;
class ug_part;

// Links to other objects, which their class records own.
using EntityList = std::vector<ug_entity*>;
using EntitySpan = std::span<ug_entity* const>;

// Where an object's name is displayed.
enum class NamePlacement {
  kBeside,    // 2 % off the name origin, or off the anchor when there is none
  kAtOrigin,  // at the name origin, or at the anchor when there is none
  kAtAnchor,  // at the anchor, whatever the name origin
};
struct NameSpot {
  Vec3 anchor;
  NamePlacement placement = NamePlacement::kBeside;
};

// A plain ug_entity, which the factories make for a class without data, has an empty record.
class ug_entity {
 public:
  ug_entity() = default;
  ug_entity(const ug_entity&) = delete;
  ug_entity& operator=(const ug_entity&) = delete;
  virtual ~ug_entity() = default;

  // Writes the body of the record; `ordinal` is the 1-based position in the class. Runs once, when
  // the part is saved and every object of the segment has its number.
  virtual void Write(ug_part& part, OmSegment& segment, int ordinal);

  // The last of SetColor and SetColorRgb decides; ResolveColor turns RGB into `color` at save.
  virtual void SetColor(uint16_t index);
  void SetColorRgb(const Vec3& rgb);
  const Vec3* GetColorRgb() const { return extras_ && extras_->rgb ? &*extras_->rgb : nullptr; }
  void ResolveColor(ug_part& part);

  // What the caller's display settings (structure/display/object_display.h) ask of a class.
  //
  // Follows a colour that the caller set, for a class that would otherwise write another.
  virtual void MarkColorExplicit() {}
  // 0 to 100 percent, for a class that has a translucency.
  virtual void SetTranslucency(uint16_t /*percent*/) {}
  // The objects that are displayed as part of this one: the members of a coordinate system or of
  // a PMI attribute object, or a body's JT body. Some may be null.
  virtual EntitySpan GetDisplayDependents() const { return {}; }
  // The view in which the name of a PMI object is shown; null for the part's first view.
  virtual ug_entity* FindAnnotationView() { return nullptr; }

  // Also enters the object in the part's tag map.
  void SetTag(uint32_t newTag, ug_part& part);

  // Stored in upper case, except for a PMI object. An empty name counts as none.
  void SetName(std::string_view name);
  std::string_view GetName() const {
    const Details* found = FindDetails();
    return found != nullptr ? found->name : std::string_view();
  }
  void SetNameOrigin(const Vec3& origin);
  // Where the record shows the name in a part of this version code; by default beside the origin.
  virtual NameSpot GetNameSpot(int /*version*/) const { return {}; }
  const Vec3* GetNameOrigin() const {
    const Details* found = FindDetails();
    return found != nullptr && found->nameOrigin ? &*found->nameOrigin : nullptr;
  }

  // In the order of assignment.
  void AddUserAttribute(UserAttribute attribute);
  std::span<const UserAttribute> GetUserAttributes() const {
    const Details* found = FindDetails();
    return found != nullptr ? found->userAttributes : std::span<const UserAttribute>();
  }
  bool HasUserAttributes() const { return !GetUserAttributes().empty(); }

  // The objects that hold or point at this one, in the order added. The builders decide which
  // classes get such links, and each record writes only the lists that its format has.
  void AddGroup(ug_entity& group);
  void AddReferenceSet(ug_entity& referenceSet);
  void AddReferrer(ug_entity& annotation);
  EntitySpan GetGroups() const {
    const Details* found = FindDetails();
    return found != nullptr ? found->groups : EntitySpan();
  }
  EntitySpan GetReferenceSets() const {
    const Details* found = FindDetails();
    return found != nullptr ? found->referenceSets : EntitySpan();
  }
  EntitySpan GetReferrers() const {
    const Details* found = FindDetails();
    return found != nullptr ? found->referrers : EntitySpan();
  }

  // The number by which a record refers to a view, an instance or an occurrence, which the
  // generations before NX 10 write in an order of their own.
  uint32_t GetReferenceNumber(int version) const;

  // What it is; set by the constructor of its class.
  int32_t objectType = ObjectType::kNone;  // first word of the type descriptor
  int32_t kindCode = KindCode::kNone;
  uint16_t typeCode = 0;  // the display type, by which builders test an object
  uint16_t subtype = 0;
  uint16_t descriptorWord = 3;

  // How it is displayed.
  uint16_t color = 2;
  uint16_t layer = 1;
  uint8_t blankStatus = 0;
  uint8_t fontCode = 4;    // line font and width in one, before NX 10
  int32_t lineFont = 0;    // from NX 10
  int32_t lineWidth = 0;   // from NX 10
  bool processed = false;  // taken by an exclusive group

  // Where it is.
  OmSegmentKind segmentKind = OmSegmentKind::kNone;
  // The position in its class; but seed objects are counted through all classes of the segment.
  int32_t instanceIndex = -1;
  uint32_t tag = 0;    // the caller's name for it; 0 for none
  uint32_t omTag = 0;  // its entry in the segment's tag list

  // Set while the part is saved.
  uint32_t objectNumber = kNoObject;
  uint32_t nextInRing = kNoObject;
  uint32_t runningNumber = 0;

 private:
  // What most objects lack, kept apart so that a million lines stay small. A record asks for each
  // of these, so the questions are answered here without a call.
  struct Details {
    std::string name;
    std::optional<Vec3> nameOrigin;
    std::vector<UserAttribute> userAttributes;
    EntityList groups;
    EntityList referenceSets;
    EntityList referrers;
  };
  // A translator may give every object its colour as RGB, so that takes no room for the rest.
  struct Extras {
    std::optional<Vec3> rgb;
    std::unique_ptr<Details> details;
  };
  Extras& extras();
  Details& details();
  const Details* FindDetails() const { return extras_ ? extras_->details.get() : nullptr; }

  std::unique_ptr<Extras> extras_;
};

// The object as a T; null when it is null or of another class. A final class needs no search
// through the bases.
template <class T>
T* As(ug_entity* entity) {
  if constexpr (std::is_final_v<T>) {
    return entity != nullptr && typeid(*entity) == typeid(T) ? static_cast<T*>(entity) : nullptr;
  } else {
    return dynamic_cast<T*>(entity);
  }
}
template <class T>
const T* As(const ug_entity* entity) {
  return As<T>(const_cast<ug_entity*>(entity));
}

[[noreturn]] void ThrowBrokenInvariant(const char* what);

// For an object that the library itself made and knows to be a T. Throws if it is not, which the
// interface turns into an error code.
template <class T>
T& Require(ug_entity* entity) {
  T* typed = As<T>(entity);
  if (typed == nullptr) ThrowBrokenInvariant("an object is missing or of the wrong class");
  return *typed;
}

inline uint32_t ObjectNumberOf(const ug_entity* entity) {
  return entity != nullptr ? entity->objectNumber : kNoObject;
}

}  // namespace Tessra
