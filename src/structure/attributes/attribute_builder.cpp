#include "structure/attributes/attribute_builder.h"

#include <algorithm>

#include "assembly/references/ext_reference.h"
#include "om/segment.h"
#include "om/user_attribute.h"
#include "part/part.h"
#include "units/unit_library.h"
#include "units/unit_type.h"
#include "util/text.h"

namespace Tessra {
namespace {

struct AttributeClass {
  std::string_view name;
  ClassIds ids;
};

// From NX 8: the classes of one type of value.
struct AttributeChain {
  uint32_t type;
  AttributeClass plain;
  AttributeClass withSecondString;  // derives from `plain`
  AttributeClass parent;            // of `plain`
};

constexpr uint32_t kAttributeClassNumber = 10000;
constexpr std::string_view kTypedAttribute = "UGS::Attr::TAttribute";

// clang-format off
constexpr AttributeChain kChains[] = {
  {TVX_ATTR_INTEGER,
   {"UGS::Attr::LWIntTAttribute",    {0x94F4A7A9, 0x02CC5D05}},
   {"UGS::Attr::LWIntCAttribute",    {0x05E7BC95, 0xEFA4CAC9}},
   {"UGS::Attr::IntTAttribute",      {0x7718E669, 0xD802AE01}}},
  {TVX_ATTR_REAL,
   {"UGS::Attr::LWDoubleTAttribute", {0x4E043492, 0x02CC5D05}},
   {"UGS::Attr::LWDoubleCAttribute", {0x6F4F8B46, 0xEFA4CAC9}},
   {"UGS::Attr::DoubleTAttribute",   {0xF9910F9F, 0x2E0620A5}}},
  {TVX_ATTR_DATE_TIME,
   {"UGS::Attr::LWDateTAttribute",   {0x4FB2F7D6, 0x02CC5D05}},
   {"UGS::Attr::LWDateCAttribute",   {0x3C5C8DA5, 0xEFA4CAC9}},
   {"UGS::Attr::DateTAttribute",     {0x78E629AD, 0x5AD91AB1}}},
  {TVX_ATTR_NULL,
   {"UGS::Attr::LWNullTAttribute",   {0x22E955CE, 0x02CC5D05}},
   {"UGS::Attr::LWNullCAttribute",   {0xE6375D42, 0xEFA4CAC9}},
   {"UGS::Attr::NullTAttribute",     {0x9355EC61, 0x02CC5D05}}},
  {TVX_ATTR_STRING,
   {"UGS::Attr::LWStringTAttribute", {0x7AD23B66, 0x02CC5D05}},
   {"UGS::Attr::LWStringCAttribute", {0x03EBCD36, 0xEFA4CAC9}},
   {"UGS::Attr::StringTAttribute",   {0x0C23803F, 0xEFA4CAC9}}},
  {TVX_ATTR_BOOLEAN,
   {"UGS::Attr::LWBoolTAttribute",   {0xB8E3B332, 0x02CC5D05}},
   {"UGS::Attr::LWBoolCAttribute",   {0x5FE4C942, 0xEFA4CAC9}},
   {"UGS::Attr::BoolTAttribute",     {0xFD54EFCB, 0x8843D650}}},
};

constexpr ClassDeclaration kBaseClasses[] = {
  {kAlways, "UGS::Attr::Attribute", kOwnModule, {{kNx8, 1}, {kNx10, 4}}, kAttributeClassNumber, kAtEnd, "UGS::OM::SubObject",   {0x50099270, 0x96592D29}},
  {kAlways, kTypedAttribute,        kOwnModule, 1,                       kAttributeClassNumber, kAtEnd, "UGS::Attr::Attribute", {0x73F400AD, 0xEFA4CAC9}},
};

// Before NX 8: the area for several attributes of one type, and the sub-record of each type.
constexpr ClassDeclaration kOldAreaClass[] = {
  {Between(kNx1, kNx3), "RM_complex_record_area",      "RM",      {{kNx1, 21}, {kNx3, 26}}, 16000, "FTE"},
  {Between(kNx5, kNx7), "UGS::RM_complex_record_area", "UGS::RM", {{kNx5, 30}, {kNx7, 32}}, 16000, "UGS::FTE"},
};
// V15's main segment has it from the start; its OCC segment gets it when an instance needs it.
constexpr ClassDeclaration kV15AreaClass[] = {
  {Only(kV15), "RM_complex_record_area", "RM", 12, 1600, kAtEnd, "RM_record_area"},
};

constexpr struct { std::string_view name; uint32_t number; } kOldRecordClasses[] = {
  {"UGS::ATTRBI", 569},  // TVX_ATTR_INTEGER
  {"UGS::ATTRBF", 567},  // TVX_ATTR_REAL
  {"UGS::ATTRBD", 570},  // TVX_ATTR_SAVE_TIME
  {"UGS::ATTRBN", 571},  // TVX_ATTR_NULL
  {"UGS::ATTRBT", 15},   // TVX_ATTR_STRING
};
// clang-format on

void DeclareOldClasses(OmSegment& segment, uint32_t type) {
  segment.Declare(kOldAreaClass);
  if (type >= std::size(kOldRecordClasses)) return;

  const auto& [ugsName, number] = kOldRecordClasses[type];
  const std::string_view name = segment.ClassName(ugsName);
  if (segment.FindClassRecordLoose(name) != nullptr) return;
  segment.GetOrCreateClassRecord({kAlways, name, segment.ClassName("UGS::RM_complex"), 1, number,
                                  segment.ClassName("UGS::FTE")});
}

// Returns the class of the value's record; null for an unknown type.
const OmClassRecord* DeclareChain(OmSegment& segment, const TVX_Attr& value) {
  const auto declare = [&](const AttributeClass& row, std::string_view anchor,
                           std::string_view parent) {
    return &segment.GetOrCreateClassRecord(
        {kAlways, row.name, kOwnModule, 1, kAttributeClassNumber, anchor, parent, row.ids});
  };
  constexpr std::string_view kAnchor = "UGS::UGFONT_entry";

  const OmClassRecord* recordClass = nullptr;
  const uint32_t type = value.type == TVX_ATTR_SAVE_TIME ? TVX_ATTR_DATE_TIME : value.type;
  const auto* chain = std::ranges::find(kChains, type, &AttributeChain::type);
  if (chain != std::end(kChains)) {
    recordClass = declare(chain->plain, kAnchor, chain->parent.name);
    if (value.secondString != nullptr) {
      recordClass = declare(chain->withSecondString, kAnchor, chain->plain.name);
    }
    declare(chain->parent, kAtEnd, kTypedAttribute);
  }
  segment.Declare(kBaseClasses);
  return recordClass;
}

// Reads only the fields of the value's type: the caller need not have set the others.
UserAttribute MakeAttribute(std::string_view title, const TVX_Attr& value, int version) {
  UserAttribute attribute;
  attribute.title = DuplicateNameForVersion(title, version);
  attribute.type = value.type;
  switch (value.type) {
    case TVX_ATTR_INTEGER: attribute.integerValue = value.integerValue; break;
    case TVX_ATTR_REAL:
      attribute.realValue = value.realValue;
      attribute.measure = value.measure;
      attribute.unit = value.unit;
      break;
    case TVX_ATTR_STRING:
      if (value.stringValue != nullptr) attribute.stringValue = value.stringValue;
      break;
    case TVX_ATTR_DATE_TIME: std::ranges::copy(value.dateTime, attribute.dateTime.begin()); break;
    case TVX_ATTR_BOOLEAN: attribute.booleanValue = value.booleanValue; break;
    default: break;
  }
  if (version >= kNx8 && value.secondString != nullptr) attribute.secondString = value.secondString;
  return attribute;
}

// The units are in the main segment, so an instance or an occurrence needs a reference.
const ug_entity* LinkToUnit(OmSegment& segment, const UserAttribute& attribute) {
  const ug_UnitType* unit =
      FindOrCreateUnit(segment.part.MainSegment(), attribute.measure, attribute.unit);
  if (unit == nullptr || segment.kind == OmSegmentKind::kMain) return unit;
  return &AddOwnPartReference(segment, *unit);
}

}  // namespace

void AddUserAttribute(OmSegment& segment, ug_entity& entity, std::string_view title,
                      const TVX_Attr& value) {
  UserAttribute attribute = MakeAttribute(title, value, segment.version);
  if (segment.version < kNx8) {
    DeclareOldClasses(segment, value.type);
    if (segment.version == kV15 && segment.kind == OmSegmentKind::kOcc &&
        std::ranges::count(entity.GetUserAttributes(), value.type, &UserAttribute::type) != 0) {
      segment.Declare(kV15AreaClass);
    }
  } else {
    attribute.attributeClass = DeclareChain(segment, value);
    if (attribute.attributeClass == nullptr) return;
    attribute.unitLink = LinkToUnit(segment, attribute);
  }
  entity.AddUserAttribute(std::move(attribute));
}

}  // namespace Tessra
