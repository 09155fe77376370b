#include "structure/roots/application_roots.h"

#include "structure/roots/fixed_data.h"
#include "structure/roots/parameter_chain.h"

namespace Tessra {
namespace {

constexpr std::string_view kRenderPreferences = "UGS::PMI::RenderPreferences";
constexpr std::string_view kDesignReview = "\"Design Review\"";

void WriteOldPmiRoot(RecordWriter& out) {
  const int version = out.version();
  out.Instance("UGS::PMI_filter_collection").NoObject();
  if (version >= kNx10) out.NoObject().NoText();
  if (version == kNx12) out.Class(kRenderPreferences).U16(0xFFFF).U32(3).Text3(kDesignReview);
  if (version >= kNx10) out.NoObject();
  out.U8(0);
  if (version == kNx12) out.U32(1);
}

void WritePmiRoot(RecordWriter& out) {
  const bool first = out.version() == kNx1980;
  out.Instance("UGS::PMI::FilterCollection").NoObject().NoObject().NoText();
  out.Class(kRenderPreferences).U32(first ? 0x3FFFF : 0x7FFFF).U8(0, 0).Text3(kDesignReview);
  out.Instance("UGS::PMI::AnnotationPlaneData").NoObject();
  out.Class("UGS::PMI::ProductGridPreferences").F64(100.0, 4.0, 50.0, 2.0, 12.0, 0.5, 1.0);
  out.Text4("X").Text4("Y").Text4("Z").U32(0, 0, 1, 159, 1, 9).U8(1, 1);
  out.NoObjects(first ? 2 : 6);
  out.U8(0, 1, 0, 0, 0);
}

}  // namespace

void ug_PMIRoot::Write(ug_part& part, OmSegment& segment, int /*ordinal*/) {
  RecordWriter out(part, segment);
  WriteRootFrame(out, ChainLink(segment, *this), 63);
  out.version() < kNx1980 ? WriteOldPmiRoot(out) : WritePmiRoot(out);
}

void ug_PMIFilterCollec::Write(ug_part& part, OmSegment& segment, int /*ordinal*/) {
  RecordWriter(part, segment).Zeros(9);
}

void ug_PmiAnnotationPlaneData::Write(ug_part& part, OmSegment& segment, int /*ordinal*/) {
  RecordWriter(part, segment).U32(60, 142).U8(1, 1, 1);
}

void ug_PmiAogManager::Write(ug_part& part, OmSegment& segment, int /*ordinal*/) {
  RecordWriter(part, segment).U8(0).U32(1);
}

void ug_PmiGlobalset::Write(ug_part& part, OmSegment& segment, int /*ordinal*/) {
  EntityList members;
  for (int i = 0; ug_entity* view = segment.FindInstance("UGS::VIEW_base", i); ++i) {
    members.push_back(view);
  }
  for (std::string_view className : {"UGS::PMIAOG_manager", "UGS::PMI::Root"}) {
    if (ug_entity* root = segment.FindInstance(className)) members.push_back(root);
  }
  size_t capacity = 16;
  while (members.size() + 3 >= capacity) capacity *= 2;

  RecordWriter out(part, segment);
  WritePlainFrame(out, nextInRing, kParameterType, 64);
  out.ItemCount(capacity).Objects(members);
  out.NoObjects(capacity - members.size());
}

void ug_DraftingPartRoot::Write(ug_part& part, OmSegment& segment, int /*ordinal*/) {
  RecordWriter out(part, segment);
  WritePlainFrame(out, ChainLink(segment, *this), kParameterType, 87, 0x2003);
}

void ug_DisplaySectionList::Write(ug_part& part, OmSegment& segment, int /*ordinal*/) {
  RecordWriter out(part, segment);
  WritePlainFrame(out, ChainLink(segment, *this), kParameterType, 71);
  out.U8(0).NoObject().U32(0);
}

void ug_DisplayDisplayBodySet::Write(ug_part& part, OmSegment& segment, int /*ordinal*/) {
  RecordWriter(part, segment).U32(0).U8(0).U32(0, 16);
}

void ug_OmSafeStringObjectMap::Write(ug_part& part, OmSegment& segment, int /*ordinal*/) {
  constexpr size_t kSlots = 16;
  RecordWriter out(part, segment);
  out.U32(0, kSlots, 0).ItemCount(kSlots).Zeros(kSlots).ItemCount(1).U32(0).U8(0);
  out.ItemCount(kSlots).NoObjects(kSlots);
}

void ug_MbdRoot::Write(ug_part& part, OmSegment& segment, int /*ordinal*/) {
  RecordWriter out(part, segment);
  WritePlainFrame(out, kNoObject, kExtendedObjectType, 0);
  out.Class("UGS::MBD::ApplicationVersion").NoClass().NoClass().U32(22120);
}

void ug_ProdIntRootGroup::Write(ug_part& part, OmSegment& segment, int /*ordinal*/) {
  RecordWriter out(part, segment);
  WritePlainFrame(out, kNoObject, kExtendedObjectType, 0);
  out.Text4("ProdIntRootGroup").U8(0, 1, 1);
}

}  // namespace Tessra
