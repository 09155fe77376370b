// Writes the same parts on every platform, and compares two sets of them.
//
//   same_bytes write FOLDER     a component and an assembly of every version code in both byte
//                               orders, with the clock, randomness and host name held still
//   same_bytes compare A B      the files of two such folders, byte for byte, where the path of
//                               each folder counts as the same text
//   same_bytes check FILE       writes the parts into a temporary folder and compares a digest of
//                               each with those that FILE lists
//   same_bytes digests FILE     writes the parts in the same way and lists their digests in FILE
//
// Each folder keeps the path that it was written as in the file "folder". The two paths must be
// of the same length, because a file counts the characters of the paths that it holds.
//
// The digests in the tree guard the bytes of every part against a change that no test sees. The
// temporary folder's path is padded to a fixed length, and each occurrence of it in a file is
// replaced by a placeholder before the digest is taken, so that the digests hold on every platform
// and wherever the folder lies. Only a change that means to change those bytes writes the digests
// anew, and says why.

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <numbers>
#include <optional>
#include <random>
#include <sstream>
#include <string>
#include <system_error>
#include <vector>

#include <xxhash.h>

#include "platform/pinned_environment.h"
#include "tvx/tvx.h"

namespace Tessra {
namespace {

namespace fs = std::filesystem;
using Bytes = std::vector<char>;

constexpr int kVersions[] = {15, 19, 21, 25, 27, 29, 32, 34, 40, 43, 47};
constexpr char kFolderFile[] = "folder";

fs::path NativePath(const std::string& utf8) {
  return fs::path(std::u8string(utf8.begin(), utf8.end()));
}

Bytes ReadFile(const fs::path& path) {
  std::ifstream file(path, std::ios::binary);
  return Bytes(std::istreambuf_iterator<char>(file), {});
}

// Counts the calls that failed: a generation that lacks a feature refuses it, on every platform
// alike, and the comparison of the files shows any other difference.
int failures = 0;

void Call(TVX_ERROR error) { failures += error != TVX_NO_ERROR; }

TVX_Material_Prop RealProperty(const char* name, double value) {
  TVX_Material_Prop property{};
  property.name = name;
  property.kind = TVX_PROPERTY_REAL;
  property.value = value;
  property.measure = TVX_MEASURE_NONE;
  return property;
}

void AddNote(TVX_PART& part, unsigned int line) {
  TVX_PMI* pmi = nullptr;
  TVX_PmiNote* note = nullptr;
  TVX_PmiDisplayInstance* display = nullptr;
  TVX_AnnotationLeader* leader = nullptr;
  const char* const lines[] = {"SURFACE \xC3\x9F \xC3\xA9", "\xE6\x97\xA5\xE6\x9C\xAC"};
  const double origin[] = {70, 30, 0}, start[] = {70, 30, 0}, end[] = {50, 0, 0};
  if (part.AskPmiInterface(pmi) != TVX_NO_ERROR || pmi->CreateNoteObject(note) != TVX_NO_ERROR) {
    ++failures;
    return;
  }
  Call(note->SetText(2, lines));
  Call(note->AddAssociatedObject(line));
  Call(note->CreateDisplayInstance(display));
  if (display != nullptr) {
    Call(display->SetOrigin(origin));
    Call(display->CreateLeader(leader));
  }
  if (leader != nullptr) {
    Call(leader->SetStartPoint(start));
    Call(leader->SetEndPoint(end));
  }
  Call(note->Create());
}

// Curves that need sines and cosines, datums, a coordinate system, display settings, attributes,
// a material, a mesh and a note.
void FillComponent(TVX_PART& part) {
  constexpr double kPi = std::numbers::pi;
  unsigned int tag = 0, line = 0, tilted = 0, csys = 0;
  Call(TVX_CreateLine({{0, 0, 0}, {0, 0, 50}}, &line));
  Call(TVX_CreatePoint({0, 0, 50}, &tag));
  double knots[] = {0, 0, 0, 1, 1, 1};
  double poles[] = {0, 0, 50, 1, 25, 0, 80, 0.7, 50, 0, 50, 1};
  Call(TVX_CreateBCurve(3, 3, knots, poles, &tag));
  Call(TVX_CreateMatrix({.xAxis = {1, 0, 0}, .yAxis = {0, 1, 1}}, &tilted));
  Call(TVX_CreateArc({.center = {1, 2, 3}, .radius = 20, .endAngle = 2.5, .matrixTag = tilted},
                     &tag));
  Call(TVX_CreateEllipse({.semiMajor = 60,
                          .semiMinor = 30,
                          .endAngle = 2 * kPi,
                          .rotation = kPi / 7,
                          .matrixTag = tilted},
                         &tag));
  Call(TVX_CreateFixedDatumAxis(TVX_AXIS_Z, &tag));
  Call(TVX_CreateFixedDatumPlane({.point = {0, 0, 50}, .normal = {0, 0.6, 0.8}}, &tag));
  double origin[] = {100, 0, 0};
  Call(TVX_CSYS_CreateCSys(origin, tilted, &csys));

  double orange[] = {1.0, 0.6, 0.0};
  Call(TVX_ObjSetColor(line, orange));
  Call(TVX_ObjSetFont(line, TVX_FONT_CENTERLINE, TVX_WIDTH_1));
  Call(TVX_ObjSetName(line, "Achse \xC3\xA9", nullptr));
  Call(TVX_ObjSetLayer(line, 21));
  char thicknessTitle[] = "Thickness";
  TVX_Attr thickness{};
  thickness.type = TVX_ATTR_REAL;
  thickness.realValue = 0.1 + 0.2;
  thickness.measure = -1;
  Call(TVX_Obj_AttrAssign(line, thicknessTitle, thickness));
  char numberTitle[] = "Benennung";
  TVX_Attr number{};
  number.type = TVX_ATTR_STRING;
  number.stringValue =
      "Stra\xC3\x9F"
      "e \xE6\x97\xA5";
  Call(TVX_Part_AttrAssign(part.AskPartId(), numberTitle, number));

  unsigned int steel = 0;
  if (TVX_CreateMaterial({"Steel", "Metals", TVX_ISOTROPIC}, steel) == TVX_NO_ERROR) {
    Call(TVX_AddMaterialProperty(steel, RealProperty("PoissonsRatio", 0.3)));
  }

  double points[][3] = {{0, 0, 0}, {40, 0, 0}, {40, 40, 0}, {0, 40, 0}, {20, 20, 30}};
  unsigned int corners[][3] = {{0, 2, 1}, {0, 3, 2}, {0, 1, 4}, {1, 2, 4}, {2, 3, 4}, {3, 0, 4}};
  TVX_Facet facets[6];
  for (int i = 0; i < 6; ++i) facets[i] = {3, corners[i], nullptr};
  TVX_Facet_Parameters parameters = {3};
  unsigned int mesh = 0;
  Call(TVX_CreateFacetedModel(parameters, &mesh, 5, points, 6, facets, 0, nullptr));

  AddNote(part, line);
}

int Write(const std::string& folder) {
  const PinnedEnvironment pinned;
  fs::create_directories(NativePath(folder));
  std::ofstream(NativePath(folder) / kFolderFile, std::ios::binary) << folder;
  for (const int version : kVersions) {
    for (const bool bigEndian : {false, true}) {
      const std::string stem = folder + "/" + std::to_string(version) + (bigEndian ? "b" : "");
      std::string component = stem + "_w\xC3\xA4l.prt", assembly = stem + "_asm.prt";
      TVX_PART* part = nullptr;
      if (TVX::CreatePartFile(component.data(), version, TVX_MILLIMETERS, part, true, bigEndian) !=
          TVX_NO_ERROR) {
        std::fprintf(stderr, "cannot create %s\n", component.c_str());
        return 1;
      }
      FillComponent(*part);
      const unsigned int componentId = part->AskPartId();

      unsigned int child = 0;
      Call(TVX::CreatePartFile(assembly.data(), version, TVX_INCHES, part, true, bigEndian));
      const double turn = std::numbers::pi / 5;
      for (const double x : {-40.0, 40.0}) {
        double at[3] = {x, 0, 0},
               axes[6] = {std::cos(turn), std::sin(turn), 0, -std::sin(turn), std::cos(turn), 0};
        std::string name = x < 0 ? "LEFT" : "RIGHT";
        Call(TVX_ASSEM_AddPartToAssembly(part->AskPartId(), component.data(), nullptr, name.data(),
                                         at, axes, 1, child, false));
      }
      Call(TVX_CloseFile(part->AskPartId()));
      Call(TVX_CloseFile(componentId));
    }
  }
  return TVX::CloseAllParts() == TVX_NO_ERROR ? 0 : 1;
}

// Every occurrence of `from`, as bytes and as UTF-16 in either order, becomes `to`.
void Replace(Bytes& bytes, const std::string& from, const std::string& to) {
  const auto wide = [](const std::string& text, bool high) {
    Bytes units;
    for (const char c : text) {
      units.push_back(high ? '\0' : c);
      units.push_back(high ? c : '\0');
    }
    return units;
  };
  const std::pair<Bytes, Bytes> forms[] = {
      {Bytes(from.begin(), from.end()), Bytes(to.begin(), to.end())},
      {wide(from, false), wide(to, false)},
      {wide(from, true), wide(to, true)}};
  for (const auto& [pattern, replacement] : forms) {
    for (auto at = bytes.begin();
         (at = std::search(at, bytes.end(), pattern.begin(), pattern.end())) != bytes.end();) {
      at = std::copy(replacement.begin(), replacement.end(), at);
    }
  }
}

std::string StoredFolder(const fs::path& folder) {
  const Bytes text = ReadFile(folder / kFolderFile);
  std::string stored(text.begin(), text.end());
  std::ranges::replace(stored, '/', '\\');
  return stored;
}

int Compare(const fs::path& a, const fs::path& b) {
  const std::string folderA = StoredFolder(a), folderB = StoredFolder(b);
  if (folderA.size() != folderB.size()) {
    std::fprintf(stderr, "%s and %s differ in length\n", folderA.c_str(), folderB.c_str());
    return 2;
  }
  std::vector<fs::path> names;
  for (const fs::directory_entry& entry : fs::directory_iterator(a)) {
    if (entry.path().filename() != kFolderFile) names.push_back(entry.path().filename());
  }
  std::ranges::sort(names);
  int differing = 0;
  for (const fs::path& name : names) {
    const Bytes bytesA = ReadFile(a / name);
    Bytes bytesB = ReadFile(b / name);
    Replace(bytesB, folderB, folderA);
    const auto [inA, inB] = std::ranges::mismatch(bytesA, bytesB);
    if (inA == bytesA.end() && inB == bytesB.end()) continue;
    ++differing;
    std::printf("%s: %zu and %zu bytes, first difference at %td\n",
                reinterpret_cast<const char*>(name.u8string().c_str()), bytesA.size(),
                bytesB.size(), inA - bytesA.begin());
  }
  std::printf("%zu files compared, %d differ\n", names.size(), differing);
  return differing == 0 && !names.empty() ? 0 : 1;
}

// The length of the temporary folder's path as the parts hold it, and the text that stands for it.
constexpr size_t kPaddedFolderLength = 160;
const std::string kPlaceholder(kPaddedFolderLength, '#');

std::string Hex(uint64_t value) {
  char text[17];
  std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(value));
  return text;
}

using Digests = std::map<std::string, std::string>;  // by file name, in UTF-8

// Writes the parts into a new folder beside the temporary files and takes their digests; the
// folder is removed again. The count of refused calls counts as a file of its own.
std::optional<Digests> DigestsOfNewParts() {
  std::error_code error;
  const fs::path temporary = fs::canonical(fs::temp_directory_path(error), error);
  if (error) {
    std::fprintf(stderr, "no folder for temporary files: %s\n", error.message().c_str());
    return std::nullopt;
  }
  const std::u8string base = temporary.u8string();
  std::string folder(base.begin(), base.end());
  if (!folder.ends_with('/') && !folder.ends_with('\\')) folder += '/';
  folder.append("same_bytes-").append(Hex(std::random_device()()).substr(8)).append("-");
  if (folder.size() > kPaddedFolderLength) {
    std::fprintf(stderr, "the folder for temporary files, %s, has too long a path\n",
                 folder.c_str());
    return std::nullopt;
  }
  folder.resize(kPaddedFolderLength, 'x');

  const int written = Write(folder);
  Digests digests;
  if (written == 0) {
    std::string stored = folder;
    std::ranges::replace(stored, '/', '\\');
    std::vector<fs::path> names;
    for (const fs::directory_entry& entry : fs::directory_iterator(NativePath(folder))) {
      if (entry.path().filename() != kFolderFile) names.push_back(entry.path().filename());
    }
    for (const fs::path& name : names) {
      Bytes bytes = ReadFile(NativePath(folder) / name);
      Replace(bytes, stored, kPlaceholder);
      const std::u8string utf8 = name.u8string();
      digests[std::string(utf8.begin(), utf8.end())] = Hex(XXH64(bytes.data(), bytes.size(), 0));
    }
    digests["refused calls"] = std::to_string(failures);
  }
  fs::remove_all(NativePath(folder), error);
  if (written != 0) return std::nullopt;
  return digests;
}

// Lines of a digest and a name, which may hold spaces; lines that begin with '#' say what the
// file is.
std::string DigestText(const Digests& digests) {
  std::string text =
      "# The digests of the parts that same_bytes writes, which tests/same_bytes/same_bytes.cpp\n"
      "# describes. Written by `same_bytes digests FILE`.\n";
  for (const auto& [name, digest] : digests) text.append(digest).append(" ").append(name) += '\n';
  return text;
}

Digests ParseDigests(const std::string& text) {
  Digests digests;
  std::istringstream lines(text);
  for (std::string line; std::getline(lines, line);) {
    if (line.ends_with('\r')) line.pop_back();
    const size_t space = line.find(' ');
    if (line.empty() || line.starts_with('#') || space == std::string::npos) continue;
    digests[line.substr(space + 1)] = line.substr(0, space);
  }
  return digests;
}

int WriteDigests(const fs::path& file) {
  const std::optional<Digests> digests = DigestsOfNewParts();
  if (!digests) return 1;
  std::ofstream out(file, std::ios::binary);
  out << DigestText(*digests);
  out.close();
  if (!out) {
    std::fputs("cannot write the digests\n", stderr);
    return 1;
  }
  std::printf("%zu digests written\n", digests->size());
  return 0;
}

int CheckDigests(const fs::path& file) {
  const Bytes text = ReadFile(file);
  const Digests expected = ParseDigests(std::string(text.begin(), text.end()));
  if (expected.empty()) {
    std::fprintf(stderr, "no digests in %s\n",
                 reinterpret_cast<const char*>(file.u8string().c_str()));
    return 1;
  }
  const std::optional<Digests> found = DigestsOfNewParts();
  if (!found) return 1;
  int differing = 0;
  for (const auto& [name, digest] : *found) {
    const auto listed = expected.find(name);
    if (listed != expected.end() && listed->second == digest) continue;
    ++differing;
    std::printf("%s: %s, listed as %s\n", name.c_str(), digest.c_str(),
                listed == expected.end() ? "nothing" : listed->second.c_str());
  }
  for (const auto& [name, digest] : expected) {
    if (!found->contains(name)) {
      ++differing;
      std::printf("%s: not written, listed as %s\n", name.c_str(), digest.c_str());
    }
  }
  if (differing == 0) {
    std::printf("%zu digests hold\n", found->size());
    return 0;
  }
  std::printf(
      "%d differ. Where a change means to change these bytes, write the digests anew with\n"
      "`same_bytes digests %s` and say in the commit why they change.\n",
      differing, reinterpret_cast<const char*>(file.u8string().c_str()));
  return 1;
}

int Run(int argc, char** argv) {
  const std::string mode = argc > 1 ? argv[1] : "";
  if (mode == "write" && argc == 3) {
    const int result = Write(argv[2]);
    std::printf("%d calls were refused\n", failures);
    return result;
  }
  if (mode == "compare" && argc == 4) {
    return Compare(NativePath(argv[2]), NativePath(argv[3]));
  }
  if (mode == "check" && argc == 3) return CheckDigests(NativePath(argv[2]));
  if (mode == "digests" && argc == 3) return WriteDigests(NativePath(argv[2]));
  std::fputs(
      "usage: same_bytes write FOLDER | same_bytes compare FOLDER FOLDER |\n"
      "       same_bytes check FILE | same_bytes digests FILE\n",
      stderr);
  return 2;
}

}  // namespace
}  // namespace Tessra

int main(int argc, char** argv) {
  try {
    return Tessra::Run(argc, argv);
  } catch (const std::exception& error) {
    std::fprintf(stderr, "same_bytes: %s\n", error.what());
    return 1;
  }
}
