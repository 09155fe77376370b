#include "geometry/facets/jt_body.h"

#include <unordered_map>

#include "geometry/facets/facet_classes.h"
#include "geometry/solids/solid_body.h"
#include "om/record_areas.h"
#include "part/embedded_data.h"
#include "structure/display/palette.h"

namespace Tessra {
namespace {

// The object-manager tags of a body's faces, shape by shape, and where each shape's begin.
struct FaceGroups {
  std::vector<uint32_t> faces;
  std::vector<uint32_t> offsets;
};

FaceGroups GroupFacesByColor(ug_part& part, ug_SolidBody& solid, std::span<const uint32_t> colors) {
  solid.ResolveColor(part);
  std::unordered_map<uint32_t, std::vector<uint32_t>> facesByColor;
  for (ug_SolidFace* face : solid.faces) {
    face->ResolveColor(part);
    facesByColor[face->color == kBodyColor ? solid.color : face->color].push_back(face->omTag);
  }

  FaceGroups groups;
  for (uint32_t color : colors) {
    const std::vector<uint32_t>& faces = facesByColor[color];
    groups.offsets.push_back(static_cast<uint32_t>(groups.faces.size()));
    groups.faces.insert(groups.faces.end(), faces.begin(), faces.end());
  }
  return groups;
}

void WriteShapes(RecordWriter& out, ug_SolidBody* solid, std::span<const uint32_t> colors) {
  const FaceGroups groups = solid ? GroupFacesByColor(out.part(), *solid, colors) : FaceGroups();
  if (groups.faces.empty()) {
    out.U8(0, 0);
  } else {
    out.ItemCount(groups.faces.size()).U32s(groups.faces);
    out.ItemCount(colors.size()).U32s(groups.offsets);
  }
  out.ItemCount(colors.size()).U32s(colors);
  out.ItemCount(colors.size()).Zeros<uint32_t>(colors.size());
}

// Without shape colours all faces are one shape, in the colour of the body.
void WriteSingleShape(RecordWriter& out, const ug_SolidBody* solid, uint16_t color) {
  if (solid == nullptr) {
    out.U8(0);
  } else {
    out.ItemCount(solid->faces.size());
    for (const ug_SolidFace* face : solid->faces) out.U32(face->omTag);
  }
  out.ItemCount(1).U32(0).ItemCount(1).U32(static_cast<int16_t>(color)).ItemCount(1).U32(0);
}

}  // namespace

ug_FacetJTBody::ug_FacetJTBody() {
  objectType = typeCode = ObjectType::kFacetedModel;
  subtype = 1392;
  kindCode = KindCode::kJtBody;
}

void ug_FacetJTBody::Write(ug_part& part, OmSegment& segment, int /*ordinal*/) {
  RecordWriter out(part, segment);
  for (const Vec3& rgb : shapeRgb_) shapeIndexes_.push_back(MatchPaletteColor(part, rgb));
  if (solid != nullptr) fontCode = solid->fontCode;

  out.DisplayableOpening(*this);
  out.Areas(
      When(translucency != 0, TranslucencyArea(translucency)),
      When(solid != nullptr, OneLinkArea{AreaHeader::Word(0x04016AA1), ObjectNumberOf(solid)}),
      AttributeAreas{*this}, NameAreas{*this}, ReferenceSetLinks(*this), GroupLinks(*this));
  out.TypeDescriptorLastBeforeNx8(objectType, 3, 3, 0).DisplayBlock(*this);

  if (out.version() == kNx10) {
    out.U8(0).U32(1).U16(0, 0).U8(0, 0);
  } else {
    out.U32(out.version() < kNx10 || solid != nullptr ? 2 : 1);
    if (out.version() >= kNx8) out.U16(0, 0);
    out.U8(0, 0, 0);
  }

  out.ItemCount(1).Class("UGS::Facet::JT::BodyLOD");
  if (shapeIndexes_.empty()) {
    WriteSingleShape(out, solid, color);
  } else {
    WriteShapes(out, solid, shapeIndexes_);
  }
  if (out.version() >= kNx1980) out.U8(0, 0);
  if (out.version() >= kNx12) out.NoClass();
  out.F32(0.0005, kPi / 4, 1000, 0.0005).U32(0, 0, 0).U16(0).Text3("");
  if (out.version() >= kNx7) out.NoObject();
  if (out.version() == kNx8) {
    out.U8(7).U16(2).U8(0);
  } else {
    out.U32(out.version() == kNx12 ? 0x0001BA04 : 7);
  }
}

void ug_FacetJTBody::SetShapeColorIndices(std::vector<uint32_t> indexes) {
  shapeRgb_.clear();
  shapeIndexes_ = std::move(indexes);
  if (shapeIndexes_.size() == 1) SetColor(static_cast<uint16_t>(shapeIndexes_.front()));
}

void ug_FacetJTBody::SetShapeColors(std::vector<Vec3> rgb) {
  shapeIndexes_.clear();
  shapeRgb_ = std::move(rgb);
  if (shapeRgb_.size() == 1) SetColorRgb(shapeRgb_.front());
}

void ug_FacetJTBody::SetAllShapeColors() {
  const size_t count = shapeIndexes_.size() + shapeRgb_.size();
  if (const Vec3* rgb = GetColorRgb()) {
    SetShapeColors(std::vector<Vec3>(count, *rgb));
  } else {
    SetShapeColorIndices(std::vector<uint32_t>(count, color));
  }
}

ug_FacetJTBody& CreateJtBody(OmSegment& main, ug_SolidBody* solid, std::vector<uint8_t> data) {
  auto& body = JtBodyClass(main).CreateInstance<ug_FacetJTBody>(Tagging::kTagged);
  body.solid = solid;
  if (solid != nullptr) {
    body.color = solid->color;
    body.layer = solid->layer;
    body.translucency = solid->translucency;
    solid->jtBody = &body;
  } else {
    body.color = main.version == kNx5 ? 87 : 129;
    body.layer = static_cast<uint16_t>(main.part.workLayer);
  }
  main.part.State<EmbeddedData>().jtEntries.push_back({body.omTag, std::move(data)});
  return body;
}

}  // namespace Tessra
