/*
 * Writes the record that stands for one part file of an assembly's tree. It begins with one of
 * three variants of optional data, picked by longForm, isOwnPart and the version, and ends with
 * the link to the file's OCC_part. Before NX 10 the link to another file is looked up by path,
 * which works only once CollectExtReferences has filled the maps.
 */
#include "assembly/occurrences/part_reference.h"

#include "assembly/configuration/component_order.h"
#include "assembly/references/old_occ_references.h"
#include "om/record_areas.h"

namespace Tessra {
namespace {

// The centre, three half extents, three axes and a radius.
constexpr double kPartBox[] = {0, 0, 0.0508, 0.0254, 0.0254, 0.0508, 1, 0,
                               0, 0, 1,      0,      0,      0,      1, 0.0622};
static_assert(std::size(kPartBox) == 16);

void WriteBoxAndMass(RecordWriter& out) {
  const bool hasMass = out.version() >= kNx3;
  const ItemsArea box{AreaItem::kSubRecord, kBoundingBoxHeader, 1,
                      [&] { out.ClassLoose("BBOXVL").F64s(kPartBox); }};
  const ItemsArea mass{
      AreaItem::kSubRecord, AreaHeader::Raw(0x4E, 0x71, 0x67, 0x00), 1,
      [&] { out.ClassLoose("MASSPR").Zeros<double>(19).F64(-1, -1).U8(0, 0).Zeros<uint32_t>(7); }};
  // The header goes out only together with the mass area; before NX 3 the box stands alone.
  if (hasMass) out.OptionalValueHeader();
  out.Areas(When(hasMass, mass), box);
}

}  // namespace

void ug_OccPartReference::Write(ug_part& part, OmSegment& segment, int /*ordinal*/) {
  RecordWriter out(part, segment);
  out.Opening(kNoObject);
  // The long form is tested first, so it wins over the checksum variant.
  if (longForm) {
    WriteBoxAndMass(out);
  } else if (isOwnPart && out.version() >= kNx1980) {
    out.Class("UGS::OM::OptUtf8StringValue").NoClass();
    out.U32(segment.FindOptAttIndex("m_orderChecksumInfo")).Text4(kOrderChecksumInfo);
  } else {
    out.NoClass();
  }
  out.TypeDescriptor(ObjectType::kPartAttribute, 1, 3, 0);

  if (out.version() < kNx10) {
    out.U16(out.version() < kNx8 ? 0 : 2, 0, 0);
    out.U32(isOwnPart ? 1 : OldOccReferencesOf(segment).PartLink(fileName));
  } else {
    out.U16(0, 64, 2, 0, 0);
    isOwnPart ? out.Instance("UGS::OCC_part") : out.Object(fileReference);
  }
}

}  // namespace Tessra
