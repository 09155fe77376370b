// How an exported function finds the session and the part that it acts on.

#pragma once

#include "part/part.h"
#include "session/session.h"
#include "tvx/tvx.h"

namespace Tessra {

TVX_ERROR InSession(auto&& operation) noexcept {
  ug_session* session = GetSession();
  if (session == nullptr) return TVX_NO_WORK_PART;
  try {
    return operation(*session);
  } catch (...) {
    return TVX_INVALID_DATA;
  }
}

inline ug_part* FindWorkPart() {
  return GetSession() != nullptr ? GetSession()->workPart() : nullptr;
}

TVX_ERROR OnWorkPart(auto&& operation, TVX_ERROR withoutWorkPart = TVX_NO_WORK_PART) noexcept {
  return InSession([&](ug_session& session) {
    return session.workPart() != nullptr ? operation(*session.workPart()) : withoutWorkPart;
  });
}

// For the functions that name their part. There must be a work part, and it stays the work part.
TVX_ERROR OnPart(uint32_t partId, auto&& operation) noexcept {
  return InSession([&](ug_session& session) {
    if (session.workPart() == nullptr) return TVX_NO_WORK_PART;
    if (!session.IsPartId(partId)) return TVX_INVALID_OBJECT;
    ug_part* part = session.FindPart(partId);
    return part != nullptr ? operation(*part) : TVX_NO_WORK_PART;
  });
}

}  // namespace Tessra
