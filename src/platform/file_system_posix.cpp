// The steps of a save on Linux and other POSIX systems.

#ifndef _WIN32

#include <ctime>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>
#ifdef __linux__
#include <linux/capability.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/syscall.h>
#include <sys/xattr.h>
#endif

#include <algorithm>
#include <array>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include "platform/file_system.h"
#include "platform/grown.h"
#include "util/utf8.h"

namespace Tessra::os {

// What a file's users may do with it. The extended attributes include the access ACL
// (system.posix_acl_access) and the security labels (security.*), sorted by name. On Linux the
// flags are those of the file's inode that users set and see (chattr's), others left out.
struct Protection {
  uid_t owner = 0;
  gid_t group = 0;
  mode_t mode = 0;  // with the setuid, setgid and sticky bits
  std::vector<std::pair<std::string, std::string>> attributes;
  unsigned flags = 0;
  friend bool operator==(const Protection& a, const Protection& b);
};

bool operator==(const Protection& a, const Protection& b) = default;

namespace {

constexpr mode_t kPermissions = 07777;

Status Failed() { return LastFailure(); }

int DescriptorOf(std::FILE* stream) { return fileno(stream); }

// Takes the call again where a signal interrupted it before it did anything.
template <class Call>
auto Retrying(const Call& call) {
  decltype(call()) result = -1;
  do {
    result = call();
  } while (result == -1 && errno == EINTR);
  return result;
}

// Whether the system leaves the setuid and setgid bits of a file that this process writes, or
// whose room it asks for: where it may keep them (CAP_FSETID, as root has).
bool KeepsClearedBits() {
#ifdef __linux__
  __user_cap_header_struct header = {.version = _LINUX_CAPABILITY_VERSION_3, .pid = 0};
  std::array<__user_cap_data_struct, _LINUX_CAPABILITY_U32S_3> data = {};
  if (syscall(SYS_capget, &header, data.data()) != 0) return false;
  return (data[CAP_TO_INDEX(CAP_FSETID)].effective & CAP_TO_MASK(CAP_FSETID)) != 0;
#else
  return geteuid() == 0;
#endif
}

#ifdef __linux__

// Labels that the system gives each new file itself; they cannot be given, only compared.
bool IsLabel(std::string_view name) { return name.starts_with("security."); }

}  // namespace

std::optional<std::string> Grown(const std::function<ssize_t(char*, size_t)>& get) {
  std::string text;
  for (;;) {
    const ssize_t size = get(nullptr, 0);
    if (size < 0) return std::nullopt;
    text.resize(static_cast<size_t>(size));
    const ssize_t given = get(text.data(), text.size());
    if (given >= 0) return text.substr(0, static_cast<size_t>(given));
    if (errno != ERANGE) return std::nullopt;
  }
}

namespace {

// Every extended attribute of the file that this process can see, sorted by name. Nothing where
// one of them cannot be read, as a user attribute of a file that may be written but not read; a
// file system without extended attributes has none.
std::optional<std::vector<std::pair<std::string, std::string>>> AttributesOf(int descriptor) {
  std::vector<std::pair<std::string, std::string>> attributes;
  const std::optional<std::string> names =
      Grown([&](char* into, size_t size) { return flistxattr(descriptor, into, size); });
  if (!names) return errno == ENOTSUP ? std::optional(attributes) : std::nullopt;
  for (size_t start = 0; start < names->size();) {
    const size_t end = names->find('\0', start);
    std::string name = names->substr(start, end - start);
    start = end == std::string::npos ? names->size() : end + 1;
    if (name.empty()) continue;
    std::optional<std::string> value = Grown(
        [&](char* into, size_t size) { return fgetxattr(descriptor, name.c_str(), into, size); });
    if (!value) return std::nullopt;
    attributes.emplace_back(std::move(name), std::move(*value));
  }
  std::ranges::sort(attributes);
  return attributes;
}

// Makes the new file's attributes those wanted, labels aside: an access ACL that the folder's
// default ACL gave it goes, as do others that the old file lacks.
bool GiveAttributes(int descriptor, const Protection& wanted) {
  const std::optional<std::vector<std::pair<std::string, std::string>>> made =
      AttributesOf(descriptor);
  if (!made) return false;
  for (const auto& attribute : *made) {
    const std::string& name = attribute.first;
    const bool kept = std::ranges::any_of(
        wanted.attributes, [&](const auto& wantedOne) { return wantedOne.first == name; });
    if (!kept && !IsLabel(name) && fremovexattr(descriptor, name.c_str()) != 0) return false;
  }
  for (const auto& [name, value] : wanted.attributes) {
    if (IsLabel(name) || std::ranges::find(*made, std::pair(name, value)) != made->end()) continue;
    if (fsetxattr(descriptor, name.c_str(), value.data(), value.size(), 0) != 0) return false;
  }
  return true;
}

// The inode flags that say how a file is to be kept or used, which users set. Left out are those
// that a file system sets itself to say how it stores the file (extents, inline data, huge files,
// attributes in an inode of their own, compressed clusters), those that only folders use
// (hashed index, synchronous folder, top folder, inherited project, case), and those that come
// from elsewhere and cannot be set here (encryption, from the folder's policy, and verity, on a
// file that may not be written).
constexpr unsigned kUsersFlags = FS_SECRM_FL | FS_UNRM_FL | FS_COMPR_FL | FS_SYNC_FL |
                                 FS_IMMUTABLE_FL | FS_APPEND_FL | FS_NODUMP_FL | FS_NOATIME_FL |
                                 FS_NOCOMP_FL | FS_JOURNAL_DATA_FL | FS_NOTAIL_FL | FS_NOCOW_FL |
                                 FS_DAX_FL;

// All of the file's flags; none where its file system keeps none.
std::optional<unsigned> AllFlagsOf(int descriptor) {
  int flags = 0;
  if (ioctl(descriptor, FS_IOC_GETFLAGS, &flags) == 0) return static_cast<unsigned>(flags);
  if (errno == ENOTTY || errno == ENOTSUP || errno == EINVAL) return 0U;
  return std::nullopt;
}

std::optional<unsigned> FlagsOf(int descriptor) {
  const std::optional<unsigned> flags = AllFlagsOf(descriptor);
  if (!flags) return std::nullopt;
  return *flags & kUsersFlags;
}

// Sets the users' flags wanted, keeping the file system's own as they are. Some file systems keep
// a flag but not another, or set a flag only on an empty file: what the file has is what counts.
bool GiveFlags(int descriptor, unsigned wanted) {
  const std::optional<unsigned> flags = AllFlagsOf(descriptor);
  if (!flags) return false;
  if ((*flags & kUsersFlags) == wanted) return true;
  int given = static_cast<int>((*flags & ~kUsersFlags) | wanted);
  return ioctl(descriptor, FS_IOC_SETFLAGS, &given) == 0;
}

// Whether the file system gave the birth time.
bool BirthTimeOf(const struct statx& status, Birth& birth) {
  if ((status.stx_mask & STATX_BTIME) == 0) return false;
  birth = {.kind = Birth::Kind::kTime,
           .seconds = status.stx_btime.tv_sec,
           .fraction = status.stx_btime.tv_nsec};
  return true;
}

#else

std::optional<std::vector<std::pair<std::string, std::string>>> AttributesOf(int /*descriptor*/) {
  return std::vector<std::pair<std::string, std::string>>();
}

bool GiveAttributes(int /*descriptor*/, const Protection& /*wanted*/) { return true; }

std::optional<unsigned> FlagsOf(int /*descriptor*/) { return 0U; }

bool GiveFlags(int /*descriptor*/, unsigned /*wanted*/) { return true; }

#endif

std::shared_ptr<const Protection> ProtectionOfOpen(int descriptor, const struct stat& status) {
  std::optional<std::vector<std::pair<std::string, std::string>>> attributes =
      AttributesOf(descriptor);
  const std::optional<unsigned> flags = FlagsOf(descriptor);
  if (!attributes || !flags) return nullptr;
  return std::make_shared<const Protection>(Protection{.owner = status.st_uid,
                                                       .group = status.st_gid,
                                                       .mode = status.st_mode & kPermissions,
                                                       .attributes = std::move(*attributes),
                                                       .flags = *flags});
}

// The times of files count nanoseconds.
constexpr int64_t kTimeUnitsPerSecond = 1'000'000'000;

int64_t TimeOf(const timespec& time) {
  return int64_t{time.tv_sec} * kTimeUnitsPerSecond + time.tv_nsec;
}

FileStamp StampOfStatus(const struct stat& status) {
  return {.size = static_cast<uint64_t>(status.st_size),
          .modified = TimeOf(status.st_mtim),
          .changed = TimeOf(status.st_ctim),
          .volume = static_cast<uint64_t>(status.st_dev),
          .file = static_cast<uint64_t>(status.st_ino)};
}

Identity IdentityOfStatus(const struct stat& status) {
  return {.volume = static_cast<uint64_t>(status.st_dev),
          .file = static_cast<uint64_t>(status.st_ino)};
}

int Open(const char* path, int flags, mode_t mode = 0) {
  int descriptor = -1;
  do {
    descriptor = ::open(path, flags | O_CLOEXEC | O_NOCTTY, mode);
  } while (descriptor == -1 && errno == EINTR);
  return descriptor;
}

// As BirthAt tells it, of an open file; false only where the system failed to answer. A file
// system that keeps neither leaves the birth unknown.
bool BirthOfOpen(int descriptor, Birth& birth) {
  birth = {};
#ifdef __linux__
  struct statx status = {};
  if (statx(descriptor, "", AT_EMPTY_PATH, STATX_BTIME, &status) != 0) return false;
  if (BirthTimeOf(status, birth)) return true;
  int generation = 0;
  if (ioctl(descriptor, FS_IOC_GETVERSION, &generation) == 0) {
    birth = {.kind = Birth::Kind::kGeneration, .seconds = generation};
  }
#else
  (void)descriptor;
#endif
  return true;
}

int Open(const NativePath& path, int flags, mode_t mode = 0) {
  return Open(path.c_str(), flags, mode);
}

Status StreamOverDescriptor(int descriptor, const char* mode, Stream& stream) {
  File owner(descriptor);
  stream.reset(fdopen(descriptor, mode));
  if (!stream) return Failed();
  owner.Release();
  if (std::setvbuf(stream.get(), nullptr, _IONBF, 0) != 0) {
    stream.reset();
    return {Failure::kOther, 0};
  }
  return {};
}

}  // namespace

void File::Close() {
  if (IsOpen()) ::close(static_cast<int>(Release()));
}

Status LastFailure() {
  const int error = errno;
  switch (error) {
    case 0: return {Failure::kOther, 0};
    case ENOENT:
    case ENOTDIR: return {Failure::kNotFound, error};
    case EEXIST: return {Failure::kNameTaken, error};
    case EACCES:
    case EPERM: return {Failure::kDenied, error};
    case ENOSPC:
    case EDQUOT:
    case EFBIG: return {Failure::kNoRoom, error};
    case EWOULDBLOCK: return {Failure::kWouldBlock, error};
    case ETXTBSY: return {Failure::kHeld, error};
    case EINTR: return {Failure::kInterrupted, error};
    case EROFS:
    case ENAMETOOLONG:
    case EXDEV:
    case EBUSY:
    case EINVAL:
    case ENOTSUP:
#if EOPNOTSUPP != ENOTSUP
    case EOPNOTSUPP:
#endif
    case ENOSYS: return {Failure::kNotSupported, error};
    case ENOMEM: return {Failure::kNoMemory, error};
    default: return {Failure::kOther, error};
  }
}

std::optional<NativePath> ToNative(std::string_view path) {
  if (!Utf8ToWide(path)) return std::nullopt;
  return SystemPath(path);
}

char SystemSeparator() { return '/'; }

std::string NameKey(std::string_view name) { return std::string(name); }

Status Probe(const NativePath& path, bool readable) {
  return ::access(path.c_str(), readable ? R_OK : F_OK) == 0 ? Status() : Failed();
}

bool IsRegularFile(const NativePath& path) {
  struct stat status = {};
  return ::stat(path.c_str(), &status) == 0 && S_ISREG(status.st_mode);
}

std::optional<NativePath> SystemTemporaryFolder() {
  const char* folder = std::getenv("TMPDIR");
  if (folder == nullptr || *folder == '\0') folder = "/tmp";
  return NativePath(folder);
}

unsigned long ProcessId() { return static_cast<unsigned long>(getpid()); }

// A link is followed as opening the path would follow it: the file that it names is replaced,
// and the link stays. A link to a file that is gone names where the new file goes.
NativePath FollowLinks(const NativePath& path) {
  constexpr int kMostLinks = 40;  // as the kernel follows
  NativePath followed = path;
  for (int link = 0; link < kMostLinks; ++link) {
    struct stat status = {};
    if (lstat(followed.c_str(), &status) != 0 || !S_ISLNK(status.st_mode)) return followed;
    std::string target(PATH_MAX, '\0');
    const ssize_t size = readlink(followed.c_str(), target.data(), target.size());
    if (size <= 0 || static_cast<size_t>(size) >= target.size()) return followed;
    target.resize(static_cast<size_t>(size));
    const std::filesystem::path named(target);
    followed = named.is_absolute()
                   ? named.native()
                   : (std::filesystem::path(followed).parent_path() / named).native();
  }
  return followed;
}

int64_t TimeUnitsPerSecond() { return kTimeUnitsPerSecond; }

// The coarse clock on Linux, which may lag the precise clock by a tick, is the one that file
// times are taken from.
int64_t Now() {
  timespec now = {};
#ifdef CLOCK_REALTIME_COARSE
  clock_gettime(CLOCK_REALTIME_COARSE, &now);
#else
  clock_gettime(CLOCK_REALTIME, &now);
#endif
  return TimeOf(now);
}

Status StampAt(const NativePath& path, FileStamp& stamp) {
  struct stat status = {};
  if (::stat(path.c_str(), &status) != 0) return Failed();
  stamp = StampOfStatus(status);
  return {};
}

Status IdentityAt(const NativePath& path, Identity& identity) {
  struct stat status = {};
  if (lstat(path.c_str(), &status) != 0) return Failed();
  identity = IdentityOfStatus(status);
  return {};
}

// The birth time where the file system keeps it (ext4 with inodes of 256 bytes, XFS, Btrfs,
// tmpfs); else the generation that ext4 and XFS give each inode anew when it is used again. The
// time of the last change would not do: a chmod or a second name moves it on the file itself.
Status BirthAt(const NativePath& path, Birth& birth) {
  birth = {};
#ifdef __linux__
  struct statx status = {};
  if (statx(AT_FDCWD, path.c_str(), AT_SYMLINK_NOFOLLOW, STATX_TYPE | STATX_BTIME, &status) != 0) {
    return Failed();
  }
  if (BirthTimeOf(status, birth)) return {};
  if ((status.stx_mask & STATX_TYPE) == 0 || !S_ISREG(status.stx_mode)) return {};
  const File file(Open(path, O_RDONLY | O_NONBLOCK | O_NOFOLLOW));
  if (!file.IsOpen()) return Failed();
  BirthOfOpen(static_cast<int>(file.native()), birth);
#endif
  return {};
}

// Opening does not wait for the other end of a pipe with O_NONBLOCK, which is cleared once the
// file is known to be a regular one: reads of a file wait for the disk, whatever the flag says. An
// opening that would wait for a lease fails with EWOULDBLOCK instead.
Status OpenToRead(const NativePath& path, File& file, FileStamp& stamp) {
  File opened(Open(path, O_RDONLY | O_NONBLOCK));
  if (!opened.IsOpen()) return Failed();
  const int descriptor = static_cast<int>(opened.native());
  struct stat status = {};
  if (fstat(descriptor, &status) != 0) return Failed();
  if (!S_ISREG(status.st_mode)) return {Failure::kNotSupported, 0};
  const int flags = fcntl(descriptor, F_GETFL);
  if (flags == -1 || fcntl(descriptor, F_SETFL, flags & ~O_NONBLOCK) == -1) return Failed();
  file = std::move(opened);
  stamp = StampOfStatus(status);
  return {};
}

Status ReadAt(const File& file, uint64_t offset, std::span<uint8_t> into, size_t& done) {
  const ssize_t read = Retrying([&] {
    return ::pread(static_cast<int>(file.native()), into.data(), into.size(),
                   static_cast<off_t>(offset));
  });
  if (read < 0) return Failed();
  done = static_cast<size_t>(read);
  return {};
}

// The same lock as a save's, shared: any number of readers hold it at once, and a save none of
// them.
Status LockToRead(const File& file) {
  if (Retrying([&] { return flock(static_cast<int>(file.native()), LOCK_SH | LOCK_NB); }) == 0) {
    return {};
  }
  if (errno == ENOLCK) return {Failure::kNotSupported, ENOLCK};
  return Failed();
}

Status StampOfOpen(const File& file, FileStamp& stamp) {
  struct stat status = {};
  if (fstat(static_cast<int>(file.native()), &status) != 0) return Failed();
  stamp = StampOfStatus(status);
  return {};
}

Status OpenFromFront(const NativePath& path, Stream& stream) {
  stream.reset(std::fopen(path.c_str(), "wbe"));
  return stream ? Status() : Failed();
}

Status OpenStreamToRead(const NativePath& path, Stream& stream) {
  stream.reset(std::fopen(path.c_str(), "rbe"));
  return stream ? Status() : Failed();
}

// O_NOFOLLOW refuses a link in the file's place (ELOOP), and O_NONBLOCK keeps the opening of a pipe
// or a device from waiting; what was opened is asked what it is, through its own descriptor, before
// anything else.
Status OpenToReadAgain(const NativePath& path, const Identity& identity, File& file) {
  File opened(Open(path, O_RDONLY | O_NONBLOCK | O_NOFOLLOW));
  if (!opened.IsOpen()) return Failed();
  const int descriptor = static_cast<int>(opened.native());
  struct stat status = {};
  if (fstat(descriptor, &status) != 0) return Failed();
  if (IdentityOfStatus(status) != identity) return {Failure::kNameTaken, 0};
  const int flags = fcntl(descriptor, F_GETFL);
  if (flags == -1 || fcntl(descriptor, F_SETFL, flags & ~O_NONBLOCK) == -1) return Failed();
  file = std::move(opened);
  return {};
}

Status StreamToRead(File& file, Stream& stream) {
  return StreamOverDescriptor(static_cast<int>(file.Release()), "rb", stream);
}

// Without waiting for a pipe's reader. A pipe is no file to save a part into, whether or not a
// reader holds it: it is refused at once. A device such as /dev/null is taken.
Status TryWriting(const NativePath& path) {
  File file(Open(path, O_WRONLY | O_CREAT | O_NONBLOCK, 0666));
  if (!file.IsOpen()) return Failed();
  struct stat status = {};
  if (fstat(static_cast<int>(file.native()), &status) != 0) return Failed();
  if (S_ISFIFO(status.st_mode)) return {Failure::kNotSupported, 0};
  return ::close(static_cast<int>(file.Release())) == 0 ? Status() : Failed();
}

// A file that is not made whole is not left at the name, so that a creation that failed can be
// tried again.
Status MakeNew(const NativePath& path, Made& made) {
  File file(Open(path, O_WRONLY | O_CREAT | O_EXCL, 0666));
  if (!file.IsOpen()) return Failed();
  const int descriptor = static_cast<int>(file.native());
  struct stat status = {};
  if (fstat(descriptor, &status) != 0 || !BirthOfOpen(descriptor, made.birth) ||
      ::close(static_cast<int>(file.Release())) != 0) {
    const Status failed = Failed();
    ::unlink(path.c_str());
    return failed;
  }
  made.identity = IdentityOfStatus(status);
  return {};
}

// Without waiting for a pipe's reader, and without following a link in the file's place, since
// the path is one that links were followed to. A file on the disk, or a device, is then written as
// any other: O_NONBLOCK goes once it is known to be no pipe.
Status OpenToWrite(const NativePath& path, File& file, bool reading) {
  File opened(Open(path, (reading ? O_RDWR : O_WRONLY) | O_NONBLOCK | O_NOFOLLOW));
  if (!opened.IsOpen()) return Failed();
  const int descriptor = static_cast<int>(opened.native());
  struct stat status = {};
  if (fstat(descriptor, &status) != 0) return Failed();
  if (!S_ISFIFO(status.st_mode) && !S_ISSOCK(status.st_mode)) {
    const int flags = fcntl(descriptor, F_GETFL);
    if (flags == -1 || fcntl(descriptor, F_SETFL, flags & ~O_NONBLOCK) == -1) return Failed();
  }
  file = std::move(opened);
  return {};
}

Status Describe(intptr_t file, Examined& examined) {
  struct stat status = {};
  if (fstat(static_cast<int>(file), &status) != 0) return Failed();
  if (S_ISDIR(status.st_mode)) return {Failure::kNotSupported, EISDIR};
  const Examined::Kind kind = S_ISREG(status.st_mode) ? Examined::Kind::kFile
                              : S_ISFIFO(status.st_mode) || S_ISSOCK(status.st_mode)
                                  ? Examined::Kind::kPipe
                                  : Examined::Kind::kDevice;
  examined = {.kind = kind, .identity = IdentityOfStatus(status), .soleName = status.st_nlink == 1};
  return {};
}

Status ProtectionOf(intptr_t file, std::shared_ptr<const Protection>& protection) {
  const int descriptor = static_cast<int>(file);
  struct stat status = {};
  if (fstat(descriptor, &status) != 0) return Failed();
  protection = ProtectionOfOpen(descriptor, status);
  return protection != nullptr ? Status() : Failed();
}

intptr_t NativeOf(std::FILE* stream) { return DescriptorOf(stream); }

// POSIX systems let another program's open file be renamed over.
Status MayBeMoved(const NativePath& /*path*/) { return {}; }

// The mode of a file that is not private is cut by the process's umask, or set by the folder's
// default ACL, as for any new file.
Status MakeFile(const NativePath& path, bool private_, File& file) {
  file = File(Open(path, O_RDWR | O_CREAT | O_EXCL, private_ ? 0600 : 0666));
  return file.IsOpen() ? Status() : Failed();
}

Status StreamOver(File& file, Stream& stream, bool reading) {
  return StreamOverDescriptor(static_cast<int>(file.Release()), reading ? "w+b" : "wb", stream);
}

// A descriptor of the file itself, which may not be read or written through (O_PATH), where the
// system has one; the descriptor that was open otherwise, where the name still leads to it.
Status Hold(const NativePath& path, File& file) {
  struct stat opened = {};
  struct stat named = {};
#ifdef O_PATH
  File held(Open(path, O_PATH | O_NOFOLLOW));
  if (!held.IsOpen() || fstat(static_cast<int>(held.native()), &named) != 0) return Failed();
#else
  File held;
  if (lstat(path.c_str(), &named) != 0) return Failed();
#endif
  if (fstat(static_cast<int>(file.native()), &opened) != 0) return Failed();
  if (IdentityOfStatus(opened) != IdentityOfStatus(named)) return {Failure::kOther, 0};
  if (held.IsOpen()) file = std::move(held);
  return {};
}

// A file that is open, or held by its path, is renamed over as any other.
bool HoldKeepsFromReplacing() { return false; }

// Only a privileged process may give a file away, and others may give a file of their own only a
// group of their own. The owner goes first, since giving it clears the setuid and setgid bits, and
// the ACL before the mode, since the mode's group bits then set the ACL's mask, and the flags last,
// since a file made immutable or append-only takes no other change. Some file systems
// take an owner, mode or attribute and keep something else, and the setgid bit goes where the
// group is not the caller's: what the file has is what counts.
Status GiveProtection(std::FILE* file, const Protection& wanted) {
  const int descriptor = DescriptorOf(file);
  struct stat made = {};
  if (fstat(descriptor, &made) != 0) return Failed();
  constexpr auto kSameOwner = static_cast<uid_t>(-1);
  constexpr auto kSameGroup = static_cast<gid_t>(-1);
  const uid_t owner = made.st_uid == wanted.owner ? kSameOwner : wanted.owner;
  const gid_t group = made.st_gid == wanted.group ? kSameGroup : wanted.group;
  if ((owner != kSameOwner || group != kSameGroup) &&
      Retrying([&] { return fchown(descriptor, owner, group); }) != 0) {
    return Failed();
  }
  if (!GiveAttributes(descriptor, wanted) ||
      Retrying([&] { return fchmod(descriptor, wanted.mode); }) != 0 ||
      !GiveFlags(descriptor, wanted.flags) || fstat(descriptor, &made) != 0) {
    return Failed();
  }
  const std::optional<std::vector<std::pair<std::string, std::string>>> attributes =
      AttributesOf(descriptor);
  const bool all = made.st_uid == wanted.owner && made.st_gid == wanted.group &&
                   (made.st_mode & kPermissions) == wanted.mode &&
                   attributes == wanted.attributes && FlagsOf(descriptor) == wanted.flags;
  return all ? Status() : Status(Failure::kNotSupported, 0);
}

// Writes and cuts clear the setuid bit, and the setgid bit of a file that its group may run, unless
// the process may keep them (CAP_FSETID, as root has). Only the owner can give them back, and
// others are refused (EPERM).
Status GiveBackClearedBits(std::FILE* file, const Protection& before) {
  constexpr mode_t kCleared = S_ISUID | S_ISGID;
  if (KeepsClearedBits()) return {};
  struct stat status = {};
  if (fstat(DescriptorOf(file), &status) != 0) return Failed();
  const mode_t now = status.st_mode & kPermissions;
  const bool onlyCleared = now != before.mode && (now & ~kCleared) == (before.mode & ~kCleared) &&
                           (now & ~before.mode) == 0;
  if (!onlyCleared) return {};
  return Retrying([&] { return fchmod(DescriptorOf(file), before.mode); }) == 0 ? Status()
                                                                                : Failed();
}

// One lock for the whole of the file, which every save takes, and which goes with the stream.
Status Lock(std::FILE* file) {
  if (Retrying([&] { return flock(DescriptorOf(file), LOCK_EX | LOCK_NB); }) == 0) return {};
  if (errno == ENOLCK) return {Failure::kNotSupported, ENOLCK};
  return Failed();
}

namespace {

#ifdef __linux__

// Whether the file system plainly has too little room left for the file to grow to `size`: less
// free than the growth, counting the blocks that only a privileged process may take. One that
// keeps no count of its size (ramfs, a tmpfs without a size) says it has no block at all, nor free.
// Asked first, so that a request that cannot be met changes nothing, not even the time of the
// file's last change, which nothing can give back.
bool PlainlyTooLittleRoom(int descriptor, const struct stat& status, uint64_t size) {
  struct statvfs room = {};
  if (fstatvfs(descriptor, &room) != 0 || room.f_frsize == 0 || room.f_blocks == 0) return false;
  const uint64_t held = static_cast<uint64_t>(status.st_blocks) * 512;
  const uint64_t free = static_cast<uint64_t>(room.f_bfree) * room.f_frsize;
  return size > held && size - held > free;
}

bool operator==(const timespec& a, const timespec& b) {
  return a.tv_sec == b.tv_sec && a.tv_nsec == b.tv_nsec;
}
bool operator<=(const timespec& a, const timespec& b) {
  return a.tv_sec < b.tv_sec || (a.tv_sec == b.tv_sec && a.tv_nsec <= b.tv_nsec);
}

// After a refused reservation: a file system that kept the blocks it took past the file's end (as
// ext4 does) is made to give them back by cutting the file to its own length. What the request or
// the cut changed is then given back, where this process may, and only that: the time of writing
// where one call moved it, with the time of the last change, to one moment between `start` and
// now, and the size is as it was; and the setuid bit, and the setgid bit of a file that its group
// may run, which such a call clears, where the rest of the mode is as it was. A change that
// another program makes at the same moment is not told apart from the call's. Some file systems
// take nothing, and keep nothing.
void GiveBackAfterRefusal(int descriptor, const struct stat& before, const timespec& start) {
  struct stat now = {};
  if (fstat(descriptor, &now) != 0) return;
  if (now.st_blocks > before.st_blocks) {
    Retrying([&] { return ftruncate(descriptor, now.st_size); });
    if (fstat(descriptor, &now) != 0) return;
  }
  timespec end = {};
  clock_gettime(CLOCK_REALTIME, &end);
  const bool byTheCall = now.st_size == before.st_size && now.st_mtim == now.st_ctim &&
                         !(now.st_mtim == before.st_mtim) && start <= now.st_ctim &&
                         now.st_ctim <= end;
  if (!byTheCall) return;
  const std::array<timespec, 2> times = {timespec{.tv_sec = 0, .tv_nsec = UTIME_OMIT},
                                         before.st_mtim};
  futimens(descriptor, times.data());
  const mode_t wanted = before.st_mode & kPermissions;
  const mode_t cleared = wanted & (S_ISUID | ((wanted & S_IXGRP) != 0 ? S_ISGID : 0));
  if (cleared != 0 && (now.st_mode & kPermissions) == (wanted & ~cleared) && !KeepsClearedBits()) {
    Retrying([&] { return fchmod(descriptor, wanted); });
  }
}

#endif

}  // namespace

// Asking for more room than the file system has free may change the file even though it is
// refused, so such a request is not made; one that fails all the same is undone.
Status Reserve(std::FILE* file, uint64_t size) {
#ifdef __linux__
  if (size == 0) return {};
  const int descriptor = DescriptorOf(file);
  struct stat before = {};
  if (fstat(descriptor, &before) != 0) return Failed();
  if (PlainlyTooLittleRoom(descriptor, before, size)) return {Failure::kNoRoom, ENOSPC};
  // The clock that file times are taken from, which may lag the precise one by a tick.
  timespec start = {};
  clock_gettime(CLOCK_REALTIME_COARSE, &start);
  if (Retrying([&] {
        return fallocate(descriptor, FALLOC_FL_KEEP_SIZE, 0, static_cast<off_t>(size));
      }) == 0) {
    return {};
  }
  const Status refused = Failed();
  GiveBackAfterRefusal(descriptor, before, start);
  return refused;
#else
  (void)size;
  return {Failure::kNotSupported, 0};
#endif
}

uint64_t LargestFileAllowed() {
  rlimit limit = {};
  if (getrlimit(RLIMIT_FSIZE, &limit) != 0 || limit.rlim_cur == RLIM_INFINITY) return UINT64_MAX;
  return static_cast<uint64_t>(limit.rlim_cur);
}

// A mount point, a file on another file system, and on some systems a file that may not be
// deleted refuse the rename though they may be written.
Status Replace(const NativePath& file, const NativePath& target) {
  return Retrying([&] { return std::rename(file.c_str(), target.c_str()); }) == 0 ? Status()
                                                                                  : Failed();
}

bool ReplaceTakesAFreeName() { return true; }

// A name that nothing has, on Linux by a rename that refuses to replace; file systems that cannot
// (NFS, for one) say so with EINVAL. Other systems have no such rename here.
Status RenameIfFree(const NativePath& file, const NativePath& target) {
#ifdef __linux__
  if (Retrying([&] {
        return renameat2(AT_FDCWD, file.c_str(), AT_FDCWD, target.c_str(), RENAME_NOREPLACE);
      }) == 0) {
    return {};
  }
  return Failed();
#else
  (void)file;
  (void)target;
  return {Failure::kNotSupported, ENOSYS};
#endif
}

// A file system that takes no hard links refuses one with EPERM, as some do, or says so.
Status Link(const NativePath& file, const NativePath& target) {
  if (Retrying([&] { return ::link(file.c_str(), target.c_str()); }) == 0) return {};
  switch (errno) {
    case EPERM:
    case ENOSYS:
    case ENOTSUP:
#if EOPNOTSUPP != ENOTSUP
    case EOPNOTSUPP:
#endif
      return {Failure::kNotSupported, errno};
    default: return Failed();
  }
}

// Some file systems cannot flush a folder, and say so with EINVAL from the flush: that alone is
// kNotSupported. Any other failure to open the folder or to flush it, as a file system made
// read-only meanwhile or a failing disk, leaves the rename unflushed, and so is a failure; a folder
// that may be written but not read cannot be opened to flush it (kDenied). Nothing is allocated,
// since a rename that is done is flushed here.
Status FlushFolder(const NativePath& folder) {
  const auto failed = [] {
    const Status status = Failed();
    return status.Is(Failure::kNotSupported) ? Status(Failure::kOther, status.code()) : status;
  };
  const File opened(Open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY));
  if (!opened.IsOpen()) return failed();
  if (Retrying([&] { return fsync(static_cast<int>(opened.native())); }) == 0) return {};
  return errno == EINVAL ? Status(Failure::kNotSupported, EINVAL) : failed();
}

