// One NX class of a segment, with the objects that it owns.

#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string_view>
#include <vector>

#include "om/class_declaration.h"
#include "om/entity.h"
#include "om/factory.h"
#include "util/flat_array.h"

namespace Tessra {

// Whether a new object gets a tag, by which the caller can name it.
enum class Tagging { kUntagged, kTagged };

class OmClassRecord {
 public:
  OmClassRecord(OmSegment& segment, const ClassDeclaration& declaration);
  OmClassRecord(const OmClassRecord&) = delete;
  OmClassRecord& operator=(const OmClassRecord&) = delete;
  ~OmClassRecord();

  // Appends an object and registers it with the segment.
  template <class T = ug_entity>
  T& CreateInstance(Tagging tagging) {
    return Require<T>(&CreateRegistered(tagging));
  }

  // Appends an object that the segment does not count yet: the caller gives it its object-manager
  // tag and advances the segment's counters.
  template <class T = ug_entity>
  T& CreateUnregistered() {
    return Require<T>(&Append());
  }

  int GetInstanceCount() const { return static_cast<int>(instances_.size()); }
  std::span<ug_entity* const> instances() const { return {instances_.data(), instances_.size()}; }

  // Null when there is no such instance, or it is not a T.
  template <class T = ug_entity>
  T* GetInstance(int64_t i) const {
    return i >= 0 && i < GetInstanceCount() ? As<T>(instances_[i]) : nullptr;
  }
  template <class T = ug_entity>
  T* GetLastInstance() const {
    return GetInstance<T>(GetInstanceCount() - 1);
  }

  // For the few objects whose records depend on their places. Those in between move up by one.
  void MoveLastInstanceTo(int position);

  // The position of an object in this class, or -1 when it is not one of its instances.
  int PositionOf(const ug_entity* entity) const;

  // The segment keeps the texts.
  const std::string_view className;
  const std::string_view moduleName;
  const std::string_view parentClassName;  // empty for none
  const uint32_t moduleVersion;
  const uint32_t classNumber;
  const ClassIds classIds;

  // The position in the class table. Each declaration may move it: keep none before the save.
  int classIndex = -1;
  bool ringHead = false;      // heads a ring of objects that it may share with other classes
  bool typeListHead = false;  // heads the list of its object type; set by the numbering pass

 private:
  ug_entity& Append();
  ug_entity& CreateRegistered(Tagging tagging);

  OmSegment& segment_;
  EntityMaker make_ = nullptr;       // looked up for the first instance; most classes have none
  FlatArray<ug_entity*> instances_;  // owned; their memory is the segment's
};

// Ends a class whose memory its segment frees.
struct DestroyClassRecord {
  void operator()(OmClassRecord* record) const { record->~OmClassRecord(); }
};
using ClassRecordPtr = std::unique_ptr<OmClassRecord, DestroyClassRecord>;

}  // namespace Tessra
