// No count is trusted with an allocation: a table grows only as its entries are read, so the end
// of the data stops any count that is too large.

#include "part/reader/stored_segment.h"

#include <algorithm>

#include "om/versions.h"

namespace Tessra {
namespace {

// Offsets in the header.
constexpr size_t kFormatAt = 11;
constexpr size_t kPlatformAt = 19;

constexpr uint8_t kPackedMarker = '%';
constexpr uint8_t kClassEntry = 6;
constexpr uint8_t kOptAttEntry = 7;

constexpr int kNx2 = 20;

bool HasOptAtts(int version, uint8_t format) {
  if (version < kNx2) return false;
  return format == 1 || format == 3 || format == 9 || format == 19 ||
         (format == 83 && version >= kNx12);
}

void SkipNameAndNumber(ByteReader& in) {
  in.Name();
  in.U32();
}

}  // namespace

StoredSegment::StoredSegment(const ByteReader& start, int version) : start_(start) {
  RequireInFile(ByteReader(start).Chars(2) == "OM");
  const bool hasOptAtts = HasOptAtts(version, ReadFormat());

  ByteReader in = start.At(start.position() + kPlatformAt);
  in.Skip(in.RawU32());  // the platform
  fileName_ = in.Chars(in.RawU32());
  objectCount_ = in.RawU32();
  in.Skip(8);
  const uint32_t classCount = in.RawU32();

  if (version < kNx12) {
    in.RawU32();  // the number of external references
    fileIdCount_ = in.RawU32();
    fileIdsAt_ = in.RawU32();
    in.RawU32();  // the offset of the external references
    ReadOldTables(in, classCount, hasOptAtts);
  } else {
    in.Skip(20);  // counts and offsets of the external references
    in = in.Packed(packed_);
    ReadTables(in, classCount, hasOptAtts);
  }

  recordOffsetsAt_ = in.position();
  in.Skip(uint64_t{objectCount_} * 4);
  RequireInFile(in.RawU32() <= objectCount_);  // the length of the tag list
}

// The packing marker and the format number are the two low bytes of a word. Some big-endian files,
// ours among them, have that word little-endian; the marker, which is never 0, tells which.
uint8_t StoredSegment::ReadFormat() {
  const ByteSpan word = start_.At(start_.position() + kFormatAt).Take(4);
  const bool reversed = start_.bigEndian() && word[3] != 0;
  packed_ = word[reversed ? 3 : 0] == kPackedMarker;
  return word[reversed ? 2 : 1];
}

// Before NX 12 nothing in the header is packed.
void StoredSegment::ReadOldTables(ByteReader& in, uint32_t classCount, bool hasOptAtts) {
  ByteReader parents = in;
  in.Skip(uint64_t{classCount} * 2);
  for (uint32_t i = 0; i < classCount; ++i) {
    StoredClass& entry = classes_.emplace_back();
    entry.parent = parents.U16();
    RequireInFile(entry.parent == kNoClass || entry.parent < classCount);
    RequireInFile(in.U8() == kClassEntry);
    in.Name();  // the module
    entry.moduleVersion = in.U32();
    entry.name = in.Name();
    in.U32();  // the class number
  }

  if (hasOptAtts) {
    RequireInFile(in.Chars(7) == "opt_att");
    for (uint32_t left = in.U32(); left > 0; --left) {
      RequireInFile(in.U8() == kOptAttEntry);
      SkipNameAndNumber(in);  // the module
      in.Name();              // the class
      SkipNameAndNumber(in);  // the attribute
    }
  }
  for (StoredClass& entry : classes_) entry.instanceCount = in.U32();
}

void StoredSegment::ReadTables(ByteReader& in, uint32_t classCount, bool hasOptAtts) {
  const uint32_t moduleCount = in.U32();
  for (uint32_t i = 0; i < moduleCount; ++i) SkipNameAndNumber(in);

  for (uint32_t i = 0; i < classCount; ++i) {
    StoredClass& entry = classes_.emplace_back();
    RequireInFile(in.U16() < moduleCount);
    entry.name = in.Name();
    in.U32();  // the class number
    entry.parent = in.U16();
    in.Skip(8);  // the class ids
  }

  for (uint32_t left = hasOptAtts ? in.U32() : 0; left > 0; --left) {
    RequireInFile(in.U16() < classCount);
    SkipNameAndNumber(in);
  }
  for (StoredClass& entry : classes_) entry.instanceCount = in.U32();
  in.Skip(uint64_t{classCount} * 4);
}

uint16_t StoredSegment::FindClassIndex(std::string_view name) const {
  const auto found = std::ranges::find(classes_, name, &StoredClass::name);
  const auto index = found - classes_.begin();
  return found != classes_.end() && index < kNoClass ? static_cast<uint16_t>(index) : kNoClass;
}

// Whether each class is or derives from the class of the objects that live inside other records.
std::vector<bool> StoredSegment::FindSubObjectClasses() const {
  enum class Visit : uint8_t { kNew, kOnPath, kDone };
  std::vector<Visit> visits(classes_.size());
  std::vector<bool> isSubObject(classes_.size());
  std::vector<size_t> path;

  for (size_t first = 0; first < classes_.size(); ++first) {
    bool found = false;
    for (size_t i = first; i != kNoClass && i < classes_.size() && !found; i = classes_[i].parent) {
      RequireInFile(visits[i] != Visit::kOnPath);
      if (visits[i] == Visit::kDone) {
        found = isSubObject[i];
        break;
      }
      visits[i] = Visit::kOnPath;
      path.push_back(i);
      found = classes_[i].name == "UGS::OM::SubObject";
    }
    for (size_t i : path) {
      visits[i] = Visit::kDone;
      isSubObject[i] = found;
    }
    path.clear();
  }
  return isSubObject;
}

ByteReader StoredSegment::FirstRecord(std::string_view className, int version) const {
  // From NX 10 sub-objects are counted with their classes, though they have no records.
  const std::vector<bool> withoutRecords =
      version >= kNx10 ? FindSubObjectClasses() : std::vector<bool>(classes_.size());
  const auto recordCount = [&](size_t i) {
    return withoutRecords[i] ? 0 : classes_[i].instanceCount;
  };

  const uint16_t wanted = FindClassIndex(className);
  RequireInFile(wanted != kNoClass && recordCount(wanted) > 0);
  uint64_t before = 0;
  uint64_t total = 0;
  for (size_t i = 0; i < classes_.size(); ++i) {
    if (i == wanted) before = total;
    total += recordCount(i);
  }
  RequireInFile(total == objectCount_);

  const uint32_t offset = start_.At(recordOffsetsAt_ + before * 4).RawU32();
  return start_.At(uint64_t{start_.position()} + offset).Packed(packed_);
}

}  // namespace Tessra
