/*
 * Turns the caller's description of a frame, a datum symbol or a balloon into markup strings. A
 * frame is built from the inside out: entries make a cell, cells and modifiers make a row, and
 * rows are joined between an opening and a closing code. Numbers become symbols by table lookup,
 * and a text that was never set counts as empty, so a partly filled description still gives a
 * text.
 */
#include "annotation/pmi/markup.h"

#include <algorithm>

#include "annotation/pmi/parameters/feature_control_frame.h"

namespace Tessra {
namespace {

constexpr const char* kSingleFrame = "<&70><+>";
constexpr const char* kCompositeFrame = "<&60><+>";
constexpr const char* kNextCell = "<+>";
constexpr const char* kNextRow = "<+><&80>";
constexpr const char* kEndOfFrame = "<+><&90>";
constexpr const char* kFreeState = "<&F>";
constexpr const char* kProjected = "<P>";

// Indexed by the characteristic's number, so the order must stay: index 12 gives <&13>, but 13
// gives <&15> and 14 gives <&20>.
constexpr const char* kCharacteristics[] = {"<&1>",  "<&2>",  "<&3>",  "<&4>",  "<&5>",
                                            "<&6>",  "<&7>",  "<&8>",  "<&9>",  "<&10>",
                                            "<&11>", "<&12>", "<&13>", "<&15>", "<&20>"};
constexpr const char* kZoneShapes[] = {"", "<O>", "S<O>", "<#F!2>"};
constexpr const char* kMaterialConditions[] = {"", "<E>", "<M>", "<S>"};

// A number outside its table has no symbol.
std::string Symbol(std::span<const char* const> symbols, int number) {
  return number >= 0 && number < std::ssize(symbols) ? symbols[number] : "";
}

// Entries "A" with condition 2 and "B" give "A<M>-B". The separator changes only after an entry is
// written, so skipped ones leave no stray dash.
std::string ComposeCellText(const IAnnotationDatumReference& cell) {
  std::string text;
  const char* separator = "";
  for (const DatumReferenceEntry& entry : cell.entries) {
    if (!entry.IsSet()) continue;
    text += separator + entry.label.value_or("");
    text += Symbol(kMaterialConditions, entry.materialCondition);
    if (entry.freeState) text += kFreeState;
    if (entry.projected) text += kProjected;
    separator = "-";
  }
  return text;
}

std::string ComposeModifierText(const IAnnotationToleranceModifierData& modifiers) {
  std::string text;
  const auto addValued = [&](const char* symbol, const auto& modifier) {
    // A value given earlier stays stored when its symbol is switched off, but is not written.
    if (modifier.on) text += symbol + modifier.text.value_or("");
  };
  if (modifiers.freeState) text += kFreeState;
  if (modifiers.tangentPlane) text += "<&T>";
  addValued(kProjected, modifiers.projectedZone);
  addValued("<&U>", modifiers.unequallyDisposed);
  if (modifiers.statistical) text += "<&S>";
  if (modifiers.commonZone) text += "<B0.5>CZ<B0.5>";
  addValued("<+><B0.5>MAX<B0.5>", modifiers.maximum);
  return text;
}

std::string ComposeUnitBasisText(const IAnnotationFcfFrame& row) {
  std::string first = row.unitBasisValue1.value_or("");
  if (!row.HasUnitArea()) return first;
  if (row.unitBasisType == TVX_ZONE_PLAIN) return first + " X " + row.unitBasisValue2.value_or("");
  const std::string shape = Symbol(kZoneShapes, row.unitBasisType);
  // A shape without a symbol drops the value too, rather than showing it as if it were a length.
  return shape.empty() ? "" : shape + first;
}

std::string ComposeRowText(const IAnnotationFcfFrame& row) {
  std::string text = Symbol(kZoneShapes, row.zoneShape) + row.toleranceText.value_or("") +
                     Symbol(kMaterialConditions, row.materialCondition);
  if (row.hasUnitBasis) text += " / " + ComposeUnitBasisText(row);
  text += ComposeModifierText(row.modifiers);
  for (const auto& cell : row.datumCells) {
    // A cell that exists gets its divider even when none of its entries is set.
    if (cell) text += kNextCell + ComposeCellText(*cell);
  }
  return text;
}

}  // namespace

std::string ComposeFrameText(const IPmiFcf& fcf) {
  std::string text = fcf.composite ? kCompositeFrame : kSingleFrame;
  text += Symbol(kCharacteristics, fcf.characteristic);
  const char* separator = kNextCell;
  for (const IAnnotationFcfFrame& row : fcf.frames) {
    text += separator + ComposeRowText(row);
    separator = kNextRow;
  }
  return text + kEndOfFrame;
}

std::string ComposeDatumText(std::string_view label) {
  return std::string(kSingleFrame).append(label).append(kEndOfFrame);
}

std::vector<std::string> ComposeBalloonLines(const IPmiBalloon& balloon) {
  const std::string upper = balloon.text.value_or("");
  const std::string lower = balloon.lowerText.value_or("");
  if (balloon.IsDivided()) return {"<Z2.0>" + upper, lower};
  if (balloon.symbolType != TVX_BALLOON_QUADRANT_CIRCLE) return {upper};

  // Stacked, and pushed apart into the upper left and the lower right quadrant.
  const std::string gap(std::max(upper.size(), lower.size()) + 2, ' ');
  // Upper "12" and lower "A" give a gap of 2 + 2 = 4 spaces on both sides of the "!". Taking the
  // longer text keeps the two from overlapping sideways.
  return {"<T" + upper + gap + "!" + gap + lower + ">"};
}

}  // namespace Tessra
