// Components before NX 10. The three forms differ in what they have at all:
//
//   V15           instances and occurrences; the object-manager tags leave gaps of their own
//   NX 1          also part references and their hash set
//   NX 3 to NX 8  also the arrangement, with two records of data for each instance
//
// The copies of a sub-assembly's occurrences come before the sub-assembly's own occurrence.

#include "assembly/components/component_builder.h"
#include "assembly/components/component_sets.h"
#include "assembly/components/instance_paths.h"
#include "assembly/components/schema_tables.h"
#include "assembly/occurrences/instance.h"
#include "assembly/occurrences/occ_segment.h"
#include "assembly/occurrences/part_occurrence.h"
#include "assembly/occurrences/part_reference.h"
#include "assembly/references/old_occ_references.h"
#include "assembly/references/reference_set_builder.h"
#include "geometry/solids/partition.h"
#include "om/hash_sets.h"
#include "session/session.h"
#include "structure/roots/rm_entity.h"
#include "structure/views/view.h"
#include "util/path.h"

namespace Tessra {
namespace {

using Occurrence = ug_OccPartOccurance;
using Occurrences = std::vector<Occurrence*>;

// clang-format off
constexpr ClassDeclaration kComponentDataClass[] = {
  {Only(kNx3), "CONFG_component_data",      "CONFG",      16,                       5000, "OM_tag_object_map"},
  {From(kNx5), "UGS::CONFG_component_data", "UGS::CONFG", {{kNx5, 17}, {kNx7, 19}}, 5000, "UGS::OM_tag_object_map"},
};

// The object-manager tags of the eight standard views, from NX 1.
constexpr std::pair<int, std::array<uint32_t, 8>> kStandardViewTags[] = {
  {kNx7, {79, 30, 37, 44, 51, 58, 65, 72}},
  {kNx5, {69, 20, 27, 34, 41, 48, 55, 62}},
  {kNx1, {35, 21, 23, 25, 27, 29, 31, 33}},
};
// clang-format on

struct ArrangementClass {
  std::string_view ugsName;
  int count;
  std::string_view plainName = {};
};

// In the order of the class table.
constexpr ArrangementClass kArrangementObjects[] = {
    {"UGS::CONFG_manager", 1},
    {"UGS::OM::HashSet", 2, "OM_hash_set"},
    {"UGS::CONFG_position_cache", 1},
    {"UGS::CONFG_configuration", 2},
    {"UGS::CONFG_instance_position_set", 2},
    {"UGS::OM_tag_object_map", 2},
    {"UGS::OM_tag_int_map", 2},
};

// What several occurrences share.
struct SharedRecords {
  struct ForeignInstance {
    const ug_entity* instance = nullptr;
    const ug_entity* componentData = nullptr;
  };

  std::map<int, const ug_entity*> viewReferences;  // by the index of the view
  StringMap<ug_OccPartReference*> partReferences;  // by path
  // From NX 3: the references of the copies, by the path of the file and the instance's tag.
  std::map<std::pair<std::string, uint32_t>, ForeignInstance> foreignInstances;
};

uint32_t WorkViewTag(const ug_part& part) {
  const auto index = static_cast<size_t>(part.workViewIndex);
  for (const auto& [from, tags] : kStandardViewTags) {
    if (part.version >= from && index < tags.size()) return tags[index];
  }
  return GetWorkView(part).omTag;
}

// Its bodies, faces and edges; none for a part that is not open.
uint32_t CountParasolidItems(ug_part* part) {
  if (part == nullptr) return 0;
  size_t count = 0;
  for (const auto& body : PartitionsOf(*part)) count += 1 + body->faces.size() + body->edges.size();
  return static_cast<uint32_t>(count);
}

ug_part* FindOpenPart(std::string_view path) {
  return CreateSession().FindOpenPart(BaseNameOfPath(path));
}

const OmSegment* OccSegmentOf(const ug_part* part) {
  return part != nullptr ? &part->OccSegment() : nullptr;
}

void Adopt(Occurrence& parent, Occurrence& child) {
  child.parent = &parent;
  if (!parent.children.empty()) child.siblingLink = parent.children.back();
  parent.children.push_back(&child);
}

class OldComponentBuilder {
 public:
  OldComponentBuilder(ug_part& part, const Component& component)
      : part_(part),
        occ_(part.OccSegment()),
        version_(part.version),
        component_(component),
        child_(component.openPart),
        references_(OldOccReferencesOf(occ_)),
        shared_(occ_.State<SharedRecords>()) {}

