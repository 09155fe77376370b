/*
 * Completes reference sets before a part is written. From NX 5, PrepareAssemblyForSave adds bodies
 * to the standard set and an assembly's components to the sets that take them all.
 * ResolveExtReferences turns the instance lists into links, so it must run after everything that
 * adds instances.
 */
#include "assembly/save_passes.h"

#include "assembly/components/component_sets.h"
#include "assembly/occurrences/instance.h"
#include "assembly/occurrences/occ_segment.h"
#include "assembly/occurrences/part_occurrence.h"
#include "assembly/references/old_occ_references.h"
#include "assembly/references/reference_set_builder.h"
#include "geometry/solids/solid_body.h"
#include "part/part.h"

namespace Tessra {
namespace {

std::vector<ReferenceSet*> AllReferenceSets(const OmSegment& main) {
  std::vector<ReferenceSet*> sets;
  // In NX 5 the standard set has a class record of its own, so one name would not find every set.
  for (const auto name : {ReferenceSetClassName(main.version), kModelReferenceSetClass}) {
    const OmClassRecord* record = main.FindClassRecord(name);
    if (record == nullptr) continue;
    for (const auto& set : record->instances()) sets.push_back(&Require<ReferenceSet>(set));
  }
  return sets;
}

void FillStandardReferenceSet(ug_part& part) {
  using enum StandardReferenceSet::FillMode;
  const auto [set, mode] = part.State<StandardReferenceSet>();
  const OmClassRecord* bodies = part.MainSegment().FindClassRecord("UGS::Solid::Body");
  if (set == nullptr || bodies == nullptr) return;

  for (const auto& body : bodies->instances()) {
    const bool isSheet = Require<ug_SolidBody>(body).IsSheet();
    // A solid is compared with kSolidBodies and a sheet with kSheetBodies, so kNoBodies matches
    // neither.
    if (mode == kAllBodies || mode == (isSheet ? kSheetBodies : kSolidBodies)) {
      AddToReferenceSet(part, *set, *body);
    }
  }
}

}  // namespace

void PrepareAssemblyForSave(ug_part& part) {
  if (part.version < kNx5) return;
  FillStandardReferenceSet(part);
  if (!part.isAssembly) return;

  for (ReferenceSet* set : AllReferenceSets(part.MainSegment())) {
    if (!Require<ug_AssyRefDesign>(set).takesAllComponents) continue;
    for (const auto& instance : FindInstanceClass(part.OccSegment())->instances()) {
      // AddToReferenceSet recognises a component by its occurrence, not its instance. One that is
      // listed already stays single.
      AddToReferenceSet(part, *set, *Require<ug_OccInstance>(instance).partOccurrence);
    }
  }
}

void ResolveExtReferences(ug_part& part) {
  FillOldComponentSets(part.MainSegment());
  OldOccReferencesOf(part.OccSegment()).CollectExtReferences();
  // From NX 10 AddComponent has made these links, and a run here would double them.
  for (ReferenceSet* set : AllReferenceSets(part.MainSegment())) {
    for (ug_entity* instance : set->instances.entities()) {
      LinkSetAndInstance(part, *set, Require<ug_OccInstance>(instance));
    }
  }
}

}  // namespace Tessra
