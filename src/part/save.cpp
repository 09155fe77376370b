// A save first completes the part's objects, then writes the streams into a new file. A main
// stream that the container lets come first goes to that file as it is made; the others, and the
// main stream of a compound file, are assembled in memory and written whole. A number that the
// writers find not finite fails the save with TVX_INVALID_DATA, and the file stays as it was.

#include "part/save.h"

#include <optional>
#include <vector>

#include "assembly/save_passes.h"
#include "geometry/facets/facet_data.h"
#include "geometry/features/body_features.h"
#include "geometry/features/datum_features.h"
#include "geometry/solids/partition.h"
#include "materials/defaults.h"
#include "om/record_writer.h"
#include "part/container.h"
#include "part/embedded_data.h"
#include "part/ext_ref_stream.h"
#include "part/main_stream.h"
#include "part/part.h"
#include "platform/file.h"
#include "platform/identity.h"
#include "session/session.h"
#include "util/text.h"

namespace Tessra {
namespace {

// Where the file was created, which a relative name no longer says once the caller has changed the
// current directory, and the file that creation made there, where it was to overwrite nothing.
struct OutputPath {
  std::string path;
  std::optional<os::Made> made;
};

std::string LastingPath(const std::string& existingFile) {
  if (existingFile.starts_with('\\')) return existingFile;
  const std::string absolute = CurrentDirectory() + '\\' + existingFile;
  return Utf8Access(absolute, Access::kExists) ? absolute : existingFile;
}

// A new part has one coordinate system, which is no feature.
bool HasDatums(const OmSegment& main) {
  const auto count = [&](std::string_view name) {
    return main.GetInstanceCount(main.ClassName(name));
  };
  return count("UGS::DPLANE") > 0 || count("UGS::DAXIS") > 0 || count("UGS::CSYSTEM") > 1;
}

// What the generations before NX 12 make only when all objects are known.
void CompleteOldFormat(ug_part& part) {
  if (!PartitionsOf(part).empty()) {
    AddFaceEdgeReferences(part.CmSegment());
    part.hasFeatures = true;
  }
  if (part.version > kV15 && HasDatums(part.MainSegment())) {
    AddDatumFeatureRecords(part.CmSegment());
    part.hasFeatures = true;
  }
  if (part.isAssembly && part.version < kNx10) ResolveExtReferences(part);
}

void RunSavePasses(ug_part& part) {
  PrepareAssemblyForSave(part);
  CompleteMaterialDefaults(part);
  if (part.version < kNx12) CompleteOldFormat(part);
  // Last, when every mesh is complete.
  for (const auto& segment : part.facetSegments) {
    TopologyDataOf(*segment).PrepareEdgeWords(*segment);
  }
}

// The main stream's bytes, from where it begins in the file.
class MainStreamSink final : public ByteSink {
 public:
  MainStreamSink(OutputFile& file, uint64_t start) : file_(file), start_(start) {}

  void Append(ByteSpan bytes) override { file_.Write(bytes); }
  void Overwrite(uint64_t offset, ByteSpan bytes) override {
    file_.Overwrite(start_ + offset, bytes);
  }

 private:
  OutputFile& file_;
  uint64_t start_;
};

// What a main stream that goes to the file as it is made holds at most: enough that each write
// is large, little enough to stay in the processor's caches.
constexpr size_t kHeldMainStream = size_t{1} << 20;

}  // namespace

TVX_ERROR OpenOutput(ug_part& part, bool overwrite) {
  os::Made made;
  const CreateStatus status =
      overwrite ? CreateEmptyFile(part.fullPath) : CreateNewFile(part.fullPath, made);
  if (status == CreateStatus::kOk) {
    OutputPath& output = part.State<OutputPath>();
    output.path = LastingPath(part.fullPath);
    if (!overwrite) output.made = made;
    return TVX_NO_ERROR;
  }
  // Another program made the file since its name was found free.
  if (status == CreateStatus::kExists) return TVX_FILE_EXISTS;

  // Only the compound files tell the reasons apart.
  if (Between(kNx1, kNx10).Contains(part.version)) {
    if (status == CreateStatus::kPermissionDenied) return TVX_ACCESS_DENIED;
    if (status == CreateStatus::kSharingViolation) return TVX_FILE_LOCKED;
  }
  return TVX_FILE_ERROR;
}

void MakeIdentity(ug_part& part) {
  if (part.version >= kNx1980) {
    part.identity = RandomUuid();
    return;
  }
  part.identity = HostName() + ".Intel x86 ." +
                  FormatDecimal(static_cast<int32_t>(part.creationTime)) +
                  (part.version == kNx3 ? ".0.1140." : ".0.500.") + FormatDecimal(part.partId - 1);
}

const std::string& SavedPath(ug_part& part) { return part.State<OutputPath>().path; }

TVX_ERROR Save(ug_part& part) {
  RunSavePasses(part);
  NumberCheck& numbers = part.State<NumberCheck>();
  numbers = {};

  const ug_session* session = GetSession();
  const OutputPath& output = part.State<OutputPath>();
  OutputFile file(output.path, OutputFile::Mode::kSave,
                  session != nullptr ? session->TempDirectory() : std::string(),
                  output.made ? &*output.made : nullptr);
  const ByteBuffer jt = BuildJtStream(part);
  const EmbeddedData& embedded = part.State<EmbeddedData>();
  PartStreams streams = {{}, {}, jt.Bytes(), embedded.preview, embedded.previewComesFirst};
  // Where no new file could be made, the file itself is written over, and touched only once its
  // streams are made, so that a failure on the way leaves it as it was: only the disk, or a crash
  // while it is written, can tear it.
  const std::optional<uint64_t> mainStart =
      file.KeepsTheFileUntilClose() ? MainStreamStart(part, streams) : std::nullopt;

  bool written = false;
  if (mainStart) {
    file.Write(std::vector<uint8_t>(*mainStart));  // the room, filled in at the end
    MainStreamSink sink(file, *mainStart);
    const HeldMainStream* held = HeldMainStream::Active();
    part.mainStream.SpillTo(sink, held != nullptr ? held->bytes : kHeldMainStream);
    try {
      BuildMainStream(part);
    } catch (...) {
      part.mainStream.Clear();  // which forgets the sink
      throw;
    }
    const uint64_t mainSize = part.mainStream.FinishSpilling();
    // The new file is left unfinished, and goes when `file` does.
    if (numbers.fault) return TVX_INVALID_DATA;
    const ByteBuffer extReferences = BuildExtRefStream(part);
    streams.extReferences = extReferences.Bytes();
    written = CompleteContainer(part, streams, *mainStart, mainSize, file);
  } else {
    BuildMainStream(part);
    // Before the file is touched.
    if (numbers.fault) return TVX_INVALID_DATA;
    const ByteBuffer extReferences = BuildExtRefStream(part);
    streams.main = part.mainStream.Bytes();
    streams.extReferences = extReferences.Bytes();
    written = WriteContainer(part, streams, file);
  }
  return written && file.Close() ? TVX_NO_ERROR : TVX_FILE_ERROR;
}

}  // namespace Tessra
