#include "part/reader/part_file_reader.h"

#include <algorithm>
#include <map>

#include <xxhash.h>

#include "om/versions.h"
#include "platform/compound_file_format.h"
#include "platform/compound_file_reader.h"
#include "platform/file.h"
#include "util/path.h"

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

constexpr std::string_view kMainEntry = "/Root/UG_PART/UG_PART";
constexpr std::string_view kExtReferencesEntry = "/Root/UG_PART/ExternalReferences";

bool IsContainer(ByteReader file) {
  return file.size() >= kContainerSignature.size() &&
         file.Chars(kContainerSignature.size()) == kContainerSignature;
}

bool IsCompound(ByteReader file) {
  return file.size() >= cfb::kSignature.size() && IsCompoundFile(file.Take(cfb::kSignature.size()));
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

// A name too long for a component's path is passed over: in the external-reference stream many
// records may name one long text, and copying it for each would take far more memory than the file.
void AddReference(std::string_view baseName, std::string_view folder, std::string_view ownName,
                  std::vector<StoredFileReference>& files) {
  RequireInFile(!baseName.empty());
  if (folder.size() + 1 + baseName.size() > kMaxPathLength) return;
  if (baseName != ownName) files.push_back({std::string(baseName), std::string(folder)});
}

// Before NX 8 each entry of the OCC segment's table of files is a text of "2RM" or "2ES", a base
// name, a blank and a letter; the folder; then a word that tells how many numbers follow.
void ReadFileIds(const StoredSegment& occ, std::vector<StoredFileReference>& files) {
  ByteReader in = occ.FileIds();
  for (uint32_t left = occ.fileIdCount(); left > 0; --left) {
    const std::string_view text = in.Chars(in.RawU32());
    const std::string_view folder = in.Chars(in.RawU32());
    const uint32_t kind = in.RawU32();
    RequireInFile(kind == 1 || kind == 2);
    in.Skip(kind == 1 ? 8 : 16);
    if (!text.starts_with("2RM")) continue;  // the file's own expressions
    const size_t blank = text.rfind(' ');
    RequireInFile(blank != std::string_view::npos && blank > 3);
    AddReference(text.substr(3, blank - 3), folder, occ.fileName(), files);
  }
}

// From NX 8 the external-reference stream lists the files of each segment, as indexes into its
// table of strings.
void ReadExtRefStream(const ByteReader& stream, std::string_view ownName,
                      std::vector<StoredFileReference>& files) {
  ByteReader in = stream;
  RequireInFile(in.Chars(12) == "EXTREFSTREAM");
  in.RawU32();
  ByteReader strings = stream.At(in.RawU32());
  in.U8();
  std::optional<uint32_t> occBlock;
  for (uint32_t left = in.RawU32(); left > 0; --left) {
    const uint32_t number = in.RawU32();
    const uint32_t offset = in.RawU32();
    if (number == kOcc && !occBlock) occBlock = offset;
  }
  if (!occBlock) return;

  std::vector<std::string_view> texts;
  for (uint32_t left = strings.RawU32(); left > 0; --left) texts.push_back(strings.Name());
  const auto text = [&texts](uint32_t index) {
    RequireInFile(index < texts.size());
    return texts[index];
  };

  in = stream.At(*occBlock);
  in.RawU32();
  in.U8();
  for (uint32_t left = in.RawU32(); left > 0; --left) {
    RequireInFile(in.U8() == 1);
    const uint32_t name = in.RawU32();
    in.RawU32();  // the letter of the segment
    const uint32_t folder = in.RawU32();
    const uint32_t module = in.RawU32();
    in.U16();
    in.Skip(in.RawU32() == 0 ? 4 : 12);  // nothing, or the time of saving and a flag
    if (text(module) == "RM") AddReference(text(name), text(folder), ownName, files);
  }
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

// A file that cannot be opened, or that is larger than a stream may be, is no part file.
PartFileReader::Status PartFileReader::Open(std::string_view path) {
  Close();
  file_ = std::make_unique<InputFile>(path, InputFile::Saves::kWaitFor);
  if (!file_->IsOpen()) return Status::kUnreadable;
  stamp_ = file_->stamp();
  if (file_->size() > kMaxStreamSize) return Status::kUnreadable;
  InputFile& file = *file_;
  return OpenImage(
      [&file](uint64_t offset, std::span<uint8_t> into) { return file.ReadAt(offset, into); },
      file.size(), FileImage::kBlockSize);
}

PartFileReader::Status PartFileReader::OpenBytes(std::vector<uint8_t> file, size_t blockSize) {
  Close();
  memory_ = std::move(file);
  return OpenImage(
      [this](uint64_t offset, std::span<uint8_t> into) {
        std::copy_n(memory_.begin() + static_cast<ptrdiff_t>(offset), into.size(), into.begin());
        return true;
      },
      memory_.size(), blockSize);
}

// What was learnt of the last file goes before the file itself, since it reads through it.
void PartFileReader::Close() {
  occSegment_.reset();
  extReferences_.reset();
  images_.clear();
  read_ = nullptr;
  file_.reset();
  memory_.clear();
  stamp_.reset();
  bigEndian_ = false;
  version_ = 0;
  identity_.clear();
}

PartFileReader::Status PartFileReader::OpenImage(FileImage::ReadFunction read, uint64_t size,
                                                 size_t blockSize) {
  read_ = std::move(read);
  blockSize_ = blockSize;
  const ByteReader file(*images_.emplace_back(
      std::make_unique<FileImage>(read_, std::vector<FileExtent>{{0, size}}, blockSize)));
  try {
    ReadSections(IsContainer(file) ? OpenContainer(file) : OpenOldFormat(file));
    return Status::kOk;
  } catch (const TooNew&) {
    return Status::kTooNew;
  } catch (const MalformedPartFile&) {
    return Status::kUnreadable;
  }
}

// Gives the main stream. The directory is read little-endian, so a big-endian container is refused.
ByteReader PartFileReader::OpenContainer(const ByteReader& file) {
  ByteReader in = file.At(kEntryCountAt);
  std::optional<ByteReader> mainEntry;
  std::optional<ByteReader> extReferencesEntry;
  for (uint32_t left = in.U32(); left > 0; --left) {
    const std::string_view path = in.Chars(in.U32());
    if (path == kMainEntry && !mainEntry) mainEntry = in;
    if (path == kExtReferencesEntry && !extReferencesEntry) extReferencesEntry = in;
    in.Skip(16);
  }

  const size_t headerWords = in.U16();
  const ByteReader header = ByteReader(in).Piece(kHeaderSize);
  in.Skip(2 * headerWords);
  const ByteSpan directory = in.At(kDirectoryAt).Take(in.position() - kDirectoryAt);
  RequireInFile(in.U32() == XXH32(directory.data(), directory.size(), 0));

  bigEndian_ = ReadUgiiHeader(header, /*inContainer=*/true);
  const int release = static_cast<int16_t>(header.At(kReleaseAt).U16()) / 2;
  version_ = VersionOfRelease(release, std::max(version_, kNx12));

  // Only the low halves of the two 64-bit fields count.
  const auto entryData = [&in](ByteReader entry) {
    const auto offset = static_cast<uint32_t>(entry.RawU64());
    const auto size = static_cast<uint32_t>(entry.RawU64());
    return in.At(offset).Piece(size);
  };
  RequireInFile(mainEntry.has_value());
  const ByteReader mainStream = entryData(*mainEntry);
  // Only the components need it, so a damaged one does not make the file unreadable.
  try {
    if (extReferencesEntry) extReferences_ = entryData(*extReferencesEntry);
  } catch (const MalformedPartFile&) {
    extReferences_.reset();
  }
  return mainStream.InByteOrder(bigEndian_);
}

// Gives the main stream of a compound or plain file, which begins with the header.
ByteReader PartFileReader::OpenOldFormat(const ByteReader& file) {
  ByteReader mainStream = file;
  if (IsCompound(file)) {
    constexpr std::string_view kStreams[] = {"UG_PART", "ExternalReferences"};
    const auto streams = FindCompoundStreams(*images_.front(), "UG_PART", kStreams);
    RequireInFile(streams[0].has_value());
    if (streams[1]) extReferences_ = ByteReader(StreamImage(*streams[1]));
    mainStream = ByteReader(StreamImage(*streams[0]));
  }
  bigEndian_ = ReadUgiiHeader(mainStream, /*inContainer=*/false);
  return mainStream.InByteOrder(bigEndian_);
}

uint64_t PartFileReader::bytesRead() const {
  uint64_t total = 0;
  for (const auto& image : images_) total += image->bytesRead();
  return total;
}

FileImage& PartFileReader::StreamImage(const std::vector<FileExtent>& extents) {
  return *images_.emplace_back(std::make_unique<FileImage>(read_, extents, blockSize_));
}

// Takes the version code and the identity, and tells whether the main stream is big-endian.
bool PartFileReader::ReadUgiiHeader(const ByteReader& header, bool inContainer) {
  ByteReader start = header.InByteOrder(false);
  const std::string_view mark = start.Chars(2);
  const std::string_view letters = start.Chars(4);
  const bool bigEndian = mark == "\x01\x0D";
  RequireInFile(bigEndian || mark == "\x0D\x01");
  RequireInFile(letters == "UGII" || letters == "GUII");

  const ByteReader in = header.InByteOrder(bigEndian && !inContainer);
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

std::vector<StoredFileReference> PartFileReader::ReadComponentFiles() const {
  std::vector<StoredFileReference> files;
  if (!occSegment_) return files;
  try {
    if (version_ < kNx8) {
      ReadFileIds(*occSegment_, files);
    } else if (extReferences_ && extReferences_->size() > 0) {
      ReadExtRefStream(extReferences_->InByteOrder(bigEndian_), occSegment_->fileName(), files);
    }
  } catch (const MalformedPartFile&) {
    // What was read before stands.
  }
  return files;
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
