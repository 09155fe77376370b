// Each body is inspected, given NX's attributes and transmitted into a partition, from which its
// records are then made.

#include "geometry/solids/import.h"

#include <unordered_map>

#include "geometry/features/body_features.h"
#include "geometry/solids/kernel_access.h"
#include "geometry/solids/solid_builder.h"
#include "geometry/solids/system_attributes.h"
#include "part/part.h"
#include "platform/file.h"
#include "structure/roots/preferences.h"

namespace Tessra {
namespace {

constexpr int kCompoundBodyType = 5609;

// A record's code for a surface or a curve is its class less a base, but for one class of each.
constexpr int kSurfaceClassBase = 3980;
constexpr int kSpecialSurfaceClass = 100001;
constexpr uint16_t kSpecialSurfaceCode = 16;
constexpr int kCurveClassBase = 2999;
constexpr int kSpecialCurveClass = 100007;
constexpr uint16_t kSpecialCurveCode = 15;
constexpr int kUnknownClass = 500;

constexpr int kTextFormat = 18220;
constexpr int kBinaryFormat = 18221;
constexpr int kMemoryFormat = 18222;

// The kernel's errors that the library tells apart.
constexpr int kKeyNotFound = 58;
constexpr int kWrongVersion = 923;
constexpr int kDensityUnavailable = 931;
constexpr int kSchemaAccessError = 970;
constexpr int kCannotReceive = 5237;
constexpr int kCannotTransmit = 5242;

// clang-format off
constexpr ByVersion kParasolidSchema = {
  {kV15, 100},  {kNx1, 140},  {kNx5, 180},    {kNx7, 200},    {kNx8, 240},
  {kNx10, 270}, {kNx12, 300}, {kNx1980, 331}, {kNx2212, 350}, {kNx2412, 370}};
// clang-format on

// A body as the kernel transmits it for a generation.
class Transmitted {
 public:
  Transmitted(const PS_COMPONENT& kernel, int body, int version) : kernel_(kernel) {
    const auto schema = static_cast<int>(kParasolidSchema(version));
    error = kernel.TransmitToBuffer(1, &body, kMemoryFormat, schema, &block);
    if (error == kWrongVersion) error = kernel.TransmitToBuffer(1, &body, kMemoryFormat, 0, &block);
  }
  Transmitted(const Transmitted&) = delete;
  Transmitted& operator=(const Transmitted&) = delete;
  ~Transmitted() {
    if (error == 0) kernel_.FreeMemoryBlock(&block);
  }

  std::vector<uint8_t> Bytes() const {
    size_t size = 0;
    for (const auto* piece = &block; piece != nullptr; piece = piece->next) size += piece->size;
    std::vector<uint8_t> bytes;
    bytes.reserve(size);
    for (const auto* piece = &block; piece != nullptr; piece = piece->next) {
      bytes.insert(bytes.end(), piece->bytes, piece->bytes + piece->size);
    }
    return bytes;
  }

  PS_MEMORY_BLOCK block{};
  int error;

 private:
  const PS_COMPONENT& kernel_;
};

// The children of a compound body can only stand alone as copies, which stay in the kernel.
TVX_ERROR CopyChildren(const PS_COMPONENT& kernel, int compound, int version,
                       std::vector<int>& bodies) {
  if (kernel.AskBodyChildren == nullptr) return TVX_NO_ERROR;
  const KernelArray<int> children(kernel, kernel.AskBodyChildren, compound);
  if (children.result != 0 || children.empty()) return TVX_NO_ERROR;
  if (kernel.ReceiveFromBuffer == nullptr) return TVX_INVALID_KERNEL;

  if (kernel.PrepareBodyChildren != nullptr) {
    kernel.PrepareBodyChildren(children.count, children.items);
  }
  for (int child : children) {
    const Transmitted transmitted(kernel, child, version);
    if (transmitted.error != 0) continue;
    const KernelArray<int> copy(kernel, kernel.ReceiveFromBuffer, &transmitted.block,
                                kMemoryFormat);
    if (copy.result == 0 && !copy.empty() && copy[0] != 0) bodies.push_back(copy[0]);
  }
  return TVX_NO_ERROR;
}

TVX_ERROR SelectBodies(const PS_COMPONENT& kernel, std::span<const int> kernelParts, int version,
                       std::vector<int>& bodies) {
  for (int kernelPart : kernelParts) {
    int entityClass = 0;
    kernel.AskEntityClass(kernelPart, &entityClass);
    if (entityClass != kBodyClass) continue;

    int type = 0;
    kernel.AskBodyType(kernelPart, &type);
    if (type == kSolidBodyType || type == kSheetBodyType) {
      bodies.push_back(kernelPart);
    } else if (type == kCompoundBodyType) {
      if (const TVX_ERROR error = CopyChildren(kernel, kernelPart, version, bodies)) return error;
    }
  }
  return TVX_NO_ERROR;
}

TVX_ERROR ErrorForTransmit(int kernelError) {
  switch (kernelError) {
    case kSchemaAccessError: return TVX_SCHEMA_ACCESS_ERROR;
    case kWrongVersion: return TVX_KERNEL_VERSION_ERROR;
    case kCannotTransmit: return TVX_BODY_NOT_TRANSMITTED;
    case TVX_INVALID_KERNEL:
    case TVX_NOT_IN_VERSION: return static_cast<TVX_ERROR>(kernelError);
    default: return TVX_INVALID_DATA;
  }
}

TVX_ERROR ErrorForReceive(int kernelError) {
  switch (kernelError) {
    case kSchemaAccessError: return TVX_SCHEMA_ACCESS_ERROR;
    case kWrongVersion: return TVX_KERNEL_VERSION_ERROR;
    case kCannotReceive: return TVX_INVALID_KERNEL;
    default: return TVX_INVALID_DATA;
  }
}

// Before NX 12 the feature records are made only at save, so their tags are counted ahead.
struct FeatureTagForecast {
  explicit FeatureTagForecast(const ug_part& part) : next(part.version == kV15 ? 5 : 6) {}