  ug_entity& Build();

 private:
  std::string_view ReferenceSetName() const;
  void StartAssembly(const ug_OccInstance& instance);
  void AddV15OwnReferences();
  const ug_entity* UseWorkView();

  Occurrence& CreateOccurrence(const std::string& path);
  void AttachPartReference(Occurrence& occurrence, const std::string& path, bool longForm);
  Occurrence& CreateComponentOccurrence(ug_OccInstance& instance);
  Occurrence& AddLeaf(ug_OccInstance& instance);
  void ReferToShownSet(std::string_view name);

  Occurrence& AddSubAssembly(ug_OccInstance& instance);
  Occurrence& Copy(const Occurrence& source, const ug_OccInstance& instance);
  void ReferToForeignInstance(Occurrence& copy, const std::string& path);
  uint32_t ComponentDataTagOf(const Occurrence& copy) const;
  void LinkCopies(const OmClassRecord& sources, const Occurrences& copies);

  ug_part& part_;
  OmSegment& occ_;
  const int version_;
  const Component& component_;
  ug_part* const child_;
  OldOccReferences& references_;
  SharedRecords& shared_;
};

ug_entity& OldComponentBuilder::Build() {
  if (version_ == kV15 && part_.isAssembly) occ_.occTagCounter += 9;
  ug_OccInstance& instance = CreateOccInstance(occ_, component_, ReferenceSetName());
  if (!part_.isAssembly) StartAssembly(instance);
  const ug_entity* view = UseWorkView();

  if (version_ >= kNx3) {
    OmClassRecord& componentData = occ_.FindOrDeclare(kComponentDataClass);
    for (int i = 0; i < 2; ++i) CreateOccObject(occ_, componentData, Tagging::kTagged);
  }
  references_.AddComponentFile(component_.path);

  const Occurrence* before = OccurrenceClass(occ_).GetLastInstance<Occurrence>();
  const bool hasTree = child_ != nullptr && child_->isAssembly;
  Occurrence& occurrence = hasTree ? AddSubAssembly(instance) : AddLeaf(instance);
  occurrence.viewReference = view;
  occurrence.siblingLink = before->IsRoot() ? nullptr : before;
  occurrence.parent = OccurrenceClass(occ_).GetInstance<Occurrence>(0);

  // The root of V15 does not know its children, and its caller gets the instance.
  if (version_ == kV15) return instance;
  occurrence.parent->children.push_back(&occurrence);
  return occurrence;
}

// From NX 1 a set that the component's part is not known to have gives way to the entire part.
std::string_view OldComponentBuilder::ReferenceSetName() const {
  const std::string& name = component_.referenceSetName;
  const bool known = name == kEmptySet || (child_ != nullptr && HasReferenceSet(*child_, name));
  return known || version_ == kV15 ? name : kEntirePartSet;
}

void OldComponentBuilder::StartAssembly(const ug_OccInstance& instance) {
  OmSegment& main = part_.MainSegment();
  AddComponentSets(main);

  auto& root = CreateOccObject<Occurrence>(occ_, OccurrenceClass(occ_), Tagging::kTagged);
  root.partName = part_.baseName;
  root.instanceTag = instance.omTag;
  root.isDirectComponent = version_ != kNx1;
  occ_.Declare(OccAssemblyClasses(version_));
  references_.AddOwnFileId(version_ == kV15 && child_ == nullptr ? nullptr : &main);
  if (version_ == kV15) return AddV15OwnReferences();

  AddOldHashSet(occ_);
  AttachPartReference(root, part_.fullPath, !PartitionsOf(part_).empty());
  shared_.viewReferences[part_.workViewIndex] = &references_.AddOwnReference(WorkViewTag(part_));
  if (version_ == kNx1) {
    references_.AddOwnReference(main.FindInstance("PLIST")->omTag);
    return;
  }
  for (const auto& [ugsName, count, plainName] : kArrangementObjects) {
    OmClassRecord& record = *occ_.FindClassRecordByVersion(ugsName, plainName);
    for (int i = 0; i < count; ++i) CreateOccObject(occ_, record, Tagging::kUntagged);
  }
}

// To the first and the last component set, the first view and the parts list.
void OldComponentBuilder::AddV15OwnReferences() {
  const OmSegment& main = part_.MainSegment();
  const uint32_t partsList = main.FindInstance("RM_entity", ug_RmEntity::kPartsListIndex)->omTag;
  const uint32_t view = ViewClass(main).GetInstance(0)->omTag;
  for (const uint32_t tag : {partsList + 1, partsList + 4, view, partsList}) {
    references_.AddOwnReference(tag);
  }
  shared_.viewReferences[part_.workViewIndex] = references_.firstOwnReference();
}

// V15 adds a reference for each further work view too, but leaves it without a target.
const ug_entity* OldComponentBuilder::UseWorkView() {
  if (version_ > kV15) GetWorkView(part_).IncrementUseCount();
  const ug_entity*& reference = shared_.viewReferences[part_.workViewIndex];
  if (reference == nullptr) {
    reference = &references_.AddOwnReference(version_ == kV15 ? 0 : WorkViewTag(part_));
  }
  return reference;
}

// From NX 1 it is followed by a tag for each solid item of its part.
Occurrence& OldComponentBuilder::CreateOccurrence(const std::string& path) {
  auto& occurrence = CreateOccObject<Occurrence>(occ_, OccurrenceClass(occ_), Tagging::kTagged);
  occurrence.partName = BaseNameOfPath(path);
  occurrence.partFolder = FolderOfPath(path);
  occurrence.initialLayer = component_.layer;

  ug_part* open = FindOpenPart(path);
  occurrence.noBoundingBox = open != nullptr && open->isAssembly;
  if (version_ > kV15) {
    const uint32_t solidItems = CountParasolidItems(open);
    AttachPartReference(occurrence, path, solidItems != 0);
    occ_.occTagCounter += solidItems;
  }
  return occurrence;
}

void OldComponentBuilder::AttachPartReference(Occurrence& occurrence, const std::string& path,
                                              bool longForm) {
  ug_OccPartReference*& reference = shared_.partReferences[path];
  if (reference == nullptr) {
    reference = &CreateOccObject<ug_OccPartReference>(
        occ_, *occ_.FindClassRecordByVersion("UGS::OCC_part_reference"), Tagging::kTagged);
    reference->isOwnPart = occurrence.IsRoot();
    reference->fileName = path;
    reference->longForm = longForm;
  }
  occurrence.partReference = reference;
}

Occurrence& OldComponentBuilder::CreateComponentOccurrence(ug_OccInstance& instance) {
  Occurrence& occurrence = CreateOccurrence(component_.path);
  occurrence.parentPartName = part_.fullPath;
  occurrence.PlaceBy(instance, component_.layer);
  return occurrence;
}

Occurrence& OldComponentBuilder::AddLeaf(ug_OccInstance& instance) {
  if (version_ == kV15) ++occ_.occTagCounter;
  Occurrence& occurrence = CreateComponentOccurrence(instance);
  references_.AppendFileId(component_.path, version_ == kV15 ? nullptr : OccSegmentOf(child_));
  if (version_ > kV15) ReferToShownSet(instance.referenceSetName);
  return occurrence;
}

// From NX 3 the set is looked for in the class that this part's own generation has.
void OldComponentBuilder::ReferToShownSet(std::string_view name) {
  if (name == kEmptySet || name == kEntirePartSet) return;
  const int version = child_->version < kNx3 ? child_->version : version_;
  const OmClassRecord* sets =
      child_->MainSegment().FindClassRecordLoose(ReferenceSetClassName(version));
  if (const ReferenceSet* set = FindReferenceSet(sets, name)) {
    references_.AddChildReferenceSet(component_.path, set->omTag);
  }
}

Occurrence& OldComponentBuilder::AddSubAssembly(ug_OccInstance& instance) {
  const OmSegment& childOcc = child_->OccSegment();
  part_.hasCopiedOccurrences = true;
  references_.AddFileIdOfSubAssembly(component_.path, childOcc);
  if (version_ >= kNx3) {
    const ug_entity* base = childOcc.FindInstanceLoose("CONFG_configuration", 1);
    instance.configurationReference = references_.AddConfigurationReference(
        component_.path, base != nullptr ? base->omTag : kNoObject);
  }

  // In V15 the sub-assembly takes the next tag, and its copies follow after a gap.
  const OmClassRecord& sources = *FindOccurrenceClass(childOcc);
  uint32_t v15Tag = occ_.occTagCounter;
  if (version_ == kV15) occ_.occTagCounter += sources.GetInstanceCount() + 1;

  // Entry i stands for the sub-assembly's occurrence i, so the first for its root.
  Occurrences copies(sources.GetInstanceCount());
  for (const Occurrence* source : CopiedOccurrences(*child_, version_)) {
    copies[static_cast<size_t>(source->instanceIndex)] = &Copy(*source, instance);
  }
  if (version_ == kV15) std::swap(occ_.occTagCounter, v15Tag);
  copies[0] = &CreateComponentOccurrence(instance);
  if (version_ == kV15) {
    occ_.occTagCounter = v15Tag - 1;
    copies[0]->isDirectComponent = false;
    copies[0]->pathTag = 0;
  }
  LinkCopies(sources, copies);
  return *copies[0];
}

Occurrence& OldComponentBuilder::Copy(const Occurrence& source, const ug_OccInstance& instance) {
  const std::string path = source.partFolder + '\\' + source.partName;
  Occurrence& copy = CreateOccurrence(path);
  copy.referenceSetName = source.referenceSetName;
  copy.placement = component_.placement.Apply(source.placement);
  copy.parentPartName = source.parentPartName;
  copy.instanceTag = version_ == kV15 ? instance.omTag : source.instanceTag;
  references_.AddFileIdOfCopy(path, OccSegmentOf(FindOpenPart(path)));
  ReferToForeignInstance(copy, path);
  return copy;
}

// From NX 3 the copies of one instance share their references.
void OldComponentBuilder::ReferToForeignInstance(Occurrence& copy, const std::string& path) {
  SharedRecords::ForeignInstance unshared;
  auto& [instance, componentData] =
      version_ >= kNx3 ? shared_.foreignInstances[{copy.parentPartName, copy.instanceTag}]
                       : unshared;
  if (instance == nullptr) {
    if (version_ >= kNx3) {
      componentData =
          references_.AddConfigurationReference(copy.parentPartName, ComponentDataTagOf(copy));
    }
    instance = &references_.AddInstanceOfCopy(copy.parentPartName, copy.instanceTag);
  }
  // Copies out of a V15 sub-assembly may share an instance but not their part.
  references_.AddFileOfCopy(path);
  copy.instanceReference = instance;
  copy.componentDataReference = componentData;
}

// This part's own records stand in when the file that holds the instance cannot be asked.
uint32_t OldComponentBuilder::ComponentDataTagOf(const Occurrence& copy) const {
  const OmSegment* owner = OccSegmentOf(FindOpenPart(copy.parentPartName));
  if (owner == nullptr || owner->FindClassRecordLoose("CONFG_component_data") == nullptr) {
    owner = &occ_;
  }
  const ug_OccInstance* instance = FindInstanceByOmTag(*owner, copy.instanceTag);
  return instance != nullptr ? ArrangedComponentData(*owner, *instance)->omTag : kNoObject;
}

void OldComponentBuilder::LinkCopies(const OmClassRecord& sources, const Occurrences& copies) {
  // V15 knows a parent only by the name of its part, and takes the first that has it.
  StringMap<Occurrence*> firstOfPart;
  if (version_ == kV15) {
    for (Occurrence* copy : copies) firstOfPart.try_emplace(copy->partName, copy);
  }

  for (int i = 1; i < std::ssize(copies); ++i) {
    Occurrence& copy = *copies[i];
    if (version_ == kV15) {
      Adopt(*firstOfPart.at(BaseNameOfPath(copy.parentPartName)), copy);
    } else {
      const auto& source = Require<Occurrence>(sources.GetInstance(i));
      Adopt(*copies[source.parent->instanceIndex], copy);
      AddToInstancePaths(occ_, copy, source.pathTag);
    }
  }
}

}  // namespace

ug_entity& BuildOldComponent(ug_part& part, const Component& component) {
  return OldComponentBuilder(part, component).Build();
}

}  // namespace Tessra
