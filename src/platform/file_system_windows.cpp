// The steps of a save on Windows.

#ifdef _WIN32

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <aclapi.h>
#include <fcntl.h>
#include <io.h>
#include <windows.h>

#include "platform/file_system.h"

namespace Tessra::os {

// Who may use a file and how it is kept: its owner, its DACL and its attributes. ReplaceFileW would
// merge the replaced file's DACL and attributes onto the replacement, but a merge that fails is not
// told, so the new file is given them itself and they are confirmed. The owner cannot be given: a
// new file is owned by its maker, and only a privileged process may give it another.
struct Access {
  bool kept = false;           // the file system keeps security; FAT, for one, keeps none
  std::vector<uint8_t> owner;  // the owner's SID; empty where the file has no owner
  std::vector<uint8_t> dacl;   // the whole ACL; empty for a null DACL, which lets everyone in
  bool protected_ = false;     // takes nothing from the folder's inheritable entries
  DWORD attributes = 0;        // those of kAttributesKept that the file has
};

namespace {

// The attributes that a user gives a file and a new file must have too. The archive bit is left to
// the system, which sets it on any file that changes; compression and encryption come from the
// folder and are only compared.
constexpr DWORD kAttributesGiven =
    FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM | FILE_ATTRIBUTE_NOT_CONTENT_INDEXED;
constexpr DWORD kAttributesKept =
    kAttributesGiven | FILE_ATTRIBUTE_COMPRESSED | FILE_ATTRIBUTE_ENCRYPTED;

// The owner and DACL of an open file; nothing where they cannot be read. The handle needs
// READ_CONTROL, which GENERIC_READ and GENERIC_WRITE both include.
std::optional<Access> SecurityOf(HANDLE handle) {
  PSID owner = nullptr;
  PACL dacl = nullptr;
  PSECURITY_DESCRIPTOR descriptor = nullptr;
  if (GetSecurityInfo(handle, SE_FILE_OBJECT,
                      OWNER_SECURITY_INFORMATION | DACL_SECURITY_INFORMATION, &owner, nullptr,
                      &dacl, nullptr, &descriptor) != ERROR_SUCCESS) {
    return std::nullopt;
  }
  Access access{.kept = true};
  SECURITY_DESCRIPTOR_CONTROL control = 0;
  DWORD revision = 0;
  bool read = GetSecurityDescriptorControl(descriptor, &control, &revision) != 0;
  access.protected_ = (control & SE_DACL_PROTECTED) != 0;
  if (owner != nullptr && IsValidSid(owner) != 0) {
    const auto* bytes = static_cast<const uint8_t*>(owner);
    access.owner.assign(bytes, bytes + GetLengthSid(owner));
  }
  if (dacl != nullptr) {
    read = read && IsValidAcl(dacl) != 0;
    const auto* bytes = reinterpret_cast<const uint8_t*>(dacl);
    if (read) access.dacl.assign(bytes, bytes + dacl->AclSize);
  }
  LocalFree(descriptor);
  if (!read) return std::nullopt;
  return access;
}

// The entries of a DACL, one after the other, without the room that the list may hold spare; empty
// for a null DACL. Inherited entries are among them: a DACL that inherits from the folder holds
// those that the folder gives now, and a new file that would come to hold others is written over.
std::vector<uint8_t> EntriesOf(const std::vector<uint8_t>& dacl) {
  std::vector<uint8_t> entries;
  if (dacl.empty()) return entries;
  ACL* list = reinterpret_cast<ACL*>(const_cast<uint8_t*>(dacl.data()));
  for (DWORD index = 0; index < list->AceCount; ++index) {
    void* entry = nullptr;
    if (GetAce(list, index, &entry) == 0) return {};
    const auto* bytes = static_cast<const uint8_t*>(entry);
    entries.insert(entries.end(), bytes, bytes + static_cast<const ACE_HEADER*>(entry)->AceSize);
  }
  return entries;
}

bool SameDacl(const Access& one, const Access& other) {
  return one.dacl.empty() == other.dacl.empty() && one.protected_ == other.protected_ &&
         EntriesOf(one.dacl) == EntriesOf(other.dacl);
}

// Sets the DACL of `from` on an open file, which needs WRITE_DAC, and whether it inherits.
bool SetDacl(HANDLE handle, const Access& from) {
  std::vector<uint8_t> dacl = from.dacl;
  const SECURITY_INFORMATION what =
      DACL_SECURITY_INFORMATION | (from.protected_ ? PROTECTED_DACL_SECURITY_INFORMATION
                                                   : UNPROTECTED_DACL_SECURITY_INFORMATION);
  return SetSecurityInfo(handle, SE_FILE_OBJECT, what, nullptr, nullptr,
                         dacl.empty() ? nullptr : reinterpret_cast<ACL*>(dacl.data()),
                         nullptr) == ERROR_SUCCESS;
}

// Whether the file system keeps who may use a file; nothing where that cannot be asked.
std::optional<bool> KeepsSecurity(HANDLE handle) {
  DWORD flags = 0;
  if (GetVolumeInformationByHandleW(handle, nullptr, 0, nullptr, nullptr, &flags, nullptr, 0) ==
      0) {
    return std::nullopt;
  }
  return (flags & FILE_PERSISTENT_ACLS) != 0;
}

HANDLE HandleOf(std::FILE* file) { return reinterpret_cast<HANDLE>(_get_osfhandle(_fileno(file))); }

// A handle that is closed with its owner.
class Handle {
 public:
  explicit Handle(HANDLE value) : value_(value) {}
  Handle(const Handle&) = delete;
  Handle& operator=(const Handle&) = delete;
  ~Handle() {
    if (IsOpen()) CloseHandle(value_);
  }

