#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>

#include "assembly_test_support.h"
#include "part/part.h"

namespace Tessra {
namespace {

void WriteFile(const std::string& path, const Blob& bytes) {
  std::ofstream(path, std::ios::binary)
      .write(reinterpret_cast<const char*>(bytes.data()), std::ssize(bytes));
}

TEST(AddComponent, ReadsAClosedPartOfEveryGeneration) {
  for (const Format& format : Formats()) {
    TestPart child(format, "child.prt");
    const std::string identity = child.Save().identity;
    TestPart parent(kNx2412, "parent.prt");
    const bool readable = !format.bigEndian || format.version <= kNx10;
    ASSERT_EQ(TryAdd(parent, child.path(), {.fromDisk = true}),
              readable ? TVX_NO_ERROR : TVX_UNREADABLE_COMPONENT);
    if (!readable) continue;

    const FileSegment occ = parent.Save().Occ();
    EXPECT_TRUE(RecordContains(occ.At(InstanceClass(kNx2412)), Bytes(occ).Text(3, identity)));
  }
}

// The folder and the file are named in UTF-8 on every platform.
TEST(AddComponent, ReadsAPartWhoseFolderAndNameAreNotAscii) {
  const std::string folder =
      "Gr\xC3\xB6\xC3\x9F"
      "e \xC3\xA9 \xE6\x97\xA5";
  const std::string name = folder + "/w\xC3\xA4lz \xE6\x9C\xAC.prt";
  for (const int version : {kV15, kNx5, kNx12}) {
    TestPart parent(version, "parent.prt");
    const std::string path = parent.workspace().folder.PathOf(folder);
    std::filesystem::create_directory(std::u8string(path.begin(), path.end()));
    TestPart child(version, name);
    const std::string identity = child.Save().identity;

    ASSERT_EQ(TryAdd(parent, child.path(), {.fromDisk = true}), TVX_NO_ERROR);
    const FileSegment occ = parent.Save().Occ();
    EXPECT_TRUE(RecordContains(occ.At(InstanceClass(version)), Bytes(occ).Text(3, identity)));
  }
}

TEST(AddComponent, RefusesWhatCannotBeAComponentAndChangesNothing) {
  TestPart closed(kNx12, "closed.prt");
  Blob bytes = closed.Save().bytes;
  const ScratchFolder& folder = closed.workspace().folder;
  WriteFile(folder.PathOf("junk.prt"), Blob(4000, 'x'));
  const std::string_view mark = "HEADER";
  *(Search(bytes, mark) + mark.size() + 1) ^= 1;
  WriteFile(folder.PathOf("damaged.prt"), bytes);
  TestPart newerClosed(kNx1980, "newer_closed.prt");
  newerClosed.Save();
  TestPart newer(kNx1980, "newer.prt");
  TestPart open(kNx12, "open.prt");
  TestPart parent(kNx12, "parent.prt");

  const Placing disk{.fromDisk = true};
  const std::string longName(256, 'n');
  EXPECT_EQ(TryAdd(parent, newer.path()), TVX_COMPONENT_TOO_NEW);
  EXPECT_EQ(TryAdd(parent, newerClosed.path(), disk), TVX_COMPONENT_TOO_NEW);
  EXPECT_EQ(TryAdd(parent, folder.PathOf("missing.prt"), disk), TVX_PATH_NOT_FOUND);
  EXPECT_EQ(TryAdd(parent, closed.path()), TVX_COMPONENT_NOT_OPEN);
  EXPECT_EQ(TryAdd(parent, folder.PathOf("junk.prt"), disk), TVX_UNREADABLE_COMPONENT);
  EXPECT_EQ(TryAdd(parent, folder.PathOf("damaged.prt"), disk), TVX_UNREADABLE_COMPONENT);
  EXPECT_EQ(TryAdd(parent, open.path(), {.name = longName.c_str()}), TVX_INVALID_DATA);
  EXPECT_EQ(TryAdd(parent, open.path(), {.referenceSet = longName.c_str()}), TVX_INVALID_DATA);
  TestPart halfBuilt(kNx12, "half_built.prt");
  static_cast<ug_part&>(*halfBuilt.get()).damaged = true;  // as a failed change leaves it
  EXPECT_EQ(TryAdd(parent, halfBuilt.path()), TVX_INVALID_DATA);

  double mirrored[4][4] = {{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, -1, 0}, {0, 0, 0, 1}};
  unsigned int tag = 7;
  EXPECT_EQ(parent->AddPartToAssembly(open.path(), nullptr, nullptr, mirrored, 1, tag, false),
            TVX_INVALID_TRANSFORM);
  EXPECT_EQ(parent->AskWorkComponent(tag), TVX_INVALID_DATA);
  EXPECT_EQ(tag, 7u);
  EXPECT_EQ(parent.Save().Occ().records.size(), open.Save().Occ().records.size());
}

TEST(AddComponent, RefusesASecondFileOfTheSameBaseName) {
  TestPart first(kNx8, "twin.prt");
  first.Save();
  std::filesystem::create_directory(first.workspace().folder.PathOf("other"));
  TestPart second(kNx8, "other/twin.prt");
  second.Save();

  TestPart parent(kNx8, "parent.prt");
  EXPECT_EQ(TryAdd(parent, first.path(), {.fromDisk = true}), TVX_NO_ERROR);
  EXPECT_EQ(TryAdd(parent, second.path(), {.fromDisk = true}), TVX_ALREADY_LOADED);
}

TEST(AddComponent, RefusesAnAssemblyThatWouldContainItself) {
  for (const int version : kVersions) {
    TestPart inner(version, "inner.prt"), middle(version, "middle.prt"), top(version, "top.prt");
    EXPECT_EQ(TryAdd(inner, inner.path()), TVX_INVALID_DATA);
    Add(middle, inner);
    Add(top, middle);
    EXPECT_EQ(TryAdd(inner, top.path()), TVX_INVALID_DATA);
    EXPECT_EQ(inner.Save().Occ().FindClass(kOccurrences), nullptr);
  }
}

// Each part is saved, and then read from disk by the next.
void SaveAsChain(std::vector<TestPart*> parts) {
  for (size_t i = 0; i < parts.size(); ++i) {
    if (i > 0) {
      ASSERT_EQ(TryAdd(*parts[i], parts[i - 1]->path(), {.fromDisk = true}), TVX_NO_ERROR);
    }
    parts[i]->Save();
  }
}

bool IsReadable(const Format& format) { return !format.bigEndian || format.version < kNx12; }

// The parent's file is made again after an assembly that holds it was saved.
TEST(AddComponent, RefusesAFileOnDiskThatLeadsBackToTheParent) {
  for (const Format& format : Formats()) {
    if (!IsReadable(format)) continue;
    TestPart first(format, "first.prt"), holder(format, "holder.prt");
    Add(holder, first);
    first.Save();
    holder.Save();
    TestPart firstAgain(format, "first.prt");
    EXPECT_EQ(TryAdd(firstAgain, holder.path(), {.fromDisk = true}), TVX_INVALID_DATA);
    EXPECT_EQ(firstAgain.Save().Occ().FindClass(kOccurrences), nullptr);

    TestPart bottom(format, "bottom.prt"), middle(format, "middle.prt"), top(format, "top.prt");
    SaveAsChain({&bottom, &middle, &top});
    TestPart bottomAgain(format, "bottom.prt");
    EXPECT_EQ(TryAdd(bottomAgain, top.path(), {.fromDisk = true}), TVX_INVALID_DATA);
    EXPECT_EQ(TryAdd(bottomAgain, middle.path(), {.fromDisk = true}), TVX_INVALID_DATA);
  }
}

// One that holds the other through a file on disk, or holds an open part that holds the other.
TEST(AddComponent, RefusesAnOpenPartThatLeadsBackToTheParent) {
  for (const int version : {kV15, kNx5, kNx12}) {
    TestPart first(version, "first.prt"), holder(version, "holder.prt");
    SaveAsChain({&first, &holder});
    TestPart firstAgain(version, "first.prt"), open(version, "open.prt");
    ASSERT_EQ(TryAdd(open, holder.path(), {.fromDisk = true}), TVX_NO_ERROR);
    EXPECT_EQ(TryAdd(firstAgain, open.path()), TVX_INVALID_DATA);

    TestPart onDisk(version, "on_disk.prt");
    Add(onDisk, open);
    onDisk.Save();
    TestPart other(version, "other.prt");
    ASSERT_EQ(TryAdd(open, other.path()), TVX_NO_ERROR);
    // The file of the open part is not saved yet; the part counts as it is.
    EXPECT_EQ(TryAdd(other, onDisk.path(), {.fromDisk = true}), TVX_INVALID_DATA);
  }
}

// A holds B and C, and both hold D: no cycle. Files that hold each other, or that are gone, end
// the search without an error.
TEST(AddComponent, TakesFilesThatMeetOrHoldEachOtherOrAreGone) {
  for (const int version : {kV15, kNx8, kNx2412}) {
    TestPart d(version, "d.prt"), b(version, "b.prt"), c(version, "c.prt"), a(version, "a.prt");
    SaveAsChain({&d, &b});
    SaveAsChain({&d, &c});
    ASSERT_EQ(TryAdd(a, b.path(), {.fromDisk = true}), TVX_NO_ERROR);
    SaveAsChain({&c, &a});
    TestPart diamond(version, "diamond.prt");
    EXPECT_EQ(TryAdd(diamond, a.path(), {.fromDisk = true}), TVX_NO_ERROR);

    // d.prt holds b.prt, which holds d.prt.
    TestPart holdsB(version, "holds_b.prt");
    SaveAsChain({&b, &holdsB});
    std::filesystem::remove(d.path());
    std::filesystem::copy_file(holdsB.path(), d.path());
    TestPart looped(version, "looped.prt");
    EXPECT_EQ(TryAdd(looped, b.path(), {.fromDisk = true}), TVX_NO_ERROR);

    std::filesystem::remove(d.path());
    std::filesystem::remove(c.path());
    TestPart missing(version, "missing.prt");
    EXPECT_EQ(TryAdd(missing, a.path(), {.fromDisk = true}), TVX_NO_ERROR);
    EXPECT_EQ(missing.Save().Occ().All(kOccurrences).size(), 2u);  // with the root
  }
}

// One branch that cannot be followed does not hide another.
TEST(AddComponent, LooksBeyondAFileThatIsGone) {
  TestPart first(kNx10, "first.prt"), gone(kNx10, "gone.prt"), holder(kNx10, "holder.prt");
  TestPart top(kNx10, "top.prt");
  SaveAsChain({&first, &holder});
  gone.Save();
  ASSERT_EQ(TryAdd(top, gone.path(), {.fromDisk = true}), TVX_NO_ERROR);
  ASSERT_EQ(TryAdd(top, holder.path(), {.fromDisk = true}), TVX_NO_ERROR);
  top.Save();
  std::filesystem::remove(gone.path());
  TestPart firstAgain(kNx10, "first.prt");
  EXPECT_EQ(TryAdd(firstAgain, top.path(), {.fromDisk = true}), TVX_INVALID_DATA);
}

// What was read of a file stands until the file's size or times, or the file itself, are others;
// then the file is read again. One that was written just before it was read is read again anyway.
TEST(AddComponent, ReadsAFileAgainOnceItHasChanged) {
  TestPart child(kNx12, "child.prt");
  Blob bytes = child.Save().bytes;
  const ScratchFolder& folder = child.workspace().folder;
  // Set once, so that setting it again below gives the time that the file system keeps.
  const auto written = std::filesystem::last_write_time(child.path());
  std::filesystem::last_write_time(child.path(), written);
  TestPart parent(kNx12, "parent.prt");
  const Placing disk{.fromDisk = true};
  ASSERT_EQ(TryAdd(parent, child.path(), disk), TVX_NO_ERROR);

  Blob damaged = bytes;
  const std::string_view mark = "HEADER";
  *(Search(damaged, mark) + mark.size() + 1) ^= 1;
  const auto overwrite = [&](const Blob& with, std::filesystem::file_time_type time) {
    std::fstream(child.path(), std::ios::in | std::ios::out | std::ios::binary)
        .write(reinterpret_cast<const char*>(with.data()), std::ssize(with));
    std::filesystem::last_write_time(child.path(), time);
  };
  overwrite(damaged, written);
  EXPECT_EQ(TryAdd(parent, child.path(), disk), TVX_UNREADABLE_COMPONENT) << "time put back";
  overwrite(damaged, written + std::chrono::seconds(1));
  EXPECT_EQ(TryAdd(parent, child.path(), disk), TVX_UNREADABLE_COMPONENT) << "changed";
  bytes.push_back(0);
  overwrite(bytes, written + std::chrono::seconds(1));
  EXPECT_EQ(TryAdd(parent, child.path(), disk), TVX_NO_ERROR) << "longer";

  damaged.push_back(0);
  WriteFile(folder.PathOf("new.prt"), damaged);
  std::filesystem::last_write_time(folder.PathOf("new.prt"), written + std::chrono::seconds(1));
  std::filesystem::rename(folder.PathOf("new.prt"), child.path());
  EXPECT_EQ(TryAdd(parent, child.path(), disk), TVX_UNREADABLE_COMPONENT) << "replaced";
}

// Windows takes names that differ only in the case of their letters for one file.
TEST(AddComponent, MatchesNamesAsTheSystemMatchesThoseOfFiles) {
  TestPart open(kNx12, "open.prt"), parent(kNx12, "parent.prt");
  const std::string otherCase = open.workspace().folder.PathOf("OPEN.prt");
  TestPart first(kNx12, "first.prt"), holder(kNx12, "holder.prt");
  SaveAsChain({&first, &holder});
  TestPart firstAgain(kNx12, "First.prt");
#ifdef _WIN32
  EXPECT_EQ(TryAdd(parent, otherCase), TVX_NO_ERROR);
  EXPECT_EQ(TryAdd(firstAgain, holder.path(), {.fromDisk = true}), TVX_INVALID_DATA);
#else
  EXPECT_EQ(TryAdd(parent, otherCase), TVX_PATH_NOT_FOUND);
  EXPECT_EQ(TryAdd(firstAgain, holder.path(), {.fromDisk = true}), TVX_NO_ERROR);
#endif

  // A part of exactly the name comes first, though another that matches was opened before. On
  // Windows, which takes the two names for one, the second is not opened.
  const std::string sub = open.workspace().folder.PathOf("sub");
  std::filesystem::create_directory(std::u8string(sub.begin(), sub.end()));
#ifdef _WIN32
  std::string exactPath = open.workspace().folder.PathOf("sub/OPEN.prt");
  unsigned int id = 0;
  EXPECT_EQ(TVX_CreateFile(exactPath.data(), kNx2412, TVX_MILLIMETERS, id, true),
            TVX_ALREADY_LOADED);
  EXPECT_EQ(id, open.id());
#else
  TestPart exact(kNx2412, "sub/OPEN.prt");
  EXPECT_EQ(TryAdd(parent, exact.path()), TVX_COMPONENT_TOO_NEW);
#endif

  // The search takes an open part for the file that a reference names in another case.
  TestPart inner(kNx12, "inner.prt"), holder2(kNx12, "holder2.prt"), other(kNx12, "other.prt");
  SaveAsChain({&inner, &holder2});
  TestPart innerAgain(kNx12, "sub/INNER.prt");
  ASSERT_EQ(TryAdd(innerAgain, other.path()), TVX_NO_ERROR);
#ifdef _WIN32
  EXPECT_EQ(TryAdd(other, holder2.path(), {.fromDisk = true}), TVX_INVALID_DATA);
#else
  EXPECT_EQ(TryAdd(other, holder2.path(), {.fromDisk = true}), TVX_NO_ERROR);
#endif
}

TEST(AddComponent, GivesTagsAndAnswersQueries) {
  TestPart child(kNx10, "child.prt"), parent(kNx10, "parent.prt");
  EXPECT_EQ(Add(parent, child), 46u);
  EXPECT_EQ(Add(parent, child, {.referenceSet = "eMpTy"}), 48u);
  const std::string identity = child.Save().identity;

  unsigned int root = 0, instance = 0;
  EXPECT_EQ(TVX_ASSEM_AskWorkComponent(root), TVX_NO_ERROR);
  EXPECT_EQ(root, 45u);
  EXPECT_EQ(ChildrenOf(parent, root), (std::vector{46u, 48u}));
  EXPECT_EQ(TVX_ASSEM_GetInstance(parent.id(), 46, instance), TVX_NO_ERROR);
  EXPECT_EQ(instance, 44u);
  EXPECT_EQ(TVX_ASSEM_GetInstance(parent.id(), root, instance), TVX_INVALID_OBJECT);

  TVX_Component data{};
  ASSERT_EQ(TVX_ASSEM_AskComponentData(48, data), TVX_NO_ERROR);
  EXPECT_STREQ(data.partName, "child.prt");
  EXPECT_STREQ(data.referenceSetName, "Empty");
  EXPECT_STREQ(data.parentPartName, "parent.prt");
  EXPECT_EQ(TVX_ASSEM_AskComponentData(44, data), TVX_INVALID_OBJECT);
  EXPECT_EQ(TVX_ASSEM_AskComponentData(root, data), TVX_NO_ERROR);
  EXPECT_EQ(data.partName, nullptr);

  // The child's identity has outlived the child.
  const FileSegment occ = parent.Save().Occ();
  EXPECT_TRUE(RecordContains(occ.At(InstanceClass(kNx10), 1), Bytes(occ).Text(3, identity)));
  EXPECT_EQ(occ.All("UGS::OCC_part_reference").size(), 2u);
  EXPECT_EQ(occ.optAtts.size(), 2u);
}

TEST(AddComponent, KeepsOnlyANamedSetThatTheOpenPartHas) {
  for (const int version : kVersions) {
    if (version == kV15) continue;
    TestPart child(version, "child.prt"), parent(version, "parent.prt");
    const double origin[3] = {};
    unsigned int tag = 0;
    ASSERT_EQ(child->CreateRefSet("Light", origin, nullptr, 0, nullptr, tag), TVX_NO_ERROR);
    Add(parent, child, {.referenceSet = "light"});
    Add(parent, child, {.referenceSet = "heavy"});
    TryAdd(parent, child.path(), {.referenceSet = "light", .fromDisk = true});

    std::vector<std::string> names;
    parent->AskWorkComponent(tag);
    for (const unsigned int component : ChildrenOf(parent, tag)) {
      TVX_Component data{};
      parent->AskComponentData(component, data);
      names.emplace_back(data.referenceSetName);
    }
    EXPECT_EQ(names, (std::vector<std::string>{"LIGHT", "None", "None"}));
    // The child's file, the set and the view; NX 1 also has the parts list.
    EXPECT_EQ(parent.Save().Occ().extReferenceCount, version == kNx1 ? 4u : 3u);
  }
}

// The bottom row of a matrix is not read, so a translation put there, as a caller that lays out
// matrices column by column would, is lost; a layer that does not exist becomes layer 1.
TEST(AddComponent, IgnoresTheBottomRowAndTakesLayerOneForABadLayer) {
  struct Case {
    double bottomRow[4];
    int layer;
  };
  const Case cases[] = {{{5, 6, 7, 1}, 1},   {{0, 0, 0, 0}, 1},   {{0, 0, 0, 1}, 0},
                        {{0, 0, 0, 1}, 257}, {{0, 0, 0, 1}, 999}, {{0, 0, 0, 1}, -1}};
  const auto add = [](TestPart& parent, TestPart& child, const Case& c) {
    double transform[4][4] = {{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}};
    std::copy_n(c.bottomRow, 4, transform[3]);
    unsigned int tag = 0;
    return parent->AddPartToAssembly(child.path(), nullptr, nullptr, transform, c.layer, tag,
                                     false);
  };
  for (const Format& format : Formats(kNx1)) {
    TestPart child(format, "child.prt"), plain(format, "plain.prt");
    ASSERT_EQ(add(plain, child, {{0, 0, 0, 1}, 1}), TVX_NO_ERROR);
    const Blob expected = plain.Save().Occ().At(kOccurrences, 1).bytes;
    for (const Case& c : cases) {
      TestPart parent(format, "parent.prt");
      ASSERT_EQ(add(parent, child, c), TVX_NO_ERROR);
      EXPECT_EQ(parent.Save().Occ().At(kOccurrences, 1).bytes, expected)
          << format.version << " layer " << c.layer << " bottom row " << c.bottomRow[0];
    }
  }
}

// The matrix of the copy that a parent holds of its sub-assembly's component, from its first
// value: in either order of the records the copy is the last occurrence, and its matrix ends with
// the row (0, 0, 0, 1).
Cursor CopysMatrix(const FileSegment& occ) {
  const Record& copy = occ.At(kOccurrences, 2);
  const Blob lastRow = Bytes(occ).F64(0, 0, 0, 1).bytes();
  const auto end =
      std::find_end(copy.bytes.begin(), copy.bytes.end(), lastRow.begin(), lastRow.end()) -
      copy.bytes.begin();
  return copy.Read(end - 12 * sizeof(double));
}

TEST(AddComponent, TurnsAndMovesTheCopiesOfASubAssembly) {
  for (const Format& format : Formats()) {
    TestPart leaf(format, "leaf.prt"), sub(format, "sub.prt"), top(format, "top.prt");
    Add(sub, leaf, {.origin = {10, 0, 0}, .xyAxes = {1, 0, 0, 0, 0, 1}});
    double transform[4][4] = {{0, -1, 0, 0}, {1, 0, 0, 5}, {0, 0, 1, 0}, {0, 0, 0, 1}};
    unsigned int tag = 0;
    ASSERT_EQ(top->AddPartToAssembly(sub.path(), nullptr, nullptr, transform, 1, tag, false),
              TVX_NO_ERROR);

    const FileSegment occ = top.Save().Occ();
    Cursor matrix = CopysMatrix(occ);
    for (const double expected : {0, 0, 1, 0, 1, 0, 0, 15, 0, 1, 0, 0}) {
      EXPECT_EQ(matrix.F64(), expected);
    }
  }
}

// V15 knows the parent of a copy only by its part's name, so the copies of the sub-assembly's own
// sub-assembly come with one instance between them. Each still has its file.
TEST(AddComponent, TakesTheGrandchildrenOfAV15Assembly) {
  for (const int version : {kNx3, kNx8}) {
    TestPart first(kV15, "first.prt"), second(kV15, "second.prt"), middle(kV15, "middle.prt");
    TestPart upper(kV15, "upper.prt"), top(version, "top.prt");
    Add(middle, first);
    Add(middle, second);
    Add(upper, middle);
    Add(top, upper);

    // The save used to find no file for the second copy, and failed.
    EXPECT_EQ(top.Save().Occ().All(kOccurrences).size(), 5u);  // with the root
  }
}

// Parts of mixed generations, each used twice, and the middle one under a bare file name.
TEST(AddComponent, KeepsTheShapeOfADeepTree) {
  for (const int version : kVersions) {
    if (version == kV15) continue;
    for (const int innerVersion : {kNx1, version}) {
      TestPart leaf(kV15, "leaf.prt"), top(version, "top.prt"), upper(version, "upper.prt");
      const auto home = std::filesystem::current_path();
      std::filesystem::current_path(std::filesystem::path(leaf.path()).parent_path());
      TVX_PART* lower = nullptr;
      ASSERT_EQ(
          TVX::CreatePartFile(Text("lower.prt"), innerVersion, TVX_MILLIMETERS, lower, true, false),
          TVX_NO_ERROR);
      const Placing at;
      unsigned int tag = 0;
      for (int i = 0; i < 2; ++i) {
        lower->AddPartToAssembly(leaf.path(), nullptr, nullptr, at.origin.data(), at.xyAxes.data(),
                                 1, tag, false);
      }
      for (int i = 0; i < 2; ++i) TryAdd(upper, "lower.prt");
      tag = Add(top, upper);
      TVX::ClosePart(lower);
      std::filesystem::current_path(home);

      const auto middles = ChildrenOf(top, tag);
      ASSERT_EQ(middles.size(), 2u);
      for (const unsigned int middle : middles) EXPECT_EQ(ChildrenOf(top, middle).size(), 2u);
      const PartFile file = top.Save();
      EXPECT_EQ(file.Occ().All(kOccurrences).size(), 8u);
      EXPECT_EQ(ClassesWithEmptyRecords(file), ClassesWithEmptyRecords(upper.Save()));
    }
  }
}

// Directions too short to square place a component as they say, at either level of a sub-assembly:
// the copy of the sub-assembly's own component lies where the two placements together take it.
TEST(AddComponent, TakesDirectionsTooShortToSquare) {
  const Placing tiny = {.xyAxes = {1e-100, 0, 0, 0, 1e-100, 0}};
  for (const int version : {kV15, kNx5, kNx12, kNx2412}) {
    for (const bool inner : {true, false}) {
      SCOPED_TRACE(std::to_string(version) + (inner ? ", inner" : ", outer"));
      const Format format{version, version == kNx2412};
      TestPart leaf(format, "leaf.prt"), sub(format, "sub.prt"), top(format, "top.prt");
      Add(sub, leaf, inner ? tiny : Placing{});
      Add(top, sub, inner ? Placing{} : tiny);

      const FileSegment occ = top.Save().Occ();
      Cursor matrix = CopysMatrix(occ);
      for (const double expected :
           {1e-100, 0.0, 0.0, 0.0, 0.0, 1e-100, 0.0, 0.0, 0.0, 0.0, 1e-200, 0.0}) {
        EXPECT_EQ(matrix.F64(), expected);
      }
      sub.Save();
      leaf.Save();
    }
  }
}

}  // namespace
}  // namespace Tessra
