/*
 * Takes in a feature control frame piece by piece and refuses what the part's version or the row's
 * characteristic does not allow. The frame makes its rows once, each row hands out its modifiers
 * and datum cells, and each cell is sized before its entries are filled by index. Values that
 * belong to a switch are accepted only after it has been turned on. At the end the frame tells
 * where its text goes and whether its numbers fit the records.
 */
#include "annotation/pmi/parameters/feature_control_frame.h"

#include <algorithm>

#include "annotation/gdt/display_instance.h"
#include "part/part.h"

namespace Tessra {

// ---- A datum cell.

TVX_ERROR IAnnotationDatumReference::SetLabelCount(int count) {
  // Resizing would move entries that records point at. A count of zero or less leaves the cell
  // empty, so the count can still be given afterwards.
  if (!entries.empty()) return TVX_COUNT_ALREADY_SET;
  return part_.Query([&] {
    entries.resize(std::max(count, 0));
    return TVX_NO_ERROR;
  });
}

TVX_ERROR IAnnotationDatumReference::SetLabelText(int index, const char* text) {
  return HasEntry(index) ? StoreText(part_, entries[index].label, text) : TVX_INDEX_OUT_OF_RANGE;
}

TVX_ERROR IAnnotationDatumReference::SetMaterialCondition(int index, int condition) {
  return HasEntry(index) ? Store(entries[index].materialCondition, condition)
                         : TVX_INDEX_OUT_OF_RANGE;
}

TVX_ERROR IAnnotationDatumReference::SetFreeState(int index, bool on) {
  // The version is tested before the index, so an old part answers TVX_NOT_IN_VERSION even for a
  // bad index.
  if (part_.version < kNx7) return TVX_NOT_IN_VERSION;
  return HasEntry(index) ? Store(entries[index].freeState, on) : TVX_INDEX_OUT_OF_RANGE;
}

TVX_ERROR IAnnotationDatumReference::SetProjected(int index, bool on) {
  if (part_.version < kNx10) return TVX_NOT_IN_VERSION;
  return HasEntry(index) ? Store(entries[index].projected, on) : TVX_INDEX_OUT_OF_RANGE;
}

bool IAnnotationDatumReference::HasSetEntry() const {
  return std::ranges::any_of(entries, &DatumReferenceEntry::IsSet);
}

// ---- The modifiers of a tolerance.

TVX_ERROR IAnnotationToleranceModifierData::Switch(int firstVersion, bool& flag, bool on) {
  return StoreIf(part_.version >= firstVersion, TVX_NOT_IN_VERSION, flag, on);
}

TVX_ERROR IAnnotationToleranceModifierData::SetValue(int firstVersion, Valued& modifier,
                                                     const char* text) {
  if (part_.version < firstVersion) return TVX_NOT_IN_VERSION;
  // The symbol has to be on first: SetMaximumText() before SetMaximum(true) gives
  // TVX_NOT_APPLICABLE and stores nothing.
  return modifier.on ? StoreText(part_, modifier.text, text) : TVX_NOT_APPLICABLE;
}

TVX_ERROR IAnnotationToleranceModifierData::SetFreeState(bool on) {
  return Switch(kNx7, freeState, on);
}
TVX_ERROR IAnnotationToleranceModifierData::SetProjectedZone(bool on) {
  return Switch(kNx7, projectedZone.on, on);
}
TVX_ERROR IAnnotationToleranceModifierData::SetProjectedZoneText(const char* text) {
  return SetValue(kNx7, projectedZone, text);
}
TVX_ERROR IAnnotationToleranceModifierData::SetUnequallyDisposed(bool on) {
  return Switch(kNx10, unequallyDisposed.on, on);
}
TVX_ERROR IAnnotationToleranceModifierData::SetUnequallyDisposedText(const char* text) {
  return SetValue(kNx10, unequallyDisposed, text);
}
TVX_ERROR IAnnotationToleranceModifierData::SetStatistical(bool on) {
  return Switch(kNx7, statistical, on);
}
TVX_ERROR IAnnotationToleranceModifierData::SetCommonZone(bool on) {
  return Switch(kNx7, commonZone, on);
}
TVX_ERROR IAnnotationToleranceModifierData::SetMaximum(bool on) {
  return Switch(kNx7, maximum.on, on);
}
TVX_ERROR IAnnotationToleranceModifierData::SetMaximumText(const char* text) {
  return SetValue(kNx7, maximum, text);
}

// ---- A row.

bool IAnnotationFcfFrame::HasUnitArea() const {
  // Straightness and line profile may have a unit basis too, but theirs is a length, so they take
  // neither a shape nor a second value.
  return hasUnitBasis &&
         (characteristic_ == TVX_GDT_FLATNESS || characteristic_ == TVX_GDT_SURFACE_PROFILE);
}

TVX_ERROR IAnnotationFcfFrame::SetUnitBasis(bool on) {
  if (part_.version < kNx7) return TVX_NOT_IN_VERSION;
  switch (characteristic_) {
    case TVX_GDT_STRAIGHTNESS:
    case TVX_GDT_FLATNESS:
    case TVX_GDT_LINE_PROFILE:
    case TVX_GDT_SURFACE_PROFILE: return Store(hasUnitBasis, on);
    default: return TVX_NOT_APPLICABLE;
  }
}

TVX_ERROR IAnnotationFcfFrame::SetUnitBasisType(int shape) {
  if (part_.version < kNx8) return TVX_NOT_IN_VERSION;
  // HasUnitArea() includes the switch, so SetUnitBasis(true) must come before the shape, just as
  // before the values.
  return StoreIf(HasUnitArea(), TVX_NOT_APPLICABLE, unitBasisType, shape);
}

TVX_ERROR IAnnotationFcfFrame::SetUnitBasisValue1(const char* text) {
  if (part_.version < kNx7) return TVX_NOT_IN_VERSION;
  return hasUnitBasis ? StoreText(part_, unitBasisValue1, text) : TVX_NOT_APPLICABLE;
}

TVX_ERROR IAnnotationFcfFrame::SetUnitBasisValue2(const char* text) {
  if (part_.version < kNx7) return TVX_NOT_IN_VERSION;
  return HasUnitArea() ? StoreText(part_, unitBasisValue2, text) : TVX_NOT_APPLICABLE;
}

TVX_ERROR IAnnotationFcfFrame::AskToleranceModifiers(TVX_AnnotationToleranceModifiers*& result) {
  result = &modifiers;
  return TVX_NO_ERROR;
}

TVX_ERROR IAnnotationFcfFrame::AskCell(size_t index, TVX_AnnotationDatumReference*& cell) {
  // Made at the first request and returned again at later ones, so what was filled in before is
  // kept. Merely asking is enough to give the row a cell, which the frame's text then shows.
  if (!datumCells[index]) datumCells[index].emplace(part_);
  cell = &*datumCells[index];
  return TVX_NO_ERROR;
}

bool IAnnotationFcfFrame::HasSetDatumEntry() const {
  // Tells cells with content from those that were only asked for.
  return std::ranges::any_of(datumCells,
                             [](const auto& cell) { return cell && cell->HasSetEntry(); });
}

// ---- The frame.

TVX_ERROR IPmiFcf::CreateFrames(int count) {
  if (!frames.empty()) return TVX_COUNT_ALREADY_SET;
  // A single frame has exactly one row. A composite one has two, or more from NX 10 on: a count of
  // 3 is refused in an NX 8 part.
  const bool fits = composite ? count == 2 || (count > 2 && part.version >= kNx10) : count == 1;
  if (!fits) return TVX_INVALID_DATA;
  return part.Query([&] {
    // The check above leaves only positive counts, so the conversion to an unsigned size is
    // harmless. Reserving builds all rows in place, without moving any.
    frames.reserve(count);
    for (int i = 0; i < count; ++i) frames.emplace_back(part, characteristic);
    return TVX_NO_ERROR;
  });
}

TVX_ERROR IPmiFcf::AskFrame(int index, TVX_AnnotationFrameData*& frame) {
  frame = index >= 0 && index < std::ssize(frames) ? &frames[index] : nullptr;
  return frame != nullptr ? TVX_NO_ERROR : TVX_INDEX_OUT_OF_RANGE;
}

// NX 5 keeps the frame's text in a GD&T symbol at the text's origin, whose box reaches two
// character sizes above and below it.
bool IPmiFcf::FitsInFloats() const {
  // Needs a display instance, as TextOrigin() does. The height counts all the rows.
  const IAnnoatationLetteringSettings laidOut = display->LaidOut(frames.size());
  if (!display->FitsInFloats(laidOut)) return false;
  if (part.version != kNx5) return true;
  // One line, as in TextOrigin(), so that the box is tested where the text will really be placed.
  const auto [x, y, z] = display->TextOriginWith(laidOut, 1);
  return IsFiniteAsFloat(
      GdtTextBox({.position = {x, y, z}, .characterHeight = laidOut.characterSize}));
}

// The lettering is laid out for all the rows, and the frame's text placed as one line.
Vec3 IPmiFcf::TextOrigin() const {
  return display->TextOriginWith(display->LaidOut(frames.size()), 1);
}

void IPmiFcf::FillEmptyToleranceTexts() {
  for (IAnnotationFcfFrame& frame : frames) {
    // An unset text and an empty one are treated alike. The "0" replaces the stored text, so it
    // has to be filled in before the frame's text is composed. Rows with another zone shape are
    // left alone.
    if (frame.zoneShape == TVX_ZONE_PLAIN && frame.toleranceText.value_or("").empty()) {
      frame.toleranceText = "0";
    }
  }
}

}  // namespace Tessra
