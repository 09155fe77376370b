// Who may use a file on Windows, as ProtectionOf answers and GiveProtection gives it. Here rather
// than with the rest of the Windows steps, so that a program standing in for ProtectionOf can
// answer for a file of another owner, which a system that gives every file one owner cannot make.

#pragma once

#ifdef _WIN32

#include <cstdint>
#include <vector>

#include <windows.h>

namespace Tessra::os {

// Its owner, its DACL and its attributes. ReplaceFileW would merge the replaced file's DACL and
// attributes onto the replacement, but a merge that fails is not told, so the new file is given
// them itself and they are confirmed. The owner cannot be given: a new file is owned by its maker,
// and only a privileged process may give it another.
struct Protection {
  bool kept = false;           // the file system keeps security; FAT, for one, keeps none
  std::vector<uint8_t> owner;  // the owner's SID; empty where the file has no owner
  std::vector<uint8_t> dacl;   // the whole ACL; empty for a null DACL, which lets everyone in
  bool protected_ = false;     // takes nothing from the folder's inheritable entries
  // Which of the attributes hidden, system, not content indexed, compressed and encrypted it has.
  DWORD attributes = 0;
  friend bool operator==(const Protection& a, const Protection& b);
};

}  // namespace Tessra::os

#endif
