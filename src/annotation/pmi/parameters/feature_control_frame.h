// The caller's description of a feature control frame: its rows, and their modifiers and datums.

#pragma once

#include "annotation/pmi/parameters/pmi_object.h"

namespace Tessra {

// One label of a datum cell with what follows it; a cell with several joins them by dashes.
struct DatumReferenceEntry {
  // A label counts by being there, even if its text is empty. A condition or a switch is enough
  // without any label.
  bool IsSet() const { return label || materialCondition != 0 || freeState || projected; }

  OptionalText label;
  // IsSet() compares this with 0, so the default has to be 0 for a fresh entry to count as unset.
  int materialCondition = TVX_CONDITION_NONE;
  bool freeState = false;
  bool projected = false;
};

// One datum cell of a row. SetLabelCount() comes first: until then there are no entries and every
// index is out of range.
class IAnnotationDatumReference final : public TVX_AnnotationDatumReference {
 public:
  explicit IAnnotationDatumReference(ug_part& part) : part_(part) {}

  TVX_ERROR SetLabelCount(int count) override;
  TVX_ERROR SetLabelText(int index, const char* text) override;
  TVX_ERROR SetMaterialCondition(int index, int condition) override;
  TVX_ERROR SetFreeState(int index, bool on) override;
  TVX_ERROR SetProjected(int index, bool on) override;

  bool HasSetEntry() const;

  std::vector<DatumReferenceEntry> entries;  // sized once: records point at them

 private:
  // std::ssize is signed, so a negative index is compared as such and refused.
  bool HasEntry(int index) const { return index >= 0 && index < std::ssize(entries); }

  ug_part& part_;
};

// The symbols after a row's tolerance. All switches but the tangent plane's depend on the part's
// version, and those with a value take it only while they are on.
class IAnnotationToleranceModifierData final : public TVX_AnnotationToleranceModifiers {
 public:
  // A symbol that a value follows.
  struct Valued {
    bool on = false;
    // Kept when the symbol is switched off again, so it is back if the symbol returns.
    OptionalText text;
  };

  explicit IAnnotationToleranceModifierData(ug_part& part) : part_(part) {}

  TVX_ERROR SetFreeState(bool on) override;
  // Accepted in every version, so it does not go through Switch().
  TVX_ERROR SetTangentPlane(bool on) override { return Store(tangentPlane, on); }
  TVX_ERROR SetProjectedZone(bool on) override;
  TVX_ERROR SetProjectedZoneText(const char* text) override;
  TVX_ERROR SetUnequallyDisposed(bool on) override;
  TVX_ERROR SetUnequallyDisposedText(const char* text) override;
  TVX_ERROR SetStatistical(bool on) override;
  TVX_ERROR SetCommonZone(bool on) override;
  TVX_ERROR SetMaximum(bool on) override;
  TVX_ERROR SetMaximumText(const char* text) override;

  bool freeState = false;
  bool tangentPlane = false;
  bool statistical = false;
  bool commonZone = false;
  Valued projectedZone;
  Valued unequallyDisposed;
  Valued maximum;

 private:
  // Both helpers take the first version that knows the modifier, so a setter and the setter of its
  // value must name the same one.
  TVX_ERROR Switch(int firstVersion, bool& flag, bool on);
  TVX_ERROR SetValue(int firstVersion, Valued& modifier, const char* text);

  ug_part& part_;
};

// One row of a frame: the tolerance with its zone, unit basis and modifiers, then up to three
// datum cells. The objects it hands out live inside it, so pointers to them last only as long as
// the row stays where it is.
class IAnnotationFcfFrame final : public TVX_AnnotationFrameData {
 public:
  // The characteristic belongs to the whole frame, but each row gets a copy because it decides
  // which unit basis calls apply.
  IAnnotationFcfFrame(ug_part& part, int characteristic)
      : modifiers(part), part_(part), characteristic_(characteristic) {}

  TVX_ERROR SetToleranceZoneShape(int shape) override { return Store(zoneShape, shape); }
  TVX_ERROR SetToleranceText(const char* text) override {
    return StoreText(part_, toleranceText, text);
  }
  TVX_ERROR SetToleranceMaterialCondition(int condition) override {
    return Store(materialCondition, condition);
  }
  TVX_ERROR SetUnitBasis(bool on) override;
  TVX_ERROR SetUnitBasisType(int shape) override;
  TVX_ERROR SetUnitBasisValue1(const char* text) override;
  TVX_ERROR SetUnitBasisValue2(const char* text) override;
  TVX_ERROR AskToleranceModifiers(TVX_AnnotationToleranceModifiers*& result) override;
  TVX_ERROR AskPrimaryDatumReference(TVX_AnnotationDatumReference*& cell) override {
    return AskCell(0, cell);
  }
  TVX_ERROR AskSecondaryDatumReference(TVX_AnnotationDatumReference*& cell) override {
    return AskCell(1, cell);
  }
  TVX_ERROR AskTertiaryDatumReference(TVX_AnnotationDatumReference*& cell) override {
    return AskCell(2, cell);
  }

  // Whether the unit basis is an area, which has a shape, rather than a length.
  bool HasUnitArea() const;
  // A cell exists as soon as it is asked for, so its existence alone does not show that the row
  // has datums.
  bool HasSetDatumEntry() const;

  int zoneShape = TVX_ZONE_PLAIN;
  OptionalText toleranceText;
  int materialCondition = TVX_CONDITION_NONE;

  // Guards the three fields below. Switching it off leaves them stored, but the composed text
  // skips them.
  bool hasUnitBasis = false;
  int unitBasisType = TVX_ZONE_PLAIN;
  OptionalText unitBasisValue1;
  OptionalText unitBasisValue2;

  IAnnotationToleranceModifierData modifiers;
  // Primary, secondary and tertiary; each exists once the caller has asked for it.
  std::array<std::optional<IAnnotationDatumReference>, 3> datumCells;

 private:
  // The index is not checked here; the three callers pass 0, 1 and 2.
  TVX_ERROR AskCell(size_t index, TVX_AnnotationDatumReference*& cell);

  ug_part& part_;
  int characteristic_;
};

// The frame as the caller builds it: CreateFrames(), then AskFrame() for each row to fill, then
// Create().
class IPmiFcf final : public PmiObjectOf<TVX_PmiFeatureControlFrame> {
 public:
  IPmiFcf(ug_part& owner, int frameCharacteristic, bool isComposite)
      : PmiObjectOf(owner, KindCode::kPmiFcf),
        characteristic(frameCharacteristic),
        composite(isComposite) {}

  TVX_ERROR CreateFrames(int count) override;
  TVX_ERROR AskFrame(int index, TVX_AnnotationFrameData*& frame) override;
  // Rows are required, so calling this before CreateFrames() has succeeded gives TVX_NO_FRAMES and
  // commits nothing.
  TVX_ERROR Create() override { return frames.empty() ? TVX_NO_FRAMES : Commit(); }

  ug_AnnotationObject& CreateAnnotation(OmSegment& segment) override {
    return CreatePmiFcf(segment, *this);
  }
  bool FitsInFloats() const override;
  Vec3 TextOrigin() const override;
  // NX 5 cannot show a row whose tolerance cell is empty.
  void FillEmptyToleranceTexts();

  // Constant, because the rows copy it when they are made and a later change would not reach them.
  const int characteristic;
  // Decides how many rows CreateFrames() accepts and which opening code the text gets.
  const bool composite;
  std::vector<IAnnotationFcfFrame> frames;  // sized once: the caller and the records point at them
};

}  // namespace Tessra
