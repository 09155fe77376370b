/*
 * Takes a PMI annotation from the caller's description to its creation in the part's main segment.
 * A display instance has to be made first; Commit then checks the leaders, the float ranges and
 * the computed positions before it changes the part. Once the object has a tag, the operations
 * here that would alter it are refused.
 */
#include "annotation/pmi/parameters/pmi_object.h"

#include <algorithm>

#include "annotation/pmi/leaders.h"
#include "annotation/pmi/markup.h"
#include "part/part.h"
#include "util/finite.h"

namespace Tessra {

TVX_ERROR PmiObject::MakeDisplayInstance(TVX_PmiDisplayInstance*& instance) {
  // Cleared first, so that a refused call does not leave the caller with an old pointer.
  instance = nullptr;
  if (IsCreated()) return TVX_ALREADY_CREATED;
  if (display) return TVX_HAS_DISPLAY_INSTANCE;
  // The pointer leads into the optional that this object owns. The check above keeps a second call
  // from replacing the instance while the caller still holds it.
  instance = &display.emplace(part, kind_);
  return TVX_NO_ERROR;
}

TVX_ERROR PmiObject::Associate(unsigned int objectTag) {
  if (IsCreated()) return TVX_ALREADY_CREATED;
  return AppendAssociatedObject(part, associatedObjects, objectTag);
}

TVX_ERROR PmiObject::Commit() {
  if (IsCreated()) return TVX_ALREADY_CREATED;
  if (!display) return TVX_NO_DISPLAY_INSTANCE;
  const auto isLoose = [](const auto& leader) { return leader->attachedObject == nullptr; };
  // Leaders may stay loose unless the display has datum leaders. An empty list of leaders passes.
  if (display->HasDatumLeaders() && std::ranges::any_of(display->leaders, isLoose)) {
    return TVX_LEADER_NOT_ATTACHED;
  }
  // These checks dereference the display, so the test for a missing one has to come before them.
  if (!FitsInFloats() || !PmiArrowheadsHaveFiniteDegrees(*display, kind_, part.version)) {
    return TVX_INVALID_DATA;
  }
  // The leaders' points and a balloon's lines are worked out in lists, which may fail to get their
  // memory. The text's origin is mapped into the plane, and may overflow there.
  const TVX_ERROR placed = part.Query([&] {
    return PmiLeaderPositionsAreFinite(*display, kind_) && IsFinite(TextOrigin())
               ? TVX_NO_ERROR
               : TVX_INVALID_DATA;
  });
  if (placed != TVX_NO_ERROR) return placed;
  return part.Change([&] {
    CommitPmiObject(part.MainSegment(), *this);
    return TVX_NO_ERROR;
  });
}

TVX_ERROR IPmiNote::SetText(int lineCount, const char* const* newLines) {
  if (IsCreated()) return TVX_ALREADY_CREATED;
  if (lineCount < 1 || newLines == nullptr) return TVX_INVALID_DATA;
  const char* const* end = newLines + lineCount;
  // The whole array is searched before it is copied, because building a std::string from a null
  // pointer is undefined.
  if (std::find(newLines, end, nullptr) != end) return TVX_INVALID_DATA;
  return part.Query([&] {
    lines = std::vector<std::string>(newLines, end);
    return TVX_NO_ERROR;
  });
}

IPmiBalloon::IPmiBalloon(ug_part& owner, TVX_BALLOON_TYPE type)
    : PmiObjectOf(owner, KindCode::kPmiIdSymbol), symbolType(type), size(owner.inch ? 0.5 : 14.0) {}

Vec3 IPmiBalloon::TextOrigin() const {
  const size_t lineCount = ComposeBalloonLines(*this).size();
  return display->TextOriginWith(display->LaidOut(std::nullopt), lineCount);
}

bool IPmiBalloon::IsDivided() const {
  return symbolType == TVX_BALLOON_DIVIDED_CIRCLE || symbolType == TVX_BALLOON_DIVIDED_SQUARE ||
         symbolType == TVX_BALLOON_DIVIDED_HEXAGON;
}

TVX_ERROR IPmiBalloon::SetLowerText(const char* newText) {
  if (IsCreated()) return TVX_ALREADY_CREATED;
  // The quadrant circle has a lower text too, but does not count as divided, so it is named
  // separately.
  if (!IsDivided() && symbolType != TVX_BALLOON_QUADRANT_CIRCLE) return TVX_NOT_APPLICABLE;
  return StoreText(part, lowerText, newText);
}

}  // namespace Tessra
