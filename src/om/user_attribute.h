// A caller's attribute on an object, and the two forms in which a record holds such attributes.

#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "tvx/structure.h"
#include "util/time_stamp.h"

namespace Tessra {

class OmClassRecord;
class RecordWriter;
class ug_entity;

struct UserAttribute {
  const OmClassRecord* attributeClass = nullptr;  // from NX 8
  const ug_entity* unitLink = nullptr;            // the unit, or an external reference to it
  std::string title;
  uint32_t type = TVX_ATTR_NULL;
  int32_t integerValue = 0;
  double realValue = 0;
  std::string stringValue;
  DateWords dateTime{};
  bool booleanValue = false;
  int32_t measure = -1;
  int32_t unit = 0;
  std::optional<std::string> secondString;  // from NX 8

  void WriteValueRecord(RecordWriter& out) const;
};

// From NX 8: the attributes as one optional value.
void WriteUserAttributeList(RecordWriter& out, const ug_entity& entity);

// Before NX 8: one record area for each type of attribute; its list entries, and its bodies.
// Both write nothing in later generations.
void WriteAttributeAreaRefs(RecordWriter& out, const ug_entity& entity);
void WriteOldAttributeRecords(RecordWriter& out, const ug_entity& entity);

}  // namespace Tessra
