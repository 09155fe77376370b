/*
 * Keeps the values of a material in slots that are tied to their names by position, and writes
 * them. AddEmptySlots sets the names and the number of slots, and must come before any value is
 * set. SetValueByName stores a reference index or a copied table, and Write puts out the head and
 * then each slot in order, empty ones included. The names of the slots are not written, so their
 * order carries the meaning.
 */
#include "materials/sfmat/records.h"

#include <algorithm>

#include "assembly/references/ext_reference.h"
#include "materials/catalogue.h"
#include "om/record_writer.h"
#include "units/unit_library.h"
#include "units/unit_type.h"
#include "util/text.h"

namespace Tessra {
namespace {

constexpr size_t kStoredColumns = 2;

// A count of zero is accepted even with a null pointer; a negative count, or items missing for a
// positive one, is not. The check must precede the spans and copies below.
bool IsArray(const void* items, int count) { return count == 0 || (count > 0 && items != nullptr); }

std::optional<SfmatRecord::Table> CopyTable(const TVX_Material_Prop& property) {
  if (!IsArray(property.columns, property.columnCount)) return std::nullopt;
  SfmatRecord::Table table{{}, TVX_MEASURE_NONE, 0};
  for (const auto& column : std::span(property.columns, property.columnCount)) {
    // Columns past the second are checked too, so a malformed third column rejects the table
    // although it would not be stored.
    if (!IsArray(column.values, column.count)) return std::nullopt;
    if (table.columns.size() == kStoredColumns) continue;
    table.columns.emplace_back(column.values, column.values + column.count);
    // True only just after the second column is stored. A table with fewer columns keeps
    // TVX_MEASURE_NONE and unit 0.
    if (table.columns.size() == kStoredColumns) {
      table.measure = column.measure;
      table.unit = column.unit;
    }
  }
  return table;
}

void WriteTable(RecordWriter& out, const SfmatRecord::Table& table) {
  for (const auto& column : table.columns) out.ItemCount(column.size()).F64s(column);
  // Makes up for missing columns: a table with one column gets Zeros(1) after its values, and one
  // with none gets Zeros(2).
  out.Zeros(kStoredColumns - table.columns.size());
  if (out.version() >= kNx3) out.Object(FindUnit(out.segment(), table.measure, table.unit));
}

void WriteSlot(RecordWriter& out, const SfmatRecord::Slot& slot) {
  if (const auto* table = std::get_if<SfmatRecord::Table>(&slot)) {
    WriteTable(out.ClassLoose("SFMAT_property_table"), *table);
    return;
  }
  // An empty slot still has the class of an expression, followed by kNoObject in place of the
  // reference.
  const auto* reference = std::get_if<uint32_t>(&slot);
  out.ClassLoose("SFMAT_property_exp");
  out.U32(reference != nullptr ? ExtReferenceNumber(out.segment(), *reference) : kNoObject);
}

}  // namespace

void SfmatRecord::Write(ug_part& part, OmSegment& segment, int /*ordinal*/) {
  RecordWriter out(part, segment);
  WriteHead(out);
  for (const Slot& slot : slots_) WriteSlot(out, slot);
}

void SfmatRecord::AddEmptySlots(std::span<const std::string_view> names) {
  slotNames_ = names;
  slots_.resize(names.size());
}

bool SfmatRecord::SetValueByName(const TVX_Material_Prop& property, uint32_t extRefIndex) {
  Slot* slot = FindSlot(property.name);
  if (slot == nullptr) return false;
  if (property.kind == TVX_PROPERTY_REAL) {
    *slot = extRefIndex;
    return true;
  }
  // The table is copied in full before the slot is touched, so a malformed one leaves the old
  // value standing. An integer takes the same way out.
  auto table = property.kind == TVX_PROPERTY_TABLE ? CopyTable(property) : std::nullopt;
  if (!table) return false;
  *slot = std::move(*table);
  return true;
}

void SfmatRecord::WriteHead(RecordWriter& out) const { out.U32(0).U8(0); }

SfmatRecord::Slot* SfmatRecord::FindSlot(std::string_view name) {
  const auto found = std::ranges::find_if(
      slotNames_, [&](std::string_view slotName) { return EqualsIgnoreCase(slotName, name); });
  // Names and slots have the same length, so the position of the name is also that of the slot.
  // The pointer holds until the slots are resized.
  return found != slotNames_.end() ? &slots_[found - slotNames_.begin()] : nullptr;
}

void SfmatMainRecord::WriteHead(RecordWriter& out) const {
  out.Text3(name);
  category ? out.Text3(*category) : out.NoText();
  out.version() < kNx7 ? out.U16(0) : out.U8(0).Text3("");
  out.U8(1);
}

void ug_sfmat_material_ortho::Write(ug_part& part, OmSegment& segment, int ordinal) {
  SfmatRecord::Write(part, segment, ordinal);
  // Before NX 3 this record ends with an empty class after its slots.
  if (segment.version < kNx3) RecordWriter(part, segment).NoClass();
}

// Both matrices are symmetric. A value given for a mirror image counts only when its original has
// none.
void ug_sfmat_material_aniso::Write(ug_part& part, OmSegment& segment, int ordinal) {
  for (size_t i = 0; i < slots_.size(); ++i) {
    const char* mirroredName = FindMirroredName(slotNames_[i]);
    if (mirroredName == nullptr) continue;
    // Each mirrored name must itself be a slot of this record, since the result is used without a
    // check.
    Slot& image = *FindSlot(mirroredName);
    // With A in the original and B in the image, both end up as A; with an empty original, both
    // become B. Two slots may then share one expression. Writing again changes nothing more.
    if (std::holds_alternative<std::monostate>(slots_[i])) slots_[i] = image;
    image = slots_[i];
  }
  SfmatRecord::Write(part, segment, ordinal);
}

}  // namespace Tessra
