// The value and the tolerance of a PMI dimension, in the markup of annotation texts.

#pragma once

#include <string>

namespace Tessra {

class OmSegment;
class PmiDimensionEntity;

// The main text and, where the tolerance has one, that text.
void CreatePmiDimensionTexts(OmSegment& segment, PmiDimensionEntity& entity);

// A text of one line; `index` is a TVX_DIMENSION_TEXT.
void AddDimensionText(OmSegment& segment, PmiDimensionEntity& entity, int index, std::string line,
                      double width);

}  // namespace Tessra
