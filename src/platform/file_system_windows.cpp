// The steps of a save on Windows.

#ifdef _WIN32

#include <array>
#include <cerrno>
#include <climits>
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
#include <process.h>
#include <share.h>
#include <sys/stat.h>
#include <windows.h>

#include "platform/file_system.h"
#include "platform/protection_windows.h"
#include "util/utf8.h"

namespace Tessra::os {

bool operator==(const Protection& a, const Protection& b) = default;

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
std::optional<Protection> SecurityOf(HANDLE handle) {
  PSID owner = nullptr;
  PACL dacl = nullptr;
  PSECURITY_DESCRIPTOR descriptor = nullptr;
  if (GetSecurityInfo(handle, SE_FILE_OBJECT,
                      OWNER_SECURITY_INFORMATION | DACL_SECURITY_INFORMATION, &owner, nullptr,
                      &dacl, nullptr, &descriptor) != ERROR_SUCCESS) {
    return std::nullopt;
  }
  Protection access{.kept = true};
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

bool SameDacl(const Protection& one, const Protection& other) {
  return one.dacl.empty() == other.dacl.empty() && one.protected_ == other.protected_ &&
         EntriesOf(one.dacl) == EntriesOf(other.dacl);
}

// Sets the DACL of `from` on an open file, which needs WRITE_DAC, and whether it inherits.
bool SetDacl(HANDLE handle, const Protection& from) {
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

// What a path names may be another program's pipe, whose server is not let act as the caller.
constexpr DWORD kAsNobody = SECURITY_SQOS_PRESENT | SECURITY_ANONYMOUS;

constexpr std::wstring_view kExtended = L"\\\\?\\";

// The full path in the form that is not held to MAX_PATH, which the name of a new file beside a
// long one may exceed.
NativePath ExtendedPath(const NativePath& path) {
  if (path.starts_with(kExtended)) return path;
  std::wstring full(GetFullPathNameW(path.c_str(), 0, nullptr, nullptr), L'\0');
  const DWORD size =
      GetFullPathNameW(path.c_str(), static_cast<DWORD>(full.size()), full.data(), nullptr);
  if (size == 0 || size >= full.size()) return path;
  full.resize(size);
  // A device such as NUL has a name of its own, which is not a share on a server.
  if (full.starts_with(L"\\\\.\\")) return full;
  if (full.starts_with(L"\\\\")) return std::wstring(kExtended) + L"UNC" + full.substr(1);
  return std::wstring(kExtended) + full;
}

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
  const Handle link(
      CreateFileW(path.c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                  OPEN_EXISTING,
                  FILE_FLAG_OPEN_REPARSE_POINT | FILE_FLAG_BACKUP_SEMANTICS | kAsNobody, nullptr));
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

uint64_t Join(DWORD high, DWORD low) { return uint64_t{high} << 32 | low; }

// The times of files count 100 ns.
constexpr int64_t kTimeUnitsPerSecond = 10'000'000;
int64_t UnitsOf(const FILETIME& time) {
  return static_cast<int64_t>(Join(time.dwHighDateTime, time.dwLowDateTime));
}

// By the clock that the times of files are taken from.
int64_t NowInFileTime() {
  FILETIME now = {};
  GetSystemTimeAsFileTime(&now);
  return UnitsOf(now);
}

// The change time is that of the basic information, which GetFileInformationByHandle leaves out.
// Also tells whether the handle is a folder's.
std::optional<FileStamp> StampOfHandle(HANDLE handle, bool& folder) {
  BY_HANDLE_FILE_INFORMATION information;
  FILE_BASIC_INFO basic = {};
  if (GetFileInformationByHandle(handle, &information) == 0 ||
      GetFileInformationByHandleEx(handle, FileBasicInfo, &basic, sizeof basic) == 0) {
    return std::nullopt;
  }
  folder = (information.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
  return FileStamp{.size = Join(information.nFileSizeHigh, information.nFileSizeLow),
                   .modified = UnitsOf(information.ftLastWriteTime),
                   .changed = basic.ChangeTime.QuadPart,
                   .volume = information.dwVolumeSerialNumber,
                   .file = Join(information.nFileIndexHigh, information.nFileIndexLow)};
}

// Asks for the attributes alone, which no sharing forbids, so that a file that another program
// holds locked has a stamp.
std::optional<FileStamp> StampOfPath(const NativePath& path) {
  const HANDLE handle = CreateFileW(path.c_str(), FILE_READ_ATTRIBUTES,
                                    FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                    OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS | kAsNobody, nullptr);
  if (handle == INVALID_HANDLE_VALUE) return std::nullopt;
  bool folder = false;
  const std::optional<FileStamp> stamp = StampOfHandle(handle, folder);
  CloseHandle(handle);
  return stamp;
}

// Windows takes names that differ only in the case of letters for one, as the invariant locale
// maps them to upper case. The key is that name's UTF-16.
std::string NameKeyOf(std::string_view name) {
  const std::optional<std::u16string> wide = Utf8ToWide(name);
  if (!wide || wide->empty() || wide->size() > INT_MAX / 2) return std::string(name);
  const auto size = static_cast<int>(wide->size());
  std::wstring upper(wide->size(), L'\0');
  const int mapped =
      LCMapStringEx(LOCALE_NAME_INVARIANT, LCMAP_UPPERCASE, reinterpret_cast<LPCWSTR>(wide->data()),
                    size, upper.data(), size, nullptr, nullptr, 0);
  if (mapped <= 0) return std::string(name);
  return {reinterpret_cast<const char*>(upper.data()),
          static_cast<size_t>(mapped) * sizeof(wchar_t)};
}

Status Failed() { return LastFailure(); }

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

// A failure of the C library, which keeps the system's own code where it has one.
Status FailedInTheCLibrary() {
  if (_doserrno != 0) {
    SetLastError(static_cast<DWORD>(_doserrno));
    return LastFailure();
  }
  if (errno == EACCES) return {Failure::kDenied, ERROR_ACCESS_DENIED};
  if (errno == ENOMEM) return {Failure::kNoMemory, ERROR_NOT_ENOUGH_MEMORY};
  return {Failure::kOther, 0};
}

HANDLE HandleOf(const File& file) { return reinterpret_cast<HANDLE>(file.native()); }

// The creation time, which a file system whose file IDs are given out again (FAT, exFAT) gives a
// later file anew.
std::optional<Birth> BirthOfHandle(HANDLE handle) {
  FILE_BASIC_INFO basic = {};
  if (GetFileInformationByHandleEx(handle, FileBasicInfo, &basic, sizeof basic) == 0) {
    return std::nullopt;
  }
  return Birth{.kind = Birth::Kind::kTime,
               .seconds = basic.CreationTime.QuadPart / kTimeUnitsPerSecond,
               .fraction = basic.CreationTime.QuadPart % kTimeUnitsPerSecond};
}

// Which file of which volume an open handle reaches: the file ID of 128 bits where the system gives
// it, since on ReFS only that one tells every file apart, else the ID of 64 bits. Every identity is
// asked of a handle with FILE_READ_ATTRIBUTES, so that two are asked the same way.
std::optional<Identity> IdentityOfHandle(HANDLE handle) {
  FILE_ID_INFO id = {};
  if (GetFileInformationByHandleEx(handle, FileIdInfo, &id, sizeof id) != 0) {
    Identity identity{.volume = id.VolumeSerialNumber};
    static_assert(sizeof id.FileId.Identifier == 2 * sizeof identity.file);
    std::memcpy(&identity.file, id.FileId.Identifier, sizeof identity.file);
    std::memcpy(&identity.fileHigh, id.FileId.Identifier + sizeof identity.file,
                sizeof identity.fileHigh);
    return identity;
  }
  BY_HANDLE_FILE_INFORMATION information;
  if (GetFileInformationByHandle(handle, &information) == 0) return std::nullopt;
  return Identity{.volume = information.dwVolumeSerialNumber,
                  .file = Join(information.nFileIndexHigh, information.nFileIndexLow)};
}

// The name itself, for its attributes alone, which no sharing forbids: a link in the file's place
// is opened, not followed.
HANDLE OpenTheName(const NativePath& path) {
  return CreateFileW(path.c_str(), FILE_READ_ATTRIBUTES,
                     FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_EXISTING,
                     FILE_FLAG_BACKUP_SEMANTICS | FILE_FLAG_OPEN_REPARSE_POINT | kAsNobody,
                     nullptr);
}

Status StreamOverHandle(HANDLE handle, int flags, const wchar_t* mode, Stream& stream) {
  _doserrno = 0;
  const int descriptor = _open_osfhandle(reinterpret_cast<intptr_t>(handle), flags | _O_BINARY);
  if (descriptor == -1) {
    const Status failed = FailedInTheCLibrary();
    CloseHandle(handle);
    return failed;
  }
  stream.reset(_wfdopen(descriptor, mode));
  if (!stream) {
    const Status failed = FailedInTheCLibrary();
    _close(descriptor);
    return failed;
  }
  if (std::setvbuf(stream.get(), nullptr, _IONBF, 0) != 0) {
    stream.reset();
    return {Failure::kOther, 0};
  }
  return {};
}

// A security descriptor whose DACL lets in the owner that this thread gives its new files, and no
// one else, and takes nothing from the folder. A thread that acts as another user makes files that
// user's, by its own token.
class OwnerAlone {
 public:
  OwnerAlone() {
    HANDLE token = nullptr;
    if (OpenThreadToken(GetCurrentThread(), TOKEN_QUERY, TRUE, &token) == 0 &&
        (GetLastError() != ERROR_NO_TOKEN ||
         OpenProcessToken(GetCurrentProcess(), TOKEN_QUERY, &token) == 0)) {
      return;
    }
    // Held in the object itself, so that a part kept where memory ran out is still made private.
    DWORD size = 0;
    const bool read = GetTokenInformation(token, TokenOwner, owner_.data(),
                                          static_cast<DWORD>(owner_.size()), &size) != 0;
    CloseHandle(token);
    if (!read) return;
    const PSID sid = reinterpret_cast<TOKEN_OWNER*>(owner_.data())->Owner;
    auto* acl = reinterpret_cast<ACL*>(acl_.data());
    made_ = IsValidSid(sid) != 0 &&
            InitializeAcl(acl, sizeof(ACL) + sizeof(ACCESS_ALLOWED_ACE) + GetLengthSid(sid),
                          ACL_REVISION) != 0 &&
            AddAccessAllowedAce(acl, ACL_REVISION, FILE_ALL_ACCESS, sid) != 0 &&
            InitializeSecurityDescriptor(&descriptor_, SECURITY_DESCRIPTOR_REVISION) != 0 &&
            SetSecurityDescriptorDacl(&descriptor_, TRUE, acl, FALSE) != 0 &&
            SetSecurityDescriptorControl(&descriptor_, SE_DACL_PROTECTED, SE_DACL_PROTECTED) != 0;
  }
  OwnerAlone(const OwnerAlone&) = delete;
  OwnerAlone& operator=(const OwnerAlone&) = delete;

  // Null where it could not be made.
  SECURITY_ATTRIBUTES* Attributes() {
    if (!made_) return nullptr;
    attributes_ = {sizeof attributes_, &descriptor_, FALSE};
    return &attributes_;
  }
  // The DACL alone; null where it could not be made.
  ACL* Dacl() { return made_ ? reinterpret_cast<ACL*>(acl_.data()) : nullptr; }

 private:
  alignas(TOKEN_OWNER) std::array<uint8_t, sizeof(TOKEN_OWNER) + SECURITY_MAX_SID_SIZE> owner_ = {};
  alignas(DWORD) std::array<uint8_t, sizeof(ACL) + sizeof(ACCESS_ALLOWED_ACE) +
                                         SECURITY_MAX_SID_SIZE> acl_ = {};
  SECURITY_DESCRIPTOR descriptor_ = {};
  SECURITY_ATTRIBUTES attributes_ = {};
  bool made_ = false;
};

// Every byte that the file may come to hold, without waiting: kWouldBlock where another holds a
// lock that this one may not share, kNotSupported where the file system keeps no such lock.
Status LockEveryByte(HANDLE handle, DWORD kind) {
  OVERLAPPED from = {};
  if (LockFileEx(handle, kind | LOCKFILE_FAIL_IMMEDIATELY, 0, MAXDWORD, MAXDWORD, &from) != 0) {
    return {};
  }
  const DWORD error = GetLastError();
  if (error == ERROR_LOCK_VIOLATION || error == ERROR_IO_PENDING) {
    return {Failure::kWouldBlock, static_cast<long>(error)};
  }
  if (error == ERROR_NOT_SUPPORTED || error == ERROR_INVALID_FUNCTION ||
      error == ERROR_CALL_NOT_IMPLEMENTED) {
    return {Failure::kNotSupported, static_cast<long>(error)};
  }
  return Failed();
}

}  // namespace

// ERROR_DISK_QUOTA_EXCEEDED, which not every set of headers has.
constexpr DWORD kDiskQuotaExceeded = 1295;

void File::Close() {
  if (IsOpen()) CloseHandle(reinterpret_cast<HANDLE>(Release()));
}

Status LastFailure() {
  const DWORD error = GetLastError();
  switch (error) {
    case ERROR_SUCCESS: return {Failure::kOther, 0};
    case ERROR_FILE_NOT_FOUND:
    case ERROR_PATH_NOT_FOUND: return {Failure::kNotFound, static_cast<long>(error)};
    case ERROR_FILE_EXISTS:
    case ERROR_ALREADY_EXISTS: return {Failure::kNameTaken, static_cast<long>(error)};
    case ERROR_ACCESS_DENIED:
    case ERROR_NETWORK_ACCESS_DENIED:
    case ERROR_PRIVILEGE_NOT_HELD: return {Failure::kDenied, static_cast<long>(error)};
    case ERROR_DISK_FULL:
    case ERROR_HANDLE_DISK_FULL:
    case ERROR_FILE_TOO_LARGE:
    case kDiskQuotaExceeded: return {Failure::kNoRoom, static_cast<long>(error)};
    case ERROR_SHARING_VIOLATION:
    case ERROR_LOCK_VIOLATION:
    case ERROR_USER_MAPPED_FILE:
    case ERROR_UNABLE_TO_REMOVE_REPLACED: return {Failure::kHeld, static_cast<long>(error)};
    case ERROR_WRITE_PROTECT:
    case ERROR_NOT_SUPPORTED:
    case ERROR_INVALID_FUNCTION:
    case ERROR_CALL_NOT_IMPLEMENTED:
    case ERROR_NOT_SAME_DEVICE:
    case ERROR_FILENAME_EXCED_RANGE: return {Failure::kNotSupported, static_cast<long>(error)};
    case ERROR_NOT_ENOUGH_MEMORY:
    case ERROR_OUTOFMEMORY: return {Failure::kNoMemory, static_cast<long>(error)};
    default: return {Failure::kOther, static_cast<long>(error)};
  }
}

std::optional<NativePath> ToNative(std::string_view path) {
  const std::optional<std::u16string> wide = Utf8ToWide(SystemPath(path));
  if (!wide) return std::nullopt;
  return NativePath(wide->begin(), wide->end());
}

char SystemSeparator() { return '\\'; }

std::string NameKey(std::string_view name) { return NameKeyOf(name); }

Status Probe(const NativePath& path, bool readable) {
  _doserrno = 0;
  return _waccess(path.c_str(), readable ? 4 : 0) == 0 ? Status() : FailedInTheCLibrary();
}

bool IsRegularFile(const NativePath& path) {
  std::error_code error;
  return std::filesystem::is_regular_file(path, error);
}

std::optional<NativePath> SystemTemporaryFolder() {
  std::wstring folder(MAX_PATH + 1, L'\0');
  const DWORD size = GetTempPathW(static_cast<DWORD>(folder.size()), folder.data());
  if (size == 0 || size >= folder.size()) return std::nullopt;
  folder.resize(size);
  return folder;
}

unsigned long ProcessId() { return GetCurrentProcessId(); }

// A link is followed, as opening the path would follow it, to the file that it names, and that
// file is replaced. A link to a file that is gone names where the new file goes.
NativePath FollowLinks(const NativePath& path) {
  const Handle file(CreateFileW(path.c_str(), 0,
                                FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS | kAsNobody, nullptr));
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

int64_t TimeUnitsPerSecond() { return kTimeUnitsPerSecond; }

int64_t Now() { return NowInFileTime(); }

Status StampAt(const NativePath& path, FileStamp& stamp) {
  const std::optional<FileStamp> found = StampOfPath(path);
  if (!found) return Failed();
  stamp = *found;
  return {};
}

// Asks for the attributes alone, which no sharing forbids, of the link itself where the name is
// one.
Status IdentityAt(const NativePath& path, Identity& identity) {
  const Handle file(OpenTheName(path));
  if (!file.IsOpen()) return Failed();
  const std::optional<Identity> found = IdentityOfHandle(file.Get());
  if (!found) return Failed();
  identity = *found;
  return {};
}

Status BirthAt(const NativePath& path, Birth& birth) {
  const Handle file(OpenTheName(path));
  if (!file.IsOpen()) return Failed();
  const std::optional<Birth> found = BirthOfHandle(file.Get());
  if (!found) return Failed();
  birth = *found;
  return {};
}

// CreateFileW opens a pipe at once, and itself waits while another program's oplock is broken.
Status OpenToRead(const NativePath& path, File& file, FileStamp& stamp) {
  File opened(reinterpret_cast<intptr_t>(CreateFileW(
      path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
      OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL | kAsNobody, nullptr)));
  if (!opened.IsOpen()) return Failed();
  if (GetFileType(HandleOf(opened)) != FILE_TYPE_DISK) return {Failure::kNotSupported, 0};
  bool folder = false;
  const std::optional<FileStamp> found = StampOfHandle(HandleOf(opened), folder);
  if (!found) return Failed();
  if (folder) return {Failure::kNotSupported, ERROR_DIRECTORY};
  file = std::move(opened);
  stamp = *found;
  return {};
}

Status ReadAt(const File& file, uint64_t offset, std::span<uint8_t> into, size_t& done) {
  OVERLAPPED at = {};
  at.Offset = static_cast<DWORD>(offset);
  at.OffsetHigh = static_cast<DWORD>(offset >> 32);
  constexpr size_t kLargestRead = size_t{1} << 30;
  DWORD read = 0;
  if (ReadFile(HandleOf(file), into.data(), static_cast<DWORD>(std::min(into.size(), kLargestRead)),
               &read, &at) == 0) {
    if (GetLastError() != ERROR_HANDLE_EOF) return Failed();
    read = 0;
  }
  done = read;
  return {};
}

// The same lock as a save's, over the same bytes, shared: any number of readers hold it at once,
// and a save none of them.
Status LockToRead(const File& file) { return LockEveryByte(HandleOf(file), 0); }

Status StampOfOpen(const File& file, FileStamp& stamp) {
  bool folder = false;
  const std::optional<FileStamp> found = StampOfHandle(HandleOf(file), folder);
  if (!found) return Failed();
  stamp = *found;
  return {};
}

Status OpenFromFront(const NativePath& path, Stream& stream) {
  _doserrno = 0;
  stream.reset(_wfsopen(path.c_str(), L"wbN", _SH_DENYNO));
  return stream ? Status() : FailedInTheCLibrary();
}

Status OpenStreamToRead(const NativePath& path, Stream& stream) {
  _doserrno = 0;
  stream.reset(_wfsopen(path.c_str(), L"rbN", _SH_DENYNO));
  return stream ? Status() : FailedInTheCLibrary();
}

// The name itself is opened (FILE_FLAG_OPEN_REPARSE_POINT): a link in the file's place is not
// followed, and so a pipe or a device that it might lead to is not reached, nor waited for; the
// link has an identity of its own. With the sharing that OpenStreamToRead gives.
Status OpenToReadAgain(const NativePath& path, const Identity& identity, File& file) {
  File opened(reinterpret_cast<intptr_t>(
      CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                  OPEN_EXISTING, FILE_FLAG_OPEN_REPARSE_POINT | kAsNobody, nullptr)));
  if (!opened.IsOpen()) return Failed();
  if (IdentityOfHandle(HandleOf(opened)) != identity) return {Failure::kNameTaken, 0};
  file = std::move(opened);
  return {};
}

Status StreamToRead(File& file, Stream& stream) {
  return StreamOverHandle(reinterpret_cast<HANDLE>(file.Release()), _O_RDONLY, L"rb", stream);
}

// With the same sharing as OpenFromFront. That would make the file anew, which Windows refuses for
// a hidden or system file that is there, and so does this. A pipe is no file to save a part into:
// a server's pipe is refused once opened, which does not wait.
Status TryWriting(const NativePath& path) {
  const DWORD attributes = GetFileAttributesW(path.c_str());
  if (attributes != INVALID_FILE_ATTRIBUTES &&
      (attributes & (FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM)) != 0) {
    return {Failure::kDenied, ERROR_ACCESS_DENIED};
  }
  _doserrno = 0;
  int descriptor = -1;
  if (_wsopen_s(&descriptor, path.c_str(), _O_WRONLY | _O_CREAT | _O_BINARY | _O_NOINHERIT,
                _SH_DENYNO, _S_IREAD | _S_IWRITE) != 0) {
    return FailedInTheCLibrary();
  }
  const bool pipe =
      GetFileType(reinterpret_cast<HANDLE>(_get_osfhandle(descriptor))) == FILE_TYPE_PIPE;
  _doserrno = 0;
  if (_close(descriptor) != 0) return FailedInTheCLibrary();
  return pipe ? Status(Failure::kNotSupported, ERROR_BAD_PIPE) : Status();
}

// As TryWriting shares it, and with DELETE, so that a file not made whole goes again.
Status MakeNew(const NativePath& path, Made& made) {
  const Handle file(CreateFileW(path.c_str(), GENERIC_WRITE | FILE_READ_ATTRIBUTES | DELETE,
                                FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr));
  if (!file.IsOpen()) return Failed();
  const std::optional<Identity> identity = IdentityOfHandle(file.Get());
  const std::optional<Birth> birth = BirthOfHandle(file.Get());
  if (!identity || !birth) {
    const Status failed = Failed();
    FILE_DISPOSITION_INFO gone = {.DeleteFile = TRUE};
    SetFileInformationByHandle(file.Get(), FileDispositionInfo, &gone, sizeof gone);
    return failed;
  }
  made.identity = *identity;
  made.birth = *birth;
  return {};
}

// What is in the file's place, asked of the name itself: a reparse point where that cannot be
// told, which is then opened as usual.
enum class InPlace { kPlain, kLink, kReparsePoint };
InPlace WhatIsInPlace(HANDLE handle) {
  FILE_ATTRIBUTE_TAG_INFO tag = {};
  if (GetFileInformationByHandleEx(handle, FileAttributeTagInfo, &tag, sizeof tag) == 0) {
    return InPlace::kReparsePoint;
  }
  if ((tag.FileAttributes & FILE_ATTRIBUTE_REPARSE_POINT) == 0) return InPlace::kPlain;
  return tag.ReparseTag == IO_REPARSE_TAG_SYMLINK || tag.ReparseTag == IO_REPARSE_TAG_MOUNT_POINT
             ? InPlace::kLink
             : InPlace::kReparsePoint;
}

// With the sharing that a writer gives, so that a file that another program holds locked is not
// written. A symbolic link or a junction in the file's place is not followed: the name itself is
// asked first, without following it, and what is then opened by the name must be what it was, the
// same file on the disk, or a device where it was one, before anything is done with it. A link put
// there in between is not followed where the name was no reparse point; where it was another one,
// as those of files kept in the cloud, which are opened as usual, what a link led to is refused, a
// pipe or a device among them. A device, which may take one opening at a time, has no identity to
// compare, and is closed before it is opened again.
Status OpenToWrite(const NativePath& path, File& file, bool reading) {
  const Status link(Failure::kNotSupported, ERROR_CANT_ACCESS_FILE);
  std::optional<Identity> asked;
  DWORD follow = 0;
  {
    const Handle named(OpenTheName(path));
    if (!named.IsOpen()) return Failed();
    const InPlace inPlace = WhatIsInPlace(named.Get());
    if (inPlace == InPlace::kLink) return link;
    if (inPlace == InPlace::kPlain) follow = FILE_FLAG_OPEN_REPARSE_POINT;
    if (GetFileType(named.Get()) == FILE_TYPE_DISK) {
      asked = IdentityOfHandle(named.Get());
      if (!asked) return Failed();
    }
  }
  // FILE_READ_ATTRIBUTES, which GENERIC_WRITE leaves out, for what Describe and ProtectionOf ask.
  File opened(reinterpret_cast<intptr_t>(
      CreateFileW(path.c_str(), GENERIC_WRITE | FILE_READ_ATTRIBUTES | (reading ? GENERIC_READ : 0),
                  FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING,
                  FILE_ATTRIBUTE_NORMAL | follow | kAsNobody, nullptr)));
  if (!opened.IsOpen()) return Failed();
  const bool disk = GetFileType(HandleOf(opened)) == FILE_TYPE_DISK;
  if (disk != asked.has_value()) return link;
  if (disk) {
    const std::optional<Identity> reached = IdentityOfHandle(HandleOf(opened));
    if (!reached) return Failed();
    if (reached != asked) return link;
  }
  file = std::move(opened);
  return {};
}

// A folder is no file to write.
Status Describe(intptr_t file, Examined& examined) {
  const auto handle = reinterpret_cast<HANDLE>(file);
  const DWORD type = GetFileType(handle);
  if (type == FILE_TYPE_UNKNOWN && GetLastError() != NO_ERROR) return Failed();
  if (type != FILE_TYPE_DISK) {
    examined = {.kind = type == FILE_TYPE_PIPE ? Examined::Kind::kPipe : Examined::Kind::kDevice};
    return {};
  }
  BY_HANDLE_FILE_INFORMATION information;
  if (GetFileInformationByHandle(handle, &information) == 0) return Failed();
  if ((information.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0) {
    return {Failure::kNotSupported, ERROR_DIRECTORY};
  }
  const std::optional<Identity> identity = IdentityOfHandle(handle);
  if (!identity) return Failed();
  // A file system that cannot count the names has none but this one.
  examined = {.kind = Examined::Kind::kFile,
              .identity = *identity,
              .soleName = information.nNumberOfLinks <= 1,
              .readOnly = (information.dwFileAttributes & FILE_ATTRIBUTE_READONLY) != 0};
  return {};
}

// A file system that keeps no security has none to keep. Where the owner or the DACL cannot be
// read, the new file could not be confirmed to have the same; nor where the attributes cannot be.
Status ProtectionOf(intptr_t file, std::shared_ptr<const Protection>& protection) {
  const auto handle = reinterpret_cast<HANDLE>(file);
  protection = nullptr;
  FILE_BASIC_INFO basic = {};
  if (GetFileInformationByHandleEx(handle, FileBasicInfo, &basic, sizeof basic) == 0) {
    return Failed();
  }
  const std::optional<bool> keepsSecurity = KeepsSecurity(handle);
  std::optional<Protection> found;
  if (keepsSecurity && !*keepsSecurity) {
    found.emplace();
  } else {
    found = SecurityOf(handle);
  }
  if (!found) return Failed();
  found->attributes = basic.FileAttributes & kAttributesKept;
  protection = std::make_shared<const Protection>(std::move(*found));
  return {};
}

intptr_t NativeOf(std::FILE* stream) { return _get_osfhandle(_fileno(stream)); }

// Whether no other program holds the file without letting it be moved. What the rename would move
// is the name itself: a link in the file's place is asked for, not followed, so that no pipe or
// device that it leads to is opened.
Status MayBeMoved(const NativePath& path) {
  const Handle file(CreateFileW(
      path.c_str(), DELETE, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
      OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL | FILE_FLAG_OPEN_REPARSE_POINT | kAsNobody, nullptr));
  return file.IsOpen() ? Status() : Failed();
}

// A private file is shared with no other program, and is made with a DACL that lets in its owner
// alone and takes nothing from the folder, until GiveProtection gives it the file's. Another one
// is shared for reading only, so that no other program may write it or move it while it is made,
// and takes its DACL from its folder. Either is opened to be deleted too, so that RemoveOnClose
// can remove it through this handle, which needs nothing of the DACL that it has by then. A
// private one is opened to have its DACL changed too, by GiveProtection and KeepPrivate.
Status MakeFile(const NativePath& path, bool private_, File& file) {
  OwnerAlone ownerAlone;
  SECURITY_ATTRIBUTES* security = nullptr;
  if (private_) {
    security = ownerAlone.Attributes();
    if (security == nullptr) return Failed();
  }
  const DWORD rights = GENERIC_READ | GENERIC_WRITE | DELETE | (private_ ? WRITE_DAC : 0);
  file = File(reinterpret_cast<intptr_t>(CreateFileW(path.c_str(), rights,
                                                     private_ ? 0 : FILE_SHARE_READ, security,
                                                     CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr)));
  return file.IsOpen() ? Status() : Failed();
}

Status StreamOver(File& file, Stream& stream, bool reading) {
  return StreamOverHandle(reinterpret_cast<HANDLE>(file.Release()), reading ? _O_RDWR : _O_WRONLY,
                          reading ? L"w+b" : L"wb", stream);
}

// A handle for the attributes alone, which shares reading, writing and deleting, of the file that
// was opened: FAT and exFAT give a file's ID to a later file once it is gone, and so do other
// file systems, where NTFS does not. Another program may still open the file, move it away and
// remove it, though not rename another file over it while it is held.
Status Hold(const NativePath& path, File& file) {
  File held(reinterpret_cast<intptr_t>(OpenTheName(path)));
  if (!held.IsOpen()) return Failed();
  const std::optional<Identity> opened = IdentityOfHandle(HandleOf(file));
  const std::optional<Identity> named = IdentityOfHandle(HandleOf(held));
  if (!opened || !named) return Failed();
  if (opened != named) return {Failure::kOther, 0};
  file = std::move(held);
  return {};
}

// A file that is open cannot be replaced, nor renamed over.
bool HoldKeepsFromReplacing() { return true; }

// The owner cannot be given, only compared: a file of another user's, or one that a process made
// with other rights (an administrator's new files may be owned by the administrators' group), is
// written over. The DACL is given and read back. A new file that does not end with the same gets
// its own back, so that its maker can still remove it.
Status GiveProtection(std::FILE* file, const Protection& wanted) {
  const auto handle = reinterpret_cast<HANDLE>(NativeOf(file));
  if (!GiveAttributes(handle, wanted.attributes)) return {Failure::kNotSupported, 0};
  if (!wanted.kept) return {};
  const std::optional<Protection> own = SecurityOf(handle);
  if (!own || own->owner != wanted.owner) return {Failure::kNotSupported, 0};
  if (SameDacl(*own, wanted)) return {};
  if (!SetDacl(handle, wanted)) return {Failure::kNotSupported, 0};
  const std::optional<Protection> given = SecurityOf(handle);
  if (given && SameDacl(*given, wanted)) return {};
  SetDacl(handle, *own);
  return {Failure::kNotSupported, 0};
}

// Writes clear nothing of a file's access on Windows.
Status GiveBackClearedBits(std::FILE* /*file*/, const Protection& /*before*/) { return {}; }

// A lock of every byte that the file may come to hold, which keeps every other handle from them
// until the stream is closed.
Status Lock(std::FILE* file) {
  return LockEveryByte(reinterpret_cast<HANDLE>(NativeOf(file)), LOCKFILE_EXCLUSIVE_LOCK);
}

// The allocation size, which a size below the file's own would cut the file to. Where the volume
// plainly has too little room free, nothing is asked; a request that is refused is undone, its
// time of writing included, where it moved.
Status Reserve(std::FILE* file, uint64_t size) {
  const auto handle = reinterpret_cast<HANDLE>(NativeOf(file));
  FILE_STANDARD_INFO standard = {};
  FILE_BASIC_INFO before = {};
  if (GetFileInformationByHandleEx(handle, FileStandardInfo, &standard, sizeof standard) == 0 ||
      GetFileInformationByHandleEx(handle, FileBasicInfo, &before, sizeof before) == 0) {
    return Failed();
  }
  const LARGE_INTEGER current = standard.EndOfFile;
  if (size <= static_cast<uint64_t>(current.QuadPart)) return {};
  const auto held = static_cast<uint64_t>(standard.AllocationSize.QuadPart);
  if (const std::optional<NativePath> final = FinalPath(handle)) {
    ULARGE_INTEGER free = {};
    const NativePath folder = std::filesystem::path(*final).parent_path().native() + L'\\';
    if (GetDiskFreeSpaceExW(folder.c_str(), nullptr, nullptr, &free) != 0 && size > held &&
        size - held > free.QuadPart) {
      return {Failure::kNoRoom, ERROR_DISK_FULL};
    }
  }
  // The clock that file times are taken from, which may lag the precise one by a tick.
  FILETIME start = {};
  GetSystemTimeAsFileTime(&start);
  FILE_ALLOCATION_INFO allocation = {.AllocationSize = {.QuadPart = static_cast<LONGLONG>(size)}};
  if (SetFileInformationByHandle(handle, FileAllocationInfo, &allocation, sizeof allocation) != 0) {
    return {};
  }
  const Status refused = GetLastError() == ERROR_INVALID_PARAMETER
                             ? Status(Failure::kNotSupported, ERROR_INVALID_PARAMETER)
                             : Failed();
  // What a refusal took is given back: the allocation of the file's own length.
  allocation.AllocationSize = current;
  SetFileInformationByHandle(handle, FileAllocationInfo, &allocation, sizeof allocation);
  // The time of writing only where the request or its undoing moved it, with the time of the last
  // change, to one moment since it was made, and the length is as it was.
  FILETIME end = {};
  GetSystemTimePreciseAsFileTime(&end);
  FILE_BASIC_INFO now = {};
  FILE_STANDARD_INFO after = {};
  if (GetFileInformationByHandleEx(handle, FileBasicInfo, &now, sizeof now) != 0 &&
      GetFileInformationByHandleEx(handle, FileStandardInfo, &after, sizeof after) != 0 &&
      after.EndOfFile.QuadPart == current.QuadPart &&
      now.LastWriteTime.QuadPart != before.LastWriteTime.QuadPart &&
      now.LastWriteTime.QuadPart == now.ChangeTime.QuadPart &&
      now.LastWriteTime.QuadPart >= UnitsOf(start) && now.LastWriteTime.QuadPart <= UnitsOf(end)) {
    // Times of 0 are left as they are, and attributes of 0 too.
    FILE_BASIC_INFO given = {.LastWriteTime = before.LastWriteTime};
    SetFileInformationByHandle(handle, FileBasicInfo, &given, sizeof given);
  }
  return refused;
}

// Windows sets no limit on the size of the files that a process writes.
uint64_t LargestFileAllowed() { return UINT64_MAX; }

// The replaced file keeps its attributes and permissions. It is first moved aside under a name of
// ours beside the new file, its own with ".old" for ".tmp", so that where the system then fails to
// give the new file its name, the old file is found: the new file is given the name after all, or
// else the old file its own back. Once the new file has the name, the old one goes. Where neither
// can be given the name (kHalfDone), neither has it: the old file stays under the ".old" name and
// the new one under its own.
Status Replace(const NativePath& file, const NativePath& target) {
  constexpr std::wstring_view kWritten = L".tmp";
  NativePath backup = file;
  if (backup.ends_with(kWritten)) backup.resize(backup.size() - kWritten.size());
  backup += L".old";
  if (ReplaceFileW(target.c_str(), file.c_str(), backup.c_str(), REPLACEFILE_IGNORE_MERGE_ERRORS,
                   nullptr, nullptr) != 0) {
    DeleteFileW(backup.c_str());
    return {};
  }
  const Status refused = Failed();
  // The old file is under the backup's name, and the new one under its own.
  if (refused.code() == ERROR_UNABLE_TO_MOVE_REPLACEMENT_2) {
    if (MoveFileExW(file.c_str(), target.c_str(), MOVEFILE_WRITE_THROUGH) != 0) {
      DeleteFileW(backup.c_str());
      return {};
    }
    if (MoveFileExW(backup.c_str(), target.c_str(), MOVEFILE_WRITE_THROUGH) == 0) {
      return {Failure::kHalfDone, static_cast<long>(GetLastError())};
    }
  }
  return refused;
}

bool ReplaceTakesAFreeName() { return false; }

// Without MOVEFILE_REPLACE_EXISTING, the rename refuses a name that anything has.
Status RenameIfFree(const NativePath& file, const NativePath& target) {
  return MoveFileExW(file.c_str(), target.c_str(), MOVEFILE_WRITE_THROUGH) != 0 ? Status()
                                                                                : Failed();
}

// The rename refuses a taken name itself, so no second name is needed.
Status Link(const NativePath& /*file*/, const NativePath& /*target*/) {
  return {Failure::kNotSupported, ERROR_NOT_SUPPORTED};
}

// Windows keeps the names of a folder in its own journal; there is no call that flushes a folder.
Status FlushFolder(const NativePath& /*folder*/) { return {Failure::kNotSupported, 0}; }

Status FlushFileSystemOf(std::FILE* /*file*/) { return {Failure::kNotSupported, 0}; }

Status FlushToDisk(std::FILE* file) {
  return FlushFileBuffers(reinterpret_cast<HANDLE>(NativeOf(file))) != 0 ? Status() : Failed();
}

Status Cut(std::FILE* file, uint64_t size) {
  _doserrno = 0;
  return _chsize_s(_fileno(file), static_cast<int64_t>(size)) == 0 ? Status()
                                                                   : FailedInTheCLibrary();
}

// A cut to the length that the file has already gives back nothing of an allocation past its end,
// which is asked for as Reserve asks.
Status Unreserve(std::FILE* file, bool took, int64_t modified) {
  const auto handle = reinterpret_cast<HANDLE>(NativeOf(file));
  FILE_STANDARD_INFO standard = {};
  if (GetFileInformationByHandleEx(handle, FileStandardInfo, &standard, sizeof standard) == 0) {
    return Failed();
  }
  FILE_ALLOCATION_INFO allocation = {.AllocationSize = standard.EndOfFile};
  Status allocated;
  if (took &&
      SetFileInformationByHandle(handle, FileAllocationInfo, &allocation, sizeof allocation) == 0) {
    if (GetLastError() != ERROR_INVALID_PARAMETER) return Failed();
    allocated = {Failure::kNotSupported, ERROR_INVALID_PARAMETER};
  }
  // Times of 0 are left as they are, and attributes of 0 too.
  FILE_BASIC_INFO given = {.LastWriteTime = {.QuadPart = modified}};
  SetFileInformationByHandle(handle, FileBasicInfo, &given, sizeof given);
  return allocated;
}

Status Seek(std::FILE* file, uint64_t offset) {
  _doserrno = 0;
  return _fseeki64(file, static_cast<int64_t>(offset), SEEK_SET) == 0 ? Status()
                                                                      : FailedInTheCLibrary();
}

// Windows has no call that starts the write of a range early; Close flushes all of it.
Status StartWriteBack(std::FILE* /*file*/, uint64_t /*from*/, uint64_t /*to*/) {
  return {Failure::kNotSupported, 0};
}

// The name itself is opened (FILE_FLAG_OPEN_REPARSE_POINT), a link in the file's place included,
// with DELETE and the attributes that an identity is asked with, and with every sharing, so that
// no program that holds the file is kept from it. Only once the handle is found to reach the file
// that was made is it marked to go, through that handle: a file that another program put at the
// name since the caller looked is closed again untouched, and without the identity of the file
// made nothing is opened. It goes as its last handle is closed, as a removal by name would, and
// what DeleteFileW refuses is refused here too: a file that may not be deleted (kDenied), one that
// another program holds without sharing its deletion (kHeld).
Status Remove(const NativePath& path, const std::optional<Identity>& identity) {
  if (!identity) return {Failure::kNameTaken, 0};
  const Handle file(
      CreateFileW(path.c_str(), DELETE | FILE_READ_ATTRIBUTES,
                  FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_EXISTING,
                  FILE_FLAG_BACKUP_SEMANTICS | FILE_FLAG_OPEN_REPARSE_POINT | kAsNobody, nullptr));
  if (!file.IsOpen()) return Failed();
  if (IdentityOfHandle(file.Get()) != identity) return {Failure::kNameTaken, 0};
  FILE_DISPOSITION_INFO gone = {.DeleteFile = TRUE};
  return SetFileInformationByHandle(file.Get(), FileDispositionInfo, &gone, sizeof gone) != 0
             ? Status()
             : Failed();
}

// Its owner may always read and change the DACL of a file (READ_CONTROL, WRITE_DAC), whatever the
// DACL says, and the change asks for both. The name is opened without following a link in its
// place, and must lead to the file that was made.
Status MakePrivate(const NativePath& path, const Identity& identity) {
  const Handle file(CreateFileW(path.c_str(), READ_CONTROL | WRITE_DAC | FILE_READ_ATTRIBUTES,
                                FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                OPEN_EXISTING, FILE_FLAG_OPEN_REPARSE_POINT | kAsNobody, nullptr));
  if (!file.IsOpen()) return Failed();
  if (IdentityOfHandle(file.Get()) != identity) return {Failure::kOther, 0};
  OwnerAlone ownerAlone;
  ACL* const dacl = ownerAlone.Dacl();
  if (dacl == nullptr) return Failed();
  const DWORD set = SetSecurityInfo(file.Get(), SE_FILE_OBJECT,
                                    DACL_SECURITY_INFORMATION | PROTECTED_DACL_SECURITY_INFORMATION,
                                    nullptr, nullptr, dacl, nullptr);
  if (set == ERROR_SUCCESS) return {};
  SetLastError(set);
  return Failed();
}

// Through the handle, which needs the WRITE_DAC that MakeFile opens a private new file with (the
// caller goes by the name where the handle refuses it); by its name as MakePrivate gives it, once
// no handle of the save's shares nothing. Neither allocates, so that a part left where memory ran
// out is given it too.
Status KeepPrivate(intptr_t file, const NativePath& path, const Identity& identity) {
  if (file == -1) return MakePrivate(path, identity);
  OwnerAlone ownerAlone;
  ACL* const dacl = ownerAlone.Dacl();
  if (dacl == nullptr) return Failed();
  const DWORD set = SetSecurityInfo(reinterpret_cast<HANDLE>(file), SE_FILE_OBJECT,
                                    DACL_SECURITY_INFORMATION | PROTECTED_DACL_SECURITY_INFORMATION,
                                    nullptr, nullptr, dacl, nullptr);
  if (set == ERROR_SUCCESS) return {};
  SetLastError(set);
  return Failed();
}

// Marks the file to be deleted once its last handle is closed. That needs the DELETE access that
// the handle was opened with, and nothing that the file's DACL says now: a new file that was given
// the old file's DACL, which may not let its maker delete it, goes all the same.
Status RemoveOnClose(intptr_t file) {
  FILE_DISPOSITION_INFO gone = {.DeleteFile = TRUE};
  return SetFileInformationByHandle(reinterpret_cast<HANDLE>(file), FileDispositionInfo, &gone,
                                    sizeof gone) != 0
             ? Status()
             : Failed();
}

// Windows has no such setting: it waits for an oplock to be broken within the opening itself.
std::optional<NativePath> LeaseBreakSetting() { return std::nullopt; }

}  // namespace Tessra::os

#endif
