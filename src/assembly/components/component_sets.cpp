/*
 * Creates, fills and writes the sets that list an assembly's components, together with its parts
 * list. AddComponentSets creates the empty sets in the main segment and has to run first. After
 * that the members come in one of two ways: AddOccurrenceToComponentSets enters a single
 * occurrence when it is created, while FillOldComponentSets enters them all in one pass over the
 * OCC segment. Members are external references to occurrences, not the occurrences themselves. V15
 * has no named set objects; its records are worked out on writing from the order of the segment's
 * external references.
 */
#include "assembly/components/component_sets.h"

#include <algorithm>
#include <bit>

#include "assembly/components/schema_tables.h"
#include "assembly/occurrences/occ_segment.h"
#include "assembly/references/ext_reference.h"
#include "assembly/references/file_ids.h"
#include "om/record_areas.h"
#include "structure/roots/rm_entity.h"

namespace Tessra {
namespace {

constexpr std::string_view kSetClass = "UGS::CSET";
// These names are written to the file and also serve as keys, since SetNamed compares the exact
// text. The loaded and unloaded sets are created but get no members here.
constexpr std::string_view kAll = "AllComponents";
constexpr std::string_view kCurrent = "CurrentComponents";
constexpr std::string_view kLoaded = "LoadedChangedComponents";
constexpr std::string_view kUnloaded = "UnloadedChangedComponents";

// clang-format off
constexpr ClassDeclaration kSetClasses[] = {
  {Between(kNx10, kNx12), kSetClass, kOwnModule, 4, 100, "UGS::LIGHT_source", "UGS::RM_entity", {0x1359633F, 0x9939E6C1}},
  {From(kNx1980),         kSetClass, kOwnModule, 4, 100, "UGS::LIGHT_source", "UGS::RM_entity", {0x70DC4181, 0x9939E6C1}},
};
// clang-format on

struct NameArea {
  // Only a view, so the text must outlive the call that writes the area.
  std::string_view name;

