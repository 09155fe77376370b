// Compound files through the structured storage of Windows, which takes the place of libgsf there.

#ifdef _WIN32

#include <windows.h>
// Needs the types of windows.h.
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <stdexcept>
#include <string>

#include <ole2.h>

#include "support/foreign_compound_file.h"
#include "support/part_file.h"
#include "support/scratch_folder.h"

namespace Tessra {
namespace {

// Lets a unique_ptr give back the one reference that a COM call handed over. A null pointer is
// skipped by unique_ptr itself.
struct Release {
  void operator()(IUnknown* object) const { object->Release(); }
};
template <class T>
using Com = std::unique_ptr<T, Release>;

// Storages and streams below the root can only be opened exclusively.
constexpr DWORD kReadRoot = STGM_READ | STGM_SHARE_DENY_WRITE;
constexpr DWORD kReadChild = STGM_READ | STGM_SHARE_EXCLUSIVE;
constexpr DWORD kCreate = STGM_CREATE | STGM_READWRITE | STGM_SHARE_EXCLUSIVE;

// The first call measures, the second converts. The length is passed explicitly, so no closing
// zero is counted, and an empty name stays empty.
std::wstring Wide(std::string_view utf8) {
  const int size = MultiByteToWideChar(CP_UTF8, 0, utf8.data(), int(utf8.size()), nullptr, 0);
  std::wstring wide(size_t(size), L'\0');
  MultiByteToWideChar(CP_UTF8, 0, utf8.data(), int(utf8.size()), wide.data(), size);
  return wide;
}

std::string Utf8(const wchar_t* wide) {
  const int size = WideCharToMultiByte(CP_UTF8, 0, wide, -1, nullptr, 0, nullptr, nullptr);
  std::string utf8(size_t(size), '\0');
  WideCharToMultiByte(CP_UTF8, 0, wide, -1, utf8.data(), size, nullptr, nullptr);
  // A length of -1 makes the conversion include the closing zero, which must not become part of
  // the string.
  utf8.pop_back();
  return utf8;
}

// Gives null if the storage is missing or cannot be opened; the callers decide whether that is an
// error.
Com<IStorage> OpenStorage(IStorage& parent, const wchar_t* name) {
  IStorage* child = nullptr;
  if (FAILED(parent.OpenStorage(name, nullptr, kReadChild, nullptr, 0, &child))) return nullptr;
  return Com<IStorage>(child);
}

// An empty stream gives an empty Blob, while a failure gives no value, so the two can be told
// apart.
std::optional<Blob> ReadStream(IStorage& parent, const wchar_t* name) {
  IStream* opened = nullptr;
  if (FAILED(parent.OpenStream(name, nullptr, kReadChild, 0, &opened))) return std::nullopt;
  const Com<IStream> stream(opened);
  STATSTG status{};
  // Without STATFLAG_NONAME the call would allocate a name that has to be freed here.
  if (FAILED(stream->Stat(&status, STATFLAG_NONAME))) return std::nullopt;
  Blob bytes(size_t(status.cbSize.QuadPart));
  ULONG read = 0;
  // A read that returns fewer bytes than the stream holds counts as a failure.
  if (!bytes.empty() &&
      (FAILED(stream->Read(bytes.data(), ULONG(bytes.size()), &read)) || read != bytes.size())) {
    return std::nullopt;
  }
  return bytes;
}

// Walks the tree depth first and keys each stream by its path from the root, such as UG_PART/x0.
// Storages appear only as part of these paths, so an empty one leaves no trace.
void ReadStorage(IStorage& storage, const std::string& prefix, std::map<std::string, Blob>& into) {
  IEnumSTATSTG* listed = nullptr;
  if (FAILED(storage.EnumElements(0, nullptr, 0, &listed))) {
    throw std::runtime_error("cannot list " + prefix);
  }
  const Com<IEnumSTATSTG> entries(listed);
  for (STATSTG entry{}; entries->Next(1, &entry, nullptr) == S_OK;) {
    // The enumerator leaves the name to the caller. Owning it here frees it in each round, also
    // when something below throws.
    const std::unique_ptr<wchar_t, void (*)(void*)> name(entry.pwcsName, CoTaskMemFree);
    const std::string path = prefix + Utf8(name.get());
    if (entry.type == STGTY_STORAGE) {
      const Com<IStorage> child = OpenStorage(storage, name.get());
      if (!child) throw std::runtime_error("structured storage cannot open " + path);
      ReadStorage(*child, path + '/', into);
    } else if (entry.type == STGTY_STREAM) {
      std::optional<Blob> bytes = ReadStream(storage, name.get());
      if (!bytes) throw std::runtime_error("structured storage cannot read " + path);
      into[path] = std::move(*bytes);
    }
  }
}

}  // namespace

std::map<std::string, Blob> ReadCompoundStreams(const std::string& path) {
  IStorage* opened = nullptr;
  if (FAILED(StgOpenStorage(Wide(path).c_str(), nullptr, kReadRoot, nullptr, 0, &opened))) {
    throw std::runtime_error("structured storage refuses " + path);
  }
  const Com<IStorage> root(opened);
  std::map<std::string, Blob> streams;
  ReadStorage(*root, "", streams);
  return streams;
}

// Lets Windows write the file and surrounds the given bytes with other streams, so that a reader
// has to search for the right one.
Blob WriteForeignCompoundFile(const Blob& bytes, unsigned sectorSize) {
  const ScratchFolder folder;
  const std::string path = folder.PathOf("foreign");
  STGOPTIONS options = {.usVersion = 1, .reserved = 0, .ulSectorSize = sectorSize};
  void* created = nullptr;
  if (FAILED(StgCreateStorageEx(Wide(path).c_str(), kCreate, STGFMT_DOCFILE, 0, &options, nullptr,
                                IID_IStorage, &created))) {
    throw std::runtime_error("structured storage cannot create " + path);
  }
  {
    // The root is open exclusively, so this block has to release it before the file can be read
    // below.
    const Com<IStorage> root(static_cast<IStorage*>(created));
    IStorage* made = nullptr;
    if (FAILED(root->CreateStorage(L"UG_PART", kCreate, 0, 0, &made))) {
      throw std::runtime_error("structured storage cannot create a storage");
    }
    const Com<IStorage> storage(made);
    const auto add = [&](const std::string& name, const Blob& contents) {
      IStream* made = nullptr;
      if (FAILED(storage->CreateStream(Wide(name).c_str(), kCreate, 0, 0, &made))) {
        throw std::runtime_error("structured storage cannot create " + name);
      }
      const Com<IStream> stream(made);
      ULONG written = 0;
      if (!contents.empty() &&
          (FAILED(stream->Write(contents.data(), ULONG(contents.size()), &written)) ||
           written != contents.size())) {
        throw std::runtime_error("structured storage cannot write " + name);
      }
    };
    // The sizes run from 0 to 4680 bytes in steps of 120. Compound files keep streams below 4096
    // bytes in the mini stream, so streams 0 to 34 go there and 35 to 39 get sectors of their own.
    // The names vary in length, by which directory entries are ordered first: x0, xx1 and, for i =
    // 12, x12.
    for (unsigned i = 0; i < 40; ++i) {
      add(std::string(i % 12 + 1, 'x') + std::to_string(i), Blob(i * 120, uint8_t(i)));
      if (i == 20) add("UG_PART", bytes);
    }
  }
  std::ifstream file(std::filesystem::path(Wide(path)), std::ios::binary);
  Blob written(std::istreambuf_iterator<char>(file), {});
  // The header gives the sector size as a power of two.
  constexpr size_t kSectorShift = 30;
  // A shift of 9 stands for 512 bytes and 12 for 4096. The length is tested first, so that the
  // index is valid.
  if (written.size() <= kSectorShift || 1u << written[kSectorShift] != sectorSize) {
    throw std::runtime_error("structured storage did not take sectors of the size asked for");
  }
  return written;
}

// Opens the file from memory and reads one stream of one storage directly below the root. A
// failure at any step gives no value.
std::optional<Blob> ReadForeignStream(const Blob& file, std::string_view storage,
                                      std::string_view name) {
  ILockBytes* memory = nullptr;
  // TRUE ties the memory to the object, so the last release frees it as well.
  if (FAILED(CreateILockBytesOnHGlobal(nullptr, TRUE, &memory))) return std::nullopt;
  const Com<ILockBytes> contents(memory);
  ULONG written = 0;
  if (FAILED(contents->WriteAt({}, file.data(), ULONG(file.size()), &written))) return {};

  IStorage* opened = nullptr;
  if (FAILED(StgOpenStorageOnILockBytes(memory, nullptr, kReadRoot, nullptr, 0, &opened))) {
    return std::nullopt;
  }
  // Declared after the bytes it reads from, so it is released before them.
  const Com<IStorage> root(opened);
  const Com<IStorage> child = OpenStorage(*root, Wide(storage).c_str());
  if (!child) return std::nullopt;
  return ReadStream(*child, Wide(name).c_str());
}

}  // namespace Tessra

#endif
