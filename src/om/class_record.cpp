/*
 * Builds one class of a segment from its declaration, then creates, orders, finds and finally
 * destroys the objects of that class. Both ways of creating an object go through Append, which
 * picks the maker by class name, stores the object and gives it its segment kind and index.
 * CreateRegistered then reports it to the segment, while an unregistered object is left for the
 * caller to count. The segment supplies the version, the kept names and the storage, so it must
 * outlive the record.
 */
#include "om/class_record.h"

#include <algorithm>

#include "om/segment.h"

namespace Tessra {

// Members are initialised in the order of the header, so className must stay declared before
// moduleName, which reuses it when the module is empty or equal to the class name.
OmClassRecord::OmClassRecord(OmSegment& segment, const ClassDeclaration& declaration)
    : className(segment.KeepName(declaration.name)),
      moduleName(declaration.module.empty() || declaration.module == declaration.name
                     ? className
                     : segment.KeepName(declaration.module)),
      parentClassName(segment.KeepName(declaration.parent)),
      moduleVersion(declaration.moduleVersion(segment.version)),
      classNumber(declaration.number),
      classIds(declaration.ids),
      segment_(segment) {}

OmClassRecord::~OmClassRecord() {
  for (ug_entity* entity : instances_) DestroyEntity()(entity);
}

// Tries the object's index as it stands, then less the index of the first instance. With a first
// index of 40, an object numbered 42 is found at position 2. Either guess counts only if that very
// object stands there, so an object of another class gives -1.
int OmClassRecord::PositionOf(const ug_entity* entity) const {
  if (entity == nullptr || instances_.empty()) return -1;
  // A seed object's index counts on from the classes before this one.
  const int index = entity->instanceIndex;
  for (int position : {index, index - instances_[0]->instanceIndex}) {
    if (GetInstance(position) == entity) return position;
  }
  return -1;
}

// Needs at least one instance and a position from 0 to the count less one. With objects a, b, c, d
// and position 1 the order becomes a, d, b, c, and the indexes from 1 on are written anew as
// positions within the class.
void OmClassRecord::MoveLastInstanceTo(int position) {
  std::rotate(instances_.begin() + position, instances_.end() - 1, instances_.end());
  for (int i = position; i < GetInstanceCount(); ++i) instances_[i]->instanceIndex = i;
}

ug_entity& OmClassRecord::Append() {
  // From NX 10 the maker depends on the kind of segment as well as on the name. The result is
  // kept, so later objects skip the lookup.
  if (make_ == nullptr) {
    make_ = segment_.version >= kNx10 ? FindEntityMaker(className, segment_.kind)
                                      : FindEntityMaker(className);
  }
  // The smart pointer holds the object until the array has it; after release() the destructor of
  // this record is what ends it.
  StoredEntity made = make_(segment_.entityStorage());
  instances_.push_back(made.get());
  ug_entity& entity = *made.release();
  entity.segmentKind = segment_.kind;
  // Taken after the push, so the first object gets 0.
  entity.instanceIndex = GetInstanceCount() - 1;
  return entity;
}

// Registration comes last, when the object already has its place, kind and index.
ug_entity& OmClassRecord::CreateRegistered(Tagging tagging) {
  ug_entity& entity = Append();
  segment_.RegisterInstance(entity, tagging);
  return entity;
}

}  // namespace Tessra
