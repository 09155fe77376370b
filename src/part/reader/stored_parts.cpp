#include "part/reader/stored_parts.h"

namespace Tessra {

const StoredPart& StoredParts::Read(std::string_view path) {
  const std::string key = FileNameKey(FullPath(path));
  const std::optional<FileStamp> stamp = StampOf(path);
  const auto found = entries_.find(key);
  if (found != entries_.end() && stamp == found->second.stamp) return found->second.part;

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
  entry = {*reader.stamp(), std::move(part)};
  return entry.part;
}

}  // namespace Tessra
