/*
 * Writes records that do not depend on the assembly's components. The manager refers to the three
 * orders by class name, each order record holds little more than its name, and the positioner is a
 * block of constants.
 */
#include "assembly/configuration/component_order.h"

#include "om/record_writer.h"

namespace Tessra {

void ug_AssyCoreOrderManager::Write(ug_part& part, OmSegment& segment, int /*ordinal*/) {
  RecordWriter out(part, segment);
  constexpr std::string_view kChronological = "UGS::Assy::Core::ChronologicalComponentOrder";
  out.ItemCount(3).Instance(kChronological);
  out.Instance("UGS::Assy::Core::AlphanumericComponentOrder");
  out.Instance("UGS::Assy::Core::AlphabeticComponentOrder");
  // The chronological order is named a second time here, outside the counted list of three.
  out.Instance(kChronological).Text4("PART_NAME");
  out.version() >= kNx1980 ? out.Text4(kOrderChecksumInfo).U8(1) : out.U8(2);
}

void ComponentOrder::Write(ug_part& part, OmSegment& segment, int /*ordinal*/) {
  RecordWriter(part, segment).Opening().Text4(name_).U8(0);
}

void ug_ComposRealPositioner::Write(ug_part& part, OmSegment& segment, int /*ordinal*/) {
  RecordWriter out(part, segment);
  out.Opening().F64(0, 0).Zeros(5).U32(0).U8(0);
  out.F64(0, 0).Zeros(2).U32(0).Zeros(3).U32(0, 0, 3);
}

}  // namespace Tessra
