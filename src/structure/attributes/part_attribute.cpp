#include "structure/attributes/part_attribute.h"

#include "om/record_areas.h"

namespace Tessra {
namespace {

void WriteBoundingBox(RecordWriter& out) {
  out.ClassLoose("BBOXVL").Zeros<double>(6).F64(1, 0, 0, 0, 1, 0, 0, 0, 1).F64(0);
}

void WriteMassProperties(RecordWriter& out) {
  out.ClassLoose("MASSPR");
  if (out.version() < kNx1980) {
    out.Zeros<double>(21);
    out.version() < kNx8 ? out.NoText().Text3("MODEL") : out.Text3("MODEL").NoText();
    out.Zeros<uint32_t>(7);
    return;
  }

  out.F64(1).Zeros<double>(170).Text3("Empty").NoText();
  if (out.version() >= kNx2412) out.U16(0xFFFF);
  out.U32(1, 1, 1, 1, 1, 1, 1).Zeros<uint32_t>(13);
  for (int row = 0; row < 7; ++row) out.U32(1, 0, 0, 0, 0, 0, 0);
  out.U32(0, 2);
  if (out.version() >= kNx2412) out.U32(0, 0);
  out.Zeros<uint32_t>(6).U8(0, 0, 0);
  if (out.version() >= kNx2212) out.U8(0);
}

}  // namespace

void ug_EsPartAttrib::Write(ug_part& part, OmSegment& segment, int /*ordinal*/) {
  RecordWriter out(part, segment);
  // A sub-record is there when the segment has its class.
  const auto subRecord = [&](std::string_view className, uint32_t header, auto write) {
    const size_t count = segment.FindClassRecordByVersion(className) != nullptr ? 1 : 0;
    return ItemsArea{AreaItem::kSubRecord, AreaHeader::Word(header), count, write};
  };

  out.Opening(out.version() < kNx10 ? objectNumber : nextInRing).OptionalValues(*this);
  out.Areas(subRecord("UGS::MASSPR", 0x0067714E, [&] { WriteMassProperties(out); }),
            subRecord("UGS::BBOXVL", 0x00406A62, [&] { WriteBoundingBox(out); }),
            ItemsArea{AreaItem::kSubRecord, AreaHeader::Word(0x00070166), 1,
                      [&] { out.ClassByVersion("UGS::NAMREC").Text3(part.baseName).U32(1); }},
            AttributeAreas{*this});
  out.OwnTypeDescriptor(*this);

  if (out.version() < kNx10) {
    out.U16(out.Pick({{kV15, 36}, {kNx3, 212}, {kNx7, 134}}), 257, 1024);
  } else {
    out.U8(0, 4).U16(69, 134, 257, 0);
  }
}

void ug_AttrDAttributeDescriptionDepositary::Write(ug_part& part, OmSegment& segment,
                                                   int /*ordinal*/) {
  RecordWriter(part, segment).Opening(kNoObject).NoClass().TypeDescriptor(94, 0, 3, 0).U32(0).U8(0);
}

ug_entity& GetPartAttributeHolder(const ug_part& part) {
  const OmSegment& segment = part.MainSegment();
  return Require<ug_EsPartAttrib>(
      segment.FindInstance(segment.ClassName("UGS::ES_part_attribute")));
}

}  // namespace Tessra
