// The two forms of a segment. Offsets and the length count from the "OM" that opens the header.
//
//   up to NX 10                         from NX 12
//   ----------------------------------  ---------------------------------------------
//   u32 length, in the opposite order   the same; from NX 1980 u32 -1 and a u64
//   header                              header
//   superclass table                    module table
//   class table                         class table, with parents and class ids
//   optional attributes                 optional attributes
//   u32 instance count for each class   the same, then u32 0 for each class
//   u32 offset for each record          the same
//   tag list                            tag list
//   records, class by class             records, class by class
//   file ids (before NX 8)
//   external references                 external references, then three u32 0

#include "om/segment_writer.h"

#include <bit>
#include <span>
#include <unordered_map>
#include <vector>

#include "om/numbering.h"
#include "om/record_writer.h"
#include "om/superclass_table.h"
#include "om/tag_list.h"
#include "om/write_order.h"
#include "platform/clock.h"

namespace Tessra {
namespace {

constexpr std::string_view kMachine = "Intel x86/Windows NT";  // on every platform
constexpr uint8_t kClassEntry = 6;
constexpr uint8_t kOptAttEntry = 7;

size_t Position(const RecordWriter& out) { return out.part().mainStream.Size(); }

RecordWriter& Name(RecordWriter& out, std::string_view name) {
  return out.U16(name.size()).Raw(name);
}

bool IsMainOrOcc(const OmSegment& segment) {
  return segment.kind == OmSegmentKind::kMain || segment.kind == OmSegmentKind::kOcc;
}

// The middle of the header, which both forms share.
void WriteOriginAndCounts(RecordWriter& out) {
  const std::string& fileName = out.part().baseName;
  out.U32(CurrentTime());
  out.U32(kMachine.size()).Raw(kMachine);
  out.U32(fileName.size()).Raw(fileName);
  out.U32(out.segment().objectCount, 1, 0, out.segment().classes().size());
}

// Returns the number of all instances.
size_t WriteInstanceCounts(RecordWriter& out) {
  size_t total = 0;
  for (const auto& record : out.segment().classes()) {
    out.U32(record->GetInstanceCount());
    total += record->GetInstanceCount();
  }
  return total;
}

// The table of each record's offset, which comes before the records. The offsets are gathered and
// put in the table in one piece: a stream that goes to the file as it grows has sent the table on
// long before the last record is known.
class RecordOffsets {
 public:
  RecordOffsets(ug_part& part, size_t count)
      : stream_(part.mainStream),
        table_(stream_.Size()),
        bigEndian_(part.bigEndian),
        offsets_(count) {
    stream_.AppendZeros(count * sizeof(uint32_t));
  }

  void Set(size_t record, size_t offset) { offsets_[record] = static_cast<uint32_t>(offset); }

  void Complete() const {
    if (bigEndian_ == (std::endian::native == std::endian::big)) {
      stream_.PatchBytes(table_, {reinterpret_cast<const uint8_t*>(offsets_.data()),
                                  offsets_.size() * sizeof(uint32_t)});
      return;
    }
    ByteBuffer swapped(bigEndian_);
    swapped.AppendNumbers(std::span<const uint32_t>(offsets_));
    stream_.PatchBytes(table_, swapped.Bytes());
  }

