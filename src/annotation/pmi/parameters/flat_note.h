// Notes and labels that the caller gives in one call, as structs.

#pragma once

#include <span>

#include "annotation/pmi/parameters/pmi_object.h"

namespace Tessra {

// Fills a new note through its public operations. A setting that one of them refuses keeps its
// default; only a bad text and a leader too many are errors.
TVX_ERROR FillNote(IPmiNote& note, const TVX_ANNOTATION_TextParms& text,
                   std::span<const TVX_ANNOTATION_LeaderParms_2> leaders, const double* origin,
                   unsigned int matrixTag);

}  // namespace Tessra
