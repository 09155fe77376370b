// How a text is set.

#pragma once

#include <cstdint>

#include "tvx/annotation.h"

namespace Tessra {

// In the order of the TXTBL1 block.
struct TextLettering {
  double letteringValue3 = 0;  // a PMI text's angle
  double characterWidth = 3.5;
  double characterHeight = 3.5;
  double secondCharacterWidth = 3.5;
  double letteringValue8 = 1;
  double characterGap = 0;
  double lineGap = 1;
  int32_t fontIndex = 1;
  int32_t integerOption2 = 3;
  int32_t integerOption1 = 1;
};

inline TextLettering LetteringOf(const TVX_ANNOTATION_TextParms& text) {
  return {text.letteringValue3, text.characterWidth, text.characterHeight, text.characterWidth,
          text.letteringValue8, text.characterGap,   text.lineGap,         text.fontIndex,
          text.integerOption2,  text.integerOption1};
}

}  // namespace Tessra