 private:
  ByteBuffer& stream_;
  size_t table_;
  bool bigEndian_;
  std::vector<uint32_t> offsets_;
};

// The table of record offsets, the tag list and the records.
void WriteObjects(RecordWriter& out, size_t instanceCount, size_t base) {
  ug_part& part = out.part();
  OmSegment& segment = out.segment();
  RecordOffsets offsets(part, instanceCount);
  size_t written = 0;
  WriteTagList(out);
  NumberCheck& check = part.State<NumberCheck>();

  const size_t classCount = segment.classes().size();
  for (size_t c = 0; c < classCount; ++c) {
    const OmClassRecord& record = *segment.classes()[c];
    const int count = record.GetInstanceCount();
    const WriteOrder order = WriteOrderOf(record, segment.version);
    const bool renumbered =
        order == WriteOrder::kReversed || order == WriteOrder::kFirstThenReversed;

    for (int k = 0; k < count; ++k) {
      const int i = InstanceInWriteOrder(order, count, k);
      ug_entity& entity = *record.instances()[i];
      offsets.Set(written++, Position(out) - base);
      check.Enter(record.className, Position(out));
      entity.Write(part, segment, i + 1);
      if (renumbered) entity.runningNumber = record.instances()[0]->objectNumber + k;
    }
  }
  check.Leave();
  if (segment.classes().size() != classCount) {
    ThrowBrokenInvariant("a class was declared after the class table was written");
  }
  offsets.Complete();
}

void WriteList(OmSegment& segment, const EntityList& list) {
  for (size_t i = 0; i < list.size(); ++i) {
    list[i]->Write(segment.part, segment, static_cast<int>(i + 1));
  }
}

// ---- Up to NX 10

void WriteOldFormatBlock(RecordWriter& out) {
  out.U32(out.version() < kNx8 ? 7 : 8);
  if (out.version() < kNx3) {
    out.U32(33);
  } else {
    const uint32_t flags = out.Pick({{kNx3, 0}, {kNx7, 8}, {kNx8, 2}});
    out.U8(33, flags | (IsMainOrOcc(out.segment()) ? 1 : 0), 0, 0);
  }
}

// Before NX 8 the optional attributes are fixed, whatever the segment's table holds.
std::vector<OptAttRecord> OldOptAtts(const OmSegment& segment) {
  if (segment.version >= kNx8) return segment.optAtts;
  if (segment.version < kNx3 || !IsMainOrOcc(segment)) return {};

  constexpr ByVersion kRmVersion = {{kNx3, 26}, {kNx5, 30}, {kNx7, 32}};
  std::vector<OptAttRecord> optAtts = {
      {std::string(segment.ClassName("UGS::RM")), kRmVersion(segment.version),
       std::string(segment.ClassName("UGS::RM_entity")), "first_record_area", 207}};
  if (segment.version >= kNx5 && segment.kind == OmSegmentKind::kMain) {
    optAtts.push_back(
        {"UGS::Display::Camera", 4, "UGS::Display::Camera", "m_optTargetMatrix", 1006});
  }
  return optAtts;
}

void WriteOldClassTable(RecordWriter& out) {
  for (const auto& record : out.segment().classes()) {
    out.U8(kClassEntry);
    Name(out, record->moduleName).U32(record->moduleVersion);
    Name(out, record->className).U32(record->classNumber);
  }

  const std::vector<OptAttRecord> optAtts = OldOptAtts(out.segment());
  if (!optAtts.empty()) out.Raw("opt_att").U32(optAtts.size());
  for (const OptAttRecord& optAtt : optAtts) {
    out.U8(kOptAttEntry);
    Name(out, optAtt.moduleName).U32(optAtt.moduleVersion);
    Name(out, optAtt.className);
    Name(out, optAtt.attributeName).U32(optAtt.attributeNumber);
  }
}

// ---- From NX 12

void WriteContainerClassTable(RecordWriter& out) {
  const OmSegment& segment = out.segment();

  // A module has the version that its first class gives it.
  std::unordered_map<std::string_view, size_t> moduleIndexes;
  std::vector<const OmClassRecord*> modules;
  for (const auto& record : segment.classes()) {
    if (moduleIndexes.try_emplace(record->moduleName, modules.size()).second) {
      modules.push_back(record.get());
    }
  }
  out.U32(modules.size());
  for (const OmClassRecord* first : modules) Name(out, first->moduleName).U32(first->moduleVersion);

  for (const auto& record : segment.classes()) {
    out.U16(moduleIndexes.at(record->moduleName));
    Name(out, record->className).U32(record->classNumber);
    out.ClassOrNone(record->parentClassName).U32(record->classIds.a, record->classIds.b);
  }

  if (!segment.optAtts.empty()) out.U32(segment.optAtts.size());
  for (const OptAttRecord& optAtt : segment.optAtts) {
    out.ClassOrNone(optAtt.className);
    Name(out, optAtt.attributeName).U32(optAtt.attributeNumber);
  }
}

}  // namespace

void OldSegmentWriter::Write() {
  RecordWriter out(segment_.part, segment_);
  NumberInstances(segment_);

  out.U32(0);
  const size_t base = Position(out);
  out.Raw("OM").U8(1, 1, 0, 0, 0);
  WriteOldFormatBlock(out);
  WriteOriginAndCounts(out);
  countsPosition_ = Position(out);
  out.Zeros<uint32_t>(4);

  WriteSuperclassTable(out);
  WriteOldClassTable(out);
  const size_t instanceCount = WriteInstanceCounts(out);
  WriteObjects(out, instanceCount, base);

  if (out.version() < kNx8) {
    fileIdsOffset_ = Position(out) - base;
    WriteList(segment_, segment_.fileIds);
  }
  extReferencesOffset_ = Position(out) - base;
  WriteList(segment_, segment_.extReferences);

  segment_.part.mainStream.PatchU32Reversed(base - sizeof(uint32_t),
                                            static_cast<uint32_t>(Position(out) - base));
}

void OldSegmentWriter::CompleteHeader() const {
  const size_t fileCount =
      segment_.version < kNx10 ? segment_.fileIds.size() : segment_.extFileTable.size();
  ByteBuffer counts(segment_.part.bigEndian);
  for (const size_t word :
       {segment_.extReferences.size(), fileCount, fileIdsOffset_, extReferencesOffset_}) {
    counts.AppendU32(static_cast<uint32_t>(word));
  }
  segment_.part.mainStream.PatchBytes(countsPosition_, counts.Bytes());
}

void WriteContainerSegment(OmSegment& segment) {
  RecordWriter out(segment.part, segment);
  ByteBuffer& stream = segment.part.mainStream;
  if (segment.objectCount == 0 || segment.classes().empty()) {
    out.U16(0xFFFF);
    return;
  }
  NumberInstances(segment);

  const bool wideLength = out.version() >= kNx1980;
  if (wideLength) {
    out.U32(0xFFFFFFFF).U64(0);
  } else {
    out.U32(0);
  }
  const size_t base = stream.Size();
  out.Raw("OM").U8(1).U32(1, 10).U8(33, segment.optAtts.empty() ? 18 : 19);
  out.U16(segment.kind == OmSegmentKind::kMain ? 1 : 0);
  WriteOriginAndCounts(out);
  out.U32(segment.extReferences.size(), 0, segment.extFileTable.size(), 0);
  const size_t extReferencesWord = stream.Size();
  out.U32(0);

  WriteContainerClassTable(out);
  const size_t instanceCount = WriteInstanceCounts(out);
  out.Zeros<uint32_t>(segment.classes().size());
  WriteObjects(out, instanceCount, base);

  stream.PatchU32(extReferencesWord, static_cast<uint32_t>(stream.Size() - base));
  WriteList(segment, segment.extReferences);
  out.Zeros<uint32_t>(3);

  const size_t length = stream.Size() - base;
  if (wideLength) {
    stream.PatchU64Reversed(base - sizeof(uint64_t), length);
  } else {
    stream.PatchU32Reversed(base - sizeof(uint32_t), static_cast<uint32_t>(length));
  }
}

}  // namespace Tessra
