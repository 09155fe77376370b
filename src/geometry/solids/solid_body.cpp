/*
 * Writes the records of a body, its faces and its edges. Each goes through the same steps:
 * opening, optional areas, type descriptor, display block, and a reference into the partition made
 * of its section number, an identifier and a class. A body has to be written before its faces and
 * edges, because its Write settles the colours that their records then contain. The records of a
 * suppressed body are still written, but with zeros for the reference.
 */
#include "geometry/solids/solid_body.h"

#include <bit>

#include "om/record_areas.h"

namespace Tessra {
namespace {

constexpr int kBodySubtype = 0;
constexpr int kFaceSubtype = 2;
constexpr int kEdgeSubtype = 3;

constexpr uint16_t kLineCode = 2;
constexpr uint16_t kCircleCode = 3;

// V15 has no suppression.
bool IsSuppressed(const RecordWriter& out, const ParasolidPartition& partition) {
  return partition.suppressed && out.version() != kV15;
}

void WriteDescriptor(RecordWriter& out, const ParasolidPartition& partition, int subtype) {
  out.TypeDescriptor(ObjectType::kSolid, subtype, IsSuppressed(out, partition) ? 6 : 3, 0);
}

// Where NX finds the object's geometry.
void WriteKernelEntity(RecordWriter& out, const ParasolidPartition& partition, uint32_t identifier,
                       int entityClass) {
  // The zeros have the same widths as the fields that they replace, so what follows keeps its
  // place in the record.
  if (IsSuppressed(out, partition)) {
    out.U32(0, 0).U16(0);
  } else {
    out.U32(partition.id, identifier).U16(entityClass);
  }
}

// The set of the body's edges and faces, and a second set that stays empty.
void WriteMemberSets(RecordWriter& out, const ug_SolidBody& body) {
  const std::string_view setClass = out.segment().ClassName("UGS::OM::Oset", "OM_oset");
  const size_t count = body.edges.size() + body.faces.size();
  // Leaves at least seven slots free and rounds up to a power of two: a block with 12 edges and 6
  // faces has 18 members, which makes 25 and then 32 slots.
  const size_t slots = std::bit_ceil(count + 7);
  out.ClassLoose(setClass).ItemCount(slots).Objects(body.edges).Objects(body.faces);
  // The record announces all the slots, so the unused ones have to be written too, 14 of them for
  // the block above.
  for (size_t i = count; i < slots; ++i) out.NoObject();
  out.U32(count, count);

  constexpr int kEmptySlots = 16;
  out.ClassLoose(setClass).Raw({0x01, kEmptySlots, 0x00, 0x00, 0x00});
  for (int i = 0; i < kEmptySlots; ++i) out.NoObject();
  out.Zeros(8).NoClass();
}

}  // namespace

ug_SolidBody::ug_SolidBody() {
  objectType = typeCode = ObjectType::kSolid;
  kindCode = KindCode::kSolidBody;
}

// Faces are entered first and emplace keeps an existing key, so a face wins over an edge with the
// same identifier. Once filled, the map is not refreshed: the members and their identifiers must
// be final before the first call.
const SolidSubBody* ug_SolidBody::FindByIdentifier(uint32_t identifier) {
  if (byIdentifier_.empty()) {
    for (const ug_SolidFace* face : faces) byIdentifier_.emplace(face->identifier, face);
    for (const ug_SolidEdge* edge : edges) byIdentifier_.emplace(edge->identifier, edge);
  }
  const auto found = byIdentifier_.find(identifier);
  return found != byIdentifier_.end() ? found->second : nullptr;
}

void ug_SolidBody::Write(ug_part& part, OmSegment& segment, int /*ordinal*/) {
  RecordWriter out(part, segment);
  // Comes first because the display block below and the edges at the end take the resolved colour.
  ResolveColor(part);
  // Before NX 10 the record opens with the number of the first face, so a body without faces would
  // throw here.
  out.Opening(out.version() < kNx10 ? faces.at(0)->objectNumber : nextInRing).OptionalValues(*this);
  // The translucency area is left out only when the body was created opaque and is still at 0. A
  // body that began at another value and was later set to 0 does get the area.
  out.Areas(
      AttributeAreas{*this}, NameAreas{*this},
      When(translucency != 0 || !createdOpaque, TranslucencyArea(translucency)),
      ReferenceSetLinks(*this),
      When(jtBody != nullptr, OneLinkArea{AreaHeader::Word(0x24016AA1), ObjectNumberOf(jtBody)}),
      GroupLinks(*this),
      When(material != nullptr,
           OneLinkArea{AreaHeader::Raw(0xA1, 0x78, 0x01, 0x08), ObjectNumberOf(material)}));
  WriteDescriptor(out, *partition, kBodySubtype);
  out.DisplayBlock(*this);

  WriteKernelEntity(out, *partition, 0, kBodyClass);
  // The kind is 1 for a solid and 2 otherwise, and special geometry adds 16, so a sheet with it
  // gives 18.
  out.U16((partition->bodyType == kSolidBodyType ? 1 : 2) + (partition->specialGeometry ? 16 : 0));
  WriteMemberSets(out, *this);
  out.U32(IsSuppressed(out, *partition) ? 0 : partition->id);
  if (out.version() >= kNx1980) out.U8(1);

  // Replaces whatever colour an edge was created with. The edges' records read it later, in their
  // own Write.
  for (ug_SolidEdge* edge : edges) edge->SetColor(color);
  for (ug_SolidFace* face : faces) face->ResolveColor(part);
}

ug_SolidFace::ug_SolidFace() {
  objectType = ObjectType::kSolid;
  typeCode = ObjectType::kSolidFace;
  kindCode = KindCode::kSolidFace;
}

void ug_SolidFace::Write(ug_part& part, OmSegment& segment, int /*ordinal*/) {
  RecordWriter out(part, segment);
  // A face with no successor in its ring refers to the body instead, where an edge would simply
  // write the 0.
  out.Opening(nextInRing != 0 ? nextInRing : body->objectNumber).OptionalValues(*this);
  out.Areas(AttributeAreas{*this}, NameAreas{*this}, ReferrerLinks(*this));
  WriteDescriptor(out, partition(), kFaceSubtype);
  // "No colour" is the bytes FF 7F in either byte order.
  const int noColor = part.bigEndian ? 0xFF7F : 0x7FFF;
  out.DisplayBlock(
      {ownColor ? color : noColor, layer, blankStatus, fontCode, body->lineFont, body->lineWidth});

  WriteKernelEntity(out, partition(), identifier, kFaceClass);
  out.U16(surfaceCode).Object(body);
  if (out.version() >= kNx12) out.NoObject();
  // The low byte is the percentage: 50 gives 0x9032, and an unset value gives 0x90FE. The mask
  // keeps a larger value out of the high byte.
  out.U16(0x9000 + (translucency == kNoTranslucency ? 0xFE : translucency & 0xFF));
}

ug_SolidEdge::ug_SolidEdge() {
  objectType = ObjectType::kSolid;
  typeCode = ObjectType::kSolidEdge;
  kindCode = KindCode::kSolidEdge;
}

CurveKind ug_SolidEdge::GetCurveKind() const {
  if (curveCode == kLineCode) return CurveKind::kStraight;
  return curveCode == kCircleCode ? CurveKind::kCircular : CurveKind::kOther;
}

void ug_SolidEdge::Write(ug_part& part, OmSegment& segment, int /*ordinal*/) {
  RecordWriter out(part, segment);
  // Holds `out` by reference, so it may run only while this call lasts.
  const auto writeRingValues = [&out] {
    out.Raw({0xA0, 0x67, 0x08, 0x0C}).Raw({0x01, 0x02, 0x00, 0x00, 0x00});
    out.F64(out.version() < kNx12 ? 0.5 : 0.0, 0.0);
  };
  out.Opening(nextInRing).OptionalValues(*this);
  out.Areas(When(vertexless, CustomArea{"RM_double_record_area", writeRingValues}),
            AttributeAreas{*this}, NameAreas{*this}, ReferrerLinks(*this));
  WriteDescriptor(out, partition(), kEdgeSubtype);
  out.DisplayBlock({color, layer, blankStatus, fontCode, body->lineFont, body->lineWidth});

  WriteKernelEntity(out, partition(), identifier, kEdgeClass);
  out.U16(curveCode).Object(body);
}

}  // namespace Tessra
