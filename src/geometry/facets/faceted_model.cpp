#include "geometry/facets/faceted_model.h"

#include "assembly/references/ext_reference.h"
#include "assembly/references/file_ids.h"
#include "geometry/facets/facet_classes.h"
#include "geometry/facets/facet_data.h"
#include "om/record_areas.h"
#include "util/text.h"

namespace Tessra {
namespace {

// The object-manager tags of the two data records in every facet segment.
constexpr uint32_t kModelDataTag = 3;
constexpr uint32_t kTopologyDataTag = 4;

// From NX 10 they are seed objects.
void CreateFacetModelData(OmSegment& facets) {
  facets.FindClassRecordByVersion("UGS::FACET_float_model_data")
      ->CreateInstance(Tagging::kUntagged);
  facets.FindClassRecordByVersion("UGS::FACET_int_topology_data")->CreateInstance(Tagging::kTagged);
}

// The entry in a segment's table of files for another segment of the same part.
uint32_t AddFileEntry(OmSegment& segment, const OmSegment& target) {
  const ug_part& part = segment.part;
  const bool toFacets = target.kind == OmSegmentKind::kFacet;
  if (part.version < kNx10) {
    return AddExtFileIds(segment, part.fullPath, &target, toFacets ? 'F' : 'R');
  }
  return segment.FindOrAddExtFileTableEntry(part.baseName, part.folder,
                                            toFacets ? 'F' + FormatDecimal(target.number) : "R",
                                            "RM", target.randomId);
}

void LinkSegments(OmSegment& main, OmSegment& facets, ug_FacetModel& model,
                  ug_FacetTopology& topology) {
  const uint32_t facetFile = AddFileEntry(main, facets);
  const uint32_t mainFile = AddFileEntry(facets, main);
  const auto link = [&](FacetedModelRecord& record, const ug_entity& partner, uint32_t dataTag) {
    ug_ExtReference& reference = AddExtReference(main, facetFile, dataTag);
    reference.fileName = main.part.fullPath;
    reference.referenceName = FacetFileIdName(main.part.fullPath, facets.number);
    record.facetSegment = &facets;
    record.dataReference = &reference;
    record.partner = &partner;
    AddExtReference(facets, mainFile, record.omTag);
  };
  link(model, topology, kModelDataTag);
  link(topology, model, kTopologyDataTag);
}

}  // namespace

void ug_FacetModel::Write(ug_part& part, OmSegment& segment, int /*ordinal*/) {
  RecordWriter out(part, segment);
  const auto writeBox = [&] {
    const ug_FacetModelData& data = ModelDataOf(*facetSegment);
    const Vec3 center = (data.boxMin + data.boxMax) / 2;
    const Vec3 halfExtents = (data.boxMax - data.boxMin) / 2;
    const double unit = MeshUnitsPerMeter(part.inch);
    out.ClassLoose("BBOXVL").Point(center / unit).Point(halfExtents / unit);
    out.F64(1, 0, 0, 0, 1, 0, 0, 0, 1).F64(Length(halfExtents) / unit);
  };

  out.Opening(nextInRing).OptionalValues(*this);
  out.Areas(ItemsArea{AreaItem::kSubRecord, AreaHeader::Word(0x00406A62), 1, writeBox},
            OneLinkArea{AreaHeader::Word(0x20016A81), partner->objectNumber});
  out.TypeDescriptor(objectType, 0, 2, 0).Object(dataReference);
}

ug_FacetTopology::ug_FacetTopology() {
  objectType = typeCode = ObjectType::kFacetedModel;
  subtype = 1391;
  kindCode = KindCode::kFacetedModel;
}

void ug_FacetTopology::Write(ug_part& part, OmSegment& segment, int /*ordinal*/) {
  RecordWriter out(part, segment);
  out.DisplayableOpening(*this);
  TopologyDataOf(*facetSegment).SetColor(color);
  out.Areas(AttributeAreas{*this}, NameAreas{*this},
            OneLinkArea{AreaHeader::Word(0x00016A81), partner->objectNumber},
            When(translucency.has_value(), TranslucencyArea(translucency.value_or(0))),
            GroupLinks(*this), ReferenceSetLinks(*this));
  out.TypeDescriptor(objectType, 0, 3, 0).DisplayBlock(*this);

  switch (out.version()) {
    case kV15:
    case kNx1: out.Object(dataReference).U32(2).U16(0).U8(0); break;
    case kNx3: out.U8(0).U32(2).Object(dataReference).U32(2).U16(0).U8(0); break;
    case kNx5: out.U32(2, 0).Object(dataReference).U32(2); break;
    case kNx7: out.U32(2, 0).Object(dataReference).U16(0, 2); break;
    case kNx8: out.U32(2).U16(0).U32(2, 0, 0).U16(0).Object(dataReference).U8(0); break;
    default: out.U32(1, 0).U16(0).U8(0).F64(0.31).U8(0).Object(dataReference).U8(1); break;
  }
}

ug_FacetTopology& CreateFacetedModel(ug_part& part, const TVX_Facet_Parameters& parameters) {
  OmSegment& main = part.MainSegment();
  OmSegment& facets = *part.facetSegments.emplace_back(
      std::make_unique<OmSegment>(part, OmSegmentKind::kFacet, part.nextSectionNumber++));
  const bool oldForm = part.version < kNx10;
  if (oldForm) {
    CreateFacetModelData(facets);
  } else {
    ++part.nextPartitionNumber;
  }
  TopologyDataOf(facets).parameters = parameters;

  auto& model = FacetModelClass(main).CreateInstance<ug_FacetModel>(oldForm ? Tagging::kTagged
                                                                            : Tagging::kUntagged);
  auto& topology = FacetTopologyClass(main).CreateInstance<ug_FacetTopology>(Tagging::kTagged);
  LinkSegments(main, facets, model, topology);
  return topology;
}

}  // namespace Tessra