  uint32_t next;
};

// Makes the partition of one body. The part itself is not changed.
class PartitionMaker {
 public:
  PartitionMaker(const PS_COMPONENT& kernel, ug_part& part, ParasolidPartition& partition)
      : kernel_(kernel),
        part_(part),
        partition_(partition),
        body_(partition.kernelBody),
        featureId_(part.version < kNx12 ? part.State<FeatureTagForecast>().next
                                        : part.CmSegment().sequenceCounter),
        colors_(kernel) {}

  // A body without faces is no error; its partition stays without faces too.
  TVX_ERROR Run() {
    int type = kSolidBodyType;
    kernel_.AskBodyType(body_, &type);
    partition_.bodyType = type;
    RemoveOldPsAttributes(kernel_, body_);
    partition_.color = colors_.ColorOf(body_);

    ReadFaces();
    if (partition_.faces.empty()) return TVX_NO_ERROR;
    // Only a special surface stands in the way; a special curve does not.
    if (partition_.specialGeometry && part_.version < kNx12) return TVX_NOT_IN_VERSION;
    ReadEdges();
    WriteAttributes();

    const Transmitted transmitted(kernel_, body_, part_.version);
    if (transmitted.error != 0) return ErrorForTransmit(transmitted.error);
    partition_.data = transmitted.Bytes();
    return TVX_NO_ERROR;
  }

 private:
  void ReadFaces() {
    const KernelArray<int> faces(kernel_, kernel_.AskBodyFaces, body_);
    if (faces.empty()) return;
    kernel_.CreateGroup(body_, kFaceClass, faces.count, faces.items, &faceGroup_);
    partition_.faceGroupIdentifier = IdentifierOf(kernel_, faceGroup_);

    partition_.faces.reserve(faces.size());
    for (int tag : faces) {
      PartitionFace& face = partition_.faces.emplace_back();
      face.identifier = IdentifierOf(kernel_, tag);
      faceNumbers_[face.identifier] = static_cast<int32_t>(partition_.faces.size());

      int surfaceClass = kUnknownClass;
      kernel_.AskEntityClass(AskFaceSurface(kernel_, tag).surface, &surfaceClass);
      const bool special = surfaceClass == kSpecialSurfaceClass;
      partition_.specialGeometry |= special;
      face.surfaceCode =
          special ? kSpecialSurfaceCode : static_cast<uint16_t>(surfaceClass - kSurfaceClassBase);
      face.color = colors_.ColorOf(tag);
    }
  }

  void ReadEdges() {
    const bool markEdges = partition_.specialGeometry && partition_.bodyType == kSheetBodyType;
    const int edgeRef = markEdges ? DefinePsEdgeRefAttribute(kernel_) : 0;

    const KernelArray<int> edges(kernel_, kernel_.AskBodyEdges, body_);
    partition_.edges.reserve(edges.size());
    for (int tag : edges) {
      PartitionEdge& edge = partition_.edges.emplace_back();
      edge.identifier = IdentifierOf(kernel_, tag);
      int vertices[2] = {};
      kernel_.AskEdgeVertices(tag, vertices);
      edge.vertexless = vertices[0] == 0 && vertices[1] == 0;

      const int curveClass = AskEdgeCurve(kernel_, tag, false).curveClass;
      const bool special = curveClass == kSpecialCurveClass;
      partition_.specialGeometry |= special;
      edge.curveCode =
          special ? kSpecialCurveCode : static_cast<uint16_t>(curveClass - kCurveClassBase);

      ReadFacesOf(tag, edge);
      if (edgeRef != 0)
        WritePsEdgeRefAttribute(kernel_, edgeRef, tag, featureId_, edge.faceNumbers);
      edge.color = colors_.ColorOf(tag);
    }
  }

  void ReadFacesOf(int tag, PartitionEdge& edge) const {
    const KernelArray<int> faces(kernel_, kernel_.AskEdgeFaces, tag);
    for (size_t i = 0; i < faces.size() && i < edge.faceIdentifiers.size(); ++i) {
      edge.faceIdentifiers[i] = IdentifierOf(kernel_, faces[i]);
      const auto found = faceNumbers_.find(edge.faceIdentifiers[i]);
      if (found != faceNumbers_.end()) edge.faceNumbers[i] = found->second;
    }
  }