Status FlushFileSystemOf(std::FILE* file) {
#ifdef __linux__
  return Retrying([&] { return syncfs(DescriptorOf(file)); }) == 0 ? Status() : Failed();
#else
  (void)file;
  return {Failure::kNotSupported, 0};
#endif
}

Status FlushToDisk(std::FILE* file) {
  return Retrying([&] { return fsync(DescriptorOf(file)); }) == 0 ? Status() : Failed();
}

Status Cut(std::FILE* file, uint64_t size) {
  return Retrying([&] { return ftruncate(DescriptorOf(file), static_cast<off_t>(size)); }) == 0
             ? Status()
             : Failed();
}

// A file system that kept the blocks past the end, as ext4 does, gives them back once the file is
// cut, also to the length that it has. Only the owner, and a privileged process, may set the time.
Status Unreserve(std::FILE* file, bool took, int64_t modified) {
  struct stat status = {};
  if (fstat(DescriptorOf(file), &status) != 0 ||
      (took && Retrying([&] { return ftruncate(DescriptorOf(file), status.st_size); }) != 0)) {
    return Failed();
  }
  const std::array<timespec, 2> times = {timespec{.tv_sec = 0, .tv_nsec = UTIME_OMIT},
                                         timespec{.tv_sec = modified / kTimeUnitsPerSecond,
                                                  .tv_nsec = modified % kTimeUnitsPerSecond}};
  if (modified != 0) futimens(DescriptorOf(file), times.data());
  return {};
}

