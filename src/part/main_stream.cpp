// The main stream is a table of sections and then the sections, each after a marker:
//
//   up to NX 10                      from NX 12
//   -------------------------------  ---------------------------------------
//   UGII header
//   section table                    section table
//   main, CM, ESS and OCC segments   main, CM, ESS, OCC and fifth segments
//   Parasolid partitions             Parasolid partitions
//   facet segments                   facet segments
//   FF FF, for the fifth segment
//
// The table has u32 format, u32 count, u32 next free section number, and for each section its
// number, its type, its start (u64 from NX 1980) and one more word.

#include "part/main_stream.h"

#include <vector>

#include "geometry/solids/partition.h"
#include "om/record_writer.h"
#include "om/segment_writer.h"
#include "part/ugii_header.h"

namespace Tessra {
namespace {

// Section types. The five standing segments have their number as their type.
constexpr uint32_t kFacetSection = 9;
constexpr uint32_t kPartitionSection = 10;
constexpr uint32_t kSheetPartitionSection = 13;

constexpr uint32_t kFirstAddedSection = 7;
constexpr uint8_t kPartitionEnd = 48;

// Leaves room for the table, makes an entry whenever a section begins, and puts the entries in
// their room at the end: by then a large stream has gone on to the file, where each entry written
// by itself would cost a write of its own.
class SectionTable {
 public:
  explicit SectionTable(ug_part& part)
      : part_(part), stream_(part.mainStream), entries_(part.bigEndian) {
    const size_t count =
        part.segments.size() + PartitionsOf(part).size() + part.facetSegments.size();
    RecordWriter out(part, part.MainSegment());
    out.U32(HasWideStarts() ? 2 : 1, count, part.nextSectionNumber);
    start_ = stream_.Size();
    out.Zeros<uint32_t>(count * (HasWideStarts() ? 5 : 4));
  }

  void BeginSection(size_t number, uint32_t type, size_t lastWord = 0) {
    WriteMarker();
    Fill(number);
    Fill(type);
    if (HasWideStarts()) {
      entries_.AppendU64(stream_.Size());
    } else {
      Fill(stream_.Size());
    }
    Fill(lastWord);
  }

  // Once, after the last section has begun.
  void Complete() const { stream_.PatchBytes(start_, entries_.Bytes()); }

  void BeginStandingSegment(const OmSegment& segment) {
    const size_t fifthWord = part_.version < kNx8 ? 8 : 12;
    BeginSection(segment.number, segment.number,
                 segment.kind == OmSegmentKind::kFifth ? fifthWord : 0);
  }

 private:
  bool HasWideStarts() const { return part_.version >= kNx1980; }

  void WriteMarker() {
    RecordWriter out(part_, part_.MainSegment());
    if (part_.version < kNx12) {
      out.U16(0xD1C0, 0xEDF1);
    } else {
      out.Raw({0xC0, 0xD1, 0xF1, 0xED});
    }
  }

  void Fill(size_t value) { entries_.AppendU32(static_cast<uint32_t>(value)); }

  ug_part& part_;
  ByteBuffer& stream_;
  size_t start_;
  ByteBuffer entries_;
};

void WritePartitions(ug_part& part, SectionTable& table) {
  const PartitionList& partitions = PartitionsOf(part);
  for (size_t i = 0; i < partitions.size(); ++i) {
    ParasolidPartition& partition = *partitions[i];
    const bool sheet = part.version >= kNx12 && partition.bodyType != kSolidBodyType;
    const size_t counted = part.version < kNx10 ? kFirstAddedSection + i : partition.id;
    table.BeginSection(partition.id, sheet ? kSheetPartitionSection : kPartitionSection,
                       4 * counted + 2);
    if (part.version < kNx12) {
      partition.WriteToStream(part, i);
    } else {
      partition.WriteToContainer(part, i);
    }
    part.mainStream.AppendU8(kPartitionEnd);
  }
}

void WriteFacetSegments(ug_part& part, SectionTable& table, auto&& writeSegment) {
  // Before NX 10 they are numbered after all partitions, whichever was made first.
  size_t place = kFirstAddedSection + PartitionsOf(part).size();
  for (const auto& segment : part.facetSegments) {
    table.BeginSection(part.version < kNx10 ? place++ : segment->number, kFacetSection);
    writeSegment(*segment);
  }
}

void BuildOldMainStream(ug_part& part) {
  WriteUgiiHeader(part, part.mainStream);
  SectionTable table(part);
  std::vector<OldSegmentWriter> writers;
  const auto writeSegment = [&](OmSegment& segment) { writers.emplace_back(segment).Write(); };

  for (const auto& segment : part.segments) {
    if (segment->kind == OmSegmentKind::kFifth) continue;
    table.BeginStandingSegment(*segment);
    writeSegment(*segment);
  }
  WritePartitions(part, table);
  WriteFacetSegments(part, table, writeSegment);
  table.BeginStandingSegment(part.Segment(OmSegmentKind::kFifth));
  part.mainStream.AppendU16(0xFFFF);

  table.Complete();
  for (const OldSegmentWriter& writer : writers) writer.CompleteHeader();
}

void BuildContainerMainStream(ug_part& part) {
  SectionTable table(part);
  for (const auto& segment : part.segments) {
    table.BeginStandingSegment(*segment);
    WriteContainerSegment(*segment);
  }
  WritePartitions(part, table);
  WriteFacetSegments(part, table, WriteContainerSegment);
  table.Complete();
}

}  // namespace

void BuildMainStream(ug_part& part) {
  if (part.version < kNx12) {
    BuildOldMainStream(part);
  } else {
    BuildContainerMainStream(part);
  }
}

}  // namespace Tessra
