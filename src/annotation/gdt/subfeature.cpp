/*
 * Makes objects that each point to one member, in two classes with a common parent. Both public
 * functions end in CreateSubfeature, which declares the classes and makes the hash set of the
 * class along with its first object. Names are kept unique by a set in the segment's state;
 * tolerances are made on every call.
 */
#include "annotation/gdt/subfeature.h"

#include <unordered_set>

#include "annotation/gdt/shared_classes.h"
#include "om/hash_sets.h"
#include "om/record_writer.h"

namespace Tessra {
namespace {

constexpr std::string_view kSubfeature = "UGS::TOL_FEAT_subfeature";

// clang-format off
constexpr ClassDeclaration kToleranceClasses[] = {
  {kAlways, "UGS::TOL_FEAT_subfeature_tol",  kTolFeatModule, kTolFeatVersion, 60000, "UGS::VIEW_parametric", kSubfeature,      {0xD3C24257, 0x02CC5D05}},
  {kAlways, kSubfeature,                     kTolFeatModule, kTolFeatVersion, 59000, "UGS::OM::HashSet",     kVersionedObject, {0xDB2A8A5B, 0xDFA1AF64}},
};

// The parent is the same class as in the table above and needs the same number and ids. Only its
// place differs: the end instead of a named neighbour.
constexpr ClassDeclaration kNameClasses[] = {
  {kAlways, "UGS::TOL_FEAT_subfeature_name", kTolFeatModule, kTolFeatVersion, 56000, "UGS::KEYWORD",         kSubfeature,      {0xDD21B39F, 0x02CC5D05}},
  {kAlways, kSubfeature,                     kTolFeatModule, kTolFeatVersion, 59000, kAtEnd,                 kVersionedObject, {0xDB2A8A5B, 0xDFA1AF64}},
};
// clang-format on

struct NamedObjects {
  std::unordered_set<const ug_entity*> objects;
};

void CreateSubfeature(OmSegment& segment, std::span<const ClassDeclaration> classes,
                      std::string_view setName, const ug_entity* member) {
  OmClassRecord& subfeatures = segment.FindOrDeclare(classes);
  // Tested before the new object is made, as the count is never zero afterwards. A part without
  // subfeatures of this class therefore gets no set from here.
  if (subfeatures.GetInstanceCount() == 0) FindOrCreateOldHashSet(segment, setName);
  subfeatures.CreateInstance<Subfeature>(Tagging::kUntagged).member = member;
}

}  // namespace

void Subfeature::Write(ug_part& part, OmSegment& segment, int ordinal) {
  RecordWriter(part, segment).Opening().U32(ordinal).Object(member);
}

void CreateSubfeatureTolerance(OmSegment& segment, const ug_entity* member) {
  CreateSubfeature(segment, kToleranceClasses, "TOL_FEAT_subfeature_tol", member);
}

void FindOrCreateSubfeatureName(OmSegment& segment, const ug_entity* member) {
  // insert reports false for a member that already has a name. Members are told apart by address,
  // so two equal objects get a name each.
  if (!segment.State<NamedObjects>().objects.insert(member).second) return;
  CreateSubfeature(segment, kNameClasses, "TOL_FEAT_subfeature_name", member);
}

}  // namespace Tessra
