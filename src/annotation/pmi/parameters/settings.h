// The caller's settings for the text and for the leaders of a PMI object.

#pragma once

#include "annotation/common/text_lettering.h"
#include "annotation/pmi/parameters/setters.h"
#include "om/object_types.h"

namespace Tessra {

// Labels follow the rules of notes: both may have a text height of their own, and both accept a
// stub gap.
constexpr bool IsNoteKind(int kind) {
  return kind == KindCode::kPmiNote || kind == KindCode::kPmiLabel;
}

// Which setters apply, and how the height of the text is found, depends on the owner's kind, which
// is fixed at construction.
class IAnnoatationLetteringSettings final : public TVX_AnnotationTextPreferences {
 public:
  IAnnoatationLetteringSettings(ug_part& part, int ownerKind);

  TVX_ERROR SetAlignmentPosition(int value) override { return Store(alignment, value); }
  TVX_ERROR SetIntegerOption1(int value) override { return Store(integerOption1, value); }
  TVX_ERROR SetTextColor(const double* rgb) override { return StoreColor(textColor, rgb); }
  TVX_ERROR SetFont(int fontIndex) override;
  TVX_ERROR SetIntegerOption2(int value) override { return Store(integerOption2, value); }
  TVX_ERROR SetCharacterSize(double size) override;
  TVX_ERROR SetTextHeight(double height) override;
  TVX_ERROR SetDouble1(double value) override { return Store(double1, value); }
  TVX_ERROR SetPositiveValue1(double value) override;
  TVX_ERROR SetPositiveValue2(double value) override;
  TVX_ERROR SetTextAngle(double angle) override;
  TVX_ERROR SetFrameHeightFactor(double factor) override;

  // The height of the whole text, and how far its first line's foot is below its top.
  double GetTextHeight() const;
  double GetDerivedHeight() const;
  TextLettering GetLettering() const;

  // For an annotation of that many lines or rows, and for a dimension's two-line tolerance.
  void ComputeTextBlockHeight(size_t lineCount);
  // Fixes the text height as SetTextHeight does, so later calls leave it alone.
  void ComputeDimensionTextHeights();

  const int kind;  // the owner's KindCode; none for a dimension
  int alignment = TVX_ALIGN_BOTTOM_LEFT;
  int integerOption1 = 1;
  int integerOption2 = 3;
  int font = 1;
  double characterSize;
  // Follows characterSize whenever that is set, until ComputeDimensionTextHeights gives it a value
  // of its own.
  double secondaryHeight;
  // May be zero or negative, as it needs only to be finite. It is handed on as the gap between
  // characters.
  double double1 = 0;
  double positiveValue1 = 1;
  // Handed on as the line gap. It also stretches the heights of a dimension's text, to which its
  // default of 1 adds nothing.
  double positiveValue2 = 1;
  double textAngle = 0;
  // The height of a framed row in character sizes, at least 1. With 2, characters of 3.5 stand in
  // rows 7 high.
  double frameHeightFactor = 2;
  Vec3 textColor{};

 private:
  // For these kinds the text height comes from the rows and the frame factor, and SetTextHeight
  // refuses them.
  bool IsFramed() const { return kind == KindCode::kPmiDatum || kind == KindCode::kPmiFcf; }

  ug_part& part_;
  // To be read through GetTextHeight, since for some kinds the character size stands in for it.
  double textHeight_;
  // Set by SetTextHeight or ComputeDimensionTextHeights, and not cleared again by either.
  bool textHeightFixed_ = false;
};

// Lengths and the dot's diameter have to be positive and finite, while the angle and the two note
// values need only be finite.
class IAnnoatationLineArrowSettings final : public TVX_AnnotationLineArrowPreferences {
 public:
  IAnnoatationLineArrowSettings(const ug_part& part, int ownerKind);

  TVX_ERROR SetFirstLineAttributes(const LineAttributes* attributes) override {
    return StoreLineAttributes(firstLineAttributes, attributes);
  }
  TVX_ERROR SetArrowheadLength(double length) override {
    // The comparison refuses zero, negative numbers and NaN. Infinity passes it and is refused by
    // the overload of Store for doubles.
    return StoreIf(length > 0, TVX_INVALID_DATA, arrowheadLength, length);
  }
  TVX_ERROR SetArrowheadAngle(double angle) override { return Store(arrowheadAngle, angle); }
  TVX_ERROR SetDotDiameter(double diameter) override {
    return StoreIf(diameter > 0, TVX_INVALID_DATA, dotDiameter, diameter);
  }
  TVX_ERROR SetSecondLineAttributes(const LineAttributes* attributes) override {
    return StoreLineAttributes(secondLineAttributes, attributes);
  }
  TVX_ERROR SetSecondLength(double length) override {
    return StoreIf(length > 0, TVX_INVALID_DATA, secondLength, length);
  }
  TVX_ERROR SetStubGap(double gap) override {
    return StoreIf(ofNote_, TVX_NOT_APPLICABLE, stubGap, gap);
  }
  TVX_ERROR SetNoteValue2(double value) override {
    return StoreIf(ofNote_, TVX_NOT_APPLICABLE, noteValue2, value);
  }

  double arrowheadLength;
  double arrowheadAngle = kDefaultArrowheadAngle;
  double dotDiameter;
  // Starts equal to arrowheadLength, but does not follow it when that is set later.
  double secondLength;
  double stubGap = 0;
  double noteValue2 = 0.1;
  LineAttributes firstLineAttributes = kDefaultLineAttributes;
  LineAttributes secondLineAttributes = kDefaultLineAttributes;

 private:
  bool ofNote_;
};

}  // namespace Tessra
