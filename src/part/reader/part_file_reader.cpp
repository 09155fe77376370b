#include "part/reader/part_file_reader.h"

#include <algorithm>
#include <map>

#include <xxhash.h>

#include "om/versions.h"
#include "platform/compound_file_reader.h"
#include "platform/file.h"

namespace Tessra {
namespace {

struct TooNew {};

constexpr int kOldestVersion = 13;

// The single-file container.
constexpr std::string_view kContainerSignature = "SPLMSSTR";
constexpr size_t kDirectoryAt = 25;
constexpr size_t kEntryCountAt = 31;

// The UGII header.
constexpr size_t kHeaderSize = 540;
constexpr size_t kVersionAt = 8;
constexpr size_t kTextLengthsAt[] = {32, 166};
constexpr size_t kMaxTextLength = 133;
constexpr size_t kIdentityAt = 304;
constexpr size_t kIdentitySize = 96;
constexpr size_t kUnitsAt = 408;
constexpr size_t kReleaseAt = 454;

enum SectionType : uint32_t { kMain = 1, kCm = 3, kEss = 4, kOcc = 6, kFacet = 9 };

bool IsContainer(ByteSpan file) {
  return file.size() >= kContainerSignature.size() &&
         ByteReader(file).Chars(kContainerSignature.size()) == kContainerSignature;
}

// The header's version code lags behind the release that saved the file. From NX 12 the release
// number settles it.
int VersionOfRelease(int release, int headerVersion) {
  constexpr std::pair<int, int> kExactly[] = {{2306, 44}, {2312, 45}, {2406, 46}, {2412, 47}};
  constexpr std::pair<int, int> kAtLeast[] = {{2212, 43}, {2206, 42}, {2007, 41},
                                              {1980, 40}, {1953, 39}, {1926, 38},
                                              {1899, 37}, {1872, 36}, {1847, 35}};
  for (const auto& [number, version] : kExactly) {
    if (release == number) return version;
  }
  for (const auto& [number, version] : kAtLeast) {
    if (release >= number && headerVersion < kNx2412) return version;
  }
  return headerVersion;
}

// Before that, the version of the display module does.
int VersionOfDisplayModule(const StoredSegment& mainSegment, int headerVersion) {
  struct Modules {
    uint32_t first;
    uint32_t last;
    int version;
  };
  constexpr Modules kModules[] = {
      {5, 5, 13},   {6, 6, 14},   {10, 10, 15}, {11, 11, 16}, {14, 14, 17}, {19, 19, 18},
      {25, 25, 19}, {27, 27, 20}, {29, 29, 21}, {31, 31, 24}, {33, 33, 25}, {35, 35, 26},
      {36, 36, 27}, {37, 37, 28}, {38, 41, 29}, {42, 43, 30}, {44, 47, 31}, {48, 51, 32}};

  const std::vector<StoredClass>& classes = mainSegment.classes();
  if (classes.empty()) return headerVersion;
  // Without the class, the last one stands in.
  const StoredClass& root =
      *std::find_if(classes.begin(), classes.end() - 1, [](const auto& entry) {
        return entry.name == "DISPLAY_root" || entry.name == "UGS::DISPLAY_root";
      });

  if (root.moduleVersion == 31 && root.name.find("UGS::") != std::string_view::npos) return kNx5;
  for (const auto& [first, last, version] : kModules) {
    if (first <= root.moduleVersion && root.moduleVersion <= last) return version;
  }
  return headerVersion;
}

// Skips a list of sub-records of one class, each with one tagged value, and counts them.
size_t SkipValueList(ByteReader& in, uint16_t classIndex) {
  size_t count = 0;
  for (uint16_t index = in.U16(); index != kNoClass; index = in.U16(), ++count) {
    RequireInFile(index == classIndex);
    const uint8_t tag = in.U8();
    if (tag == 3 || tag == 4) in.Skip(in.U32());  // a text
    if (tag == 5 || tag == 6) in.U32();
  }
  return count;
}

uint32_t ReadAuditNumber(const StoredSegment& segment, int version) {
  const bool ugsNames = version >= kNx5;
  ByteReader in = segment.FirstRecord(ugsNames ? "UGS::OM::RootObject" : "OM_root_object", version);
  const uint16_t trailClass =
      segment.FindClassIndex(ugsNames ? "UGS::OM::SaveAuditTrail" : "OM_save_audit_trail");
  const uint16_t entryClass = segment.FindClassIndex(ugsNames ? "UGS::OM::SaveAuditTrailEntry"
                                                              : "OM_save_audit_trail_entry");
  in.U32();
  in.U8();
  for (size_t trails = SkipValueList(in, trailClass); trails > 0; --trails) {
    if (SkipValueList(in, entryClass) == 0) continue;
    in.U32();  // the time of the save
    return in.U32();
  }
  return 0;
}

}  // namespace

PartFileReader::Status PartFileReader::Open(std::string_view path) {
  return OpenBytes(ReadWholeFile(path).bytes);
}

PartFileReader::Status PartFileReader::OpenBytes(std::vector<uint8_t> file) {
  occSegment_.reset();
  bytes_ = std::move(file);
  try {
    ReadSections(IsContainer(bytes_) ? OpenContainer() : OpenOldFormat());
    return Status::kOk;
  } catch (const TooNew&) {
    return Status::kTooNew;
  } catch (const MalformedPartFile&) {
    return Status::kUnreadable;
  }
}

// Gives the main stream. The directory is read little-endian, so a big-endian container is refused.
ByteReader PartFileReader::OpenContainer() {
  ByteReader in = ByteReader(bytes_).At(kEntryCountAt);
  std::optional<ByteReader> mainEntry;
  for (uint32_t left = in.U32(); left > 0; --left) {
    if (in.Chars(in.U32()) == "/Root/UG_PART/UG_PART" && !mainEntry) mainEntry = in;
    in.Skip(16);
  }

  const size_t headerWords = in.U16();
  const ByteSpan header = ByteReader(in).Take(kHeaderSize);
  in.Skip(2 * headerWords);
  const ByteSpan directory = in.At(kDirectoryAt).Take(in.position() - kDirectoryAt);
  RequireInFile(in.U32() == XXH32(directory.data(), directory.size(), 0));

  const bool bigEndian = ReadUgiiHeader(header, /*inContainer=*/true);
  const int release = static_cast<int16_t>(ByteReader(header).At(kReleaseAt).U16()) / 2;
  version_ = VersionOfRelease(release, std::max(version_, kNx12));

  // Only the low halves of the two 64-bit fields count.
  RequireInFile(mainEntry.has_value());
  const auto offset = static_cast<uint32_t>(mainEntry->RawU64());
  const auto size = static_cast<uint32_t>(mainEntry->RawU64());
  return ByteReader(in.At(offset).Take(size), bigEndian);
}

// Gives the main stream of a compound or plain file, which begins with the header.
ByteReader PartFileReader::OpenOldFormat() {
  if (IsCompoundFile(bytes_)) {
    auto stream = ReadCompoundStream(bytes_, "UG_PART", "UG_PART");
    RequireInFile(stream.has_value());
    bytes_ = std::move(*stream);
  }
  return ByteReader(bytes_, ReadUgiiHeader(bytes_, /*inContainer=*/false));
}

// Takes the version code and the identity, and tells whether the main stream is big-endian.
bool PartFileReader::ReadUgiiHeader(ByteSpan header, bool inContainer) {
  ByteReader start(header);
  const std::string_view mark = start.Chars(2);
  const std::string_view letters = start.Chars(4);
  const bool bigEndian = mark == "\x01\x0D";
  RequireInFile(bigEndian || mark == "\x0D\x01");
  RequireInFile(letters == "UGII" || letters == "GUII");

  const ByteReader in(header, bigEndian && !inContainer);
  const int word = static_cast<int16_t>(in.At(kVersionAt).U16());
  version_ = word - 20 >= kV15 ? word - 20 : word - 19;
  RequireInFile(version_ >= kOldestVersion);
  if (version_ > kNx2412) throw TooNew();

  for (size_t at : kTextLengthsAt) RequireInFile(in.At(at).U16() <= kMaxTextLength);
  const uint16_t units = in.At(kUnitsAt).U16();
  RequireInFile(units == TVX_MILLIMETERS || units == TVX_INCHES);

  const std::string_view identity = in.At(kIdentityAt).Chars(kIdentitySize);
  identity_ = identity.substr(0, identity.find('\0'));
  return bigEndian;
}

void PartFileReader::ReadSections(const ByteReader& mainStream) {
  ByteReader in = mainStream.At(version_ < kNx12 ? kHeaderSize : 0);
  const uint32_t format = in.U32();
  const uint32_t count = in.U32();
  const uint32_t nextNumber = in.U32();
  RequireInFile((format == 1 || format == 2) && count <= nextNumber);

  // Where each segment's header lies, after its length. Of two entries of a type the last counts.
  std::map<uint32_t, uint64_t> headers;
  for (uint32_t i = 0; i < count; ++i) {
    const uint32_t number = in.U32();
    const uint32_t type = in.U32();
    const uint64_t start = format == 1 ? in.U32() : in.RawU64();
    in.Skip(4);
    RequireInFile(number < nextNumber);
    const bool isSegment =
        type == kMain || type == kCm || type == kEss || type == kOcc || type == kFacet;
    if (isSegment && number == type) {
      headers[type] = mainStream.At(start).position() + (format == 1 ? 4 : 12);
    }
  }
  RequireInFile(version_ >= kNx12 || headers.contains(kMain));

  const int headerVersion = version_;
  for (const auto& [type, position] : headers) {
    StoredSegment segment(mainStream.At(position), headerVersion);
    if (type == kMain && headerVersion < kNx12) {
      version_ = VersionOfDisplayModule(segment, headerVersion);
    }
    if (type == kOcc) occSegment_ = std::move(segment);
  }
}

std::optional<uint32_t> PartFileReader::ReadRootObject() const {
  if (!occSegment_) return std::nullopt;
  try {
    return ReadAuditNumber(*occSegment_, version_);
  } catch (const MalformedPartFile&) {
    return std::nullopt;
  }
}

}  // namespace Tessra
