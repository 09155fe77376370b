/*
 * Answers from memory while a settled file's stamp on disk is unchanged, and otherwise reads the
 * file anew and replaces or drops what was kept.
 */
#include "part/reader/stored_parts.h"

namespace Tessra {

namespace {

std::string KeyOf(std::string_view path) { return FileNameKey(FullPath(path)); }

}  // namespace

const StoredPart& StoredParts::Read(std::string_view path) {
  const std::string key = KeyOf(path);
  const std::optional<FileStamp> stamp = StampOf(path);
  const auto found = entries_.find(key);
  // An empty stamp equals no kept one, so such a path is opened again.
  if (found != entries_.end() && found->second.settled && stamp == found->second.stamp) {
    return found->second.part;
  }

  PartFileReader reader;
  StoredPart part{.status = reader.Open(path)};
  if (part.status == PartFileReader::Status::kOk) {
    part.version = reader.GetVersion();
    part.identity = reader.ReadIdentityString();
    part.number = reader.ReadRootObject();
    part.componentFiles = reader.ReadComponentFiles();
  }
  // A file that could not be opened or read is tried again next time.
  if (!reader.stamp() || reader.ReadFailed()) {
    if (found != entries_.end()) entries_.erase(found);
    unopened_ = std::move(part);
    return unopened_;
  }
  Entry& entry = entries_[key];
  // The reader's stamp, taken at opening, belongs to the file read even if it was replaced after
  // the check above. A malformed or too new file is kept too, with its status.
  entry = {*reader.stamp(), reader.Settled(), std::move(part)};
  return entry.part;
}

void StoredParts::Forget(std::string_view path) { entries_.erase(KeyOf(path)); }

}  // namespace Tessra
