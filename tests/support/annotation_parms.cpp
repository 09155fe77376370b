/*
 * Creates a sample note and label through the library; a refused call fails the test without
 * ending it, and the tag starts as 0.
 */
#include "support/annotation_parms.h"

#include <gtest/gtest.h>

namespace Tessra {

unsigned int AddDraftingNote(const TVX_ANNOTATION_TextParms& text) {
  unsigned int tag = 0;
  EXPECT_EQ(TVX_ANNOTATION_CreateNote(text, SampleOrigin(), &tag), TVX_NO_ERROR);
  return tag;
}

unsigned int AddDraftingLabel(TVX_ANNOTATION_LeaderParms leader) {
  TVX_ANNOTATION_ArrowParms arrow = SampleArrow();
  unsigned int tag = 0;
  EXPECT_EQ(TVX_ANNOTATION_CreateLabel(SampleText(), 1, &leader, 1, &arrow, SampleOrigin(), &tag),
            TVX_NO_ERROR);
  return tag;
}

}  // namespace Tessra
