// The texts that annotations and dimensions show. Each is an untagged object of its own.

#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "annotation/common/text_lettering.h"
#include "om/entity.h"

namespace Tessra {

class RecordWriter;
class ug_Matrix;

// Which of its owner's texts a text is. GD&T takes any number from the caller.
namespace TextKind {
inline constexpr uint32_t kMain = 1;
inline constexpr uint32_t kSecondMain = 2;
inline constexpr uint32_t kTolerance = 3;
inline constexpr uint32_t kSecondTolerance = 4;
inline constexpr uint32_t kDiameterOrRadius = 5;
}  // namespace TextKind

// The main text of a symbol or a frame has a class of its own, "ANN_TEXT_other_text".
enum class MainTextClass { kDimensionOrMain, kOther };

// What a PMI dimension tells its texts. They ask when the part is saved, because the caller may
// change the lettering until then.
class DimensionTextOwner {
 public:
  struct CharacterSizes {
    double size;
    double height;
  };
  virtual CharacterSizes GetCharacterSizes() const = 0;

 protected:
  ~DimensionTextOwner() = default;
};

// The record takes one of four forms, by which of `lettering`, `dimension` and `parms` is set.
class ug_AnnotationText final : public ug_entity {
 public:
  ug_AnnotationText() { objectType = ObjectType::kAnnotationPiece; }

  void Write(ug_part& part, OmSegment& segment, int ordinal) override;

  // The area, header included, in which a PMI annotation's record holds this text.
  void WriteTextBlock(RecordWriter& out, int32_t textColor, bool isFrame) const;

  std::vector<std::string> lines;
  uint32_t kind = TextKind::kMain;
  double width = 0;

  // The text of a PMI annotation.
  std::optional<TextLettering> lettering;
  uint32_t textCode = 1;
  Vec3 position{};       // of the text itself
  Vec3 planePosition{};  // of the annotation's origin, in its plane
  const ug_entity* firstLink = nullptr;
  const ug_entity* secondLink = nullptr;

  // The text of a PMI dimension has the first, that of a GD&T object the second.
  const DimensionTextOwner* dimension = nullptr;
  std::optional<TVX_ANNOTATION_TextParms> parms;  // without its lines
  const ug_Matrix* plane = nullptr;
  Vec3 origin{};

 private:
  void WriteLettered(RecordWriter& out) const;
  void WriteLines(RecordWriter& out) const;
  void WriteExtent(RecordWriter& out) const;
};

// A text with nothing set.
ug_AnnotationText& CreateAnnotationText(OmSegment& segment, uint32_t kind, MainTextClass mainClass);

// For a PMI dimension.
ug_AnnotationText& CreateAnnotationTextWithLines(OmSegment& segment, uint32_t kind,
                                                 std::vector<std::string> lines,
                                                 const DimensionTextOwner& owner,
                                                 const ug_Matrix& plane, const Vec3& origin,
                                                 double width);

// For a PMI annotation.
struct PmiTextLayout {
  Vec3 planePosition;
  Vec3 position;
  double width;
  TextLettering lettering;
  uint32_t textCode;
};
ug_AnnotationText& CreatePmiAnnotationText(OmSegment& segment, std::vector<std::string> lines,
                                           const PmiTextLayout& layout, MainTextClass mainClass);

// What the extent of a text's record keeps as 32-bit floats: the place of the annotation's origin
// in its plane, the text's angle, its width and two of its sizes.
using TextExtent = std::array<double, 7>;
// That of a text made by CreateAnnotationTextFromParms() with a plane.
TextExtent ExtentOfParms(const TVX_ANNOTATION_TextParms& parms, const ug_Matrix& plane,
                         const Vec3& origin);
// That of a PMI dimension's text, from the place of its origin in the plane, the main text's width
// and the main text's character size and height.
TextExtent ExtentOfDimensionText(const Vec3& inPlane, double width, double size, double height);
// That of a text made by CreatePmiAnnotationText().
TextExtent ExtentOfLayout(const PmiTextLayout& layout);

// For a GD&T symbol or dimension, up to NX 12. The parameters have passed CheckTextParms.
ug_AnnotationText& CreateAnnotationTextFromParms(OmSegment& segment, uint32_t kind,
                                                 const TVX_ANNOTATION_TextParms& parms,
                                                 const ug_Matrix* plane, const Vec3& origin,
                                                 MainTextClass mainClass);

// For a drafting note or label, whose class is declared.
ug_AnnotationText& CreateDraftingMainText(OmSegment& segment, std::vector<std::string> lines);

// A dimension's number with 1 to 6 decimals; any other count gives none.
std::string FormatDimensionNumber(double value, int decimals);

}  // namespace Tessra
