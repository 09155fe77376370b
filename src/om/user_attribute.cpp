#include "om/user_attribute.h"

#include <algorithm>
#include <array>

#include "om/record_writer.h"
#include "platform/clock.h"
#include "units/conversion.h"

namespace Tessra {
namespace {

struct OldAttributeArea {
  uint32_t type;
  std::string_view recordClass;
  uint32_t header;
};

// In the order of their bodies.
constexpr std::array<OldAttributeArea, 5> kOldAttributeAreas = {{
    {TVX_ATTR_INTEGER, "ATTRBI", 0x84726},
    {TVX_ATTR_REAL, "ATTRBF", 0xB46E6},
    {TVX_ATTR_SAVE_TIME, "ATTRBD", 0x94746},
    {TVX_ATTR_NULL, "ATTRBN", 0x74766},
    {TVX_ATTR_STRING, "ATTRBT", 0xD01EE},
}};

size_t CountOfType(const ug_entity& entity, uint32_t type) {
  return std::ranges::count(entity.GetUserAttributes(), type, &UserAttribute::type);
}

// The year goes low byte first in either byte order.
void WriteDate(RecordWriter& out, const CalendarTime& utc) {
  out.U8(utc.year % 256, utc.year / 256, utc.month - 1, utc.day, utc.hour, utc.minute, utc.second);
}

void WriteOldRecord(RecordWriter& out, const UserAttribute& attribute) {
  if (attribute.type == TVX_ATTR_REAL) out.F64(attribute.realValue);
  out.Text4(attribute.title);
  if (attribute.type == TVX_ATTR_INTEGER) out.U32(attribute.integerValue);
  if (attribute.type == TVX_ATTR_STRING) out.Text4(attribute.stringValue);
  if (attribute.type == TVX_ATTR_SAVE_TIME) {
    const TimeStamp now = EncodeTimeStamp();
    out.U32(static_cast<int16_t>(now.day), static_cast<int16_t>(now.time));
  }
  out.U32(0);
}

}  // namespace

void UserAttribute::WriteValueRecord(RecordWriter& out) const {
  out.version() < kNx10 ? out.U16(0) : out.U32(0);
  out.Text4(title);
  switch (type) {
    case TVX_ATTR_INTEGER: out.U32(integerValue); break;
    case TVX_ATTR_REAL:
      out.F64(unitLink != nullptr
                  ? ConvertToPartUnits(out.segment(), {realValue, measure, unit}).value
                  : realValue);
      out.Object(unitLink);
      break;
    case TVX_ATTR_SAVE_TIME: WriteDate(out, UtcTime(CurrentTime())); break;
    case TVX_ATTR_STRING: out.Text4(stringValue); break;
    case TVX_ATTR_DATE_TIME: {
      const DateWords utc = LocalTimeToUtc(dateTime);
      WriteDate(out, {utc[5], utc[4], utc[3], utc[2], utc[1], dateTime[0]});
      break;
    }
    case TVX_ATTR_BOOLEAN: out.U8(booleanValue); break;
    default: break;
  }
  if (secondString) out.Text4(*secondString);
}

void WriteUserAttributeList(RecordWriter& out, const ug_entity& entity) {
  const auto attributes = entity.GetUserAttributes();
  out.U32(out.segment().FindOptAttIndex("m_userAttributeList"));
  for (auto it = attributes.rbegin(); it != attributes.rend(); ++it) out.Class(it->attributeClass);
  out.NoClass();
  for (const UserAttribute& attribute : attributes) attribute.WriteValueRecord(out);
}

void WriteAttributeAreaRefs(RecordWriter& out, const ug_entity& entity) {
  if (out.version() >= kNx8 || !entity.HasUserAttributes()) return;
  for (auto area = kOldAttributeAreas.rbegin(); area != kOldAttributeAreas.rend(); ++area) {
    out.AreaEntry(AreaItem::kSubRecord, CountOfType(entity, area->type));
  }
}

void WriteOldAttributeRecords(RecordWriter& out, const ug_entity& entity) {
  if (out.version() >= kNx8 || !entity.HasUserAttributes()) return;
  for (const OldAttributeArea& area : kOldAttributeAreas) {
    out.AreaStart(AreaHeader::Word(area.header), CountOfType(entity, area.type));
    for (const UserAttribute& attribute : entity.GetUserAttributes()) {
      if (attribute.type == area.type) WriteOldRecord(out.ClassLoose(area.recordClass), attribute);
    }
  }
}

}  // namespace Tessra
