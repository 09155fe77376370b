// Reference sets: named subsets of a part's objects, which an assembly can show in place of the
// whole part. Every part starts with the set "Empty".

#pragma once

#include <string>
#include <unordered_set>
#include <vector>

#include "om/entity.h"

namespace Tessra {

class OmClassRecord;

// A list of objects in which each stands once.
class MemberList {
 public:
  // False when it is there already.
  bool Add(ug_entity& member);
  EntitySpan entities() const { return entities_; }

 private:
  EntityList entities_;
  std::unordered_set<const ug_entity*> known_;
};

// From NX 10: the members of one kind of a reference set.
class ug_assyReferencesetContents final : public ug_entity {
 public:
  void Write(ug_part& part, OmSegment& segment, int ordinal) override;

  MemberList members;
};

class ReferenceSet : public ug_entity {
 public:
  static constexpr size_t kMaxNameLength = 255;
  static constexpr uint16_t kModelSubtype = 5;  // of the part's standard set

  ReferenceSet();

  std::string name = "Empty";
  Vec3 origin{};
  const ug_entity* matrix = nullptr;
  MemberList members;    // before NX 10
  MemberList instances;  // of its components
  // For each instance the index of the main segment's reference to it. Before NX 10 the save
  // makes them.
  std::vector<uint32_t> instanceReferences;
};

// V15 and NX 1.
class ug_EsBaseRefSet final : public ReferenceSet {
 public:
  void Write(ug_part& part, OmSegment& segment, int ordinal) override;
};

// From NX 3.
class ug_AssyRefDesign final : public ReferenceSet {
 public:
  void Write(ug_part& part, OmSegment& segment, int ordinal) override;

  bool takesAllComponents = false;  // the save adds them
  ug_assyReferencesetContents* bodyContents = nullptr;
  ug_assyReferencesetContents* facetBodyContents = nullptr;
  ug_assyReferencesetContents* curveContents = nullptr;
};

// The set of this name, in any case, among those of a class that may be null.
const ReferenceSet* FindReferenceSet(const OmClassRecord* sets, std::string_view name);

}  // namespace Tessra
