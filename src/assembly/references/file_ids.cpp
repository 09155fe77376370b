/*
 * Builds, finds and writes file ids. A name is made from the base name of the path and a letter,
 * and searches compare that name alone, so two folders with the same file name share an id. Ids of
 * facet segments also carry a number, which is worked out afresh when a main segment is written.
 */
#include "assembly/references/file_ids.h"

#include "assembly/references/ext_reference.h"
#include "geometry/solids/partition.h"
#include "om/record_writer.h"
#include "platform/clock.h"
#include "session/session.h"
#include "util/path.h"
#include "util/text.h"

namespace Tessra {
namespace {

struct FacetFileIds {
  uint32_t count = 0;
};

bool IsFacetSegment(const OmSegment* segment) {
  return segment != nullptr && segment->kind == OmSegmentKind::kFacet;
}

uint32_t Append(OmSegment& segment, ug_ExtFileIds& id) {
  segment.fileIds.push_back(&id);
  return static_cast<uint32_t>(segment.fileIds.size() - 1);
}

// In the file the facet segments are numbered on from the partitions.
std::string NameInFile(const ug_ExtFileIds& id, ug_part& part) {
  const PartitionList& partitions = PartitionsOf(part);
  if (id.letter != 'F' || id.segmentKind != OmSegmentKind::kMain || partitions.empty()) {
    return id.name;
  }
  // With a first partition id of 5, three partitions and facetOrdinal 2, this gives 2 - 1 + 5 + 3
  // = 9.
  const int64_t number =
      int64_t{id.facetOrdinal} - 1 + partitions.front()->id + std::ssize(partitions);
  // The last F is the letter, as only digits follow it; an F in the base name is left alone. So
  // "model.prt F7" becomes "model.prt F9".
  return id.name.substr(0, id.name.rfind('F') + 1) + FormatDecimal(number);
}

}  // namespace

void ug_ExtFileIds::Write(ug_part& part, OmSegment& segment, int /*ordinal*/) {
  RecordWriter out(part, segment);
  const std::string text = (letter == 'E' ? "2ES" : "2RM") + NameInFile(*this, part);
  out.U32(text.size()).Raw(text);
  // An expression id gets a length of 0 in place of its folder.
  letter == 'E' ? out.U32(0) : out.U32(folder.size()).Raw(folder);

  const int64_t now = CurrentTime();
  if (segmentKind == OmSegmentKind::kMain) {
    out.U32(1, now, number);
  } else {
    out.U32(2, now, number, now).Raw({0xC4, 0x62, 0xB6, 0x42});
  }
}

std::string FileIdName(std::string_view path, char letter) {
  return BaseNameOfPath(path) + ' ' + letter;
}

std::string FacetFileIdName(std::string_view path, uint32_t segmentNumber) {
  return FileIdName(path, 'F') + FormatDecimal(segmentNumber);
}

// The number keeps its default of 9 until a caller sets it; InsertTreeFileId relies on that.
ug_ExtFileIds& NewFileId(OmSegment& segment, std::string_view path, std::string name, char letter) {
  auto& id = segment.Adopt(std::make_unique<ug_ExtFileIds>());
  id.segmentKind = segment.kind;
  id.path = path;
  id.folder = FolderOfPath(path);
  id.name = std::move(name);
  id.letter = letter;
  return id;
}

uint32_t FileIdNumber(std::string_view path, const OmSegment* target) {
  // An open target gives its own id; for any other file the session is asked by base name.
  return target != nullptr ? target->randomId
                           : CreateSession().AskComponentNumber(BaseNameOfPath(path));
}

uint32_t AddExtFileIds(OmSegment& segment, std::string_view path, const OmSegment* target,
                       char letter) {
  ug_ExtFileIds& id = NewFileId(segment, path, FileIdName(path, letter), letter);
  id.number = FileIdNumber(path, target);
  if (IsFacetSegment(target)) {
    // With the letter F and segment number 7, "model.prt F" becomes "model.prt F7".
    id.name += FormatDecimal(target->number);
    id.folder.clear();
    if (segment.kind == OmSegmentKind::kMain)
      id.facetOrdinal = ++segment.State<FacetFileIds>().count;
  }
  return Append(segment, id);
}

uint32_t FindOrAddExtFileIds(OmSegment& segment, std::string_view path, const OmSegment* target,
                             char letter) {
  if (IsFacetSegment(target)) return 0;
  const uint32_t index = FindFileId(segment, FileIdName(path, letter));
  // A miss is kNoObject and not 0, since 0 is the index of the first id.
  return index != kNoObject ? index : AddExtFileIds(segment, path, target, letter);
}

uint32_t FindFileId(const OmSegment& segment, std::string_view name) {
  for (uint32_t i = 0; i < segment.fileIds.size(); ++i) {
    // Upper and lower case count as different here.
    if (FileIdAt(segment, i).name == name) return i;
  }
  return kNoObject;
}

ug_ExtFileIds& FileIdAt(const OmSegment& segment, size_t index) {
  return Require<ug_ExtFileIds>(segment.fileIds.at(index));
}

}  // namespace Tessra
