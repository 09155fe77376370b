// Valid parameters for annotations, in which no two values are equal, so that a record with two
// fields swapped is noticed. They point at data that lives as long as the program.

#pragma once

#include "tvx/tvx.h"

namespace Tessra {

// The lines "A" and "BCD", aligned top left, in red. It is 2 * 0.25 + 3 * 2 = 6.5 wide.
inline TVX_ANNOTATION_TextParms SampleText() {
  static constexpr const char* kLines[] = {"A", "BCD"};
  return {.alignment = TVX_ALIGN_TOP_LEFT,
          .integerOption1 = 2,
          .color = {1, 0, 0},
          .fontIndex = 4,
          .integerOption2 = 9,
          .integerOption3 = 1,
          .position = {10, 20, 30},
          .characterWidth = 2,
          .letteringValue3 = 0.75,
          .characterHeight = 3,
          .letteringValue8 = 1.25,
          .characterGap = 0.25,
          .lineGap = 1.5,
          .lineCount = 2,
          .lines = kLines,
          .boxValue1 = 40,
          .boxValue2 = 7};
}

// A blue leader without attachments: a stub of length 13, a line of two segments and a line of one.
// Each line's `lineValue` is its position.
inline TVX_ANNOTATION_LeaderParms SampleLeader() {
  static TVX_ANNOTATION_Segment segments[] = {{{1, 2, 3}, {4, 6, 15}},
                                              {{4, 6, 0}, {7, 8, 0}},
                                              {{7, 8, 0}, {9, 11, 0}},
                                              {{9, 11, 0}, {50, 60, 0}}};
  static TVX_ANNOTATION_LeaderLine lines[] = {
      {1, &segments[0], 0}, {2, &segments[1], 1}, {1, &segments[3], 2}};
  return {.lineCount = 3,
          .lines = lines,
          .attachmentCount = 0,
          .attachments = nullptr,
          .leaderOption = 1,
          .lineFont = 4,
          .lineWidth = 1,
          .leaderValue = 0.125,
          .color = {0, 0, 1}};
}

// A green arrowhead at the end of that leader.
inline TVX_ANNOTATION_ArrowParms SampleArrow() {
  return {.arrowType = 8,
          .arrowOption = 1,
          .position = {50, 60, 70},
          .arrowValue1 = 2.5,
          .arrowValue2 = 0.5,
          .arrowValue3 = 3.25,
          .arrowValue4 = 4.5,
          .lineFont = 5,
          .lineWidth = 2,
          .color = {0, 1, 0}};
}

inline double* SampleOrigin() {
  static double origin[] = {14, 23, 31};
  return origin;
}

// A drafting note and a drafting label in the work part, made of the above.
unsigned int AddDraftingNote(const TVX_ANNOTATION_TextParms& text = SampleText());
unsigned int AddDraftingLabel(TVX_ANNOTATION_LeaderParms leader = SampleLeader());

}  // namespace Tessra
