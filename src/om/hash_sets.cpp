// The record of a hash set:
//
//   u32     number of members
//   names   four functions that compare and hash, each u16 length and the text    (old sets only)
//   table   the members' hashes                                                   (old sets only)
//   table   the members' object numbers, kNoObject in an empty slot
//   u32     number of members
//   u32     capacity
//
// A table is u8 1, u32 capacity and one u32 for each slot; most empty sets have u8 0 instead.
// No hash is computed: members stand in fixed slots, or in the first ones with a hash of 0.

#include "om/hash_sets.h"

#include <algorithm>
#include <array>
#include <bit>
#include <vector>

#include "om/record_writer.h"
#include "util/text.h"

namespace Tessra {
namespace {

constexpr uint32_t kLeastCapacity = 16;

// Look-up compare, object compare, key hash, object hash.
using SetFunctions = std::array<std::string_view, 4>;

// clang-format off
constexpr SetFunctions kTagFunctions = {
  "OM__tag_set_lookup_compare", "OM_set_compare_identity",
  "OM__tag_set_key_hash", "OM__tag_set_object_hash"};
constexpr SetFunctions kIdentityFunctions = {
  "OM_set_lookup_identity", "OM_set_compare_identity", "OM_hash_identity", "OM_hash_identity"};
constexpr SetFunctions kSubfeatureFunctions = {
  "TOL_FEAT - SF lcompare", "TOL_FEAT - SF ocompare", "TOL_FEAT - SF khash", "TOL_FEAT - SF ohash"};
constexpr SetFunctions kCharacteristicFunctions = {
  "GDT_RULES_char lookup_comp", "GDT_RULES_char obj_comp",
  "GDT_RULES_char key_hash", "GDT_RULES_char obj_hash"};
constexpr SetFunctions kViewCacheFunctions = {
  "LAYOUT__view_lookup_compare", "LAYOUT__view_object_compare",
  "LAYOUT__view_key_hash", "LAYOUT__view_object_hash"};
constexpr SetFunctions kExpressionFunctions = {
  "EXP_lookup_exp", "EXP_compare_exps", "EXP_hash_string", "EXP_hash_exp"};
constexpr SetFunctions kFileReferenceFunctions = {
  "EXP_lookup_file_ref", "EXP_compare_file_refs", "EXP_hash_file_name", "EXP_hash_file_ref"};
constexpr SetFunctions kPartReferenceFunctions = {
  "OCC_part_reference_key_compare", "OCC_part_reference_obj_compare",
  "OCC_part_reference_hash_key", "OCC_part_reference_obj_hash"};

// Each of these sets is named for the class of its members, less its "UGS::".
constexpr std::pair<std::string_view, SetFunctions> kNamedSets[] = {
  {"TOL_FEAT_subfeature_tol",  kSubfeatureFunctions},
  {"TOL_FEAT_subfeature_name", kSubfeatureFunctions},
  {"TOL_FEAT_feature",         kTagFunctions},
  {"TOL_FEAT_drf_single",      kTagFunctions},
  {"KEYWORD",                  {"KEYWORD__lookup_compare_fn", "KEYWORD__object_compare_fn",
                                "KEYWORD__key_hash_fn", "KEYWORD__object_hash_fn"}},
  {"SYMBOL_master",            {"SYMBOL__lookup_compare", "SYMBOL__object_compare",
                                "SYMBOL__key_hash", "SYMBOL__object_hash"}},
  {"GDT_RULES_feature_type",   {"GDT_RULES_feat_type lookup_comp", "GDT_RULES_feat_type obj_comp",
                                "GDT_RULES_feat_type key_hash", "GDT_RULES_feat_type obj_hash"}},
  {"ANNOT_label",              {"ANNOT__lookup_compare", "ANNOT__object_compare",
                                "ANNOT__key_hash", "ANNOT__object_hash"}},
};
// clang-format on

// The object numbers of a set's members.
using Members = std::vector<uint32_t>;

Members MembersOf(const OmClassRecord* record) {
  Members members;
  if (record == nullptr) return members;
  for (const auto& entity : record->instances()) {
    const auto* optional = As<OptionalSetMember>(entity);
    if (optional == nullptr || optional->inHashSet) members.push_back(entity->objectNumber);
  }
  return members;
}

void WriteFunctions(RecordWriter& out, const SetFunctions& functions) {
  for (std::string_view name : functions) out.U16(name.size()).Raw(name);
}

void WriteEmptySlots(RecordWriter& out, size_t count) {
  for (size_t i = 0; i < count; ++i) out.NoObject();
}

// A table's opening as raw bytes, which are little-endian in every part.
void WriteRawTableStart(RecordWriter& out, uint8_t capacity) { out.Raw({1, capacity, 0, 0, 0}); }

// How the record of a set with one member ends.
void WriteOnlyMember(RecordWriter& out, uint32_t member, uint32_t slot, uint32_t capacity) {
  WriteEmptySlots(out, slot);
  out.U32(member);
  WriteEmptySlots(out, capacity - slot - 1);
  out.U32(1, capacity);
}

// ---- Old sets.

void WriteSetWithTables(RecordWriter& out, const SetFunctions& functions, const Members& members,
                        size_t capacity) {
  WriteFunctions(out.U32(members.size()), functions);
  out.ItemCount(capacity).Zeros<uint32_t>(capacity);
  out.ItemCount(capacity).U32s(members);
  WriteEmptySlots(out, capacity - members.size());
  out.U32(members.size(), capacity);
}

void WriteSet(RecordWriter& out, const SetFunctions& functions, const Members& members) {
  if (members.empty()) {
    WriteFunctions(out.U32(0), functions);
    out.U8(0, 0).U32(0, kLeastCapacity);
    return;
  }
  const size_t capacity = std::max<size_t>(kLeastCapacity, std::bit_ceil(members.size() + 1));
  WriteSetWithTables(out, functions, members, capacity);
}

void WriteViewCacheSet(RecordWriter& out) {
  struct Layout {
    int from;
    uint32_t capacity;
    uint32_t slot;
    std::array<uint8_t, 4> hash;
  };
  static constexpr Layout kNewestFirst[] = {{kNx8, 16, 7, {0x37, 0x16, 0xB6, 0x1C}},
                                            {kNx7, 64, 7, {0x07, 0x2F, 0xD1, 0xC4}},
                                            {kNx5, 64, 61, {0x3D, 0x2F, 0xED, 0xA6}},
                                            {kV15, 16, 0, {0xD0, 0x1E, 0x13, 0xC2}}};
  const auto& [from, capacity, slot, hash] = *std::ranges::find_if(
      kNewestFirst, [&](const Layout& layout) { return layout.from <= out.version(); });

  WriteFunctions(out.U32(1), kViewCacheFunctions);
  out.ItemCount(capacity).Zeros<uint32_t>(slot).Raw(hash).Zeros<uint32_t>(capacity - slot - 1);
  out.ItemCount(capacity);
  WriteOnlyMember(out, out.segment().FindObjectNumberLoose("LAYOUT_view_cache"), slot, capacity);
}

void WriteCharacteristicSet(RecordWriter& out, const ug_Om2HashSet& set) {
  const OmSegment& segment = out.segment();
  const std::string_view className = segment.ClassName("UGS::GDT_RULES_characteristic");
  Members members;
  if (int64_t{set.firstIndex} + set.memberCount <= segment.GetInstanceCount(className)) {
    for (uint32_t i = 0; i < set.memberCount; ++i) {
      members.push_back(segment.FindObjectNumber(className, set.firstIndex + i));
    }
  }
  WriteSet(out, kCharacteristicFunctions, members);
}

void WriteMainSet(RecordWriter& out, const ug_Om2HashSet& set) {
  if (set.name.empty()) return WriteViewCacheSet(out);
  if (Contains(set.name, "GDT_RULES_characteristic")) return WriteCharacteristicSet(out, set);
  for (const auto& [name, functions] : kNamedSets) {
    if (name != set.name) continue;
    WriteSet(out, functions, MembersOf(out.segment().FindClassRecordByVersion("UGS::" + set.name)));
  }
}

void WriteFeatureRecordSet(RecordWriter& out, int ordinal) {
  constexpr uint32_t kSlot = 14;
  WriteFunctions(out.U32(1), kIdentityFunctions);
  WriteRawTableStart(out, kLeastCapacity);
  out.Zeros<uint32_t>(kSlot).Raw({0xFE, 0x87, 0xB3, 0x8F}).Zeros<uint32_t>(1);
  WriteRawTableStart(out, kLeastCapacity);
  WriteOnlyMember(out, out.segment().FindObjectNumberLoose("FEATURE_RECORD", ordinal - 1), kSlot,
                  kLeastCapacity);
}

// These sets are always empty, yet have their tables, and are little-endian in every part.
void WriteV15EssSet(RecordWriter& out, const SetFunctions& functions, uint8_t capacity) {
  out.U32(0);
  for (std::string_view name : functions) out.U8(name.size(), 0).Raw(name);
  WriteRawTableStart(out, capacity);
  out.Zeros<uint32_t>(capacity);
  WriteRawTableStart(out, capacity);
  WriteEmptySlots(out, capacity);
  out.U32(0).Raw({capacity, 0, 0, 0});
}

void WriteEssSet(RecordWriter& out, int ordinal) {
  if (out.version() == kV15) {
    if (ordinal == 1) WriteV15EssSet(out, kExpressionFunctions, 32);
    if (ordinal == 2) WriteV15EssSet(out, kFileReferenceFunctions, kLeastCapacity);
    if (ordinal == 3) WriteV15EssSet(out, kTagFunctions, kLeastCapacity);
  } else if (ordinal == 1) {
    WriteSet(out, kExpressionFunctions,
             MembersOf(out.segment().FindClassRecordLoose("EXP_expression")));
  } else if (ordinal == 2) {
    WriteSet(out, kFileReferenceFunctions, {});
  }
}

// Unlike the others, this set grows in equal steps.
void WritePartReferenceSet(RecordWriter& out) {
  const Members members = MembersOf(out.segment().FindClassRecordLoose("OCC_part_reference"));
  const size_t capacity = kLeastCapacity * (members.size() / kLeastCapacity + 1);
  WriteSetWithTables(out, kPartReferenceFunctions, members, capacity);
}

// ---- New sets.

struct Slot {
  size_t index;
  uint32_t member;
};

void WriteSlots(RecordWriter& out, std::initializer_list<Slot> slots) {
  std::array<uint32_t, kLeastCapacity> table;
  table.fill(kNoObject);
  for (const Slot& slot : slots) table[slot.index] = slot.member;
  out.U32(slots.size()).ItemCount(table.size()).U32s(table).U32(slots.size(), table.size());
}

void WriteConfigurationSet(RecordWriter& out, int ordinal) {
  const auto member = [&](std::string_view text, int i) {
    const OmClassRecord* record = out.segment().FindClassContaining(text);
    return record != nullptr ? ObjectNumberOf(record->GetInstance(i)) : kNoObject;
  };
  constexpr std::string_view kPositionSet = "CONFG_instance_position_set";
  if (ordinal == 1) WriteSlots(out, {{4, member("CONFG_configuration", 0)}});
  if (ordinal == 2) WriteSlots(out, {{10, member(kPositionSet, 0)}, {12, member(kPositionSet, 1)}});
}

// ---- Builders.

OmClassRecord* OldSetClass(const OmSegment& segment) {
  return segment.FindClassRecordByVersion("UGS::OM::OldHashSet", "OM_2hash_set");
}

// Counts the set, but leaves its tag to the caller.
template <class Set>
Set* AddSet(OmSegment& segment, OmClassRecord* record) {
  ++segment.tagListLength;
  if (record == nullptr) return nullptr;
  ++segment.objectCount;
  return &record->CreateUnregistered<Set>();
}

}  // namespace

void ug_Om2HashSet::Write(ug_part& part, OmSegment& segment, int ordinal) {
  RecordWriter out(part, segment);
  switch (segmentKind) {
    case OmSegmentKind::kMain: return WriteMainSet(out, *this);
    case OmSegmentKind::kCm: return WriteFeatureRecordSet(out, ordinal);
    case OmSegmentKind::kEss: return WriteEssSet(out, ordinal);
    case OmSegmentKind::kOcc: return WritePartReferenceSet(out);
    default: return;
  }
}

void ug_OmHashSet::Write(ug_part& part, OmSegment& segment, int ordinal) {
  RecordWriter out(part, segment);
  if (segmentKind == OmSegmentKind::kCm) {
    const uint32_t member =
        out.version() < kNx12 ? segment.FindObjectNumberLoose("FEATURE_RECORD", featureRecordIndex)
                              : ObjectNumberOf(featureRecord);
    WriteSlots(out, {{2, member}});
  } else if (segmentKind == OmSegmentKind::kEss) {
    out.U32(0).U8(0).U32(0, kLeastCapacity);
  } else if (segmentKind == OmSegmentKind::kOcc) {
    WriteConfigurationSet(out, ordinal);
  }
}

ug_Om2HashSet* FindOldHashSet(const OmSegment& segment, std::string_view name) {
  const OmClassRecord* record = OldSetClass(segment);
  if (record == nullptr) return nullptr;
  for (const auto& entity : record->instances()) {
    auto* set = As<ug_Om2HashSet>(entity);
    if (set != nullptr && set->name == name) return set;
  }
  return nullptr;
}

ug_Om2HashSet* FindOrCreateOldHashSet(OmSegment& segment, std::string_view name) {
  if (ug_Om2HashSet* existing = FindOldHashSet(segment, name)) return existing;
  OmClassRecord* record = OldSetClass(segment);
  if (record == nullptr) return nullptr;
  auto& set = record->CreateInstance<ug_Om2HashSet>(Tagging::kUntagged);
  set.name = name;
  return &set;
}

ug_Om2HashSet* AddOldHashSet(OmSegment& segment) {
  auto* set = AddSet<ug_Om2HashSet>(segment, OldSetClass(segment));
  if (set == nullptr) return nullptr;
  if (segment.version == kV15) {
    set->omTag = segment.sequenceCounter++;
  } else if (segment.kind == OmSegmentKind::kOcc) {
    set->omTag = segment.occTagCounter++;
  }
  return set;
}

ug_OmHashSet* AddFeatureRecordHashSet(OmSegment& segment) {
  auto* set = AddSet<ug_OmHashSet>(
      segment, segment.FindClassRecordByVersion("UGS::OM::HashSet", "OM_hash_set"));
  if (set == nullptr || segment.kind != OmSegmentKind::kCm) return set;
  set->omTag = segment.version < kNx10 ? ++segment.lastSeedTag : segment.sequenceCounter++;
  set->featureRecordIndex = segment.GetInstanceCount(segment.ClassName("UGS::FEATURE_RECORD")) - 1;
  return set;
}

}  // namespace Tessra