Status Seek(std::FILE* file, uint64_t offset) {
  return fseeko(file, static_cast<off_t>(offset), SEEK_SET) == 0 ? Status() : Failed();
}

// Asks the kernel to begin writing the range to the disk, without waiting for it.
Status StartWriteBack(std::FILE* file, uint64_t from, uint64_t to) {
#ifdef __linux__
  return sync_file_range(DescriptorOf(file), static_cast<off_t>(from),
                         static_cast<off_t>(to - from), SYNC_FILE_RANGE_WRITE) == 0
             ? Status()
             : Failed();
#else
  (void)file, (void)from, (void)to;
  return {Failure::kNotSupported, 0};
#endif
}

// There is no removal by identity here: the name is unlinked as it is, once the caller has found
// that it leads to the file made, so that a file put there just in between goes instead.
Status Remove(const NativePath& path, const std::optional<Identity>& /*identity*/) {
  return Retrying([&] { return ::unlink(path.c_str()); }) == 0 ? Status() : Failed();
}

Status RemoveOnClose(intptr_t /*file*/) { return {Failure::kNotSupported, 0}; }

// Removing a file asks for nothing of its own access, only the folder's.
Status MakePrivate(const NativePath& /*path*/, const Identity& /*identity*/) {
  return {Failure::kNotSupported, 0};
}

