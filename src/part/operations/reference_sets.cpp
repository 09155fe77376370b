// The interface operations for reference sets, with their checks.

#include "assembly/references/reference_set_builder.h"
#include "part/part.h"
#include "util/finite.h"

namespace Tessra {

TVX_ERROR ug_part::CreateRefSet(const char* name, const double* origin,
                                const double* /*orientation*/, int memberCount,
                                unsigned int* members, unsigned int& tag) {
  // The null test must come first, since the second test reads the first character.
  if (name == nullptr || *name == '\0') return TVX_NAME_MISSING;
  if (origin == nullptr || !IsFinite(Triple(origin))) return TVX_INVALID_DATA;
  return Change([&] {
    ReferenceSet* set = nullptr;
    // The set is used only after this call has succeeded, which fills in the pointer.
    if (const TVX_ERROR error = CreateReferenceSet(*this, name, ToVec3(origin), false, set)) {
      return error;
    }
    // The tag is written before the members are added, so the caller can use the set even if the
    // call then returns an error.
    tag = set->tag;
    // The set stays when its members are refused, a negative count among them.
    if (memberCount == 0 || members == nullptr) return TVX_NO_ERROR;
    // This runs a second Change() inside the first. If the inner one throws, it marks the part as
    // damaged and its error is passed on from here.
    return AddObjectsToRefSet(set->tag, memberCount, members);
  });
}

TVX_ERROR ug_part::AddObjectsToRefSet(unsigned int referenceSetTag, int count,
                                      unsigned int* members) {
  if (count < 1 || members == nullptr) return TVX_INVALID_DATA;
  auto* set = FindEntityByTag<ReferenceSet>(referenceSetTag);
  if (set == nullptr) return TVX_INVALID_OBJECT;
  return Change([&] {
    TVX_ERROR result = TVX_NO_ERROR;
    // A refused member does not stop the loop. If the second of three tags is unknown, the first
    // and third are still tried, and the result is TVX_MEMBERS_LEFT_OUT.
    for (const unsigned int tag : std::span(members, count)) {
      ug_entity* member = FindEntityByTag(tag);
      if (member == nullptr || !AddToReferenceSet(*this, *set, *member)) {
        result = TVX_MEMBERS_LEFT_OUT;
      }
    }
    return result;
  });
}

TVX_ERROR ug_part::AskStandardReferenceSet(const char* name, int fillMode, unsigned int& tag) {
  if (version < kNx5) return TVX_NOT_SUPPORTED;
  return Change([&] {
    auto& standard = State<StandardReferenceSet>();
    // The part has one standard set. The first call creates it, and later calls return its tag and
    // ignore their name and fill mode.
    if (standard.set == nullptr) {
      if (const TVX_ERROR error = CreateReferenceSet(*this, name, {}, true, standard.set)) {
        return error;
      }
      // The fill mode is stored only once the set exists, so a failed creation leaves it alone.
      standard.fillMode = fillMode;
    }
    tag = standard.set->tag;
    return TVX_NO_ERROR;
  });
}

TVX_ERROR ug_part::ApplyType64Object(unsigned int referenceSetTag) {
  if (version < kNx5) return TVX_NOT_SUPPORTED;
  auto* set = FindEntityByTag<ug_AssyRefDesign>(referenceSetTag);
  if (set == nullptr) return TVX_INVALID_OBJECT;
  set->takesAllComponents = true;
  return TVX_NO_ERROR;
}

}  // namespace Tessra
