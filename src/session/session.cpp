/*
 * Keeps the process's one session and the parts open in it, from creation through saving to
 * closing. parts_ owns the parts, and a part's ID is its index there plus one; the two name maps
 * and workPart_ only borrow pointers, so they must let go of a part before it is destroyed.
 * CreatePartFile enters a part in all of them, and CloseFile and CloseAll save it and take it out
 * again. The session also holds its own copy of the kernel's function table and the identities
 * registered for components.
 */
#include "session/session.h"

#include <algorithm>
#include <iterator>
#include <utility>

#include "om/versions.h"
#include "part/part.h"
#include "part/save.h"
#include "platform/file.h"
#include "platform/identity.h"
#include "util/path.h"

namespace Tessra {
namespace {

// A plain pointer, so that nothing runs when the process ends: a caller may close its parts from
// a destructor of its own.
ug_session* theSession = nullptr;

// A slot that is neither tested here nor listed in kUnusedEntries reaches the session's copy as
// the caller left it, null included.
bool HasMandatoryEntries(const PS_COMPONENT& kernel) {
  return kernel.AskAttributeDefinition && kernel.CreateAttributeDefinition &&
         kernel.FindAttributeDefinition && kernel.AskAttributeDoubles && kernel.CreateAttribute &&
         kernel.SetAttributeDoubles && kernel.SetAttributeIntegers && kernel.SetAttributeString &&
         kernel.AskBodyEdges && kernel.AskBodyFaces && kernel.AskBodyType && kernel.AskEdgeFaces &&
         kernel.AskEdgeGeometry && kernel.AskEdgeVertices && kernel.AskEntityAttributes &&
         kernel.AskEntityClass && kernel.AskEntityIdentifier && kernel.AskFaceSurface &&
         kernel.AskGroupEntityClass && kernel.CreateGroup && kernel.FreeMemoryBlock &&
         kernel.FreeMemory && kernel.AskEntityAttributeDefinitions && kernel.AskPartGroups &&
         kernel.TransmitToBuffer;
}

// The slots that the library never calls. The session's copy holds null in them, whatever the
// caller's table had there.
constexpr PS_UNUSED_ENTRY PS_COMPONENT::*kUnusedEntries[] = {
    &PS_COMPONENT::unused4,  &PS_COMPONENT::unused9,  &PS_COMPONENT::unused13,
    &PS_COMPONENT::unused14, &PS_COMPONENT::unused16, &PS_COMPONENT::unused23,
    &PS_COMPONENT::unused24, &PS_COMPONENT::unused26, &PS_COMPONENT::unused27,
    &PS_COMPONENT::unused28, &PS_COMPONENT::unused29, &PS_COMPONENT::unused32,
    &PS_COMPONENT::unused33, &PS_COMPONENT::unused34, &PS_COMPONENT::unused38,
    &PS_COMPONENT::unused42, &PS_COMPONENT::unused44, &PS_COMPONENT::unused45,
    &PS_COMPONENT::unused47, &PS_COMPONENT::unused48, &PS_COMPONENT::unused49,
    &PS_COMPONENT::unused50, &PS_COMPONENT::unused51, &PS_COMPONENT::unused53,
    &PS_COMPONENT::unused54, &PS_COMPONENT::unused56, &PS_COMPONENT::unused57,
    &PS_COMPONENT::unused58};
// Stops the build when an entry is dropped from the list or added to it without the count being
// changed too.
static_assert(std::size(kUnusedEntries) == 28);

}  // namespace

// Null before CreateSession and after DeleteSession.
ug_session* GetSession() { return theSession; }

ug_session& CreateSession() {
  if (theSession == nullptr) theSession = new ug_session;
  return *theSession;
}

// The pointer is null before the destructor runs, so code called from there finds no session
// rather than a half destroyed one. A second call deletes null, which does nothing.
void DeleteSession() { delete std::exchange(theSession, nullptr); }

ug_session::ug_session() = default;
// Defined where ug_part is a complete type, as destroying the parts that the session owns
// requires.
ug_session::~ug_session() = default;

// `part` is left alone when an argument, the folder or an existing file is refused. It is the open
// part with TVX_ALREADY_LOADED, and null when a later step fails.
TVX_ERROR ug_session::CreatePartFile(const char* fileName, int version, int units, TVX_PART*& part,
                                     bool overwrite, bool bigEndian) {
  const std::lock_guard lock(mutex);
  if (std::ranges::find(kVersions, version) == kVersions.end()) return TVX_UNKNOWN_VERSION;
  if (units != TVX_MILLIMETERS && units != TVX_INCHES) return TVX_INVALID_DATA;
  if (fileName == nullptr || *fileName == '\0') return TVX_INVALID_DATA;

  const std::string path = WithBackslashes(fileName);
  if (path.size() > kMaxPathLength) return TVX_NAME_TOO_LONG;
  if (!FolderExists(FolderOfPath(path))) return TVX_PATH_NOT_FOUND;
  if (!overwrite && Utf8Access(path, Access::kExists)) return TVX_FILE_EXISTS;
  // Two names that the system takes for one would save to one file.
  if (ug_part* open = FindComponentPart(BaseNameOfPath(path))) {
    // The caller gets the part as it was opened, whatever version, units or byte order this call
    // asked for.
    part = open;
    return TVX_ALREADY_LOADED;
  }

  part = nullptr;
  // The ID must match the slot that emplace_back fills below. Closed parts keep their slots, so
  // with three slots, one of them empty, the new ID is 4.
  auto created = std::make_unique<ug_part>(path, version, units == TVX_INCHES, bigEndian,
                                           static_cast<uint32_t>(parts_.size() + 1));
  // Comes before the part is entered anywhere, so a failure here leaves the session's parts and
  // names as they were.
  if (const TVX_ERROR error = OpenOutput(*created, overwrite)) return error;
  MakeIdentity(*created);

  // Room first: nothing may fail once the session knows the part by name.
  if (parts_.size() == parts_.capacity()) parts_.reserve(2 * parts_.size() + 1);
  const auto byKey = openPartsByFileKey_.emplace(FileNameKey(created->baseName), created.get());
  try {
    openPartsByName_.emplace(created->baseName, created.get());
  } catch (...) {
    // `created` destroys the part as the exception leaves, and this entry would then point to
    // freed memory.
    openPartsByFileKey_.erase(byKey);
    throw;
  }
  // Cannot reallocate, since the reserve above made room, growing from 0 to 1, 3 and 7 slots.
  part = workPart_ = parts_.emplace_back(std::move(created)).get();
  return TVX_NO_ERROR;
}

TVX_ERROR ug_session::SavePart(ug_part& part) noexcept {
  return part.Change([&] {
    const std::lock_guard lock(mutex);
    // What was read of the file as a component no longer holds, whether or not the save succeeds.
    // A save reads no component file, so this may go first.
    storedParts.Forget(SavedPath(part));
    return Save(part);
  });
}

// An ID whose part is already closed gives success, so closing twice does no harm. A part whose
// save fails is closed all the same, and only the returned error tells of it.
TVX_ERROR ug_session::CloseFile(uint32_t partId) {
  if (!IsPartId(partId)) return TVX_INVALID_OBJECT;
  ug_part* part = FindPart(partId);
  if (part == nullptr) return TVX_NO_ERROR;

  // Several names may share a key, so the entry is picked by its pointer.
  const auto [first, last] = openPartsByFileKey_.equal_range(FileNameKey(part->baseName));
  const auto byKey =
      std::find_if(first, last, [part](const auto& entry) { return entry.second == part; });
  openPartsByName_.erase(part->baseName);
  openPartsByFileKey_.erase(byKey);
  const TVX_ERROR result = SavePart(*part);
  if (workPart_ == part) workPart_ = nullptr;
  // The slot stays, empty, because erasing it would shift the later parts away from their IDs.
  parts_[partId - 1].reset();
  return result;
}

TVX_ERROR ug_session::ClosePart(const TVX_PART* part) {
  // The pointer may be that of a closed part, so it is only compared.
  for (const auto& [name, open] : openPartsByName_) {
    // CloseFile erases the entry that the loop stands on, so the loop must end here.
    if (open == part) return CloseFile(open->partId);
  }
  return TVX_INVALID_DATA;
}

// Saves the other parts before the assemblies, the newest first in each round: with 1 an assembly
// and 2 and 3 not, the order is 3, 2, 1. A failed save does not stop the rest, and the last error
// is returned. All parts can be found by name until the last is saved.
TVX_ERROR ug_session::CloseAll() {
  TVX_ERROR result = TVX_NO_ERROR;
  for (const bool assemblies : {false, true}) {
    for (auto part = parts_.rbegin(); part != parts_.rend(); ++part) {
      if (*part == nullptr || (*part)->isAssembly != assemblies) continue;
      if (const TVX_ERROR error = SavePart(**part)) result = error;
      (*part)->mainStream.Clear();
    }
  }
  workPart_ = nullptr;
  openPartsByName_.clear();
  openPartsByFileKey_.clear();
  // The next part created gets ID 1 again.
  parts_.clear();
  return result;
}

ug_part* ug_session::FindPart(uint32_t partId) const {
  return IsPartId(partId) ? parts_[partId - 1].get() : nullptr;
}

ug_part* ug_session::FindOpenPart(std::string_view baseName) const {
  const auto found = openPartsByName_.find(baseName);
  return found != openPartsByName_.end() ? found->second : nullptr;
}

ug_part* ug_session::FindComponentPart(std::string_view baseName) const {
  // An exact match goes first, so that a part sharing only the key cannot hide it.
  if (ug_part* exact = FindOpenPart(baseName)) return exact;
  const auto found = openPartsByFileKey_.find(FileNameKey(baseName));
  return found != openPartsByFileKey_.end() ? found->second : nullptr;
}

TVX_ERROR ug_session::SetWorkPart(uint32_t partId) {
  if (!IsPartId(partId)) return TVX_INVALID_OBJECT;
  // The ID of a closed part is accepted and leaves no work part.
  workPart_ = FindPart(partId);
  return TVX_NO_ERROR;
}

TVX_ERROR ug_session::DeleteList(tag_list_tvx_s* list) {
  for (const auto& [name, part] : openPartsByName_) part->DeleteList(list);
  return TVX_NO_ERROR;
}

TVX_ERROR ug_session::SetTempDirectory(const char* folder) {
  if (folder == nullptr) return TVX_PATH_NOT_FOUND;
  if (!Utf8Access(folder, Access::kExists)) return TVX_ACCESS_DENIED;
  tempDirectory_ = folder;
  return TVX_NO_ERROR;
}

TVX_ERROR ug_session::RegisterPSComponent(const PS_COMPONENT& kernel) {
  if (!HasMandatoryEntries(kernel)) return TVX_INVALID_KERNEL;
  // The copy is complete before it replaces kernel_, so a refused table or a failed allocation
  // leaves the earlier one in use.
  auto copy = std::make_unique<PS_COMPONENT>(kernel);
  for (const auto entry : kUnusedEntries) (*copy).*entry = nullptr;
  kernel_ = std::move(copy);
  return TVX_NO_ERROR;
}

// The first registration of a name stands, as emplace changes no existing entry. Repeating the
// identity with number 9 after 7 succeeds but keeps 7; another identity gives TVX_ALREADY_LOADED.
TVX_ERROR ug_session::RegisterComponentIdentity(std::string_view baseName,
                                                std::string_view identity, uint32_t number) {
  const auto entry =
      componentIdentities_.emplace(baseName, ComponentIdentity{std::string(identity), number})
          .first;
  return entry->second.identity == identity ? TVX_NO_ERROR : TVX_ALREADY_LOADED;
}

uint32_t ug_session::AskComponentNumber(std::string_view baseName) const {
  const auto found = componentIdentities_.find(baseName);
  // A random number is not remembered, so a caller who needs the same one again must keep it.
  return found != componentIdentities_.end() ? found->second.number : RandomId();
}

}  // namespace Tessra
