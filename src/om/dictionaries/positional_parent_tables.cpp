// The parents that V15 to NX 3 give, in turn, to the classes that their hierarchy does not name.

#include "om/dictionaries/class_hierarchy.h"

namespace Tessra {
namespace {

// clang-format off
constexpr std::string_view kMain[] = {
  "OM_tagged_object", "OM_versioned_object", "OM_subobject", "OM_subobject",
  "RM_displayable_entity", "OM_versioned_object", "SO", "RM_entity", "RM_entity", "RM_entity",
  "RM_displayable_entity", "LAYOUT_base", "SO", "OM_subobject", "RM_record_area", "RM_record_area",
  "RM_record_area", "RM_complex_record", "OM_storable_object", "OM_set", "OM_storable_object",
  "OM_subobject", "RM_entity", "VIEW_modeling", "OM_subobject", "ES_base_parameter",
  "RM_record_area", "RM_record_area", "OM_subobject", "RM_record_area", "RM_record_area",
  "ES_base_parameter", "RM_record_area", "RM_complex_record", "RM_complex_record",
  "OM_storable_object", "OM_methodic_object", "OM_object", kNoParent, "OM_tagged_object",
  "OM_methodic_object", "RM_displayable_entity", "OM_subobject", "OM_subobject", "OM_tagged_object",
  "VIEW_parametric_base", "VIEW_reference_class", "OM_subobject",
};

// The entries line up with the rows of the V15 Cm and Occ tables: the root object gets
// OM_tagged_object, the part OM_versioned_object, and so on. kNoParent stands eighth, where those
// tables have the plain object class, the top of the hierarchy.
constexpr std::string_view kCmAndOcc[] = {
  "OM_tagged_object", "OM_versioned_object", "OM_subobject", "OM_subobject", "OM_storable_object",
  "OM_methodic_object", "OM_object", kNoParent, "OM_tagged_object", "OM_methodic_object",
};

// This is the list above with two additions: OM_set in fifth place, for OM_2hash_set, and a last
// OM_tagged_object, for OM_set itself.
constexpr std::string_view kEss[] = {
  "OM_tagged_object", "OM_versioned_object", "OM_subobject", "OM_subobject", "OM_set",
  "OM_storable_object", "OM_methodic_object", "OM_object", kNoParent, "OM_tagged_object",
  "OM_methodic_object", "OM_tagged_object",
};
// clang-format on

static_assert(std::size(kMain) == 48 && std::size(kCmAndOcc) == 10 && std::size(kEss) == 12);

}  // namespace

std::span<const std::string_view> PositionalParents(int version, OmSegmentKind kind) {
  // This has to come first, since the tests for kMain, kCm and kOcc below set no upper limit on
  // the version.
  if (version >= kNx5) return {};
  if (kind == OmSegmentKind::kMain) return kMain;
  if (kind == OmSegmentKind::kCm || kind == OmSegmentKind::kOcc) return kCmAndOcc;
  // Before NX 1 an Ess segment fails this test and falls through to the empty list, as do the
  // remaining kinds.
  if (kind == OmSegmentKind::kEss && version >= kNx1) return kEss;
  return {};
}

}  // namespace Tessra
