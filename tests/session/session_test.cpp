#include "session/session.h"

#include <algorithm>
#include <array>
#include <bit>
#include <filesystem>
#include <stdexcept>

#include "part/part.h"
#include "support/test_part.h"

namespace Tessra {
namespace {

namespace fs = std::filesystem;

class Session : public testing::Test {
 protected:
  std::string Path(std::string_view name) const { return workspace_->folder.PathOf(name); }

  TVX_ERROR Create(std::string path, int version = kNx5, int units = TVX_MILLIMETERS,
                   bool overwrite = true) {
    return TVX_CreateFile(path.data(), version, units, id_, overwrite);
  }

  static uint32_t WorkPartId() {
    return GetSession()->workPart() != nullptr ? GetSession()->workPart()->partId : 0;
  }

  std::shared_ptr<Workspace> workspace_ = Workspace::Get();
  unsigned int id_ = 0;
};

TEST_F(Session, TellsAMissingSessionFromAMissingWorkPart) {
  unsigned int tag = 0;
  tag_list_tvx_s* list = nullptr;
  EXPECT_EQ(TVX_AskWorkView(tag), TVX_NO_WORK_PART);
  EXPECT_EQ(TVX::DeleteList(list), TVX_NO_WORK_PART);
  EXPECT_EQ(TVX_CloseFile(1), TVX_NO_WORK_PART);
  EXPECT_EQ(TVX_CloseAllFiles(), TVX_NO_WORK_PART);

  TVX::SetUtf8Mode(true);
  EXPECT_EQ(TVX_AskWorkView(tag), TVX_INVALID_DATA);
  EXPECT_EQ(TVX_CSYS_AskWCS(&tag), TVX_NO_WORK_PART);
  EXPECT_EQ(TVX_GetNumOfFonts(), 9);
  EXPECT_EQ(TVX::DeleteList(list), TVX_NO_ERROR);
  EXPECT_EQ(TVX::SetTempDirectory(nullptr), TVX_PATH_NOT_FOUND);
  EXPECT_EQ(TVX::SetTempDirectory(Path("missing").data()), TVX_ACCESS_DENIED);

  EXPECT_EQ(TVX_CloseFile(), TVX_NO_ERROR);
  EXPECT_EQ(TVX::DeleteList(list), TVX_NO_WORK_PART);
}

TEST_F(Session, RefusesToCreateAPartAndStaysAsItWas) {
  ASSERT_EQ(Create(Path("open.prt")), TVX_NO_ERROR);
  fs::create_directory(Path("folder"));
  const auto ofLength = [&](size_t size) { return Path("").append(size - Path("").size(), 'n'); };

  EXPECT_EQ(Create("", 20, 3), TVX_UNKNOWN_VERSION);
  EXPECT_EQ(Create(Path("a.prt"), kNx5, 3), TVX_INVALID_DATA);
  EXPECT_EQ(Create(""), TVX_INVALID_DATA);
  EXPECT_EQ(TVX_CreateFile(nullptr, TVX_INCHES, id_, true), TVX_INVALID_DATA);
  EXPECT_EQ(Create(ofLength(261)), TVX_NAME_TOO_LONG);
  EXPECT_EQ(Create(Path("missing/a.prt")), TVX_PATH_NOT_FOUND);
  EXPECT_EQ(Create(Path("open.prt"), kNx5, TVX_INCHES, false), TVX_FILE_EXISTS);
  for (const int version : {kV15, kNx5, kNx12}) {
    EXPECT_EQ(Create(Path("\xFF.prt"), version), TVX_FILE_ERROR);
  }
  EXPECT_EQ(Create(Path("folder"), kNx12), TVX_FILE_ERROR);

  id_ = 0;
  EXPECT_EQ(Create(Path("folder/open.prt")), TVX_ALREADY_LOADED);
  EXPECT_EQ(id_, 1u);
  EXPECT_FALSE(fs::exists(Path("folder/open.prt")));
  EXPECT_EQ(WorkPartId(), 1u);

  // Names are compared as the system compares them: on Windows both would save to one file.
#ifdef _WIN32
  constexpr bool kCaseCounts = false;
#else
  constexpr bool kCaseCounts = true;
#endif
  EXPECT_EQ(Create(Path("folder/OPEN.prt")), kCaseCounts ? TVX_NO_ERROR : TVX_ALREADY_LOADED);
  EXPECT_EQ(id_, kCaseCounts ? 2u : 1u);
  EXPECT_EQ(Create(ofLength(260)), TVX_NO_ERROR);
}

TEST_F(Session, TheShortFormsOfCreateFileHaveDefaults) {
  ASSERT_EQ(TVX_CreateFile(Path("a.prt").data(), TVX_INCHES, id_, false), TVX_NO_ERROR);
  ASSERT_EQ(TVX_CreateFile(Path("b.prt").data(), kNx1, TVX_INCHES, 2, id_, false), TVX_NO_ERROR);
  ASSERT_EQ(TVX_CloseAllFiles(), TVX_NO_ERROR);

  const PartFile file = ReadPart(Path("a.prt"));
  EXPECT_EQ(file.version, kNx3);
  EXPECT_TRUE(file.inch);
  EXPECT_FALSE(file.bigEndian);
  EXPECT_FALSE(ReadPart(Path("b.prt")).bigEndian);
}

TEST_F(Session, SavesARelativeNameWhereItWasCreated) {
  const fs::path before = fs::current_path();
  fs::create_directories(Path("x/x"));
  fs::current_path(Path(""));
  EXPECT_EQ(Create("a.prt", kV15), TVX_NO_ERROR);
  EXPECT_EQ(Create("x/b.prt", kNx12), TVX_NO_ERROR);
  fs::current_path(Path("x"));
  EXPECT_EQ(TVX_CloseAllFiles(), TVX_NO_ERROR);
  fs::current_path(before);

  EXPECT_EQ(ReadPart(Path("a.prt")).version, kV15);
  EXPECT_EQ(ReadPart(Path("x/b.prt")).version, kNx12);
}

TEST_F(Session, NeverReusesAnId) {
  for (const char* name : {"a.prt", "b.prt", "c.prt"}) ASSERT_EQ(Create(Path(name)), TVX_NO_ERROR);
  TVX_PART* second = GetSession()->FindPart(2);
  EXPECT_EQ(TVX::ClosePart(second), TVX_NO_ERROR);
  EXPECT_EQ(WorkPartId(), 3u);
  EXPECT_EQ(TVX::ClosePart(second), TVX_INVALID_DATA);
  EXPECT_EQ(TVX::ClosePart(nullptr), TVX_INVALID_DATA);
  EXPECT_EQ(TVX_CloseFile(2), TVX_NO_ERROR);
  EXPECT_EQ(TVX_CloseFile(0), TVX_INVALID_OBJECT);
  EXPECT_EQ(TVX_CloseFile(4), TVX_INVALID_OBJECT);

  EXPECT_EQ(TVX::GetPart(2, second), TVX_NO_ERROR);
  EXPECT_EQ(second, nullptr);
  EXPECT_EQ(WorkPartId(), 0u);

  EXPECT_EQ(Create(Path("b.prt")), TVX_NO_ERROR);
  EXPECT_EQ(id_, 4u);
  EXPECT_EQ(TVX_CloseFile(4), TVX_NO_ERROR);
  EXPECT_EQ(WorkPartId(), 0u);
}

// An id that no part was given finds no part, and leaves the work part as it was.
TEST_F(Session, GetsNoPartForAnIdNeverGiven) {
  ASSERT_EQ(Create(Path("a.prt")), TVX_NO_ERROR);
  for (const unsigned int id : {2u, 0u, 999u}) {
    SCOPED_TRACE(id);
    TVX_PART* part = nullptr;
    EXPECT_EQ(TVX::GetPart(id, part), TVX_INVALID_OBJECT);
    EXPECT_EQ(part, nullptr);
    EXPECT_EQ(WorkPartId(), 1u);
  }
}

TEST_F(Session, CallsThatNameTheirPartLeaveTheWorkPart) {
  for (const char* name : {"a.prt", "b.prt", "c.prt"}) ASSERT_EQ(Create(Path(name)), TVX_NO_ERROR);
  ASSERT_EQ(TVX_CloseFile(2), TVX_NO_ERROR);
  unsigned int tag = 0;
  double origin[3] = {};
  double axes[6] = {1, 0, 0, 0, 1, 0};

  EXPECT_NE(TVX_ASSEM_AddPartToAssembly(1, Path("missing.prt").data(), Text("Entire Part"),
                                        Text("A"), origin, axes, 1, tag, false),
            TVX_NO_ERROR);
  EXPECT_EQ(TVX_ASSEM_GetInstance(2, 1, tag), TVX_NO_WORK_PART);
  EXPECT_EQ(TVX_Part_AttrAssign(2, Text("T"), {}), TVX_NO_WORK_PART);
  EXPECT_EQ(TVX_ASSEM_GetInstance(4, 1, tag), TVX_INVALID_OBJECT);
  EXPECT_EQ(WorkPartId(), 3u);

  ASSERT_EQ(TVX_CloseFile(3), TVX_NO_ERROR);
  EXPECT_EQ(TVX_ASSEM_GetInstance(4, 1, tag), TVX_NO_WORK_PART);
  EXPECT_EQ(TVX_Part_AttrAssign(4, Text("T"), {}), TVX_INVALID_OBJECT);
}

TEST_F(Session, ClosingAllGoesOnAfterASaveThatFails) {
  struct Unwritable : ug_entity {
    void Write(ug_part&, OmSegment&, int) override { throw std::runtime_error("no memory"); }
  };
  for (const bool throwing : {false, true}) {
    for (const char* name : {"a.prt", "b.prt", "c.prt"}) {
      ASSERT_EQ(Create(Path(name)), TVX_NO_ERROR);
    }
    if (throwing) {
      OmSegment& segment = GetSession()->FindPart(2)->MainSegment();
      segment.extReferences.push_back(&segment.Adopt(std::make_unique<Unwritable>()));
    } else {
      fs::remove(Path("b.prt"));
      fs::create_directory(Path("b.prt"));
    }

    EXPECT_EQ(TVX::CloseAllParts(), throwing ? TVX_INVALID_DATA : TVX_FILE_ERROR);
    EXPECT_EQ(GetSession(), nullptr);
    EXPECT_NO_THROW(ReadPart(Path("a.prt")));
    EXPECT_NO_THROW(ReadPart(Path("c.prt")));
    fs::remove(Path("b.prt"));
  }
}

// With a as a component of b, the saves run c, a, b: the result is the code of b's failure
// whichever of the others fails too.
TEST_F(Session, ClosingAllSavesTheAssembliesLast) {
  struct Unwritable : ug_entity {
    void Write(ug_part&, OmSegment&, int) override { throw std::runtime_error("no memory"); }
  };
  for (const uint32_t alsoFailing : {1u, 3u}) {
    for (const char* name : {"a.prt", "b.prt", "c.prt"}) {
      ASSERT_EQ(Create(Path(name)), TVX_NO_ERROR);
    }
    unsigned int tag = 0;
    double origin[3] = {};
    double axes[6] = {1, 0, 0, 0, 1, 0};
    ASSERT_EQ(TVX_ASSEM_AddPartToAssembly(2, Path("a.prt").data(), Text("Entire Part"), Text("A"),
                                          origin, axes, 1, tag, false),
              TVX_NO_ERROR);
    OmSegment& segment = GetSession()->FindPart(alsoFailing)->MainSegment();
    segment.extReferences.push_back(&segment.Adopt(std::make_unique<Unwritable>()));
    fs::remove(Path("b.prt"));
    fs::create_directory(Path("b.prt"));

    EXPECT_EQ(TVX::CloseAllParts(), TVX_FILE_ERROR) << alsoFailing;
    fs::remove(Path("b.prt"));
  }
}

TEST_F(Session, NeedsExactlyTheMandatoryKernelEntries) {
  const std::vector<int> mandatory = {0,  1,  2,  3,  5,  6,  7,  8,  10, 11, 12, 15, 17,
                                      18, 19, 20, 21, 25, 30, 31, 35, 36, 37, 39, 46};
  const auto registerWithout = [&](int missing) {
    std::array<void (*)(), 68> slots{};
    for (const int slot : mandatory) {
      if (slot != missing) slots[slot] = [] {};
    }
    return TVX::RegisterPSComponent(std::bit_cast<PS_COMPONENT>(slots));
  };
  const auto registered = [] {
    return std::bit_cast<std::array<void (*)(), 68>>(*GetSession()->GetPsComponent());
  };

  // Every slot filled: the copy keeps the 40 that are called and nulls the 28 that are not.
  std::array<void (*)(), 68> full;
  full.fill([] {});
  ASSERT_EQ(TVX::RegisterPSComponent(std::bit_cast<PS_COMPONENT>(full)), TVX_NO_ERROR);
  const std::vector<int> unused = {4,  9,  13, 14, 16, 23, 24, 26, 27, 28, 29, 32, 33, 34,
                                   38, 42, 44, 45, 47, 48, 49, 50, 51, 53, 54, 56, 57, 58};
  for (int slot = 0; slot < 68; ++slot) {
    EXPECT_EQ(registered()[slot] == nullptr, std::ranges::find(unused, slot) != unused.end())
        << slot;
  }

  // A later table replaces it entirely, optional entries included.
  EXPECT_EQ(registerWithout(-1), TVX_NO_ERROR);
  EXPECT_EQ(GetSession()->GetPsComponent()->ReceiveFromFile, nullptr);
  for (const int slot : mandatory) EXPECT_EQ(registerWithout(slot), TVX_INVALID_KERNEL) << slot;
  EXPECT_NE(GetSession()->GetPsComponent()->TransmitToBuffer, nullptr);

  TVX::CloseAllParts();
  EXPECT_EQ(CreateSession().GetPsComponent(), nullptr);
}

TEST_F(Session, KeepsTheFirstIdentityOfAComponentFile) {
  ug_session& session = CreateSession();
  EXPECT_EQ(session.RegisterComponentIdentity("a.prt", "one", 1), TVX_NO_ERROR);
  EXPECT_EQ(session.RegisterComponentIdentity("a.prt", "one", 2), TVX_NO_ERROR);
  EXPECT_EQ(session.RegisterComponentIdentity("a.prt", "two", 3), TVX_ALREADY_LOADED);
  EXPECT_EQ(session.AskComponentNumber("a.prt"), 1u);
}

TEST_F(Session, FreesOnlyTheListThatItIsGiven) {
  ASSERT_EQ(Create(Path("a.prt")), TVX_NO_ERROR);
  const std::vector<unsigned int> tags = {4, 9, 2};
  tag_list_tvx_s* freed = GetSession()->workPart()->HandOutList(tags);
  tag_list_tvx_s* kept = GetSession()->workPart()->HandOutList(tags);
  ASSERT_EQ(Create(Path("b.prt")), TVX_NO_ERROR);

  tag_list_tvx_s foreign{};
  for (tag_list_tvx_s* list : {freed, freed, &foreign, kept->next}) {
    EXPECT_EQ(TVX::DeleteList(list), TVX_NO_ERROR);
  }
  EXPECT_EQ(TagsOf(kept), tags);
}

}  // namespace
}  // namespace Tessra
