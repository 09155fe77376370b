// The fields with which the records of PMI annotations, GD&T symbols, draft points and tolerance
// dimensions end. From NX 5.

#pragma once

#include <array>
#include <cstdint>

#include "om/entity.h"

namespace Tessra {

class RecordWriter;

// The number of the part's generation.
void WriteAnnotationSchemaNumber(RecordWriter& out);

struct AnnotationLinks {
  const ug_entity* originPoint = nullptr;
  const ug_entity* association = nullptr;
  const ug_entity* coordinateSystem = nullptr;
  bool finalFlag = false;
  bool toleranceForm = false;  // the annotation shows a tolerance feature, its `owner`
  const ug_entity* owner = nullptr;
  const ug_entity* symbolData = nullptr;
  const ug_entity* textData = nullptr;
  bool settingsForm = false;  // with the break and foreshortening settings, from NX 10
  double firstSize = 0;
  double secondSize = 0;
  const ug_entity* suppressionStatus = nullptr;
  uint32_t frameWord = 6;  // after the coordinate system, from NX 12
};
void WriteAnnotationLinks(RecordWriter& out, const AnnotationLinks& links);

// The box is xMin, yMin, xMax, yMax. The second adds two bytes.
void WriteAnnotationPlacement(RecordWriter& out, const Vec3& origin,
                              const std::array<double, 4>& box);
void WriteAnnotationTextBox(RecordWriter& out, const Vec3& origin, const std::array<double, 4>& box,
                            bool flag);

void WriteToleranceDimensionSettings(RecordWriter& out);
void WriteToleranceDimensionTextSettings(RecordWriter& out, double value);

}  // namespace Tessra
