// One walk numbers the objects, class by class, and links each to the next of its class. The rings
// that run through several classes are then made by changing the links at their joints alone.

#include "om/numbering.h"

#include <algorithm>
#include <vector>

#include "assembly/occurrences/part_occurrence.h"
#include "geometry/solids/partition.h"
#include "om/segment.h"
#include "om/write_order.h"

namespace Tessra {
namespace {

using Classes = std::vector<OmClassRecord*>;

// The object types that several classes share.
constexpr int kSharedRingTypes[] = {ObjectType::kAnnotation, ObjectType::kDimension, 42,
                                    ObjectType::kToleranceInstance, ObjectType::kToleranceFeature};
constexpr int kSharedChainTypes[] = {ObjectType::kConic,           ObjectType::kSolid,
                                     ObjectType::kFacetedModel,    ObjectType::kAnnotation,
                                     ObjectType::kDimension,       42,
                                     ObjectType::kSmartModel,      ObjectType::kToleranceInstance,
                                     ObjectType::kToleranceFeature};

int CountOf(const OmClassRecord* record) {
  return record != nullptr ? record->GetInstanceCount() : 0;
}

void Link(ug_entity* from, const ug_entity* to) {
  if (from != nullptr) from->nextInRing = ObjectNumberOf(to);
}

void NumberAndLinkClasses(OmSegment& segment) {
  const bool rings = segment.version < kNx10;
  uint32_t next = 0;
  for (const auto& record : segment.classes()) {
    ug_entity* previous = nullptr;
    for (const auto& entity : record->instances()) {
      entity->objectNumber = next++;
      Link(previous, entity);
      previous = entity;
    }
    if (rings) Link(previous, record->GetInstance(0));
  }
  for (ug_entity* reference : segment.extReferences) reference->objectNumber = next++;
}

// Makes one ring, or from NX 10 one chain, of these classes' objects. A class may be missing.
void JoinClasses(const OmSegment& segment, Classes classes) {
  std::erase_if(classes, [](const OmClassRecord* record) { return CountOf(record) == 0; });
  if (classes.empty()) return;
  if (segment.version < kNx10) classes.push_back(classes.front());
  for (size_t i = 1; i < classes.size(); ++i) {
    Link(classes[i - 1]->GetLastInstance(), classes[i]->GetInstance(0));
  }
}

// A class has the type of its first object.
int ObjectTypeOf(const OmClassRecord& record) {
  const ug_entity* first = record.GetInstance(0);
  return first != nullptr ? first->objectType : ObjectType::kNone;
}

void LinkTypeChain(const OmSegment& segment, int objectType) {
  Classes classes;
  for (const auto& record : segment.classes()) {
    if (ObjectTypeOf(*record) == objectType) classes.push_back(record.get());
  }
  if (!classes.empty()) classes.front()->typeListHead = true;
  JoinClasses(segment, std::move(classes));
}

// The first body, its faces, its edges, the second body, and so on back to the first.
void LinkSolids(const OmSegment& segment) {
  const auto find = [&](std::string_view ugsName, std::string_view plainName) {
    return segment.FindClassRecordLoose(segment.ClassName(ugsName, plainName));
  };
  const OmClassRecord* bodies = find("UGS::Solid::Body", "SOLID_body");
  const OmClassRecord* faces = find("UGS::Solid::Face", "SOLID_face");
  const OmClassRecord* edges = find("UGS::Solid::Edge", "SOLID_edge");
  const PartitionList& partitions = PartitionsOf(segment.part);
  const int bodyCount = std::min(CountOf(bodies), static_cast<int>(partitions.size()));

  ug_entity* last = nullptr;
  const auto append = [&last](const OmClassRecord* record, int& used, int count) {
    count = std::min(count, CountOf(record) - used);
    if (count <= 0) return;
    Link(last, record->GetInstance(used));
    used += count;
    last = record->GetInstance(used - 1);
  };
  for (int usedBodies = 0, usedFaces = 0, usedEdges = 0; usedBodies < bodyCount;) {
    const ParasolidPartition& partition = *partitions[usedBodies];
    append(bodies, usedBodies, 1);
    append(faces, usedFaces, static_cast<int>(partition.faces.size()));
    append(edges, usedEdges, static_cast<int>(partition.edges.size()));
  }
  if (last != nullptr) Link(last, bodies->GetInstance(0));
}

// The class RM_entity holds objects of several types, each with a ring of its own.
void LinkRmEntities(const OmSegment& segment) {
  const OmClassRecord* record = segment.FindClassRecordLoose("RM_entity");
  const int count = CountOf(record);
  const auto closeRing = [&](int first, int last) {
    if (first >= count) return;
    Link(record->GetInstance(std::min(last, count - 1)), record->GetInstance(first));
  };
  for (int i = 0; i < 3; ++i) closeRing(i, i);
  if (count <= 3 || segment.version > kNx1) return;

  int rest = 3;  // from here on they are in the ring of the first
  if (segment.version == kNx1) {
    closeRing(3, 16);
    rest = 17;
  } else if (record->GetInstance(3)->typeCode == 48) {
    closeRing(3, 3);
    closeRing(4, 7);
    rest = 8;
  }
  if (rest < count) Link(record->GetInstance(0), record->GetInstance(rest));
}

// Other records name a view by the place that its record has in the file.
void NumberViews(const OmSegment& segment) {
  const OmClassRecord* views = segment.FindClassRecordByVersion("UGS::VIEW_base");
  const int count = CountOf(views);
  for (int k = 0; k < count; ++k) {
    views->GetInstance(InstanceInWriteOrder(WriteOrder::kFirstLast, count, k))->runningNumber =
        views->GetInstance(0)->objectNumber + k;
  }
}

void LinkMainRings(const OmSegment& segment) {
  JoinClasses(segment,
              {segment.FindClassRecordLoose("ELLIPSE"), segment.FindClassRecordLoose("PARABOLA"),
               segment.FindClassRecordLoose("HYPERBOLA")});
  LinkSolids(segment);
  LinkRmEntities(segment);
  NumberViews(segment);
  for (const int type : kSharedRingTypes) LinkTypeChain(segment, type);
  JoinClasses(segment, {segment.FindClassRecordLoose("FACET_topology"),
                        segment.FindClassRecord("UGS::Facet::JT::Body")});
  if (segment.version == kNx5) {
    JoinClasses(segment, {segment.FindClassRecord("UGS::ASSY_reference_design"),
                          segment.FindClassRecord("UGS::ASSY_reference_design_model")});
  }
}

void LinkMainChains(const OmSegment& segment) {
  for (const auto& record : segment.classes()) {
    const int type = ObjectTypeOf(*record);
    if (type != ObjectType::kNone && std::ranges::count(kSharedChainTypes, type) == 0) {
      record->typeListHead = true;
    }
  }
  for (const int type : kSharedChainTypes) LinkTypeChain(segment, type);

  // From NX 2212 another class heads the list of the preference records.
  if (segment.version < kNx2212) return;
  if (OmClassRecord* head = segment.FindClassRecord("UGS::DWG_member_view_parameter")) {
    head->typeListHead = true;
    if (ug_entity* first = head->GetInstance(0)) first->objectType = 53;
  }
  if (OmClassRecord* former = segment.FindClassRecord("UGS::ACOM_parameter")) {
    former->typeListHead = false;
  }
}

// A chain in the order of the records, by the numbers that they have in that order.
void LinkPartOccurrences(const OmSegment& segment) {
  const OmClassRecord* occurrences = segment.FindClassRecordLoose("OCC_part_occurrence");
  const int count = CountOf(occurrences);
  for (int k = 0; k < count; ++k) {
    const int i = InstanceInWriteOrder(WriteOrder::kFirstThenReversed, count, k);
    ug_entity& occurrence = *occurrences->GetInstance(i);
    occurrence.runningNumber = occurrences->GetInstance(0)->objectNumber + k;
    occurrence.nextInRing = k + 1 < count ? occurrence.runningNumber + 1 : kNoObject;
  }
}

}  // namespace

void NumberInstances(OmSegment& segment) {
  NumberAndLinkClasses(segment);

  if (segment.kind == OmSegmentKind::kMain) {
    if (segment.version < kNx10) {
      LinkMainRings(segment);
    } else {
      LinkMainChains(segment);
    }
  } else if (segment.kind == OmSegmentKind::kOcc) {
    if (segment.version < kNx10) LinkPartOccurrences(segment);
    if (segment.FindClassRecordByVersion("UGS::OCC_entity_occurrence") != nullptr) {
      LinkEntityOccurrences(segment);
    }
  }
}

}  // namespace Tessra
