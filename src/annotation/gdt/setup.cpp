/*
 * Builds the GD&T tables of a segment once and the root object that refers to them. InitGdtTables
 * guards itself with a flag in the segment's state and then runs the steps in a fixed order. The
 * root stores no pointers: its Write looks up sets and tables by name when the part is saved, so
 * the root can be made first.
 */
#include "annotation/gdt/setup.h"

#include <utility>

#include "annotation/gdt/shared_classes.h"
#include "annotation/gdt/tables/keywords.h"
#include "annotation/gdt/tables/labels.h"
#include "annotation/gdt/tables/rules.h"
#include "annotation/gdt/tables/symbols.h"
#include "om/record_writer.h"

namespace Tessra {
namespace {

constexpr std::string_view kRoot = "UGS::TOL_FEAT_specification";
constexpr std::string_view kModelRoot = "UGS::SMRT_MODEL_specification";
constexpr std::string_view kAnnotRoot = "UGS::ANNOT_specification";
constexpr std::string_view kSubObject = "UGS::OM::SubObject";

// clang-format off
constexpr ClassDeclaration kRootClasses[] = {
  {UpTo(kNx12),   kRoot,       kTolFeatModule,    kTolFeatVersion,     21000, "UGS::LIGHT_source", kModelRoot,       {0x814B2DA4, 0x37DFD0DA}},
  {UpTo(kNx12),   kModelRoot,  "UGS::SMRT_MODEL", 6,                   53000, kSubObject,          kAnnotRoot,       {0x6D8F5E11, 0x02CC5D05}},
  {UpTo(kNx12),   kAnnotRoot,  kAnnotModule,      kAnnotModuleVersion, 18000, kModelRoot,          "UGS::RM_entity", {0x89014C46, 0x02CC5D05}},

  {From(kNx1980), kRoot,       kTolFeatModule,    kTolFeatVersion,     21000, "UGS::LIGHT_source", kModelRoot,       {0x73965831, 0x37DFD0DA}},
  {From(kNx1980), kModelRoot,  "UGS::SMRT_MODEL", 6,                   53000, kSubObject,          kAnnotRoot,       {0x62C92A9C, 0x02CC5D05}},
  {From(kNx1980), kAnnotRoot,  kAnnotModule,      kAnnotModuleVersion, 18000, kModelRoot,          "UGS::RM_entity", {0xB50AB6D8, 0x02CC5D05}},
  {From(kNx1980), "UGS::FEAT", kOwnModule,        13,                  1000,  kAnnotRoot,          kSubObject,       {0x469F9822, 0x02CC5D05}},
};

// The rows declare two different classes, not two forms of one. Only from NX 1980 is it the class
// that the tables name as their parent.
constexpr ClassDeclaration kVersionedObjectClass[] = {
  {UpTo(kNx12),   "UGS::Annot::VersionedObject", kOwnModule,      1, 1000, kSubObject,                "UGS::RM_displayable_entity", {0xF6E45A62, 0xF224B870}},
  {From(kNx1980), kVersionedObject,              "UGS::OM::Meta", 1, 196,  "UGS::OM::MethodicObject", "UGS::OM::TaggedObject",      {0x0CB0513D, 0x387A5156}},
};
// clang-format on

struct GdtTablesState {
  bool made = false;
};

void CreateToleranceSpecification(OmSegment& segment) {
  // The class record stands for the object: where it exists, no second root is made.
  if (segment.FindClassRecord(kRoot) != nullptr) return;
  OmClassRecord& roots = segment.FindOrDeclare(kRootClasses);
  roots.ringHead = true;
  roots.CreateInstance<ug_TolFeatSpecifc>(Tagging::kUntagged);
}

}  // namespace

void ug_TolFeatSpecifc::Write(ug_part& part, OmSegment& segment, int /*ordinal*/) {
  // The lookup waits until writing because some sets come late. Those of the subfeatures are made
  // with the first subfeature, long after this root.
  const auto set = [&](std::string_view name) { return FindOldHashSet(segment, name); };

  RecordWriter out(part, segment);
  out.Opening(nextInRing).NoClass().TypeDescriptor(objectType, 0, 3, 0);
  out.Object(set("TOL_FEAT_feature")).Object(FindLabelTable(segment)).U8(0);
  out.Instance("UGS::KEYWORD_table").Object(set("TOL_FEAT_subfeature_name"));
  // The root's own declarations include UGS::FEAT only from NX 1980. In an older part it is there
  // only if another builder declared it, so none has to be allowed.
  out.ClassOrNone("UGS::FEAT").Object(set("TOL_FEAT_subfeature_tol"));
  out.Instance("UGS::GDT_RULES_table").Object(set("TOL_FEAT_drf_single"));

  out.NoObject().U32(2, 2).NoObject().U32(2).U16(0, 2, 1, 2, 1, 2, 3).U8(1).U16(0, 0);
  // Both endings take six bytes, 2 + 1 + 2 + 1 against six single ones, but their contents differ,
  // so one cannot replace the other.
  out.version() < kNx12 ? out.U16(0).U8(1).U16(1).U8(0) : out.U8(0, 0, 1, 1, 1, 1);
}

void InitGdtTables(OmSegment& segment) {
  // Returns the old flag and sets it in one step: the first call for a segment gets false and goes
  // on, later ones get true and leave.
  if (std::exchange(segment.State<GdtTablesState>().made, true)) return;

  CreateToleranceSpecification(segment);
  // The order matters to the class rows. Those of the keyword and symbol tables name the label
  // table as their neighbour, and that of the rules table names the keyword table.
  CreateLabelTable(segment);
  CreateKeywordTable(segment);
  CreateSymbolTable(segment);
  CreateGdtRulesTable(segment);
  // Has to come before the characteristics: it describes their sets by index ranges, and the next
  // step fills the positions.
  CreateGdtRulesFeatureType(segment);
  CreateGdtRulesCharacteristic(segment);
  FindOrCreateOldHashSet(segment, "TOL_FEAT_feature");
  segment.Declare(kVersionedObjectClass);
}

}  // namespace Tessra
