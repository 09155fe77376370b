/*
 * Declares the classes that faceted bodies need and returns the record of the main one: model,
 * topology or JT body. Each table begins with rows for that class, one for each range of versions,
 * and continues with the companion classes that go with it. The three public functions pass their
 * table to the segment, directly or through FindOrDeclareAfter where the place of the class
 * depends on what the segment already holds, and then set ringHead, so callers should get the
 * record from here and not look it up themselves.
 */
#include "geometry/facets/facet_classes.h"

#include "om/segment.h"

namespace Tessra {
namespace {

// The prefixed names serve from NX 5 on; rows for NX 1 and NX 3 spell out the older names without
// the prefix. kFacet, kJt and kComplex fill the module column.
constexpr std::string_view kFacet = "UGS::FACET";
constexpr std::string_view kModel = "UGS::FACET_model";
constexpr std::string_view kTopology = "UGS::FACET_topology";
constexpr std::string_view kBody = "UGS::FACET_body";
constexpr std::string_view kJt = "UGS::Facet::JT::JT";
constexpr std::string_view kJtBody = "UGS::Facet::JT::Body";
constexpr std::string_view kLod = "UGS::Facet::JT::BodyLOD";
constexpr std::string_view kComplex = "UGS::RM_complex";
constexpr std::string_view kBox = "UGS::BBOXVL";
constexpr std::string_view kMass = "UGS::MASSPR";

// These occur only as anchors or parents. The tables here do not declare them.
constexpr std::string_view kSolid = "UGS::Solid::Body";
constexpr std::string_view kBaseSet = "UGS::ES_base_reference_set";
constexpr std::string_view kOldSet = "UGS::ASSY_reference_design";
constexpr std::string_view kSet = "UGS::Assy::ReferenceSet";
constexpr std::string_view kOneLink = "UGS::RM_one_link_record_area";
constexpr std::string_view kFontEntry = "UGS::UGFONT_entry";
constexpr std::string_view kRecord = "UGS::RM_complex_record";
constexpr std::string_view kDisplayable = "UGS::RM_displayable_entity";
constexpr std::string_view kSubObject = "UGS::OM::SubObject";

// An entry holds until the next one listed, so NX 1980 has no entry of its own and takes the 40 of
// NX 12.
constexpr ByVersion kFacetVersion = {{kNx1, 15}, {kNx3, 21},  {kNx5, 28},  {kNx7, 33},
                                     {kNx8, 37}, {kNx10, 38}, {kNx12, 40}, {kNx2212, 41}};
// Shared by the box and mass rows of all three tables, so a change here reaches each of them.
constexpr ByVersion kComplexVersion = {
    {kNx1, 1}, {kNx8, 2}, {kNx1980, 9}, {kNx2212, 10}, {kNx2412, 14}};
// Begins at NX 5, like the JT rows that use it.
constexpr ByVersion kJtVersion = {{kNx5, 8}, {kNx7, 10}, {kNx12, 11}, {kNx1980, 13}, {kNx2412, 14}};

// clang-format off
constexpr ClassDeclaration kModelClasses[] = {
  {Only(kNx1),            "FACET_model", "FACET", kFacetVersion, 4000, "ES_base_reference_set", kNoParent, {}, {"SOLID_body", "DAXIS", "DPLANE"}},
  {Only(kNx3),            "FACET_model", "FACET", kFacetVersion, 4000, "ASSY_reference_design", kNoParent, {}, {"SOLID_body", "DAXIS", "DPLANE"}},
  {Only(kNx5),            kModel,        kFacet,  kFacetVersion, 4000, kOldSet, kNoParent, {}, {kSolid, "UGS::DAXIS", "UGS::DPLANE"}},
  {Between(kNx7, kNx8),   kModel,        kFacet,  kFacetVersion, 4000, kSet,    kNoParent, {}, {kSolid, "UGS::DAXIS", "UGS::DPLANE"}},
  {Between(kNx10, kNx12), kModel,        kFacet,  kFacetVersion, 4000, kSet,    "UGS::RM_entity", {0xFE081399, 0x90E70B28}},
  {Only(kNx1980),         kModel,        kFacet,  kFacetVersion, 4000, kSet,    "UGS::RM_entity", {0xB980B84B, 0x90E70B28}},
  {From(kNx2212),         kModel,        kFacet,  kFacetVersion, 4000, kSet,    "UGS::RM_entity", {0x01AA5847, 0x90E70B28}},

  {Between(kNx1, kNx3), "BBOXVL", "RM_complex", kComplexVersion, 851,   "FTE"},
  {Only(kNx5),          kBox,     kComplex,     kComplexVersion, 851,   "UGS::RM_double_record_area"},
  {Only(kNx7),          kBox,     kComplex,     kComplexVersion, 851,   "UGS::LIGHT"},
  {Only(kNx8),          kBox,     kComplex,     kComplexVersion, 851,   "UGS::RM_double_record_area"},
  {Only(kNx3),          "MASSPR", "RM_complex", kComplexVersion, 906,   "RM_one_complex_record_area"},
  {Between(kNx5, kNx8), kMass,    kComplex,     kComplexVersion, 906,   "UGS::FTE"},
  {Between(kNx5, kNx8), kBody,    kFacet,       kFacetVersion,   28000, kBaseSet},
};

// Up to NX 8 the topology class is declared alone; from NX 10 the box, mass and body rows come
// with it. From NX 10 the topology row is anchored on kModel, which this table does not declare.
// Where a mass row is anchored on kBox, the box row of that version stands before it, and that
// order should be kept.
constexpr ClassDeclaration kTopologyClasses[] = {
  {Only(kNx1),          "FACET_topology", "FACET", kFacetVersion, 5000, "ES_base_reference_set", kNoParent, {}, {"SOLID_body", "FACET_model"}},
  {Only(kNx3),          "FACET_topology", "FACET", kFacetVersion, 5000, "ASSY_reference_design", kNoParent, {}, {"SOLID_body", "FACET_model"}},
  {Only(kNx5),          kTopology,        kFacet,  kFacetVersion, 5000, kOldSet, kNoParent, {}, {kSolid, kModel}},
  {Between(kNx7, kNx8), kTopology,        kFacet,  kFacetVersion, 5000, kSet,    kNoParent, {}, {kSolid, kModel}},

  {Between(kNx10, kNx12), kTopology, kFacet,   kFacetVersion,   5000,  kModel,   kBody,        {0x7757E86A, 0x851EDDFF}},
  {Between(kNx10, kNx12), kBox,      kComplex, kComplexVersion, 851,   kOneLink, kRecord,      {0x17033CA7, 0x1C1A2813}},
  {Between(kNx10, kNx12), kMass,     kComplex, kComplexVersion, 906,   kOneLink, kRecord,      {0xBECDAE23, 0x9523B99D}},
  {Between(kNx10, kNx12), kBody,     kFacet,   kFacetVersion,   28000, kBaseSet, kDisplayable, {0xBF2AE324, 0x97AE6064}},

  {Only(kNx1980), kTopology, kFacet,   kFacetVersion,   5000,  kModel,   kBody,        {0x4ECCEC3F, 0x851EDDFF}},
  {Only(kNx1980), kBody,     kFacet,   kFacetVersion,   28000, kBaseSet, kDisplayable, {0xD18853A8, 0x97AE6064}},
  {Only(kNx1980), kBox,      kComplex, kComplexVersion, 851,   kOneLink, kRecord,      {0x3E3438C3, 0x1C1A2813}},
  {Only(kNx1980), kMass,     kComplex, kComplexVersion, 906,   kOneLink, kRecord,      {0x5EEA4B78, 0xC104F10B}},

  {From(kNx2212), kTopology, kFacet,   kFacetVersion,   5000,  kModel,   kBody,        {0x73464463, 0x851EDDFF}},
  {From(kNx2212), kBody,     kFacet,   kFacetVersion,   28000, kBaseSet, kDisplayable, {0xDE853EA8, 0x97AE6064}},
  {Only(kNx2212), kBox,      kComplex, kComplexVersion, 851,   kOneLink, kRecord,      {0x7AA16816, 0x1C1A2813}},
  {Only(kNx2212), kMass,     kComplex, kComplexVersion, 906,   kBox,     kRecord,      {0xBEE96C01, 0xE157E6AF}},
  {Only(kNx2412), kBox,      kComplex, kComplexVersion, 851,   kOneLink, kRecord,      {0x070376D4, 0x1C1A2813}},
  {Only(kNx2412), kMass,     kComplex, kComplexVersion, 906,   kBox,     kRecord,      {0x79161213, 0x44118DE2}},
};

// There are no rows before NX 5, so JtBodyClass is meant for later versions only. The box, mass
// and body rows repeat the word pairs that kTopologyClasses has for the same version, while the
// anchors may differ: in NX 10 the box follows kFontEntry here but kOneLink there. A pair that
// changes in one table has to change in the other.
constexpr ClassDeclaration kJtClasses[] = {
  {Only(kNx5),          kJtBody, kJt, kJtVersion, 1000, kOldSet, kNoParent, {}, {kSolid, kModel}},
  {Between(kNx7, kNx8), kJtBody, kJt, kJtVersion, 1000, kSet,    kNoParent, {}, {kSolid, kModel}},
  {Only(kNx10),         kJtBody, kJt, kJtVersion, 1000, kSet,    kBody},
  {Only(kNx12),         kJtBody, kJt, kJtVersion, 1000, kSet,    kBody, {0x322D094A, 0x6768DAB5}, {kSolid, kTopology}},
  {Only(kNx1980),       kJtBody, kJt, kJtVersion, 1000, kSet,    kBody, {0x10403039, 0x8FB6F234}, {kSolid, kTopology}},
  {Only(kNx2212),       kJtBody, kJt, kJtVersion, 1000, kSet,    kBody, {0x4BFCFE13, 0x8FB6F234}, {kSolid, kTopology}},
  {Only(kNx2412),       kJtBody, kJt, kJtVersion, 1000, kSet,    kBody, {0x0F6F44B8, 0x9CD9856C}, {kSolid, kTopology}},

  {Only(kNx5),          kBox,  kComplex, kComplexVersion, 851,   "UGS::RM_double_record_area"},
  {Only(kNx7),          kBox,  kComplex, kComplexVersion, 851,   "UGS::LIGHT"},
  {Only(kNx8),          kBox,  kComplex, kComplexVersion, 851,   kFontEntry},
  {Between(kNx5, kNx7), kMass, kComplex, kComplexVersion, 906,   "UGS::FTE"},
  {Only(kNx8),          kMass, kComplex, kComplexVersion, 906,   kFontEntry},
  {Between(kNx5, kNx8), kLod,  kJt,      kJtVersion,      3000,  kBaseSet},
  {Between(kNx5, kNx8), kBody, kFacet,   kFacetVersion,   28000, kBaseSet},

  {Between(kNx10, kNx12), kBox,  kComplex, kComplexVersion, 851,   kFontEntry,    kRecord,      {0x17033CA7, 0x1C1A2813}},
  {Between(kNx10, kNx12), kMass, kComplex, kComplexVersion, 906,   kBox,          kRecord,      {0xBECDAE23, 0x9523B99D}},
  {Between(kNx10, kNx12), kLod,  kJt,      kJtVersion,      3000,  "UGS::NAMREC", kSubObject,   {0xCD4FD6AE, 0x601E56EF}},
  {Between(kNx10, kNx12), kBody, kFacet,   kFacetVersion,   28000, kBaseSet,      kDisplayable, {0xBF2AE324, 0x97AE6064}},

  {Only(kNx1980), kBody, kFacet,   kFacetVersion,   28000, kBaseSet,      kDisplayable, {0xD18853A8, 0x97AE6064}},
  {Only(kNx1980), kLod,  kJt,      kJtVersion,      3000,  "UGS::NAMREC", kSubObject,   {0x39ED3E16, 0xFF857BFE}},
  {Only(kNx1980), kBox,  kComplex, kComplexVersion, 851,   "UGS::NAMREC", kRecord,      {0x3E3438C3, 0x1C1A2813}},
  {Only(kNx1980), kMass, kComplex, kComplexVersion, 906,   kBox,          kRecord,      {0x5EEA4B78, 0xC104F10B}},

  {From(kNx2212), kBody, kFacet,   kFacetVersion,   28000, kBaseSet,      kDisplayable, {0xDE853EA8, 0x97AE6064}},
  {Only(kNx2212), kLod,  kJt,      kJtVersion,      3000,  "UGS::NAMREC", kSubObject,   {0x39ED3E16, 0xFF857BFE}},
  {Only(kNx2212), kBox,  kComplex, kComplexVersion, 851,   "UGS::NAMREC", kRecord,      {0x7AA16816, 0x1C1A2813}},
  {Only(kNx2212), kMass, kComplex, kComplexVersion, 906,   kBox,          kRecord,      {0xBEE96C01, 0xE157E6AF}},
  {Only(kNx2412), kLod,  kJt,      kJtVersion,      3000,  kOneLink,      kSubObject,   {0x371B2EF2, 0xFF857BFE}},
  {Only(kNx2412), kBox,  kComplex, kComplexVersion, 851,   kFontEntry,    kRecord,      {0x070376D4, 0x1C1A2813}},
  {Only(kNx2412), kMass, kComplex, kComplexVersion, 906,   kBox,          kRecord,      {0x79161213, 0x44118DE2}},
};
// clang-format on

// In `versions`, the table's own class goes after the first of `anchors` that the segment has, and
// after the anchor of its row only when it has none of them.
OmClassRecord& FindOrDeclareAfter(OmSegment& segment, std::span<const ClassDeclaration> table,
                                  VersionRange versions,
                                  std::initializer_list<std::string_view> anchors) {
  // Outside the range the table row alone settles the place.
  if (!versions.Contains(segment.version)) return segment.FindOrDeclare(table);

  while (!table.front().versions.Contains(segment.version)) table = table.subspan(1);
  // A class that is already there keeps its place, and its companions are not declared again.
  if (OmClassRecord* existing = segment.FindClassRecord(table.front().name)) return *existing;
  for (std::string_view anchor : anchors) {
    if (segment.FindClassRecord(anchor) == nullptr) continue;
    // The tables are constant, so the new anchor goes into a copy of the row.
    ClassDeclaration row = table.front();
    row.anchor = anchor;
    segment.GetOrCreateClassRecord(row);
    // The order of `anchors` is their priority: only the first one present counts.
    break;
  }
  // Declares the companion classes as well. When an anchor was found, the class itself already has
  // its place by now; otherwise its row is declared here with the anchor from the table.
  return *segment.Declare(table);
}

}  // namespace

OmClassRecord& FacetModelClass(OmSegment& main) {
  // From NX 10 the model class goes after the solid body class if the segment has one, and
  // otherwise after kSet, as its row says.
  OmClassRecord& record = FindOrDeclareAfter(main, kModelClasses, From(kNx10), {kSolid});
  // Assigned in both directions, so a record in an earlier version has the mark cleared and not
  // merely left alone.
  record.ringHead = main.version >= kNx10;
  return record;
}

OmClassRecord& FacetTopologyClass(OmSegment& main) {
  // Needs no list of anchors, as the table gives the place for every version it covers.
  OmClassRecord& record = main.FindOrDeclare(kTopologyClasses);
  record.ringHead = main.version >= kNx10;
  return record;
}

OmClassRecord& JtBodyClass(OmSegment& main) {
  OmClassRecord& record =
      FindOrDeclareAfter(main, kJtClasses, Only(kNx10), {kTopology, "UGS::PHYS_material", kSolid});
  // Set for every version, unlike for the model and topology classes, where it starts with NX 10.
  record.ringHead = true;
  return record;
}

}  // namespace Tessra
