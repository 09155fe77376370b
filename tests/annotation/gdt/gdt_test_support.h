// Valid GD&T calls on the work part, for tests to vary.

#pragma once

#include <gmock/gmock.h>

#include "support/annotation_parms.h"
#include "support/stand_in_kernel.h"
#include "support/test_part.h"

namespace Tessra {

inline std::vector<Format> GdtFormats() { return FormatsInBothUnits(kNx5, kNx12); }

inline TVX_GDT_SizeTolerance SampleSize(unsigned int type = 2, double nominal = 25) {
  return {.firstNumber = 11,
          .nominal = nominal,
          .upperValue = 0.25,
          .upperPrecision = 12,
          .lowerValue = -0.125,
          .lowerPrecision = 13,
          .type = type,
          .lastNumber = 14};
}

// The arguments of a display instance.
struct Drawing {
  TVX_ERROR Show(unsigned int feature) {
    leader.attachments = attachments.data();
    leader.attachmentCount = static_cast<int>(attachments.size());
    return TVX_GDT_CreateDisplayInstance(feature, static_cast<int>(texts.size()), texts.data(),
                                         leaderCount, &leader, static_cast<int>(arcs.size()),
                                         arcs.data(), static_cast<int>(arrows.size()),
                                         arrows.data(), origin, &tag);
  }

  std::vector<TVX_ANNOTATION_Attachment> attachments;
  std::vector<TVX_ANNOTATION_TextParms> texts = {SampleText()};
  int leaderCount = 1;
  TVX_ANNOTATION_LeaderParms leader = SampleLeader();
  std::vector<TVX_ANNOTATION_ArcParms> arcs = {{0, {41, 42, 43}, 0.5, 1.5, 44}};
  std::vector<TVX_ANNOTATION_ArrowParms> arrows = {SampleArrow()};
  double* origin = SampleOrigin();
  unsigned int tag = 1;
};

// The arguments of a leader with one vertex.
struct Leader {
  explicit Leader(unsigned int target) {
    parms = {.targetTag = target,
             .origin = {10, 20, 0},
             .stubEnd = {6, 5, 0},
             .pointCount = 1,
             .points = vertices,
             .styleByte = 7,
             .leaderColor = 31,
             .leaderFont = 8,
             .leaderWidth = 1,
             .lineColor = 32,
             .lineFont = 3,
             .lineWidth = 1,
             .stubDirection = TVX_STUB_DOWN,
             .terminatorCount = 1,
             .terminators = &arrow};
  }
  TVX_ERROR Show(unsigned int frame) {
    return TVX_GDT_CreateLeader(frame, parms, SampleOrigin(), &tag);
  }

  double vertices[1][3] = {{1, 2, 3}};
  TVX_ANNOTATION_ArrowParms arrow = {.arrowType = 2,
                                     .arrowOption = 1,
                                     .position = {25, 0, 0},
                                     .arrowValue2 = 0.5,
                                     .arrowValue4 = 9};
  TVX_GDT_LeaderParms parms;
  unsigned int tag = 0;
};

// A body in the work part. Each new feature takes its next face and a name of its own.
class GdtBody {
 public:
  explicit GdtBody(const Shape& shape = Strip(20)) : solid(AddSolid(shape)) {}

  TVX_GDT_FeatureParms NextFeature() {
    name_ = "Feature " + std::to_string(used_);
    return {1, &solid.faces.at(used_++), name_.c_str(), nullptr, 21, 22, 23};
  }

  unsigned int Size(const TVX_GDT_SizeTolerance& size = SampleSize()) {
    return Made(TVX_GDT_CreateSizeTolerence(size, NextFeature(), &tag_));
  }
  unsigned int Fit(const char* designation = "H7") {
    const TVX_GDT_LimitsAndFitsTolerance fit = {designation, "g6", 31, 32, 33, 34, SampleSize()};
    return Made(TVX_GDT_CreateLimitsAndFitsTolerence(fit, NextFeature(), &tag_));
  }
  // From the body's last face.
  unsigned int Directed(TVX_GDT_DIRECTION type, double nominal = 25) {
    TVX_GDT_SizeTolerance size = SampleSize(1, nominal);
    TVX_GDT_FaceList faces = {1, &solid.faces.back()};
    return Made(TVX_GDT_CreateDirectedDimension({type, &size, &faces}, NextFeature(), &tag_));
  }
  unsigned int Datum(const char* label = "A") {
    return Made(TVX_GDT_CreateDatumIdentifier({label}, NextFeature(), &tag_));
  }
  unsigned int Frame(unsigned int characteristic, unsigned int datum = 0) {
    TVX_GDT_ToleranceCell cell = {51, 52, 0.75, 53, 54};
    TVX_GDT_Frame rows[2] = {{&cell, &datum}, {}};
    return Made(TVX_GDT_CreateFCF({characteristic, 2, rows}, NextFeature(), &tag_));
  }

  // Attached to the first two edges.
  Drawing NewDrawing() const { return {{{solid.edges.at(0)}, {solid.edges.at(1)}}}; }
  void Show(unsigned int feature) const { EXPECT_EQ(NewDrawing().Show(feature), TVX_NO_ERROR); }

  TestSolid solid;

 private:
  unsigned int Made(TVX_ERROR result) const {
    EXPECT_EQ(result, TVX_NO_ERROR);
    return tag_;
  }

  size_t used_ = 0;
  std::string name_;
  unsigned int tag_ = 0;
};

}  // namespace Tessra
