// ug_session: all that the library keeps between calls. There is at most one in a process.

#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "part/reader/stored_parts.h"
#include "tvx/kernel.h"
#include "tvx/part.h"
#include "util/string_map.h"

namespace Tessra {

class ug_part;

class ug_session {
 public:
  ug_session();
  ~ug_session();

  TVX_ERROR CreatePartFile(const char* fileName, int version, int units, TVX_PART*& part,
                           bool overwrite, bool bigEndian);
  // A part is closed even when its save fails.
  TVX_ERROR CloseFile(uint32_t partId);
  TVX_ERROR ClosePart(const TVX_PART* part);
  TVX_ERROR CloseAll();

  // A part's id is its 1-based position, and is not given again after the part is closed.
  bool IsPartId(uint32_t partId) const { return partId >= 1 && partId <= parts_.size(); }
  // Both give null unless the part is open. Base names match byte for byte.
  ug_part* FindPart(uint32_t partId) const;
  ug_part* FindOpenPart(std::string_view baseName) const;
  // The open part that a component of this base name is, where names match as the system matches
  // those of files: on Windows, whatever the case of their letters. A part of exactly that name
  // comes first.
  ug_part* FindComponentPart(std::string_view baseName) const;

  ug_part* workPart() const { return workPart_; }
  TVX_ERROR SetWorkPart(uint32_t partId);

  TVX_ERROR DeleteList(tag_list_tvx_s* list);
  TVX_ERROR SetTempDirectory(const char* folder);
  // Empty until one is set.
  const std::string& TempDirectory() const { return tempDirectory_; }

  TVX_ERROR RegisterPSComponent(const PS_COMPONENT& kernel);
  // Null until one is registered. Its mandatory entries are never null.
  const PS_COMPONENT* GetPsComponent() const { return kernel_.get(); }

  // What is known of component files that were read from disk, by base name. Registering another
  // identity under a known name gives TVX_ALREADY_LOADED.
  TVX_ERROR RegisterComponentIdentity(std::string_view baseName, std::string_view identity,
                                      uint32_t number);
  uint32_t AskComponentNumber(std::string_view baseName) const;  // else a random one

  bool utf8Mode = false;
  // What was read of component files on disk.
  StoredParts storedParts;
  // Held while a part is created or saved, and by the operations that reach into another part.
  // Not recursive.
  std::mutex mutex;

 private:
  struct ComponentIdentity {
    std::string identity;
    uint32_t number;
  };

  TVX_ERROR SavePart(ug_part& part) noexcept;

  std::vector<std::unique_ptr<ug_part>> parts_;  // null once closed
  StringMap<ug_part*> openPartsByName_;
  std::multimap<std::string, ug_part*, std::less<>> openPartsByFileKey_;  // by FileNameKey
  ug_part* workPart_ = nullptr;
  std::unique_ptr<PS_COMPONENT> kernel_;
  std::string tempDirectory_;
  StringMap<ComponentIdentity> componentIdentities_;
};

ug_session* GetSession();     // null when there is none
ug_session& CreateSession();  // or the one there is
void DeleteSession();

}  // namespace Tessra
