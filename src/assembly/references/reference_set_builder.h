// Creating and filling reference sets.

#pragma once

#include <string_view>

#include "assembly/references/reference_set.h"
#include "tvx/basics.h"

namespace Tessra {

class ug_OccInstance;

// NX 5 keeps the standard set in a class of its own.
inline constexpr std::string_view kModelReferenceSetClass = "UGS::ASSY_reference_design_model";
std::string_view ReferenceSetClassName(int version);

// The set that the save fills with the part's bodies, from NX 5.
struct StandardReferenceSet {
  enum FillMode { kNoBodies, kAllBodies, kSolidBodies, kSheetBodies };

  ReferenceSet* set = nullptr;
  int fillMode = kNoBodies;
};

// Sets `created` unless it returns an error.
TVX_ERROR CreateReferenceSet(ug_part& part, const char* name, const Vec3& origin, bool isStandard,
                             ReferenceSet*& created);
// Whether the part created a set of this name, given in upper case.
bool HasReferenceSet(ug_part& part, std::string_view name);

// False for an object that a set of this generation cannot hold.
bool AddToReferenceSet(ug_part& part, ReferenceSet& set, ug_entity& member);

// Makes the external references from a set to an instance that it holds, and back. Before NX 10
// that has to wait for the save.
void LinkSetAndInstance(ug_part& part, ReferenceSet& set, ug_OccInstance& instance);

}  // namespace Tessra
