/*
 * Builds small segments, has one hash set write its record, and decodes that record again to check
 * slots, hashes, members and capacity. A test declares classes and objects through LoneSegment,
 * obtains a set from the functions under test, and passes it to RecordOf, which numbers the
 * objects before the set writes. Decode then takes the bytes apart and checks their internal
 * counts. The expected members are object numbers, so they depend on the seed objects and on the
 * order of the classes in the table.
 */
#include "om/hash_sets.h"

#include <map>

#include <gmock/gmock.h>

#include "lone_segment.h"

namespace Tessra {
namespace {

using enum OmSegmentKind;
using testing::ElementsAre;
using testing::Pair;
using Slots = std::map<uint32_t, uint32_t>;

// The ordinal goes straight to the set's Write. For some sets it decides which objects the record
// lists, so a test can write one set under several ordinals and get different members.
Blob RecordOf(LoneSegment& segment, ug_entity* set, int ordinal = 1) {
  return segment.Written([&](RecordWriter& out) { set->Write(out.part(), *segment, ordinal); });
}

struct DecodedSet {
  std::string firstFunction;
  Slots hashes;  // both without the empty slots
  Slots members;
  uint32_t capacity = 0;
};

// Reads a little-endian record, whose counts must agree with its tables.
DecodedSet Decode(const Blob& record, bool isOld = true) {
  Cursor in(record, false);
  DecodedSet set;
  // A table is a presence byte, then, if that is not zero, its size and one value per slot. An
  // absent table reads as size 0 and gives no slots. The caller names the value that marks an
  // empty slot, because the two tables differ in it.
  const auto table = [&](uint32_t empty) {
    Slots slots;
    const uint32_t size = in.U8() != 0 ? in.U32() : 0;
    // The capacity stands in the last four bytes, after the tables, so a second cursor fetches it
    // early. A table that is present must have exactly that many slots.
    EXPECT_TRUE(size == 0 || size == Cursor(record, false, record.size() - 4).U32());
    for (uint32_t slot = 0; slot < size; ++slot) {
      if (const uint32_t value = in.U32(); value != empty) slots[slot] = value;
    }
    return slots;
  };
  const uint32_t count = in.U32();
  // Only the old form has the four length-prefixed function names and the table of hashes. Reading
  // a record with the wrong isOld puts every later field out of step.
  if (isOld) {
    set.firstFunction = in.Chars(in.U16());
    for (int i = 0; i < 3; ++i) in.Skip(in.U16());
    set.hashes = table(0);
  }
  set.members = table(0xFFFFFFFF);
  // The count stands both before and after the tables, and both must equal the number of occupied
  // member slots.
  EXPECT_EQ(set.members.size(), count);
  EXPECT_EQ(in.U32(), count);
  set.capacity = in.U32();
  EXPECT_TRUE(in.AtEnd());
  return set;
}

TEST(HashSet, NamedSetsDoubleAndThePartReferenceSetGrowsBySixteen) {
  // Each row gives the member count, then the capacity expected of the named set and of the part
  // reference set. Sixteen members already need 32 slots, so a table is never expected full. With
  // 32 members the two ways part: doubling gives 64, a step of sixteen gives 48.
  constexpr std::array<uint32_t, 3> kCases[] = {
      {0, 16, 16}, {15, 16, 16}, {16, 32, 32}, {32, 64, 48}};
  for (const auto& [count, doubling, stepping] : kCases) {
    LoneSegment main(kNx5, kMain), occ(kNx5, kOcc);
    main.Add({.name = "UGS::KEYWORD"}, count);
    occ.Add({.name = "UGS::OCC_part_reference"}, count);
    // Declared without objects, because AddOldHashSet returns null in a segment that lacks the
    // class, as the last test shows.
    occ.Add({.name = "UGS::OM::OldHashSet"});
    const DecodedSet keywords = Decode(RecordOf(main, FindOrCreateOldHashSet(*main, "KEYWORD")));
    const DecodedSet references = Decode(RecordOf(occ, AddOldHashSet(*occ)));

    EXPECT_EQ(keywords.firstFunction, "KEYWORD__lookup_compare_fn");
    EXPECT_EQ(keywords.members.size(), count);
    EXPECT_EQ(keywords.capacity, doubling);
    EXPECT_EQ(references.members.size(), count);
    EXPECT_EQ(references.capacity, stepping);
  }
}

TEST(HashSet, ACharacteristicSetHoldsItsRangeOrNothing) {
  LoneSegment main(kNx3, kMain);
  main.Add({.name = "GDT_RULES_characteristic"}, 5);
  ug_Om2HashSet* set = FindOrCreateOldHashSet(*main, "GDT_RULES_characteristic7");
  // Asking for the same name again must return the same object. The count below proves it: 71
  // seeds, 5 rules and a single set.
  EXPECT_EQ(FindOrCreateOldHashSet(*main, "GDT_RULES_characteristic7"), set);
  EXPECT_EQ(main->objectCount, 71u + 5 + 1);

  // firstIndex counts from 0 among the five rules, which are numbered 72 to 76 here. Index 3 with
  // two members therefore gives 75 and 76. Three members would need a sixth rule, and then the set
  // lists nothing at all rather than the part that fits.
  set->firstIndex = 3;
  set->memberCount = 2;
  EXPECT_THAT(Decode(RecordOf(main, set)).members, ElementsAre(Pair(0, 75), Pair(1, 76)));
  set->memberCount = 3;
  EXPECT_THAT(Decode(RecordOf(main, set)).members, ElementsAre());
}

TEST(HashSet, TheViewCacheHasAFixedSlotAndHash) {
  // The slot is the hash modulo the capacity: 0xA6ED2F3D modulo 64 is 0x3D, which is 61, and
  // 0x1CB61637 modulo 16 is 7.
  constexpr std::array<uint32_t, 4> kCases[] = {{kNx3, 16, 0, 0xC2131ED0},
                                                {kNx5, 64, 61, 0xA6ED2F3D},
                                                {kNx7, 64, 7, 0xC4D12F07},
                                                {kNx2412, 16, 7, 0x1CB61637}};
  for (const auto& [version, capacity, slot, hash] : kCases) {
    LoneSegment main(version, kMain);
    const DecodedSet set = Decode(RecordOf(main, FindOldHashSet(*main, "")));
    EXPECT_EQ(set.capacity, capacity);
    EXPECT_THAT(set.hashes, ElementsAre(Pair(slot, hash)));
    // The member sits in the same slot as its hash. Its object number can be looked up only now,
    // since RecordOf is what numbers the objects.
    EXPECT_THAT(set.members,
                ElementsAre(Pair(slot, main->FindObjectNumberLoose("LAYOUT_view_cache"))));
  }
}

TEST(HashSet, TheEssSetsOfV15IgnoreTheByteOrder) {
  LoneSegment ess(kV15, kEss, /*bigEndian=*/true);
  for (int i = 0; i < 3; ++i) {
    // Instances count from 0 but ordinals from 1. Decode reads little-endian, so its success shows
    // that the big-endian setting had no effect on the record.
    const Blob record = RecordOf(ess, ess->FindInstance("OM_2hash_set", i), i + 1);
    EXPECT_EQ(Decode(record).capacity, i == 0 ? 32u : 16u);
  }
}

TEST(HashSet, AFeatureRecordGetsASetOfItsOwn) {
  LoneSegment v15(kV15, kCm);
  v15.Add({.name = "FEATURE_RECORD"}, 2);
  v15.Add({.name = "OM_2hash_set"});
  // Ordinal 2 picks the second feature record. Two seed objects and the first record take the
  // numbers 0 to 2, so its number is 3.
  const DecodedSet old = Decode(RecordOf(v15, AddOldHashSet(*v15), 2));
  EXPECT_THAT(old.hashes, ElementsAre(Pair(14, 0x8FB387FE)));
  EXPECT_THAT(old.members, ElementsAre(Pair(14, 3)));

  for (const auto& [version, tag] : {std::pair{kNx8, 5u}, {kNx10, 6u}}) {
    LoneSegment cm(version, kCm);
    cm.Add({.name = "UGS::FEATURE_RECORD"}, 1);
    cm.Add({.name = "UGS::OM::HashSet"});
    ug_OmHashSet* set = AddFeatureRecordHashSet(*cm);
    EXPECT_EQ(set->omTag, tag);
    EXPECT_THAT(Decode(RecordOf(cm, set), false).members, ElementsAre(Pair(2, 3)));
  }
}

TEST(HashSet, ConfigurationSetsHaveFixedSlots) {
  LoneSegment occ(kNx3, kOcc);
  occ.Add({.name = "CONFG_configuration"}, 1);
  occ.Add({.name = "CONFG_instance_position_set"}, 2);
  // One object serves both checks below. The ordinal alone decides whether the record lists the
  // single configuration or the two position sets.
  ug_entity* set = occ.Add({.name = "OM_hash_set"}, 1).GetInstance(0);
  EXPECT_THAT(Decode(RecordOf(occ, set, 1), false).members, ElementsAre(Pair(4, 2)));
  EXPECT_THAT(Decode(RecordOf(occ, set, 2), false).members, ElementsAre(Pair(10, 3), Pair(12, 4)));
}

TEST(HashSet, OldSetsTakeTheirTagsFromTheSegmentKindAndGeneration) {
  const struct {
    int version;
    OmSegmentKind kind;
    uint32_t firstTag;
  } kCases[] = {{kNx3, kOcc, 4},   {kNx8, kOcc, 4},  {kV15, kOcc, 75},
                {kV15, kMain, 75}, {kNx3, kMain, 0}, {kNx10, kOcc, 4}};
  for (const auto& [version, kind, firstTag] : kCases) {
    SCOPED_TRACE(version);
    LoneSegment segment(version, kind);
    segment.Add({.name = segment->ClassName("UGS::OM::OldHashSet", "OM_2hash_set")});
    // Taken after the class is declared, so that the growth by three below comes from the sets
    // alone.
    const uint32_t objects = segment->objectCount, tags = segment->tagListLength;
    for (uint32_t i = 0; i < 3; ++i) {
      // A firstTag of 0 means that the sets stay untagged; otherwise the tags run on, such as 75,
      // 76 and 77.
      EXPECT_EQ(AddOldHashSet(*segment)->omTag, firstTag == 0 ? 0 : firstTag + i);
    }
    EXPECT_EQ(segment->objectCount, objects + 3);
    EXPECT_EQ(segment->tagListLength, tags + 3);
  }

  // Without the classes a set is only counted in the tag list.
  LoneSegment fifth(kNx8, kFifth);
  EXPECT_EQ(AddOldHashSet(*fifth), nullptr);
  EXPECT_EQ(AddFeatureRecordHashSet(*fifth), nullptr);
  EXPECT_EQ(FindOrCreateOldHashSet(*fifth, "KEYWORD"), nullptr);
  // Three calls returned null but the length is 2, so not every such call counts a set.
  EXPECT_EQ(fifth->tagListLength, 2u);
  EXPECT_EQ(fifth->objectCount, 0u);
}

}  // namespace
}  // namespace Tessra
