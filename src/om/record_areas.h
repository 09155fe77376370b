// The record areas that RecordWriter::Areas takes. An area knows its entry in the list of areas
// and its body; one without items has neither. They only refer to their data, so build them in
// the call:
//
//   out.Areas(AttributeAreas{*this}, NameAreas{*this}, GroupLinks(*this),
//             When(translucency != 0, TranslucencyArea(translucency)));

#pragma once

#include "om/record_writer.h"

namespace Tessra {

// Links to other records of the segment.
struct LinkArea {
  AreaHeader header;
  EntitySpan links;

  void WriteEntry(RecordWriter& out) const { out.AreaEntry(AreaItem::kLink, links.size()); }
  void WriteBody(RecordWriter& out) const {
    if (!links.empty()) out.AreaStart(header, links.size()).Objects(links);
  }
};

// The three lists of the objects that hold or point at an object.
inline LinkArea GroupLinks(const ug_entity& entity) {
  return {AreaHeader::Raw(0x01, 0x06, 0x01, 0xA8), entity.GetGroups()};
}
inline LinkArea ReferenceSetLinks(const ug_entity& entity) {
  return {AreaHeader::Word(0x28011CE1), entity.GetReferenceSets()};
}
inline LinkArea ReferrerLinks(const ug_entity& entity) {
  return {AreaHeader::Word(0x3C016BE1), entity.GetReferrers()};
}

// One link, which is written even when it leads nowhere.
struct OneLinkArea {
  AreaHeader header;
  uint32_t objectNumber;

  void WriteEntry(RecordWriter& out) const { out.AreaEntry(AreaItem::kLink, 1); }
  void WriteBody(RecordWriter& out) const { out.Header(header).U32(objectNumber); }
};

struct IntegerArea {
  AreaHeader header;
  int64_t value;

  void WriteEntry(RecordWriter& out) const { out.AreaEntry(AreaItem::kInteger, 1); }
  void WriteBody(RecordWriter& out) const { out.Header(header).U32(value); }
};

inline IntegerArea TranslucencyArea(uint16_t percent) {
  return {AreaHeader::Word(0x00011EE0), static_cast<int16_t>(percent)};
}

// Doubles have no class for a single item, so their count is always written.
struct DoublesArea {
  AreaHeader header;
  std::span<const double> values;

  void WriteEntry(RecordWriter& out) const { out.ClassLoose("RM_double_record_area"); }
  void WriteBody(RecordWriter& out) const {
    out.Header(header).ItemCount(values.size()).F64s(values);
  }
};

// Any other area whose class follows from the number of items; `writeItems()` writes them all.
template <class WriteItems>
struct ItemsArea {
  AreaItem item;
  AreaHeader header;
  size_t count;
  WriteItems writeItems;

  void WriteEntry(RecordWriter& out) const { out.AreaEntry(item, count); }
  void WriteBody(RecordWriter& out) const {
    if (count == 0) return;
    out.AreaStart(header, count);
    writeItems();
  }
};
template <class WriteItems>
ItemsArea(AreaItem, AreaHeader, size_t, WriteItems) -> ItemsArea<WriteItems>;

// An area of a fixed class, found loosely; `writeBody()` writes all of it, from the header on.
template <class WriteAll>
struct CustomArea {
  std::string_view areaClass;
  WriteAll writeBody;

  void WriteEntry(RecordWriter& out) const { out.ClassLoose(areaClass); }
  void WriteBody(RecordWriter& /*out*/) const { writeBody(); }
};
template <class WriteAll>
CustomArea(std::string_view, WriteAll) -> CustomArea<WriteAll>;

// An area that the record has only under a condition.
template <class Area>
struct When {
  When(bool condition, Area ifPresent) : present(condition), area(ifPresent) {}

  void WriteEntry(RecordWriter& out) const {
    if (present) area.WriteEntry(out);
  }
  void WriteBody(RecordWriter& out) const {
    if (present) area.WriteBody(out);
  }

  bool present;
  Area area;
};

// The object's user attributes, in the generations before NX 8.
struct AttributeAreas {
  const ug_entity& entity;

  void WriteEntry(RecordWriter& out) const {
    if (entity.HasUserAttributes()) WriteAttributeAreaRefs(out, entity);
  }
  void WriteBody(RecordWriter& out) const {
    if (entity.HasUserAttributes()) WriteOldAttributeRecords(out, entity);
  }
};

// The place at which a name is displayed, from its own origin (which may be null) or its anchor.
Vec3 DisplayedNamePosition(const Vec3* nameOrigin, const NameSpot& spot);

// The object's name, when it has one, and where it is displayed: at the place that the object
// gives.
struct NameAreas {
  const ug_entity& entity;
  const ug_entity* view = nullptr;  // in which it is shown; null for the part's first

  void WriteEntry(RecordWriter& out) const;
  void WriteBody(RecordWriter& out) const;
};

}  // namespace Tessra
