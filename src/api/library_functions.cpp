// The exported functions for the library, its session and its part files.

#include "api/dispatch.h"

namespace Tessra {

double TVX_GetVersion() { return TVX::GetVersion(); }

unsigned long TVX_GetBuildDate() { return TVX::GetBuildDate(); }

char* TVX_GetErrorMessage(TVX_ERROR code) { return const_cast<char*>(TVX::GetErrorMessage(code)); }

TVX_ERROR TVX_RegisterPSComponent(PS_COMPONENT kernel) { return TVX::RegisterPSComponent(kernel); }

TVX_ERROR TVX_SetTempFolder(char* folder) { return TVX::SetTempDirectory(folder); }

void TVX_SetUtf8Mode(bool on) { TVX::SetUtf8Mode(on); }

void TVX_DeleteMemory(void* memory) { TVX::DeleteMemory(memory); }

TVX_ERROR TVX_ModlDeleteList(tag_list_tvx_s*& list) { return TVX::DeleteList(list); }

TVX_ERROR TVX_CreateFile(char* fileName, int version, int units, int byteOrder,
                         unsigned int& partId, bool overwrite) {
  TVX_PART* part = nullptr;
  const TVX_ERROR result =
      TVX::CreatePartFile(fileName, version, units, part, overwrite, byteOrder == TVX_BIG_ENDIAN);
  if (part != nullptr && (result == TVX_NO_ERROR || result == TVX_ALREADY_LOADED)) {
    partId = part->AskPartId();
  }
  return result;
}

TVX_ERROR TVX_CreateFile(char* fileName, int version, int units, unsigned int& partId,
                         bool overwrite) {
  return TVX_CreateFile(fileName, version, units, TVX_LITTLE_ENDIAN, partId, overwrite);
}

TVX_ERROR TVX_CreateFile(char* fileName, int units, unsigned int& partId, bool overwrite) {
  return TVX_CreateFile(fileName, TVX_VERSION_NX3, units, partId, overwrite);
}

TVX_ERROR TVX_ASSEM_SetWorkPart(unsigned int partId) {
  return InSession([&](ug_session& session) { return session.SetWorkPart(partId); });
}

TVX_ERROR TVX_CloseFile(unsigned int partId) {
  return InSession([&](ug_session& session) { return session.CloseFile(partId); });
}

TVX_ERROR TVX_CloseFile() { return TVX::CloseAllParts(); }

TVX_ERROR TVX_CloseAllFiles() { return TVX::CloseAllParts(); }

}  // namespace Tessra
