/*
 * Keeps the file ids and references of an OCC segment in lists that can still take entries at the
 * front or in the middle, and settles their indexes at the save. Ids and references are added
 * separately: a reference knows its id only by name until CollectExtReferences looks that name up,
 * so the id must be listed by then. ComponentFileLink and PartLink read maps that
 * CollectExtReferences fills, and so must come after it.
 */
#include "assembly/references/old_occ_references.h"

#include "part/part.h"
#include "util/path.h"

namespace Tessra {

OldOccReferences& OldOccReferencesOf(OmSegment& occ) { return occ.State<OldOccReferences>(); }

void OldOccReferences::InsertFileId(FileIdList::iterator before, std::string_view path,
                                    const OmSegment* target, char letter) {
  ug_ExtFileIds& id = NewFileId(occ_, path, FileIdName(path, letter), letter);
  id.number = FileIdNumber(path, target);
  // The insertion is an argument, so it happens for a known name as well; the map then keeps the
  // id that was added first.
  firstFileIds_.try_emplace(id.name, fileIds_.insert(before, &id));
}

// From NX 3 the ids of a copied tree take only a positive number.
void OldOccReferences::InsertTreeFileId(FileIdList::iterator before, std::string_view path,
                                        const OmSegment* target) {
  ug_ExtFileIds& id = NewFileId(occ_, path, FileIdName(path, 'O'), 'O');
  const uint32_t number = FileIdNumber(path, target);
  // Read as signed, 0x80000001 is negative, so such an id keeps the default of 9, as it does for
  // 0.
  if (static_cast<int32_t>(number) > 0) id.number = number;
  // This overwrites, because after AddFileIdOfSubAssembly has erased an id the map still holds its
  // dead iterator.
  firstFileIds_[id.name] = fileIds_.insert(before, &id);
}

void OldOccReferences::AddOwnFileId(const OmSegment* target) {
  InsertFileId(fileIds_.end(), occ_.part.fullPath, target, 'R');
  // The first entry is the own id only because the list was empty before. Insertions leave list
  // iterators valid, so this one still marks the id when others go in before it.
  ownFileId_ = fileIds_.begin();
}

void OldOccReferences::AppendFileId(std::string_view path, const OmSegment* target) {
  InsertFileId(fileIds_.end(), path, target, 'O');
}

void OldOccReferences::AddFileIdOfCopy(std::string_view path, const OmSegment* target) {
  if (occ_.version < kNx3) {
    // Going in right behind the own id turns the order round: copies of a.prt and then b.prt give
    // the own id, b.prt, a.prt.
    InsertFileId(std::next(ownFileId_), path, target, 'O');
  } else if (!firstFileIds_.contains(FileIdName(path, 'O'))) {
    InsertTreeFileId(std::next(ownFileId_), path, target);
  }
}

void OldOccReferences::AddFileIdOfSubAssembly(std::string_view path, const OmSegment& target) {
  if (occ_.version < kNx3) return AppendFileId(path, &target);
  const auto former = firstFileIds_.find(FileIdName(path, 'O'));
  // Only the list entry goes; the segment still owns the id.
  if (former != firstFileIds_.end()) fileIds_.erase(former->second);
  InsertTreeFileId(fileIds_.begin(), path, &target);
}

ug_ExtReference& OldOccReferences::NewReference(std::string_view path, char letter,
                                                uint32_t objectTag) {
  ug_ExtReference& reference = NewExtReference(occ_, 0, objectTag);
  reference.fileName = path;
  reference.referenceName = FileIdName(path, letter);
  return reference;
}

void OldOccReferences::AddComponentFile(std::string_view path) {
  if (!componentFiles_.insert(BaseNameOfPath(path)).second) return;
  // New files go to the front and child reference sets to the back, so the files stand before all
  // the sets, the latest file first.
  childRefSetReferences_.push_front(&NewReference(path, 'O', kOccPartTag));
}

void OldOccReferences::AddChildReferenceSet(std::string_view path, uint32_t objectTag) {
  childRefSetReferences_.push_back(&NewReference(path, 'O', objectTag));
}

ug_ExtReference& OldOccReferences::AddOwnReference(uint32_t objectTag) {
  ug_ExtReference& reference = NewReference(occ_.part.fullPath, 'R', objectTag);
  viewReferences_.push_back(&reference);
  if (firstOwnReference_ == nullptr) firstOwnReference_ = &reference;
  return reference;
}

const ug_entity* OldOccReferences::AddConfigurationReference(std::string_view path,
                                                             uint32_t objectTag) {
  const bool known = objectTag != kNoObject;
  viewReferences_.push_back(&NewReference(path, 'O', known ? objectTag : kOccPartTag));
  return known ? viewReferences_.back() : nullptr;
}

ug_ExtReference& OldOccReferences::AddInstanceOfCopy(std::string_view path, uint32_t objectTag) {
  // V15 always refers to the file's first instance.
  constexpr uint32_t kFirstInstanceTag = 4;
  const uint32_t tag = occ_.version == kV15 ? kFirstInstanceTag : objectTag;
  return *componentReferences_.emplace_front(&NewReference(path, 'O', tag));
}

void OldOccReferences::AddFileOfCopy(std::string_view path) {
  // V15 repeats the file for each copy, at the front among the instances. Later generations list
  // it once, behind all the instances.
  if (occ_.version == kV15) {
    componentReferences_.push_front(&NewReference(path, 'O', kOccPartTag));
  } else if (filesOfCopies_.insert(BaseNameOfPath(path)).second) {
    componentReferences_.push_back(&NewReference(path, 'O', kOccPartTag));
  }
}

ug_ExtReference& OldOccReferences::AddObjectReference(const ug_part& owner, uint32_t objectTag) {
  // The id name comes from the base name here and from the full path below. Both must give the
  // same name, or CollectExtReferences does not find the id.
  ug_ExtReference& reference = NewReference(owner.baseName, 'R', objectTag);
  if (!firstFileIds_.contains(reference.referenceName)) {
    InsertFileId(fileIds_.end(), owner.fullPath, &owner.MainSegment(), 'R');
  }
  return *ownPartReferences_.emplace_back(&reference);
}

void OldOccReferences::CollectExtReferences() {
  StringMap<uint32_t> fileIndexes;
  occ_.fileIds.clear();
  for (ug_ExtFileIds* id : fileIds_) {
    // Of ids with the same name the first in the list counts, which need not be the one in
    // firstFileIds_.
    fileIndexes.try_emplace(id->name, static_cast<uint32_t>(occ_.fileIds.size()));
    occ_.fileIds.push_back(id);
  }

  occ_.extReferences.clear();
  // This order of the lists fixes the indexes: with two, three and one entries in the first three,
  // ownPartReferences_ begins at 6.
  for (const ReferenceList* list :
       {&childRefSetReferences_, &viewReferences_, &componentReferences_, &ownPartReferences_}) {
    for (ug_ExtReference* reference : *list) {
      const uint32_t index = NextExtReferenceIndex(occ_);
      occ_.extReferences.push_back(reference);
      reference->fileIndex = fileIndexes.at(reference->referenceName);
      firstByFileIdName_.try_emplace(reference->referenceName, index);
      if (reference->objectTag == kOccPartTag) {
        firstOccPartByPath_.try_emplace(reference->fileName, index);
        firstOccPartByFileIdName_.try_emplace(reference->referenceName, index);
      }
    }
  }
}

uint32_t OldOccReferences::ComponentFileLink(std::string_view baseName) const {
  // The object that the reference points at does not matter here, while PartLink wants the
  // OCC_part.
  return ExtReferenceNumber(occ_, firstByFileIdName_.at(FileIdName(baseName, 'O')));
}

uint32_t OldOccReferences::PartLink(std::string_view path) const {
  const auto found = firstOccPartByPath_.find(path);
  if (found != firstOccPartByPath_.end()) return ExtReferenceNumber(occ_, found->second);
  // A file that is known under two spellings may have a reference under one of them only.
  return ExtReferenceNumber(occ_, firstOccPartByFileIdName_.at(FileIdName(path, 'O')));
}

}  // namespace Tessra
