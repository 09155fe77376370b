#include "om/segment.h"

#include <algorithm>
#include <cstddef>
#include <functional>
#include <new>

#include "om/seeding.h"
#include "part/part.h"
#include "platform/identity.h"
#include "util/text.h"

namespace Tessra {
namespace {

constexpr std::string_view kUgsPrefix = "UGS::";

std::string_view WithoutUgsPrefix(std::string_view name) {
  return name.starts_with(kUgsPrefix) ? name.substr(kUgsPrefix.size()) : name;
}

// Names that are the beginning of other classes' names, and so would find the wrong class.
bool MustMatchWhole(std::string_view text) {
  static constexpr std::string_view kNames[] = {
      "LIGHT",   "SKELETON_grid", "SKELETON_base",      "ANNOT_label",
      "KEYWORD", "FEAT",          "TOL_FEAT_tolerance", "ANN_SUBENT"};
  return std::ranges::find(kNames, WithoutUgsPrefix(text)) != std::end(kNames);
}

uint16_t IndexOf(const OmClassRecord* record) {
  return record != nullptr ? static_cast<uint16_t>(record->classIndex) : kNoClass;
}

int CountOf(const OmClassRecord* record) {
  return record != nullptr ? record->GetInstanceCount() : 0;
}

}  // namespace

OmSegment::OmSegment(ug_part& owner, OmSegmentKind segmentKind, uint32_t segmentNumber)
    : part(owner),
      version(owner.version),
      kind(segmentKind),
      number(segmentNumber),
      randomId(RandomId()) {
  SeedSegment(*this);
}

OmSegment::~OmSegment() = default;

std::string_view OmSegment::ClassName(std::string_view ugsName, std::string_view plainName) const {
  if (version >= kNx5) return ugsName;
  return plainName.empty() ? WithoutUgsPrefix(ugsName) : plainName;
}

OmClassRecord* OmSegment::FindClassRecord(std::string_view name) const {
  // A builder asks for its class once for each object that it makes. No class is ever removed.
  if (lastFound_ != nullptr && lastFound_->className == name) return lastFound_;
  const auto found = classByName_.find(name);
  if (found == classByName_.end()) return nullptr;
  lastFound_ = found->second;
  return lastFound_;
}

uint16_t OmSegment::FindClassIndex(std::string_view name) const {
  return IndexOf(FindClassRecord(name));
}

int OmSegment::GetInstanceCount(std::string_view name) const {
  return CountOf(FindClassRecord(name));
}

uint32_t OmSegment::FindObjectNumber(std::string_view name, int64_t i) const {
  return ObjectNumberOf(FindInstance(name, i));
}

uint32_t OmSegment::FindObjectNumberByType(int objectType) const {
  for (const auto& record : classes_) {
    const ug_entity* first = record->GetInstance(0);
    if (first != nullptr && first->objectType == objectType) return first->objectNumber;
  }
  return kNoObject;
}

const std::vector<OmClassRecord*>& OmSegment::ClassesContaining(std::string_view text) const {
  // A writer asks for the same text once for each of many records, as for a palette's colours.
  if (lastContaining_ != nullptr && lastContaining_->first == text) return lastContaining_->second;
  auto known = classesContaining_.find(text);
  if (known == classesContaining_.end()) {
    known = classesContaining_.emplace(text, SearchClassNames(text)).first;
  }
  lastContaining_ = &*known;
  return known->second;
}

std::vector<OmClassRecord*> OmSegment::SearchClassNames(std::string_view text) const {
  std::vector<OmClassRecord*> matches;
  if (text.find('\0') != std::string_view::npos) return matches;  // no name holds one
  if (nameStarts_.empty()) {
    try {
      for (const auto& record : classes_) {
        nameStarts_.push_back(joinedNames_.size());
        joinedNames_.append(record->className).push_back('\0');
      }
    } catch (...) {
      // Out of memory: the next search starts again rather than trust a part of the names.
      joinedNames_.clear();
      nameStarts_.clear();
      throw;
    }
  }

  // Each name ends in a NUL, which the text lacks, so a match lies within one name; the search
  // goes on from the name after it.
  const std::boyer_moore_horspool_searcher searcher(text.begin(), text.end());
  const std::string_view names = joinedNames_;
  size_t next = 0;
  while (next < classes_.size()) {
    const auto found = std::search(names.begin() + static_cast<ptrdiff_t>(nameStarts_[next]),
                                   names.end(), searcher);
    if (found == names.end()) break;
    const auto offset = static_cast<size_t>(found - names.begin());
    const size_t index = static_cast<size_t>(std::upper_bound(nameStarts_.begin() + next,
                                                              nameStarts_.end(), offset) -
                                             nameStarts_.begin()) -
                         1;
    matches.push_back(classes_[index].get());
    next = index + 1;
  }
  return matches;
}

OmClassRecord* OmSegment::FindClassContaining(std::string_view text) const {
  const auto& matches = ClassesContaining(text);
  return matches.empty() ? nullptr : matches.front();
}

OmClassRecord* OmSegment::FindLoose(std::string_view text) const {
  return MustMatchWhole(text) ? FindClassRecord(text) : FindClassContaining(text);
}

OmClassRecord* OmSegment::FindClassRecordLoose(std::string_view text) const {
  return WithoutUgsPrefix(text) == "FCF" ? FindClassRecord(text) : FindLoose(text);
}

uint16_t OmSegment::FindClassIndexLoose(std::string_view text) const {
  const OmClassRecord* record = FindLoose(text);
  return IndexOf(record != nullptr ? record : FindClassContaining(text));
}

int OmSegment::FindClassPositionLoose(std::string_view text) const {
  const OmClassRecord* record = FindLoose(text);
  return record != nullptr ? record->classIndex : -1;
}

int OmSegment::GetInstanceCountLoose(std::string_view text) const {
  return CountOf(FindLoose(text));
}

ug_entity* OmSegment::FindInstanceLoose(std::string_view text, int64_t i) const {
  if (MustMatchWhole(text)) return FindInstance(text, i);
  for (const OmClassRecord* record : ClassesContaining(text)) {
    if (ug_entity* entity = record->GetInstance(i)) return entity;
  }
  return nullptr;
}

uint32_t OmSegment::FindObjectNumberLoose(std::string_view text, int64_t i) const {
  return ObjectNumberOf(FindInstanceLoose(text, i));
}

OmClassRecord* OmSegment::GetClassRecordAt(int position) const {
  return position >= 0 && position < std::ssize(classes_) ? classes_[position].get() : nullptr;
}

const OmSegment::FrameClasses& OmSegment::FindFrameClasses() const {
  frameClasses_ = {FindLoose(ClassName("UGS::OM::OptPointerValue", "OM_opt_pointer_value")),
                   FindLoose("RM_one_link_record_area"), FindLoose("RM_link_record_area")};
  return *frameClasses_;
}

size_t OmSegment::PlaceFor(const ClassDeclaration& declaration) const {
  // Most classes, the seed classes among them, go at the end; no class is nameless.
  if (declaration.anchor.empty()) return classes_.size();
  const OmClassRecord* anchor = FindClassRecord(declaration.anchor);
  if (anchor == nullptr) return classes_.size();

  // One pass for each follower, and each pass looks one class further on. That can pass over a
  // class that is no follower, but it decides the order of the classes in the file.
  const auto& followers = declaration.followers;
  const std::span given(followers.begin(), std::ranges::find(followers, std::string_view()));
  size_t place = anchor->classIndex + 1;
  for (size_t pass = 0; pass < given.size(); ++pass) {
    for (std::string_view follower : given) {
      if (place + pass < classes_.size() && classes_[place + pass]->className == follower) ++place;
    }
  }
  return place;
}

OmClassRecord& OmSegment::GetOrCreateClassRecord(const ClassDeclaration& declaration) {
  if (OmClassRecord* existing = FindClassRecord(declaration.name)) return *existing;

  const size_t place = PlaceFor(declaration);
  static_assert(alignof(OmClassRecord) <= alignof(std::max_align_t));
  void* memory = arena_.Allocate(sizeof(OmClassRecord), alignof(OmClassRecord));
  ClassRecordPtr made(new (memory) OmClassRecord(*this, declaration));
  OmClassRecord& record = *made;
  // Named first and unnamed again if the table cannot take it, so that a failure leaves the class
  // in both or in neither.
  const auto named = classByName_.emplace(record.className, &record).first;
  try {
    classes_.insert(classes_.begin() + static_cast<ptrdiff_t>(place), std::move(made));
  } catch (...) {
    classByName_.erase(named);
    throw;
  }
  for (size_t i = place; i < classes_.size(); ++i) classes_[i]->classIndex = static_cast<int>(i);
  classesContaining_.clear();
  lastContaining_ = nullptr;
  joinedNames_.clear();
  nameStarts_.clear();
  frameClasses_.reset();
  return record;
}

OmClassRecord* OmSegment::Declare(std::span<const ClassDeclaration> table) {
  OmClassRecord* first = nullptr;
  for (const ClassDeclaration& row : table) {
    if (!row.versions.Contains(version)) continue;
    OmClassRecord& record = GetOrCreateClassRecord(row);
    if (first == nullptr) first = &record;
  }
  return first;
}

OmClassRecord& OmSegment::FindOrDeclare(std::span<const ClassDeclaration> table) {
  for (const ClassDeclaration& row : table) {
    if (!row.versions.Contains(version)) continue;
    OmClassRecord* existing = FindClassRecord(row.name);
    return existing != nullptr ? *existing : *Declare(table);
  }
  ThrowBrokenInvariant("a class does not exist in this generation");
}

void OmSegment::RegisterInstance(ug_entity& entity, Tagging tagging) {
  ++objectCount;
  ++tagListLength;
  entity.omTag = sequenceCounter++;
  if (tagging == Tagging::kTagged) entity.SetTag(++part.lastTag, part);
}

int OmSegment::AddOptAttRecord(OptAttRecord record) {
  const auto found = std::ranges::find_if(optAtts, [&](const OptAttRecord& known) {
    return EqualsIgnoreCase(known.moduleName, record.moduleName) &&
           EqualsIgnoreCase(known.className, record.className) &&
           EqualsIgnoreCase(known.attributeName, record.attributeName);
  });
  const auto position = static_cast<int>(found - optAtts.begin());
  if (found == optAtts.end()) optAtts.push_back(std::move(record));
  return position;
}

int OmSegment::FindOptAttIndex(std::string_view attributeName) const {
  const auto found = std::ranges::find_if(optAtts, [&](const OptAttRecord& known) {
    return EqualsIgnoreCase(known.attributeName, attributeName);
  });
  return found != optAtts.end() ? static_cast<int>(found - optAtts.begin()) : 0;
}

int OmSegment::FindOrAddExtFileTableEntry(std::string_view fileName, std::string_view folder,
                                          std::string_view kindLetter, std::string_view module,
                                          uint32_t flag) {
  const auto [entry, isNew] = extFileIndex_.try_emplace(std::string(fileName).append(kindLetter),
                                                        static_cast<int>(extFileTable.size()));
  if (isNew) {
    extFileTable.push_back({part.InternString(module), part.InternString(fileName),
                            part.InternString(kindLetter), part.InternString(folder), flag});
  }
  return entry->second;
}

}  // namespace Tessra