// A file that the name leads to is changed through a descriptor of its own, opened without
// following a link in its place: on Linux one that may be neither read nor written (O_PATH),
// through its name in /proc, so that a file that its maker may no longer read is reached too.
Status KeepPrivate(intptr_t file, const NativePath& path, const Identity& identity) {
  constexpr mode_t kPrivate = S_IRUSR | S_IWUSR;
  if (file != -1) {
    const auto descriptor = static_cast<int>(file);
    return Retrying([&] { return fchmod(descriptor, kPrivate); }) == 0 ? Status() : Failed();
  }
  struct stat named = {};
#ifdef O_PATH
  const File held(Open(path, O_PATH | O_NOFOLLOW));
  if (!held.IsOpen() || fstat(static_cast<int>(held.native()), &named) != 0) return Failed();
  if (!S_ISREG(named.st_mode) || IdentityOfStatus(named) != identity) return {Failure::kOther, 0};
  std::array<char, 32> byItsDescriptor = {};
  std::snprintf(byItsDescriptor.data(), byItsDescriptor.size(), "/proc/self/fd/%d",
                static_cast<int>(held.native()));
  if (Retrying([&] { return ::chmod(byItsDescriptor.data(), kPrivate); }) == 0) return {};
  if (errno != ENOENT) return Failed();
#endif
  // Without O_PATH, or /proc, only a file that its maker may still read is reached.
  const File opened(Open(path, O_RDONLY | O_NOFOLLOW | O_NONBLOCK));
  if (!opened.IsOpen() || fstat(static_cast<int>(opened.native()), &named) != 0) return Failed();
  if (!S_ISREG(named.st_mode) || IdentityOfStatus(named) != identity) return {Failure::kOther, 0};
  const auto descriptor = static_cast<int>(opened.native());
  return Retrying([&] { return fchmod(descriptor, kPrivate); }) == 0 ? Status() : Failed();
}

std::optional<NativePath> LeaseBreakSetting() {
#ifdef __linux__
  return NativePath("/proc/sys/fs/lease-break-time");
#else
  return std::nullopt;
#endif
}

}  // namespace Tessra::os

#endif
