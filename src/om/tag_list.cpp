// A tag list is
//
//   u32        the segment's tag-list length
//   u32 each   object-manager tags, by the objects' positions in the object-offset table
//
// From NX 10 the entries are the objects' own tags. Before, each kind of segment has its own rule,
// most seed objects get fixed tags, and there may be more or fewer entries than the length says.

#include "om/tag_list.h"

#include <algorithm>
#include <vector>

#include "om/record_writer.h"
#include "om/tag_list_tables.h"
#include "om/write_order.h"
#include "util/text.h"

namespace Tessra {
namespace {

constexpr uint32_t kEmptySlot = 0xFFFFFFFF;

// The objects of a class and the positions they take; none for a missing class.
class ClassObjects {
 public:
  ClassObjects(const OmSegment& segment, std::string_view name, ClassMatch match) {
    const OmClassRecord* record =
        match == ClassMatch::kExact
            ? segment.FindClassRecord(name)
            : segment.GetClassRecordAt(segment.FindClassPositionLoose(name));
    if (record != nullptr) objects_ = record->instances();
    if (!objects_.empty()) first_ = objects_.front()->objectNumber;
  }

  int64_t count() const { return std::ssize(objects_); }
  int64_t first() const { return first_; }
  int64_t end() const { return first_ + count(); }
  bool Covers(int64_t position) const { return first_ <= position && position < end(); }

  // The tags of the instances from `start` on.
  void WriteTags(RecordWriter& out, int64_t start = 0) const {
    for (int64_t i = start; i < count(); ++i) WriteTag(out, i);
  }
  void WriteTag(RecordWriter& out, int64_t i) const { out.U32(objects_[i]->omTag); }

