/*
 * Writes the root record, which refers by class to the first instance, occurrence and
 * configuration manager. Its layout grows with the version, so the method writes the common start
 * and returns early for the oldest formats.
 */
#include "assembly/occurrences/occ_part.h"

#include "assembly/occurrences/occ_segment.h"
#include "om/record_writer.h"

namespace Tessra {

void ug_OccPart::Write(ug_part& part, OmSegment& segment, int /*ordinal*/) {
  RecordWriter out(part, segment);
  const int version = out.version();
  const auto fourEmptyLinks = [&] { out.NoObject().NoObject().NoObject().NoObject(); };

  out.Opening();
  out.Instance(InstanceClassName(segment));
  out.Instance(segment.ClassName("UGS::OCC_part_occurrence"));
  out.U8(0).NoObject().NoObject().U8(0, 0, 0);
  fourEmptyLinks();
  // V15 ends here; writing more would shift whatever follows the record.
  if (version == kV15) return;

  out.Zeros(version == kNx1 ? 3 : 2).NoObject().U8(0);
  out.Instance(segment.ClassName("UGS::OM::OldHashSet", "OM_2hash_set"));
  fourEmptyLinks();
  out.U8(0, 0);
  if (version == kNx1) {
    out.NoObject().U8(0);
    return;
  }

  out.Instance(segment.ClassName("UGS::CONFG_manager")).U8(0).NoObject();
  version >= kNx1980 ? out.Instance("UGS::COMPOS_real_positioner") : out.NoObject();
  if (version >= kNx5) {
    out.U8(0);
    // Only NX 8 has this extra byte, hence the test for equality.
    if (version == kNx8) out.U8(0);
    if (version >= kNx10) out.Instance("UGS::Assy::Core::OrderManager").NoObject();
    out.NoObject().NoClass().U32(0);
  }
  out.U8(1);
}

}  // namespace Tessra
