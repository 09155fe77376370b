// Where and how a PMI annotation is shown. Its builder reads this when the caller creates the
// object, and its record reads it again when the part is saved.

#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "annotation/pmi/parameters/leader.h"
#include "annotation/pmi/parameters/settings.h"

namespace Tessra {

class ug_Matrix;

class IPmiDisplayInstance final : public TVX_PmiDisplayInstance {
 public:
  IPmiDisplayInstance(ug_part& part, int ownerKind);

  TVX_ERROR SetOrigin(const double* point) override;
  TVX_ERROR SetTextOrigin(const double* point) override;
  TVX_ERROR SetTextWidth(double width) override;
  TVX_ERROR SetMatrix(unsigned int matrixTag) override;
  TVX_ERROR SetLeaderMode(int mode) override;
  TVX_ERROR CreateLeader(TVX_AnnotationLeader*& leader) override;
  TVX_ERROR AskLetteringPreferences(TVX_AnnotationTextPreferences*& settings) override;
  TVX_ERROR AskLineArrowPreferences(TVX_AnnotationLineArrowPreferences*& settings) override;
  TVX_ERROR SetLineAttributes(const LineAttributes* attributes) override {
    return StoreLineAttributes(lineAttributes, attributes);
  }
  TVX_ERROR SetNoteOption(int option) override {
    return StoreIf(IsNoteKind(kind_), TVX_NOT_APPLICABLE, noteOption, option);
  }
  TVX_ERROR AskTag(unsigned int& tag) override {
    return StoreIf(annotationTag != 0, TVX_NOT_CREATED, tag, annotationTag);
  }

  // Modes 3 and 4, whose leaders must be attached.
  bool HasDatumLeaders() const {
    return leaderMode == TVX_LEADER_DATUM_ON_EXTENSION || leaderMode == TVX_LEADER_DATUM_ON_PLAIN;
  }

  // The older form of leaders. In the newer one each is an object of its own.
  bool DrawsLeadersWithLines() const;

  // ---- In the coordinates of the matrix, which the annotation's set-up fills in: until then that
  // of the work view, which it takes when none is set.

  const ug_Matrix& Plane() const;

  Vec3 GetOriginInPlane() const;
  // The foot of a point on the annotation's plane.
  Vec3 PlanePosition(const Vec3& point) const;
  // xMin, yMin, xMax, yMax.
  std::array<double, 4> ComputeTextBox() const { return TextBoxWith(lettering); }
  // The foot of the first line's left end. Settles the alignment first.
  Vec3 ComputeTextOrigin(size_t lineCount);

  // The lettering as the builder settles it for a text of `lineCount` lines or rows (with none, as
  // it stands), while this stays as it is.
  IAnnoatationLetteringSettings LaidOut(std::optional<size_t> lineCount) const;
  // The same as ComputeTextOrigin(), with that lettering.
  Vec3 TextOriginWith(const IAnnoatationLetteringSettings& laidOut, size_t lineCount) const;
  // Whether what the records keep as 32-bit floats lies within their range with that lettering: the
  // origin before NX 8, the box around the text and the text's extent.
  bool FitsInFloats(const IAnnoatationLetteringSettings& laidOut) const;

  // A text of unknown width can only be aligned by its bottom left corner.
  void SettleAlignment() {
    if (!hasTextWidth_) lettering.alignment = TVX_ALIGN_BOTTOM_LEFT;
  }

  unsigned int annotationTag = 0;
  ug_Matrix* matrix = nullptr;
  Vec3 origin{};
  double textWidth = 0;
  int leaderMode = TVX_LEADER_PLAIN;
  int noteOption = 0;
  LineAttributes lineAttributes = kDefaultLineAttributes;
  IAnnoatationLetteringSettings lettering;
  IAnnoatationLineArrowSettings lineArrow;
  std::vector<std::unique_ptr<IAnnoationLeader>> leaders;

 private:
  size_t LeaderLimit() const;
  std::array<double, 4> TextBoxWith(const IAnnoatationLetteringSettings& laidOut) const;
  Vec3 AlignedTextOrigin(const IAnnoatationLetteringSettings& laidOut, size_t lineCount) const;

  ug_part& part_;
  int kind_;
  bool hasTextWidth_ = false;
  std::optional<Vec3> textOrigin_;
};

// A point of the annotation's plane, moved in a TVX_STUB_DIRECTION; any other number leaves it.
Vec3 MoveAlongStub(Vec3 point, int direction, double distance);

}  // namespace Tessra
