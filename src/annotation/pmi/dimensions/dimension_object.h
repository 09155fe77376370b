// The caller's description of a PMI dimension. The part owns it until it is destroyed, since the
// dimension's record reads it when the part is saved.

#pragma once

#include "annotation/pmi/dimensions/preferences.h"
#include "annotation/pmi/parameters/settings.h"
#include "om/entity.h"

namespace Tessra {

class ug_Matrix;
class ug_SolidEdge;

class IPmiDimension final : public TVX_PmiDimension {
 public:
  struct Object {
    ug_SolidEdge* edge = nullptr;
    std::optional<double> parameter;
  };
  struct Text {
    std::optional<Vec3> position;
    double width = 0;
    int precision = 0;
  };

  IPmiDimension(ug_part& part, int dimensionType);

  TVX_ERROR SetValue(double newValue) override;
  TVX_ERROR SetFirstObject(unsigned int edgeTag, const double* parameter) override;
  TVX_ERROR SetSecondObject(unsigned int edgeTag, const double* parameter) override;
  TVX_ERROR SetOrigin(const double* point) override;
  TVX_ERROR SetMatrix(unsigned int matrixTag) override;
  TVX_ERROR SetTextPosition(int index, const double* point) override;
  TVX_ERROR SetTextParameter(int index, double width) override;
  TVX_ERROR AskLetteringPreferences(int index, TVX_AnnotationTextPreferences*& settings) override;
  TVX_ERROR SetPrecision(int index, unsigned int places) override;
  TVX_ERROR AskLineArrowPreferences(TVX_DimensionLineAndArrowParms*& preferences) override;
  TVX_ERROR AddAssociatedObject(unsigned int objectTag) override;
  TVX_ERROR AskRadialPreferences(TVX_DimensionRadialPreferences*& preferences) override;
  TVX_ERROR CreateTolerance(int toleranceType,
                            TVX_DimensionTolerancePreferences*& preferences) override;
  TVX_ERROR Create() override;
  TVX_ERROR AskTag(unsigned int& pmiTag) override {
    return StoreIf(IsCreated(), TVX_NOT_CREATED, pmiTag = 0, tag);
  }
  TVX_ERROR AskAnnotationTag(unsigned int& entityTag) override {
    return StoreIf(IsCreated(), TVX_NOT_CREATED, entityTag = 0, annotationTag);
  }

  // By a TVX_DIMENSION_TEXT that the dimension has.
  Text& GetText(int index) { return texts_[index / 2]; }
  IAnnoatationLetteringSettings& GetLetteringSettings(int index) {
    return index == TVX_DIMENSION_TOLERANCE_TEXT ? toleranceLettering_.value() : lettering_;
  }
  // In the coordinates of the matrix, which the builder has filled in.
  Vec3 MapTextPosition(int index);

  const int type;
  unsigned int tag = 0;  // of its smart-model attribute
  unsigned int annotationTag = 0;
  double value = 0;
  std::array<Object, 2> objects;
  EntityList associatedObjects;
  ug_Matrix* matrix = nullptr;
  std::optional<Vec3> origin;
  IDimensionTolerancePreferences tolerance;
  std::optional<IDimensionLineArrowPreferences> lineArrow;
  std::optional<IDimensionRadialStylePreferences> radial;

 private:
  bool IsCreated() const { return tag != 0; }
  bool CanMeasure(const ug_SolidEdge& edge) const;
  TVX_ERROR CheckText(int index) const;
  TVX_ERROR CheckComplete();
  // Whether what the records keep as 32-bit floats lies within their range: the origin before NX
  // 8, the box around the main text and the extents of the texts.
  bool FitsInFloats();
  // Whether the points that the builder and the record map into the plane are finite there: the
  // ends of the lines, the tips of the arrowheads, the centres of the arcs and the places of the
  // texts other than the main one.
  bool HasFinitePlanePositions();

  ug_part& part_;
  std::array<Text, 3> texts_;
  IAnnoatationLetteringSettings lettering_;
  std::optional<IAnnoatationLetteringSettings> toleranceLettering_;
};

}  // namespace Tessra
