/*
 * Builds the records that one more component adds to an assembly of NX 10 or later, and offers the
 * steps that the builder for older versions shares. BuildComponent first creates the instance,
 * then, for the first component only, the root occurrence and the fixed objects, then the
 * component's own occurrence below the root, and last a copy of each occurrence taken over from an
 * open child. The root and all other occurrences go through CreatePartOccurrence, which links them
 * into the tree and enters them in the component sets and the part references. Objects are found
 * again by their place in a class, with the root at index 0, so the order of creation must be
 * kept.
 */
#include "assembly/components/component_builder.h"

#include <unordered_map>
#include <vector>

#include "assembly/components/component_sets.h"
#include "assembly/components/instance_paths.h"
#include "assembly/components/schema_tables.h"
#include "assembly/occurrences/instance.h"
#include "assembly/occurrences/occ_segment.h"
#include "assembly/occurrences/part_occurrence.h"
#include "assembly/occurrences/part_reference.h"
#include "assembly/references/old_occ_references.h"
#include "assembly/references/reference_set.h"
#include "structure/views/view.h"
#include "util/path.h"

namespace Tessra {
namespace {

using Occurrence = ug_OccPartOccurance;

// These names stand in several rows of the tables below, both for the class being declared and for
// classes it is tied to, so a change to one reaches more than one table.
constexpr std::string_view kBasicInstance = "UGS::OCC::BasicInstance";
constexpr std::string_view kOccurrence = "UGS::OCC_part_occurrence";
constexpr std::string_view kPartReference = "UGS::OCC_part_reference";
constexpr std::string_view kAuditEntry = "UGS::OM::SaveAuditTrailEntry";
constexpr std::string_view kDisplayable = "UGS::RM_displayable_entity";

// clang-format off
constexpr ByVersion kOldOccVersion = {{kV15, 33}, {kNx1, 62}, {kNx3, 71}, {kNx5, 81}, {kNx7, 85}, {kNx8, 92}};

// The rows run from the oldest versions to the newest without overlapping, so at most one fits a
// part. An NX 7 part gets "UGS::OCC_instance", while one of NX 8 gets kBasicInstance; from NX 10
// the older name returns as a further field of the row.
constexpr ClassDeclaration kInstanceClass[] = {
  {UpTo(kNx3),                "OCC_instance",      "OCC",      kOldOccVersion, 300, "OM_save_audit_trail_entry"},
  {Between(kNx5, kNx7),       "UGS::OCC_instance", "UGS::OCC", kOldOccVersion, 300, kAuditEntry},
  {Only(kNx8),                kBasicInstance, kOwnModule, 1, 100, kAuditEntry},
  {Between(kNx10, kNx12),     kBasicInstance, kOwnModule, 1, 100, kAuditEntry, "UGS::OCC_instance", {0x0A44A068, 0x02CC5D05}},
  {Between(kNx1980, kNx2212), kBasicInstance, kOwnModule, 1, 100, kAuditEntry, "UGS::OCC_instance", {0xBF37FFE0, 0x02CC5D05}},
  {From(kNx2412),             kBasicInstance, kOwnModule, 1, 100, kAuditEntry, "UGS::OCC_instance", {0x9FCC0009, 0x02CC5D05}},
};

// This class keeps the name kOccurrence from NX 5 on, but its rows must name the instance class as
// the table above does for the same versions: kBasicInstance from NX 8, "UGS::OCC_instance"
// before.
constexpr ClassDeclaration kOccurrenceClass[] = {
  {UpTo(kNx3),                "OCC_part_occurrence", "OCC", kOldOccVersion, 500, "OCC_instance"},
  {Between(kNx5, kNx7),       kOccurrence, "UGS::OCC", kOldOccVersion, 500, "UGS::OCC_instance"},
  {Only(kNx8),                kOccurrence, "UGS::OCC", kOldOccVersion, 500, kBasicInstance},
  {Between(kNx10, kNx12),     kOccurrence, "UGS::OCC", 100, 500, kBasicInstance, kDisplayable, {0xB4B0AB09, 0x827E3002}},
  {Between(kNx1980, kNx2212), kOccurrence, "UGS::OCC", 113, 500, kBasicInstance, kDisplayable, {0xA612DA1B, 0x210DF72A}},
  {From(kNx2412),             kOccurrence, "UGS::OCC", 114, 500, kBasicInstance, kDisplayable, {0x031AB285, 0x1B06F079}},
};

// No row covers a version before NX 10, so AttachPartReference, and with it CreatePartOccurrence,
// can serve only parts from NX 10 on.
constexpr ClassDeclaration kPartReferenceClass[] = {
  {Between(kNx10, kNx12),     kPartReference, "UGS::OCC", {{kNx10, 100}, {kNx12, 109}}, 14300, kOccurrence, "UGS::ES_part_attribute", {0x18F6A851, 0x90E70B28}},
  {Between(kNx1980, kNx2212), kPartReference, "UGS::OCC", 113, 14300, kOccurrence, "UGS::ES_part_attribute", {0x7F5D7E47, 0x30C291F4}},
  {From(kNx2412),             kPartReference, "UGS::OCC", 114, 14300, kOccurrence, "UGS::ES_part_attribute", {0xD4F9E23D, 0x30C291F4}},
};
// clang-format on

// The objects that every assembly has, in the order of creation, as far as it has their classes.
constexpr std::pair<std::string_view, int> kFixedObjects[] = {
    {"UGS::OM::OldHashSet", 1},
    {"UGS::CONFG_manager", 1},
    {"UGS::COMPOS_real_positioner", 1},
    {"UGS::Assy::Core::OrderManager", 1},
    {"UGS::Assy::Core::ChronologicalComponentOrder", 1},
    {"UGS::Assy::Core::AlphanumericComponentOrder", 1},
    {"UGS::Assy::Core::AlphabeticComponentOrder", 1},
    {"UGS::OM::HashSet", 2},
    {"UGS::CONFG_position_cache", 1},
    {"UGS::CONFG_configuration", 2},
    {"UGS::CONFG_instance_position_set", 2},
    {"UGS::OM_tag_object_map", 2},
    {"UGS::OM_tag_int_map", 2},
};

// By the external reference to their file; the part's own has none.
struct PartReferences {
  std::unordered_map<const ug_entity*, ug_OccPartReference*> byFile;
};

// To an object of the OCC segment of the part that `occurrence` stands for.
const ug_entity* ReferenceInto(OmSegment& occ, const Occurrence& occurrence, uint32_t objectTag) {
  const int file =
      occ.FindOrAddExtFileTableEntry(occurrence.partName, occurrence.partFolder, "O", "RM");
  return &FindOrAddExtReferenceObject(occ, file, objectTag);
}

void AttachPartReference(OmSegment& occ, Occurrence& occurrence) {
  // The root stands for the part itself and has no external file, so null becomes its key in the
  // map.
  const ug_entity* file =
      occurrence.IsRoot() ? nullptr : ReferenceInto(occ, occurrence, kOccPartTag);
  // The subscript adds an empty slot for a new file, and the assignment below fills that slot
  // through the reference. Occurrences of the same file therefore share one object: a bolt placed
  // three times gets one part reference, not three.
  ug_OccPartReference*& reference = occ.State<PartReferences>().byFile[file];
  if (reference == nullptr) {
    reference = &occ.FindOrDeclare(kPartReferenceClass)
                     .CreateInstance<ug_OccPartReference>(Tagging::kUntagged);
    reference->isOwnPart = occurrence.IsRoot();
    reference->fileReference = file;
  }
  occurrence.partReference = reference;
}

// An occurrence refers to the view before the work view, or to the first.
const ug_entity* UseView(OmSegment& occ) {
  const OmClassRecord& views = ViewClass(occ.part.MainSegment());
  // With a work view index of 3 this asks for view 2. Where there is no view before the work view,
  // the lookup gives null and view 0 is used instead.
  ug_entity* before = views.GetInstance(occ.part.workViewIndex - 1);
  auto& view = Require<ug_ViewBase>(before != nullptr ? before : views.GetInstance(0));
  // Counted once for each occurrence below the root, copies included, even when they all refer to
  // the same view.
  view.IncrementUseCount();
  return &ExtReferenceAt(occ, FindOrAddOwnFileReference(occ, view));
}

// The root has no parent.
Occurrence& CreatePartOccurrence(OmSegment& occ, Occurrence* parent, std::string_view partName,
                                 std::string_view partFolder) {
  auto& occurrence = OccurrenceClass(occ).CreateInstance<Occurrence>(Tagging::kTagged);
  occurrence.partName = partName;
  occurrence.partFolder = partFolder;
  if (parent != nullptr) {
    // The last child has to be linked before the new one is appended, since back() must still be
    // the previous sibling. Adding C to A and B sets the link of B to C.
    if (!parent->children.empty()) parent->children.back()->siblingLink = &occurrence;
    parent->children.push_back(&occurrence);
    occurrence.parent = parent;
    occurrence.parentPartName = parent->partName;
    occurrence.viewReference = UseView(occ);
  }
  // The calls from here on ask whether this is the root, so the parent must be set by now. The
  // component sets must exist too, or the lookup of the set throws.
  AddOccurrenceToComponentSets(occ.part.MainSegment(), occurrence, occurrence.IsRoot());
  AttachPartReference(occ, occurrence);
  return occurrence;
}

void StartAssembly(OmSegment& occ) {
  // The sets come first because creating the root on the next line already enters it in them.
  AddComponentSets(occ.part.MainSegment());
  // This is the first occurrence of the part and so gets index 0, where BuildComponent looks for
  // the root.
  CreatePartOccurrence(occ, nullptr, occ.part.baseName, occ.part.folder);

  occ.Declare(OccAssemblyClasses(occ.version));
  for (const auto& [name, count] : kFixedObjects) {
    OmClassRecord* record = occ.FindClassRecord(name);
    // A class that this version lacks gives a null record, and the loop then does nothing.
    for (int i = 0; record != nullptr && i < count; ++i) record->CreateInstance(Tagging::kUntagged);
  }

  occ.AddOptAttRecord({"UGS::RM", 40, "UGS::RM_entity", "first_record_area", 207});
  occ.AddOptAttRecord({"UGS::RM", 40, "UGS::RM_entity", "m_userAttributeList", 208});
  if (occ.version >= kNx1980) {
    occ.AddOptAttRecord({"UGS::OCC", 113, "UGS::OCC_part_reference", "m_orderChecksumInfo", 14302});
  }
}

// Null unless the component names a set that its part, an open one, has.
const ReferenceSet* FindShownSet(const Component& component) {
  // The two fixed names are not looked up as sets. A component read from disk has no open part
  // whose sets could be searched, so it shows none either.
  const std::string& name = component.referenceSetName;
  if (component.openPart == nullptr || name == kEmptySet || name == kEntirePartSet) return nullptr;
  return FindReferenceSet(
      component.openPart->MainSegment().FindClassRecord("UGS::Assy::ReferenceSet"), name);
}

// The occurrences of an open part all lie in that part's coordinates, so one placement serves for
// every level.
Occurrence& CopyOccurrence(OmSegment& occ, const Occurrence& source, Occurrence& target,
                           const Placement& placement) {
  Occurrence& copy = CreatePartOccurrence(occ, &target, source.partName, source.partFolder);
  copy.referenceSetName = source.referenceSetName;
  // The source's placement is relative to the child as a whole, not to its direct parent, so the
  // component's placement is applied once, however deep the source lies.
  copy.placement = placement.Apply(source.placement);
  copy.isSuppressed = source.isSuppressed;
  copy.instanceTag = source.instanceTag;
  copy.componentDataTag = source.componentDataTag;
  // The tags copied above belong to the part that holds the source's instance, which is the one
  // `target` stands for. Both references therefore lead into the target's file and not into that
  // of the copy.
  copy.instanceReference = ReferenceInto(occ, target, copy.instanceTag);
  copy.componentDataReference = ReferenceInto(occ, target, copy.componentDataTag);
  AddToInstancePaths(occ, copy, source.pathTag);
  return copy;
}

}  // namespace

OmClassRecord& OccurrenceClass(OmSegment& occ) { return occ.FindOrDeclare(kOccurrenceClass); }

std::vector<const Occurrence*> CopiedOccurrences(const ug_part& child, int parentVersion) {
  if (!child.isAssembly) return {};
  // Dereferenced without a test: isAssembly promises that the class exists and holds the root at
  // index 0.
  const OmClassRecord& sources = *FindOccurrenceClass(child.OccSegment());
  if (parentVersion >= kNx10) {
    const std::vector<Occurrence*> tree = sources.GetInstance<Occurrence>(0)->Descendants();
    return {tree.begin(), tree.end()};
  }
  std::vector<const Occurrence*> copied;
  // Starts at 1 to leave out the root.
  for (int i = 1; i < sources.GetInstanceCount(); ++i) {
    copied.push_back(&Require<Occurrence>(sources.GetInstance(i)));
  }
  return copied;
}

// The name of the set is passed separately because it can differ from the one in `component`, for
// example when the child has no such set.
ug_OccInstance& CreateOccInstance(OmSegment& occ, const Component& component,
                                  std::string_view referenceSetName) {
  auto& instance =
      CreateOccObject<ug_OccInstance>(occ, occ.FindOrDeclare(kInstanceClass), Tagging::kTagged);
  instance.componentName = component.name;
  instance.identity = component.identity;
  instance.referenceSetName = referenceSetName;
  instance.placement = component.placement;
  return instance;
}

ug_entity& BuildComponent(ug_part& part, const Component& component) {
  OmSegment& occ = part.OccSegment();
  const ug_part* child = component.openPart;
  const std::string baseName = BaseNameOfPath(component.path);
  // An open part supplies its own folder, as component.path may be the path under which the same
  // base name was added earlier.
  const std::string folder = child != nullptr ? child->folder : FolderOfPath(component.path);

  const ReferenceSet* shownSet = FindShownSet(component);
  // A set that was asked for but not found falls back to the entire part: "BODY" stays "BODY" if
  // the open child has it and becomes "None" otherwise, while "Empty" is kept without a lookup.
  const bool keepsName = shownSet != nullptr || component.referenceSetName == kEmptySet;
  ug_OccInstance& instance =
      CreateOccInstance(occ, component, keepsName ? component.referenceSetName : kEntirePartSet);
  if (shownSet != nullptr) {
    const int file = occ.FindOrAddExtFileTableEntry(baseName, folder, "R", "RM");
    instance.shownSetReference = &FindOrAddExtReferenceObject(occ, file, shownSet->omTag);
  }
  // AddComponent sets isAssembly only after the build, so this runs once, for the first component.
  // It must come before the next statement, which needs the root.
  if (!part.isAssembly) StartAssembly(occ);

  Occurrence& occurrence =
      CreatePartOccurrence(occ, OccurrenceClass(occ).GetInstance<Occurrence>(0), baseName, folder);
  occurrence.PlaceBy(instance, component.layer);
  OmClassRecord& componentData = *occ.FindClassRecord("UGS::CONFG_component_data");
  // Two objects are created for each component, and the occurrence keeps the tag of the second.
  componentData.CreateInstance(Tagging::kUntagged);
  occurrence.componentDataTag = componentData.CreateInstance(Tagging::kUntagged).omTag;

  if (child != nullptr) {
    // Each copy goes below the copy of its source's parent, and this occurrence stands for the
    // child's root.
    std::unordered_map<const Occurrence*, Occurrence*> copies;
    for (const Occurrence* source : CopiedOccurrences(*child, part.version)) {
      // The sources come with parents before children, so at() finds the parent's copy already
      // made. If the child's root has A below it and A has B, then A's copy goes below
      // `occurrence` and B's below the copy of A.
      Occurrence& target = source->parent->IsRoot() ? occurrence : *copies.at(source->parent);
      copies[source] = &CopyOccurrence(occ, *source, target, component.placement);
    }
  }
  // The caller thus gets the tag of the occurrence and not that of the instance.
  return occurrence;
}

}  // namespace Tessra