  bool IsOpen() const { return value_ != INVALID_HANDLE_VALUE; }
  HANDLE Get() const { return value_; }

 private:
  HANDLE value_;
};

constexpr std::wstring_view kExtended = L"\\\\?\\";

// The name of the file that an open handle reaches, in the extended form; nothing for a device.
std::optional<NativePath> FinalPath(HANDLE handle) {
  std::wstring path(MAX_PATH, L'\0');
  for (int attempt = 0; attempt < 2; ++attempt) {
    const DWORD size =
        GetFinalPathNameByHandleW(handle, path.data(), static_cast<DWORD>(path.size()),
                                  FILE_NAME_NORMALIZED | VOLUME_NAME_DOS);
    if (size == 0) return std::nullopt;
    if (size < path.size()) {
      path.resize(size);
      return path;
    }
    path.resize(size);
  }
  return std::nullopt;
}

// What a symbolic link holds, as the system hands it out.
struct SymbolicLinkData {
  ULONG tag;
  USHORT dataLength;
  USHORT reserved;
  USHORT substituteNameOffset;  // in bytes from `names`
  USHORT substituteNameLength;
  USHORT printNameOffset;
  USHORT printNameLength;
  ULONG flags;
  WCHAR names[1];
};
constexpr ULONG kSymbolicLinkTag = 0xA000000C;
constexpr ULONG kRelativeLink = 1;
constexpr DWORD kGetReparsePoint = 0x000900A8;  // the control code that reads a reparse point
constexpr size_t kLongestReparseData = 16 * 1024;

// Where the symbolic link at the path points; nothing where it is no such link.
std::optional<NativePath> LinkTarget(const NativePath& path) {
  const Handle link(CreateFileW(
      path.c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
      OPEN_EXISTING, FILE_FLAG_OPEN_REPARSE_POINT | FILE_FLAG_BACKUP_SEMANTICS, nullptr));
  if (!link.IsOpen()) return std::nullopt;
  std::string data(kLongestReparseData, '\0');
  DWORD size = 0;
  if (DeviceIoControl(link.Get(), kGetReparsePoint, nullptr, 0, data.data(),
                      static_cast<DWORD>(data.size()), &size, nullptr) == 0 ||
      size < offsetof(SymbolicLinkData, names)) {
    return std::nullopt;
  }
  SymbolicLinkData header{};
  std::memcpy(&header, data.data(), offsetof(SymbolicLinkData, names));
  const size_t start = offsetof(SymbolicLinkData, names) + header.substituteNameOffset;
  if (header.tag != kSymbolicLinkTag || start + header.substituteNameLength > size) {
    return std::nullopt;
  }
  std::wstring target(header.substituteNameLength / sizeof(wchar_t), L'\0');
  std::memcpy(target.data(), data.data() + start, target.size() * sizeof(wchar_t));
  if ((header.flags & kRelativeLink) != 0) {
    // Joined in the ordinary form, in which ExtendedPath then takes out the "..".
    NativePath folder = std::filesystem::path(path).parent_path().native();
    if (folder.starts_with(L"\\\\?\\UNC\\")) {
      folder.replace(0, 8, L"\\\\");
    } else if (folder.starts_with(kExtended)) {
      folder.erase(0, kExtended.size());
    }
    return (std::filesystem::path(folder) / target).native();
  }
  // The system's own form of an absolute name, \??\C:\..., is the extended form.
  if (target.starts_with(L"\\??\\")) target.replace(0, 4, kExtended);
  return target;
}

// Another program holds the file without letting it be moved. A file that is denied, as one made
// read-only is, is not written over either.
bool IsSharingViolation(DWORD error) {
  return error == ERROR_SHARING_VIOLATION || error == ERROR_LOCK_VIOLATION ||
         error == ERROR_UNABLE_TO_REMOVE_REPLACED;
}

// Another program that opens a file for a moment, as a virus scanner or an indexer does, is waited
// for a few times.
constexpr int kAttempts = 5;
constexpr DWORD kPause = 50;  // milliseconds

// Whether no other program holds the file without letting it be moved.
bool MayBeMoved(const NativePath& path) {
  return Handle(CreateFileW(path.c_str(), DELETE,
                            FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                            OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr))
      .IsOpen();
}

std::FILE* StreamOver(HANDLE handle, int flags, const wchar_t* mode) {
  const int descriptor = _open_osfhandle(reinterpret_cast<intptr_t>(handle), flags | _O_BINARY);
  if (descriptor == -1) {
    CloseHandle(handle);
    return nullptr;
  }
  std::FILE* file = _wfdopen(descriptor, mode);
  if (file == nullptr) _close(descriptor);
  return file;
}

}  // namespace

// A link is followed, as opening the path would follow it, to the file that it names, and that
// file is replaced. A link to a file that is gone names where the new file goes.
NativePath FollowLinks(const NativePath& path) {
  const Handle file(CreateFileW(path.c_str(), 0,
                                FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr));
  if (file.IsOpen()) {
    if (GetFileType(file.Get()) == FILE_TYPE_DISK) {
      if (std::optional<NativePath> final = FinalPath(file.Get())) return *final;
    }
    return ExtendedPath(path);
  }
  constexpr int kMostLinks = 63;  // as the system follows
  NativePath followed = ExtendedPath(path);
  for (int link = 0; link < kMostLinks; ++link) {
    std::optional<NativePath> target = LinkTarget(followed);
    if (!target) break;
    followed = ExtendedPath(*target);
  }
  return followed;
}

// Asked the way a writer asks: with the same sharing, so that a file that another program holds
// locked, or one made read-only, is not written. Whether it may be moved aside is asked first,
// before our own handle, which does not let it, is open.
std::optional<Target> Examine(const NativePath& path) {
  Target target{.kind = Target::Kind::kFile};
  target.movable = MayBeMoved(path);
  const Handle writer(CreateFileW(path.c_str(), GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                                  nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
  if (!writer.IsOpen()) {
    if (GetLastError() == ERROR_FILE_NOT_FOUND) return Target{};
    return std::nullopt;
  }
  if (GetFileType(writer.Get()) != FILE_TYPE_DISK) return Target{.kind = Target::Kind::kDevice};
  // Nor one that is marked read-only, where the system lets this process open it all the same.
  FILE_BASIC_INFO basic = {};
  const bool basicRead =
      GetFileInformationByHandleEx(writer.Get(), FileBasicInfo, &basic, sizeof basic) != 0;
  if (basicRead && (basic.FileAttributes & FILE_ATTRIBUTE_READONLY) != 0) return std::nullopt;
  // A file system that cannot count the names has none but this one.
  FILE_STANDARD_INFO standard = {};
  if (GetFileInformationByHandleEx(writer.Get(), FileStandardInfo, &standard, sizeof standard) !=
      0) {
    target.soleName = standard.NumberOfLinks <= 1;
  }
  // A file system that keeps no security has none to keep. Where the owner or the DACL cannot be
  // read, the new file could not be confirmed to have the same, and the file is written over.
  const std::optional<bool> keepsSecurity = KeepsSecurity(writer.Get());
  std::optional<Access> access;
  if (keepsSecurity && !*keepsSecurity) {
    access.emplace();
  } else {
    access = SecurityOf(writer.Get());
  }
  // Nor where its attributes cannot be read.
  if (access && basicRead) {
    access->attributes = basic.FileAttributes & kAttributesKept;
    target.access = std::make_shared<const Access>(std::move(*access));
  }
  return target;
}

// Shared for reading only, so that no other program may write it or move it while it is made. Its
// DACL comes from its folder; one that is to replace a file may be given that file's.
Made MakeFile(const NativePath& path, bool private_, std::FILE*& stream) {
  const DWORD rights = GENERIC_READ | GENERIC_WRITE | (private_ ? WRITE_DAC : 0);
  const HANDLE handle = CreateFileW(path.c_str(), rights, FILE_SHARE_READ, nullptr, CREATE_NEW,
                                    FILE_ATTRIBUTE_NORMAL, nullptr);
  if (handle == INVALID_HANDLE_VALUE) {
    const DWORD error = GetLastError();
    if (error == ERROR_FILE_EXISTS || error == ERROR_ALREADY_EXISTS) return Made::kNameTaken;
    return error == ERROR_ACCESS_DENIED || error == ERROR_WRITE_PROTECT ? Made::kRefused
                                                                        : Made::kFailed;
  }
  const FileFaults* faults = FileFaults::Active();
  if (faults != nullptr && faults->failStream) {
    CloseHandle(handle);
  } else {
    stream = StreamOver(handle, _O_RDWR, L"w+b");
  }
  if (stream != nullptr) return Made::kMade;
  Remove(path);
  return Made::kFailed;
}

std::optional<NativePath> SystemTemporaryFolder() {
  std::wstring folder(MAX_PATH + 1, L'\0');
  const DWORD size = GetTempPathW(static_cast<DWORD>(folder.size()), folder.data());
  if (size == 0 || size >= folder.size()) return std::nullopt;
  folder.resize(size);
  return folder;
}

// Gives the new file the attributes of kAttributesGiven that the old one has, and confirms that it
// then has the same of kAttributesKept.
bool GiveAttributes(HANDLE handle, DWORD wanted) {
  FILE_BASIC_INFO basic = {};
  if (GetFileInformationByHandleEx(handle, FileBasicInfo, &basic, sizeof basic) == 0) return false;
  if ((basic.FileAttributes & kAttributesKept) == wanted) return true;
  // Times of 0 are left as they are.
  FILE_BASIC_INFO given = {};
  given.FileAttributes = (basic.FileAttributes & ~kAttributesGiven) | (wanted & kAttributesGiven);
  if (SetFileInformationByHandle(handle, FileBasicInfo, &given, sizeof given) == 0) return false;
  return GetFileInformationByHandleEx(handle, FileBasicInfo, &basic, sizeof basic) != 0 &&
         (basic.FileAttributes & kAttributesKept) == wanted;
}

// The owner cannot be given, only compared: a file of another user's, or one that a process made
// with other rights (an administrator's new files may be owned by the administrators' group), is
// written over. The DACL is given and read back. A new file that does not end with the same gets
// its own back, so that its maker can still remove it.
bool GiveAccess(std::FILE* file, const Access& wanted) {
  const HANDLE handle = HandleOf(file);
  if (!GiveAttributes(handle, wanted.attributes)) return false;
  if (!wanted.kept) return true;
  const std::optional<Access> own = SecurityOf(handle);
  if (!own || own->owner != wanted.owner) return false;
  if (SameDacl(*own, wanted)) return true;
  if (!SetDacl(handle, wanted)) return false;
  const std::optional<Access> given = SecurityOf(handle);
  if (given && SameDacl(*given, wanted)) return true;
  SetDacl(handle, *own);
  return false;
}

void KeepAccess(std::FILE* /*file*/, const Access& /*wanted*/) {}

// The replaced file keeps its attributes and permissions. A target that is gone takes the new file
// under its name, and so does one that ReplaceFileW failed to replace after it had moved it away,
// which without a backup it may have deleted. Another program that holds either file is waited for
// a few times. A target that is gone by then cannot be written over: the step has failed rather
// than been refused, so that the new file, all that is left of the part, is kept.
Replaced Replace(const NativePath& file, const NativePath& target, bool targetExists) {
  for (int attempt = 0; attempt < kAttempts; ++attempt) {
    if (attempt > 0) Sleep(kPause);
    // Asked first, since a ReplaceFileW that fails may leave a file of its own behind.
    if (targetExists && !MayBeMoved(target) && GetLastError() != ERROR_FILE_NOT_FOUND) continue;
    DWORD error = ERROR_FILE_NOT_FOUND;
    if (targetExists) {
      if (ReplaceFileW(target.c_str(), file.c_str(), nullptr, REPLACEFILE_IGNORE_MERGE_ERRORS,
                       nullptr, nullptr) != 0) {
        return Replaced::kDone;
      }
      error = GetLastError();
    }
    const bool moveInstead = error == ERROR_FILE_NOT_FOUND ||
                             error == ERROR_UNABLE_TO_MOVE_REPLACEMENT ||
                             error == ERROR_UNABLE_TO_MOVE_REPLACEMENT_2;
    if (moveInstead) {
      if (MoveFileExW(file.c_str(), target.c_str(),
                      MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH) != 0) {
        return Replaced::kDone;
      }
      error = GetLastError();
    }
    if (!IsSharingViolation(error)) return Replaced::kFailed;
  }
  const bool stillThere = GetFileAttributesW(target.c_str()) != INVALID_FILE_ATTRIBUTES;
  return targetExists && stillThere ? Replaced::kRefused : Replaced::kFailed;
}

// Nothing is cut or flushed until the stream is done.
std::FILE* OpenForWritingOver(const NativePath& path) {
  const HANDLE handle = CreateFileW(path.c_str(), GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                                    nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (handle == INVALID_HANDLE_VALUE) return nullptr;
  return StreamOver(handle, _O_WRONLY, L"wb");
}

bool FlushToDisk(std::FILE* file) {
  return std::fflush(file) == 0 && FlushFileBuffers(HandleOf(file)) != 0;
}

bool Cut(std::FILE* file, uint64_t size) {
  return std::fflush(file) == 0 && _chsize_s(_fileno(file), static_cast<int64_t>(size)) == 0;
}

bool Seek(std::FILE* file, uint64_t offset) {
  return _fseeki64(file, static_cast<int64_t>(offset), SEEK_SET) == 0;
}

// Windows has no call that starts the write of a range early; Close flushes all of it.
bool StartWriteBack(std::FILE* /*file*/, uint64_t /*from*/, uint64_t /*to*/) { return true; }

// A new file that another program opened once it was closed, as a virus scanner may, is waited for
// a few times, so that it is not left behind.
void Remove(const NativePath& path) {
  for (int attempt = 0; attempt < kAttempts; ++attempt) {
    if (attempt > 0) Sleep(kPause);
    if (DeleteFileW(path.c_str()) != 0 || !IsSharingViolation(GetLastError())) return;
  }
}

unsigned long ProcessId() { return GetCurrentProcessId(); }

}  // namespace Tessra::os

#endif
