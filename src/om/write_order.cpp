#include "om/write_order.h"

#include "om/class_record.h"

namespace Tessra {

WriteOrder WriteOrderOf(const OmClassRecord& record, int version) {
  if (version >= kNx10) return WriteOrder::kAsCreated;

  const std::string_view name = record.className;
  if (name == "VIEW_base" || name == "UGS::VIEW_base") return WriteOrder::kFirstLast;
  if (name == "OCC_instance" || name == "UGS::OCC_instance" || name == "UGS::OCC::BasicInstance") {
    return WriteOrder::kReversed;
  }
  if (name == "OCC_part_occurrence" || name == "UGS::OCC_part_occurrence") {
    return WriteOrder::kFirstThenReversed;
  }
  return WriteOrder::kAsCreated;
}

}  // namespace Tessra