  void WriteAttributes() {
    WritePsFacrAttribute(kernel_, body_, featureId_);
    WritePsNestAttribute(kernel_, faceGroup_);
    partition_.density = PreferencesOf(part_).defaultBodyDensity;
    AccessPsDensityAttribute(kernel_, body_, partition_.density, DensityAccess::kKeepOwn);
    WritePsBodyIdAttribute(kernel_, body_, partition_.id);
    WritePsFeatAttribute(kernel_, faceGroup_, featureId_);
    if (part_.version >= kNx12) {
      WritePsPartContextAttribute(kernel_, body_);
      WritePsBrefAttribute(kernel_, body_, featureId_ + 2);
    }
  }

  const PS_COMPONENT& kernel_;
  ug_part& part_;
  ParasolidPartition& partition_;
  const int body_;
  const uint32_t featureId_;
  const PsColorReader colors_;
  int faceGroup_ = 0;
  std::unordered_map<uint32_t, int32_t> faceNumbers_;  // by identifier
};

ug_SolidBody& AddBody(ug_part& part, std::unique_ptr<ParasolidPartition> made) {
  ParasolidPartition& partition = *PartitionsOf(part).emplace_back(std::move(made));
  ++part.nextPartitionNumber;
  ++part.nextSectionNumber;
  partition.featureNumber = part.runningObjectNumber++;

  ug_SolidBody& body = CreateSolidBody(part.MainSegment(), partition);
  if (part.version >= kNx12) {
    CreateBodyFeatureRecord(part.CmSegment(), partition);
  } else {
    part.State<FeatureTagForecast>().next +=
        static_cast<uint32_t>(partition.faces.size() + 3 + partition.edges.size());
  }
  return body;
}

// 0 for an extension that no transmit file has.
int FormatOfExtension(std::string_view extension) {
  if (extension.ends_with(' ')) extension.remove_suffix(1);
  for (std::string_view text : {".x_t", ".X_T", ".xmt_txt", ".XMT_TXT"}) {
    if (extension == text) return kTextFormat;
  }
  return extension.size() == 4 || extension.size() == 8 ? kBinaryFormat : 0;
}

}  // namespace

TVX_ERROR CreateSolids(ug_part& part, std::span<const int> kernelParts, tag_list_tvx_s*& bodies) {
  bodies = nullptr;
  const PS_COMPONENT kernel = RegisteredKernel();
  std::vector<int> selected;
  if (const TVX_ERROR error = SelectBodies(kernel, kernelParts, part.version, selected)) {
    return error;
  }

  std::vector<uint32_t> tags;
  TVX_ERROR lastError = TVX_INVALID_DATA;
  for (int kernelBody : selected) {
    auto partition = std::make_unique<ParasolidPartition>();
    partition->id = part.nextPartitionNumber;
    partition->kernelBody = kernelBody;
    if (const TVX_ERROR error = PartitionMaker(kernel, part, *partition).Run()) {
      lastError = error;
    } else if (!partition->faces.empty()) {
      tags.push_back(AddBody(part, std::move(partition)).tag);
    }
  }
  bodies = part.HandOutList(tags);
  return tags.empty() ? lastError : TVX_NO_ERROR;
}

TVX_ERROR PsImportData(ug_part& part, std::string_view fileName, tag_list_tvx_s*& bodies) {
  const PS_COMPONENT kernel = RegisteredKernel();
  const std::string path = SystemPath(fileName);
  const size_t dot = path.rfind('.');
  const int format = dot != std::string::npos ? FormatOfExtension(path.substr(dot)) : 0;
  if (kernel.ReceiveFromFile == nullptr || format == 0) return TVX_INVALID_DATA;

  KernelArray<int> parts(kernel);
  const auto receive = [&](const std::string& key) {
    return kernel.ReceiveFromFile(key.c_str(), format, &parts.count, &parts.items);
  };
  int error = receive(path.substr(0, dot));
  if (error == kKeyNotFound) error = receive(path);
  if (error != 0) return ErrorForReceive(error);
  return CreateSolids(part, {parts.begin(), parts.end()}, bodies);
}

TVX_ERROR ChangeBodyDensity(ug_part& part, ug_SolidBody& body, double density) {
  const PS_COMPONENT kernel = RegisteredKernel();
  ParasolidPartition& partition = *body.partition;
  double stored = density;
  if (const int error = AccessPsDensityAttribute(kernel, partition.kernelBody, stored,
                                                 DensityAccess::kOverwrite)) {
    return error == kDensityUnavailable ? TVX_INVALID_KERNEL : TVX_INVALID_DATA;
  }
  const Transmitted transmitted(kernel, partition.kernelBody, part.version);
  if (transmitted.error != 0) return TVX_INVALID_DATA;
  partition.data = transmitted.Bytes();
  partition.density = density;
  return TVX_NO_ERROR;
}

}  // namespace Tessra
