#include "assembly/components/add_component.h"

#include <algorithm>
#include <iterator>
#include <set>

#include "assembly/components/component_builder.h"
#include "assembly/occurrences/occ_segment.h"
#include "assembly/occurrences/part_occurrence.h"
#include "assembly/references/reference_set.h"
#include "part/part.h"
#include "part/reader/part_file_reader.h"
#include "part/reader/stored_parts.h"
#include "platform/file.h"
#include "session/session.h"
#include "util/finite.h"
#include "util/path.h"
#include "util/text.h"

namespace Tessra {
namespace {

constexpr size_t kMaxComponentNameLength = 255;

// The path under which each base name was first added; later adds use it again.
struct ComponentPathMap {
  StringMap<std::string> paths;
};

std::string_view TextOrEmpty(const char* text) { return text != nullptr ? text : ""; }

bool NamesFit(const ComponentRequest& request, int version) {
  const size_t maxSetNameLength = ReferenceSet::kMaxNameLength - (version < kNx10 ? 1 : 0);
  return TextOrEmpty(request.componentName).size() <= kMaxComponentNameLength &&
         TextOrEmpty(request.referenceSetName).size() <= maxSetNameLength;
}

// A caller who allows reading from disk gets no named set, even of a part that turns out open.
std::string ReferenceSetNameOf(const ComponentRequest& request) {
  const std::string_view name = TextOrEmpty(request.referenceSetName);
  if (EqualsIgnoreCase(name, kEmptySet)) return std::string(kEmptySet);
  if (name.empty() || EqualsIgnoreCase(name, "Entire Part") || request.loadFromDisk) {
    return std::string(kEntirePartSet);
  }
  return DuplicateUpper(name);
}

using FileList = std::vector<StoredFileReference>;

// The files of the components of an open part, and of theirs as they were when they were added.
FileList FilesOfComponents(const ug_part& part) {
  FileList files;
  const OmClassRecord* tree = FindOccurrenceClass(part.OccSegment());
  if (tree == nullptr) return files;
  for (const auto& entity : tree->instances()) {
    const auto& occurrence = Require<ug_OccPartOccurance>(entity);
    if (!occurrence.IsRoot()) files.push_back({occurrence.partName, occurrence.partFolder});
  }
  return files;
}

// Whether the parent's file is among the files of the child's components, or among those of
// theirs, and so on down. A part that is open counts as it will be saved, and any other file is
// looked for only where the reference to it points; one that cannot be read ends that way down.
// Each file is looked at once. Names match as the system matches those of files.
bool LeadsBackToParent(ug_session& session, const ug_part& parent, std::string_view child,
                       FileList files) {
  std::set<std::string, std::less<>> seen;
  if (!files.empty()) seen.insert(FileNameKey(child));
  while (!files.empty()) {
    const StoredFileReference file = std::move(files.back());
    files.pop_back();
    if (SameFileName(file.baseName, parent.baseName)) return true;
    if (!seen.insert(FileNameKey(file.baseName)).second) continue;

    if (const ug_part* open = session.FindComponentPart(file.baseName)) {
      std::ranges::move(FilesOfComponents(*open), std::back_inserter(files));
      continue;
    }
    const StoredPart& stored = session.storedParts.Read(file.folder + '\\' + file.baseName);
    if (stored.status == PartFileReader::Status::kOk) {
      files.insert(files.end(), stored.componentFiles.begin(), stored.componentFiles.end());
    }
  }
  return false;
}

// Whether each occurrence that the parent copies from an open part still has a finite place once
// the part is placed: each copy lies where the part's placement takes its source.
bool PlacesEveryCopy(const ug_part& parent, const ug_part& part, const Placement& placement) {
  return std::ranges::all_of(CopiedOccurrences(part, parent.version), [&](const auto* source) {
    const auto [origin, axes] = placement.Apply(source->placement);
    return AllFinite(origin, axes[0], axes[1], axes[2]);
  });
}

TVX_ERROR TakeOpenPart(ug_session& session, const ug_part& parent, ug_part& child,
                       const Placement& placement, Component& component) {
  // A change that failed half way may have left the child's tree half built.
  if (child.damaged) return TVX_INVALID_DATA;
  if (child.version > parent.version) return TVX_COMPONENT_TOO_NEW;
  if (&child == &parent || SameFileName(child.baseName, parent.baseName) ||
      LeadsBackToParent(session, parent, child.baseName, FilesOfComponents(child)) ||
      !PlacesEveryCopy(parent, child, placement)) {
    return TVX_INVALID_DATA;
  }
  component.openPart = &child;
  component.path = child.fullPath;
  component.identity = child.identity;
  return TVX_NO_ERROR;
}

// What is known of the file, and of the files that it leads to, is read from the disk only where
// the file has changed since.
TVX_ERROR ReadFromDisk(ug_session& session, const ug_part& parent, Component& component) {
  using Status = PartFileReader::Status;
  const StoredPart& child = session.storedParts.Read(component.path);
  if (child.status == Status::kUnreadable) return TVX_UNREADABLE_COMPONENT;
  if (child.status == Status::kTooNew || child.version > parent.version) {
    return TVX_COMPONENT_TOO_NEW;
  }
  if (!child.number) return TVX_UNREADABLE_COMPONENT;
  // The walk reads other files, which may take the place of this one's.
  const uint32_t number = *child.number;
  component.identity = child.identity;
  const std::string baseName = BaseNameOfPath(component.path);
  if (LeadsBackToParent(session, parent, baseName, child.componentFiles)) {
    return TVX_INVALID_DATA;
  }
  return session.RegisterComponentIdentity(baseName, component.identity, number);
}

// Fills in the path, the open part and the identity.
TVX_ERROR ResolveComponentPart(ug_session& session, ug_part& parent,
                               const ComponentRequest& request, Component& component) {
  const std::string_view fileName = TextOrEmpty(request.fileName);
  if (fileName.empty() || !Utf8Access(fileName, Access::kExists)) return TVX_PATH_NOT_FOUND;
  if (fileName.size() > kMaxPathLength) return TVX_NAME_TOO_LONG;

  component.path = WithBackslashes(fileName);
  const std::string baseName = BaseNameOfPath(component.path);
  ug_part* child = session.FindComponentPart(baseName);
  if (child == nullptr && !request.loadFromDisk) return TVX_COMPONENT_NOT_OPEN;
  if (const TVX_ERROR error =
          child != nullptr ? TakeOpenPart(session, parent, *child, request.placement, component)
                           : ReadFromDisk(session, parent, component)) {
    return error;
  }
  component.path =
      parent.State<ComponentPathMap>().paths.try_emplace(baseName, component.path).first->second;
  return TVX_NO_ERROR;
}

}  // namespace

TVX_ERROR AddComponent(ug_part& parent, const ComponentRequest& request, unsigned int& tag) {
  if (!NamesFit(request, parent.version)) return TVX_INVALID_DATA;
  ug_session& session = CreateSession();
  const std::lock_guard lock(session.mutex);

  Component component;
  if (const TVX_ERROR error = ResolveComponentPart(session, parent, request, component)) {
    return error;
  }
  component.name = request.componentName != nullptr ? request.componentName : " inherited";
  component.referenceSetName = ReferenceSetNameOf(request);
  component.placement = request.placement;
  if (request.layer >= 1 && request.layer <= 256) {
    component.layer = static_cast<uint16_t>(request.layer);
  }

  const auto build = parent.version < kNx10 ? BuildOldComponent : BuildComponent;
  tag = build(parent, component).tag;
  parent.isAssembly = true;
  return TVX_NO_ERROR;
}

}  // namespace Tessra
