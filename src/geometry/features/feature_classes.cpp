// The order of the declarations matters: a class goes to the end of the class table when its anchor
// is not there yet.

#include "geometry/features/feature_classes.h"

#include "om/segment.h"

namespace Tessra {
namespace {

using namespace CmClass;

// The constants carry the names used from NX 5 on; rows for older versions spell theirs out
// without the prefix. Some of these classes have no row here: kStorable, kVersioned and kTagged
// appear only as parents, kAuditEntry and kNativeService only as anchors.
constexpr std::string_view kAuditEntry = "UGS::OM::SaveAuditTrailEntry";
constexpr std::string_view kStorable = "UGS::OM::StorableObject";
constexpr std::string_view kVersioned = "UGS::OM::VersionedObject";
constexpr std::string_view kTagged = "UGS::OM::TaggedObject";
constexpr std::string_view kSubObject = "UGS::OM::SubObject";
constexpr std::string_view kSet = "UGS::OM::Set";
constexpr std::string_view kOptAttValue = "UGS::OM::OptAttValue";
constexpr std::string_view kRmEntity = "UGS::RM_entity";
constexpr std::string_view kObject = "UGS::CM_object";
constexpr std::string_view kReference = "UGS::CM_reference";  // also a module
constexpr std::string_view kGenericNode = "UGS::CM_GENERIC_NODE";
constexpr std::string_view kFeatureParms = "UGS::FEATURE_PARMS";
constexpr std::string_view kDatumParms = "UGS::DATUM_PARMS";
constexpr std::string_view kNativeService = "UGS::System::NativeVersioningService";

// Both ends belong to the range, so kNx5To7 and kNx8To10 meet without gap or overlap and a class
// gets one row for each version.
constexpr VersionRange kNx1To3 = Between(kNx1, kNx3);
constexpr VersionRange kNx5To7 = Between(kNx5, kNx7);
constexpr VersionRange kNx5To8 = Between(kNx5, kNx8);
constexpr VersionRange kNx5To10 = Between(kNx5, kNx10);
constexpr VersionRange kNx8To10 = Between(kNx8, kNx10);
constexpr VersionRange kNx1980To2212 = Between(kNx1980, kNx2212);

// Module versions before NX 12. NX 7 declares its classes with those of NX 5, but for the datums.
constexpr ByVersion kCmVersion = {{kV15, 13}, {kNx1, 16}, {kNx3, 18},
                                  {kNx5, 19}, {kNx8, 22}, {kNx10, 24}};
// An entry holds until the next one: NX 1 to NX 7 take 15, NX 8 and NX 10 take 16.
constexpr ByVersion kReferenceVersion = {{kV15, 14}, {kNx1, 15}, {kNx8, 16}};
constexpr ByVersion kFeaturesVersion = {{kV15, 58}, {kNx1, 74}, {kNx3, 79}, {kNx5, 83}, {kNx8, 84}};
constexpr ByVersion kCmFeaturesVersion = {{kNx3, 2}, {kNx5, 14}, {kNx8, 30}, {kNx10, 38}};
// Begins at NX 3 because the parameter classes of NX 1 are in the module FEATURES and take its
// version. NX 7 has an entry of its own here: 10, where NX 5 has 9.
constexpr ByVersion kDatumVersion = {{kNx3, 6}, {kNx5, 9}, {kNx7, 10}, {kNx8, 12}, {kNx10, 14}};

// clang-format off

// ---- Before NX 12. From NX 1 the segment is seeded with FEATURE_RECORD, CM_STUB_PARMS, RM_entity
// and FEATURE_PARMS, so only V15 has rows for those.

constexpr ClassDeclaration kOldListClass[] = {
  {UpTo(kNx3), "CM_LIST", "CM_list",      5, 600, "OM_save_audit_trail_entry"},
  {kNx5To7,    kList,     "UGS::CM_list", 5, 600, kAuditEntry},
};

// From NX 8 the list class is no good as an anchor: for a body it is declared only later, in
// kOldBodyClasses, and the face reference would go to the end of the table.
constexpr ClassDeclaration kOldFaceReferenceClass[] = {
  {UpTo(kNx3), "FACE_REFERENCE", "CM_reference", kReferenceVersion, 200, "CM_LIST"},
  {kNx5To7,    kFaceReference,   kReference,     kReferenceVersion, 200, kList},
  {kNx8To10,   kFaceReference,   kReference,     kReferenceVersion, 200, kAuditEntry, kReference},
};

// For segments that have the face reference class, which must be declared first because each row
// is anchored on it.
constexpr ClassDeclaration kOldEdgeReferenceClass[] = {
  {UpTo(kNx3), "EDGE_REFERENCE", "CM_reference", kReferenceVersion, 300, "FACE_REFERENCE"},
  {kNx5To10,   kEdgeReference,   kReference,     kReferenceVersion, 300, kFaceReference, kReference},
};

// In a segment without face references it takes their place.
constexpr ClassDeclaration kOldLoneEdgeReferenceClass[] = {
  {UpTo(kNx3), "EDGE_REFERENCE", "CM_reference", kReferenceVersion, 300, "CM_LIST"},
  {kNx5To7,    kEdgeReference,   kReference,     kReferenceVersion, 300, kList},
  {kNx8To10,   kEdgeReference,   kReference,     kReferenceVersion, 300, kAuditEntry, kReference},
};

// Most rows are anchored on a row above them, so moving one can send its class to the end of the
// table. In V15 one chain runs from FEATURE_RECORD to CM_NODE. It hangs on EDGE_REFERENCE, so if
// no body so far has edges, FEATURE_RECORD goes to the end and the chain follows it. From NX 8 the
// list class is declared here, after the hash set, and the EID and KI nodes are gone, as
// AddOldBodyNodes no longer runs.
constexpr ClassDeclaration kOldBodyClasses[] = {
  {Only(kV15), "FEATURE_RECORD",  "FEATURES",     58, 4600, "EDGE_REFERENCE"},
  {Only(kV15), "BREF",            "CM",           13, 400,  "FEATURE_RECORD"},
  {Only(kV15), "OM_2hash_set",    "OM",           1,  170,  "BREF"},
  {Only(kV15), "BREP_PARMS",      "FEATURES",     58, 7600, "OM_2hash_set"},
  {Only(kV15), "CM_EID_NODE",     "CM_list",      5,  400,  "BREP_PARMS"},
  {Only(kV15), "CM_KI_NODE",      "CM_list",      5,  500,  "CM_EID_NODE"},
  {Only(kV15), "CM_NODE",         "CM_list",      5,  300,  "CM_KI_NODE"},
  {Only(kV15), "CM_reference",    "CM_reference", 14, 100,  "OM_subobject"},
  {Only(kV15), "CM_object",       "CM",           13, 300,  "CM_referenced"},  // no such class
  {Only(kV15), "RM_entity",       "RM",           12, 200,  "CM_object"},
  {Only(kV15), "OM_set",          "OM",           1,  160,  "RM_entity"},
  {Only(kV15), "FEATURE_PARMS",   "FEATURES",     58, 200,  "OM_set"},
  {Only(kV15), "CM_GENERIC_NODE", "CM_list",      5,  200,  "FEATURE_PARMS"},

  {kNx1To3, "BREF",            "CM",           kCmVersion,       400,  "FEATURE_RECORD"},
  {kNx1To3, "OM_hash_set",     "OM_BASIC",     6,                400,  "CM_STUB_PARMS"},
  {kNx1To3, "BREP_PARMS",      "FEATURES",     kFeaturesVersion, 7600, "OM_hash_set"},
  {kNx1To3, "CM_EID_NODE",     "CM_list",      5,                400,  "BREP_PARMS"},
  {kNx1To3, "CM_KI_NODE",      "CM_list",      5,                500,  "CM_EID_NODE"},
  {kNx1To3, "CM_NODE",         "CM_list",      5,                300,  "CM_KI_NODE"},
  {kNx1To3, "CM_reference",    "CM_reference", 15,               100,  "OM_subobject"},
  {kNx1To3, "CM_object",       "CM",           kCmVersion,       300,  "CM_reference"},
  {kNx1To3, "OM_set",          "OM",           1,                160,  "FEATURE_PARMS"},
  {kNx1To3, "CM_GENERIC_NODE", "CM_list",      5,                200,  "OM_set"},

  {kNx5To10, kBref,        "UGS::CM",          kCmVersion,              400,  kFeatureRecord, kObject},
  {kNx5To10, kHashSet,     "UGS::OM::Basic",   {{kNx5, 9}, {kNx8, 10}}, 400,  kStubParms,     kSet},
  {kNx8To10, kList,        "UGS::CM_list",     5,                       600,  kHashSet,       kStorable},
  {kNx5To7,  kBrepParms,   "UGS::FEATURES",    kFeaturesVersion,        7600, kHashSet},
  {kNx8To10, kBrepParms,   "UGS::FEATURES",    kFeaturesVersion,        7600, kList,          kFeatureParms},
  {kNx5To10, kBrefData,    "UGS::CM_FEATURES", kCmFeaturesVersion,      5400, kBrepParms,     kSubObject},
  {kNx5To7,  kEidNode,     "UGS::CM_list",     5,                       400,  kBrefData},
  {kNx5To7,  kKiNode,      "UGS::CM_list",     5,                       500,  kEidNode},
  {kNx5To7,  kNode,        "UGS::CM_list",     5,                       300,  kKiNode},
  {kNx8To10, kNode,        "UGS::CM_list",     5,                       300,  kBrefData,      kGenericNode},
  {kNx5To10, kReference,   kReference,         kReferenceVersion,       100,  kSubObject,     kObject},
  {kNx5To10, kObject,      "UGS::CM",          kCmVersion,              300,  kReference,     kVersioned},
  {kNx5To10, kSet,         "UGS::OM::Meta",    1,                       160,  kFeatureParms,  kTagged},
  {kNx5To10, kGenericNode, "UGS::CM_list",     5,                       200,  kSet,           kStorable},
};

// What datum features need in a part without bodies: lists, nodes and the bases of the references,
// but no BREF, hash set or BREP_PARMS. NX 5 and NX 7 have no list row here because kOldListClass
// gives them one. V15 has no rows at all.
constexpr ClassDeclaration kOldDatumClasses[] = {
  {kNx1To3,     "CM_NODE",         "CM_list",      5,                 300, "CM_STUB_PARMS"},
  {Only(kNx1),  "CM_reference",    "CM_reference", kReferenceVersion, 100, "CM_NODE"},
  {Only(kNx3),  "CM_reference",    "CM_reference", kReferenceVersion, 100, "CM_STUB_PARMS"},
  {kNx1To3,     "CM_object",       "CM",           kCmVersion,        300, "CM_reference"},
  {kNx1To3,     "CM_GENERIC_NODE", "CM_list",      5,                 200, "FEATURE_PARMS"},

  {Only(kNx8),  kList,             "UGS::CM_list", 5,                 600, kFeatureRecord},
  {Only(kNx10), kList,             "UGS::CM_list", 5,                 600, kStubParms,    kStorable},
  {kNx5To8,     kNode,             "UGS::CM_list", 5,                 300, kStubParms},
  {Only(kNx10), kNode,             "UGS::CM_list", 5,                 300, kList,         kGenericNode},
  {kNx5To8,     kReference,        kReference,     kReferenceVersion, 100, kNode},
  {Only(kNx10), kReference,        kReference,     kReferenceVersion, 100, kSubObject,    kObject},
  {kNx5To10,    kObject,           "UGS::CM",      kCmVersion,        300, kReference,    kVersioned},
  {kNx5To10,    kGenericNode,      "UGS::CM_list", 5,                 200, kFeatureParms, kStorable},
};

// The base of the plane, axis and coordinate system parameters, yet declared after them. Its
// anchor, the generic node, must already be there from kOldBodyClasses or kOldDatumClasses.
constexpr ClassDeclaration kOldDatumParmsClass[] = {
  {Only(kNx1), "DATUM_PARMS", "FEATURES",   kFeaturesVersion, 210, "CM_GENERIC_NODE"},
  {Only(kNx3), "DATUM_PARMS", "DATUM",      kDatumVersion,    210, "CM_GENERIC_NODE"},
  {kNx5To10,   kDatumParms,   "UGS::DATUM", kDatumVersion,    210, kGenericNode, kFeatureParms},
};

// ---- The parameters of the datums, in all generations.

constexpr ClassDeclaration kPlaneParmsClasses[] = {
  {Only(kNx1),    "ABS_DPLANE_PARMS", "FEATURES",   kFeaturesVersion, 9006, "CM_STUB_PARMS"},
  {Only(kNx3),    "ABS_DPLANE_PARMS", "DATUM",      kDatumVersion,    9006, "CM_STUB_PARMS"},
  {kNx5To10,      kPlaneParms,        "UGS::DATUM", kDatumVersion,    9006, kStubParms, kDatumParms},

  {Only(kNx12),   kPlaneParms, "UGS::DATUM", 14, 9006, kVersioningService, kDatumParms,   {0xE19A5FA7, 0xF0106FAF}},
  {Only(kNx12),   kDatumParms, "UGS::DATUM", 14, 210,  kNativeService,     kFeatureParms, {0xCC1F1A3B, 0xEAAC85A7}},
  {From(kNx1980), kPlaneParms, "UGS::DATUM", 14, 9006, kVersioningService, kDatumParms,   {0x07D26FE1, 0xF0106FAF}},
  {From(kNx1980), kDatumParms, "UGS::DATUM", 14, 210,  kNativeService,     kFeatureParms, {0xE584CDCE, 0xEAAC85A7}},
};

// From NX 1980 the anchors are the list classes, unlike in the tables for planes and coordinate
// systems. This table is declared before kListClasses, so the anchors exist only if an earlier
// body or datum brought them; otherwise both classes go to the end.
constexpr ClassDeclaration kAxisParmsClasses[] = {
  {Only(kNx1),    "ABS_DAXIS_PARMS", "FEATURES",   kFeaturesVersion, 9000, "CM_STUB_PARMS"},
  {Only(kNx3),    "ABS_DAXIS_PARMS", "DATUM",      kDatumVersion,    9000, "CM_STUB_PARMS"},
  {kNx5To10,      kAxisParms,        "UGS::DATUM", kDatumVersion,    9000, kStubParms, kDatumParms},

  {Only(kNx12),   kAxisParms,  "UGS::DATUM", 14, 9000, kVersioningService, kDatumParms,   {0xA29E9DA3, 0x8A976FBF}},
  {Only(kNx12),   kDatumParms, "UGS::DATUM", 14, 210,  kNativeService,     kFeatureParms, {0xCC1F1A3B, 0xEAAC85A7}},
  {From(kNx1980), kAxisParms,  "UGS::DATUM", 14, 9000, kNode,              kDatumParms,   {0x5E9DA8F2, 0x8A976FBF}},
  {From(kNx1980), kDatumParms, "UGS::DATUM", 14, 210,  kGenericNode,       kFeatureParms, {0xE584CDCE, 0xEAAC85A7}},
};

// The module has its own count: 4 in NX 5 and NX 7, 5 in NX 8, 7 in NX 10 and 8 from NX 12. The
// kDatumParms rows equal those of the plane table, so that either kind of datum can be the first
// in the segment.
constexpr ClassDeclaration kCsysParmsClasses[] = {
  {kNx1To3,       "DATUM_CSYS_PARMS", "DATUM_CSYS",      {{kNx1, 1}, {kNx3, 2}},             100, "CM_STUB_PARMS"},
  {kNx5To10,      kCsysParms,         "UGS::DATUM_CSYS", {{kNx5, 4}, {kNx8, 5}, {kNx10, 7}}, 100, kStubParms, kDatumParms},

  {Only(kNx12),   kCsysParms,  "UGS::DATUM_CSYS", 8,  100, kVersioningService, kDatumParms,   {0x2E8DBCDD, 0x5C563FC8}},
  {Only(kNx12),   kDatumParms, "UGS::DATUM",      14, 210, kNativeService,     kFeatureParms, {0xCC1F1A3B, 0xEAAC85A7}},
  {From(kNx1980), kCsysParms,  "UGS::DATUM_CSYS", 8,  100, kVersioningService, kDatumParms,   {0x41D93FE6, 0x5C563FC8}},
  {From(kNx1980), kDatumParms, "UGS::DATUM",      14, 210, kNativeService,     kFeatureParms, {0xE584CDCE, 0xEAAC85A7}},
};

// ---- From NX 12.

constexpr ClassDeclaration kFaceReferenceClass[] = {
  {Only(kNx12),   kFaceReference, kReference, 16, 200, kAuditEntry, kReference, {0x3DA3DAE5, 0x2BD40EC3}},
  {kNx1980To2212, kFaceReference, kReference, 17, 200, kAuditEntry, kReference, {0xBA5E81A1, 0x2BD40EC3}},
  {From(kNx2412), kFaceReference, kReference, 18, 200, kAuditEntry, kReference, {0xD1C8FD38, 0x2BD40EC3}},
};

// Anchored on the audit entry just like the face reference, so a segment with edges alone needs no
// separate table as it does before NX 12.
constexpr ClassDeclaration kEdgeReferenceClass[] = {
  {Only(kNx12),   kEdgeReference, kReference, 16, 300, kAuditEntry, kReference, {0xD0625C12, 0x0E4D649E}, {kFaceReference}},
  {kNx1980To2212, kEdgeReference, kReference, 17, 300, kAuditEntry, kReference, {0x79BE38DA, 0x0E4D649E}, {kFaceReference}},
  {From(kNx2412), kEdgeReference, kReference, 18, 300, kAuditEntry, kReference, {0x78E5EF5B, 0x0E4D649E}, {kFaceReference}},
};

// The face, edge and base references are in one module, and their tables give it the same version
// in each range: 16, 17, then 18. A change to one belongs in all three.
constexpr ClassDeclaration kReferenceClass[] = {
  {Only(kNx12),   kReference, kReference, 16, 100, kSubObject, kObject, {0x152AF782, 0x886EAF62}},
  {kNx1980To2212, kReference, kReference, 17, 100, kSubObject, kObject, {0x9548E943, 0x3D64B575}},
  {From(kNx2412), kReference, kReference, 18, 100, kSubObject, kObject, {0x7B40142F, 0x3D64B575}},
};

// Datums declare the reference class just before this one. A body declares this one first, so with
// no reference class in the segment yet it goes to the end.
constexpr ClassDeclaration kObjectClass[] = {
  {Only(kNx12),   kObject, "UGS::CM", 26, 300, kReference, kVersioned, {0xE00AEE87, 0xF78D0CA1}},
  {kNx1980To2212, kObject, "UGS::CM", 28, 300, kReference, kVersioned, {0x6A058ED3, 0xF78D0CA1}},
  {From(kNx2412), kObject, "UGS::CM", 29, 300, kReference, kVersioned, {0x8AA8F709, 0xF78D0CA1}},
};

// One row per class serves all versions from NX 12. The node is anchored on the list in the row
// above. The generic node is anchored on kSet, which among these tables only
// kHashSetAndBrefClasses declares, so in a segment without that class it goes to the end.
constexpr ClassDeclaration kListClasses[] = {
  {From(kNx12), kList,        "UGS::CM_list", 5, 600, kVersioningService, kStorable,    {0xBD65B458, 0x4B623646}},
  {From(kNx12), kNode,        "UGS::CM_list", 5, 300, kList,              kGenericNode, {0xA42D5674, 0x18658503}},
  {From(kNx12), kGenericNode, "UGS::CM_list", 5, 200, kSet,               kStorable,    {0x20194D88, 0xF78D0CA1}},
};

// In NX 12 the BREF shares the module UGS::CM and its version 26 with kObject. From NX 1980 it is
// under kOwnModule and stays at version 1 while UGS::CM moves on to 28 and 29.
constexpr ClassDeclaration kHashSetAndBrefClasses[] = {
  {From(kNx12),   kHashSet, "UGS::OM::Basic", 10, 400, kVersioningService, kSet,    {0x82D6CA0D, 0xB0D8B6A9}},
  {From(kNx12),   kSet,     "UGS::OM::Meta",  1,  160, kNativeService,     kTagged, {0x702B746F, 0xD802AE01}},

  {Only(kNx12),   kBref,    "UGS::CM",        26, 400, kFeatureRecord,     kObject, {0x55468941, 0xA6DF6DAF}},
  {kNx1980To2212, kBref,    kOwnModule,       1,  400, kFeatureRecord,     kObject, {0xFB18C64C, 0xA6DF6DAF}},
  {From(kNx2412), kBref,    kOwnModule,       1,  400, kFeatureRecord,     kObject, {0xA3DEB566, 0xA6DF6DAF}},
};

// The list class is declared only after this table, so for the first body kBrepParms finds no
// anchor unless a datum has brought the list. kBrefData then follows kBrepParms. From NX 1980
// kOptIntValue is anchored on kBref, which is why kHashSetAndBrefClasses must come before this
// table.
constexpr ClassDeclaration kBrepDataClasses[] = {
  {Only(kNx12),   kBrepParms,   "UGS::FEATURES",        85, 7600, kList,      kFeatureParms, {0x08245125, 0x02CC5D05}},
  {Only(kNx12),   kBrefData,    "UGS::CM_FEATURES",     45, 5400, kBrepParms, kSubObject,    {0xA4E1CD3D, 0x2BA32D8A}},

  {From(kNx1980), kBrepParms,   "UGS::DESIGN_FEATURES", 1,  7600, kList,      kFeatureParms, {0x7FBA8CEA, 0x02CC5D05}},
  {From(kNx1980), kBrefData,    kOwnModule,             2,  5400, kBrepParms, kSubObject,    {0x7B9CE7D5, 0x43E0822D}},
  {From(kNx1980), kOptIntValue, "UGS::OM::Meta",        1,  331,  kBref,      kOptAttValue,  {0x756A9E68, 0xD802AE01}},
  {From(kNx1980), kOptAttValue, "UGS::OM::Meta",        1,  289,  kRmEntity,  kSubObject,    {0xB94529A1, 0x57F41AFE}},
};
// clang-format on

// The rows' parents count from NX 10; before that the class hierarchy alone gives them.
void DeclareTable(OmSegment& cm, std::span<const ClassDeclaration> table) {
  // Goes in table order, because a row may be anchored on one above it.
  for (const ClassDeclaration& row : table) {
    if (!row.versions.Contains(cm.version)) continue;
    ClassDeclaration declaration = row;
    // Cleared in a copy because one row can span both sides of NX 10: the old kBref row covers NX
    // 5 to NX 10, but its parent kObject counts for NX 10 only.
    if (cm.version < kNx10) declaration.parent = kNoParent;
    cm.GetOrCreateClassRecord(declaration);
  }
}

// The fold over the comma operator runs from left to right, so the order of the arguments is the
// order of declaration.
void Declare(OmSegment& cm, const auto&... tables) { (DeclareTable(cm, tables), ...); }

}  // namespace

// Called for each body, so the edge reference class enters the segment with the first body that
// has edges.
void DeclareBodyFeatureClasses(OmSegment& cm, bool hasEdges) {
  if (cm.version < kNx12) {
    Declare(cm, kOldListClass, kOldFaceReferenceClass);
    // Must stand between the two other calls: the edge reference is anchored on the face
    // reference, and in V15 FEATURE_RECORD is anchored on the edge reference.
    if (hasEdges) Declare(cm, kOldEdgeReferenceClass);
    Declare(cm, kOldBodyClasses);
    return;
  }

  Declare(cm, kHashSetAndBrefClasses, kObjectClass, kBrepDataClasses);
  // Comes after kBrepDataClasses, which declares the class that this record names as its owner.
  if (cm.version >= kNx1980) {
    const std::string owner(kBrefData);
    cm.AddOptAttRecord({owner, 2, owner, std::string(kModifiesParasolidData), 5464});
  }
  Declare(cm, kFaceReferenceClass, kReferenceClass, kListClasses);
  // Can come last here, as none of the tables from NX 12 is anchored on the edge reference.
  if (hasEdges) Declare(cm, kEdgeReferenceClass);
}

// The list class comes from the first table up to NX 7 and from the second in NX 8 and NX 10. In
// NX 10 the list must precede the node that is anchored on it, which the order of the rows
// ensures.
void RegisterDatumFeatureSchema(OmSegment& cm) { Declare(cm, kOldListClass, kOldDatumClasses); }

void DeclareDatumPlaneFeatureClasses(OmSegment& cm) {
  if (cm.version < kNx12) {
    // Lists, nodes and the base reference are missing from this call because a body or
    // RegisterDatumFeatureSchema has declared them before. From NX 12 nothing runs ahead, so the
    // other branch brings them itself.
    Declare(cm, kOldFaceReferenceClass, kPlaneParmsClasses, kOldDatumParmsClass);
  } else {
    Declare(cm, kPlaneParmsClasses, kFaceReferenceClass, kReferenceClass, kObjectClass,
            kListClasses);
  }
}

void DeclareDatumAxisFeatureClasses(OmSegment& cm) {
  if (cm.version < kNx12) {
    // Asks the segment, since the face references can stem from a body or from a plane.
    // AddDatumFeatureRecords takes the planes before the axes, so theirs are found here. In a part
    // with a single axis and nothing else there are none, and the edge reference takes their
    // place.
    const bool hasFaces = cm.FindClassRecordByVersion(kFaceReference) != nullptr;
    hasFaces ? Declare(cm, kOldEdgeReferenceClass) : Declare(cm, kOldLoneEdgeReferenceClass);
    Declare(cm, kAxisParmsClasses, kOldDatumParmsClass);
  } else {
    Declare(cm, kAxisParmsClasses, kEdgeReferenceClass, kReferenceClass, kObjectClass,
            kListClasses);
  }
}

// Needs no test for faces or edges, as AddCsysFeature gives each system three of both.
void DeclareDatumCsysFeatureClasses(OmSegment& cm) {
  if (cm.version < kNx12) {
    // The face reference must come before the edge reference, which is anchored on it in these
    // versions.
    Declare(cm, kCsysParmsClasses, kOldDatumParmsClass, kOldFaceReferenceClass,
            kOldEdgeReferenceClass);
  } else {
    // Here both references are anchored on the audit entry, so the edges can be declared before
    // the faces.
    Declare(cm, kCsysParmsClasses, kListClasses, kEdgeReferenceClass, kReferenceClass, kObjectClass,
            kFaceReferenceClass);
  }
}

}  // namespace Tessra
