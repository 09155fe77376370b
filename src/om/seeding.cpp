#include "om/seeding.h"

#include <algorithm>

#include "om/dictionaries/class_dictionary.h"
#include "om/segment.h"

namespace Tessra {
namespace {

struct SeedOptAtt {
  VersionRange versions;
  std::string_view module;
  ByVersion moduleVersion;
  std::string_view className;
  std::string_view attribute;
  uint32_t number;
};

constexpr ByVersion kRmVersion = {{kNx8, 34}, {kNx10, 40}};
constexpr std::string_view kCamera = "UGS::Display::Camera";
constexpr std::string_view kFaceting = "UGS::Display::FacetingOptions";

// clang-format off
constexpr SeedOptAtt kMainOptAtts[] = {
  // versions, module, module version, class, attribute, attribute number
  {From(kNx8),              "UGS::RM", kRmVersion, "UGS::RM_entity", "first_record_area", 207},
  {From(kNx8),              kCamera, 4, kCamera, "m_optTargetMatrix", 1006},
  {From(kNx8),              "UGS::RM", kRmVersion, "UGS::RM_entity", "m_userAttributeList", 208},
  {Only(kNx8),              "UGS::LEADER", 18, "UGS::LEADER_arrowhead", "m_halfArrowheadType", 6006},
  {From(kNx10),             kFaceting, 3, kFaceting, "m_nextInstance", 1007},
  {Between(kNx10, kNx12),   kFaceting, 3, kFaceting, "m_partBoxScale", 1004},
  {From(kNx10),             kFaceting, 3, kFaceting, "m_savedAdvancedDisplayFacets", 1009},
  {From(kNx10),             kFaceting, 3, kFaceting, "m_saveDisplayFacets", 1006},
  {Between(kNx12, kNx2212), kFaceting, 3, kFaceting, "m_facetTolerances", 1001},
  {From(kNx2412),           "UGS::PMI::Root", 3, "UGS::PMI::Root", "m_aogManager", 1011},
  {From(kNx2412),           "UGS::POINT", 3, "UGS::POINT", "m_displayMarker", 903},
};

constexpr SeedOptAtt kOccOptAtts[] = {
  {Between(kNx8, kNx10), "UGS::RM", kRmVersion, "UGS::RM_entity", "first_record_area", 207},
  {Between(kNx8, kNx10), "UGS::RM", kRmVersion, "UGS::RM_entity", "m_userAttributeList", 208},
};
// clang-format on

constexpr BySegmentKind<std::span<const SeedOptAtt>> kOptAtts = {.main = kMainOptAtts,
                                                                 .occ = kOccOptAtts};

OmClassRecord& DeclareSeedClass(OmSegment& segment, const SeedClass& seed) {
  ClassDeclaration declaration{};
  declaration.name = seed.name;
  declaration.module = seed.module;
  declaration.moduleVersion = seed.moduleVersion;
  declaration.number = seed.number;
  if (segment.version >= kNx10) declaration.parent = seed.parent;
  if (segment.version >= kNx12) declaration.ids = seed.ids;
  return segment.GetOrCreateClassRecord(declaration);
}

void AddClassesAndObjects(OmSegment& segment, const OmClassDictionary& dictionary) {
  for (const SeedClass& seed : dictionary.classes) {
    OmClassRecord& record = DeclareSeedClass(segment, seed);
    for (int i = 0; i < seed.seedCount; ++i) {
      const uint32_t index = segment.objectCount++;
      ug_entity& entity = record.CreateUnregistered();
      entity.instanceIndex = static_cast<int32_t>(index);
      if (!dictionary.seedTags.empty()) entity.omTag = dictionary.seedTags[index];
    }
  }
}

void MarkRingHeads(OmSegment& mainSegment) {
  const int last = mainSegment.FindClassIndex("UGS::LIGHT_source");
  for (int i = mainSegment.FindClassIndex("UGS::POINT"); i <= last; ++i) {
    mainSegment.GetClassRecordAt(i)->ringHead = true;
  }
}

void StartCounters(OmSegment& segment, std::span<const uint32_t> seedTags) {
  // The main segment's layout cache and view cache have no tags.
  segment.tagListLength = segment.objectCount - (segment.kind == OmSegmentKind::kMain ? 2 : 0);

  if (!seedTags.empty() && (segment.version >= kNx10 || segment.kind == OmSegmentKind::kCm)) {
    segment.lastSeedTag = std::ranges::max(seedTags);
  }

  constexpr ByVersion kFirstFreeTag = {{kV15, 75}, {kNx3, 76}, {kNx5, 130}, {kNx8, 135}};
  constexpr uint32_t kFirstFreeEssTag = 7;
  if (segment.version >= kNx10) {
    segment.sequenceCounter = segment.lastSeedTag + 1;
  } else if (segment.kind == OmSegmentKind::kEss) {
    segment.sequenceCounter = kFirstFreeEssTag;
  } else {
    segment.sequenceCounter = kFirstFreeTag(segment.version);
  }
}

void AddOptAtts(OmSegment& segment) {
  for (const SeedOptAtt& row : kOptAtts[segment.kind]) {
    if (!row.versions.Contains(segment.version)) continue;
    segment.optAtts.push_back({std::string(row.module), row.moduleVersion(segment.version),
                               std::string(row.className), std::string(row.attribute), row.number});
  }
}

}  // namespace

void SeedSegment(OmSegment& segment) {
  const OmClassDictionary dictionary = FindClassDictionary(segment.version, segment.kind);
  AddClassesAndObjects(segment, dictionary);
  if (segment.version == kNx10 && segment.kind == OmSegmentKind::kMain) MarkRingHeads(segment);
  StartCounters(segment, dictionary.seedTags);
  AddOptAtts(segment);
}

}  // namespace Tessra
