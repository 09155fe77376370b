// The steps of a save on Linux and other POSIX systems.

#ifndef _WIN32

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#ifdef __linux__
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/xattr.h>
#endif

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include "platform/file_system.h"

namespace Tessra::os {

// What a file's users may do with it. The extended attributes include the access ACL
// (system.posix_acl_access) and the security labels (security.*), sorted by name. On Linux the
// flags are those of the file's inode that users set and see (chattr's), others left out.
struct Access {
  uid_t owner = 0;
  gid_t group = 0;
  mode_t mode = 0;  // with the setuid, setgid and sticky bits
  std::vector<std::pair<std::string, std::string>> attributes;
  unsigned flags = 0;
};

namespace {

constexpr mode_t kPermissions = 07777;

// A descriptor that is closed with its owner.
class Descriptor {
 public:
  explicit Descriptor(int value) : value_(value) {}
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  ~Descriptor() {
    if (value_ != -1) ::close(value_);
  }

  int Get() const { return value_; }

 private:
  int value_ = -1;
};

#ifdef __linux__

// Labels that the system gives each new file itself; they cannot be given, only compared.
bool IsLabel(std::string_view name) { return name.starts_with("security."); }

// Every extended attribute of the file that this process can see, sorted by name. Nothing where
// one of them cannot be read, as a user attribute of a file that may be written but not read; a
// file system without extended attributes has none.
std::optional<std::vector<std::pair<std::string, std::string>>> AttributesOf(int descriptor) {
  std::vector<std::pair<std::string, std::string>> attributes;
  std::string names;
  for (;;) {
    const ssize_t size = flistxattr(descriptor, nullptr, 0);
    if (size < 0) {
      if (errno == ENOTSUP) return attributes;
      return std::nullopt;
    }
    names.resize(static_cast<size_t>(size));
    const ssize_t listed = flistxattr(descriptor, names.data(), names.size());
    if (listed >= 0) {
      names.resize(static_cast<size_t>(listed));
      break;
    }
    if (errno != ERANGE) return std::nullopt;
  }
  for (size_t start = 0; start < names.size();) {
    const size_t end = names.find('\0', start);
    std::string name = names.substr(start, end - start);
    start = end == std::string::npos ? names.size() : end + 1;
    if (name.empty()) continue;
    std::string value;
    for (;;) {
      const ssize_t size = fgetxattr(descriptor, name.c_str(), nullptr, 0);
      if (size < 0) return std::nullopt;
      value.resize(static_cast<size_t>(size));
      const ssize_t read = fgetxattr(descriptor, name.c_str(), value.data(), value.size());
      if (read >= 0) {
        value.resize(static_cast<size_t>(read));
        break;
      }
      if (errno != ERANGE) return std::nullopt;
    }
    attributes.emplace_back(std::move(name), std::move(value));
  }
  std::ranges::sort(attributes);
  return attributes;
}

// Makes the new file's attributes those wanted, labels aside: an access ACL that the folder's
// default ACL gave it goes, as do others that the old file lacks.
bool GiveAttributes(int descriptor, const Access& wanted) {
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

#else

std::optional<std::vector<std::pair<std::string, std::string>>> AttributesOf(int /*descriptor*/) {
  return std::vector<std::pair<std::string, std::string>>();
}

bool GiveAttributes(int /*descriptor*/, const Access& /*wanted*/) { return true; }

std::optional<unsigned> FlagsOf(int /*descriptor*/) { return 0U; }

bool GiveFlags(int /*descriptor*/, unsigned /*wanted*/) { return true; }

#endif

std::shared_ptr<const Access> AccessOf(int descriptor, const struct stat& status) {
  std::optional<std::vector<std::pair<std::string, std::string>>> attributes =
      AttributesOf(descriptor);
  const std::optional<unsigned> flags = FlagsOf(descriptor);
  if (!attributes || !flags) return nullptr;
  return std::make_shared<const Access>(Access{.owner = status.st_uid,
                                               .group = status.st_gid,
                                               .mode = status.st_mode & kPermissions,
                                               .attributes = std::move(*attributes),
                                               .flags = *flags});
}

// Some file systems cannot flush a folder, and say so with EINVAL. A folder that may be written but
// not read cannot be opened to flush it; by then the new file stands in place, as it does without
// the flush on most file systems.
bool FlushFolder(const NativePath& folder) {
  const int descriptor =
      ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (descriptor == -1) return errno == EACCES;
  const bool flushed = fsync(descriptor) == 0 || errno == EINVAL;
  ::close(descriptor);
  return flushed;
}

}  // namespace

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

// Asked the way a writer asks, since a rename needs only the folder's permission: a file made
// read-only is not written. A pipe without a reader is refused rather than waited for.
std::optional<Target> Examine(const NativePath& path) {
  const Descriptor writer(::open(path.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY));
  if (writer.Get() == -1) {
    if (errno == ENOENT) return Target{};
    return std::nullopt;
  }
  struct stat status = {};
  if (fstat(writer.Get(), &status) != 0) return std::nullopt;
  if (!S_ISREG(status.st_mode)) return Target{.kind = Target::Kind::kDevice};
  return Target{.kind = Target::Kind::kFile,
                .soleName = status.st_nlink == 1,
                .access = AccessOf(writer.Get(), status)};
}

// The mode of a file that is not private is cut by the process's umask, or set by the folder's
// default ACL, as for any new file.
Made MakeFile(const NativePath& path, bool private_, std::FILE*& stream) {
  const int descriptor = ::open(path.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC | O_NOCTTY,
                                private_ ? 0600 : 0666);
  if (descriptor == -1) {
    if (errno == EEXIST) return Made::kNameTaken;
    // A name beside a path near the longest that the system takes is too long for it.
    const bool refused =
        errno == EACCES || errno == EPERM || errno == EROFS || errno == ENAMETOOLONG;
    return refused ? Made::kRefused : Made::kFailed;
  }
  const FileFaults* faults = FileFaults::Active();
  stream = faults != nullptr && faults->failStream ? nullptr : fdopen(descriptor, "w+b");
  if (stream != nullptr) return Made::kMade;
  ::close(descriptor);
  ::unlink(path.c_str());
  return Made::kFailed;
}

std::optional<NativePath> SystemTemporaryFolder() {
  const char* folder = std::getenv("TMPDIR");
  if (folder == nullptr || *folder == '\0') folder = "/tmp";
  return NativePath(folder);
}

// Only a privileged process may give a file away, and others may give a file of their own only a
// group of their own. The owner goes first, since giving it clears the setuid and setgid bits, and
// the ACL before the mode, since the mode's group bits then set the ACL's mask, and the flags last,
// since a file made immutable or append-only takes no other change. Some file systems
// take an owner, mode or attribute and keep something else, and the setgid bit goes where the
// group is not the caller's: what the file has is what counts.
bool GiveAccess(std::FILE* file, const Access& wanted) {
  const int descriptor = fileno(file);
  struct stat made = {};
  if (fstat(descriptor, &made) != 0) return false;
  constexpr auto kSameOwner = static_cast<uid_t>(-1);
  constexpr auto kSameGroup = static_cast<gid_t>(-1);
  const uid_t owner = made.st_uid == wanted.owner ? kSameOwner : wanted.owner;
  const gid_t group = made.st_gid == wanted.group ? kSameGroup : wanted.group;
  if ((owner != kSameOwner || group != kSameGroup) && fchown(descriptor, owner, group) != 0) {
    return false;
  }
  if (!GiveAttributes(descriptor, wanted) || fchmod(descriptor, wanted.mode) != 0 ||
      !GiveFlags(descriptor, wanted.flags) || fstat(descriptor, &made) != 0) {
    return false;
  }
  const std::optional<std::vector<std::pair<std::string, std::string>>> attributes =
      AttributesOf(descriptor);
  return made.st_uid == wanted.owner && made.st_gid == wanted.group &&
         (made.st_mode & kPermissions) == wanted.mode && attributes == wanted.attributes &&
         FlagsOf(descriptor) == wanted.flags;
}

// Writes and cuts clear the setuid bit, and the setgid bit of a file that its group may run; only
// the owner can give them back.
void KeepAccess(std::FILE* file, const Access& wanted) {
  struct stat status = {};
  if (fstat(fileno(file), &status) == 0 && (status.st_mode & kPermissions) != wanted.mode &&
      status.st_uid == geteuid()) {
    fchmod(fileno(file), wanted.mode);
  }
}

// The rename is on the disk only once its folder is. The folder's name is found first, so that
// nothing can fail between the rename and its flush. A mount point, a file on another file system,
// and on some systems a file that may not be deleted refuse the rename though they may be written.
Replaced Replace(const NativePath& file, const NativePath& target, bool /*targetExists*/) {
  const NativePath folder = std::filesystem::path(target).parent_path().native();
  if (std::rename(file.c_str(), target.c_str()) != 0) {
    return errno == EBUSY || errno == EXDEV || errno == EPERM ? Replaced::kRefused
                                                              : Replaced::kFailed;
  }
  const FileFaults* faults = FileFaults::Active();
  const bool failed = faults != nullptr && faults->failFolderFlush;
  return !failed && FlushFolder(folder) ? Replaced::kDone : Replaced::kNotFlushed;
}

// The descriptor is opened without waiting, which changes nothing for a file on the disk. Nothing
// is cut until the stream is done.
std::FILE* OpenForWritingOver(const NativePath& path) {
  const int descriptor = ::open(path.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
  if (descriptor == -1) return nullptr;
  std::FILE* file = fdopen(descriptor, "wb");
  if (file == nullptr) ::close(descriptor);
  return file;
}

bool FlushToDisk(std::FILE* file) { return std::fflush(file) == 0 && fsync(fileno(file)) == 0; }

bool Cut(std::FILE* file, uint64_t size) {
  return std::fflush(file) == 0 && ftruncate(fileno(file), static_cast<off_t>(size)) == 0;
}

bool Seek(std::FILE* file, uint64_t offset) {
  return fseeko(file, static_cast<off_t>(offset), SEEK_SET) == 0;
}

// Asks the kernel to begin writing the range to the disk, without waiting for it. Where it cannot,
// the flush at the end does all the work, so that is no failure of the write; but the bytes that
// the C library held must reach the file first, and those that it could not write are lost.
bool StartWriteBack(std::FILE* file, uint64_t from, uint64_t to) {
#ifdef __linux__
  if (std::fflush(file) != 0) return false;
  sync_file_range(fileno(file), static_cast<off_t>(from), static_cast<off_t>(to - from),
                  SYNC_FILE_RANGE_WRITE);
#else
  (void)file, (void)from, (void)to;
#endif
  return true;
}

void Remove(const NativePath& path) { ::unlink(path.c_str()); }

unsigned long ProcessId() { return static_cast<unsigned long>(getpid()); }

}  // namespace Tessra::os

#endif
