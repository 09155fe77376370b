#include "annotation/common/caller_parms.h"

#include <algorithm>

namespace Tessra {
namespace {

TVX_ERROR CheckArray(int count, const void* entries) {
  if (count < 0) return TVX_INCOMPLETE_ANNOTATION;
  return count > 0 && entries == nullptr ? TVX_INVALID_DATA : TVX_NO_ERROR;
}

template <class T>
std::span<const T> ArrayOf(int count, const T* entries) {
  return {entries, static_cast<size_t>(count)};
}

}  // namespace

TVX_ERROR CheckTextParms(const TVX_ANNOTATION_TextParms& text) {
  if (const TVX_ERROR error = CheckArray(text.lineCount, text.lines)) return error;
  const auto lines = ArrayOf(text.lineCount, text.lines);
  return std::ranges::find(lines, nullptr) != lines.end() ? TVX_INVALID_DATA : TVX_NO_ERROR;
}

TVX_ERROR CheckLeaderParms(const TVX_ANNOTATION_LeaderParms& leader) {
  if (const TVX_ERROR error = CheckArray(leader.lineCount, leader.lines)) return error;
  for (const TVX_ANNOTATION_LeaderLine& line : LinesOf(leader)) {
    if (const TVX_ERROR error = CheckArray(line.segmentCount, line.segments)) return error;
  }
  return CheckArray(leader.attachmentCount, leader.attachments);
}

std::vector<std::string> LinesOf(const TVX_ANNOTATION_TextParms& text) {
  return {text.lines, text.lines + text.lineCount};
}

std::span<const TVX_ANNOTATION_LeaderLine> LinesOf(const TVX_ANNOTATION_LeaderParms& leader) {
  return ArrayOf(leader.lineCount, leader.lines);
}

std::span<const TVX_ANNOTATION_Attachment> AttachmentsOf(const TVX_ANNOTATION_LeaderParms& leader) {
  return ArrayOf(leader.attachmentCount, leader.attachments);
}

SegmentSpan SegmentsOf(const TVX_ANNOTATION_LeaderLine& line) {
  return ArrayOf(line.segmentCount, line.segments);
}

TVX_ANNOTATION_TextParms WithoutLines(TVX_ANNOTATION_TextParms text) {
  text.lines = nullptr;
  return text;
}

}  // namespace Tessra
