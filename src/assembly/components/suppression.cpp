#include "assembly/components/suppression.h"

#include "assembly/occurrences/instance.h"
#include "assembly/occurrences/occ_segment.h"
#include "assembly/occurrences/part_occurrence.h"
#include "part/part.h"
#include "session/session.h"
#include "util/path.h"

namespace Tessra {
namespace {

constexpr std::string_view kState = "UGS::CONFG_suppress_state";
constexpr std::string_view kIntMap = "UGS::OM_tag_int_map";

// clang-format off
constexpr ClassDeclaration kSuppressStateClass[] = {
  {Only(kNx3),              "CONFG_suppress_state", "CONFG", 16, 20000, "OM_tag_int_map"},
  {Between(kNx5, kNx8),     kState, "UGS::CONFG", {{kNx5, 17}, {kNx7, 19}}, 20000, kIntMap},
  {Between(kNx10, kNx1980), kState, "UGS::CONFG", 20, 20000, kIntMap, "UGS::OM::TaggedObject", {0xA7394DAC, 0x2F668A07}},
  {From(kNx2212),           kState, "UGS::CONFG", 21, 20000, kIntMap, "UGS::OM::TaggedObject", {0x1E8D9EAA, 0x2F668A07}},
};
// clang-format on

// Each call adds a record, of which the last counts.
void SuppressInstance(OmSegment& occ, ug_OccInstance& instance) {
  instance.isSuppressed = instance.partOccurrence->isSuppressed = true;
  if (occ.version < kNx3) return;
  instance.suppressState =
      &CreateOccObject(occ, occ.FindOrDeclare(kSuppressStateClass), Tagging::kUntagged);
}

}  // namespace

TVX_ERROR SuppressOccurrence(ug_part& part, ug_OccPartOccurance& occurrence) {
  if (occurrence.IsRoot()) return part.version < kNx10 ? TVX_INVALID_OBJECT : TVX_NO_ERROR;
  occurrence.isSuppressed = true;

  const ug_part* owner = CreateSession().FindOpenPart(BaseNameOfPath(occurrence.parentPartName));
  if (owner == nullptr) return TVX_NO_ERROR;
  // The tag is of no use for a copy made in V15, or when another part has taken the name since.
  ug_OccInstance* instance = FindInstanceByOmTag(owner->OccSegment(), occurrence.instanceTag);
  if (instance != nullptr && instance->partOccurrence->partName == occurrence.partName) {
    SuppressInstance(owner->OccSegment(), *instance);
  }
  return TVX_NO_ERROR;
}

}  // namespace Tessra
