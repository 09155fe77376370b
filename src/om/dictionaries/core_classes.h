// The object manager's own classes, which every segment has and no generation has changed.

#pragma once

#include "om/dictionaries/class_dictionary.h"

namespace Tessra {

// clang-format off
// Before NX 5.
inline constexpr SeedClass kPlainRootObject = {"OM_root_object", "OM", 1, 55, 1};
// The figures are module version, class number and seed count. The 0 means that a new segment has
// the class but no object of it, whereas the root object above starts with 1. The parent is left
// out because the hierarchy tables supply it before NX 10.
inline constexpr SeedClass kPlainSaveAuditTrail = {"OM_save_audit_trail", "OM", 1, 201, 0};
inline constexpr SeedClass kPlainSaveAuditTrailEntry =
  {"OM_save_audit_trail_entry", "OM", 1, 200, 0};
inline constexpr SeedClass kPlainTaggedObject = {"OM_tagged_object", "OM", 1, 5, 0};
inline constexpr SeedClass kPlainStorableObject = {"OM_storable_object", "OM", 1, 3, 0};
inline constexpr SeedClass kPlainMethodicObject = {"OM_methodic_object", "OM", 1, 255, 0};
inline constexpr SeedClass kPlainVersionedObject = {"OM_versioned_object", "OM", 1, 196, 0};
inline constexpr SeedClass kPlainSubObject = {"OM_subobject", "OM", 1, 253, 0};
// The top of the older chain. It has no counterpart in the set below, where the methodic object is
// the one without a parent.
inline constexpr SeedClass kPlainObject = {"OM_object", "OM", 1, 2, 0};

// From NX 5.
inline constexpr SeedClass kRootObject =
  {"UGS::OM::RootObject", "UGS::OM::Meta", 1, 55, 1, "UGS::OM::TaggedObject",
   {0xFEA54BB0, 0x79F61B91}};
// Class numbers carry over from the plain set, here 201, while names and module change. Parent and
// ids are filled in although they count only from NX 10 and NX 12, so one constant can serve every
// generation from NX 5.
inline constexpr SeedClass kSaveAuditTrail =
  {"UGS::OM::SaveAuditTrail", "UGS::OM::Meta", 1, 201, 0, "UGS::OM::SubObject",
   {0x189C9460, 0x419EA86A}};
inline constexpr SeedClass kSaveAuditTrailEntry =
  {"UGS::OM::SaveAuditTrailEntry", "UGS::OM::Meta", 1, 200, 0, "UGS::OM::SubObject",
   {0xB15F73E7, 0xF550DFA6}};
inline constexpr SeedClass kTaggedObject =
  {"UGS::OM::TaggedObject", "UGS::OM::Meta", 1, 5, 0, "UGS::OM::StorableObject",
   {0xF636E605, 0x90E70B28}};
// The second id, 0x02CC5D05, is also that of the methodic object and the subobject, so only the
// pair of ids tells these classes apart.
inline constexpr SeedClass kStorableObject =
  {"UGS::OM::StorableObject", "UGS::OM::Meta", 1, 3, 0, "UGS::OM::MethodicObject",
   {0x58AC414D, 0x02CC5D05}};
inline constexpr SeedClass kMethodicObject =
  {"UGS::OM::MethodicObject", "UGS::OM::Meta", 1, 255, 0, kNoParent,
   {0x62D4C393, 0x02CC5D05}};
inline constexpr SeedClass kVersionedObject =
  {"UGS::OM::VersionedObject", "UGS::OM::Meta", 1, 196, 0, "UGS::OM::TaggedObject",
   {0x0CB0513D, 0x387A5156}};
// Branches off at the methodic object, beside the storable one. Classes below it, such as the save
// audit trail, are therefore neither storable nor tagged objects.
inline constexpr SeedClass kSubObject =
  {"UGS::OM::SubObject", "UGS::OM::Meta", 1, 253, 0, "UGS::OM::MethodicObject",
   {0x8589D21E, 0x02CC5D05}};
// clang-format on

}  // namespace Tessra
