#include "annotation/pmi/suppression_status.h"

#include "om/record_writer.h"

namespace Tessra {
namespace {

// clang-format off
constexpr ClassDeclaration kStatusClass =
  {kAlways, "UGS::Annot::SuppressionStatus", kOwnModule, 1, 1000, "UGS::ASSOC_annotation_point", "UGS::OM::TaggedObject", {0xCEB96770, 0x91FE331A}};
// clang-format on

}  // namespace

void ug_Annot_SuppressionStatus::Write(ug_part& part, OmSegment& segment, int /*ordinal*/) {
  RecordWriter(part, segment).NoObject().U8(suppressed);
}

void Suppressible::SetSuppressed(OmSegment& segment, bool suppressed) {
  if (suppressionStatus == nullptr) {
    suppressionStatus = &segment.GetOrCreateClassRecord(kStatusClass)
                             .CreateInstance<ug_Annot_SuppressionStatus>(Tagging::kUntagged);
  }
  suppressionStatus->suppressed = suppressed;
}

}  // namespace Tessra
