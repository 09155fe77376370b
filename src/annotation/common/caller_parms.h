// Checks of, and views into, the parameter structs that callers fill.

#pragma once

#include <span>
#include <string>
#include <vector>

#include "tvx/annotation.h"
#include "tvx/basics.h"

namespace Tessra {

using SegmentSpan = std::span<const TVX_ANNOTATION_Segment>;

// TVX_INCOMPLETE_ANNOTATION for a negative count, TVX_INVALID_DATA for a null array that has
// entries or a null line of text.
TVX_ERROR CheckTextParms(const TVX_ANNOTATION_TextParms& text);
TVX_ERROR CheckLeaderParms(const TVX_ANNOTATION_LeaderParms& leader);

// For parameters that have passed their check.
std::vector<std::string> LinesOf(const TVX_ANNOTATION_TextParms& text);
std::span<const TVX_ANNOTATION_LeaderLine> LinesOf(const TVX_ANNOTATION_LeaderParms& leader);
std::span<const TVX_ANNOTATION_Attachment> AttachmentsOf(const TVX_ANNOTATION_LeaderParms& leader);
SegmentSpan SegmentsOf(const TVX_ANNOTATION_LeaderLine& line);

// A copy that may outlive the call: it does not point at the caller's lines.
TVX_ANNOTATION_TextParms WithoutLines(TVX_ANNOTATION_TextParms text);

}  // namespace Tessra
