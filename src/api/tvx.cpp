// The class TVX: the library's entry points that concern the session as a whole.

#include <cstdlib>

#include "api/dispatch.h"

namespace Tessra {
namespace {

// For the calls that start a session when there is none.
TVX_ERROR InNewSession(auto&& operation) noexcept {
  // The function is noexcept, so an exception that left it would end the process. The try also
  // covers CreateSession, and whatever is thrown there or in the operation reaches the caller as
  // TVX_INVALID_DATA.
  try {
    return operation(CreateSession());
  } catch (...) {
    return TVX_INVALID_DATA;
  }
}

}  // namespace

double TVX::GetVersion() { return 12.3; }

unsigned long TVX::GetBuildDate() { return 20260508; }

// The texts are string literals, so they stay valid for the whole run and must not be passed to
// DeleteMemory. A code without a case gives null, which callers have to test for before they print
// the result.
const char* TVX::GetErrorMessage(TVX_ERROR code) {
  switch (code) {
    case TVX_NO_ERROR: return "No error";
    case TVX_PATH_NOT_FOUND: return "File path does not exist";
    case TVX_FILE_EXISTS: return "Specified file already exists";
    case TVX_ACCESS_DENIED:
      return "Access denied because of not having enough permissions, or the file is open and "
             "locked";
    case TVX_FILE_LOCKED:
      return "Access denied because another caller has the file open and locked";
    case TVX_FILE_ERROR: return "Error while creating file";
    case TVX_NO_WORK_PART: return "No work part to write the data";
    case TVX_ALREADY_LOADED: return "Specified file is already loaded";
    case TVX_INVALID_DATA: return "Invalid data";
    case TVX_INVALID_OBJECT: return "Invalid object id";
    case TVX_INVALID_PART_ATTRIBUTE: return "Invalid attribute type for assigning to a part";
    case TVX_SCHEMA_ACCESS_ERROR: return "Schema access error";
    case TVX_WRONG_FILE_FORMAT: return "Wrong file format";
    case TVX_UNKNOWN_VERSION: return "UG file version is not supported";
    case TVX_NOT_SUPPORTED: return "Not supported";
    case TVX_INVALID_KERNEL:
      return "Invalid PS component.  All mandatory function pointers are not registered";
    case TVX_PREVIEW_ERROR: return "Error adding preview to the part file";
    default: return nullptr;
  }
}

TVX_ERROR TVX::RegisterPSComponent(PS_COMPONENT kernel) {
  return InNewSession([&](ug_session& session) { return session.RegisterPSComponent(kernel); });
}

TVX_ERROR TVX::SetTempDirectory(char* folder) {
  return InNewSession([&](ug_session& session) { return session.SetTempDirectory(folder); });
}

// The lambda returns a code only because InNewSession hands one on; it is dropped here, as the
// method returns nothing.
void TVX::SetUtf8Mode(bool on) {
  InNewSession([&](ug_session& session) {
    session.utf8Mode = on;
    return TVX_NO_ERROR;
  });
}

TVX_ERROR TVX::CreatePartFile(char* fileName, int version, int units, TVX_PART*& part,
                              bool overwrite, bool bigEndian) {
  return InNewSession([&](ug_session& session) {
    return session.CreatePartFile(fileName, version, units, part, overwrite, bigEndian);
  });
}

TVX_ERROR TVX::GetPart(unsigned int partId, TVX_PART*& part) {
  return InSession([&](ug_session& session) {
    // Getting a part also makes it the work part. On an error the function leaves before the
    // assignment below, so the caller's pointer keeps its old value.
    if (const TVX_ERROR error = session.SetWorkPart(partId)) return error;
    part = session.workPart();
    return TVX_NO_ERROR;
  });
}

TVX_ERROR TVX::ClosePart(TVX_PART* part) {
  return InSession([&](ug_session& session) { return session.ClosePart(part); });
}

TVX_ERROR TVX::CloseAllParts() {
  // The result is taken first because the session is deleted next, whether or not CloseAll
  // succeeded. DeleteSession stays outside the lambda, which still holds a reference to the
  // session.
  const TVX_ERROR result = InSession([](ug_session& session) { return session.CloseAll(); });
  DeleteSession();
  return result;
}

TVX_ERROR TVX::DeleteList(tag_list_tvx_s*& list) {
  return InSession([&](ug_session& session) { return session.DeleteList(list); });
}

// Only for memory that came from malloc or its relatives, never from new. Null is allowed and does
// nothing.
void TVX::DeleteMemory(void* memory) { std::free(memory); }

}  // namespace Tessra
