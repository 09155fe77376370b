#include "geometry/facets/facet_data.h"

#include <utility>

#include "om/record_writer.h"
#include "structure/display/palette.h"

namespace Tessra {
namespace {

// u16 1, u16 1 and three tolerances, little-endian in every part.
constexpr auto kModelDataHead =
    Hex<28>("01 00 01 00 3A 8C 30 E2 8E 79 45 3E 2D 43 1C EB E2 36 0A 3F 2D 43 1C EB E2 36 0A 3F");

uint16_t ColourOf(ug_part& part, const TVX_FacetColourRecord& record, uint16_t ownColor) {
  if (record.kind == TVX_FACET_MESH_COLOR) return ownColor;
  const uint16_t index = record.kind == TVX_FACET_INDEX_COLOR
                             ? record.colorIndex
                             : MatchPaletteColor(part, ToVec3(record.rgb));
  return index >= 1 && index <= kPaletteSize ? index : ownColor;
}

void WriteColours(RecordWriter& out, const ug_FacetTopologyData& data) {
  if (data.colourRecords.empty()) {
    out.U8(0);
    return;
  }
  out.ItemCount(2 * data.colourRecords.size());
  int64_t first = 0;
  for (const TVX_FacetColourRecord& record : data.colourRecords) {
    if (record.firstFacet >= first && record.firstFacet <= int64_t{data.facets.size()}) {
      first = record.firstFacet;
    }
    out.U32(first).U16(0, ColourOf(out.part(), record, data.ownColor));
  }
}

void WriteSettings(RecordWriter& out, const ug_FacetTopologyData& data) {
  const uint32_t facetCount = data.facets.size();
  const uint32_t maxEdges = data.parameters.maxFacetEdges;
  const uint8_t convex = data.parameters.convexFacets;

  if (out.version() >= kNx7) {
    out.U8(0).NoClass().U16(0);
    WriteColours(out, data);
    out.NoObject().U8(0).U32(facetCount, 0, 0, maxEdges, 1, 4, 1);
    out.Zeros<uint32_t>(out.version() >= kNx8 ? 8 : 7).U8(0, convex).U16(0).U8(1, 1, 0);
    if (out.version() >= kNx2212) out.U8(0);
  } else if (out.version() == kNx5) {
    out.NoObject().U8(0).NoClass().U8(0);
    out.U32(0, 0, 0, facetCount, 0, maxEdges, 1, 0, 3, 0, 0, 0, 4, 0, 0).U16(0).U8(convex);
  } else if (out.version() == kNx3) {
    out.NoObject().U8(0).NoClass();
    out.U32(4, 0, 0, 0, facetCount, 0, maxEdges, 1, 0, 1, 0, 0, 0, 0, 1).U8(convex).U16(0);
  } else {
    out.U32(maxEdges, 1, 1, 0, 4, 0, 0, 0, facetCount, 0).U16(0, 0).U8(0, convex);
    out.Raw({0x00, 0x00, 0x01, 0x00});
  }
}

void WriteArray(RecordWriter& out, std::span<const uint32_t> values) {
  out.ItemCount(values.size()).U32s(values);
}

}  // namespace

void ug_FacetModelData::Write(ug_part& part, OmSegment& segment, int /*ordinal*/) {
  RecordWriter out(part, segment);
  out.Raw(kModelDataHead);
  out.Raw(out.version() < kNx7 ? Hex<8>("FF FF FF FF 02 00 00 00")
                               : Hex<8>("02 00 00 00 FF FF FF FF"));
  if (out.version() >= kNx3) out.U8(0).NoObject().NoClass();
  if (out.version() >= kNx5) out.NoObject();
  if (out.version() >= kNx7) out.NoObject();
  if (out.version() >= kNx12) out.NoClass();

  if (out.version() < kNx5) out.U32(3);
  out.U32(VertexCount(), NormalCount(), 0);
  if (out.version() >= kNx5) out.U32(3);
  out.ItemCount(coordinates.size()).F32s(coordinates);
  out.ItemCount(normals.size()).F32s(normals).U8(0);
}

void ug_FacetTopologyData::Write(ug_part& part, OmSegment& segment, int /*ordinal*/) {
  RecordWriter out(part, segment);
  const double unit = MeshUnitsPerMeter(part.inch);
  out.Opening().F64(parameters.surfaceDistance / unit, parameters.surfaceAngle);
  out.F64(parameters.curveDistance / unit, parameters.curveAngle);
  out.F64(parameters.maxCurveLength / unit, parameters.maxFacetSize / unit).Zeros<double>(5);
  out.version() >= kNx3 ? out.F64(0, 0) : out.U8(0).NoClass();
  out.Raw(Hex<9>("FF FF FF FF 03 01 00 00 00"));
  if (out.version() < kNx7) {
    WriteColours(out.U16(0).U8(0), *this);
  } else {
    out.U8(0);
  }

  WriteArray(out, facets.ends);
  WriteSettings(out.U32(1), *this);
  WriteArray(out, facets.vertices);
  WriteArray(out, facets.normals);
  if (!edgeWords_) PrepareEdgeWords(segment);
  WriteArray(out, *std::exchange(edgeWords_, std::nullopt));
  out.U16(0);
}

void ug_FacetTopologyData::PrepareEdgeWords(const OmSegment& segment) {
  edgeWords_ = ComputeEdgeWords(facets, ModelDataOf(segment).VertexCount());
}

ug_FacetModelData& ModelDataOf(const OmSegment& facetSegment) {
  return Require<ug_FacetModelData>(facetSegment.FindInstanceLoose("FACET_float_model_data"));
}

ug_FacetTopologyData& TopologyDataOf(const OmSegment& facetSegment) {
  return Require<ug_FacetTopologyData>(facetSegment.FindInstanceLoose("FACET_int_topology_data"));
}

}  // namespace Tessra
