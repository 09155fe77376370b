/*
 * Creates named reference sets in a part and fills them, with a class and storage that depend on
 * the version. CreateReferenceSet reserves the upper-case name before it makes the set, and
 * AddToReferenceSet then sends a component occurrence to the set's instances and any other object
 * to its members. Before NX 10 the members stand in one list in the set itself; from NX 10 they
 * stand in contents objects by kind, each made with its first member. Set and instance are linked
 * at once from NX 10, and before that by a later call of LinkSetAndInstance.
 */
#include "assembly/references/reference_set_builder.h"

#include <algorithm>

#include "assembly/occurrences/instance.h"
#include "assembly/occurrences/part_occurrence.h"
#include "assembly/references/ext_reference.h"
#include "geometry/matrix.h"
#include "part/part.h"
#include "util/text.h"

namespace Tessra {
namespace {

constexpr std::string_view kOneLink = "UGS::RM_one_link_record_area";
constexpr std::string_view kLinks = "UGS::RM_link_record_area";
constexpr std::string_view kOneComplex = "UGS::RM_one_complex_record_area";
constexpr std::string_view kArea = "UGS::RM_record_area";
constexpr std::string_view kComplexRecord = "UGS::RM_complex_record";

// clang-format off
constexpr ByVersion kRmVersion = {{kNx1, 21}, {kNx3, 26}, {kNx5, 30}, {kNx7, 32}, {kNx8, 34}, {kNx10, 40}, {kNx12, 44}, {kNx2212, 47}};

constexpr ClassDeclaration kModelClass[] = {
  {Only(kNx5), kModelReferenceSetClass, "UGS::ASSY", 2, 7000, "UGS::ASSY_reference_design", "UGS::ASSY_reference_design"},
};

constexpr ClassDeclaration kContentsClass[] = {
  {From(kNx10), "UGS::Assy::ReferenceSetContents", kOwnModule, 2, 1000, "UGS::NAMREC", "UGS::OM::TaggedObject", {0x61551F70, 0xF2E8E915}},
};

// What a set needs to list an instance.
constexpr ClassDeclaration kInstanceEntryClass[] = {
  {UpTo(kNx3),            "RSINST",      "RM_complex",      1,  710, "RM_one_link_record_area", "RM_complex_record"},
  {Between(kNx5, kNx7),   "UGS::RSINST", "UGS::RM_complex", 1,  710, kOneLink, kComplexRecord},
  {Only(kNx8),            "UGS::RSINST", "UGS::RM_complex", 2,  710, kOneLink, kComplexRecord},
  {Between(kNx10, kNx12), "UGS::RSINST", "UGS::RM_complex", 2,  710, kOneLink, kComplexRecord, {0x122142DD, 0x24780CA9}},
  {Only(kNx1980),         "UGS::RSINST", "UGS::RM_complex", 2,  710, kOneLink, kComplexRecord, {0x3A08F33B, 0x24780CA9}},
  {Only(kNx2212),         "UGS::RSINST", "UGS::RM_complex", 10, 710, kOneLink, kComplexRecord, {0x2AA29908, 0x24780CA9}},
  {From(kNx2412),         "UGS::RSINST", "UGS::RM_complex", 14, 710, kOneLink, kComplexRecord, {0xDF590DD9, 0x24780CA9}},
};

// What an instance needs to link back to its sets.
constexpr ClassDeclaration kBackLinkClasses[] = {
  {UpTo(kNx3),            "RM_one_link_record_area", "RM", kRmVersion, 1100, "RM_one_complex_record_area", "RM_record_area"},
  {UpTo(kNx3),            "RM_link_record_area",     "RM", kRmVersion, 1200, "RM_one_complex_record_area", "RM_record_area"},
  {Between(kNx5, kNx8),   kOneLink, "UGS::RM", kRmVersion, 1100, kOneComplex, kArea},
  {Between(kNx5, kNx8),   kLinks,   "UGS::RM", kRmVersion, 1200, kOneComplex, kArea},
  {Between(kNx10, kNx12), kOneLink, "UGS::RM", kRmVersion, 1100, kOneComplex, kArea, {0x9F94DFEC, 0x18658503}},
  {Between(kNx10, kNx12), kLinks,   "UGS::RM", kRmVersion, 1200, kOneComplex, kArea, {0x87ABD29B, 0xF2E8E915}},
  {From(kNx1980),         kOneLink, "UGS::RM", kRmVersion, 1100, kOneComplex, kArea, {0xD6D04075, 0x18658503}},
  {From(kNx1980),         kLinks,   "UGS::RM", kRmVersion, 1200, kOneComplex, kArea, {0xACF4BEA3, 0xF2E8E915}},
};
// clang-format on

struct ReferenceSetNames {
  // In upper case. The transparent equality lets HasReferenceSet look up a string_view without
  // building a string.
  std::unordered_set<std::string, StringHash, std::equal_to<>> names;
};

// Only the part's own components count. From NX 10 another occurrence is passed over silently.
bool AddComponent(ug_part& part, ReferenceSet& set, const ug_OccPartOccurance& occurrence) {
  // V15 refuses every occurrence. One without an instance counts as a success from NX 10, though
  // nothing is added, and as a failure before.
  if (part.version == kV15 || occurrence.instance == nullptr) return part.version >= kNx10;
  ug_OccInstance& instance = *occurrence.instance;
  // A repeated instance ends here, or from NX 10 a second link would put instanceReferences out of
  // step with the instance list.
  if (!set.instances.Add(instance)) return true;

  // The set lies in the main segment and the instance in the occurrence segment, so each segment
  // gets the classes for its own side.
  part.MainSegment().Declare(kInstanceEntryClass);
  part.OccSegment().Declare(kBackLinkClasses);
  // For earlier versions ResolveExtReferences does this, once the instance lists are complete.
  if (part.version >= kNx10) LinkSetAndInstance(part, set, instance);
  return true;
}

// Before NX 10 the set has one list, and each member links back to it.
bool AddOldMember(ReferenceSet& set, ug_entity& member) {
  using namespace ObjectType;
  // Compared with typeCode, while ContentsFor compares objectType. The lists differ too: kPlane
  // stands only here, kDatumPlane only there.
  constexpr int kTypes[] = {kPoint, kLine,  kArc,          kConic,    kBCurve, kCoordinateSystem,
                            kPlane, kSolid, kFacetedModel, kDatumAxis};
  if (std::ranges::count(kTypes, member.typeCode) == 0) return false;
  // Add returns false for a member that is listed already, so the member gets one back link to the
  // set however often it is added.
  if (set.members.Add(member)) member.AddReferenceSet(set);
  return true;
}

// Null for a type that no set holds.
ug_assyReferencesetContents** ContentsFor(ug_AssyRefDesign& set, int objectType) {
  using namespace ObjectType;
  constexpr int kCurveTypes[] = {kPoint,  kLine,      kArc,        kConic,
                                 kBCurve, kDatumAxis, kDatumPlane, kCoordinateSystem};
  // Gives the address of the field, not its value, so that AddMember can fill it while it is still
  // null.
  if (objectType == kSolid) return &set.bodyContents;
  if (objectType == kFacetedModel) return &set.facetBodyContents;
  return std::ranges::count(kCurveTypes, objectType) != 0 ? &set.curveContents : nullptr;
}

bool AddMember(OmSegment& main, ug_AssyRefDesign& set, ug_entity& member) {
  ug_assyReferencesetContents** contents = ContentsFor(set, member.objectType);
  if (contents == nullptr) return false;
  // A set of solids alone keeps curveContents and facetBodyContents null, since each is made only
  // when a member of its kind arrives.
  if (*contents == nullptr) {
    *contents = &main.FindOrDeclare(kContentsClass)
                     .CreateInstance<ug_assyReferencesetContents>(Tagging::kUntagged);
  }
  (*contents)->members.Add(member);
  // Also true for a repeated member, which the list drops. Unlike AddOldMember, this makes no back
  // link.
  return true;
}

}  // namespace

std::string_view ReferenceSetClassName(int version) {
  if (version < kNx3) return "ES_base_reference_set";
  if (version == kNx3) return "ASSY_reference_design";
  return version == kNx5 ? "UGS::ASSY_reference_design" : "UGS::Assy::ReferenceSet";
}

// EMPTY and ENTIRE PART are refused before they are stored, so this returns false for both.
bool HasReferenceSet(ug_part& part, std::string_view name) {
  return part.State<ReferenceSetNames>().names.contains(name);
}

TVX_ERROR CreateReferenceSet(ug_part& part, const char* name, const Vec3& origin, bool isStandard,
                             ReferenceSet*& created) {
  if (name == nullptr || *name == '\0') return TVX_NAME_MISSING;
  const std::string upperName = DuplicateUpper(name);
  // Checked before the insert, so that a name that is too long is not left reserved: 255
  // characters pass, 256 do not.
  if (upperName.size() > ReferenceSet::kMaxNameLength) return TVX_INVALID_DATA;
  // The insert tests and reserves in one step: after "Frame", a set named "FRAME" fails. The fixed
  // names come first, so that they never enter the list.
  if (upperName == "EMPTY" || upperName == "ENTIRE PART" ||
      !part.State<ReferenceSetNames>().names.insert(upperName).second) {
    return TVX_NAME_IN_USE;
  }

  OmSegment& main = part.MainSegment();
  // The general class must be declared before this call, since its lookup is used without a null
  // test. The class of the standard set in NX 5 is declared here when it is needed.
  OmClassRecord& sets = isStandard && part.version == kNx5
                            ? main.FindOrDeclare(kModelClass)
                            : *main.FindClassRecord(ReferenceSetClassName(part.version));
  auto& set = sets.CreateInstance<ReferenceSet>(Tagging::kTagged);
  set.name = upperName;
  set.origin = origin;
  if (isStandard) set.subtype = ReferenceSet::kModelSubtype;

  // The set's axes are those of the part. The matrix may be one that other objects use, so the set
  // counts itself as a further user.
  ug_Matrix& matrix = FindOrCreateMatrix(main, {1, 0, 0}, {0, 1, 0});
  matrix.AddReference();
  set.matrix = &matrix;
  created = &set;
  return TVX_NO_ERROR;
}

bool AddToReferenceSet(ug_part& part, ReferenceSet& set, ug_entity& member) {
  if (const auto* occurrence = As<ug_OccPartOccurance>(&member)) {
    return AddComponent(part, set, *occurrence);
  }
  // Only ug_AssyRefDesign has the contents fields, so from NX 10 the set must be of that type.
  return part.version < kNx10
             ? AddOldMember(set, member)
             : AddMember(part.MainSegment(), Require<ug_AssyRefDesign>(&set), member);
}

void LinkSetAndInstance(ug_part& part, ReferenceSet& set, ug_OccInstance& instance) {
  OmSegment& occ = part.OccSegment();
  // The set keeps an index and the instance a pointer, each for a reference in its own segment.
  // Each call appends without looking for an earlier link, so it may run once for a pair, in the
  // order of the set's instances.
  set.instanceReferences.push_back(FindOrAddOwnFileReference(part.MainSegment(), instance));
  instance.refSetReferences.push_back(&ExtReferenceAt(occ, FindOrAddOwnFileReference(occ, set)));
}

}  // namespace Tessra
