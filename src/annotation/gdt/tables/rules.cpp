/*
 * Copies the rule tables into objects: one table, one object per feature type with its own hash
 * set, and one per characteristic rule. A feature type reaches its rules through a set that holds
 * a start index and a count, not pointers. Feature types and rules find their rows by ordinal when
 * written, so both must be created in the order of the tables and nowhere else.
 */
#include "annotation/gdt/tables/rules.h"

#include "annotation/gdt/shared_classes.h"
#include "annotation/gdt/tables/rule_tables.h"
#include "om/hash_sets.h"
#include "om/record_writer.h"
#include "util/text.h"

namespace Tessra {
namespace {

constexpr std::string_view kModule = "UGS::GDT_RULES";

// clang-format off
constexpr ClassDeclaration kTableClass =
  {kAlways, "UGS::GDT_RULES_table",          kModule, 1, 1000, "UGS::KEYWORD_table",   kVersionedObject, {0xED4CEFD5, 0x18658503}};
constexpr ClassDeclaration kFeatureTypeClass =
  {kAlways, "UGS::GDT_RULES_feature_type",   kModule, 1, 2000, kTableClass.name,       kVersionedObject, {0x741834C2, 0x37213A4A}};
constexpr ClassDeclaration kCharacteristicClass =
  {kAlways, "UGS::GDT_RULES_characteristic", kModule, 1, 3000, kFeatureTypeClass.name, kVersionedObject, {0x44D03B33, 0x3FD259B8}};
// clang-format on

}  // namespace

void ug_GdtRulesTable::Write(ug_part& part, OmSegment& segment, int /*ordinal*/) {
  RecordWriter(part, segment).Opening().Object(featureTypeSet);
}

void ug_GdtRulesFeatType::Write(ug_part& part, OmSegment& segment, int ordinal) {
  RecordWriter out(part, segment);
  // The code comes from the row, but the set was stored at creation. They agree only while the
  // objects stand in the order of the rows.
  out.Opening().Object(characteristicSet).U16(GdtFeatureTypes()[ordinal - 1].code);
}

void ug_GdtRulesChar::Write(ug_part& part, OmSegment& segment, int ordinal) {
  // Little-endian in every part.
  RecordWriter out(part, segment);
  out.Raw({14, 0, 14, 0});
  // Writes the low byte first and then the high one, so 0x0102 becomes 2, 1. U16 would leave the
  // order to the writer.
  for (uint16_t code : GdtCharacteristicRules()[ordinal - 1]) out.U8(code, code >> 8);
}

void CreateGdtRulesTable(OmSegment& segment) {
  auto& table = CreateUntagged<ug_GdtRulesTable>(segment, kTableClass);
  table.featureTypeSet = FindOrCreateOldHashSet(segment, "GDT_RULES_feature_type");
}

void CreateGdtRulesFeatureType(OmSegment& segment) {
  int index = 0;
  for (const FeatureTypeRules& rules : GdtFeatureTypes()) {
    auto& featureType = CreateUntagged<ug_GdtRulesFeatType>(segment, kFeatureTypeClass);
    // Each feature type has a set of its own, numbered from 0 in the order of the rows: the first
    // ends in characteristic0, the next in characteristic1.
    auto& set = Require<ug_Om2HashSet>(
        FindOrCreateOldHashSet(segment, "GDT_RULES_characteristic" + FormatDecimal(index++)));
    // A range can be given although the rules do not exist yet, as CreateGdtRulesCharacteristic
    // makes them in the next step. A rule added or moved in the table shifts the ranges behind it.
    set.firstIndex = rules.firstRule;
    set.memberCount = rules.ruleCount;
    featureType.characteristicSet = &set;
  }
}

void CreateGdtRulesCharacteristic(OmSegment& segment) {
  for (size_t i = 0; i < GdtCharacteristicRules().size(); ++i) {
    CreateUntagged<ug_GdtRulesChar>(segment, kCharacteristicClass);
  }
}

}  // namespace Tessra
