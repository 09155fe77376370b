// OmSegment: one object-manager segment of a part, with its class table and, through that, its
// objects.

#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "om/class_record.h"
#include "util/arena.h"
#include "util/state_holder.h"
#include "util/string_map.h"

namespace Tessra {

// An optional attribute that the segment's records may carry.
struct OptAttRecord {
  std::string moduleName;
  uint32_t moduleVersion;
  std::string className;
  std::string attributeName;
  uint32_t attributeNumber;
};

// A file that the segment refers to. The texts are indexes into the part's string pool.
struct ExtFileTableEntry {
  int32_t module;
  int32_t fileName;
  int32_t kindLetter;
  int32_t folder;
  uint32_t flag;
};

class OmSegment : public StateHolder<OmSegment> {
 public:
  // The new segment holds the seed classes and seed objects of its kind and generation.
  OmSegment(ug_part& owner, OmSegmentKind segmentKind, uint32_t segmentNumber);
  OmSegment(const OmSegment&) = delete;
  OmSegment& operator=(const OmSegment&) = delete;
  ~OmSegment();

  // A class's name in this generation. Before NX 5 that is `plainName`, or without one the name
  // less its "UGS::".
  std::string_view ClassName(std::string_view ugsName, std::string_view plainName = {}) const;

  // Look-ups by whole name. A miss gives null, 0, kNoClass or kNoObject.
  OmClassRecord* FindClassRecord(std::string_view name) const;
  OmClassRecord* FindClassRecordByVersion(std::string_view ugsName,
                                          std::string_view plainName = {}) const {
    return FindClassRecord(ClassName(ugsName, plainName));
  }
  uint16_t FindClassIndex(std::string_view name) const;
  int GetInstanceCount(std::string_view name) const;
  template <class T = ug_entity>
  T* FindInstance(std::string_view name, int64_t i = 0) const {
    const OmClassRecord* record = FindClassRecord(name);
    return record != nullptr ? record->GetInstance<T>(i) : nullptr;
  }
  uint32_t FindObjectNumber(std::string_view name, int64_t i = 0) const;
  // The first object of the first class whose first object is of this type.
  uint32_t FindObjectNumberByType(int objectType) const;

  // Loose look-ups take the first class whose name contains the text, so "VIEW_base" also finds
  // "UGS::VIEW_base". A few short names must match whole, and the five differ in which.
  OmClassRecord* FindClassRecordLoose(std::string_view text) const;
  uint16_t FindClassIndexLoose(std::string_view text) const;
  int FindClassPositionLoose(std::string_view text) const;  // -1 for a miss
  int GetInstanceCountLoose(std::string_view text) const;
  // Both pass over a class that has no instance i.
  ug_entity* FindInstanceLoose(std::string_view text, int64_t i = 0) const;
  uint32_t FindObjectNumberLoose(std::string_view text, int64_t i = 0) const;
  // With no exception for the short names.
  OmClassRecord* FindClassContaining(std::string_view text) const;

  const std::vector<ClassRecordPtr>& classes() const { return classes_; }
  OmClassRecord* GetClassRecordAt(int position) const;

  // The class of that name; when the segment lacks it, it is placed as the declaration says.
  OmClassRecord& GetOrCreateClassRecord(const ClassDeclaration& declaration);
  // Does so for each row that applies to this generation, in order, and returns the class of the
  // first of them; null when none applies.
  OmClassRecord* Declare(std::span<const ClassDeclaration> table);
  // The same, but only when the class of the first row is missing: the usual way to get a class
  // whose table goes on with its parents. Some row must apply.
  OmClassRecord& FindOrDeclare(std::span<const ClassDeclaration> table);

  // Counts a new object and gives it its object-manager tag and, if asked, the part's next tag.
  void RegisterInstance(ug_entity& entity, Tagging tagging);

  // Both return a position in `optAtts`; names match in any case. A miss gives 0.
  int AddOptAttRecord(OptAttRecord record);
  int FindOptAttIndex(std::string_view attributeName) const;

  // The position in `extFileTable` of the entry for this file and letter.
  int FindOrAddExtFileTableEntry(std::string_view fileName, std::string_view folder,
                                 std::string_view kindLetter, std::string_view module,
                                 uint32_t flag = 0);

  // Makes the segment the owner of an object that belongs to no class: a file id or an external
  // reference. The lists below only point at such objects.
  template <class T>
  T& Adopt(std::unique_ptr<T> entity) {
    return static_cast<T&>(*adopted_.emplace_back(std::move(entity)));
  }

  // Where the objects of its classes live.
  EntityStorage& entityStorage() { return entityStorage_; }
  // A copy of a name, such as a class's, that lasts as long as the segment.
  std::string_view KeepName(std::string_view name) { return arena_.KeepText(name); }

  // The classes that nearly every record names, found once for all of them.
  struct FrameClasses {
    const OmClassRecord* optPointerValue;
    const OmClassRecord* oneLinkArea;
    const OmClassRecord* linkArea;
  };
  const FrameClasses& frameClasses() const {
    return frameClasses_ ? *frameClasses_ : FindFrameClasses();
  }

  ug_part& part;
  const int version;
  const OmSegmentKind kind;
  const uint32_t number;  // of its section in the file
  const uint32_t randomId;

  uint32_t objectCount = 0;
  uint32_t tagListLength = 0;
  uint32_t sequenceCounter = 0;  // the next object-manager tag
  uint32_t lastSeedTag = 0;      // before NX 10 the CM segment draws its tags from here
  uint32_t occTagCounter = 4;    // the old hash sets of the OCC segment draw their tags from here

  std::vector<OptAttRecord> optAtts;
  std::vector<ExtFileTableEntry> extFileTable;
  EntityList fileIds;
  EntityList extReferences;  // written after the records

 private:
  const std::vector<OmClassRecord*>& ClassesContaining(std::string_view text) const;
  std::vector<OmClassRecord*> SearchClassNames(std::string_view text) const;
  OmClassRecord* FindLoose(std::string_view text) const;
  size_t PlaceFor(const ClassDeclaration& declaration) const;
  const FrameClasses& FindFrameClasses() const;

  EntityStorage entityStorage_;  // outlives the classes, whose objects live in it
  Arena arena_;                  // outlives the classes, which live there with their names
  std::vector<ClassRecordPtr> classes_;
  std::vector<std::unique_ptr<ug_entity>> adopted_;
  std::unordered_map<std::string_view, OmClassRecord*> classByName_;
  StringMap<int> extFileIndex_;

  mutable OmClassRecord* lastFound_ = nullptr;

  // Valid until the next class is declared.
  mutable StringMap<std::vector<OmClassRecord*>> classesContaining_;
  mutable const decltype(classesContaining_)::value_type* lastContaining_ = nullptr;
  // The names of the classes in their order, each ended by a NUL, and where each begins: one
  // search of them all finds the classes whose names contain a text.
  mutable std::string joinedNames_;
  mutable std::vector<size_t> nameStarts_;
  mutable std::optional<FrameClasses> frameClasses_;
};

}  // namespace Tessra
