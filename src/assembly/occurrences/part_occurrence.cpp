/*
 * Writes the tree of part occurrences, with one root and a record for each component at any depth,
 * and builds parts of that tree. PlaceBy joins a direct component to its instance; deeper ones
 * have external references in place of an instance. Write settles the colour, then takes the root
 * or the component path, and each path orders its fields by version. The links between records are
 * object numbers, so numbering and LinkEntityOccurrences must come before writing.
 */
#include "assembly/occurrences/part_occurrence.h"

#include "assembly/occurrences/entity_occurrence.h"
#include "assembly/occurrences/instance.h"
#include "assembly/occurrences/occ_segment.h"
#include "assembly/occurrences/part_reference.h"
#include "assembly/references/old_occ_references.h"
#include "om/record_areas.h"
#include "platform/clock.h"
#include "structure/display/creation_defaults.h"

namespace Tessra {
namespace {

using Occurrence = ug_OccPartOccurance;

constexpr AreaHeader kComponentSetLinks = AreaHeader::Word(0x3C016801);
constexpr AreaHeader kPartsListLink = AreaHeader::Word(0x280163E1);

// The centre, three half extents, three axes and a radius.
constexpr double kBoundingBox[] = {105, 40, 100, 75, 75, 75, 1, 0, 0, 0, 1, 0, 0, 0, 1, 129.9038};
static_assert(std::size(kBoundingBox) == 16);

int PartColor(const RecordWriter& out) { return GetCreationDefaults(out.part()).color; }

uint32_t Link(const RecordWriter& out, const Occurrence* occurrence) {
  return occurrence != nullptr ? occurrence->GetReferenceNumber(out.version()) : kNoObject;
}

uint32_t InstanceLink(const RecordWriter& out, const Occurrence& occurrence) {
  // An occurrence without an instance in this part links to the external reference instead.
  return occurrence.instance != nullptr ? occurrence.instance->GetReferenceNumber(out.version())
                                        : ObjectNumberOf(occurrence.instanceReference);
}

const ug_entity* ComponentData(const RecordWriter& out, const Occurrence& occurrence) {
  return occurrence.instance != nullptr ? ArrangedComponentData(out.segment(), *occurrence.instance)
                                        : occurrence.componentDataReference;
}

// V15 and NX 1 follow their first reference to a view of the part with further ones, to the
// component sets and the parts list.
uint32_t OwnReference(const RecordWriter& out, int offset) {
  // The offset is added to an object number, so these references must have been created one after
  // another with no gap. In V15 the root uses offsets 0 and 1, and a component 1 and 3; in NX 1 a
  // component uses 1 for the parts list.
  return ObjectNumberOf(OldOccReferencesOf(out.segment()).firstOwnReference()) + offset;
}

When<IntegerArea> TranslucencyArea(const Occurrence& occurrence) {
  return {occurrence.translucencyOverridden, Tessra::TranslucencyArea(occurrence.translucency)};
}

void WriteV15Areas(RecordWriter& out, const Occurrence& occurrence) {
  const ItemsArea box{AreaItem::kSubRecord, kBoundingBoxHeader, occurrence.noBoundingBox ? 0u : 1u,
                      [&] { out.ClassLoose("BBOXVL").F64s(kBoundingBox); }};
  out.Areas(box, OneLinkArea{kPartsListLink, OwnReference(out, 3)},
            OneLinkArea{kComponentSetLinks, OwnReference(out, 1)}, TranslucencyArea(occurrence));
}

void WriteAreas(RecordWriter& out, const Occurrence& occurrence) {
  const ItemsArea attributeDisplay{AreaItem::kSubRecord, AreaHeader::Word(0x480E0203), 1, [&] {
                                     out.ClassLoose("ATTDIS").Point(occurrence.placement.origin);
                                     out.Object(occurrence.viewReference).U32(0);
                                   }};
  const bool hasPartsList = out.version() == kNx1;
  // The number is worked out only for NX 1, so later versions never ask the old references for it.
  const OneLinkArea partsList{kPartsListLink, hasPartsList ? OwnReference(out, 1) : kNoObject};
  out.Areas(AttributeAreas{occurrence}, When(hasPartsList, partsList), attributeDisplay,
            TranslucencyArea(occurrence));
}

int ShownLayer(const Occurrence& occurrence, int version) {
  // An override outside the valid range falls back to the initial layer. Layer 300 is kept before
  // NX 10 but gives way to the initial layer from then on, and layer 0 is refused in every
  // version.
  const bool valid = occurrence.layer >= 1 && (version < kNx10 || occurrence.layer <= 256);
  return occurrence.layerOverridden && valid ? occurrence.layer : occurrence.initialLayer;
}

// Before NX 10 the list of children runs backwards.
void WriteTreeLinks(RecordWriter& out, const Occurrence& occurrence) {
  const auto& children = occurrence.children;
  const Occurrence* head = nullptr;
  // Sibling links must run the same way as this choice of head, or a reader would miss children:
  // from the last child to the first before NX 10, and forwards afterwards.
  if (!children.empty()) head = out.version() < kNx10 ? children.back() : children.front();
  const auto& overrides = occurrence.entityOccurrences;

  out.U32(Link(out, head), Link(out, occurrence.siblingLink)).U8(0);
  // Only the first override is stored here; the others are reached through the chain that
  // LinkEntityOccurrences makes.
  out.Object(overrides.empty() ? nullptr : overrides.begin()->second);
  out.U32(Link(out, occurrence.parent));
}

void WriteComponentLinks(RecordWriter& out, const Occurrence& occurrence) {
  const int version = out.version();
  const uint32_t instance = InstanceLink(out, occurrence);
  // The time is taken anew for each record, so two saves of an unchanged part differ in these
  // bytes. V15 writes a constant instead.
  const int64_t now = CurrentTime();

  if (version == kV15) {
    out.U32(OldOccReferencesOf(out.segment()).ComponentFileLink(occurrence.partName));
    out.NoObject().U32(0x3EFA7116, instance);
  } else if (version == kNx1) {
    out.Object(occurrence.partReference).NoObject().U32(now, instance).NoObject();
  } else if (version == kNx3) {
    out.Object(ComponentData(out, occurrence)).NoObject().U32(now, instance).NoObject();
    out.Object(occurrence.partReference);
  } else {
    out.Object(ComponentData(out, occurrence));
    if (version >= kNx12) out.U8(0);
    if (version >= kNx2412) out.NoObject();
    out.U32(instance).NoObject().Object(occurrence.partReference).U32(now).NoObject();
  }
}

void WriteComponent(RecordWriter& out, const Occurrence& occurrence) {
  const int version = out.version();
  // V15 never records suppression, so there a suppressed component is written like any other.
  const bool suppressed = occurrence.isSuppressed && version > kV15;

  out.OptionalValues(occurrence);
  version == kV15 ? WriteV15Areas(out, occurrence) : WriteAreas(out, occurrence);
  out.TypeDescriptor(ObjectType::kOccurrence, 1, 3, 0);
  // The colour field is always filled: without an override it takes the part's default, and the
  // flags near the end tell the two cases apart.
  const int color = occurrence.colorOverridden ? occurrence.color : PartColor(out);
  out.DisplayBlock({color, ShownLayer(occurrence, version), occurrence.blankStatus,
                    occurrence.fontCode, occurrence.lineFont, occurrence.lineWidth});

  occurrence.placement.WriteTransform(out);
  WriteTreeLinks(out, occurrence);
  // Before NX 10 a suppressed component loses its reference set name in the file and shows an
  // empty set. Later files keep the name and rely on the two flags at the end.
  if (suppressed && version < kNx10) {
    WriteEmptySetName(out);
  } else {
    out.Text3(occurrence.referenceSetName);
  }
  out.NoObject();
  WriteComponentLinks(out, occurrence);
  // Bit 1 stands for the colour and bit 2 for the layer, so 3 means that both are overridden.
  out.U8((occurrence.colorOverridden ? 1 : 0) | (occurrence.layerOverridden ? 2 : 0));
  out.U8(occurrence.translucencyOverridden, suppressed, suppressed);
}

void WriteRoot(RecordWriter& out, const Occurrence& root) {
  const int version = out.version();
  // Outside V15 the area has no items.
  const ItemsArea sets{AreaItem::kLink, kComponentSetLinks, version == kV15 ? 2u : 0u,
                       [&] { out.U32(OwnReference(out, 0), OwnReference(out, 1)); }};
  out.Areas(sets).TypeDescriptor(ObjectType::kOccurrence, 1, 3, 0);
  const int color = PartColor(out);
  // The same kinds of display values change their order at NX 10, and one more is added.
  version < kNx10 ? out.U16(color, 1, 1024) : out.U16(1024, 69, color, 1);

  // In either order of the records, the head of its children is the next one.
  Placement().WriteTransform(out);
  out.U32(root.objectNumber + 1).NoObject().U8(0).NoObject().NoObject().U8(0).NoObject();

  // Only NX 1 has the part reference at this point. From NX 3 a null link stands here and the
  // reference follows further down.
  version == kV15 ? out.U32(1) : out.Object(version == kNx1 ? root.partReference : nullptr);
  if (version >= kNx12) out.U8(0);
  if (version >= kNx2412) out.NoObject();
  out.NoObject();
  if (version == kV15) {
    out.U32(0).NoObject().U16(0).U8(0, 0);
  } else if (version == kNx1) {
    out.U32(0).NoObject().NoObject().U16(0).U8(0, 0);
  } else if (version == kNx3) {
    out.U32(0).NoObject().NoObject().Object(root.partReference).U32(0);
  } else {
    out.NoObject().Object(root.partReference).U32(0).NoObject().U32(0);
  }
}

}  // namespace

void ug_OccPartOccurance::Write(ug_part& part, OmSegment& segment, int /*ordinal*/) {
  RecordWriter out(part, segment);
  // The colour must be settled first, because the writers below read it.
  ResolveColor(part);
  out.Opening(nextInRing);
  IsRoot() ? WriteRoot(out, *this) : WriteComponent(out, *this);
}

// Ties the occurrence and its instance together in both directions. The placement, set name and
// tags are copied, so a later change to the instance does not reach the occurrence. Both objects
// must already be registered, or the copied tags would not be theirs.
void ug_OccPartOccurance::PlaceBy(ug_OccInstance& ownInstance, uint16_t onLayer) {
  ownInstance.partOccurrence = this;
  instance = &ownInstance;
  instanceTag = ownInstance.omTag;
  isDirectComponent = true;
  pathTag = tag;
  placement = ownInstance.placement;
  referenceSetName = ownInstance.referenceSetName;
  initialLayer = onLayer;
}

TVX_Component ug_OccPartOccurance::GetComponentData() {
  if (IsRoot()) return {};
  // The caller gets pointers into these copies, which are filled once and not refreshed here.
  // Pointers given out earlier thus stay good when the method is called again, but a name changed
  // since the first call does not show.
  if (namesHandedOut_.empty()) namesHandedOut_ = {partName, referenceSetName, parentPartName};
  return {namesHandedOut_[0].data(), namesHandedOut_[1].data(), namesHandedOut_[2].data()};
}

// Lists each parent before its children, and siblings in their order, using a stack instead of
// recursion. Children are pushed backwards so that the first is taken first: for A with children
// A1 and A2, followed by B, the result is A, A1, A2, B.
std::vector<ug_OccPartOccurance*> ug_OccPartOccurance::Descendants() const {
  std::vector<ug_OccPartOccurance*> descendants;
  std::vector<ug_OccPartOccurance*> pending(children.rbegin(), children.rend());
  while (!pending.empty()) {
    const ug_OccPartOccurance* next = descendants.emplace_back(pending.back());
    pending.pop_back();
    pending.insert(pending.end(), next->children.rbegin(), next->children.rend());
  }
  return descendants;
}

// Stands for the empty reference set of a suppressed component in files before NX 10.
void WriteEmptySetName(RecordWriter& out) { out.Raw({3, 6, 0, 0, 0}).Raw("Empty").U8(0); }

// Chains the overrides of each occurrence by object number. It walks backwards so that the next
// number is already known: records 20, 21 and 22 link to 21, 22 and nothing. Run it after
// numbering and before writing, and only when the part has an occurrence class, which is used
// without a check.
void LinkEntityOccurrences(const OmSegment& occ) {
  for (const auto& occurrence : FindOccurrenceClass(occ)->instances()) {
    const auto& overrides = Require<Occurrence>(occurrence).entityOccurrences;
    uint32_t next = kNoObject;
    for (auto entry = overrides.rbegin(); entry != overrides.rend(); ++entry) {
      entry->second->nextInRing = next;
      next = entry->second->objectNumber;
    }
  }
}

}  // namespace Tessra
