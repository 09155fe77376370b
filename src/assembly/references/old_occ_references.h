// The file ids and external references of an assembly's OCC segment before NX 10.
//
// Those generations put new entries at the front or in the middle of their lists, so no index is
// final until the last component is added. The lists are kept here, with each reference naming its
// file id, and become the segment's `fileIds` and `extReferences` when the part is saved.

#pragma once

#include <cstdint>
#include <deque>
#include <list>
#include <set>
#include <string>
#include <string_view>

#include "assembly/references/ext_reference.h"
#include "assembly/references/file_ids.h"
#include "util/string_map.h"

namespace Tessra {

class OldOccReferences {
 public:
  explicit OldOccReferences(OmSegment& occ) : occ_(occ) {}

  // ---- File ids. `target` is null for a file that is not open.

  // The id of the part's own main segment, which must be the first to be added.
  void AddOwnFileId(const OmSegment* target);
  // The others name the OCC segment of a component's file.
  void AppendFileId(std::string_view path, const OmSegment* target);
  // V15 and NX 1 repeat an id; later generations keep the one that they have.
  void AddFileIdOfCopy(std::string_view path, const OmSegment* target);
  // From NX 3 it goes to the front, in place of the first id of that file.
  void AddFileIdOfSubAssembly(std::string_view path, const OmSegment& target);

  // ---- References, to objects given by their object-manager tags.

  // To the OCC_part of a direct component's file; one for each file.
  void AddComponentFile(std::string_view path);
  void AddChildReferenceSet(std::string_view path, uint32_t objectTag);

  // To a view, a component set or the parts list of the part itself.
  ug_ExtReference& AddOwnReference(uint32_t objectTag);
  const ug_entity* firstOwnReference() const { return firstOwnReference_; }
  // To a configuration or to component data; kNoObject gives the file's OCC_part, and null.
  const ug_entity* AddConfigurationReference(std::string_view path, uint32_t objectTag);

  // To the instance that places a copied occurrence, and to the OCC_part of that one's own file.
  ug_ExtReference& AddInstanceOfCopy(std::string_view path, uint32_t objectTag);
  void AddFileOfCopy(std::string_view path);

  // To an object of the main segment of an open part, which may be this one.
  ug_ExtReference& AddObjectReference(const ug_part& owner, uint32_t objectTag);

  // ---- While the part is saved.

  // Fills the segment's two lists, and gives each reference the index of its file id.
  void CollectExtReferences();
  // The object number of the first reference through the first id of the file's OCC segment.
  uint32_t ComponentFileLink(std::string_view baseName) const;
  // The object number of the first reference to the OCC_part of the file with this path.
  uint32_t PartLink(std::string_view path) const;

 private:
  using FileIdList = std::list<ug_ExtFileIds*>;
  using ReferenceList = std::deque<ug_ExtReference*>;

  void InsertFileId(FileIdList::iterator before, std::string_view path, const OmSegment* target,
                    char letter);
  void InsertTreeFileId(FileIdList::iterator before, std::string_view path,
                        const OmSegment* target);
  ug_ExtReference& NewReference(std::string_view path, char letter, uint32_t objectTag);

  OmSegment& occ_;

  FileIdList fileIds_;
  FileIdList::iterator ownFileId_;
  StringMap<FileIdList::iterator> firstFileIds_;  // by name

  // In the order of the file.
  ReferenceList childRefSetReferences_;
  ReferenceList viewReferences_;
  ReferenceList componentReferences_;
  ReferenceList ownPartReferences_;
  const ug_entity* firstOwnReference_ = nullptr;
  std::set<std::string> componentFiles_;  // by base name
  std::set<std::string> filesOfCopies_;

  // Indexes into the segment's `extReferences`.
  StringMap<uint32_t> firstByFileIdName_;
  StringMap<uint32_t> firstOccPartByPath_;
  StringMap<uint32_t> firstOccPartByFileIdName_;
};

OldOccReferences& OldOccReferencesOf(OmSegment& occ);

// The object-manager tag of every part's OCC_part.
inline constexpr uint32_t kOccPartTag = 3;

}  // namespace Tessra