 private:
  std::span<ug_entity* const> objects_;
  int64_t first_ = -1;
};

// Writes the tags of the objects for which `wanted(record, tag)` holds, but no more than `limit`,
// and returns how many.
uint32_t WriteOwnTags(RecordWriter& out, uint32_t limit, auto wanted) {
  uint32_t written = 0;
  for (const auto& record : out.segment().classes()) {
    for (const auto& entity : record->instances()) {
      if (written == limit) return written;
      if (!wanted(*record, entity->omTag)) continue;
      out.U32(entity->omTag);
      ++written;
    }
  }
  return written;
}

void WriteTagsFromNx10(RecordWriter& out) {
  const uint32_t length = out.segment().tagListLength;
  const auto isTag = [](const OmClassRecord&, uint32_t tag) {
    return static_cast<int32_t>(tag) > 0;
  };
  for (uint32_t i = WriteOwnTags(out, length, isTag); i < length; ++i) out.U32(kEmptySlot);
}

// ---- The main segment.

void WriteV15MainTags(RecordWriter& out) {
  WriteOwnTags(out, UINT32_MAX, [](const OmClassRecord&, uint32_t tag) { return tag != 0; });
}

struct OwnTagRun {
  TagListClass rule;
  ClassObjects objects;
};

// Each class that covers `position` writes its tags from there on, and leaves `position` on the
// last of them. Returns whether any did.
bool WriteRunsAt(RecordWriter& out, std::span<const OwnTagRun> runs, int64_t& position) {
  bool found = false;
  for (const auto& [rule, objects] : runs) {
    const int64_t instance = position - rule.shift - objects.first();
    if (instance < rule.firstOwnTag || instance >= objects.count()) continue;
    objects.WriteTags(out, instance);
    position = objects.end() - 1 + rule.shift;
    found = true;
  }
  return found;
}

void WriteMainTags(RecordWriter& out) {
  OmSegment& segment = out.segment();
  const auto [classOrder, seedTags] = FindMainTagTables(segment.version);
  std::vector<OwnTagRun> runs;
  for (const TagListClass& rule : classOrder) {
    runs.push_back({rule, ClassObjects(segment, rule.name, rule.match)});
  }
  const auto wireFrameRuns = std::span(runs).first(MainTagTables::kWireFrameClasses);
  const auto otherRuns = std::span(runs).subspan(MainTagTables::kWireFrameClasses);

  // Only NX 8 steps over the two caches, which have no tags.
  std::vector<ClassObjects> caches;
  if (segment.version == kNx8) {
    caches.emplace_back(segment, "UGS::LAYOUT_layout_cache", ClassMatch::kLoose);
    caches.emplace_back(segment, "UGS::LAYOUT_view_cache", ClassMatch::kLoose);
  }

  const int64_t end = segment.tagListLength + std::ssize(caches);
  auto seedTag = seedTags.begin();
  for (int64_t position = 0; position < end; ++position) {
    for (const ClassObjects& cache : caches) {
      if (cache.Covers(position)) position = cache.end();
    }
    const bool isWireFrame = WriteRunsAt(out, wireFrameRuns, position);
    if (seedTag == seedTags.end()) {
      // Past the last seed object, all but wire frame get new tags in place of their own.
      if (!isWireFrame) out.U32(++segment.sequenceCounter);
    } else if (!WriteRunsAt(out, otherRuns, position) && !isWireFrame) {
      out.U32(*seedTag++);
    }
  }
}

// ---- The CM and ESS segments.

void WriteCmTags(RecordWriter& out) {
  static constexpr std::string_view kUntagged[] = {"UGS::CM_LIST", "UGS::CM_NODE",
                                                   "UGS::CM_EID_NODE", "UGS::CM_KI_NODE"};
  const OmSegment& segment = out.segment();
  WriteOwnTags(out, segment.tagListLength, [&](const OmClassRecord& record, uint32_t) {
    return std::ranges::none_of(kUntagged, [&](std::string_view name) {
      return EqualsIgnoreCase(record.className, segment.ClassName(name));
    });
  });
}

void WriteEssTags(RecordWriter& out) {
  out.U32(1, 3, 4);
  if (out.version() < kNx8) out.U32(5);
  out.U32(6);
  if (out.version() == kV15) return;
  const OmSegment& segment = out.segment();
  ClassObjects(segment, segment.ClassName("UGS::EXP_expression"), ClassMatch::kLoose)
      .WriteTags(out);
}

// ---- The OCC segment.

using enum WriteOrder;

struct OccTagListClass {
  VersionRange versions;
  std::string_view ugsName;
  WriteOrder order = kAsCreated;
  std::string_view plainName = {};
  ClassMatch match = ClassMatch::kLoose;
};

// clang-format off
constexpr OccTagListClass kOccTagListClasses[] = {
  {UpTo(kNx7), "UGS::OCC_instance",                kReversed},
  {Only(kNx8), "UGS::OCC::BasicInstance",          kReversed},
  {kAlways,    "UGS::OCC_part_occurrence",         kFirstThenReversed},
  {From(kNx1), "UGS::OM::OldHashSet",              kAsCreated, "OM_2hash_set"},
  {Only(kNx1), "UGS::OCC_part_reference",          kAsCreated},
  {From(kNx3), "UGS::OCC_part_reference",          kReversed},
  {From(kNx3), "UGS::CONFG_manager",               kReversed},
  {From(kNx3), "UGS::OM::HashSet",                 kAsCreated, "OM_hash_set"},
  {From(kNx3), "UGS::CONFG_position_cache",        kReversed},
  {From(kNx3), "UGS::CONFG_instance_position_set", kAsCreated},
  {From(kNx3), "UGS::OM_tag_object_map",           kAsCreated},
  {From(kNx3), "UGS::CONFG_configuration",         kReversed},
  {From(kNx3), "UGS::CONFG_component_data",        kAsCreated},
  {From(kNx3), "UGS::OM_tag_int_map",              kAsCreated},
  {From(kNx3), "UGS::CONFG_suppress_state",        kAsCreated},
  {From(kNx1), "UGS::OCC_entity_occurrence",       kAsCreated, {}, ClassMatch::kExact},
};
// clang-format on

void WriteTagsInOrder(RecordWriter& out, const ClassObjects& objects, WriteOrder order) {
  const auto count = static_cast<int>(objects.count());
  for (int k = 0; k < count; ++k) objects.WriteTag(out, InstanceInWriteOrder(order, count, k));
}

uint32_t OwnTagAt(const OmSegment& segment, int64_t position) {
  for (const auto& record : segment.classes()) {
    if (const ug_entity* entity = record->GetInstance(position)) return entity->omTag;
    position -= record->GetInstanceCount();
  }
  return kEmptySlot;
}

void WriteOccTags(RecordWriter& out) {
  const OmSegment& segment = out.segment();
  std::vector<std::pair<ClassObjects, WriteOrder>> classes;
  for (const OccTagListClass& row : kOccTagListClasses) {
    if (!row.versions.Contains(segment.version)) continue;
    const std::string_view name = segment.ClassName(row.ugsName, row.plainName);
    classes.emplace_back(ClassObjects(segment, name, row.match), row.order);
  }

  out.U32(1, 3);  // the root and the part
  for (int64_t position = 2; position < segment.tagListLength;) {
    const int64_t start = position;
    for (const auto& [objects, order] : classes) {
      if (position != objects.first()) continue;
      WriteTagsInOrder(out, objects, order);
      position = objects.end();
    }
    if (position == start) out.U32(OwnTagAt(segment, position++));
  }
}

}  // namespace

void WriteTagList(RecordWriter& out) {
  const OmSegment& segment = out.segment();
  // V15 writes a list for these four kinds of segment only.
  if (out.version() == kV15 && segment.kind > OmSegmentKind::kOcc) return;
  out.U32(segment.tagListLength);
  if (out.version() >= kNx10) return WriteTagsFromNx10(out);

  switch (segment.kind) {
    case OmSegmentKind::kMain:
      return out.version() == kV15 ? WriteV15MainTags(out) : WriteMainTags(out);
    case OmSegmentKind::kCm: return WriteCmTags(out);
    case OmSegmentKind::kEss: return WriteEssTags(out);
    case OmSegmentKind::kOcc: return WriteOccTags(out);
    case OmSegmentKind::kFacet: out.U32(1, 3, 4); return;
    default: return;
  }
}

}  // namespace Tessra
