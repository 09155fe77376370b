/*
 * Writes reference sets in two record layouts and finds them by name. A record is put together
 * from areas, each of which writes its entry and its body separately, and some of which depend on
 * the version or on there being members. Both layouts share the areas for the instances and for
 * the placement. Members come from a MemberList, which holds an object once however often it is
 * added.
 */
#include "assembly/references/reference_set.h"

#include "assembly/occurrences/instance.h"
#include "assembly/references/ext_reference.h"
#include "om/record_areas.h"
#include "util/text.h"

namespace Tessra {
namespace {

constexpr AreaHeader kMembersHeader = AreaHeader::Raw(0xE1, 0x1C, 0x01, 0x08);

// Three areas: the origin, the name and the matrix.
struct PlacementAreas {
  const ReferenceSet& set;
  int ordinal;

  void WriteEntry(RecordWriter& out) const {
    out.ClassLoose("RM_double_record_area");
    out.AreaEntry(AreaItem::kSubRecord, 1).AreaEntry(AreaItem::kLink, 1);
  }
  // The bodies come in the reverse order of the entries: the matrix, the name, the origin. A
  // change to one method needs the matching change in the other.
  void WriteBody(RecordWriter& out) const {
    out.Raw({0x61, 0x00, 0x01, 0x40});
    // The set with ordinal 1 names the class here, while the others point at their matrix object.
    ordinal == 1 ? out.InstanceLoose("MATRIX") : out.Object(set.matrix);
    out.Raw({0x66, 0x01, 0x07, 0x00}).ClassLoose("NAMREC").Text3(set.name).Raw({1, 0, 0, 0});
    out.Raw({0x20, 0x1D, 0x0C, 0x0C, 0x01, 0x03, 0x00, 0x00, 0x00}).Point(set.origin);
  }
};

struct InstancesArea {
  const ReferenceSet& set;

  void WriteEntry(RecordWriter& out) const {
    out.AreaEntry(AreaItem::kSubRecord, set.instances.entities().size());
  }
  void WriteBody(RecordWriter& out) const {
    const EntitySpan instances = set.instances.entities();
    out.AreaStart(AreaHeader::Word(0x080D58CF), instances.size());
    for (size_t i = 0; i < instances.size(); ++i) {
      out.ClassByVersion("UGS::RSINST");
      // The two lists run in parallel: the reference of instance i must stand at place i. Its
      // index becomes an object number only here, as the number depends on the segment's object
      // count.
      out.U32(ExtReferenceNumber(out.segment(), set.instanceReferences.at(i)));
      out.Text3(Require<ug_OccInstance>(instances[i]).referenceSetName).U8(0);
    }
  }
};

}  // namespace

bool MemberList::Add(ug_entity& member) {
  // The set only tells whether the object is known; the vector keeps the order of adding, in which
  // the members are written.
  const bool isNew = known_.insert(&member).second;
  if (isNew) entities_.push_back(&member);
  return isNew;
}

void ug_assyReferencesetContents::Write(ug_part& part, OmSegment& segment, int /*ordinal*/) {
  RecordWriter out(part, segment);
  const EntitySpan all = members.entities();
  // An empty list is a single zero byte, with no count or objects behind it.
  all.empty() ? out.U8(0) : out.ItemCount(all.size()).Objects(all);
}

ReferenceSet::ReferenceSet() { objectType = ObjectType::kReferenceSet; }

void ug_EsBaseRefSet::Write(ug_part& part, OmSegment& segment, int ordinal) {
  RecordWriter out(part, segment);
  // A single member is a counted list, too.
  const EntitySpan all = members.entities();
  const CustomArea memberArea{"RM_link_record_area", [&] {
                                out.Header(kMembersHeader).ItemCount(all.size()).Objects(all);
                              }};

  out.Opening(nextInRing);
  // Attributes go in for NX 1 alone, and a set without members has no member area at all.
  out.Areas(When(out.version() == kNx1, AttributeAreas{*this}), InstancesArea{*this},
            When(!all.empty(), memberArea), PlacementAreas{*this, ordinal});
  if (out.version() == kV15) {
    out.Raw({0x40, 0, 0, 0, 0x03, 0, 0, 0, 0x02, 0, 0x01, 0x01, 0, 0x04, 0xFF, 0xFF});
  } else {
    out.TypeDescriptor(objectType, 0, 3, 0).U16(36, 257, 1024).NoClass();
  }
}

void ug_AssyRefDesign::Write(ug_part& part, OmSegment& segment, int ordinal) {
  RecordWriter out(part, segment);
  out.Opening(nextInRing).OptionalValues(*this);
  out.Areas(AttributeAreas{*this}, InstancesArea{*this},
            LinkArea{kMembersHeader, members.entities()}, PlacementAreas{*this, ordinal});
  out.TypeDescriptor(objectType, subtype, 3, 0);

  if (out.version() < kNx10) {
    out.U16(0x00D4, 0x0101, 0x0400);
  } else {
    // The version steps nest: from NX 1980 one more item stands between these words and the zero.
    out.U16(0x0400, 0x0045, 0x0086, 0x0101);
    if (out.version() >= kNx1980) out.NoClass();
    out.U32(0);
  }
  out.NoClass().U8(takesAllComponents);

  if (out.version() >= kNx7)
    out.Object(bodyContents).Object(facetBodyContents).Object(curveContents);
  if (out.version() >= kNx2412) out.NoObject();
}

const ReferenceSet* FindReferenceSet(const OmClassRecord* sets, std::string_view name) {
  if (sets == nullptr) return nullptr;
  for (const auto& entity : sets->instances()) {
    const auto* set = As<ReferenceSet>(entity);
    // Case is ignored, so "Model" finds a set named "MODEL"; if several match, the first in the
    // record's order wins.
    if (set != nullptr && EqualsIgnoreCase(set->name, name)) return set;
  }
  return nullptr;
}

}  // namespace Tessra
