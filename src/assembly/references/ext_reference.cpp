/*
 * Creates, lists, finds and writes external references. A segment owns a reference from its
 * creation, but the reference has an index only once it stands in extReferences. Searches use a
 * hash index kept with the segment, which first catches up with the list, so code that appends
 * need not report it. For the part's own segments the table of files is chosen by generation.
 */
#include "assembly/references/ext_reference.h"

#include <unordered_map>

#include "assembly/references/old_occ_references.h"
#include "om/record_writer.h"

namespace Tessra {
namespace {

// Catches up with the segment's list at each search.
struct ExtReferenceIndex {
  std::unordered_map<uint64_t, uint32_t> firstByTarget;
  // The map covers the list up to this position, so it stays right only while the list grows at
  // its end.
  uint32_t indexedCount = 0;
};

// The file index takes the upper 32 bits: file 2 with tag 5 gives 0x0000000200000005, so two
// different pairs cannot share a key.
constexpr uint64_t TargetKey(uint32_t fileIndex, uint32_t objectTag) {
  return uint64_t{fileIndex} << 32 | objectTag;
}

}  // namespace

ug_ExtReference::ug_ExtReference() { typeCode = 64; }

void ug_ExtReference::Write(ug_part& part, OmSegment& segment, int /*ordinal*/) {
  RecordWriter out(part, segment);
  out.U8(5).U32(fileIndex, objectTag, 1);
  if (out.version() >= kNx8) out.U32(1).U8('N');
}

ug_ExtReference& NewExtReference(OmSegment& segment, uint32_t fileIndex, uint32_t objectTag) {
  auto& reference = segment.Adopt(std::make_unique<ug_ExtReference>());
  reference.segmentKind = segment.kind;
  reference.fileIndex = fileIndex;
  reference.objectTag = objectTag;
  return reference;
}

ug_ExtReference& AddExtReference(OmSegment& segment, uint32_t fileIndex, uint32_t objectTag) {
  ug_ExtReference& reference = NewExtReference(segment, fileIndex, objectTag);
  segment.extReferences.push_back(&reference);
  return reference;
}

uint32_t NextExtReferenceIndex(const OmSegment& segment) {
  return static_cast<uint32_t>(segment.extReferences.size());
}

uint32_t FindOrAddExtReference(OmSegment& segment, uint32_t fileIndex, uint32_t objectTag) {
  auto& [firstByTarget, indexedCount] = segment.State<ExtReferenceIndex>();
  for (; indexedCount < segment.extReferences.size(); ++indexedCount) {
    const ug_ExtReference& known = ExtReferenceAt(segment, indexedCount);
    // Of equal references, which AddExtReference allows, the map keeps the first.
    firstByTarget.try_emplace(TargetKey(known.fileIndex, known.objectTag), indexedCount);
  }
  const auto found = firstByTarget.find(TargetKey(fileIndex, objectTag));
  if (found != firstByTarget.end()) return found->second;
  AddExtReference(segment, fileIndex, objectTag);
  // The loop ran to the end of the list, so with three references listed this is 3, the index of
  // the one just appended. The next search takes it into the map.
  return indexedCount;
}

ug_ExtReference& FindOrAddExtReferenceObject(OmSegment& segment, uint32_t fileIndex,
                                             uint32_t objectTag) {
  return ExtReferenceAt(segment, FindOrAddExtReference(segment, fileIndex, objectTag));
}

ug_ExtReference& ExtReferenceAt(const OmSegment& segment, size_t index) {
  return Require<ug_ExtReference>(segment.extReferences.at(index));
}

uint32_t ExtReferenceNumber(const OmSegment& segment, uint32_t index) {
  // With 100 objects, the reference at index 2 has the number 102.
  return segment.objectCount + index;
}

uint32_t FindOrAddOwnFileReference(OmSegment& segment, const ug_entity& target) {
  const bool toExpression = target.segmentKind == OmSegmentKind::kEss;
  const char* letter = toExpression ? "E" : target.segmentKind == OmSegmentKind::kOcc ? "O" : "R";
  if (segment.version < kNx10) {
    const uint32_t file = FindOrAddExtFileIds(segment, segment.part.fullPath,
                                              &segment.part.Segment(target.segmentKind), *letter);
    return FindOrAddExtReference(segment, file, target.omTag);
  }
  const int file = segment.FindOrAddExtFileTableEntry(segment.part.baseName, segment.part.folder,
                                                      letter, toExpression ? "ES" : "RM");
  return FindOrAddExtReference(segment, file, target.omTag);
}

ug_ExtReference& AddOwnPartReference(OmSegment& occSegment, const ug_entity& target) {
  if (occSegment.version < kNx10) {
    // Before NX 10 this makes a new reference at each call, without a search. Its index stays open
    // until the lists are collected, so the object is handed out, not a number.
    return OldOccReferencesOf(occSegment).AddObjectReference(occSegment.part, target.omTag);
  }
  return ExtReferenceAt(occSegment, FindOrAddOwnFileReference(occSegment, target));
}

}  // namespace Tessra