  void WriteEntry(RecordWriter& out) const { out.AreaEntry(AreaItem::kSubRecord, 1); }
  void WriteBody(RecordWriter& out) const {
    out.U32(0x00070166).ClassByVersion("UGS::NAMREC").Text3(name).U32(1);
  }
};

void WritePaddedMembers(RecordWriter& out, std::span<const ug_entity* const> members) {
  // An empty list is a single zero byte, without a count or padding.
  if (members.empty()) {
    out.U8(0);
    return;
  }
  // The count written is the capacity, a power of two of at least 16, and the places left over are
  // filled with empty entries. The added 1 keeps at least one of them free: 15 members give 16
  // places, but 16 members give 32.
  const size_t capacity = std::max<size_t>(16, std::bit_ceil(members.size() + 1));
  out.ItemCount(capacity).Objects(members);
  for (size_t i = members.size(); i < capacity; ++i) out.NoObject();
}

// Serves both the parts list object and the V15 record, which differ only in their opening and in
// where the members come from.
void WritePartsList(RecordWriter& out, EntitySpan members) {
  const ItemsArea entries{AreaItem::kSubRecord, AreaHeader::Word(0x080D63E7), members.size(), [&] {
                            for (const ug_entity* member : members) {
                              out.ClassLoose("RPMEMB").F64(-1).U8(0).Object(member).U32(1, 0);
                            }
                          }};
  const ItemsArea modes{AreaItem::kSubRecord, AreaHeader::Word(0x00101BA6), 1,
                        [&] { out.ClassLoose("RPMODS").F64(1).Text4("").U32(0, 0, 1, 0, 0, 0); }};
  const ItemsArea extras{AreaItem::kSubRecord, AreaHeader::Word(0x000D6406), 1,
                         [&] { out.ClassLoose("RPXTRA").Text4("").Zeros<uint32_t>(7); }};
  out.Areas(entries, modes, extras, NameArea{"PARTS_LIST1"});
  out.TypeDescriptor(ug_RmEntity::kPartsListType, ug_RmEntity::kPartsListSubtype, 3, 0);
}

// Their records are chosen by their places, so they go before any layer categories.
void AddV15Sets(OmSegment& main) {
  OmClassRecord& entities = *main.FindClassRecord("RM_entity");
  for (int i = 0; i < 5; ++i) {
    ug_entity& entity = entities.CreateInstance(Tagging::kUntagged);
    entity.typeCode = i == 0 ? ug_RmEntity::kPartsListType : ug_RmEntity::kComponentSetType;
    entity.subtype = i == 0 ? ug_RmEntity::kPartsListSubtype : 0;
    // Each new entity is moved from the end to its fixed place before the next is created, so the
    // parts list stands at kPartsListIndex and the four sets follow directly after it.
    entities.MoveLastInstanceTo(ug_RmEntity::kPartsListIndex + i);
  }
}

void AddNamedSets(OmSegment& main) {
  using Names = std::array<std::string_view, 4>;
  OmClassRecord& sets = *main.FindClassRecordByVersion(kSetClass);
  // NX 1 has the current components first, the other versions have them last. The order of
  // creation is the order in the class; lookups go by name and do not depend on it.
  for (const std::string_view name : main.version == kNx1
                                         ? Names{kCurrent, kAll, kLoaded, kUnloaded}
                                         : Names{kAll, kLoaded, kUnloaded, kCurrent}) {
    sets.CreateInstance<ug_Cset>(Tagging::kUntagged).name = name;
  }
}

// Works only after AddNamedSets. V15 has no such objects, so code that serves V15 must branch off
// before it calls this.
ug_Cset& SetNamed(const OmSegment& main, std::string_view name) {
  for (const auto& entity : main.FindClassRecordByVersion(kSetClass)->instances()) {
    if (auto& set = Require<ug_Cset>(entity); set.name == name) return set;
  }
  ThrowBrokenInvariant("a component set is missing");
}

}  // namespace

void ug_Cset::Write(ug_part& part, OmSegment& segment, int /*ordinal*/) {
  RecordWriter out(part, segment);
  out.Opening(nextInRing);
  if (out.version() >= kNx3) out.OptionalValueHeader();
  out.Areas(NameArea{name}).TypeDescriptor(kType, 0, 3, 0);

  // Treats the single member as a list of one, or of none when it is null, so that it gets the
  // same padding as the others. From NX 10 this list goes before the members, in older versions
  // after them.
  const std::span first(&firstMember, firstMember != nullptr ? 1 : 0);
  if (out.version() >= kNx10) WritePaddedMembers(out, first);
  WritePaddedMembers(out, members);
  if (out.version() < kNx10) WritePaddedMembers(out, first);
  out.NoClass();
}

void ug_Plist::Write(ug_part& part, OmSegment& segment, int /*ordinal*/) {
  RecordWriter out(part, segment);
  WritePartsList(out.Opening(objectNumber), members);
}

// In V15 the last external reference is the one to the root of the assembly.

void WriteV15PartsList(RecordWriter& out) {
  const EntitySpan references = out.segment().extReferences;
  // Leaves out the root, which is not an entry of the parts list. The root's reference must
  // already be there, as the subtraction would wrap around on an empty list.
  WritePartsList(out, references.first(references.size() - 1));
}

void WriteV15ComponentSet(RecordWriter& out, int place) {
  const std::array names = out.part().hasCopiedOccurrences
                               ? std::array{kCurrent, kAll, kLoaded, kUnloaded}
                               : std::array{kAll, kLoaded, kUnloaded, kCurrent};
  // `place` counts the four sets from 0 to 3; at() throws for anything else.
  const std::string_view name = names.at(place);
  const EntityList& references = out.segment().extReferences;
  // With two components there are three references: the current set gets 3 members, the set of all
  // components gets 1, the root, and the other two get 0.
  const size_t count = name == kCurrent ? references.size() : name == kAll ? 1 : 0;
  const auto writeMembers = [&] {
    // The root is last among the references but is written first, and it alone is marked with 1.
    // The loop then starts at 1 and takes references[i - 1], which gives the components in their
    // order.
    out.ClassLoose("CSMEM").Object(references.back()).U32(1);
    for (size_t i = 1; i < count; ++i) out.ClassLoose("CSMEM").Object(references[i - 1]).U32(0);
  };
  out.Areas(ItemsArea{AreaItem::kSubRecord, AreaHeader::Word(0x1C026803), count, writeMembers},
            NameArea{name});
  out.TypeDescriptor(ug_RmEntity::kComponentSetType, 0, 3, 0);
}

void AddComponentSets(OmSegment& main) {
  if (main.version >= kNx10) {
    main.Declare(kSetClasses)->ringHead = true;
    return AddNamedSets(main);
  }

  main.Declare(OldMainAssemblyClasses());
  // Only NX 1 gets this object here, which is why FillOldComponentSets accepts that there may be
  // none.
  if (main.version == kNx1) main.FindClassRecord("PLIST")->CreateInstance(Tagging::kUntagged);
  main.version == kV15 ? AddV15Sets(main) : AddNamedSets(main);
  if (main.version < kNx3) AddExtFileIds(main, main.part.fullPath, &main.part.OccSegment(), 'O');
}

void AddOccurrenceToComponentSets(OmSegment& main, const ug_entity& occurrence, bool isRoot) {
  ug_entity* reference = &ExtReferenceAt(main, FindOrAddOwnFileReference(main, occurrence));
  // The root is a member of the set of all components but the first member of the current set; a
  // component enters the current set alone. A root with two components gives one member in the
  // former, and two members and a first member in the latter.
  SetNamed(main, isRoot ? kAll : kCurrent).members.push_back(reference);
  if (isRoot) SetNamed(main, kCurrent).firstMember = reference;
}

void FillOldComponentSets(OmSegment& main) {
  const OmSegment& occ = main.part.OccSegment();
  const uint32_t file = FindOrAddExtFileIds(main, main.part.fullPath, &occ, 'O');
  const auto& occurrences = FindOccurrenceClass(occ)->instances();
  const auto addReference = [&](size_t i) {
    return &AddExtReference(main, file, occurrences[i]->omTag);
  };

  // From NX 3 the root's reference comes first, before that last.
  const ug_entity* root = main.version >= kNx3 ? addReference(0) : nullptr;
  EntityList components;
  for (size_t i = 1; i < occurrences.size(); ++i) components.push_back(addReference(i));
  if (main.version == kV15) {
    // Its records take the components to be the segment's first references.
    EntityList& all = main.extReferences;
    // Brings the references just added to the front and keeps the order within both groups: x, c1,
    // c2 becomes c1, c2, x.
    std::rotate(all.begin(), all.end() - std::ssize(components), all.end());
    // Added after the rotation so that the root ends up last, where both V15 writers expect it.
    addReference(0);
    return;
  }
  if (root == nullptr) root = addReference(0);

  SetNamed(main, kAll).firstMember = SetNamed(main, kCurrent).firstMember = root;
  SetNamed(main, kCurrent).members = components;
  // The parts list gets the same components as the current set, again without the root.
  if (auto* partsList = main.FindInstance<ug_Plist>("PLIST")) partsList->members = components;
}

}  // namespace Tessra
