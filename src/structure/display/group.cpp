/*
 * Makes groups from the caller's tags, gathers what a group reaches, and writes the group record.
 * CreateGroup gives the group the part's default colour, font code and work layer, then checks the
 * tags one by one and links group and member, in both directions where the member's kind allows
 * it. WithAllMembers and Write both work from the resulting member list.
 */
#include "structure/display/group.h"

#include <unordered_set>

#include "om/record_areas.h"
#include "structure/display/creation_defaults.h"

namespace Tessra {
namespace {

// clang-format off
constexpr ClassDeclaration kGroupClass[] = {
  {UpTo(kNx1),           "GROUP",      kOwnModule, 1, 100, "ES_part_attribute"},
  {Only(kNx3),           "GROUP",      kOwnModule, 2, 100, "LAYER_category"},
  {Between(kNx5, kNx12), "UGS::GROUP", kOwnModule, {{kNx5, 3}, {kNx8, 4}, {kNx10, 7}}, 100, "UGS::LAYER_category", "UGS::RM_displayable_entity", {0x8373EC3C, 0xB8EDA05A}},
  {From(kNx1980),        "UGS::GROUP", kOwnModule, 8, 100, "UGS::LAYER_category", "UGS::SO", {0x106885B9, 0xC046FDE2}},
};
// clang-format on

bool CanBeMember(const ug_entity& entity) {
  using namespace ObjectType;
  // CreateGroup leaves out an object of another type and reports the group as incomplete.
  switch (entity.typeCode) {
    case kPoint:
    case kLine:
    case kArc:
    case kConic:
    case kBCurve:
    case kGroup:
    case kAnnotation:
    case kCoordinateSystem:
    case kPlane:
    case kSolid:
    case kFacetedModel:
    case kDatumAxis: return true;
    default: return false;
  }
}

// Of the annotations, only those of drafting link back to their groups.
bool ListsItsGroups(const ug_entity& member) {
  return member.typeCode != ObjectType::kAnnotation || member.kindCode == KindCode::kDraftingNote ||
         member.kindCode == KindCode::kDraftingLabel;
}

}  // namespace

void ug_Group::Write(ug_part& part, OmSegment& segment, int /*ordinal*/) {
  RecordWriter out(part, segment);
  out.DisplayableFrame(*this, AttributeAreas{*this}, NameAreas{*this},
                       LinkArea{AreaHeader::Raw(0x01, 0x06, 0x01, 0x88), members},
                       GroupLinks(*this), When(translucency != 0, TranslucencyArea(translucency)));

  // The record holds the opposite of the exclusive flag. In NX 1 none of the branches applies and
  // nothing is written for it.
  const bool shared = !exclusive;
  if (out.version() >= kNx1980) {
    out.NoClass().U32(2).U16(0xFFFF, 0xFFFF).U32(0).U8(0, shared, 0, 0, 0);
  } else if (out.version() >= kNx10) {
    out.NoClass().U32(0).U8(0).U16(shared).U8(0, 0);
  } else if (out.version() == kNx8) {
    out.NoClass().U16(shared).U8(0);
  } else if (out.version() >= kNx5) {
    out.NoClass().U16(shared);
  } else if (out.version() == kNx3) {
    out.U8(shared);
  }
}

// A group can be reached on many ways and through a long chain: each is opened once, in a loop.
EntityList ug_Group::WithAllMembers() {
  EntityList all = {this};
  std::unordered_set<const ug_Group*> opened;
  // The list grows while it is walked, so the size is read again each time. If A holds B and a
  // point, and B holds A, the result is A, B, point, A: the second A is listed but not opened
  // again. Callers must therefore bear repeated entries.
  for (size_t i = 0; i < all.size(); ++i) {
    const auto* group = As<ug_Group>(all[i]);
    if (group != nullptr && opened.insert(group).second) {
      all.insert(all.end(), group->members.begin(), group->members.end());
    }
  }
  return all;
}

NewGroup CreateGroup(OmSegment& segment, std::span<const uint32_t> memberTags, bool exclusive) {
  ug_part& part = segment.part;
  OmClassRecord& groups = segment.FindOrDeclare(kGroupClass);
  groups.ringHead = true;

  auto& group = groups.CreateInstance<ug_Group>(Tagging::kTagged);
  const CreationDefaults& defaults = GetCreationDefaults(part);
  group.color = static_cast<uint16_t>(defaults.color);
  group.layer = static_cast<uint16_t>(part.workLayer);
  group.fontCode = static_cast<uint8_t>(defaults.fontCode);
  group.exclusive = exclusive;

  bool complete = true;
  for (const uint32_t tag : memberTags) {
    ug_entity* member = part.FindEntityByTag(tag);
    // One bad tag does not stop the others; it only clears `complete`.
    if (member == nullptr || member == &group || !CanBeMember(*member)) {
      complete = false;
      continue;
    }
    // The mark stays on the object, so later exclusive groups pass over it, as does a tag given
    // twice in the same call. Neither clears `complete`. A shared group from NX 3 neither checks
    // nor sets the mark and keeps a repeated tag twice.
    if (exclusive || segment.version == kNx1) {
      if (member->processed) continue;
      member->processed = true;
    }
    // The other annotations are linked one way only, from the group.
    if (ListsItsGroups(*member)) member->AddGroup(group);
    group.members.push_back(member);
  }
  return {group, complete};
}

}  // namespace Tessra
